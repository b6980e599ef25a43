/*
 * Plays verbs on the inventory items through the panel and checks the reply boxes, the possession
 * flags, the grid and whether the sentence is reset. One table pairs an item with its LOOK AT
 * reply, another spells out sentences of a verb and one or two item clicks. The usual path is to
 * set the flags, arrange the grid, choose a verb, hover an item so that its name enters the line,
 * then click so that the line is acted on. Where the moment of a change matters, a callback looks
 * at the grid while the box is still open.
 */
#include <gtest/gtest.h>

#include <set>

#include "panel/ItemTable.h"
#include "panel/PanelFixture.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/Main.h"

namespace {

using Flag = int16 GameState::*;

// The box title where no speaker is named, as for the chewing gum and the straw hat. It is
// compared letter by letter.
const std::string kApp = "Rozu Ruda - The Game, 32bit Edition";

// One item and its reply. The flag is a pointer to member, so a single loop can hand over a
// different item per row.
struct LookAtCase {
  const char* control;
  Flag held;
  std::string title;
  std::string text;
};

// The message separator is two blanks.
const LookAtCase kLookAtReplies[] = {
    {"btnKaugummi", &GameState::gHasChewingGum, kApp, "It looks tasty. Mmmh!!"},
    {"btnZeitung", &GameState::gHasNewspaper, "Varo:", "I don't have the time  now. Maybe later in the bus."},
    {"btnParcel", &GameState::gHasPackage, "Varo:", "The microfilm is well packed."},
    {"btnMoney", &GameState::gHasHundredDollarBill, "Varo:", "It's a $100 bill."},
    {"btnCoins", &GameState::gHasCoins, "Varo:", "Just coins."},
    {"btnCoin", &GameState::gHasCoin, "Varo:", "It's a quarter."},
    {"btnKey", &GameState::gHasDoorKey, "Varo:", "It's my door key."},
    {"btnKoffer", &GameState::gHasCase, "Varo:", "It's my grandmother's one."},
    {"btnZettel", &GameState::gHasCode, "Varo:", "Do these numbers have a sense?"},
    {"btnSchnur", &GameState::gHasCord, "Varo:", "It's a long one."},
    {"btn3oNote", &GameState::gHasPieceOfPaper, "Varo:", "It says: Out of order."},
    {"btnHufeisen", &GameState::gHasMagnet, "Varo:", "It's a big one."},
    {"btnBrille", &GameState::gHasGlasses, "Varo:", "They're cool!"},
    {"btnSunoil", &GameState::gHasScissor, "Varo:", "It's my grandfather's one."},
    {"btnTickets", &GameState::gHasTickets, "Varo:", "It's a last minute ticket."},
    {"btnStift", &GameState::gHasPencil, "Varo:", "It's a ColorCastle®."},
    {"btnDreck", &GameState::gHasDirt, "Varo:",
     "Amazing. I found very clean and expensive  designer sunglasses in the dirt."},
    {"btnAngel", &GameState::gHasMoneyFishingPole, "Varo:", "Do it yourself!"},
    {"btnBadehose", &GameState::gHasSwimmingTrunks, "Varo:", "ORV-Trunks. One size fits all."},
    {"btnHandtuch", &GameState::gHasBeachTowel, "Varo:", "It's red."},
    {"btnMicrofilm", &GameState::gHasMicrofilm, "Varo:", "This isn't my subject!"},
    {"btnPlayKey", &GameState::gHasPlayhouseKey, "Varo:", "It's not my door key."},
    {"btnGumg", &GameState::gHasUsedGum, "Varo:", "Better not..."},
    {"btnHut", &GameState::gHasStrawHat, kApp, "ORV® StrawHat(TM). Satisfaction guaranteed."},
    {"btnTools", &GameState::gHasTools, "Varo:", "They're high quality."},
    {"btnRute", &GameState::gHasFishingPole, "Varo:", "Model Fish-Tec 95."},
    {"btnPainting", &GameState::gHasPainting, "Varo:", "I'm an artist."},
    {"btnGold", &GameState::gHasGoldBarDummy, "Varo:", "I'm rich! Oh...I forgot, it's just a dummy."},
    {"btnBenzin", &GameState::gHasGas, "Varo:", "Thats what I missed in Maniac Mansion!"},
    {"btnSaege", &GameState::gHasChainSaw, "Varo:", "Thats what I missed in Zak McKracken!"},
    {"btnDic", &GameState::gHasDictionary, "Varo:", "It's yellow."},
};

// Takes the whole "title | text" string, so a refusal under another speaker's name does not count.
// The text is drawn at random, hence membership in a set rather than one expected string.
bool IsRefusal(const std::string& box) {
  static const std::set<std::string> kRefusals = {"Varo: | This makes no sense.",
                                                  "Varo: | This wouldn't do N.E.Thing.",
                                                  "Varo: | What's the sense of doing this?"};
  return kRefusals.count(box) > 0;
}

}  // namespace

