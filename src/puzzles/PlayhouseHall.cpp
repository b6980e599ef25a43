/*
 * Answers clicks in the playhouse hall and in the girl's room behind its locked door. The way in
 * is a chain of flags: SlidePaper sets gPaperUnderDoor, PullKeyThrough needs it and gives
 * gHasPlayhouseKey, and Unlock then plays the opening for the door and the keyhole alike. After
 * Unlock, gGirlAway helps decide between the side scene and ThrownOut. Most scenes patch frames
 * onto Bild1, put a whole picture back and then draw the hero again.
 */
#include "puzzles/PlayhouseHall.h"

#include <cmath>
#include <cstdlib>

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/Bitmaps.h"

namespace {

using G = GameState;

constexpr int kHallBitmap = 117, kGirlsRoomBitmap = 114;

// Two neighbouring columns, 420 apart, which is the step width WalkToTiles counts with.
bool AtMousehole(const Standing& p) { return (p.x == 3440 || p.x == 3860) && p.y == 1630; }

// Tested twice in the door's branches, once to let it past the advice to use the key and once to
// open the door, so both have to use the same text.
const char* const kKeyAtDoor = "USE DOOR KEY [PLAYHOUSE] WITH DOOR";
const char* const kKeyAtKeyhole = "USE DOOR KEY [PLAYHOUSE] WITH KEYHOLE";
const char* const kPencilAtKeyhole = "USE PENCIL WITH KEYHOLE";

}  // namespace

