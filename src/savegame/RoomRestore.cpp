// The loaded room back on the screen. The record holds only the room's number and the
// story; the pictures, hotspots and patches are rebuilt from them here, as a room entry
// would, but with no room to come from: every hotspot is hidden first.
#include "hero/Hero.h"
#include "panel/Panel.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveLoadForm.h"
#include "scenes/JungleMaze.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/PictureStores.h"
#include "scenes/RoomFlags.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"

namespace {

// In twips, as the next constant is; RestoreBar sets this width before it chooses a picture and
// uses the narrower one only for the exploded bar with nobody at the counter.
constexpr int kBarWidth = 1395;
constexpr int kExplodedBarWidth = 698;  // 697.5 twips, to the whole twip

// The scene table knows its hotspots by name only. ParkPfahl is a member of the main window, so it
// is caught here first; any other name is looked up among the panel's hotspots.
tk::Control& Thing(Game& game, const char* name) {
  Main& m = game.main();
  const QLatin1String n(name);
  if (n == QLatin1String("ParkPfahl")) return m.ParkPfahl;
  return game.panel->Hotspot(QString::fromLatin1(name));
}

}  // namespace

// Scans the room flags upward from 0, so the lowest room whose flag is kYes wins. With no flag set
// the answer is 20, a number SetCurrentRoom would refuse.
int16_t SaveGame::GetCurrentRoom() const {
  for (int room = 0; room < kRoomCount; ++room)
    if (RoomFlag(game_.g, room) == kYes) return int16_t(room);
  return 20;
}

// Raises the flag of the given room and clears no other. As GetCurrentRoom takes the lowest flag
// set, the flag of the room left behind must already be down when this is called. A number outside
// 0 to kRoomCount - 1 brings the wrong-file message and then ends the program.
void SaveGame::SetCurrentRoom(int16_t room) {
  if (room >= 0 && room < kRoomCount) {
    RoomFlag(game_.g, room) = kYes;
    return;
  }
  SayWrongFile();
  game_.host.endProgram();
}

void SaveGame::HideInventoryItems() {
  for (tk::Image* item : game_.panel->Items()) item->setVisible(false);
}

// Works from the room number the load window kept in mLoadedRoom, so that window must still be the
// one that did the load. The flag is set before CurrentRoom reads it back, and everything is
// hidden before RestoreRoom shows what belongs to the room.
void SaveGame::RestoreRoomAfterLoad() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Scenes& scenes = *game_.scenes;
  Shell& shell = *game_.shell;
  const int16_t room = saveLoadForm().mLoadedRoom;

  // The store this room does not use goes; the other comes back at its first patch.
  if (room < kBusDeparture) {
    scenes.pictures2().Unload();
  } else {
    scenes.pictures().Unload();
  }
  SetCurrentRoom(room);
  scenes.HideAllHotspots();
  game_.panel->ArrangeInventory();
  // The blinking picture and its timer are put out for every room; RestoreRoom turns the timer on
  // again for the playhouse street and the girl's room.
  m.PlayBlink.setVisible(false);
  m.Blinken.setEnabled(false);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&m.PlayGirlWeg, &m.BarBackground,
                                                            &game_.panel->Hotspot(QStringLiteral("Label1")),
                                                            &game_.panel->Hotspot(QStringLiteral("PlayInDoor"))})
    c->setVisible(false);

  // The bus departure and the journey are passed over: they are not rooms the game saves in, and
  // RestoreRoom has no case for them.
  const int current = CurrentRoom(g);
  if (current >= 0 && current != kBusDeparture && current != kJourney) RestoreRoom(current);

  game_.panel->ArrangeInventory();
  // All four pieces are stopped first, so the one chosen below does not start beside another still
  // playing. Piece 3 belongs to the jungle path flag, piece 1 to everything else.
  for (int piece = 1; piece <= 4; ++piece) shell.StopMusic(piece);
  shell.PlayMusic(g.gInJunglePath == kYes ? 3 : 1);
  g.gWalkRefY = int16_t(m.yLauf.value());
  g.gWalkRefX = int16_t(m.xLauf.value());
}

