/*
 * Holds the fixed data of the sixteen rooms and converts a scene box from twips to pixels.
 * Scenes::Lay picks a room's row by index and takes its pictures and box from it.
 */
#include "scenes/SceneTable.h"

#include "toolkit/Twips.h"

// The table is built at the first call and then shared, so the reference stays valid while the
// program runs. Rows have to stand in Room order, because Lay and TravelAgency index by room
// number without looking at the number field.
const std::array<Scene, kRoomCount>& SceneTable() {
  // A key need not be unique: Busplatz stands for both kBusStop and kBusDeparture. The first row
  // reads as bitmaps 134 and 135, no second stage, a box at 2160, 1650 of 7215 by 2895 twips, size
  // 10, three hotspots and music 1.
  static const std::array<Scene, kRoomCount> table = {{
      {kHouseStreet, "BildHaus", 134, 135, 0, 0, 2160, 1650, 7215, 2895, 10,
       {"HausTuer", "HausKlingeln", "HausKaugummiautomat"}, 1},
      {kHeroRoom, "HalliGalli", 113, 112, 0, 0, 1850, 2170, 7290, 2505, 10,
       {"ZiSafe", "ZiSchnur", "ZiSchub1", "ZiSchub2", "ZiSegendo", "ZiCase"}, 1},
      {kPlayhouseStreet, "PlayHouse", 137, 136, 0, 0, 0, 2540, 9615, 1920, 9,
       {"PlayFenster", "PlayEingang", "PlayBusch", "PlayTelefonzelle", "PlayT3o", "PlayTBox", "PlayTKnopf",
        "PlayGulli"},
       1},
      {kPlayhouseHall, "PlayInnen", 118, 117, 0, 0, 0, 2205, 5280, 2395, 10,
       {"PlayInTuerspalt", "PlayInTyp", "PlayInSchluesselloch", "PlayInPen", "PlayInDoor"}, 1},
      {kGirlsRoom, "PlayInnen2", 115, 114, 0, 0, 1740, 1480, 4890, 3180, 10, {"gZiBoden", "gZiMLoch", "gZiHut"}, 1},
      {kBusStop, "Busplatz", 138, 132, 0, 0, 0, 2610, 9300, 1890, 9, {"BusBus", "BusBin", "BusBank", "BusGulli"}, 1},
      {kPark, "Park", 120, 119, 0, 0, 0, 2196, 4920, 2495, 10, {"ParkPfahl", "ParkBin", "ParkDealer"}, 1},
      {kBar, "Cocktail", 126, 127, 0, 0, 5280, 1000, 4320, 1800, 10, {"CockBrandon", "CockStuhl", "Label1", "BarTyp"},
       1},
      {kTravelAgency, "Travel", 123, 122, 124, 125, 2840, 2280, 5415, 2055, 10,
       {"TravelTyp", "TravelCred", "TravelCGreen", "TravelCYellow", "TravelCBlue"}, 1},
      {kStores, "Stores", 131, 133, 0, 0, 210, 2900, 9300, 1680, 9, {"StoresGulli", "StoresDoorC"}, 1},
      {kZebraCrossing, "Zebra", 130, 129, 0, 0, 0, 740, 6030, 3750, 10, {"ZebraGulli"}, 1},
      {kBusDeparture, "Busplatz", 110, 109, 0, 0, 0, 2320, 6060, 2475, 9, {}, 1},
      {kJourney, "Happi", 106, 105, 0, 0, 820, 840, 7935, 3150, 0, {}, 2},
      {kHotel, "Hotel", 108, 107, 0, 0, 0, 570, 5325, 4020, 10,
       {"HotelBadehose", "HotelDoor", "HotelFernglas", "HotelMauer", "HotelSchild", "HotelStadt"}, 1},
      {kJunglePath, "Dschungelpfad", 104, 103, 0, 0, 2430, 1955, 4875, 2850, 10, {"PfadSchild"}, 3},
      {kHarbour, "Hafen", 102, 101, 0, 0, 0, 1700, 6405, 1845, 10,
       {"HafenCoolWater", "HafenUmkleide", "HafenFischersFritze"}, 1},
  }};
  return table;
}

// Position and size are rounded separately, so the right edge is px(left) plus px(width), which
// can differ from px(left + width).
QRect BoxPixels(const Scene& scene) {
  return QRect(tk::px(scene.left), tk::px(scene.top), tk::px(scene.width), tk::px(scene.height));
}
