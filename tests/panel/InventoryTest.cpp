/*
 * The item flags in GameState decide which inventory pictures show, and ArrangeInventory packs
 * those into a grid seven cells wide, in table order and without gaps. The tests set flags
 * directly and call it themselves, or go through Give, then read names and positions back with
 * Grid. The rest follow one item under the mouse: its raised and pressed pictures, and the words
 * it adds to the sentence for each verb. Those words depend on whether the item is the sentence's
 * first object or its second.
 */
#include <gtest/gtest.h>

#include "panel/ItemTable.h"
#include "panel/PanelFixture.h"
#include "scenes/SwapForm.h"
#include "shell/Main.h"

namespace {

using Flag = int16 GameState::*;

// The shown items, in grid order, with their cells.
std::vector<std::tuple<std::string, int, int>> Grid(Panel& panel) {
  // Follows the order of Items() and does not sort by position, so a misplaced picture shows up as
  // a wrong cell. Hidden images are left out, whatever position they hold.
  std::vector<std::tuple<std::string, int, int>> out;
  for (tk::Image* image : panel.Items()) {
    if (image->visible()) out.emplace_back(image->name().toStdString(), image->left(), image->top());
  }
  return out;
}

// Fifteen fill two rows of seven and start a third, so both row changes are tested.
const Flag kFifteen[] = {
    &GameState::gHasChewingGum, &GameState::gHasNewspaper, &GameState::gHasPackage,
    &GameState::gHasHundredDollarBill, &GameState::gHasCoins, &GameState::gHasCoin,
    &GameState::gHasDoorKey, &GameState::gHasCase, &GameState::gHasCode,
    &GameState::gHasCord, &GameState::gHasPieceOfPaper, &GameState::gHasMagnet,
    &GameState::gHasGlasses, &GameState::gHasScissor, &GameState::gHasTickets,
};

}  // namespace

TEST_F(PanelTest, ANewGameShowsNoItem) {
  panel().ArrangeInventory();
  EXPECT_TRUE(Grid(panel()).empty());
  for (tk::Image* image : panel().Items()) {
    // The hat alone is wider. Cells are 600 apart, so even the ordinary 615 overlaps the next cell
    // by 15.
    EXPECT_EQ(image->width(), image->name() == "btnHut" ? 735 : 615);
    EXPECT_EQ(image->height(), 615);
  }
}

TEST_F(PanelTest, SevenAColumnRowThenTheNextRow) {
  for (const Flag f : kFifteen) g().*f = kYes;
  panel().ArrangeInventory();
  const auto grid = Grid(panel());
  // Must stop the test on a mismatch, because grid[7] and grid[14] are read below.
  ASSERT_EQ(grid.size(), 15u);
  for (size_t n = 0; n < grid.size(); ++n) {
    // The column is n % 7 and the row n / 7: item 8 lies at 4200 + 600 = 4800 and 4930 + 600 =
    // 5530.
    EXPECT_EQ(std::get<1>(grid[n]), 4200 + 600 * int(n % 7)) << n;
    EXPECT_EQ(std::get<2>(grid[n]), 4930 + 600 * int(n / 7)) << n;
  }
  EXPECT_EQ(grid[7], std::make_tuple(std::string("btnKoffer"), 4200, 5530));
  EXPECT_EQ(grid[14], std::make_tuple(std::string("btnTickets"), 4200, 6130));
}

// The pole is given first and the tools last, yet the tools take the first cell: a position comes
// from the table and the items held, not from a stored slot.
TEST_F(PanelTest, TheGridKeepsTableOrderWhateverTheOrderOfGetting) {
  Give(&GameState::gHasFishingPole);
  Give(&GameState::gHasDictionary);
  Give(&GameState::gHasTools);
  using Cells = std::vector<std::tuple<std::string, int, int>>;
  EXPECT_EQ(Grid(panel()), (Cells{{"btnTools", 4200, 4930}, {"btnRute", 4800, 4930}, {"btnDic", 5400, 4930}}));
  Give(&GameState::gHasCoins);  // an earlier item moves every later one a cell on
  EXPECT_EQ(Grid(panel()), (Cells{{"btnCoins", 4200, 4930},
                                  {"btnTools", 4800, 4930},
                                  {"btnRute", 5400, 4930},
                                  {"btnDic", 6000, 4930}}));
  g().gHasTools = 0;  // and losing one moves them back
  panel().ArrangeInventory();
  EXPECT_EQ(Grid(panel()), (Cells{{"btnCoins", 4200, 4930}, {"btnRute", 4800, 4930}, {"btnDic", 5400, 4930}}));
}

TEST_F(PanelTest, TheUsedGumShowsOnlyUntilItIsOnTheTiles) {
  struct Case {
    int16 used, onTiles;
    bool shown;
  };
  // All four combinations of the two flags; the gum shows just for used -1 with onTiles 0.
  for (const Case c : {Case{0, 0, false}, Case{-1, 0, true}, Case{-1, -1, false}, Case{0, -1, false}}) {
    g().gHasUsedGum = c.used;
    g().gGumOnTiles = c.onTiles;
    panel().ArrangeInventory();
    EXPECT_EQ(item("btnGumg").visible(), c.shown) << c.used << " " << c.onTiles;
  }
  // Only a held flag of exactly -1 counts.
  g().gHasMagnet = 1;
  panel().ArrangeInventory();
  EXPECT_FALSE(item("btnHufeisen").visible());
}

