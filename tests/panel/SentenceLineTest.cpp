/*
 * Checks how the sentence line is built up, restored and reset. Choosing a verb writes its caption
 * to the line and to the stored prefix; hovering a name rebuilds the line from that prefix and
 * raises gHoverNameShown; the bare scene puts the prefix back and lowers the flag. That flag
 * outlives a reset, and several tests turn on this. The last group covers the refusals, which pick
 * one of three texts by a random draw and then reset the sentence.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "panel/PanelFixture.h"
#include "shell/Main.h"

namespace {

// The index is the button's place in cmdVerbs, the position its left and top edge.
struct VerbCase {
  int index;
  const char* caption;
  int16 GameState::*flag;
  int x, y;
};

// Numbered down the columns, 1080 apart, with rows 600 apart. Index 5 gives column 5 / 3 = 1 and
// row 5 % 3 = 2, so x = 1080 and y = 4930 + 2 * 600 = 6130.
const VerbCase kVerbs[] = {
    {0, "OFFER", &GameState::gVerbOffer, 0, 4930},      {1, "OPEN", &GameState::gVerbOpen, 0, 5530},
    {2, "CLOSE", &GameState::gVerbClose, 0, 6130},      {3, "PICK UP", &GameState::gVerbPickUp, 1080, 4930},
    {4, "LOOK AT", &GameState::gVerbLookAt, 1080, 5530}, {5, "TALK TO", &GameState::gVerbTalkTo, 1080, 6130},
    {6, "USE", &GameState::gVerbUse, 2160, 4930},       {7, "PUSH", &GameState::gVerbPush, 2160, 5530},
    {8, "PULL", &GameState::gVerbPull, 2160, 6130},
};

// A chosen verb's flag is -1 and the others are 0, so a sum of -1 means one verb; two would give
// -2.
int16 VerbFlagSum(const GameState& s) {
  return int16(s.gVerbUse + s.gVerbOpen + s.gVerbClose + s.gVerbPush + s.gVerbPull + s.gVerbLookAt +
               s.gVerbTalkTo + s.gVerbPickUp + s.gVerbOffer);
}

}  // namespace

// The verbs are chosen one after another without a reset, so each choice also has to clear the
// flag of the one before.
TEST_F(PanelTest, EachVerbButtonChoosesItsVerbAlone) {
  for (const VerbCase& v : kVerbs) {
    const tk::CommandButton& button = *d.main().cmdVerbs[size_t(v.index)];
    EXPECT_EQ(button.caption(), QString::fromLatin1(v.caption));
    EXPECT_EQ(button.left(), v.x);
    EXPECT_EQ(button.top(), v.y);
    d.Click(*d.main().cmdVerbs[size_t(v.index)]);
    const QString text = QString::fromLatin1(v.caption) + QLatin1Char(' ');
    EXPECT_EQ(line(), text) << v.caption;
    EXPECT_EQ(g().gSentencePrefix, text) << v.caption;
    EXPECT_EQ(g().*v.flag, kYes) << v.caption;
    EXPECT_EQ(VerbFlagSum(g()), -1) << v.caption << ": one verb only";
  }
}

// Choosing a verb in the middle of a sentence drops the old verb, the prefix and the clicked
// item's mark. The hover flag stays up, since it is lowered by passing over the bare scene.
TEST_F(PanelTest, AVerbDiscardsTheSentenceUnderWayButNotTheHoverFlag) {
  Give(&GameState::gHasMagnet);
  Choose(kUse);
  Hover("btnHufeisen");
  Click("btnHufeisen");
  ASSERT_EQ(line(), "USE MAGNET WITH ");
  ASSERT_EQ(panel().ItemTag(ItemIndex("btnHufeisen")), "True");
  Choose(kLookAt);
  EXPECT_EQ(line(), "LOOK AT ");
  EXPECT_EQ(g().gSentencePrefix, "LOOK AT ");
  EXPECT_EQ(g().gVerbUse, 0);
  EXPECT_EQ(panel().ItemTag(ItemIndex("btnHufeisen")), "");
  EXPECT_EQ(g().gHoverNameShown, kYes);
}

// Two passes over the door with the same verb. In the second the flag is still up from the first,
// so the name is not added until the mouse has crossed a restoring control.
TEST_F(PanelTest, ResetLeavesTheHoverFlagSoFlagRulesAddNothingUntilARestore) {
  Choose(kOpen);
  // Lowers the flag first, so that this hover can add the door's name and raise it again.
  Scene();
  Hover("HausTuer");
  panel().ResetSentence();
  EXPECT_TRUE(idle());
  EXPECT_EQ(g().gHoverNameShown, kYes);
  Choose(kOpen);
  Hover("HausTuer");
  EXPECT_EQ(line(), "OPEN ");  // the door's rule waits for the flag
  d.Hover(d.main().Run);       // the sentence label restores as the scene does
  EXPECT_EQ(g().gHoverNameShown, 0);
  Hover("HausTuer");
  EXPECT_EQ(line(), "OPEN DOOR");
}

// The state before the hover and the line and flag expected after it. The flag is 0 or -1.
struct RestoreCase {
  const char* caption;
  const char* prefix;
  int16 flag;
  const char* want;
  int16 wantFlag;
};

class RestoreTest : public PanelTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, OverTheBareSceneTheLineFallsBackToThePrefix) {
  const RestoreCase& c = GetParam();
  Main& m = d.main();
  // Three controls share the restoring behaviour. The state is written afresh for each, because
  // the hover before has already changed it.
  for (tk::Control* bare : {static_cast<tk::Control*>(&m.Run), static_cast<tk::Control*>(&m.Background),
                            static_cast<tk::Control*>(&m.Bild1)}) {
    m.Run.setCaption(QString::fromUtf8(c.caption));
    g().gSentencePrefix = QString::fromUtf8(c.prefix);
    g().gHoverNameShown = c.flag;
    d.Hover(*bare);
    EXPECT_EQ(line(), QString::fromUtf8(c.want)) << bare->name().toStdString();
    EXPECT_EQ(g().gHoverNameShown, c.wantFlag);
  }
}

// With the flag up, "USE DOOR" falls back to "USE ". With the flag down the same line stays as it
// is, even though it differs from the prefix.
INSTANTIATE_TEST_SUITE_P(Lines, RestoreTest,
                         ::testing::Values(RestoreCase{"USE DOOR", "USE ", -1, "USE ", 0},
                                           RestoreCase{"USE COINS WITH ", "USE COINS WITH ", -1, "USE COINS WITH ", 0},
                                           RestoreCase{"USE DOOR", "USE ", 0, "USE DOOR", 0},  // flag 0: nothing
                                           RestoreCase{"", "", 0, "", 0}));

// The line, prefix and cubicle flag before a name is added, then the line and hover flag expected
// after.
struct AppendCase {
  const char* caption;
  const char* prefix;
  int16 inCubicle;
  const char* name;
  const char* want;
  int16 wantFlag;
};

class AppendTest : public PanelTest, public ::testing::WithParamInterface<AppendCase> {};

// Calls the panel directly instead of hovering, so names and states can be combined freely. The
// flag starts at 0 to show whether the call raises it.
TEST_P(AppendTest, AddsTheNameWithItsJoint) {
  const AppendCase& c = GetParam();
  d.main().Run.setCaption(QString::fromUtf8(c.caption));
  g().gSentencePrefix = QString::fromUtf8(c.prefix);
  g().gInCubicle = c.inCubicle;
  g().gHoverNameShown = 0;
  panel().AppendObjectToSentence(QString::fromUtf8(c.name));
  EXPECT_EQ(line(), QString::fromUtf8(c.want));
  EXPECT_EQ(g().gHoverNameShown, c.wantFlag);
}

// The joint depends on the verb: " WITH " for USE outside the cubicle, " TO " for OFFER in either
// place, none for the rest. Without a verb nothing is added and the flag stays down.
INSTANTIATE_TEST_SUITE_P(
    Joints, AppendTest,
    ::testing::Values(AppendCase{"", "", 0, "MAGNET", "", 0},
                      AppendCase{"USE ", "USE ", 0, "MAGNET", "USE MAGNET WITH ", -1},
                      AppendCase{"USE ", "USE ", -1, "STRAW HAT", "USE STRAW HAT", -1},
                      AppendCase{"OFFER ", "OFFER ", 0, "$100 BILL", "OFFER $100 BILL TO ", -1},
                      AppendCase{"OFFER ", "OFFER ", -1, "$100 BILL", "OFFER $100 BILL TO ", -1},
                      AppendCase{"LOOK AT ", "LOOK AT ", 0, "MAGNET", "LOOK AT MAGNET", -1},
                      AppendCase{"PICK UP ", "PICK UP ", -1, "MAGNET", "PICK UP MAGNET", -1},
                      // rebuilt from the prefix: moving from item to item replaces the name
                      AppendCase{"USE DOOR KEY WITH ", "USE ", 0, "MAGNET", "USE MAGNET WITH ", -1},
                      // after a first item the joint is in the prefix already
                      AppendCase{"USE MAGNET WITH ", "USE MAGNET WITH ", 0, "CORD", "USE MAGNET WITH CORD", -1},
                      AppendCase{"OFFER $100 BILL TO ", "OFFER $100 BILL TO ", 0, "COINS",
                                 "OFFER $100 BILL TO COINS", -1}));

// A draw and the number, counted from 1, of the text it must pick. The limits lie at the thirds:
// 0.3333 still gives text 1, 0.3334 gives text 2.
struct RefusalCase {
  double r;
  int n;
};

class RefusalTest : public PanelTest, public ::testing::WithParamInterface<RefusalCase> {};

// Both kinds of refusal share the rule for the draw, so each is given the same value and must land
// on the same number in its own list.
TEST_P(RefusalTest, TheDrawPicksTheTextAndTheSentenceIsReset) {
  static const char* const kNonsense[3] = {"This makes no sense.", "This wouldn't do N.E.Thing.",
                                           "What's the sense of doing this?"};
  static const char* const kNotInterested[3] = {"I'm not interested in it.", "No, thanks.", "And I love you too!"};
  const RefusalCase& c = GetParam();
  Choose(kUse);
  d.host.injectRandom(c.r);
  d.Do([&] { panel().SayNonsense(); });
  EXPECT_TRUE(idle());
  Choose(kOffer);
  // Injected again, as the first refusal has had its draw.
  d.host.injectRandom(c.r);
  d.Do([&] { panel().SayNotInterested(QStringLiteral("Barkeeper Brandon:")); });
  EXPECT_TRUE(idle());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{std::string("Varo: | ") + kNonsense[c.n - 1],
                                               std::string("Barkeeper Brandon: | ") + kNotInterested[c.n - 1]}));
}

// The last two lie outside what the generator gives; they are kept within the three texts.
INSTANTIATE_TEST_SUITE_P(Draws, RefusalTest,
                         ::testing::Values(RefusalCase{0.0, 1}, RefusalCase{0.3333, 1}, RefusalCase{0.3334, 2},
                                           RefusalCase{0.6666, 2}, RefusalCase{0.6667, 3}, RefusalCase{0.9999, 3},
                                           RefusalCase{1.0, 3}, RefusalCase{-0.5, 1}));

// Uses its own Driver instead of the fixture, since two separate starts have to be compared within
// one test.
TEST(Refusals, AFreshRunAlwaysRefusesInTheSameOrder) {
  const auto firstReplies = [] {
    Driver d;
    d.Start();
    std::vector<QString> texts;
    for (int i = 0; i < 8; ++i) {
      d.Do([&] { d.game->panel->SayNonsense(); });
      texts.push_back(d.host.boxes().back().request.text);
    }
    return texts;
  };
  const std::vector<QString> first = firstReplies();
  EXPECT_EQ(firstReplies(), first);
  // Without this, a generator stuck on one text would pass the comparison above.
  EXPECT_GT(std::set<QString>(first.begin(), first.end()).size(), 1u);
}

// Of 600 draws each text should get about 200; counts from 141 to 259 pass. The spread of such a
// count is about 11.5, so the margin of 60 is roughly five times that.
TEST(Refusals, OverManyDrawsEachTextComesUpAboutAsOften) {
  Driver d;
  d.Start();
  std::map<QString, int> seen;
  constexpr int kDraws = 600;
  for (int i = 0; i < kDraws; ++i) {
    d.Do([&] { d.game->panel->SayNotInterested(QStringLiteral("Snob:")); });
    ++seen[d.host.boxes().back().request.text];
  }
  // A fourth text or a missing one stops the test before the counts are compared.
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [text, count] : seen) {
    EXPECT_GT(count, kDraws / 3 - 60) << text.toStdString();
    EXPECT_LT(count, kDraws / 3 + 60) << text.toStdString();
  }
}