std::vector<HotspotScript> PlayhouseHall::Scripts() {
  HotspotScript pen;
  pen.hotspot = "PlayInPen";
  pen.gate = when::At(140, 1990);
  pen.face = Facing::Back;
  pen.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("It looks like a pencil.")},
      {when::Verb(&G::gVerbPickUp), [this](Script& s) { TakePen(s); }},
  };

  HotspotScript sleeper;
  sleeper.hotspot = "PlayInTyp";
  sleeper.gate = when::At(2660, 2350);
  sleeper.face = Facing::Back;
  // Talking without the bill is answered first. With the bill, talking and offering it both lead
  // to Bribe, which spends it, so later talk gets the first answer again.
  sleeper.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("He's sleeping.")},
      {[](const Script& s) { return s.Verb(&G::gVerbTalkTo) && s.g.gHasHundredDollarBill == 0; },
       then::Say("There's no reason.")},
      {[](const Script& s) { return s.Verb(&G::gVerbTalkTo) || s.Is("OFFER $100 BILL TO SLEEPING MAN"); },
       [this](Script& s) { Bribe(s); }},
      {when::Verb(&G::gVerbOffer),
       [](Script& s) { s.NotInterested(title::SaidTo(QStringLiteral("Sleepy man"), QStringLiteral("Varo"))); }},
  };

  HotspotScript split;
  split.hotspot = "PlayInTuerspalt";
  split.gate = when::At(3500, 1630);
  // The second branch refuses everything except the paper, and the paper too once he has the
  // playhouse key. The unconditional last branch therefore needs no test of its own.
  split.branches = {
      {when::Verb(&G::gVerbLookAt), then::TurnAndSay("Nothing special.")},
      {[](const Script& s) { return !s.Is("USE PIECE OF PAPER WITH DOOR SPLIT") || s.g.gHasPlayhouseKey != 0; },
       then::TurnAndRefuse},
      {{}, [this](Script& s) { SlidePaper(s); }},
  };

  HotspotScript door;
  door.hotspot = "PlayInDoor";
  door.gate = when::At(3500, 1630);
  door.face = Facing::Back;
  door.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("Just a wooden door.")},
      {[](const Script& s) { return !s.Is(kKeyAtDoor) && (s.Verb(&G::gVerbUse) || s.Verb(&G::gVerbOpen)); },
       then::Say("Use the key!")},
      {when::Line(kKeyAtDoor),
       [this](Script& s) {
         // The door opens in any case; the flags decide only what follows. With the girl away and
         // the spare key found but the hat still there, he goes in; with both taken he is sent
         // off.
         Unlock(s);
         // She is in, or he has all her room holds for him: either way she sends him off.
         if (s.g.gGirlAway == 0 || (s.g.gHasDoorKey != 0 && s.g.gHasStrawHat != 0)) ThrownOut(s, 50000);
         else game_.scenes->GoToSideScene(QStringLiteral("PlayInnen2"));
       }},
  };

  HotspotScript keyhole;
  keyhole.hotspot = "PlayInSchluesselloch";
  keyhole.gate = when::At(3500, 1630);
  // The branches narrow down step by step: what reaches PullKeyThrough is the pencil sentence,
  // with the paper under the door and the playhouse key not yet his.
  keyhole.branches = {
      {when::Verb(&G::gVerbLookAt),
       [](Script& s) { s.Say(s.Halves(QStringLiteral("No, I've seen enough"), QStringLiteral("keyholes in my life!"))); }},
      {when::Line("USE DOOR KEY WITH KEYHOLE"), then::TurnAndSay("My key opens not every door")},
      {when::Line(kKeyAtKeyhole),
       [this](Script& s) {
         Unlock(s);
         if (s.g.gGirlAway != 0) game_.scenes->GoToSideScene(QStringLiteral("PlayInnen2"));
         else ThrownOut(s, 30000);
       }},
      {[](const Script& s) { return !s.Is(kPencilAtKeyhole); }, then::TurnAndRefuse},
      {[](const Script& s) { return s.g.gPaperUnderDoor == 0 || s.g.gHasPlayhouseKey != 0; },
       then::Say("That wouldn't do anything.")},
      {{}, [this](Script& s) { PullKeyThrough(s); }},
  };

  HotspotScript hat;
  hat.hotspot = "gZiHut";
  hat.gate = when::At(4280, 1630);
  hat.face = Facing::Back;
  hat.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("Nothing special.")},
      {when::Line("PICK UP STRAW HAT"), [this](Script& s) { TakeHat(s); }},
  };

  HotspotScript mousehole;
  mousehole.hotspot = "gZiMLoch";
  mousehole.gate = AtMousehole;
  mousehole.face = Facing::Back;
  mousehole.branches = {
      {[](const Script& s) {
         return (s.Verb(&G::gVerbLookAt) || s.Verb(&G::gVerbUse)) && s.g.gHasDoorKey == 0;
       },
       [this](Script& s) { FindKey(s); }},
  };

  // No gate here, because StickGum walks him toward the tiles itself.
  HotspotScript tiles;
  tiles.hotspot = "gZiBoden";
  tiles.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("Stop using this stupid LOOK AT button!!")},
      {when::Line("USE USED CHEWING GUM WITH FLOOR TILES"), [this](Script& s) { StickGum(s); }},
  };

  return {pen, sleeper, split, door, keyhole, hat, mousehole, tiles};
}

// The whole picture replaces whatever was patched onto Bild1, the hero included, so callers turn
// him to Back or Front afterwards.
void PlayhouseHall::ShowHall() { game_.main().Bild1.setPicture(tk::BuiltInBitmap(kHallBitmap)); }

void PlayhouseHall::TakePen(Script& s) {
  tk::PictureBox& bild1 = game_.main().Bild1;
  bild1.setAutoRedraw(true);
  s.Hand(Hero::kGestureReach);
  s.Delay(20000);
  ShowHall();  // the pen the entry drew is gone
  s.Back();
  bild1.setAutoRedraw(false);
  game_.panel->Hotspot(QStringLiteral("PlayInPen")).setVisible(false);
  // Two flags: one for the pen gone from the hall, one for the pencil in the inventory.
  s.g.gPenTaken = kYes;
  s.g.gHasPencil = kYes;
  s.ArrangeInventory();
}

