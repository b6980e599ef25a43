/*
 * Judges whether a record read from a slot file could have been written by the game. FieldDomains
 * lists the values of each field and RoomDomains the walkable spots and jungle letters of each
 * room; WhyImpossible holds a record against both, then against rules that join several fields.
 * The first rule broken supplies the answer, and nullptr means that all were kept. The tables are
 * built on first use and never change afterwards.
 */
#include "savegame/SaveGameDomains.h"

#include <algorithm>

#include "hero/HeroFigure.h"
#include "hero/RoomBounds.h"
#include "panel/ItemTable.h"
#include "puzzles/DrinkTable.h"
#include "scenes/SceneTable.h"

namespace save {

namespace {

using G = GameState;
using namespace std::string_view_literals;

const std::vector<int16> kFlag = {kNo, kYes};
const std::vector<int16> kDrawer = {0, kYes, 1};  // shut with its thing inside, open, emptied
const std::vector<int16> kDrinks = {-10, 0, 1, 2, 3, 4};  // none ordered, or a glass of the bar
// Ties the list above to the number of drinks: another glass in the bar stops the build until its
// number is added here.
static_assert(kDrinkCount == 5);

bool OneOf(const std::vector<int16>& values, int16 v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// A thing held is gone from where it lay: its place says so.
struct TakenFrom {
  int16 G::*item;
  int16 G::*place;
  std::vector<int16> taken;
};

// Each row works one way only: a thing held demands one of the listed states, while a thing not
// held demands nothing. Tools in hand need gSafeState 5; the painting in hand goes with 1, 2 or 5.
const std::vector<TakenFrom>& Places() {
  static const std::vector<TakenFrom> places = {
      {&G::gHasPencil, &G::gPenTaken, {kYes}},
      {&G::gHasPieceOfPaper, &G::gPhonePaperTaken, {kYes}},
      {&G::gHasCoins, &G::gPhoneCoinsTaken, {kYes}},
      {&G::gHasMagnet, &G::gDrawer1State, {1}},
      {&G::gHasCode, &G::gDrawer2State, {1}},
      {&G::gHasPainting, &G::gSafeState, {1, 2, 5}},
      {&G::gHasScissor, &G::gSafeState, {5}},
      {&G::gHasTools, &G::gSafeState, {5}},
      {&G::gHasGoldBarDummy, &G::gSafeState, {5}},
  };
  return places;
}

// Things he does only in one room: he cannot walk while he does them.
struct OnlyIn {
  int16 G::*flag;
  int room;
};
// The rule is not turned round: he may be in the bar without sitting, or at the harbour outside
// the cubicle.
constexpr OnlyIn kOnlyIn[] = {{&G::gSittingAtBar, kBar}, {&G::gInCubicle, kHarbour}};

}  // namespace

// A value the game starts to write must be added to its row, or the game's own saves are refused.
// A field without a row is not checked at all, so a new state field in RecordLayout needs one here
// too. The room, the reference point and the jungle letter are tested apart from this table.
const std::vector<FieldDomain>& FieldDomains() {
  static const std::vector<FieldDomain> domains = {
      {&G::gHasChewingGum, kFlag},
      {&G::gHasNewspaper, kFlag},
      {&G::gHasPackage, kFlag},
      {&G::gHasHundredDollarBill, kFlag},
      {&G::gHasCoins, kFlag},
      {&G::gHasCoin, kFlag},
      {&G::gHasDoorKey, kFlag},
      {&G::gHasCase, kFlag},
      {&G::gHasCode, kFlag},
      {&G::gHasCord, kFlag},
      {&G::gHasPieceOfPaper, kFlag},
      {&G::gHasMagnet, kFlag},
      {&G::gHasGlasses, kFlag},
      {&G::gHasScissor, kFlag},
      {&G::gHasTickets, kFlag},
      {&G::gHasPencil, kFlag},
      {&G::gHasDirt, kFlag},
      {&G::gHasMoneyFishingPole, kFlag},
      {&G::gHasSwimmingTrunks, kFlag},
      {&G::gHasBeachTowel, kFlag},
      {&G::gHasMicrofilm, kFlag},
      {&G::gHasPlayhouseKey, kFlag},
      {&G::gHasStrawHat, kFlag},
      {&G::gHasFishingPole, kFlag},
      {&G::gHasTools, kFlag},
      {&G::gHasPainting, kFlag},
      {&G::gHasGoldBarDummy, kFlag},
      {&G::gHasGas, kFlag},
      {&G::gHasChainSaw, kFlag},
      {&G::gHasDictionary, kFlag},
      {&G::gPenTaken, kFlag},
      {&G::gPhonePaperTaken, kFlag},
      {&G::gJanitorTalks, {0, 1, 2}},  // he answers the doorbell twice at most
      {&G::gKeysKnownLost, kFlag},
      {&G::gStoryFlag134, {0}},  // nothing sets it
      {&G::gKnowsSpareKey, kFlag},
      {&G::gBarStoryTold, kFlag},
      {&G::gStoryFlag140, {0}},  // nothing sets it
      {&G::gTalkedToDoor, kFlag},
      {&G::gSittingAtBar, kFlag},
      {&G::gHeroDrink, kDrinks},
      {&G::gBarkeeperDrink, kDrinks},
      {&G::gTravelDoorOpen, kFlag},
      {&G::gBarExploded, kFlag},
      {&G::gRedCableCut, kFlag},
      {&G::gGreenCableCut, kFlag},
      {&G::gGirlAway, kFlag},
      {&G::gSleeperBribed, kFlag},
      {&G::gPhoneButtonPushed, kFlag},
      {&G::gPhoneCoinsTaken, kFlag},
      {&G::gPackageInBusBin, kFlag},
      {&G::gStoryValue168, {8000}},  // start-up's value, never changed
      {&G::gPaperUnderDoor, kFlag},
      {&G::gHasUsedGum, kFlag},
      {&G::gGumOnTiles, kFlag},
      {&G::gDrawer1State, kDrawer},
      {&G::gDrawer2State, kDrawer},
      {&G::gSafeState, {0, 1, 2, 5}},   // painting hangs, painting taken, open, emptied
      {&G::gSignReadState, {0, 1, kYes}},  // unread, read, the jungle seen
      {&G::gRayDealDone, kFlag},
      {&G::gInCubicle, kFlag},
      {&G::gFigureScaleStep, {33, 15, -15}},  // start-up's shaping, a growth, a shrinking
      {&G::gHeroPose, {1, 2, 3, 4, -10}},     // the four views, or not drawn
      {&G::gHideBackHand, kFlag},
      {&G::gHippieSawTreasure, kFlag},
      {&G::gLeftLegPhase, {0, 2}},
      {&G::gRightLegPhase, {0, 2}},
      {&G::gStepDone, kFlag},
      {&G::gFigureSize, {9, 10}},
      {&G::gRightLegExtra, {0, 50}},
  };
  return domains;
}

// In the house street the first row has one '#', at its left end, so at top 1420 he can stand only
// at x 320. The sv ending on "\0" matters: it keeps the zero character as a view of length one,
// where a plain literal would give an empty view and no letter would ever be found in it.
const std::vector<RoomDomain>& RoomDomains() {
  // Where the rooms' bounds let him walk from every way in, with the sleeper bribed and the
  // gum on the girl's floor, which open the most of the hall and of her room.
  static const std::vector<RoomDomain> rooms = {
      {kHouseStreet, 320, 1420,
       {"#..............",
        "#..............",
        "######.........",
        "##########.....",
        "###############"},
       "\0"sv},
      {kHeroRoom, 440, 1630,
       {"#######..######",
        "...############",
        "###############"},
       "\0"sv},
      {kPlayhouseStreet, 380, 1270,
       {"################.#.###",
        "######################"},
       "\0"sv},
      {kPlayhouseHall, 140, 1630,
       {"........####",
        "#####...####",
        "############"},
       "\0"sv},
      {kGirlsRoom, 80, 1630,
       {".##########",
        "###########",
        "###########",
        "###########",
        "###########"},
       "\0"sv},
      {kBusStop, 260, 1360,
       {"#####################",
        "#####################"},
       "\0"sv},
      {kPark, 680, 1390,
       {"########.",
        "#########",
        ".....####",
        ".......##"},
       "\0"sv},
      {kBar, 80, 1270,
       {"..########",
        "##########"},
       "\0"sv},
      {kTravelAgency, 260, 1990, {"############"}, "\0"sv},
      {kStores, 200, 1270,
       {"#####################",
        "#####################"},
       "\0"sv},
      {kZebraCrossing, 80, 1390,
       {"###...........",
        "######........",
        "#########.....",
        "############..",
        "##############",
        "##############",
        "##############"},
       "\0"sv},
      // The hotel before the jungle path, or back from it; the harbour only ever from it.
      {kHotel, 320, 3160,
       {"###########",
        "########...",
        "########..."},
       "\0Z"sv},
      {kJunglePath, 440, 1360,
       {"##########",
        "....##....",
        "....##....",
        "....##...."},
       "ABCDEF"sv},
      {kHarbour, 20, 1270,
       {"###############",
        "###############"},
       "Q"sv},
  };
  return rooms;
}

// Gives nullptr for a number without a row, such as 20 for no room; callers must test for that
// before using the result.
const RoomDomain* RoomDomainOf(int room) {
  for (const RoomDomain& r : RoomDomains()) {
    if (r.room == room) return &r;
  }
  return nullptr;
}

// Turns the point into a column and a row of the room's grid. In the house street a point two
// sideways steps right of 320 and two vertical steps below 1420 is column 2, row 2, a '#'; one row
// higher the same column is '.', so he cannot stand there.
bool CanStand(const RoomDomain& room, int x, int y) {
  using walking::kSidewaysStep, walking::kVerticalStep;
  const int dx = x - room.left, dy = y - room.top;
  // Negative distances go first: a negative multiple of the step would pass the remainder test and
  // become a huge index as size_t. The remainders refuse points lying between two spots.
  if (dx < 0 || dy < 0 || dx % kSidewaysStep != 0 || dy % kVerticalStep != 0) return false;
  const size_t column = size_t(dx / kSidewaysStep), row = size_t(dy / kVerticalStep);
  // The tests run left to right, so the row is known to exist before its length is asked, and the
  // column before its character is read.
  return row < room.spots.size() && column < room.spots[row].size() && room.spots[row][column] == '#';
}

// The order counts: the room must be known before its number may index the scene table and before
// its grid is used. The words returned name only the first rule broken.
const char* WhyImpossible(const GameState& saved, int16 room) {
  const RoomDomain* where = RoomDomainOf(room);
  if (!where) return "no room the game saves in";
  for (const FieldDomain& d : FieldDomains()) {
    if (!OneOf(d.values, saved.*d.field)) return "a value the game never gives";
  }
  // The field test has let both 9 and 10 through; this one asks for the size that belongs to the
  // room.
  if (saved.gFigureSize != SceneTable()[size_t(room)].size) return "not his size in this room";
  // The record holds the figure's reference point, the grid his standing point, so the fixed
  // distance between them is added first. The sum is made wider than int16 and cannot wrap round
  // into the grid.
  if (!CanStand(*where, saved.gLoadedOriginX + hero::kStandingFromReferenceX,
                saved.gLoadedOriginY + hero::kStandingFromReferenceY)) {
    return "not a spot he can stand on here";
  }
  // Only the first character is looked at. The hotel takes the zero character or Z, the harbour
  // nothing but Q.
  if (where->jungleScreens.find(saved.gJungleScreen.chars()[0]) == std::string_view::npos) {
    return "no jungle screen he can be on here";
  }
  for (const OnlyIn& o : kOnlyIn) {
    if (saved.*o.flag == kYes && room != o.room) return "doing what can only be done in another room";
  }
  for (const TakenFrom& t : Places()) {
    if (saved.*t.item == kYes && !OneOf(t.taken, saved.*t.place)) return "a thing held and still where it lay";
  }
  const auto held =
      std::count_if(ItemTable.begin(), ItemTable.end(), [&](const InventoryItem& i) { return i.held(saved); });
  // Exactly kItemsInPanel things still pass; one more is refused.
  if (held > kItemsInPanel) return "more things than the panel holds";
  return nullptr;
}

}  // namespace save