// Builds the room in layers: background, scene box, the table's hotspots, then the changes the
// story has made. A case that breaks leaves showing Bild1 to the last line; the two that return
// have shown it themselves and also start the blink timer.
void SaveGame::RestoreRoom(int room) {
  GameState& g = game_.g;
  Main& m = game_.main();
  Scenes& scenes = *game_.scenes;
  const Scene& s = SceneTable()[size_t(room)];
  const auto show = [this](const char* name, bool on) { Thing(game_, name).setVisible(on); };

  // Hidden while it is moved and given its new picture; each way out of this method shows it
  // again.
  m.Bild1.setVisible(false);
  // The agency stands as it is once its entrance has shut behind the hero.
  const bool secondStage = room == kTravelAgency && s.background2 != 0;
  m.Background.setPicture(tk::BuiltInBitmap(secondStage ? s.background2 : s.background));
  m.Bild1.Move(s.left, s.top, s.width, s.height);
  m.Bild1.setPicture(tk::BuiltInBitmap(secondStage ? s.box2 : s.box));
  for (const char* name : s.hotspots) show(name, true);

  switch (room) {
    case kPlayhouseStreet:
      // The loop above has shown every hotspot of the room, so a thing already taken must have its
      // own hidden again; one still lying there is drawn instead.
      if (g.gPhonePaperTaken != 0) {
        show("PlayT3o", false);
      } else {
        scenes.DrawPaperNoteSprite();
      }
      m.Bild1.setVisible(true);
      scenes.OpenCurtains();
      m.PlayBlink.setVisible(true);
      m.Blinken.setEnabled(true);
      m.PlayGirlWeg.setVisible(g.gGirlAway == kYes);
      return;
    case kBar:
      RestoreBar();
      break;
    case kPlayhouseHall:
      if (g.gPenTaken != 0) {
        show("PlayInPen", false);
      } else {
        scenes.DrawPenSprite();
      }
      break;
    case kGirlsRoom:
      if (g.gHasStrawHat == kYes) {
        scenes.PatchScene(kHatGonePatch);
        show("gZiHut", false);
      }
      m.Bild1.setVisible(true);
      m.Blinken.setEnabled(true);
      return;
    case kHeroRoom:
      show("ZiCase", g.gHasCase != kYes);
      if (g.gHasCase == kYes) scenes.PatchScene(kCaseGonePatch);
      if (g.gHasPainting == kYes) {
        scenes.PatchScene(kPaintingGonePatch);
        m.Bild1.setAutoRedraw(true);
      }
      // Only state 2 gets the open-safe patch; 0, 1 and 5 leave the wall without it.
      if (g.gSafeState == 2) {
        scenes.PatchScene(kSafeOpenPatch);
        m.Bild1.setAutoRedraw(true);
      }
      // Either flag means the cord has left the room, so its patch is drawn and its hotspot hidden
      // in both cases.
      if (g.gHasCord == kYes || g.gHasMoneyFishingPole == kYes) {
        scenes.PatchScene(kCordCutPatch);
        m.Bild1.setAutoRedraw(true);
        show("ZiSchnur", false);
      }
      break;
    case kHotel:
      if (g.gHasSwimmingTrunks == kYes) {
        show("HotelBadehose", false);
        scenes.PatchSceneFromStore2(kTrunksGonePatch);
      }
      break;
    case kJunglePath:
      RestoreJungleScreen();
      break;
    case kHarbour:
      if (g.gInCubicle == kYes) RestoreCubicle();
      if (g.gHasFishingPole == kYes) {
        scenes.PatchBackground(kFishermanPatch);
        scenes.PatchBackground(kFishermanPolePatch);
      }
      break;
    default:
      break;  // the house street, the stores, the zebra crossing, the bus stop, the park, the agency
  }
  m.Bild1.setVisible(true);
}