void PlayhouseHall::Bribe(Script& s) {
  s.Say(QStringLiteral("How about a $100-dream?"), title::SaidTo(QStringLiteral("Varo"), QStringLiteral("sleepy man")));
  s.Say(QStringLiteral("OK."), title::SaidTo(QStringLiteral("Sleepy man"), QStringLiteral("Varo")));
  s.Hand(Hero::kGestureReach);
  s.Delay(40000);
  game_.main().Bild1.setAutoRedraw(true);
  s.Back();
  s.g.gHasHundredDollarBill = 0;
  s.ArrangeInventory();
  // Lasts beyond the bill itself: the park reads it to tell whether the hero knows Ray.
  s.g.gSleeperBribed = kYes;
  s.Reset();
}

// The paper goes under the door; the hero, bent down, is out of the picture for a moment.
void PlayhouseHall::SlidePaper(Script& s) {
  tk::PictureBox& bild1 = game_.main().Bild1;
  game_.scenes->PatchScene(kPaperUnderDoorFrame);
  bild1.setAutoRedraw(false);
  // The paper leaves the inventory while it lies under the door; PullKeyThrough gives it back
  // together with the key.
  s.g.gHasPieceOfPaper = 0;
  s.ArrangeInventory();
  s.Delay(30000);
  s.Say(QStringLiteral("That's tricky!"));
  bild1.setAutoRedraw(true);
  ShowHall();
  // The bare picture would take the pen away with the frame while it still lies there.
  game_.scenes->DrawPenSprite();
  s.Back();
  bild1.setAutoRedraw(false);
  // Set once the scene is over; without it the pencil does nothing at the keyhole.
  s.g.gPaperUnderDoor = kYes;
}

// The pencil pushes the key out of the lock onto the paper, which pulls it under the door.
void PlayhouseHall::PullKeyThrough(Script& s) {
  Scenes& scenes = *game_.scenes;
  tk::PictureBox& bild1 = game_.main().Bild1;
  // Four frames follow one another, held for 25000, 30000, 65000 and 25000. The last is the paper
  // frame that SlidePaper also shows.
  scenes.PasteOver(bild1, kPencilFrame1, true);
  s.Delay(25000);
  scenes.PasteOver(bild1, kPencilFrame2, true);
  s.Delay(30000);
  scenes.PasteOver(bild1, kKeyInLockFrame, true);
  s.Delay(65000);
  scenes.PasteOver(bild1, kPaperUnderDoorFrame, true);
  s.Delay(25000);
  s.Say(QStringLiteral("I got it!"));
  // gPaperUnderDoor is not cleared. From now on it is this flag that closes both the door split
  // and the pencil branch.
  s.g.gHasPlayhouseKey = kYes;
  s.g.gHasPieceOfPaper = kYes;
  s.ArrangeInventory();
  bild1.setAutoRedraw(true);
  ShowHall();
  s.Back();
  bild1.setAutoRedraw(false);
}

// The key turns in the lock and the door swings open.
void PlayhouseHall::Unlock(Script& s) {
  // Leaves the opened door on the screen, so the caller has to go on with ThrownOut or a change of
  // scene.
  tk::PictureBox& bild1 = game_.main().Bild1;
  game_.scenes->PatchScene(kKeyInLockFrame);
  bild1.setAutoRedraw(false);
  s.Delay(40000);
  bild1.setAutoRedraw(true);
  s.Back();
  game_.scenes->PatchScene(kDoorOpeningFrame);
  bild1.setAutoRedraw(false);
  s.Delay(20000);
}

// The pause is how long she stands in the door before she speaks: 50000 from the door, 30000 from
// the keyhole. The bare hall comes back before he turns to the front for his remark.
void PlayhouseHall::ThrownOut(Script& s, int pause) {
  game_.scenes->PatchScene(kGirlInDoorFrame);
  s.Back();
  s.Delay(pause);
  s.Say(QStringLiteral("Are you mad? Get out of here!!"), title::SaidTo(QStringLiteral("Girl"), QStringLiteral("Varo")));
  ShowHall();
  s.Front();
  s.Say(QStringLiteral("Women!! (Sorry to all women!!! the authors)"));
}

