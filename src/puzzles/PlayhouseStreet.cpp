/*
 * Answers clicks along the street in front of the playhouse, from the girl's window to the
 * telephone and the entrance. Scripts() ties each hotspot to a range or spot where the hero must
 * stand, and actions with a gesture or frames run a private method. The telephone works in order:
 * PushButton sets gPhoneButtonPushed, only then does the box yield to TakeCoins, and
 * gPhoneCoinsTaken makes it empty again. GoInside waits for gBarStoryTold and ends in the side
 * scene of the hall.
 */
#include "puzzles/PlayhouseStreet.h"

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/Bitmaps.h"

namespace {

using G = GameState;

constexpr int kRoomBitmap = 136;

// The bounds here and below are inclusive and may overlap: at x 2500, y 1500 he stands both at the
// window and at the entrance.
bool AtWindow(const Standing& p) { return p.x <= 2500; }
bool AtBush(const Standing& p) { return 5800 <= p.x && p.x <= 6800 && p.y <= 1500; }
bool AtPhone(const Standing& p) { return p.x == 7520 && p.y == 1270; }
bool AtPaper(const Standing& p) { return 8000 <= p.x && p.x <= 8420 && p.y <= 1270; }
bool AtSewer(const Standing& p) { return 700 <= p.x && p.x <= 1500 && p.y >= 1500; }
bool AtEntrance(const Standing& p) { return 2500 <= p.x && p.x <= 3800 && p.y <= 1500; }

}  // namespace

std::vector<HotspotScript> PlayhouseStreet::Scripts() {
  HotspotScript window;
  window.hotspot = "PlayFenster";
  window.gate = AtWindow;
  window.face = Facing::Back;
  window.branches = {{when::Verb(&G::gVerbLookAt), then::Say("There's a girl.")}};

  // The empty window keeps the sentence after its own answers: only a refusal resets it.
  HotspotScript emptyWindow;
  // Shares gate and facing with the window above, so he can ask about either from the same places.
  emptyWindow.hotspot = "PlayGirlWeg";
  emptyWindow.gate = AtWindow;
  emptyWindow.keepLineWhenTooFar = true;
  emptyWindow.face = Facing::Back;
  emptyWindow.branches = {{when::Verb(&G::gVerbLookAt), [](Script& s) {
                             s.Say(QStringLiteral("Just windows (not MS® Windows(tm)!!)."));
                             s.KeepSentence();
                           }}};

  HotspotScript bush;
  bush.hotspot = "PlayBusch";
  bush.gate = AtBush;
  bush.face = Facing::Back;
  // The dirt is there only while he has neither dirt nor glasses; otherwise no branch of this list
  // applies.
  bush.branches = {
      {[](const Script& s) { return s.Verb(&G::gVerbLookAt) && s.g.gHasDirt == 0 && s.g.gHasGlasses == 0; },
       [](Script& s) {
         s.Say(QStringLiteral("Wow! Now I've got my own dirt!"));
         s.g.gHasDirt = kYes;
         s.ArrangeInventory();
       }},
  };

  HotspotScript telephone;
  telephone.hotspot = "PlayTelefonzelle";
  telephone.gate = AtPhone;
  telephone.face = Facing::Back;
  telephone.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("Just a telephone.")},
      {when::Verb(&G::gVerbUse), then::Say("I don't wanna call anybody.")},
  };

  HotspotScript button;
  button.hotspot = "PlayTKnopf";
  button.gate = AtPhone;
  // Verbs other than use and push are refused before the flag is looked at, so the last branch
  // runs just for those two and only while the button has not been pushed.
  button.branches = {
      {when::Verb(&G::gVerbLookAt), then::TurnAndSay("It seems that he'd like to be pushed.")},
      {[](const Script& s) { return !s.Verb(&G::gVerbUse) && !s.Verb(&G::gVerbPush); }, then::TurnAndRefuse},
      {[](const Script& s) { return s.g.gPhoneButtonPushed != 0; }, then::Say("This wouldn't do anything.")},
      {{}, [this](Script& s) { PushButton(s); }},
  };

  HotspotScript box;
  box.hotspot = "PlayTBox";
  box.gate = AtPhone;
  // The box is empty before the button is pushed and after the coins are taken. Only
  // gPhoneButtonPushed at kYes with gPhoneCoinsTaken at 0 gets through to TakeCoins.
  box.branches = {
      {when::Verb(&G::gVerbLookAt), then::TurnAndSay("Just blank metal.")},
      {[](const Script& s) { return !s.Verb(&G::gVerbUse) && !s.Verb(&G::gVerbOpen); }, then::TurnAndRefuse},
      {[](const Script& s) { return s.g.gPhoneButtonPushed != kYes || s.g.gPhoneCoinsTaken != 0; },
       then::Say("It's empty.")},
      {{}, [this](Script& s) { TakeCoins(s); }},
  };

  HotspotScript paper;
  paper.hotspot = "PlayT3o";
  paper.gate = AtPaper;
  paper.face = Facing::Back;
  paper.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("It says: Out of order.")},
      {when::Verb(&G::gVerbPickUp), [this](Script& s) { TakePaper(s); }},
  };

  HotspotScript sewer;
  sewer.hotspot = "PlayGulli";
  sewer.gate = AtSewer;
  sewer.face = Facing::Front;
  sewer.branches = {
      {when::Verb(&G::gVerbLookAt), then::Say("Nothing special.")},
      {when::Line("USE SELFMADE-MONEY-FISHING-POLE WITH STORM SEWER"), then::Say("I wouldn't fish anything but rubbish.")},
  };

  HotspotScript entrance;
  entrance.hotspot = "PlayEingang";
  entrance.gate = AtEntrance;
  // Using the entrance before gBarStoryTold is kYes ends at the last branch, where he sees no
  // reason to go in.
  entrance.branches = {
      {when::Verb(&G::gVerbLookAt), then::TurnAndSay("It looks open.")},
      {[](const Script& s) { return !s.Verb(&G::gVerbUse); }, then::TurnAndRefuse},
      {[](const Script& s) { return s.g.gBarStoryTold == kYes; }, [this](Script& s) { GoInside(s); }},
      {{}, then::Say("There's no reason.")},
  };

  return {window, emptyWindow, bush, telephone, button, box, paper, sewer, entrance};
}

