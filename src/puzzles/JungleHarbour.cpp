/*
 * Builds the hotspot scripts of the jungle path and the harbour and plays the scenes behind them.
 * Scripts() gives each hotspot its branches, and the longer answers are private methods reached
 * through lambdas. Progress lives in GameState flags: ThrowGoldIn clears gHasGoldBarDummy,
 * FishGoldOut brings it back and sets gHippieSawTreasure, and that flag lets the fisherman accept
 * SwapPoles. The cubicle is a separate strand, in which the trunks, hat, glasses and towel flags
 * decide between the ending and a game-over picture.
 */
#include "puzzles/JungleHarbour.h"

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "puzzles/Puzzles.h"
#include "puzzles/TheEnd.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"

namespace {

using G = GameState;

// The first is put back into Bild1 when a scene or the cubicle is done, the second into Background
// after the fishing line has been drawn on it.
constexpr int kHarbourBox = 101, kHarbourBackground = 102;

bool AtWater(const Standing& p) { return p.At(5900, 1630); }  // the fisherman's spot too

// The hidden things of the maze: nothing to see, but something to pick up.
struct HiddenThing {
  const char* hotspot;
  int x, y;
  // A member pointer lets one script serve every row: for JungleGas, s.g.*t.item is s.g.gHasGas.
  int16 GameState::*item;
  const char* found;
};

constexpr HiddenThing kHiddenThings[] = {
    {"JungleChain", 2960, 1360, &G::gHasChainSaw, "Gorvin! Thats what I missed in Zak McKracken!"},
    {"JungleGas", 1280, 1360, &G::gHasGas, "Gorvin! Thats what I missed in Maniac Mansion!"},
};

HotspotScript HiddenThingScript(const HiddenThing& t) {
  HotspotScript script;
  script.hotspot = t.hotspot;
  script.gate = when::At(t.x, t.y);
  const auto turn = [](Script& s) {
    tk::PictureBox& box = s.game.main().Bild1;
    box.setAutoRedraw(true);
    box.Cls();
    s.Back();
  };
  // The pick-up branch holds its own copy of the row, so it does not depend on the reference
  // parameter once this function has returned.
  script.branches = Turned(turn, {
                                     {when::Verb(&G::gVerbLookAt), then::Say("I can't see it, it's hidden.")},
                                     {when::Verb(&G::gVerbPickUp),
                                      [t](Script& s) {
                                        // The flag is set before the inventory is arranged, and
                                        // the hotspot is hidden so that the thing cannot be picked
                                        // up a second time.
                                        s.Hand(Hero::kGestureReach);
                                        s.g.*t.item = kYes;
                                        s.ArrangeInventory();
                                        s.game.panel->Hotspot(QString::fromLatin1(t.hotspot)).setVisible(false);
                                        s.Back();
                                        s.Say(QString::fromUtf8(t.found));
                                      }},
                                 });
  return script;
}

// The fisherman is named by the pole the hero carries.
QString FishermanTitle(const GameState& g) {
  // The fishing pole is tested first, so it wins if both flags are kYes. With neither pole the
  // title is a null QString.
  if (g.gHasFishingPole == kYes) return QStringLiteral("Snob:");
  if (g.gHasMoneyFishingPole == kYes) return QStringLiteral("Happy Hippie:");
  return {};
}

}  // namespace

