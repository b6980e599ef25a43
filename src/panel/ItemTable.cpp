/*
 * Ties each thing the hero can carry to the GameState flag that says he has it, its place in the
 * grid and its sentence name. A row's test is a plain function pointer, so whoever holds a
 * GameState can ask held(g) without knowing which flag lies behind it. The row number is the k
 * that Panel uses for its item images and chosen marks, and ItemIndex turns a control's name back
 * into that number.
 */
#include "panel/ItemTable.h"

#include <cstring>

#include "shell/GameState.h"

namespace {

// The flag is a template argument, so each instantiation is an ordinary function that fits the
// held pointer; a lambda capturing the flag would not convert to one.
template <int16 GameState::*flag>
bool Has(const GameState& g) {
  // Compares with kYes instead of testing for non-zero, so a flag holding some other value counts
  // as not carried.
  return g.*flag == kYes;
}

// The used gum has no flag of its own: chewed and not yet stuck on the floor tiles.
bool HasUsedGum(const GameState& g) { return g.gHasUsedGum == kYes && g.gGumOnTiles == 0; }

}  // namespace

// Moving a row changes both the grid order and the item's k. The names are part of the puzzle
// logic: "USE 'PACKAGE' WITH TRASH-CAN" matches because the quotes stand in the name here.
const std::array<InventoryItem, kItemCount> ItemTable = {{
    {"btnKaugummi", "CHEWING GUM", Has<&GameState::gHasChewingGum>, "imgUpGum", "imgDownGum", false},
    {"btnZeitung", "NEWSPAPER", Has<&GameState::gHasNewspaper>, "imgUpPaper", "imgDownPaper", false},
    {"btnParcel", "'PACKAGE'", Has<&GameState::gHasPackage>, "imgUpParcel", "imgDownParcel", false},
    {"btnMoney", "$100 BILL", Has<&GameState::gHasHundredDollarBill>, "imgUpMoney", "imgDownMoney", false},
    {"btnCoins", "COINS", Has<&GameState::gHasCoins>, "imgUpCoins", "imgDownCoins", false},
    {"btnCoin", "COIN", Has<&GameState::gHasCoin>, "imgUpCoin", "imgDownCoin", false},
    {"btnKey", "DOOR KEY", Has<&GameState::gHasDoorKey>, "imgUpKey", "imgDownKey", false},
    {"btnKoffer", "CASE", Has<&GameState::gHasCase>, "imgUpKoffer", "imgDownKoffer", false},
    {"btnZettel", "CODE", Has<&GameState::gHasCode>, "imgUpZettel", "imgDownZettel", false},
    {"btnSchnur", "CORD", Has<&GameState::gHasCord>, "imgUpSchnur", "imgDownSchnur", false},
    {"btn3oNote", "PIECE OF PAPER", Has<&GameState::gHasPieceOfPaper>, "imgUp3oNote", "imgDown3oNote", false},
    {"btnHufeisen", "MAGNET", Has<&GameState::gHasMagnet>, "imgUpHufeisen", "imgDownHufeisen", false},
    {"btnBrille", "GLASSES [EXPENSIVE ONES]", Has<&GameState::gHasGlasses>, "imgUpGlasses", "imgDownBrille", false},
    {"btnSunoil", "SCISSOR", Has<&GameState::gHasScissor>, "imgUpOil", "imgDownOil", false},
    {"btnTickets", "TICKETS", Has<&GameState::gHasTickets>, "imgUpTickets", "imgDownTickets", false},
    {"btnStift", "PENCIL", Has<&GameState::gHasPencil>, "imgUpStift", "imgDownStift", false},
    {"btnDreck", "DIRT", Has<&GameState::gHasDirt>, "imgUpDreck", "imgDownDreck", false},
    {"btnAngel", "SELFMADE-MONEY-FISHING-POLE", Has<&GameState::gHasMoneyFishingPole>, "imgUpAngel",
     "imgDownAngel", false},
    {"btnBadehose", "SWIMMING TRUNKS", Has<&GameState::gHasSwimmingTrunks>, "imgUpBadehose", "imgDownBadehose",
     false},
    {"btnHandtuch", "BEACH TOWEL", Has<&GameState::gHasBeachTowel>, "imgUpHandtuch", "imgDownHandtuch", false},
    {"btnMicrofilm", "MICROFILM", Has<&GameState::gHasMicrofilm>, "imgUpWinNT", "imgDownWinNT", false},
    {"btnPlayKey", "DOOR KEY [PLAYHOUSE]", Has<&GameState::gHasPlayhouseKey>, "imgUpPlayKey", "imgDownPlayKey",
     false},
    {"btnGumg", "USED CHEWING GUM", HasUsedGum, "imgUpGumg", "imgDownGumg", false},
    {"btnHut", "STRAW HAT", Has<&GameState::gHasStrawHat>, "imgUpHut", "imgDownHut", true},
    {"btnTools", "TOOLS", Has<&GameState::gHasTools>, "imgUpTools", "imgDownTools", false},
    {"btnRute", "FISHING POLE", Has<&GameState::gHasFishingPole>, "imgUpRute", "imgDownRute", false},
    {"btnPainting", "PAINTING", Has<&GameState::gHasPainting>, "imgUpPainting", "imgDownPainting", false},
    {"btnGold", "GOLD BAR DUMMY", Has<&GameState::gHasGoldBarDummy>, "imgUpGold", "imgDownGold", false},
    {"btnBenzin", "GAS", Has<&GameState::gHasGas>, "imgUpBenzin", "imgDownBenzin", false},
    {"btnSaege", "CHAIN SAW", Has<&GameState::gHasChainSaw>, "imgUpSaege", "imgDownSaege", false},
    {"btnDic", "DICTIONARY", Has<&GameState::gHasDictionary>, "imgUpDic", "imgDownDic", false},
}};

// Linear search by exact, case-sensitive comparison: "btnZeitung" gives 1, "btnDic" gives 30. The
// argument must not be null, and a caller has to check for -1 before using the result as an index.
int ItemIndex(const char* control) {
  for (int k = 0; k < kItemCount; ++k) {
    if (std::strcmp(ItemTable[k].control, control) == 0) return k;
  }
  return -1;
}