// A single game serves the whole table, so items handed over in earlier rows are still about when
// later ones are looked at. Each row must therefore measure its own effect: one more box than
// before and a sentence that is idle again.
TEST_F(PanelTest, LookAtEveryItemGivesItsReplyAndResets) {
  // An item added without a reply row stops the test here instead of going unchecked.
  ASSERT_EQ(std::size(kLookAtReplies), size_t(kItemCount));
  for (const LookAtCase& c : kLookAtReplies) {
    // Boxes() keeps growing through the test, so the count is taken before the row does anything.
    const size_t before = Boxes().size();
    Give(c.held);
    Choose(kLookAt);
    Hover(c.control);
    Click(c.control);
    // Must hold before back() is read: without a new box that would be the previous row's reply,
    // or an empty vector in the first row.
    ASSERT_EQ(Boxes().size(), before + 1) << c.control;
    EXPECT_EQ(Boxes().back(), c.title + " | " + c.text) << c.control;
    EXPECT_TRUE(idle()) << c.control;
    // A clicked item waiting for its partner carries the tag "True"; an empty tag shows that the
    // reset cleared that mark too.
    EXPECT_EQ(panel().ItemTag(ItemIndex(c.control)), "") << c.control;
  }
}

// Looking at the dirt swaps it for the glasses, but only once the reply has been closed. The
// callback sees the state while the box is open, the checks after the click see the state behind
// it. Coins and pencil are held as well so that the place of the glasses among other items can be
// checked.
TEST_F(PanelTest, LookingAtTheDirtFindsTheGlassesAfterTheReply) {
  Give(&GameState::gHasCoins);
  Give(&GameState::gHasDirt);
  Give(&GameState::gHasPencil);
  bool dirtShownDuringReply = false;
  tk::HeadlessHost::BoxReply reply;
  // Both halves matter: the dirt still there and the glasses not yet there. The start value false
  // also makes the test fail if the callback is not run.
  reply.during = [&] { dirtShownDuringReply = item("btnDreck").visible() && !item("btnBrille").visible(); };
  // The reply is queued before the click, because the box opens and closes within that click.
  d.host.expectBox(reply);
  Choose(kLookAt);
  Hover("btnDreck");
  Click("btnDreck");
  EXPECT_TRUE(dirtShownDuringReply);
  EXPECT_EQ(g().gHasDirt, 0);
  EXPECT_EQ(g().gHasGlasses, kYes);
  EXPECT_FALSE(item("btnDreck").visible());
  // The glasses come before the pencil in the grid.
  EXPECT_EQ(item("btnBrille").left(), 4800);
  // One place is 600 wide, so 4800 and 5400 are neighbours: the glasses were sorted in and pushed
  // the pencil along, not added at the end.
  EXPECT_EQ(item("btnStift").left(), 5400);
  EXPECT_TRUE(idle());
}

// Without a verb the hover adds no name and the click has no sentence to act on. The chewing gum
// makes a good probe because under USE a single click would already turn it into used gum.
TEST_F(PanelTest, AClickWithoutAVerbDoesNothing) {
  Give(&GameState::gHasChewingGum);
  Hover("btnKaugummi");
  Click("btnKaugummi");
  EXPECT_TRUE(idle());
  EXPECT_EQ(panel().ItemTag(0), "");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(g().gHasChewingGum, kYes);
}

