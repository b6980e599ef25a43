/*
 * Holds one fixed row for each spot of the scenes that answers the mouse: where its control lies,
 * which room it belongs to and how its name joins the sentence line. The panel builds the controls
 * in row order and then uses the row number for hover, click and script alike, so a row's position
 * is its identity while the program runs. HotspotIndex turns a control name into that number for
 * code that knows the spot by name.
 */
#include "panel/HotspotTable.h"

#include <cstring>

namespace {

// The rectangle counts from the container's corner, so equal numbers can mean different places:
// PlayFenster at 0, 0 starts at the corner of the whole picture, HotelBadehose at 0, 0 at the
// corner of the scene box. A negative value is allowed, as in ZiCase, which begins 50 twips left
// of the box.
constexpr auto B = HotspotContainer::Bild1;
// Measured from the whole picture, so these spots stay where they are when a room places the scene
// box elsewhere.
constexpr auto G = HotspotContainer::Background;
// Label1 lies inside another hotspot, the close-up. By the table's numbers its 1000, 340 falls
// near 3960 + 1000 = 4960 and 1070 + 340 = 1410 in the window.
constexpr auto C = HotspotContainer::BarBackground;
// Used by the BarBackground row, whose picture box already exists. MakeHotspots takes over such a
// box without reading the row's container or rectangle, so changing them here does not move it.
constexpr auto M = HotspotContainer::Main;
// Builds on the stored prefix, not on the caption, so the last name drops out: with the prefix
// "USE ", moving between two cables turns "USE YELLOW CABLE" into "USE BLUE CABLE".
constexpr auto Replace = HoverRule::ReplaceName;
// Leaves gSentencePrefix as it was. A second spot adds nothing until gHoverNameShown is back at 0.
constexpr auto Once = HoverRule::AppendOnce;
// Waits for gHoverNameShown in the same way, but first keeps the caption without the name, so the
// sentence can later be rebuilt from it.
constexpr auto Store = HoverRule::StorePrefixAndAppend;
// The name column is used as it stands. The drawers, the safe and the fisherman leave that column
// empty because HotspotName works out their text, while the bar close-up still takes its name from
// the column.
constexpr auto No = SpecialHover::None;

}  // namespace