// Chooses the close-up from three things: whether he sits, whether the bar has exploded and
// whether both drinks are ordered. Standing in an intact bar matches no branch, and BarBackground
// stays hidden as RestoreRoomAfterLoad left it.
void SaveGame::RestoreBar() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Pictures& p = game_.scenes->pictures();
  tk::PictureBox& close = m.BarBackground;
  const auto clearScene = [&m] {
    m.Bild1.setAutoRedraw(true);
    m.Bild1.Cls();
    m.Bild1.setAutoRedraw(false);
  };
  // The last branch narrows this control, and the width would outlast another load, so it is set
  // back first.
  close.setWidth(kBarWidth);
  const bool sitting = g.gSittingAtBar == kYes, intact = g.gBarExploded == 0;
  if (sitting && intact && g.gHeroDrink < 0 && g.gBarkeeperDrink < 0) {
    close.setPicture(p.BarVaroSitzt.picture());
    close.setVisible(true);
    clearScene();
    // Pose -10 means the hero is not drawn; the close-up already shows him sitting.
    g.gHeroPose = -10;
  } else if (sitting && intact && g.gHeroDrink >= 0 && g.gBarkeeperDrink >= 0) {
    close.setPicture(p.BarBeideHaben.picture());
    // A drink the bar does not pour stays off the counter.
    const bool known = g.gHeroDrink < int16_t(p.BarJovosDrink.size()) &&
                       g.gBarkeeperDrink < int16_t(p.BarBrandonsDrink.size());
    if (known) {
      m.BarJovosDrink.setPicture(p.BarJovosDrink[size_t(g.gHeroDrink)]->picture());
      m.BarBrandonsDrink.setPicture(p.BarBrandonsDrink[size_t(g.gBarkeeperDrink)]->picture());
    }
    m.BarJovosDrink.setVisible(known);
    m.BarBrandonsDrink.setVisible(known);
    close.setVisible(true);
    g.gHeroPose = -10;
  } else if (g.gSittingAtBar == kYes && g.gBarExploded == kYes) {
    close.setPicture(p.BarExplosion[5]->picture());
    close.setWidth(kBarWidth);
    close.setVisible(true);
    clearScene();
    g.gHeroPose = -10;
  } else if (g.gSittingAtBar == 0 && g.gBarExploded == kYes) {
    close.setPicture(p.BarExploded.picture());
    close.setWidth(kExplodedBarWidth);
    // The pose is left as the record gave it, because here he is not part of the picture.
    close.setVisible(true);
  }
}

// The letter in gJungleScreen picks the screen. One with a sign gets its patch, the others the
// plain box of the jungle path; screens C and F show the gas or the chain saw only while its flag
// is still 0.
void SaveGame::RestoreJungleScreen() {
  GameState& g = game_.g;
  Main& m = game_.main();
  const char screen = g.gJungleScreen.chars()[0];
  const std::optional<SpritePatch> sign = jungle::SignOf(screen);
  if (sign) {
    game_.scenes->PatchSceneFromStore2(*sign);
  } else {
    m.Bild1.setPicture(tk::BuiltInBitmap(SceneTable()[kJunglePath].box));
  }
  if (screen == 'C') game_.panel->Hotspot(QStringLiteral("JungleGas")).setVisible(g.gHasGas == 0);
  if (screen == 'F') game_.panel->Hotspot(QStringLiteral("JungleChain")).setVisible(g.gHasChainSaw == 0);
}

// Inside the cubicle the hero is not drawn: the shut cubicle shows what he wears, each worn
// thing's flag being 0 while he is in there.
void SaveGame::RestoreCubicle() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Scenes& scenes = *game_.scenes;
  m.Bild1.setAutoRedraw(true);
  m.Bild1.Cls();
  g.gHeroPose = -10;
  // The inside comes first and the worn things after it, so that they lie on top.
  scenes.PatchSceneFromStore2(kCubicleInsidePatch);
  if (g.gHasSwimmingTrunks == 0) scenes.PatchSceneFromStore2(kCubicleTrunksPatch);
  if (g.gHasGlasses == 0) scenes.PatchSceneFromStore2(kCubicleGlassesPatch);
  if (g.gHasStrawHat == 0) scenes.PatchSceneFromStore2(kCubicleHatPatch);
}

// Scales first, then moves the figure by the distance between the loaded reference point and the
// one before the load: 2400 loaded against 1800 before gives gFigureDX 600. One growth or
// shrinking is enough, as the accepted sizes are only 9 and 10. Without a positive loaded point
// nothing is touched.
void SaveGame::AdjustFigureAfterLoad() {
  GameState& g = game_.g;
  Hero& hero = *game_.hero;
  const SaveLoadForm& form = saveLoadForm();
  if (g.gLoadedOriginX <= 0 || g.gLoadedOriginY <= 0) return;
  if (g.gFigureSizeBeforeLoad < g.gFigureSizeAfterLoad) hero.GrowHero();
  if (g.gFigureSizeBeforeLoad > g.gFigureSizeAfterLoad) hero.ShrinkHero();
  g.gFigureDX = int16_t(g.gLoadedOriginX - form.mOriginXBefore);
  g.gFigureDY = int16_t(g.gLoadedOriginY - form.mOriginYBefore);
  hero.MoveFigureBy();
}