std::vector<HotspotScript> JungleHarbour::Scripts() {
  HotspotScript pathSign;
  pathSign.hotspot = "PfadSchild";
  pathSign.branches = {{when::Verb(&G::gVerbLookAt), [](Script& s) {
                          s.Say(QStringLiteral("I saw the sign..."), title::Aside(QStringLiteral("Varo"), QStringLiteral("singing")));
                        }}};

  HotspotScript cubicle;
  cubicle.hotspot = "HafenUmkleide";
  cubicle.gate = when::At(4640, 1270);
  // Inside he is not drawn: only from outside does he turn to the cubicle.
  const auto turn = [](Script& s) {
    if (s.g.gInCubicle == 0) s.Back();
  };
  cubicle.branches = Turned(turn, {
                                      {when::Verb(&G::gVerbLookAt), then::Say("I like it.")},
                                      {when::Verbs(&G::gVerbUse, &G::gVerbOpen), [this](Script& s) { UseCubicle(s); }},
                                  });

  HotspotScript fisherman;
  fisherman.hotspot = "HafenFischersFritze";
  fisherman.gate = AtWater;
  fisherman.face = Facing::Front;
  // The OFFER sentences for particular things stand before the general offer branch, which is
  // there for whatever else he is offered.
  fisherman.branches = {
      {when::Verb(&G::gVerbLookAt),
       [](Script& s) {
         // With neither pole carried, looking at him gives no remark at all.
         if (s.g.gHasFishingPole == kYes) s.Say(QStringLiteral("What a snob!"));
         else if (s.g.gHasMoneyFishingPole == kYes) s.Say(QStringLiteral("Looks like a hippie."));
       }},
      {when::Verb(&G::gVerbTalkTo),
       [](Script& s) {
         if (s.g.gHasFishingPole == kYes) {
           s.Say(QStringLiteral("I don't talk to snobs!"));
         } else if (s.g.gHasMoneyFishingPole == kYes) {
           s.Say(QStringLiteral("Ho."), QStringLiteral("Varo to Happy Hippie:"));
           s.Say(QStringLiteral("Yo, ho."), FishermanTitle(s.g));
         }
       }},
      {[](const Script& s) { return s.Begins("OFFER FISHING POLE TO"); },
       [](Script& s) { s.Say(QStringLiteral("I gotta better one!"), QStringLiteral("Snob:")); }},
      {[](const Script& s) { return s.Begins("OFFER SELFMADE-MONEY-FISHING-POLE TO"); },
       [this](Script& s) {
         // Until gHippieSawTreasure is set he turns the money pole down; FishGoldOut sets it, and
         // from then on the same sentence starts the swap.
         if (s.g.gHippieSawTreasure == 0) s.Say(QStringLiteral("I gotta better one!"), FishermanTitle(s.g));
         else SwapPoles(s);
       }},
      {[](const Script& s) { return s.Begins("OFFER GOLD BAR DUMMY TO"); }, then::Say("That's my gold!")},
      {when::Verb(&G::gVerbOffer), [](Script& s) { s.NotInterested(FishermanTitle(s.g)); }},
  };

  HotspotScript water;
  water.hotspot = "HafenCoolWater";
  water.gate = AtWater;
  water.face = Facing::Front;
  // The dummy can be thrown in only while gHippieSawTreasure is 0. Fishing it out sets that flag,
  // so the throw and the catch do not start over with the dummy back in his hands.
  water.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("It seems to be dirty.")},
      {[](const Script& s) { return s.Is("USE GOLD BAR DUMMY WITH WATER") && s.g.gHippieSawTreasure == 0; },
       [this](Script& s) { ThrowGoldIn(s); }},
      {when::Line("USE SELFMADE-MONEY-FISHING-POLE WITH WATER"),
       [this](Script& s) {
         // While he still carries the dummy he just makes a remark; a flag of 0 means there is
         // something to fish for.
         if (s.g.gHasGoldBarDummy == kYes) s.Say(QStringLiteral("I would only fish light metal junk."));
         else if (s.g.gHasGoldBarDummy == 0) FishGoldOut(s);
       }},
      {when::Line("USE FISHING POLE WITH WATER"), then::Say("I'm not hungry.")},
  };

  std::vector<HotspotScript> scripts{pathSign};
  for (const HiddenThing& t : kHiddenThings) scripts.push_back(HiddenThingScript(t));
  scripts.insert(scripts.end(), {cubicle, fisherman, water});
  return scripts;
}

