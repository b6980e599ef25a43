/*
 * Answers the player's orders at the hotel and plays its longer scenes. Scripts ties each hotspot
 * to a place to stand, for some with a short walk that brings the hero there from a neighbouring
 * spot, and to branches that speak or start a scene. The sign, read with the dictionary, makes the
 * telescope worth a coin, while the suitcase decides whether the door leads to the check-in. The
 * scenes paste frames over the scene box, change the inventory, put the box picture back and draw
 * the hero again.
 */
#include "puzzles/Hotel.h"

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

constexpr int kHotelBox = 107;  // the hotel's scene box picture
// The height at which the telescope, the wall and the door are used.
constexpr int kTerraceY = 3160;

// Persistent drawing on, the scene box cleared to its picture, the hero in one view.
std::function<void(Script&)> Redrawn(Facing facing, bool clear = true) {
  // Both arguments are captured by value, since the handler runs long after this call has
  // returned.
  return [facing, clear](Script& s) {
    tk::PictureBox& box = s.game.main().Bild1;
    box.setAutoRedraw(true);
    if (clear) box.Cls();
    s.Face(facing);
  };
}

using Steps = std::vector<void (Hero::*)()>;

// One or two steps, then the hero drawn facing the thing.
void Approach(Script& s, const Steps& steps, Facing facing) {
  // The steps are member pointers called in list order on the one hero. The box is not cleared
  // afterwards, so what was pasted on it stays.
  for (auto walk : steps) ((*s.game.hero).*walk)();
  Redrawn(facing, false)(s);
}

// Serves the door twice, once joined with the test for the suitcase and once alone as the
// fallback.
auto UseOpenOrPush() {
  return [](const Script& s) { return s.Verb(&G::gVerbUse) || s.Verb(&G::gVerbOpen) || s.Verb(&G::gVerbPush); };
}

}  // namespace