// One sentence built by the player: a verb, then each item hovered and clicked in turn.
struct SentenceCase {
  // Also becomes the name of the generated test, so it must be unique and made of letters and
  // digits.
  const char* what;
  std::vector<Flag> held;
  int verb;
  // In click order. It must not be empty when wantLine holds text, as the last entry is then
  // looked up for its tag.
  std::vector<const char*> clicks;
  // Each is 0 or -1, the value of kYes. Being in the cubicle changes how USE is worded and carried
  // out.
  int16 inHarbour, inCubicle;
  const char* wantLine;              // "" once the sentence is reset
  std::vector<std::string> wantBoxes;  // "refusal" for any of SayNonsense's three
  // Flags listed here and in wantGone are checked by value. A row may leave both empty and rely on
  // the grid check at the end.
  std::vector<Flag> wantHeld;
  std::vector<Flag> wantGone;
};

// Each row runs as a test of its own on a freshly started game, so no sentence or item carries
// over.
class ItemSentenceTest : public PanelTest, public ::testing::WithParamInterface<SentenceCase> {};

// Sets up the row, plays the sentence and then checks four things in turn: the line with its
// prefix and tag, the boxes, the named flags, and the grid as a whole.
TEST_P(ItemSentenceTest, OpensAnswersOrResets) {
  const SentenceCase& c = GetParam();
  for (const Flag f : c.held) g().*f = kYes;
  g().gInHarbour = c.inHarbour;
  g().gInCubicle = c.inCubicle;
  // The flags were written directly, not through Give, so the grid has to be brought in line
  // before the mouse reaches the items.
  panel().ArrangeInventory();
  Choose(Verb(c.verb));
  for (const char* control : c.clicks) {
    // The hover writes the name and the click acts on it. With USE, hovering the magnet gives "USE
    // MAGNET WITH " and the click makes that the prefix for the next item.
    Hover(control);
    Click(control);
  }
  EXPECT_EQ(line(), QString::fromUtf8(c.wantLine));
  // An open sentence must stand in both the visible line and the stored prefix, and the last item
  // clicked must be marked. If the two texts differed, the next hover would rebuild the line from
  // the wrong start.
  if (*c.wantLine) {
    EXPECT_EQ(g().gSentencePrefix, QString::fromUtf8(c.wantLine));
    EXPECT_EQ(panel().ItemTag(ItemIndex(c.clicks.back())), "True");
  } else {
    EXPECT_TRUE(idle());
  }
  const std::vector<std::string> boxes = Boxes();
  // The loop below indexes both lists with one counter, so unequal lengths have to stop the test
  // here.
  ASSERT_EQ(boxes.size(), c.wantBoxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (c.wantBoxes[i] == "refusal") {
      EXPECT_TRUE(IsRefusal(boxes[i])) << boxes[i];
    } else {
      EXPECT_EQ(boxes[i], c.wantBoxes[i]);
    }
  }
  for (const Flag f : c.wantHeld) EXPECT_EQ(g().*f, kYes);
  for (const Flag f : c.wantGone) EXPECT_EQ(g().*f, 0);
  // Whatever the row did, an item is visible exactly when its own held() says so. This catches a
  // used-up item left in the grid and a new one not shown, even where the row names no flags.
  for (int k = 0; k < kItemCount; ++k) {
    EXPECT_EQ(panel().Item(k).visible(), ItemTable[size_t(k)].held(g())) << ItemTable[size_t(k)].control;
  }
}

using G = GameState;

