/*
 * Answers the player's orders in the hero's room. Scripts builds one script per hotspot: where the
 * hero must stand, which way he looks, and a list of branches in which a special order has to come
 * before a general one. The branches read and write flags in GameState, paste patches over the
 * scene box and redraw the hero. Both drawers come from one builder that is fed a Drawer row.
 * RedrawRoom rebuilds the picture from the flags after the console has been used.
 */
#include "puzzles/HeroRoom.h"

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"

namespace {

using G = GameState;

constexpr int kRoomBitmap = 112;

const char* const kAlwaysLookAt = "You're mad, you're saying always look at!";

}  // namespace

// One of the two drawers: its state, what it holds, and its open and closed pictures.
struct HeroRoom::Drawer {
  const char* hotspot;
  int16 G::*state;  // 0 shut with the thing inside, -1 open, 1 emptied
  // Inventory flag that is raised when the drawer is emptied.
  int16 G::*item;
  // State of the other drawer, read to learn whether its open picture must be pasted again.
  int16 G::*other;
  const char* remark;  // said when the thing is taken, or nothing
  SpritePatch closed;
  SpritePatch otherOpen;  // pasted again when the other drawer is open
  // Chooses the open picture: the lower drawer has a second one for when the upper is open too.
  bool upper;
};

std::vector<HotspotScript> HeroRoom::Scripts() {
  HotspotScript suitcase;
  suitcase.hotspot = "ZiCase";
  suitcase.gate = when::At(440, 2350);
  suitcase.face = Facing::Back;
  suitcase.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("That's my packed suitcase.")},
      {when::Verb(&G::gVerbPickUp), [this](Script& s) { TakeSuitcase(s); }},
      {when::Verb(&G::gVerbOpen), then::Say("Actually...I don't know where the key is.")},
  };

  HotspotScript cord;
  cord.hotspot = "ZiSchnur";
  cord.gate = when::At(1700, 1630);
  cord.face = Facing::Back;
  // The scissor line has to come before the branch for pull and use, which would otherwise answer
  // it.
  cord.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("A long cord, my lord.")},
      {when::Line("USE SCISSOR WITH CORD"), [this](Script& s) { CutCord(s); }},
      {when::Verb(&G::gVerbPickUp), then::Say("It's fixed!")},
      {when::Verbs(&G::gVerbPull, &G::gVerbUse), then::Say("I like it the way it is.")},
  };

  const auto clearedFacingRight = [this](Script& s) {
    game_.main().Bild1.setAutoRedraw(true);
    game_.main().Bild1.Cls();
    s.Face(Facing::Right);
  };

  HotspotScript segendo;
  segendo.hotspot = "ZiSegendo";
  segendo.gate = when::At(6320, 2350);
  segendo.branches = Turned(clearedFacingRight,
                            {
                                {when::Verb(&G::gVerbLookAt),
                                 then::Say("That's what I call 'state-of-the-art': MS® Windows(tm) for Segendo(tm).")},
                                {when::Verb(&G::gVerbUse), [this](Script& s) { PlaySegendo(s); }},
                            });

  // gSafeState leads through the puzzle, and each step asks for the value that the one before it
  // left. Taking the painting turns 0 into 1, the code turns 1 into 2, and picking up the contents
  // turns 2 into 5. At 5 none of these three steps fits, so nothing can be taken twice.
  HotspotScript safe;
  safe.hotspot = "ZiSafe";
  safe.gate = when::At(6320, 1630);
  safe.branches = Turned(
      clearedFacingRight,
      {
          {when::Verb(&G::gVerbLookAt), then::Say(kAlwaysLookAt)},
          {when::Line("OPEN SAFE"), then::Say("I need the code.")},
          {[](const Script& s) { return (s.Verb(&G::gVerbPull) || s.Verb(&G::gVerbPickUp)) && s.g.gSafeState == 0; },
           [this](Script& s) {
             game_.hero->DrawHeroReachingUp();
             game_.scenes->PatchScene(kPaintingGonePatch);
             s.Face(Facing::Right);
             // RedrawRoom reads this flag as well, to keep the painting off the wall.
             s.g.gHasPainting = kYes;
             s.ArrangeInventory();
             s.Say(QStringLiteral("Could be useful..."));
             s.g.gSafeState = 1;
           }},
          {[](const Script& s) { return s.Is("USE CODE WITH SAFE") && s.g.gSafeState == 1; },
           [this](Script& s) {
             // The hand turns the dial: drawn once a little further in.
             s.g.gFigureRight[37] = int16(s.g.gFigureRight[37] - 30);
             game_.main().Bild1.setAutoRedraw(true);
             game_.hero->DrawHeroReachingUp();
             // Undoes the shift of 30 made before the drawing. The entry lives in the game state,
             // so a shift left in place would carry over into later drawings.
             s.g.gFigureRight[37] = int16(s.g.gFigureRight[37] + 30);
             s.Delay(30000);
             game_.scenes->PatchScene(kSafeOpenPatch);
             // The code is used up here, and the lower drawer, once emptied, does not give it
             // again.
             s.g.gHasCode = 0;
             s.ArrangeInventory();
             s.Face(Facing::Right);
             s.g.gSafeState = 2;
           }},
          {[](const Script& s) { return s.Is("PICK UP SAFE CONTENTS") && s.g.gSafeState == 2; },
           [this](Script& s) {
             game_.hero->DrawHeroReachingUp();
             game_.scenes->PatchScene(kSafeEmptyPatch);
             s.Face(Facing::Right);
             s.g.gSafeState = 5;
             s.g.gHasScissor = s.g.gHasTools = s.g.gHasGoldBarDummy = kYes;
             s.ArrangeInventory();
             s.Delay(30000);
             game_.scenes->PatchScene(kPaintingGonePatch);  // shut again
             s.Face(Facing::Right);
             s.Say(QStringLiteral("Shit. I left the code in the safe!"));
           }},
          {when::Line("USE PAINTING WITH SAFE"), then::Say("I better keep it.")},
      });

  // Each row names the other drawer's state and open picture, so the two are tied crosswise. The
  // handlers copy the row, because both rows are locals of this method and are gone when an order
  // comes.
  const Drawer upper{"ZiSchub1", &G::gDrawer1State, &G::gHasMagnet, &G::gDrawer2State, "That's a big one!",
                     kUpperDrawerClosedPatch, kLowerDrawerOpenPatch, true};
  const Drawer lower{"ZiSchub2", &G::gDrawer2State, &G::gHasCode, &G::gDrawer1State, nullptr,
                     kLowerDrawerClosedPatch, kUpperDrawerOpenPatch, false};

  return {suitcase, cord, segendo, DrawerScript(upper), DrawerScript(lower), safe};
}

