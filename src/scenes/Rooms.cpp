/*
 * Building blocks of the room entries: laying a room's pictures, switching hotspots by name,
 * placing the hero and clearing room flags. The side rooms call Lay before they bake patches,
 * since Lay assigns fresh pictures, and clear the flags just before setting their own.
 * GoToSideScene takes the walk reference last, once the hero has been placed.
 */
#include "hero/Hero.h"
#include "panel/Panel.h"
#include "scenes/RoomFlags.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

// Everything a room shows that HideAllHotspots takes away, in the order it goes.
const char* const kAllHotspots[] = {
    "HausKaugummiautomat", "HausKlingeln", "HausTuer", "PlayBusch", "PlayEingang", "PlayFenster", "PlayGulli",
    "PlayTelefonzelle", "PlayT3o", "PlayTBox", "PlayTKnopf", "StoresDoorC", "StoresGulli", "ZebraGulli",
    "BusBank", "BusBus", "BusBin", "BusGulli", "CockBrandon", "CockStuhl", "BarJovosDrink", "BarBrandonsDrink",
    "BarBackground", "TravelTyp", "TravelCred", "TravelCGreen", "TravelCYellow", "TravelCBlue", "ParkPfahl",
    "ParkBin", "ParkDealer", "PlayInTuerspalt", "PlayInTyp", "PlayInSchluesselloch", "PlayInPen", "BarTyp",
    "gZiBoden", "gZiMLoch", "gZiHut", "ZiCase", "ZiSafe", "ZiSchnur", "ZiSchub1", "ZiSchub2", "ZiSegendo",
    "HotelBadehose", "HotelDoor", "HotelFernglas", "HotelMauer", "HotelSchild", "HotelStadt", "PfadSchild",
    "HafenCoolWater", "HafenUmkleide", "HafenFischersFritze", "JungleChain", "JungleGas",
};

}  // namespace

// An entry that depends on where the hero came from has to read the old flags before this call, as
// PlayhouseHall does.
void Scenes::ClearRoomFlags() {
  for (int room = 0; room < kRoomCount; ++room) RoomFlag(game_.g, room) = 0;
}

void Scenes::HideAllHotspots() {
  for (const char* name : kAllHotspots) {
    // The park dealer's script keeps the pole standing.
    if (QLatin1String(name) == QLatin1String("ParkPfahl") && game_.g.gParkPoleKept != 0) continue;
    Thing(name).setVisible(false);
  }
}

// A flag counts only when it equals kYes; another nonzero value is treated as not owned.
int16_t Scenes::IsReadyToTravel() const {
  const GameState& g = game_.g;
  const bool packed = g.gHasCase == kYes && g.gHasCoin == kYes && g.gHasTickets == kYes && g.gHasStrawHat == kYes &&
                      g.gHasDictionary == kYes && g.gHasGoldBarDummy == kYes;
  // Dirt in the eyes does as well as the expensive glasses.
  return packed && (g.gHasGlasses == kYes || g.gHasDirt == kYes) ? kYes : kNo;
}

// Six names lead to controls of Main and every other name to the panel's hotspots, so a further
// picture box of Main needs its own line here before Show can reach it.
tk::Control& Scenes::Thing(const char* name) {
  Main& m = game_.main();
  const QLatin1String n(name);
  if (n == QLatin1String("ParkPfahl")) return m.ParkPfahl;
  if (n == QLatin1String("BarJovosDrink")) return m.BarJovosDrink;
  if (n == QLatin1String("BarBrandonsDrink")) return m.BarBrandonsDrink;
  if (n == QLatin1String("BarBackground")) return m.BarBackground;
  if (n == QLatin1String("PlayGirlWeg")) return m.PlayGirlWeg;
  if (n == QLatin1String("PlayBlink")) return m.PlayBlink;
  return game_.panel->Hotspot(QString::fromLatin1(name));
}

void Scenes::Show(std::initializer_list<const char*> names, bool on) {
  for (const char* name : names) Thing(name).setVisible(on);
}

// MoveFigureBy takes no arguments and works from the offsets in the game record, so the target is
// turned into a distance from the right view: with that view at x 4000, Place(4410, 1270) stores
// 410 in gFigureDX.
void Scenes::Place(int x, int y) {
  GameState& g = game_.g;
  g.gFigureDX = int16(x - g.gFigureRight[0]);
  g.gFigureDY = int16(y - g.gFigureRight[1]);
  game_.hero->MoveFigureBy();
}

void Scenes::PlaceKeepingHeight(int x) {
  GameState& g = game_.g;
  g.gFigureDX = int16(x - g.gFigureRight[0]);
  g.gFigureDY = 0;
  game_.hero->MoveFigureBy();
}

// Lays the first stage only; TravelAgency swaps in background2 and box2 itself.
void Scenes::Lay(int room) {
  Main& m = game_.main();
  const Scene& s = SceneTable()[size_t(room)];
  m.Background.setPicture(Bitmap(s.background));
  m.Bild1.Move(s.left, s.top, s.width, s.height);
  m.Bild1.setPicture(Bitmap(s.box));
}

void Scenes::TakeWalkReference() {
  GameState& g = game_.g;
  Main& m = game_.main();
  g.gWalkRefY = int16(m.yLauf.value());
  g.gWalkRefX = int16(m.xLauf.value());
}