// Pairs that combine appear in both orders, since the first click decides the wording: "USE CORD
// WITH MAGNET" and "USE MAGNET WITH CORD" must both end in the fishing pole for money. The two
// numbers in a row are harbour and cubicle. With both at -1, USE takes a single item and is
// finished by one click; with the harbour alone, the hat still waits for a second item.
INSTANTIATE_TEST_SUITE_P(
    Sentences, ItemSentenceTest,
    ::testing::Values(
        SentenceCase{"useWaits", {&G::gHasMagnet}, PanelTest::kUse, {"btnHufeisen"}, 0, 0, "USE MAGNET WITH ", {}, {}, {}},
        SentenceCase{"sameItemAgainWaits", {&G::gHasMagnet}, PanelTest::kUse, {"btnHufeisen", "btnHufeisen"}, 0, 0,
                     "USE MAGNET WITH ", {}, {}, {}},
        SentenceCase{"noCombination",
                     {&G::gHasDoorKey, &G::gHasMagnet},
                     PanelTest::kUse,
                     {"btnKey", "btnHufeisen"},
                     0, 0, "", {"refusal"}, {&G::gHasDoorKey, &G::gHasMagnet}, {}},
        SentenceCase{"offerWaits", {&G::gHasHundredDollarBill}, PanelTest::kOffer, {"btnMoney"}, 0, 0,
                     "OFFER $100 BILL TO ", {}, {}, {}},
        SentenceCase{"offerSecondItem",
                     {&G::gHasHundredDollarBill, &G::gHasCoins},
                     PanelTest::kOffer,
                     {"btnMoney", "btnCoins"},
                     0, 0, "", {"refusal"}, {}, {}},
        SentenceCase{"offerGumSecondWaits",
                     {&G::gHasHundredDollarBill, &G::gHasChewingGum},
                     PanelTest::kOffer,
                     {"btnMoney", "btnKaugummi"},
                     0, 0, "OFFER $100 BILL TO CHEWING GUM TO ", {}, {}, {}},
        SentenceCase{"openCase", {&G::gHasCase}, PanelTest::kOpen, {"btnKoffer"}, 0, 0, "",
                     {"Varo: | It's already packed."}, {&G::gHasCase}, {}},
        SentenceCase{"openOther", {&G::gHasCoins}, PanelTest::kOpen, {"btnCoins"}, 0, 0, "", {"refusal"}, {}, {}},
        SentenceCase{"pickUpItem", {&G::gHasCoins}, PanelTest::kPickUp, {"btnCoins"}, 0, 0, "", {"refusal"}, {}, {}},
        SentenceCase{"chewGum", {&G::gHasChewingGum}, PanelTest::kUse, {"btnKaugummi"}, 0, 0, "",
                     {"Varo: | Wew...That's sticky!"}, {&G::gHasUsedGum}, {&G::gHasChewingGum}},
        SentenceCase{"chewGumInCubicle", {&G::gHasChewingGum}, PanelTest::kUse, {"btnKaugummi"}, -1, -1, "",
                     {"Varo: | Wew...That's sticky!"}, {&G::gHasUsedGum}, {&G::gHasChewingGum}},
        SentenceCase{"cordWithMagnet",
                     {&G::gHasCord, &G::gHasMagnet},
                     PanelTest::kUse,
                     {"btnSchnur", "btnHufeisen"},
                     0, 0, "", {}, {&G::gHasMoneyFishingPole}, {&G::gHasCord, &G::gHasMagnet}},
        SentenceCase{"magnetWithCord",
                     {&G::gHasCord, &G::gHasMagnet},
                     PanelTest::kUse,
                     {"btnHufeisen", "btnSchnur"},
                     0, 0, "", {}, {&G::gHasMoneyFishingPole}, {&G::gHasCord, &G::gHasMagnet}},
        SentenceCase{"newspaperWithMicrofilm",
                     {&G::gHasNewspaper, &G::gHasMicrofilm},
                     PanelTest::kUse,
                     {"btnZeitung", "btnMicrofilm"},
                     0, 0, "",
                     {"Varo: | A nice present (my mother would kill me,  if she could see how I pack up presents)."},
                     {&G::gHasPackage}, {&G::gHasNewspaper, &G::gHasMicrofilm}},
        SentenceCase{"microfilmWithNewspaper",
                     {&G::gHasNewspaper, &G::gHasMicrofilm},
                     PanelTest::kUse,
                     {"btnMicrofilm", "btnZeitung"},
                     0, 0, "",
                     {"Varo: | A nice present (my mother would kill me,  if she could see how I pack up presents)."},
                     {&G::gHasPackage}, {&G::gHasNewspaper, &G::gHasMicrofilm}},
        SentenceCase{"gasWithChainSaw",
                     {&G::gHasGas, &G::gHasChainSaw},
                     PanelTest::kUse,
                     {"btnBenzin", "btnSaege"},
                     0, 0, "", {"Varo: | Shit! This fuckin' gas can is leer!!"}, {&G::gHasGas, &G::gHasChainSaw}, {}},
        SentenceCase{"chainSawWithGas",
                     {&G::gHasGas, &G::gHasChainSaw},
                     PanelTest::kUse,
                     {"btnSaege", "btnBenzin"},
                     0, 0, "", {"Varo: | Shit! This fuckin' gas can is leer!!"}, {&G::gHasGas, &G::gHasChainSaw}, {}},
        SentenceCase{"putOnHat", {&G::gHasStrawHat}, PanelTest::kUse, {"btnHut"}, -1, -1, "", {}, {}, {&G::gHasStrawHat}},
        SentenceCase{"putOnGlasses", {&G::gHasGlasses}, PanelTest::kUse, {"btnBrille"}, -1, -1, "", {}, {},
                     {&G::gHasGlasses}},
        SentenceCase{"putOnTrunks", {&G::gHasSwimmingTrunks}, PanelTest::kUse, {"btnBadehose"}, -1, -1, "", {}, {},
                     {&G::gHasSwimmingTrunks}},
        SentenceCase{"otherItemInCubicle", {&G::gHasDoorKey}, PanelTest::kUse, {"btnKey"}, -1, -1, "", {"refusal"},
                     {&G::gHasDoorKey}, {}},
        SentenceCase{"hatInHarbourOutside", {&G::gHasStrawHat}, PanelTest::kUse, {"btnHut"}, -1, 0,
                     "USE STRAW HAT WITH ", {}, {&G::gHasStrawHat}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// The reverse order of the dirt: here the two parts are already gone and the package is in the
// grid before the message is closed.
TEST_F(PanelTest, ThePackageIsInTheGridWhileItsMessageShows) {
  Give(&GameState::gHasNewspaper);
  Give(&GameState::gHasMicrofilm);
  bool packageShown = false;
  tk::HeadlessHost::BoxReply reply;
  reply.during = [&] {
    // Each of the three is needed, as a package shown beside its parts would mean the grid was
    // arranged halfway through.
    packageShown = item("btnParcel").visible() && !item("btnZeitung").visible() && !item("btnMicrofilm").visible();
  };
  d.host.expectBox(reply);
  Choose(kUse);
  Hover("btnMicrofilm");
  Click("btnMicrofilm");
  Hover("btnZeitung");
  Click("btnZeitung");
  EXPECT_TRUE(packageShown);
}

// Each thing put on leaves the inventory and is copied from the sprite sheet into the scene's
// picture. The test compares the target rectangle pixel by pixel with its source and expects no
// message.
TEST_F(PanelTest, WhatIsPutOnInTheCubicleIsPaintedOntoIt) {
  struct Worn {
    const char* control;
    Flag held;
    // May start above the picture: the hat's rectangle covers rows -3 to 5, of which 0 to 5 can be
    // seen.
    QRect to;  // on the scene box, pixels
    QPoint from;  // on sprite sheet 2
  };
  const Worn kWorn[] = {
      {"btnBrille", &GameState::gHasGlasses, QRect(321, 7, 13, 4), QPoint(454, 9)},
      {"btnHut", &GameState::gHasStrawHat, QRect(302, -3, 49, 9), QPoint(3, 90)},
      {"btnBadehose", &GameState::gHasSwimmingTrunks, QRect(302, 62, 56, 21), QPoint(53, 94)},
  };
  g().gInHarbour = kYes;
  // Both flags are needed; with the harbour alone USE would ask for a second item.
  g().gInCubicle = kYes;
  for (const Worn& w : kWorn) {
    Give(w.held);
    Choose(kUse);
    Hover(w.control);
    Click(w.control);
    EXPECT_EQ(g().*w.held, 0) << w.control;
    // Read anew for each item, after its click. Just the item's own rectangle is compared, so what
    // earlier rows painted elsewhere does not matter.
    const QImage scene = d.main().Bild1.picture();
    const QImage sheet = d.game->scenes->pictures2().wegs2.picture();
    // Rows above the picture are skipped because they have no pixel to read. QRect's bottom() and
    // right() are the last row and column inside, hence the <=.
    for (int y = std::max(0, w.to.top()); y <= w.to.bottom(); ++y) {
      for (int x = w.to.left(); x <= w.to.right(); ++x) {
        // Shifts a scene point to the sheet. For the hat, (302, 0) becomes (3, 90) + (302, 0) -
        // (302, -3) = (3, 93), so the three rows cut off at the top are skipped in the source too.
        const QPoint source = w.from + QPoint(x, y) - w.to.topLeft();
        // Stops at the first wrong pixel; a misplaced sprite would otherwise report hundreds.
        ASSERT_EQ(scene.pixel(x, y), sheet.pixel(source)) << w.control << " at " << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(Boxes().empty());
}