HotspotScript HeroRoom::DrawerScript(const Drawer& d) {
  const auto persistent = [this] { game_.main().Bild1.setAutoRedraw(true); };
  const auto reach = [persistent](Script& s) {
    persistent();
    s.Hand(Hero::kGestureReach);
  };
  // Shutting or emptying one drawer pastes its shut front over the other's open one.
  const auto shut = [this, d](Script& s) {
    game_.scenes->PatchScene(d.closed);
    // When the lower drawer is shut while gDrawer1State is -1, the upper's open picture goes back
    // on top. At 0 or 1 the other drawer is shut and needs no repair.
    if (s.g.*d.other == kYes) game_.scenes->PatchScene(d.otherOpen);
  };
  // He steps back to the left to make room for the drawer, and looks at it.
  const auto stepBack = [this, persistent](Script& s) {
    game_.hero->WalkLeft();
    persistent();
    s.Face(Facing::Right);
  };

  HotspotScript script;
  script.hotspot = d.hotspot;
  script.approach = [this, persistent](Script& s) {
    const Standing p = s.standing();
    // This is where stepBack leaves him. One step right takes him the 420 from 2120 to 2540, where
    // the gate wants him; without it, the next order to the open drawer would find him out of
    // place.
    if (p.x == 2120 && p.y == 1630) {
      persistent();
      game_.hero->WalkRight();
    }
  };
  script.gate = when::At(2540, 1630);
  // The test for an emptied drawer comes ahead of opening, closing and picking up, so at state 1
  // every order but a look gets the same reply and the thing is handed out once.
  script.branches = Turned(
      [persistent](Script& s) {
        persistent();
        s.Back();
      },
      {
          {when::Verb(&G::gVerbLookAt), then::Say(kAlwaysLookAt)},
          {[d](const Script& s) { return s.g.*d.state == 1; }, then::Say("It's already leer!")},
          {[d](const Script& s) { return (s.Verb(&G::gVerbOpen) || s.Verb(&G::gVerbPull)) && s.g.*d.state == 0; },
           [this, d, reach, stepBack](Script& s) {
             reach(s);
             if (d.upper) game_.scenes->PatchScene(kUpperDrawerOpenPatch);
             else game_.scenes->PatchScene(s.g.gDrawer1State == kYes ? kLowerDrawerOpenBelowPatch : kLowerDrawerOpenPatch);
             s.g.*d.state = kYes;
             stepBack(s);
           }},
          {[d](const Script& s) { return (s.Verb(&G::gVerbClose) || s.Verb(&G::gVerbPush)) && s.g.*d.state == kYes; },
           [d, reach, shut, stepBack](Script& s) {
             reach(s);
             shut(s);
             // Back to 0 and not 1: the thing is still inside, and the drawer can be opened again.
             s.g.*d.state = 0;
             stepBack(s);
           }},
          {[d](const Script& s) { return s.Verb(&G::gVerbPickUp) && s.g.*d.state == kYes; },
           [d, reach, shut, persistent](Script& s) {
             reach(s);
             s.g.*d.item = kYes;
             s.ArrangeInventory();
             shut(s);
             // From here on the drawer counts as emptied. He stays where he is, since the front is
             // already shut and needs no room.
             s.g.*d.state = 1;
             persistent();
             s.Back();
             // The lower drawer has a null remark, so taking the code passes without a word.
             if (d.remark) s.Say(QString::fromUtf8(d.remark));
           }},
      });
  return script;
}

