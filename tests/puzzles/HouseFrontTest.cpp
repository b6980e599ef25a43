/*
 * Plays sentences against the front door, the doorbell and the gum machine of the house street and
 * checks boxes, pose and state. Table rows go through Play, each with a new Driver, while the
 * longer tests keep one Driver and walk the hero between the things. The things are linked by
 * shared state: trying the door without a key sets gKeysKnownLost, which lets the doorbell reach
 * the janitor, whose talk can set gKnowsSpareKey, which in turn changes the door's remark. Further
 * tests cover the distance gates and a click made with no verb chosen.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "panel/Panel.h"
#include "puzzles/BranchTable.h"
#include "puzzles/HouseFront.h"
#include "puzzles/PuzzleFixture.h"
#include "puzzles/Puzzles.h"

namespace {

using namespace table::basics;

// One sentence said to a thing of the house street, and what it must bring.
struct Case {
  const char* name;
  Flags given;       // the state before
  const char* verb;
  const char* item;  // the first object of USE ... WITH, or none
  // The boxes in order, compared character for character, each as caption, " | " and text; even
  // the \r\n inside a remark counts.
  Lines boxes;
  int16 pose;        // 2 when the hero turned to the thing, 1 when he stayed as he stood
  // Fields left out are not compared. A row lists a field with its old value to show that the
  // sentence must not touch it.
  Flags after;
  // Pressed in the order given, as in Option1 and then OKButton. Left empty, no answer is prepared
  // for the window.
  std::vector<QString> window = {};  // the player's clicks in the conversation window
};

// The hero stands at the thing, the state is set, the player says the sentence.
void Play(const Case& c, const char* thing, int x, int y) {
  SCOPED_TRACE(c.name);
  Driver d;
  d.Start();
  // No scene change is needed, since a new game begins in this street; the hero is only moved from
  // his starting point at 2000.
  d.PlaceHero(x, y);
  for (const auto& [field, value] : c.given) d.g().*field = value;
  // Has to follow the flags: the grid is laid out from them, and a sentence with an item needs
  // that item's button.
  d.game->panel->ArrangeInventory();
  // Prepared before the sentence, because the window is modal and opens while Say is still
  // running.
  if (!c.window.empty()) d.InWindow(QStringLiteral("SelectForm"), c.window);
  d.host.injectRandom(0.0);
  Say(d, c.verb, c.item, thing);
  EXPECT_EQ(d.Boxes(), c.boxes);
  EXPECT_EQ(d.g().gHeroPose, c.pose);
  for (const auto& [field, value] : c.after) EXPECT_EQ(d.g().*field, value);
  EXPECT_TRUE(d.idle()) << "line: " << d.line().toStdString();
}

TEST(HouseDoor, EveryBranchInOrder) {
  // USE takes the key question before the object: with no key, a pencil brings the same remark as
  // no item. With the key, only the door key itself opens, and a plain USE gets a hint. PUSH has
  // remarks of its own, leaves the pose at 1 and does not set gKeysKnownLost, so pushing alone
  // won't make the doorbell useful.
  const Case cases[] = {
      {"USE without the key", {}, "USE", nullptr, {"Varo: | Shit. I can't find my keys."}, 2,
       {{&G::gKeysKnownLost, kYes}}},
      {"USE with an item is USE", {{&G::gHasPencil, kYes}}, "USE", "btnStift", {"Varo: | Shit. I can't find my keys."}, 2,
       {{&G::gKeysKnownLost, kYes}}},
      {"OPEN knowing of the spare key", {{&G::gKnowsSpareKey, kYes}, {&G::gKeysKnownLost, kYes}}, "OPEN", nullptr,
       {"Varo: | I still can't find my keys, but I know \r\nwhere my spare door key is. Grrr!!"}, 2,
       {{&G::gKnowsSpareKey, kYes}, {&G::gKeysKnownLost, kYes}}},
      {"USE DOOR with the key", {{&G::gHasDoorKey, kYes}}, "USE", nullptr,
       {"Varo: | Perhaps I should try the DOOR KEY!"}, 2, {{&G::gKeysKnownLost, 0}}},
      {"USE PENCIL WITH DOOR with the key", {{&G::gHasDoorKey, kYes}, {&G::gHasPencil, kYes}}, "USE", "btnStift",
       {"Varo: | Perhaps I should try the DOOR KEY!"}, 2, {}},
      {"USE DOOR KEY WITH DOOR", {{&G::gHasDoorKey, kYes}}, "USE", "btnKey", {"Varo: | My home is my castle!"}, 2,
       {}},
      {"PUSH with the key", {{&G::gHasDoorKey, kYes}}, "PUSH", nullptr, {"Varo: | I might use the DOOR KEY!"}, 1,
       {}},
      {"PUSH without the key", {}, "PUSH", nullptr, {"Varo: | I need my DOOR KEY!"}, 1, {{&G::gKeysKnownLost, 0}}},
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Wow, it's a door!"}, 2, {}},
      {"TALK TO the first time", {}, "TALK TO", nullptr,
       {"Varo to door: | Hello. How are you?", "Door: | Thank you. I'm fine."}, 2, {{&G::gTalkedToDoor, kYes}}},
      {"TALK TO again", {{&G::gTalkedToDoor, kYes}}, "TALK TO", nullptr,
       {"Varo to door: | Hello. How are you?", "Door: | Still fine."}, 2, {{&G::gTalkedToDoor, kYes}}},
      {"PULL", {}, "PULL", nullptr, {kRefusal}, 2, {}},
      {"CLOSE", {{&G::gHasDoorKey, kYes}}, "CLOSE", nullptr, {kRefusal}, 2, {}},
  };
  for (const Case& c : cases) Play(c, "HausTuer", 5360, 2860);
}

TEST(HouseDoor, OpensWithTheKeyAndItsRemarkAlternates) {
  // OPEN DOOR and USE DOOR KEY WITH DOOR open it; PUSH never does (above).
  for (int16 remark : {0, 1}) {
    SCOPED_TRACE(remark);
    Driver d;
    d.Start();
    // The right-hand one of the two points in this row from which the door answers; the table
    // above uses the left one.
    d.PlaceHero(5780, 2860);
    d.g().gHasDoorKey = kYes;
    // Each pass has a new game, so the second remark is reached by setting the toggle by hand.
    // From 0 he says the castle line and leaves 1; from 1 he says the other line and leaves 0.
    d.game->puzzles->houseFront().mDoorRemark = remark;
    // Starts at 0, so the later check for kYes also fails if the box never appeared and the
    // callback did not run.
    int16 streetDuringRemark = 0;
    tk::HeadlessHost::BoxReply reply;
    // Runs while the box is open. Looking at gInHouseStreet after Act would be too late, as he is
    // in his room by then.
    reply.during = [&] { streetDuringRemark = d.g().gInHouseStreet; };
    d.host.expectBox(reply);
    d.Act(QStringLiteral("OPEN"), QStringLiteral("HausTuer"));
    EXPECT_EQ(d.Boxes(), Lines{remark == 0 ? "Varo: | My home is my castle!" : "Varo: | Home, sweet home..."});
    EXPECT_EQ(d.game->puzzles->houseFront().mDoorRemark, remark == 0 ? 1 : 0);
    EXPECT_EQ(d.host.beeps(), 0);  // the open door was pasted
    EXPECT_EQ(streetDuringRemark, kYes);  // he speaks at the open door, then goes in
    EXPECT_EQ(d.g().gInHeroRoom, kYes);
    EXPECT_TRUE(d.idle());
  }
}

TEST(HouseDoorbell, EveryBranchInOrder) {
  // Every talk with the janitor opens with the first line and closes with the second; what lies
  // between depends on the option chosen.
  const std::string yes = "Janitor Voruv: | Yes, Voruv.";
  const std::string getLost = "Varo: | Get lost Voruv!";
  // USE and PUSH need gKeysKnownLost, or he asks why he should ring. Each talk then adds one to
  // gJanitorTalks, even when only OK is pressed (1 becomes 2). The bell is closed to him after two
  // talks or as soon as gKnowsSpareKey is set, whichever comes first: the last USE row is turned
  // away with the count still at 1.
  const Case cases[] = {
      {"LOOK AT", {{&G::gKeysKnownLost, kYes}}, "LOOK AT", nullptr,
       {"Varo: | I can't believe it, it's a doorbell!"}, 2, {}},
      {"USE before the door was tried", {}, "USE", nullptr, {"Varo: | Why? I'm living in this house."}, 1, {}},
      {"USE COINS WITH DOORBELL before", {{&G::gHasCoins, kYes}}, "USE", "btnCoins",
       {"Varo: | Why? I'm living in this house."}, 1, {}},
      {"PUSH after: the janitor, first option", {{&G::gKeysKnownLost, kYes}}, "PUSH", nullptr,
       {yes, "Janitor Voruv: | Impossible. I'm watching TV.", getLost}, 2,
       {{&G::gJanitorTalks, 1}, {&G::gKnowsSpareKey, 0}}, {"Option1", "OKButton"}},
      {"USE after: the janitor, no option", {{&G::gKeysKnownLost, kYes}, {&G::gJanitorTalks, 1}}, "USE", nullptr,
       {yes, getLost}, 2, {{&G::gJanitorTalks, 2}, {&G::gKnowsSpareKey, 0}}, {"OKButton"}},
      {"after two talks", {{&G::gKeysKnownLost, kYes}, {&G::gJanitorTalks, 2}}, "PUSH", nullptr,
       {"Varo: | Better not again."}, 2, {{&G::gJanitorTalks, 2}}},
      {"after the spare key was told", {{&G::gKeysKnownLost, kYes}, {&G::gJanitorTalks, 1}, {&G::gKnowsSpareKey, kYes}},
       "USE", nullptr, {"Varo: | Better not again."}, 2, {{&G::gJanitorTalks, 1}}},
      {"TALK TO", {{&G::gKeysKnownLost, kYes}}, "TALK TO", nullptr, {kRefusal}, 2, {{&G::gJanitorTalks, 0}}},
  };
  for (const Case& c : cases) Play(c, "HausKlingeln", 4940, 2860);
}

TEST(HouseGumMachine, EveryBranchInOrder) {
  // Buying takes the coins as the object: a plain USE with coins in hand still asks for coins and
  // spends nothing. Holding gum blocks a second purchase and the coins stay. The three remarks
  // that turn him down leave the pose at 1, while the purchase and the refused verb turn him to
  // the machine.
  const Case cases[] = {
      {"COINS for gum", {{&G::gHasCoins, kYes}}, "USE", "btnCoins", {"Varo: | Oups, I got a green one."}, 2,
       {{&G::gHasCoins, 0}, {&G::gHasChewingGum, kYes}}},
      {"COINS while holding gum", {{&G::gHasCoins, kYes}, {&G::gHasChewingGum, kYes}}, "USE", "btnCoins",
       {"Varo: | I don't need another one."}, 1, {{&G::gHasCoins, kYes}}},
      {"USE without gum, coins held", {{&G::gHasCoins, kYes}}, "USE", nullptr, {"Varo: | I need coins."}, 1,
       {{&G::gHasCoins, kYes}, {&G::gHasChewingGum, 0}}},
      {"USE with gum", {{&G::gHasChewingGum, kYes}}, "USE", nullptr, {"Varo: | I don't need another one."}, 1, {}},
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | A nice red box with little colored balls."}, 2, {}},
      {"PICK UP", {}, "PICK UP", nullptr, {kRefusal}, 2, {}},
  };
  for (const Case& c : cases) Play(c, "HausKaugummiautomat", 1160, 2140);
}

TEST(HouseFront, TheGumMachineHandsOverTheGumInTheGrid) {
  Driver d;
  d.Start();
  d.PlaceHero(740, 2140);
  d.g().gHasCoins = kYes;
  d.game->panel->ArrangeInventory();
  // ArrangeInventory is not called again after this sentence, so the purchase itself must bring
  // the grid up to date.
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnCoins"), QStringLiteral("HausKaugummiautomat"));
  EXPECT_TRUE(d.Thing(QStringLiteral("btnKaugummi")).visible());
  EXPECT_FALSE(d.Thing(QStringLiteral("btnCoins")).visible());
}

// The gates on the lattice of the street (x = 320 + 420k, y = 2860 - 360k).
TEST(HouseFront, GatesAtTheLatticePoints) {
  // The flag tells whether the thing answers from that point. For the door x = 5360 (k = 12) and
  // 5780 (k = 13) pass, while 4940 and 6200 on either side fail. Height matters for the gum
  // machine: 2140 and 1780 pass, but 2500, one row lower, does not.
  const std::vector<GatePoint> points = {
      {"HausTuer", 4940, 2860, false}, {"HausTuer", 5360, 2860, true}, {"HausTuer", 5780, 2860, true},
      {"HausTuer", 6200, 2860, false}, {"HausTuer", 5360, 2500, true}, {"HausKlingeln", 4520, 2860, false},
      {"HausKlingeln", 4940, 2860, true}, {"HausKlingeln", 4940, 1780, true}, {"HausKlingeln", 5360, 2860, false},
      {"HausKaugummiautomat", 320, 2140, false}, {"HausKaugummiautomat", 740, 2140, true},
      {"HausKaugummiautomat", 1160, 2140, true}, {"HausKaugummiautomat", 1580, 2140, false},
      {"HausKaugummiautomat", 1160, 2500, false}, {"HausKaugummiautomat", 740, 1780, true},
  };
  Driver d;
  d.Start();
  CheckGates(d, points);
}

TEST(HouseFront, AClickWithoutAVerbDoesNothingButTheGumMachineResets) {
  Driver d;
  d.Start();
  d.PlaceHero(5360, 2860);
  // A reference into the panel, not a copy: the test plants a value through it and sees the panel
  // clear it.
  QString& mark = d.game->panel->ItemTag(0);
  for (const char* thing : {"HausTuer", "HausKlingeln", "HausKaugummiautomat"}) {
    SCOPED_TRACE(thing);
    mark = QStringLiteral("True");  // only a reset clears an item's chosen mark
    d.ClickOn(QString::fromLatin1(thing));
    EXPECT_TRUE(d.Boxes().empty());
    // One check for both outcomes: the mark must be empty for the gum machine and still "True" for
    // the other two.
    EXPECT_EQ(mark.isEmpty(), std::string(thing) == "HausKaugummiautomat");
  }
}

// One player action, end to end, from start-up.
TEST(HouseFront, LookingAtTheDoorFromAfarAndThenFromClose) {
  Driver d;
  d.Start();
  ASSERT_EQ(d.g().gFigureFront[0], 2000);  // where a new game puts the hero
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("HausTuer"));
  EXPECT_EQ(d.Boxes(), Lines{kTooFar});
  EXPECT_EQ(d.g().gHeroPose, 1);
  EXPECT_TRUE(d.idle());

  d.WalkDown();
  // Eight steps of 420 take him from 2000 to 5360, the door's left-hand point.
  d.WalkRight(8);
  ASSERT_EQ(d.g().gFigureFront[0], 5360);
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("HausTuer"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | Wow, it's a door!"});
  EXPECT_EQ(d.g().gHeroPose, 2);  // turned round to the door
  EXPECT_TRUE(d.idle());
  // The verb is used up by the sentence, so the next one has to choose its own.
  EXPECT_EQ(d.g().gVerbLookAt, 0);
}

// The first steps of the story, as a player makes them.
TEST(HouseFront, LockedOutTheJanitorTellsOfTheSpareKey) {
  Driver d;
  d.Start();
  d.WalkDown();
  d.WalkRight(8);
  // Has to come before the doorbell: it sets gKeysKnownLost, without which the bell only gets the
  // remark that he lives here.
  d.Act(QStringLiteral("USE"), QStringLiteral("HausTuer"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | Shit. I can't find my keys."});
  EXPECT_EQ(d.g().gKeysKnownLost, kYes);

  // One step left, 5360 - 420 = 4940, where the bell answers and the door no longer does.
  d.WalkLeft();  // under the doorbell
  d.InWindow(QStringLiteral("SelectForm"), {QStringLiteral("Option1"), QStringLiteral("OKButton")});
  d.Act(QStringLiteral("PUSH"), QStringLiteral("HausKlingeln"));
  EXPECT_EQ(d.Boxes(), (Lines{"Janitor Voruv: | Yes, Voruv.", "Janitor Voruv: | Impossible. I'm watching TV.",
                              "Varo: | Get lost Voruv!"}));
  EXPECT_EQ(d.g().gJanitorTalks, 1);
  EXPECT_EQ(d.g().gKnowsSpareKey, 0);

  // The second talk offers only the spare-key question.
  d.host.onModal(QStringLiteral("SelectForm"), [](tk::Form& window) {
    auto* first = window.widget()->findChild<QAbstractButton*>(QStringLiteral("Option1"));
    auto* third = window.widget()->findChild<QAbstractButton*>(QStringLiteral("Option3"));
    // The option used in the first talk is still there but disabled. The third is tested with
    // isVisibleTo, which asks whether it would show within the window, and so doesn't depend on
    // the window itself being on screen.
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(third->isVisibleTo(window.widget()));
    Driver::Press(window, QStringLiteral("Option2"));
    // Pressed last, as it ends the choice; Option2 has to be selected by then.
    Driver::Press(window, QStringLiteral("OKButton"));
  });
  d.Act(QStringLiteral("PUSH"), QStringLiteral("HausKlingeln"));
  EXPECT_EQ(d.Boxes(), (Lines{"Janitor Voruv: | Yes, Voruv.",
                              "Janitor Voruv: | Uuhhh... Last night I've been in 'Willy's Cocktail Bar'. After the "
                              "fifth drink the waiter asked for my car keys. I think I gave him your spare door key.",
                              "Varo: | Get lost Voruv!"}));
  EXPECT_EQ(d.g().gKnowsSpareKey, kYes);
  EXPECT_EQ(d.g().gJanitorTalks, 2);

  // Both limits are reached now, two talks and the spare key known, so no window opens and none is
  // prepared.
  d.Act(QStringLiteral("USE"), QStringLiteral("HausKlingeln"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | Better not again."});

  // Back to 5360, because the door doesn't answer from under the bell.
  d.WalkRight();
  d.Act(QStringLiteral("OPEN"), QStringLiteral("HausTuer"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | I still can't find my keys, but I know \r\nwhere my spare door key is. Grrr!!"});
  EXPECT_TRUE(d.idle());
}

}  // namespace
