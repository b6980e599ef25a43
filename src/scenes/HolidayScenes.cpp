#include <QColor>

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "scenes/JungleMaze.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/PictureStores.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"

namespace {

const QColor kBlue(0, 0, 255), kYellow(255, 255, 0);

// The bus's route on the map, dot by dot, in twips on the scene box; each pause is the
// Delay count run before its dot.
struct RouteDot {
  int x, y;
  bool blue;
  int pause;
};

constexpr RouteDot kRoute[] = {
    {1560, 2040, true, 0},       {1680, 1800, false, 15000}, {1800, 1680, false, 15000},
    {2760, 2040, false, 45000},  {3000, 2040, false, 15000}, {3240, 1920, false, 15000},
    {3360, 1800, false, 15000},  {3960, 1920, false, 45000}, {4320, 1920, false, 15000},
    {4560, 1920, false, 15000},  {4800, 2040, false, 15000}, {5040, 1920, false, 15000},
    {5880, 2040, false, 45000},  {6120, 1800, false, 15000}, {6360, 1800, false, 15000},
    {6600, 1800, true, 15000},   {6480, 1800, false, 30000}, {6240, 1800, false, 15000},
    {6000, 1920, false, 15000},  {5880, 2070, false, 15000}, {6000, 2080, false, 15000},
    {6120, 2040, false, 15000},  {6240, 2040, true, 15000},
};
constexpr int kDotRadius = 50;

}  // namespace

// The holiday has no way back to the town: the journey ends in the hotel, and from there
// the jungle path leads to the harbour.
void Scenes::GoToHolidayScene(const QString& key) {
  if (key == QLatin1String("Happi")) {
    Journey();
  } else if (key == QLatin1String("Hotel")) {
    Hotel();
  } else if (key == QLatin1String("Dschungelpfad")) {
    JunglePath();
  } else if (key == QLatin1String("Hafen")) {
    Harbour();
  } else {
    game_.host.beep();
  }
  TakeWalkReference();
  game_.panel->ResetSentence();
}

// The bus ride on the map. Delay lets no event run: the player only watches.
void Scenes::Journey() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Shell& shell = *game_.shell;
  tk::PictureBox& box = m.Bild1;

  g.gHeroPose = 0;
  box.setVisible(false);
  Lay(kJourney);
  box.setVisible(true);
  ClearRoomFlags();
  g.gInJourney = kYes;
  OpenCurtains();
  shell.StopMusic(1);
  shell.PlayMusic(2);

  box.setFillSolid(true);
  const auto say = [&](const QString& text) {
    game_.host.showCursor(true);
    game_.MsgBox(text, QStringLiteral("Varo:"));
    game_.host.showCursor(false);
  };
  for (size_t i = 0; i < std::size(kRoute); ++i) {
    const RouteDot& dot = kRoute[i];
    const int number = int(i) + 1;
    if (number > 1) {
      // The dot just drawn stays on the screen through the pause.
      box.setAutoRedraw(false);
      shell.Delay(dot.pause);
      box.setAutoRedraw(true);
    } else {
      box.setAutoRedraw(true);
    }
    if (number == 10) {
      // The journey's piece starts again from its beginning.
      shell.StopMusic(2);
      shell.PlayMusic(2);
    }
    if (number == 17) {
      say(QStringLiteral("Wow. I didn't expect so much") + g.gMsgSeparator.qstr() +
          QStringLiteral("for just a few bucks..."));
    }
    if (number == 18) say(QStringLiteral("Hey. Where are we going?? Let me out of here!!"));
    const QColor colour = dot.blue ? kBlue : kYellow;
    box.setFillColor(colour);
    box.DrawCircle(dot.x, dot.y, kDotRadius, colour);
  }
  shell.StopMusic(2);
  box.setAutoRedraw(false);
  shell.Delay(50000);
  // From here on only the second store serves patches.
  pictures_->Unload();
  // gInJourney is still set: the hotel knows he comes off the bus.
  Hotel();
}

