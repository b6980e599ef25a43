/*
 * Hovering a hotspot builds a sentence from a verb and the hotspot's name, and these tests pin
 * down how. Three pieces of state carry it: the caption of Run, gSentencePrefix and
 * gHoverNameShown, which tells that a name is already in the line. Crossing the scene takes the
 * name off again, so most sequences choose a verb, cross the scene and only then hover. Table
 * loops cover the names and the placement, parameterised suites cover the rules and the names that
 * depend on game state, and the last tests follow longer sequences up to a click.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "panel/HotspotTable.h"
#include "panel/PanelFixture.h"
#include "shell/Main.h"
#include "toolkit/Twips.h"

namespace {

// What each hotspot shows in a new game, written out apart from the table it checks.
const std::pair<const char*, const char*> kNewGameNames[] = {
    {"HausTuer", "DOOR"},
    {"HausKlingeln", "DOORBELL"},
    {"HausKaugummiautomat", "CHEWING GUM MACHINE"},
    {"ZiCase", "SUITCASE"},
    {"ZiSchub1", "DRAWER"},
    {"ZiSchub2", "DRAWER"},
    {"ZiSchnur", "CORD"},
    {"ZiSafe", "PAINTING"},
    {"ZiSegendo", "SEGENDO"},
    {"PlayFenster", "WINDOWS"},
    {"PlayGirlWeg", "WINDOWS"},
    {"PlayEingang", "ENTRANCE"},
    {"PlayBusch", "BUSH"},
    {"PlayTelefonzelle", "TELEPHONE"},
    {"PlayTKnopf", "BUTTON"},
    {"PlayTBox", "BOX"},
    {"PlayT3o", "PIECE OF PAPER"},
    {"PlayGulli", "STORM SEWER"},
    {"PlayInDoor", "DOOR"},
    {"PlayInSchluesselloch", "KEYHOLE"},
    {"PlayInTuerspalt", "DOOR SPLIT"},
    {"PlayInTyp", "SLEEPING MAN"},
    {"PlayInPen", "PEN"},
    {"gZiHut", "STRAW HAT"},
    {"gZiMLoch", "MOUSEHOLE"},
    {"gZiBoden", "FLOOR TILES"},
    {"BusBus", "BUS"},
    {"BusBank", "BENCH"},
    {"BusBin", "TRASH-CAN"},
    {"BusGulli", "STORM SEWER"},
    {"ParkDealer", "UGLY MAN"},
    {"ParkBin", "TRASH-CAN"},
    {"CockBrandon", "BARKEEPER BRANDON"},
    {"CockStuhl", "CHAIR"},
    {"BarTyp", "JOE JOBS [THE JOBDEALER]"},
    {"BarBackground", "BARKEEPER BRANDON"},
    {"Label1", "CHAIR"},
    {"TravelTyp", "MR. LENNY O'TRAVEL"},
    {"TravelCYellow", "YELLOW CABLE"},
    {"TravelCBlue", "BLUE CABLE"},
    {"TravelCred", "RED CABLE"},
    {"TravelCGreen", "GREEN CABLE"},
    {"StoresDoorC", "DOOR"},
    {"StoresGulli", "STORM SEWER"},
    {"ZebraGulli", "STORM SEWER"},
    {"HotelDoor", "DOOR"},
    {"HotelMauer", "WALL"},
    {"HotelFernglas", "TELESCOPE"},
    {"HotelSchild", "SIGN"},
    {"HotelStadt", "CITY"},
    {"HotelBadehose", "TRUNKS"},
    {"PfadSchild", "SIGN"},
    {"JungleGas", "HIDDEN THING"},
    {"JungleChain", "HIDDEN THING"},
    {"HafenUmkleide", "CUBICLE"},
    {"HafenCoolWater", "WATER"},
    {"HafenFischersFritze", ""},
};

}  // namespace

// The expected names are compared through the visible line, so the verb's prefix is checked along
// with them.
TEST_F(PanelTest, EveryHotspotHasItsNameInTheLine) {
  // The loop visits just the names listed above, so the count must match or a new hotspot would go
  // unchecked.
  ASSERT_EQ(std::size(kNewGameNames), size_t(kHotspotCount));
  for (const auto& [control, name] : kNewGameNames) {
    Choose(kLookAt);
    // Takes off the name left by the previous hotspot. Without it the doorbell would still read
    // LOOK AT DOOR, since its rule adds nothing while a name is shown.
    Scene();
    Hover(control);
    EXPECT_EQ(line(), QStringLiteral("LOOK AT ") + QString::fromUtf8(name)) << control;
    // The flag is set even for HafenFischersFritze, whose name is empty in a new game, so it can't
    // be replaced by a test for added text.
    EXPECT_EQ(g().gHoverNameShown, kYes) << control;
  }
}

// Hotspots() and HotspotTable must run in the same order, because one index reads both.
TEST_F(PanelTest, EveryHotspotLiesOnItsContainerHiddenButTheHouseStreets) {
  Main& m = d.main();
  const auto container = [&m](HotspotContainer c) -> QWidget* {
    switch (c) {
      case HotspotContainer::Bild1: return m.Bild1.inside();
      case HotspotContainer::Background: return m.Background.inside();
      case HotspotContainer::BarBackground: return m.BarBackground.inside();
      case HotspotContainer::Main: break;
    }
    return m.widget();
  };
  ASSERT_EQ(panel().Hotspots().size(), size_t(kHotspotCount));
  int visible = 0;
  for (int i = 0; i < kHotspotCount; ++i) {
    const HotspotRow& row = HotspotTable[size_t(i)];
    tk::Control& hotspot = *panel().Hotspots()[size_t(i)];
    // Compares addresses: looking a hotspot up by name must give the very object at that index,
    // not an equal one.
    EXPECT_EQ(&hotspot, &spot(row.control));
    EXPECT_EQ(hotspot.name(), QString::fromLatin1(row.control));
    EXPECT_EQ(hotspot.widget()->parentWidget(), container(row.container)) << row.control;
    // The geometry is relative to the parent widget, so it means something only together with the
    // container check above. Left, top, width and height are converted to pixels one by one;
    // converting the right edge instead could round differently.
    EXPECT_EQ(hotspot.widget()->geometry(),
              QRect(tk::px(row.left), tk::px(row.top), tk::px(row.width), tk::px(row.height)))
        << row.control;
    // At the start just the rows with room 0 may be visible, and the count after the loop fixes
    // them at three.
    EXPECT_EQ(hotspot.visible(), row.room == 0) << row.control;
    visible += hotspot.visible();
  }
  EXPECT_EQ(visible, 3);
  EXPECT_THROW(spot("NoSuchThing"), std::out_of_range);
}

// The first three values after the control are the state before the hover, the last three the
// state expected after it.
struct HoverCase {
  const char* control;
  const char* caption;
  const char* prefix;
  int16 flag;
  const char* wantCaption;
  const char* wantPrefix;
  int16 wantFlag;
};

class HoverRuleTest : public PanelTest, public ::testing::WithParamInterface<HoverCase> {};

// Line, prefix and flag are set by hand and no verb is chosen, so a case can start with a line
// that differs from its prefix. That difference shows whether a rule appends to the line or
// rebuilds it.
TEST_P(HoverRuleTest, TakesTheLineFromBeforeToAfter) {
  const HoverCase& c = GetParam();
  d.main().Run.setCaption(QString::fromUtf8(c.caption));
  g().gSentencePrefix = QString::fromUtf8(c.prefix);
  g().gHoverNameShown = c.flag;
  Hover(c.control);
  EXPECT_EQ(line(), QString::fromUtf8(c.wantCaption));
  EXPECT_EQ(g().gSentencePrefix, QString::fromUtf8(c.wantPrefix));
  EXPECT_EQ(g().gHoverNameShown, c.wantFlag);
}

// With the flag at 0, HausTuer turns "OPEN X" into "OPEN XDOOR" and stores "OPEN X" as the new
// prefix, while ZiCase appends in the same way but keeps "PICK UP ". CockStuhl ignores both the
// old name and the flag: prefix "USE " plus CHAIR. With line and prefix empty, all three rules
// leave everything as it was.
INSTANTIATE_TEST_SUITE_P(
    Rules, HoverRuleTest,
    ::testing::Values(
        // StorePrefixAndAppend: only after a restore, and it commits what the line held.
        HoverCase{"HausKaugummiautomat", "USE COINS WITH ", "USE COINS WITH ", 0,
                  "USE COINS WITH CHEWING GUM MACHINE", "USE COINS WITH ", -1},
        HoverCase{"HausTuer", "OPEN X", "OPEN ", 0, "OPEN XDOOR", "OPEN X", -1},
        HoverCase{"HausTuer", "OPEN DOORBELL", "OPEN ", -1, "OPEN DOORBELL", "OPEN ", -1},
        HoverCase{"HausTuer", "", "", 0, "", "", 0},
        // AppendOnce: the same line, the prefix left alone.
        HoverCase{"ZiCase", "PICK UP X", "PICK UP ", 0, "PICK UP XSUITCASE", "PICK UP ", -1},
        HoverCase{"ZiCase", "PICK UP CORD", "PICK UP ", -1, "PICK UP CORD", "PICK UP ", -1},
        HoverCase{"ZiCase", "", "", 0, "", "", 0},
        // ReplaceName: rebuilt from the prefix on every move.
        HoverCase{"CockStuhl", "USE BARKEEPER BRANDON", "USE ", -1, "USE CHAIR", "USE ", -1},
        HoverCase{"TravelCGreen", "USE SCISSOR WITH RED CABLE", "USE SCISSOR WITH ", -1,
                  "USE SCISSOR WITH GREEN CABLE", "USE SCISSOR WITH ", -1},
        HoverCase{"Label1", "PUSH ", "PUSH ", 0, "PUSH CHAIR", "PUSH ", -1},
        HoverCase{"CockStuhl", "", "", 0, "", "", 0},
        // The bar close-up before the barkeeper's story is a plain ReplaceName.
        HoverCase{"BarBackground", "TALK TO CHAIR", "TALK TO ", -1, "TALK TO BARKEEPER BRANDON", "TALK TO ", -1}));

struct SpecialCase {
  const char* what;
  const char* control;
  // Changes the game state before the verb is chosen; it gets the live state by reference.
  std::function<void(GameState&)> state;
  int verb;  // PanelTest::Verb
  const char* want;
};

class SpecialHoverTest : public PanelTest, public ::testing::WithParamInterface<SpecialCase> {};

// The state is set first because the name is worked out from it during the hover.
TEST_P(SpecialHoverTest, NamesByState) {
  const SpecialCase& c = GetParam();
  c.state(g());
  Choose(Verb(c.verb));
  Scene();
  Hover(c.control);
  EXPECT_EQ(line(), QString::fromUtf8(c.want));
  EXPECT_EQ(g().gHoverNameShown, kYes);
}

// The name can depend on the verb as well as the state: with gDrawer1State at -1, PICK UP names
// the magnet but CLOSE names the drawer. The last argument builds each test's name from control
// and `what`, so `what` must differ among cases of one control and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    States, SpecialHoverTest,
    ::testing::Values(
        SpecialCase{"closed", "ZiSchub1", [](GameState& s) { s.gDrawer1State = 0; }, PanelTest::kPickUp,
                    "PICK UP DRAWER"},
        SpecialCase{"open", "ZiSchub1", [](GameState& s) { s.gDrawer1State = -1; }, PanelTest::kPickUp,
                    "PICK UP MAGNET"},
        SpecialCase{"openClose", "ZiSchub1", [](GameState& s) { s.gDrawer1State = -1; }, PanelTest::kClose,
                    "CLOSE DRAWER"},
        SpecialCase{"taken", "ZiSchub1", [](GameState& s) { s.gDrawer1State = 1; }, PanelTest::kLookAt,
                    "LOOK AT DRAWER"},
        SpecialCase{"lowerOpen", "ZiSchub2", [](GameState& s) { s.gDrawer2State = -1; }, PanelTest::kLookAt,
                    "LOOK AT PAPER"},
        SpecialCase{"lowerOpenUpperClosed", "ZiSchub2",
                    [](GameState& s) {
                      // The other drawer's flag at -1 has no effect here: ZiSchub2 still reads
                      // DRAWER while gDrawer2State is 0.
                      s.gDrawer1State = -1;
                      s.gDrawer2State = 0;
                    },
                    PanelTest::kPull, "PULL DRAWER"},
        SpecialCase{"painting", "ZiSafe", [](GameState& s) { s.gSafeState = 0; }, PanelTest::kPull,
                    "PULL PAINTING"},
        SpecialCase{"safe", "ZiSafe", [](GameState& s) { s.gSafeState = 1; }, PanelTest::kOpen, "OPEN SAFE"},
        SpecialCase{"safeOpen", "ZiSafe", [](GameState& s) { s.gSafeState = 2; }, PanelTest::kPickUp,
                    "PICK UP SAFE CONTENTS"},
        SpecialCase{"safeEmptied", "ZiSafe", [](GameState& s) { s.gSafeState = 5; }, PanelTest::kLookAt,
                    "LOOK AT SAFE"},
        SpecialCase{"noPole", "HafenFischersFritze", [](GameState&) {}, PanelTest::kTalkTo, "TALK TO "},
        SpecialCase{"moneyPole", "HafenFischersFritze", [](GameState& s) { s.gHasMoneyFishingPole = -1; },
                    PanelTest::kTalkTo, "TALK TO HAPPY HIPPIE"},
        SpecialCase{"bothPoles", "HafenFischersFritze",
                    [](GameState& s) {
                      // With both flags set, gHasFishingPole decides the name.
                      s.gHasMoneyFishingPole = -1;
                      s.gHasFishingPole = -1;
                    },
                    PanelTest::kTalkTo, "TALK TO SNOB"}),
    [](const auto& info) { return std::string(info.param.control) + "_" + info.param.what; });

// Once gBarStoryTold is -1, BarBackground no longer adds BARKEEPER BRANDON but writes the bare
// prefix into the line. With no verb that prefix is empty.
TEST_F(PanelTest, BarCloseUpAfterTheStoryShowsThePrefixEvenWithoutAVerb) {
  g().gBarStoryTold = -1;
  g().gHoverNameShown = 0;
  Hover("BarBackground");
  EXPECT_EQ(line(), "");
  EXPECT_EQ(g().gHoverNameShown, 0);
  // With a name shown from the chair, the close-up takes it off but leaves the flag.
  Choose(kUse);
  Hover("Label1");
  ASSERT_EQ(line(), "USE CHAIR");
  // No scene crossing lies between the two hovers, so it is the close-up itself that cuts "USE
  // CHAIR" back to "USE ".
  Hover("BarBackground");
  EXPECT_EQ(line(), "USE ");
  EXPECT_EQ(g().gHoverNameShown, kYes);
}

TEST_F(PanelTest, AStraightMoveKeepsTheFirstNameUntilTheSceneIsCrossed) {
  QString lineAtClick;
  // The script records the line while the click is being handled; reading it afterwards could miss
  // a change made by the click.
  panel().SetHotspotScript(QStringLiteral("HausKlingeln"), [&] { lineAtClick = line(); });
  Choose(kPush);
  Scene();
  Hover("HausTuer");
  // The flag is still set from the door, so this hover adds nothing.
  Hover("HausKlingeln");
  EXPECT_EQ(line(), "PUSH DOOR");
  d.Click(spot("HausKlingeln"));
  EXPECT_EQ(lineAtClick, "PUSH DOOR");  // the doorbell's script reads the door's name
  // Crossing the scene restores the prefix and clears the way for the next name. The verb is still
  // there because the click ran a script that did not end the sentence.
  Scene();
  EXPECT_EQ(line(), "PUSH ");
  Hover("HausKlingeln");
  EXPECT_EQ(line(), "PUSH DOORBELL");
}

// A null script stands for a hotspot without one. The same click that keeps the verb when a script
// is set must then return the panel to idle, without showing a box.
TEST_F(PanelTest, AClickWithoutItsRoomScriptEndsASentenceUnderWay) {
  panel().SetHotspotScript(QStringLiteral("HausTuer"), nullptr);
  d.Click(spot("HausTuer"));  // no verb: nothing at all
  EXPECT_TRUE(idle());
  Choose(kOpen);
  Scene();
  Hover("HausTuer");
  d.Click(spot("HausTuer"));
  EXPECT_TRUE(idle());
  EXPECT_TRUE(Boxes().empty());
}