void PlayhouseHall::TakeHat(Script& s) {
  s.Say(QStringLiteral("Could be useful."));
  s.Hand(Hero::kGestureReach);
  // The patch covers the hat on the room's picture. FindKey has to lay it on again after loading
  // that picture anew.
  game_.scenes->PatchScene(kHatGonePatch);
  s.Back();
  game_.panel->Hotspot(QStringLiteral("gZiHut")).setVisible(false);
  s.g.gHasStrawHat = kYes;
  s.ArrangeInventory();
}

// The key is shown where he found it, then the room comes back as it was.
void PlayhouseHall::FindKey(Script& s) {
  tk::PictureBox& bild1 = game_.main().Bild1;
  bild1.setAutoRedraw(false);
  game_.scenes->PatchScene(kKeyFoundPatch);
  bild1.setAutoRedraw(true);
  s.Say(s.Halves(QStringLiteral("Amazing. I found my spare door key!"), QStringLiteral("Funy place for a key, isn't it?")));
  s.g.gHasDoorKey = kYes;
  s.ArrangeInventory();
  bild1.setPicture(tk::BuiltInBitmap(kGirlsRoomBitmap));
  // The fresh room picture still has the hat on it, so the patch follows if he carries it. The
  // hero comes last, because the new picture has covered him.
  if (s.g.gHasStrawHat == kYes) game_.scenes->PatchScene(kHatGonePatch);
  game_.hero->RedrawHero();
}

void PlayhouseHall::StickGum(Script& s) {
  Main& m = game_.main();
  WalkToTiles();
  m.Bild1.Cls();
  s.Back();
  s.Hand(Hero::kGestureReach);
  game_.scenes->PatchScene(kGirlFrameA);
  s.g.gGumOnTiles = kYes;
  s.g.gHasUsedGum = 0;
  s.ArrangeInventory();
  // She combs her hair from now on, two frames a second.
  m.mBlinkFrame = 0;
  // The frame count goes back to 0 before the timer is enabled, so the combing starts from a known
  // frame.
  m.Blinken.setEnabled(true);
  s.Back();
  s.Say(s.Halves(QStringLiteral("My left foot tells me to clean up."), QStringLiteral("But I have to comb my hair FIRST!")),
        title::Aside(QStringLiteral("Girl"), QStringLiteral("to herself")));
  s.Say(s.Halves(QStringLiteral("OK. Now she's hearing her own footsteps"), QStringLiteral("and not my footsteps.")),
        title::Aside(QStringLiteral("Varo"), QStringLiteral("to himself")));
}

// Toward the tiles in front of her, counted in steps from where he stands: one step more
// than the distance each way, the room's bounds stopping him where they do. From the tiles'
// own column or row he does not walk at all.
void PlayhouseHall::WalkToTiles() {
  const GameState& g = game_.g;
  const int x = g.gFigureFront[0], y = g.gFigureFront[1];
  // 2180 is one step of 420 left of the 2600 aimed at, and 1990 one step of 360 above 2350. Either
  // match alone ends the walk in both directions.
  if (x == 2180 || y == 1990) return;
  // Rounded to the nearest, halves to the even one.
  const int d = int(std::nearbyint((2600 - x) / 420.0));
  // From x 3440, y 1630 the quotients are -2 and 2, so he tries three steps left and three down.
  // From x 2390 the quotient is 0.5, which rounds to 0.
  const int e = int(std::nearbyint((2350 - y) / 360.0));
  Hero& hero = *game_.hero;
  // The <= gives the extra step. With d at 0 the loop still runs once, but neither test holds and
  // he stays in his column.
  for (int i = 0; i <= std::abs(d); ++i) {
    if (d < 0) hero.WalkLeft();
    else if (d > 0) hero.WalkRight();
  }
  for (int i = 0; i <= std::abs(e); ++i) {
    if (e < 0) hero.WalkUp();
    else if (e > 0) hero.WalkDown();
  }
}
