/*
 * Answers the orders at the house door, the doorbell and the chewing gum machine. The door and the
 * bell work together through GameState: trying the door without a key marks the keys as lost,
 * which makes the bell reach the janitor, and what the hero learns about the spare key changes the
 * replies at both. With the key in hand the door leads into the next scene.
 */
#include "puzzles/HouseFront.h"

#include "hero/Hero.h"
#include "puzzles/Puzzles.h"
#include "puzzles/SelectForm.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

// The left limit is tested on x and the right one on front4. From 5160 to 5220 this range overlaps
// that of the doorbell, which does not look at the height.
bool AtDoor(const Standing& p) { return 5160 <= p.x && p.front4 <= 6120 && p.y <= 3000; }
bool AtDoorbell(const Standing& p) { return 4900 <= p.x && p.x <= 5220; }
bool AtGumMachine(const Standing& p) { return 720 <= p.x && p.front4 <= 1560 && p.y <= 2150; }

}  // namespace

std::vector<HotspotScript> HouseFront::Scripts() {
  using G = GameState;

  HotspotScript door;
  door.hotspot = "HausTuer";
  door.gate = AtDoor;
  // Pushing is split by the key flag and ends in a hint either way; using and opening go to
  // UseDoor. The branch without a condition must stay last, since it takes whatever is left.
  door.branches = {
      {when::Verbs(&G::gVerbUse, &G::gVerbOpen), [this](Script& s) { UseDoor(s); }},
      {[](const Script& s) { return s.Is("PUSH DOOR") && s.g.gHasDoorKey != 0; }, then::Say("I might use the DOOR KEY!")},
      {[](const Script& s) { return s.Is("PUSH DOOR") && s.g.gHasDoorKey == 0; }, then::Say("I need my DOOR KEY!")},
      {when::Verb(&G::gVerbLookAt), then::TurnAndSay("Wow, it's a door!")},
      {when::Verb(&G::gVerbTalkTo), [this](Script& s) { TalkToDoor(s); }},
      {{}, then::TurnAndRefuse},
  };

  // The bell depends on gKeysKnownLost, which UseDoor sets. Until he has tried the door without a
  // key, he sees no reason to ring.
  HotspotScript doorbell;
  doorbell.hotspot = "HausKlingeln";
  doorbell.gate = AtDoorbell;
  doorbell.branches = {
      {when::Verb(&G::gVerbLookAt), then::TurnAndSay("I can't believe it, it's a doorbell!")},
      {[](const Script& s) { return (s.Verb(&G::gVerbUse) || s.Verb(&G::gVerbPush)) && s.g.gKeysKnownLost == 0; },
       then::Say("Why? I'm living in this house.")},
      {[](const Script& s) { return (s.Verb(&G::gVerbUse) || s.Verb(&G::gVerbPush)) && s.g.gKeysKnownLost == kYes; },
       [this](Script& s) { RingDoorbell(s); }},
      {{}, then::TurnAndRefuse},
  };

  HotspotScript gumMachine;
  gumMachine.hotspot = "HausKaugummiautomat";
  gumMachine.gate = AtGumMachine;
  gumMachine.resetOnEmptyLine = true;
  // The coin line comes first, as it is a USE too. Once he has the gum, that line fails its own
  // test and the later USE branch answers that he needs no other.
  gumMachine.branches = {
      {[](const Script& s) { return s.Is("USE COINS WITH CHEWING GUM MACHINE") && s.g.gHasChewingGum == 0; },
       [this](Script& s) { BuyChewingGum(s); }},
      {[](const Script& s) { return s.Verb(&G::gVerbUse) && s.g.gHasChewingGum == 0; }, then::Say("I need coins.")},
      {[](const Script& s) { return s.Verb(&G::gVerbUse) && s.g.gHasChewingGum == kYes; },
       then::Say("I don't need another one.")},
      {when::Verb(&G::gVerbLookAt), then::TurnAndSay("A nice red box with little colored balls.")},
      {{}, then::TurnAndRefuse},
  };

  return {door, doorbell, gumMachine};
}