// Two flags select the case. Outside without trunks he sees no reason to go in; outside with them
// he enters. Inside, gHasSwimmingTrunks at 0 brings up the beach question, and a no lets him out
// again. Inside with the trunks still carried, he comes out without being asked.
void JungleHarbour::UseCubicle(Script& s) {
  GameState& g = s.g;
  Main& m = game_.main();
  if (g.gInCubicle == 0 && g.gHasSwimmingTrunks == 0) {
    s.Say(QStringLiteral("Why?"));
    s.KeepSentence();
  } else if (g.gInCubicle == 0) {
    // In he goes: the door shuts behind him, and what he wears shows in the cubicle.
    m.Bild1.setAutoRedraw(true);
    m.Bild1.Cls();
    g.gHeroPose = -10;
    game_.scenes->PatchSceneFromStore2(kCubicleDoorPatch);
    game_.shell->WaitSeconds(1);
    game_.scenes->PatchSceneFromStore2(kCubicleInsidePatch);
    g.gInCubicle = kYes;
  } else if (g.gHasSwimmingTrunks == 0) {
    if (s.Ask(s.Halves(QStringLiteral("To go to the beach or"), QStringLiteral("not to go to the beach?")),
              title::kVaro, tk::BoxIcon::Question)) {
      // The curtains close before the outcome is worked out, so the ending and the game-over
      // pictures both follow from here.
      game_.scenes->CloseCurtains();
      GoToTheBeach(s);
    } else {
      LeaveCubicle(s);
    }
  } else {
    LeaveCubicle(s);
  }
}

// He comes out carrying all three again, whatever he wore or had before.
void JungleHarbour::LeaveCubicle(Script& s) {
  GameState& g = s.g;
  game_.main().Bild1.setPicture(tk::BuiltInBitmap(kHarbourBox));
  g.gHasStrawHat = kYes;
  g.gHasSwimmingTrunks = kYes;
  g.gHasGlasses = kYes;
  s.ArrangeInventory();
  // Cleared so that the next use of the cubicle counts as coming from outside and the hero is
  // turned to it again.
  g.gInCubicle = 0;
  s.Front();
  g.gHeroPose = 1;
}

// Only the towel carried, with hat and glasses worn, makes a beach holiday.
void JungleHarbour::GoToTheBeach(Script& s) {
  const GameState& g = s.g;
  s.KeepSentence();
  // For hat and glasses, a flag other than kYes counts as worn, so the good ending needs the towel
  // flag set and the other two not.
  const bool towel = g.gHasBeachTowel == kYes, hat = g.gHasStrawHat == kYes, glasses = g.gHasGlasses == kYes;
  if (towel && !hat && !glasses) {
    game_.shell->StopMusic(1);
    game_.shell->PlayMusic(4);
    game_.puzzles->theEnd().Show(true);
    return;
  }
  // With the towel, hat and glasses both carried give 1, the hat alone 3, the glasses alone 2;
  // neither carried has already returned above. Without the towel the glasses do not count: a
  // carried hat gives 4, otherwise 5.
  int16 picture;
  if (towel) picture = hat ? (glasses ? 1 : 3) : 2;
  else picture = hat ? 4 : 5;
  game_.puzzles->ShowGameOver(picture);
}

// The hippie saw the treasure and wants the money pole; he gives his own for it.
void JungleHarbour::SwapPoles(Script& s) {
  GameState& g = s.g;
  Main& m = game_.main();
  Scenes& scenes = *game_.scenes;
  s.Say(QStringLiteral("O.K. Let's change our fishing-poles!"), QStringLiteral("Snob:"));
  s.BeginCutScene();
  m.Bild1.setAutoRedraw(true);
  m.Bild1.Cls();
  scenes.PatchSceneFromStore2(kWaterStandPatch);
  game_.shell->WaitSeconds(1);
  scenes.PatchSceneFromStore2(kWaterOfferPatch);
  scenes.PatchBackground(kFishermanPatch);
  game_.shell->WaitSeconds(1);
  // The two flags change together in the middle of the scene. From here on FishermanTitle and the
  // fisherman's look and talk branches treat him as the snob, because they go by the pole the hero
  // carries.
  g.gHasMoneyFishingPole = 0;
  g.gHasFishingPole = kYes;
  s.ArrangeInventory();
  scenes.PatchSceneFromStore2(kWaterStandPatch);
  scenes.PatchBackground(kFishermanPolePatch);
  game_.shell->WaitSeconds(1);
  // The whole picture replaces the patched one before the hero is turned left, so that no pose
  // from the scene stays behind.
  m.Bild1.setPicture(tk::BuiltInBitmap(kHarbourBox));
  s.Face(Facing::Left);
  s.EndCutScene(1);
}