TEST_F(PanelTest, PressingShowsThePressedPictureAndNothingElseHappens) {
  Give(&GameState::gHasDoorKey);
  SwapForm& store = panel().swapForm();
  tk::Image& key = item("btnKey");
  EXPECT_EQ(key.picture(), store.Picture("imgUpKey").picture());  // start-up gave it its raised look
  // Press, release and click are fired one at a time, so the pressed picture can be seen before
  // the release puts the raised one back.
  d.Do([&] { tk::fire(key.MouseDown); });
  EXPECT_EQ(key.picture(), store.Picture("imgDownKey").picture());
  d.Do([&] { tk::fire(key.MouseUp); });
  EXPECT_EQ(key.picture(), store.Picture("imgUpKey").picture());
  // With no verb chosen, the click must start no sentence, leave the item's tag empty and open no
  // box.
  d.Do([&] { tk::fire(key.Click); });
  EXPECT_TRUE(idle());
  EXPECT_EQ(panel().ItemTag(ItemIndex("btnKey")), "");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PanelTest, EveryItemHasARaisedAndADifferentPressedPicture) {
  SwapForm& store = panel().swapForm();
  for (int k = 0; k < kItemCount; ++k) {
    const InventoryItem& row = ItemTable[size_t(k)];
    const QImage up = store.Picture(row.up).picture();
    const QImage down = store.Picture(row.down).picture();
    EXPECT_EQ(up.size(), QSize(40, 40)) << row.up;
    EXPECT_EQ(down.size(), QSize(40, 40)) << row.down;
    EXPECT_NE(up, down) << row.control;
    // Table row k and panel item k must be the same item, and its raised picture is the one shown
    // from the start.
    EXPECT_EQ(panel().Item(k).picture(), up) << row.control;
  }
  EXPECT_THROW(store.Picture("imgUpBrille"), std::out_of_range);  // the glasses' raised one is imgUpGlasses
}

struct ItemHoverCase {
  const char* what;
  int verb;               // PanelTest::Verb, or -1 for none
  const char* firstItem;  // clicked first as the sentence's object, or none
  const char* hovered;
  const char* want;
};

class ItemHoverTest : public PanelTest, public ::testing::WithParamInterface<ItemHoverCase> {};

TEST_P(ItemHoverTest, PutsTheNameInTheLine) {
  const ItemHoverCase& c = GetParam();
  // These six are all the items the cases hover or click, held together so that one setup serves
  // every case.
  for (const Flag f : {&GameState::gHasChewingGum, &GameState::gHasMagnet, &GameState::gHasDoorKey,
                       &GameState::gHasStrawHat, &GameState::gHasHundredDollarBill, &GameState::gHasCord}) {
    g().*f = kYes;
  }
  panel().ArrangeInventory();
  // Read before the hover, since without a verb the hover must leave the flag as it found it.
  const int16 flagBefore = g().gHoverNameShown;
  if (c.verb >= 0) Choose(Verb(c.verb));
  // Hovering and clicking makes this item the sentence's object, so the next hover meets a line
  // such as "USE MAGNET WITH ".
  if (c.firstItem) {
    Hover(c.firstItem);
    Click(c.firstItem);
  }
  Hover(c.hovered);
  EXPECT_EQ(line(), QString::fromUtf8(c.want));
  if (c.verb < 0) {
    EXPECT_EQ(g().gHoverNameShown, flagBefore);
  }
}

// An ordinary first object brings its own joining word, WITH for USE and TO for OFFER, and a
// second object ends the line. Hovering the chosen item again does not repeat its name. The gum
// differs: USE adds no WITH after it, and OFFER adds TO even when it comes second, which gives
// "OFFER $100 BILL TO CHEWING GUM TO ". Test names come from `what` alone, so each must be unique.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemHoverTest,
    ::testing::Values(ItemHoverCase{"noVerb", -1, nullptr, "btnHufeisen", ""},
                      ItemHoverCase{"noVerbGum", -1, nullptr, "btnKaugummi", ""},
                      ItemHoverCase{"lookAt", PanelTest::kLookAt, nullptr, "btnHufeisen", "LOOK AT MAGNET"},
                      ItemHoverCase{"use", PanelTest::kUse, nullptr, "btnHufeisen", "USE MAGNET WITH "},
                      ItemHoverCase{"offer", PanelTest::kOffer, nullptr, "btnMoney", "OFFER $100 BILL TO "},
                      ItemHoverCase{"gumLookAt", PanelTest::kLookAt, nullptr, "btnKaugummi", "LOOK AT CHEWING GUM"},
                      ItemHoverCase{"gumUse", PanelTest::kUse, nullptr, "btnKaugummi", "USE CHEWING GUM"},
                      ItemHoverCase{"gumOffer", PanelTest::kOffer, nullptr, "btnKaugummi", "OFFER CHEWING GUM TO "},
                      ItemHoverCase{"chosenAgain", PanelTest::kUse, "btnHufeisen", "btnHufeisen", "USE MAGNET WITH "},
                      ItemHoverCase{"hatChosenAgain", PanelTest::kUse, "btnHut", "btnHut", "USE STRAW HAT WITH "},
                      ItemHoverCase{"second", PanelTest::kUse, "btnHufeisen", "btnSchnur", "USE MAGNET WITH CORD"},
                      ItemHoverCase{"hatSecond", PanelTest::kUse, "btnKey", "btnHut", "USE DOOR KEY WITH STRAW HAT"},
                      ItemHoverCase{"gumSecondUse", PanelTest::kUse, "btnKey", "btnKaugummi",
                                    "USE DOOR KEY WITH CHEWING GUM"},
                      ItemHoverCase{"gumSecondOffer", PanelTest::kOffer, "btnMoney", "btnKaugummi",
                                    "OFFER $100 BILL TO CHEWING GUM TO "}),
    [](const auto& info) { return std::string(info.param.what); });