void HouseFront::UseDoor(Script& s) {
  GameState& g = s.g;
  s.Back();
  if (g.gHasDoorKey != 0) {
    // Having the key is not enough: a plain USE DOOR passes the gate but gets a hint here, and the
    // door stays shut.
    if (!s.Is("USE DOOR KEY WITH DOOR") && !s.Is("OPEN DOOR")) {
      s.Say(QStringLiteral("Perhaps I should try the DOOR KEY!"));
      return;
    }
    // The open door is pasted over the scene, which clears the hero away.
    Main& m = game_.main();
    m.Bild1.setAutoRedraw(false);
    game_.scenes->PatchScene(kHouseDoorOpenPatch);
    m.Bild1.setAutoRedraw(true);
    // Flips between 0 and 1, so the two remarks take turns from one entry to the next.
    if (mDoorRemark == 0) {
      s.Say(QStringLiteral("My home is my castle!"));
      mDoorRemark = 1;
    } else {
      s.Say(QStringLiteral("Home, sweet home..."));
      mDoorRemark = 0;
    }
    game_.scenes->GoToSideScene(QStringLiteral("HalliGalli"));
    return;
  }
  if (g.gKnowsSpareKey == 0) {
    s.Say(QStringLiteral("Shit. I can't find my keys."));
    // Lets the doorbell branch through to RingDoorbell.
    g.gKeysKnownLost = kYes;
  } else {
    s.Say(QStringLiteral("I still can't find my keys, but I know \r\nwhere my spare door key is. Grrr!!"));
  }
}

void HouseFront::TalkToDoor(Script& s) {
  const QString door = title::Speaker(QStringLiteral("Door"));
  s.Back();
  s.Say(QStringLiteral("Hello. How are you?"), title::SaidTo(QStringLiteral("Varo"), QStringLiteral("door")));
  // The flag is raised after the first answer, so each later greeting gets the other one.
  if (s.g.gTalkedToDoor == 0) {
    s.Say(QStringLiteral("Thank you. I'm fine."), door);
    s.g.gTalkedToDoor = kYes;
  } else {
    s.Back();
    s.Say(QStringLiteral("Still fine."), door);
  }
}

void HouseFront::RingDoorbell(Script& s) {
  GameState& g = s.g;
  Main& m = game_.main();
  m.Bild1.setAutoRedraw(true);
  m.Bild1.Cls();
  s.Back();
  s.Hand(Hero::kGestureReach);
  m.Bild1.setAutoRedraw(true);
  // He talks to the janitor twice at most. With gJanitorTalks at 0 the full choice is open, at 1
  // the first option is disabled, and at 2 he refuses to ring; knowing of the spare key ends it
  // sooner.
  if (g.gJanitorTalks > 1 || g.gKnowsSpareKey == kYes) {
    s.Say(QStringLiteral("Better not again."));
    s.Back();
    return;
  }
  s.Say(QStringLiteral("Yes, Voruv."), title::Speaker(QStringLiteral("Janitor Voruv")));
  // At the second talk the hero only asks for the spare key.
  if (g.gJanitorTalks > 0) game_.puzzles->selectForm().Option1.setEnabled(false);
  // The option has to be disabled before this call, which runs the conversation.
  game_.puzzles->Converse();
  s.Back();
  // Counted after the talk; a refused ring returns earlier and leaves the number as it is.
  ++g.gJanitorTalks;
}

void HouseFront::BuyChewingGum(Script& s) {
  GameState& g = s.g;
  Main& m = game_.main();
  m.Bild1.setAutoRedraw(true);
  m.Bild1.Cls();
  s.Back();
  s.Hand(Hero::kGestureReach);
  s.Say(QStringLiteral("Oups, I got a green one."));
  s.Back();
  m.Bild1.setAutoRedraw(false);
  // One purchase uses up the coins. Both flags must change before ArrangeInventory, so that the
  // inventory shows the gum in their place.
  g.gHasCoins = 0;
  g.gHasChewingGum = kYes;
  s.ArrangeInventory();
  s.Reset();
}