void Scenes::Hotel() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  const bool fromJourney = g.gInJourney == kYes, fromJungle = g.gInJunglePath == kYes;

  g.gFigureSize = 10;
  m.Bild1.setVisible(false);
  Lay(kHotel);
  Show({"HotelBadehose", "HotelDoor", "HotelFernglas", "HotelMauer", "HotelSchild", "HotelStadt"}, true);
  if (g.gHasSwimmingTrunks == kYes) {
    Show({"HotelBadehose"}, false);
    PatchSceneFromStore2(kTrunksGonePatch);
  }
  if (fromJourney) {
    hero.GrowHero();  // he left the town small
    Place(2550, 3880);
  } else if (fromJungle) {
    Show({"PfadSchild"}, false);
    Place(4230, 3160);
  }
  m.Bild1.setVisible(true);
  m.Bild1.setAutoRedraw(true);
  if (fromJourney) hero.DrawHeroBack();
  if (fromJungle) hero.DrawHeroFront();

  // The player has his hands back.
  game_.host.showCursor(true);
  m.xLauf.setEnabled(true);
  m.yLauf.setEnabled(true);
  m.cmdSave.setEnabled(true);
  m.cmdLoad.setEnabled(true);
  if (fromJourney) {
    game_.MsgBox(QStringLiteral("No. No way!! I won't spent my night") + g.gMsgSeparator.qstr() +
                     QStringLiteral("in THIS tumbledown shanty."),
                 QStringLiteral("Varo:"));
  }
  ClearRoomFlags();
  g.gInHotel = kYes;
  game_.shell->PlayMusic(1);
}

void Scenes::JunglePath() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  const bool fromHotel = g.gInHotel == kYes, fromHarbour = g.gInHarbour == kYes;

  game_.shell->StopMusic(1);
  g.gFigureSize = 10;
  m.Bild1.setVisible(false);
  Lay(kJunglePath);  // screen A
  if (fromHarbour) PatchSceneFromStore2(jungle::kSignD);
  if (fromHotel) {
    Show({"HotelBadehose", "HotelDoor", "HotelFernglas", "HotelMauer", "HotelSchild", "HotelStadt"}, false);
    g.gJungleScreen = "A";
  } else if (fromHarbour) {
    Show({"HafenCoolWater", "HafenUmkleide", "HafenFischersFritze"}, false);
    g.gJungleScreen = "D";
  }
  Show({"PfadSchild"}, true);
  m.Bild1.setVisible(true);
  game_.shell->PlayMusic(3);
  if (fromHotel) {
    Place(2250, 2800);
  } else if (fromHarbour) {
    Place(570, 1360);
  } else {
    hero.MoveFigureBy();  // no origin of its own: the offsets of the last placement
  }

  if (fromHotel) {
    ClearRoomFlags();
    g.gInJunglePath = kYes;
    for (int i = 0; i < 2; ++i) hero.WalkUp();
  } else if (fromHarbour) {
    ClearRoomFlags();
    g.gInJunglePath = kYes;
    m.Bild1.setAutoRedraw(true);
    hero.DrawHeroRight();
    m.Bild1.setAutoRedraw(false);
    for (int i = 0; i < 3; ++i) hero.WalkRight();
  }
}

void Scenes::Harbour() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;

  game_.shell->StopMusic(3);
  game_.shell->PlayMusic(1);
  g.gFigureSize = 10;
  m.Bild1.setVisible(false);
  Lay(kHarbour);
  Show({"PfadSchild", "JungleChain", "JungleGas"}, false);
  Show({"HafenCoolWater", "HafenUmkleide", "HafenFischersFritze"}, true);
  if (g.gHasFishingPole == kYes) {
    PatchBackground(kFishermanPatch);
    PatchBackground(kFishermanPolePatch);
  }
  m.Bild1.setVisible(true);
  Place(-270, 1630);
  ClearRoomFlags();
  g.gInHarbour = kYes;
  for (int i = 0; i < 3; ++i) hero.WalkRight();
}