// Names are compared letter for letter by the click scripts: keep them exactly as they are.
const std::array<HotspotRow, kHotspotCount> HotspotTable = {{
    // 0 house street
    {"HausTuer", false, B, 5640, 1470, 735, 1095, true, 0, "DOOR", Store, No},
    {"HausKlingeln", false, B, 4680, 1710, 735, 345, true, 0, "DOORBELL", Store, No},
    {"HausKaugummiautomat", false, B, 1080, 870, 615, 855, true, 0, "CHEWING GUM MACHINE", Store, No},
    // 1 hero's room
    {"ZiCase", false, B, -50, 1670, 855, 375, false, 1, "SUITCASE", Once, No},
    {"ZiSchub1", false, B, 2350, 990, 495, 135, false, 1, "", Replace, SpecialHover::Drawer1},
    {"ZiSchub2", false, B, 2350, 1125, 495, 135, false, 1, "", Replace, SpecialHover::Drawer2},
    {"ZiSchnur", false, B, 1870, 590, 135, 135, false, 1, "CORD", Once, No},
    {"ZiSafe", false, B, 6670, 110, 495, 735, false, 1, "", Once, SpecialHover::Safe},
    {"ZiSegendo", false, B, 6910, 2030, 255, 255, false, 1, "SEGENDO", Once, No},
    // 2 playhouse street
    {"PlayFenster", false, G, 0, 0, 2635, 1450, false, 2, "WINDOWS", Store, No},
    {"PlayGirlWeg", true, G, 150, 80, 2480, 1370, false, 2, "WINDOWS", Store, No},
    {"PlayEingang", false, B, 2280, 0, 2415, 1200, false, 2, "ENTRANCE", Store, No},
    {"PlayBusch", false, B, 5880, 800, 1095, 615, false, 2, "BUSH", Once, No},
    {"PlayTelefonzelle", false, B, 7600, 270, 240, 520, false, 2, "TELEPHONE", Store, No},
    {"PlayTKnopf", false, B, 7480, 600, 100, 90, false, 2, "BUTTON", Once, No},
    {"PlayTBox", false, B, 7480, 720, 100, 90, false, 2, "BOX", Once, No},
    {"PlayT3o", false, B, 8100, 360, 200, 280, false, 2, "PIECE OF PAPER", Once, No},
    {"PlayGulli", false, B, 840, 1700, 560, 275, false, 2, "STORM SEWER", Store, No},
    // 3 playhouse hall
    {"PlayInDoor", false, B, 3480, 120, 495, 1095, false, 3, "DOOR", Store, No},
    {"PlayInSchluesselloch", false, B, 3180, 800, 135, 135, false, 3, "KEYHOLE", Once, No},
    {"PlayInTuerspalt", false, B, 3180, 1320, 815, 135, false, 3, "DOOR SPLIT", Once, No},
    {"PlayInTyp", false, B, 2520, 1200, 495, 1095, false, 3, "SLEEPING MAN", Once, No},
    {"PlayInPen", false, B, 480, 800, 255, 100, false, 3, "PEN", Once, No},
    // 4 girl's room
    {"gZiHut", false, B, 4560, 240, 255, 375, false, 4, "STRAW HAT", Once, No},
    {"gZiMLoch", false, B, 3600, 1200, 255, 255, false, 4, "MOUSEHOLE", Once, No},
    {"gZiBoden", false, B, 2520, 960, 255, 375, false, 4, "FLOOR TILES", Once, No},
    // 5 bus stop
    {"BusBus", false, G, 4920, 480, 4695, 1095, false, 5, "BUS", Store, No},
    {"BusBank", false, B, 4920, 720, 1455, 615, false, 5, "BENCH", Store, No},
    {"BusBin", false, B, 6480, 600, 375, 615, false, 5, "TRASH-CAN", Store, No},
    {"BusGulli", false, B, 3720, 1680, 615, 255, false, 5, "STORM SEWER", Store, No},
    // 6 park
    {"ParkDealer", false, B, 600, 84, 495, 1215, false, 6, "UGLY MAN", Once, No},
    {"ParkBin", false, B, 1440, 564, 495, 615, false, 6, "TRASH-CAN", Once, No},
    // 7 bar
    {"CockBrandon", false, G, 3960, 1200, 495, 495, false, 7, "BARKEEPER BRANDON", Store, No},
    {"CockStuhl", false, G, 5040, 1920, 650, 700, false, 7, "CHAIR", Replace, No},
    {"BarTyp", false, B, 240, 0, 375, 1215, false, 7, "JOE JOBS [THE JOBDEALER]", Store, No},
    {"BarBackground", true, M, 3960, 1070, 1395, 1395, false, 7, "BARKEEPER BRANDON", Replace,
     SpecialHover::BarCloseUp},
    {"Label1", false, C, 1000, 340, 500, 955, false, 7, "CHAIR", Replace, No},
    // 8 travel agency: the cables overlap their neighbours by 10 twips
    {"TravelTyp", false, G, 8280, 2760, 495, 735, false, 8, "MR. LENNY O'TRAVEL", Store, No},
    {"TravelCYellow", false, B, 4800, 1200, 255, 130, false, 8, "YELLOW CABLE", Replace, No},
    {"TravelCBlue", false, B, 4800, 1320, 255, 130, false, 8, "BLUE CABLE", Replace, No},
    {"TravelCred", false, B, 4800, 1440, 255, 130, false, 8, "RED CABLE", Replace, No},
    {"TravelCGreen", false, B, 4800, 1560, 255, 130, false, 8, "GREEN CABLE", Replace, No},
    // 9 stores
    {"StoresDoorC", false, B, 7320, 0, 615, 1095, false, 9, "DOOR", Store, No},
    {"StoresGulli", false, G, 7200, 4500, 615, 135, false, 9, "STORM SEWER", Store, No},
    // 10 zebra crossing
    {"ZebraGulli", false, B, 1440, 2040, 735, 375, false, 10, "STORM SEWER", Store, No},
    // 13 hotel
    {"HotelDoor", false, B, 1650, 1920, 1215, 1125, false, 13, "DOOR", Once, No},
    {"HotelMauer", false, B, 3360, 2320, 1335, 750, false, 13, "WALL", Once, No},
    {"HotelFernglas", false, B, 4920, 2040, 375, 1095, false, 13, "TELESCOPE", Once, No},
    {"HotelSchild", false, G, 8160, 2400, 750, 1335, false, 13, "SIGN", Once, No},
    {"HotelStadt", false, G, 5520, 600, 2175, 1095, false, 13, "CITY", Once, No},
    {"HotelBadehose", false, B, 0, 0, 255, 375, false, 13, "TRUNKS", Once, No},
    // 14 jungle path
    {"PfadSchild", false, B, 2040, 600, 750, 735, false, 14, "SIGN", Once, No},
    {"JungleGas", false, B, 1320, 600, 375, 135, false, 14, "HIDDEN THING", Once, No},
    {"JungleChain", false, B, 3240, 600, 375, 135, false, 14, "HIDDEN THING", Once, No},
    // 15 harbour
    {"HafenUmkleide", false, B, 4560, 0, 735, 1215, false, 15, "CUBICLE", Once, No},
    {"HafenCoolWater", false, G, 5760, 4080, 3855, 615, false, 15, "WATER", Once, No},
    {"HafenFischersFritze", false, G, 6480, 2640, 735, 1335, false, 15, "", Once, SpecialHover::Fisherman},
}};

// A linear search is enough, since the hover and click callbacks carry their row number and need
// no lookup. The result also indexes the panel's hotspots_ and scripts_.
int HotspotIndex(const char* control) {
  // kHotspotCount has to match the rows: a larger count would leave rows with a null control,
  // which strcmp cannot take.
  for (int i = 0; i < kHotspotCount; ++i) {
    // Case counts: "TravelCred" is found, "TravelCRed" is not.
    if (std::strcmp(HotspotTable[i].control, control) == 0) return i;
  }
  // Callers must test for -1 before indexing; the panel's lookups by name throw out_of_range.
  return -1;
}