// Plays the throw and takes the dummy out of the inventory. gHippieSawTreasure stays untouched, so
// using the money pole with the water now leads to FishGoldOut.
void JungleHarbour::ThrowGoldIn(Script& s) {
  GameState& g = s.g;
  Main& m = game_.main();
  Scenes& scenes = *game_.scenes;
  s.BeginCutScene();
  m.Bild1.setAutoRedraw(true);
  m.Bild1.Cls();
  scenes.PatchSceneFromStore2(kWaterStandPatch);
  game_.shell->WaitSeconds(1);
  scenes.PatchSceneFromStore2(kWaterThrowPatch);
  game_.shell->WaitSeconds(1);
  scenes.PatchSceneFromStore2(kWaterStandPatch);
  g.gHasGoldBarDummy = 0;
  s.ArrangeInventory();
  scenes.PatchBackground(kSplashPatch);
  game_.shell->WaitSeconds(1);
  scenes.PatchBackground(kRipplesPatch);
  m.Bild1.setPicture(tk::BuiltInBitmap(kHarbourBox));
  s.Face(Facing::Left);
  s.EndCutScene(g.gHeroPose);  // the pointer back for his remark, in the view just drawn
  s.Say(s.Halves(QStringLiteral("I hate snobs. Too bad that the hippie didn't see"),
                 QStringLiteral("this cool action. I'm sure he hates snobs, too.")));
  // Set only after the remark, since EndCutScene above is given the pose that belongs to the view
  // just drawn.
  g.gHeroPose = 1;
}

// The counterpart of ThrowGoldIn: the dummy comes back, and gHippieSawTreasure is set, which opens
// the swap of the poles and closes the throwing-in.
void JungleHarbour::FishGoldOut(Script& s) {
  GameState& g = s.g;
  Main& m = game_.main();
  Scenes& scenes = *game_.scenes;
  s.BeginCutScene();
  g.gHippieSawTreasure = kYes;
  m.Bild1.setAutoRedraw(true);
  m.Bild1.Cls();
  scenes.PatchSceneFromStore2(kWaterStandPatch);
  game_.shell->WaitSeconds(1);
  scenes.PatchSceneFromStore2(kWaterFishPatch);
  // The fishing line goes down into the water.
  m.Background.setAutoRedraw(true);
  // Both ends share x 6120, so the line hangs straight down, 850 units from y 3480 to 4330.
  m.Background.DrawLine(6120, 3480, 6120, 4330, Qt::black);
  game_.shell->WaitSeconds(1);
  m.Background.setAutoRedraw(false);
  scenes.PatchBackground(kSplashPatch);
  game_.shell->WaitSeconds(1);
  scenes.PatchBackground(kRipplesPatch);
  // A fresh backdrop takes the drawn line away before the hero lifts his catch.
  m.Background.setPicture(tk::BuiltInBitmap(kHarbourBackground));
  scenes.PatchSceneFromStore2(kWaterThrowPatch);
  game_.shell->WaitSeconds(1);
  scenes.PatchSceneFromStore2(kWaterStandPatch);
  g.gHasGoldBarDummy = kYes;
  s.ArrangeInventory();
  game_.shell->WaitSeconds(1);
  m.Bild1.setPicture(tk::BuiltInBitmap(kHarbourBox));
  s.Face(Facing::Left);
  s.EndCutScene(1);
  s.Say(QStringLiteral("Wow. Down there must be a treasure."), QStringLiteral("Happy Hippie:"));
  s.Say(QStringLiteral("Snob!"));
}