std::vector<HotspotScript> Hotel::Scripts() {
  HotspotScript city;
  city.hotspot = "HotelStadt";
  // Any height will do here; it is enough to be far enough to the right.
  city.gate = [](const Standing& p) { return p.x >= 3680; };
  city.branches = Turned(Redrawn(Facing::Back, false),
                         {{when::Verb(&G::gVerbLookAt),
                           then::Say("Everybody of my travel group is having fun in this center of happiness and luxury "
                                "hotels. I hate this unfair world.")}});

  HotspotScript sign;
  sign.hotspot = "HotelSchild";
  // The second branch turns away whatever is not the dictionary line, so the last one, which has
  // no condition, is left with that line alone.
  sign.branches = Turned(Redrawn(Facing::Right, false),
                         {{when::Verb(&G::gVerbLookAt), then::Say("I don't know what it means.")},
                          {[](const Script& s) { return !s.Is("USE DICTIONARY WITH SIGN"); },
                           [](Script& s) { s.Nonsense(); }},
                          {{}, [](Script& s) {
                             Redrawn(Facing::Back, false)(s);
                             s.Say(QStringLiteral("It says: Five hours to the beach!"));
                             s.Say(QStringLiteral("No way! - I'm not the IRON MAN!"));
                             // The telescope branch asks for exactly this 1 before it accepts the
                             // coin.
                             s.g.gSignReadState = 1;
                           }}});

  HotspotScript telescope;
  telescope.hotspot = "HotelFernglas";
  telescope.gate = when::At(4520, kTerraceY);
  // The two coin branches share one line and differ in the sign's state. Before the sign is read,
  // the first fails and the second keeps the coin in his pocket; at 1 the first takes it.
  telescope.branches =
      Turned(Redrawn(Facing::Right),
             {{when::Verb(&G::gVerbLookAt), then::Say("Never look at, always look through.")},
              {when::Line("USE TELESCOPE"), then::Say("I need a coin.")},
              {[](const Script& s) { return s.Is("USE COIN WITH TELESCOPE") && s.g.gSignReadState == 1; },
               [this](Script& s) { LookThroughTelescope(s); }},
              {when::Line("USE COIN WITH TELESCOPE"), then::Say("There's no reason. I won't waste my money.")}});

  HotspotScript wall;
  wall.hotspot = "HotelMauer";
  wall.approach = [](Script& s) {
    const Standing p = s.standing();
    // A step is 420 wide, so both ways end at 4100: 3680 + 420 from the left and 4520 - 420 from
    // the right. The gate below accepts that spot.
    if (p.At(3680, kTerraceY)) Approach(s, {&Hero::WalkRight}, Facing::Right);
    else if (p.At(4520, kTerraceY)) Approach(s, {&Hero::WalkLeft}, Facing::Left);
  };
  wall.gate = [](const Standing& p) { return 3680 <= p.x && p.x <= 4100 && p.y == kTerraceY; };
  wall.branches = Turned(Redrawn(Facing::Back), {{when::Verb(&G::gVerbLookAt), then::Say("A nice pattern!")},
                                                 {when::Verb(&G::gVerbUse), [this](Script& s) { ClimbWall(s); }}});

  HotspotScript door;
  door.hotspot = "HotelDoor";
  door.approach = [](Script& s) {
    const Standing p = s.standing();
    // Two steps of 420 lead from 1580 to 2420, and one leads there from 2000. From other spots he
    // does not walk, and the gate decides.
    if (p.At(1580, kTerraceY)) Approach(s, {&Hero::WalkRight, &Hero::WalkRight}, Facing::Right);
    else if (p.At(2000, kTerraceY)) Approach(s, {&Hero::WalkRight}, Facing::Right);
  };
  door.gate = when::At(2420, kTerraceY);
  // The branch with the suitcase comes before the plain one. CheckIn clears gHasCase, so a later
  // try at the door ends in the refusal.
  door.branches = Turned(
      Redrawn(Facing::Back),
      {{when::Verb(&G::gVerbLookAt), then::Say("Uahhh. A spider.")},
       {[](const Script& s) { return UseOpenOrPush()(s) && s.g.gHasCase == kYes; }, [this](Script& s) { CheckIn(s); }},
       {UseOpenOrPush(), then::Say("No! I wanna go to the beach!")}});

  HotspotScript trunks;
  trunks.hotspot = "HotelBadehose";
  trunks.approach = [](Script& s) {
    struct Walk {
      int x, y;
      Steps steps;
      Facing facing;
    };
    // The eight neighbours of the spot at 740, 3520, on a grid of 420 across and 360 down. From
    // 320, 3160 he goes right to 740 and then down to 3520. The spot itself has no row, as no walk
    // is needed there.
    const Walk walks[] = {
        {320, 3160, {&Hero::WalkRight, &Hero::WalkDown}, Facing::Back},
        {740, 3160, {&Hero::WalkDown}, Facing::Back},
        {1160, 3160, {&Hero::WalkLeft, &Hero::WalkDown}, Facing::Back},
        {320, 3520, {&Hero::WalkRight}, Facing::Right},
        {1160, 3520, {&Hero::WalkLeft}, Facing::Left},
        {320, 3880, {&Hero::WalkUp, &Hero::WalkRight}, Facing::Right},
        {740, 3880, {&Hero::WalkUp}, Facing::Back},
        {1160, 3880, {&Hero::WalkUp, &Hero::WalkLeft}, Facing::Left},
    };
    const Standing p = s.standing();
    for (const Walk& w : walks) {
      if (p.At(w.x, w.y)) {
        Approach(s, w.steps, w.facing);
        return;
      }
    }
  };
  trunks.gate = when::At(740, 3520);
  // The two poles are told apart by their full lines, and both must come before the general verb;
  // the FISHING POLE alone starts the scene.
  trunks.branches = Turned(
      Redrawn(Facing::Back),
      {{when::Verb(&G::gVerbLookAt), then::Say("Hmm, perhaps original ORV-Trunks.")},
       {when::Line("USE SELFMADE-MONEY-FISHING-POLE WITH TRUNKS"),
        then::Say("These are trunks, not money! Anyway, I would break a window!")},
       {when::Line("USE FISHING POLE WITH TRUNKS"), [this](Script& s) { FetchTrunks(s); }},
       {when::Verb(&G::gVerbPickUp), then::Say("I can't reach it!")}});

  return {city, sign, telescope, wall, door, trunks};
}