void HeroRoom::TakeSuitcase(Script& s) {
  s.Hand(Hero::kGestureReach);
  game_.scenes->PatchScene(kCaseGonePatch);
  // With its hotspot hidden, the case cannot be clicked a second time. RedrawRoom does the same
  // from gHasCase.
  game_.panel->Hotspot(QStringLiteral("ZiCase")).setVisible(false);
  s.g.gHasCase = kYes;
  s.ArrangeInventory();
  game_.main().Bild1.setAutoRedraw(true);
  s.Back();
}

void HeroRoom::CutCord(Script& s) {
  game_.main().Bild1.setAutoRedraw(true);
  s.Hand(Hero::kGestureReach);
  game_.scenes->PatchScene(kCordCutPatch);
  game_.panel->Hotspot(QStringLiteral("ZiSchnur")).setVisible(false);
  s.g.gHasCord = kYes;
  s.ArrangeInventory();
  s.Back();
}

// The console starts the desktop's solitaire; the game neither waits for it nor minds if
// there is none. The screen flickers back to the room as it was.
void HeroRoom::PlaySegendo(Script& s) {
  game_.scenes->PatchScene(kSegendoOnPatch);
  game_.shell->WaitSeconds(2);
  game_.host.startProgram(QStringLiteral("sol"), {});
  // Putting the whole room picture back removes the patch of the running console. The hero has to
  // be drawn after it, not before.
  RedrawRoom();
  s.Face(Facing::Right);
}

// The room as its entry draws it, from the flags.
void HeroRoom::RedrawRoom() {
  const GameState& g = game_.g;
  Main& m = game_.main();
  Scenes& scenes = *game_.scenes;
  Panel& panel = *game_.panel;
  // The picture comes first because it replaces what was pasted before; the patches then go on top
  // of it.
  m.Bild1.setPicture(tk::BuiltInBitmap(kRoomBitmap));
  m.Bild1.setAutoRedraw(true);
  if (g.gHasCase == kYes) {
    scenes.PatchScene(kCaseGonePatch);
    panel.Hotspot(QStringLiteral("ZiCase")).setVisible(false);
  } else {
    panel.Hotspot(QStringLiteral("ZiCase")).setVisible(true);
  }
  if (g.gHasPainting == kYes) scenes.PatchScene(kPaintingGonePatch);
  // Pasted after the painting's patch, so that the open door lies over the bare wall. At 1 and 5
  // the safe is shut, and the patch above is enough.
  if (g.gSafeState == 2) scenes.PatchScene(kSafeOpenPatch);
  // Either flag will do: with the pole in hand the cord is shown as cut even if gHasCord is no
  // longer set.
  if (g.gHasCord == kYes || g.gHasMoneyFishingPole == kYes) {
    scenes.PatchScene(kCordCutPatch);
    panel.Hotspot(QStringLiteral("ZiSchnur")).setVisible(false);
  }
}