void PlayhouseStreet::PushButton(Script& s) {
  s.Hand(Hero::kGestureReach);
  // Nothing is said about the coins here; the flag merely changes what the box hotspot answers.
  s.g.gPhoneButtonPushed = kYes;
  s.Delay(40000);
  game_.main().Bild1.setAutoRedraw(true);
  s.Back();
}

void PlayhouseStreet::TakeCoins(Script& s) {
  s.Hand(Hero::kGestureReach);
  s.Delay(20000);
  game_.main().Bild1.setAutoRedraw(true);
  s.Back();
  s.Say(QStringLiteral("Oh. Some coins. Could be useful."));
  // The box goes by this flag and not by gHasCoins, so it stays empty even when the coins are no
  // longer carried.
  s.g.gPhoneCoinsTaken = kYes;
  s.g.gHasCoins = kYes;
  s.ArrangeInventory();
}

// The note was drawn onto the picture by the room entry; the bare picture takes it away.
void PlayhouseStreet::TakePaper(Script& s) {
  tk::PictureBox& bild1 = game_.main().Bild1;
  bild1.setAutoRedraw(true);
  s.Hand(Hero::kGestureReach);
  s.Delay(20000);
  // The picture is changed while he is still reaching, and Back follows to draw him on the new
  // one.
  bild1.setPicture(tk::BuiltInBitmap(kRoomBitmap));
  s.Back();
  bild1.setAutoRedraw(false);
  game_.panel->Hotspot(QStringLiteral("PlayT3o")).setVisible(false);
  // Kept apart from gHasPieceOfPaper, which goes back to 0 when the paper is slid under the door
  // in the hall.
  s.g.gPhonePaperTaken = kYes;
  s.g.gHasPieceOfPaper = kYes;
  s.ArrangeInventory();
}

// The entrance opens in four frames and the hero is gone inside; the frames blink before
// the hall comes up.
void PlayhouseStreet::GoInside(Script& s) {
  Main& m = game_.main();
  Pictures& store = game_.scenes->pictures();
  // Puts the stored frame k, counted from 0 to 3, into the PlayAni box.
  const auto frame = [&](int k) { m.PlayAni.setPicture(store.PlayAni[size_t(k)]->picture()); };
  // The first frame is loaded while PlayAni is not yet switched on, so no earlier picture shows
  // when it appears.
  frame(0);
  m.Bild1.setAutoRedraw(true);
  m.Bild1.Cls();
  m.Bild1.setAutoRedraw(false);
  m.PlayAni.setVisible(true);
  s.Delay(30000);
  frame(1);
  s.Delay(30000);
  frame(2);
  // The third frame is held longest, 55000 against 30000 for the others. With the blinking, the
  // delays add up to 235000 before the scene changes.
  s.Delay(55000);
  frame(3);
  s.Delay(30000);
  m.PlayAni.setVisible(false);
  s.Delay(30000);
  m.PlayAni.setVisible(true);
  s.Delay(30000);
  m.PlayAni.setVisible(false);
  s.Delay(30000);
  m.PlayAni.setVisible(false);
  game_.scenes->GoToSideScene(QStringLiteral("PlayInnen"));
}