// The coin buys one look, and the look shows the way through the jungle.
void Hotel::LookThroughTelescope(Script& s) {
  Main& m = game_.main();
  s.g.gHasCoin = 0;
  s.ArrangeInventory();
  // This is kYes and no longer 1, so the telescope's paying branch does not fit a second time.
  s.g.gSignReadState = kYes;
  game_.scenes->PatchSceneFromStore2(kTelescopePatch);
  game_.shell->WaitSeconds(1);
  s.Say(QStringLiteral("That's it! The jungle!! Right-Left-Right-Left!!!"));
  // Setting the box picture takes the telescope's view away, and with it the hero, who is drawn
  // again below.
  m.Bild1.setPicture(tk::BuiltInBitmap(kHotelBox));
  m.Bild1.setAutoRedraw(true);
  s.Face(Facing::Right);
  m.Bild1.setAutoRedraw(false);
}

// Over the wall the jungle begins: three frames of the climb, then the jungle path.
void Hotel::ClimbWall(Script& s) {
  // Hidden before the frames run, so that the wall cannot be chosen again during the climb.
  game_.panel->Hotspot(QStringLiteral("HotelMauer")).setVisible(false);
  s.BeginCutScene();
  for (const SpritePatch& frame : kWallClimbPatches) {
    game_.scenes->PatchSceneFromStore2(frame);
    game_.shell->WaitSeconds(1);
  }
  // The cut scene is closed before the next scene is entered, not after.
  s.EndCutScene(1);
  game_.scenes->GoToHolidayScene(QStringLiteral("Dschungelpfad"));
}

// The CASE stays with the reception; the night passes behind the curtains.
void Hotel::CheckIn(Script& s) {
  Main& m = game_.main();
  Scenes& scenes = *game_.scenes;
  s.BeginCutScene(false);
  m.Bild1.setAutoRedraw(true);
  scenes.PatchSceneFromStore2(kCheckInPatch);
  m.Bild1.setAutoRedraw(true);
  s.Back();
  // The exchange of suitcase for towel and the new picture happen while the curtains are closed;
  // they open on the hero already facing front.
  scenes.CloseCurtains();
  s.g.gHasCase = 0;
  s.g.gHasBeachTowel = kYes;
  s.ArrangeInventory();
  m.Bild1.setPicture(tk::BuiltInBitmap(kHotelBox));
  m.Bild1.setAutoRedraw(true);
  s.Front();
  game_.shell->WaitSeconds(1);
  scenes.OpenCurtains();
  s.EndCutScene(s.g.gHeroPose);
  s.Say(QStringLiteral("Five houres later..."), QStringLiteral("Tumbledown shanty"));
  scenes.PatchSceneFromStore2(kCheckInPatch);
  m.Bild1.setAutoRedraw(true);
  s.Front();
  // Puts the plain picture back over the check-in patch pasted just above, so the hero must be
  // drawn once more.
  m.Bild1.setPicture(tk::BuiltInBitmap(kHotelBox));
  m.Bild1.setAutoRedraw(true);
  s.Front();
  s.Say(s.Halves(QStringLiteral("My room is dirty and I can't see the sea."), QStringLiteral("What an epic place!")));
}

// The FISHING POLE hooks the trunks off their line, frame over frame.
void Hotel::FetchTrunks(Script& s) {
  Main& m = game_.main();
  s.BeginCutScene();
  for (const SpritePatch& frame : kTrunksFramePatches) {
    game_.scenes->PatchSceneFromStore2(frame);
    game_.shell->WaitSeconds(1);
  }
  s.g.gHasSwimmingTrunks = kYes;
  s.ArrangeInventory();
  // The trunks can be fetched once: without the hotspot there is nothing left to aim the pole at.
  game_.panel->Hotspot(QStringLiteral("HotelBadehose")).setVisible(false);
  m.Bild1.setPicture(tk::BuiltInBitmap(kHotelBox));
  // Has to follow the box picture, which still shows the trunks and would cover this patch if it
  // came later.
  game_.scenes->PatchSceneFromStore2(kTrunksGonePatch);
  m.Bild1.setAutoRedraw(true);
  s.Back();
  s.EndCutScene(1);
}
