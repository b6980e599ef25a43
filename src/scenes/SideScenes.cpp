#include "hero/Hero.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/PictureStores.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

// The bar close-up after the explosion shows at half its width.
constexpr int kExplodedBarWidth = 698;  // 697.5 twips, to the whole twip

}  // namespace

// The six rooms that open off the town. The bar, the agency, the park and the hero's room
// have one way in each and never ask where the hero comes from.
void Scenes::GoToSideScene(const QString& key) {
  if (key == QLatin1String("Cocktail")) {
    Bar();
  } else if (key == QLatin1String("Travel")) {
    TravelAgency();
  } else if (key == QLatin1String("Park")) {
    Park();
  } else if (key == QLatin1String("PlayInnen")) {
    PlayhouseHall();
  } else if (key == QLatin1String("PlayInnen2")) {
    GirlsRoom();
  } else if (key == QLatin1String("HalliGalli")) {
    HeroRoom();
  } else {
    game_.host.beep();
  }
  TakeWalkReference();
}

void Scenes::Bar() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;

  g.gFigureSize = 10;
  m.Bild1.setVisible(false);
  Lay(kBar);
  Show({"StoresGulli", "StoresDoorC"}, false);
  Show({"CockBrandon", "CockStuhl", "Label1", "BarTyp"}, true);
  m.Bild1.setVisible(true);
  if (g.gBarExploded == kYes) {
    m.BarBackground.setPicture(pictures().BarExploded.picture());
    m.BarBackground.setWidth(kExplodedBarWidth);
    m.BarBackground.setVisible(true);
  }
  hero.GrowHero();
  Place(4410, 1270);
  ClearRoomFlags();
  g.gInBar = kYes;
  hero.WalkLeft();
}

// He is seen three times: where he stood in the shop fronts, grown inside the open
// entrance, and once the entrance has shut behind him.
void Scenes::TravelAgency() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  const Scene& s = SceneTable()[kTravelAgency];

  g.gFigureSize = 10;
  m.Bild1.setVisible(false);
  Lay(kTravelAgency);
  Show({"StoresGulli", "StoresDoorC"}, false);
  Show({"TravelTyp", "TravelCred", "TravelCGreen", "TravelCYellow", "TravelCBlue"}, true);
  m.Bild1.setVisible(true);
  ClearRoomFlags();
  g.gInTravelAgency = kYes;
  m.Bild1.setAutoRedraw(true);
  hero.DrawHeroRight();
  hero.GrowHero();
  Place(390, 1990);
  m.Bild1.setAutoRedraw(true);
  hero.DrawHeroRight();
  m.Background.setPicture(Bitmap(s.background2));
  m.Bild1.setPicture(Bitmap(s.box2));
  m.Bild1.setAutoRedraw(true);
  hero.DrawHeroRight();
  game_.MsgBox(QStringLiteral("Hi. How are you today?"), QStringLiteral("Travel Agent to Varo:"));
  game_.MsgBox(QStringLiteral("I'm fine. Thanks."), QStringLiteral("Varo:"));
}

// He keeps the size he had at the zebra crossing.
void Scenes::Park() {
  GameState& g = game_.g;
  Main& m = game_.main();

  m.Bild1.setVisible(false);
  Lay(kPark);
  Show({"ZebraGulli"}, false);
  Show({"ParkPfahl", "ParkBin", "ParkDealer"}, true);
  m.Bild1.setVisible(true);
  ClearRoomFlags();
  g.gInPark = kYes;
  m.Bild1.setAutoRedraw(true);
  Place(4170, 2470);
  m.Bild1.setAutoRedraw(true);
  game_.hero->WalkUp();
}

// In from the street or out of the girl's room; he stands facing right, no entry walk.
void Scenes::PlayhouseHall() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  const bool fromStreet = g.gInPlayhouseStreet == kYes, fromGirl = g.gInGirlsRoom == kYes;

  g.gFigureSize = 10;
  m.Blinken.setEnabled(false);
  m.Bild1.setVisible(false);
  Lay(kPlayhouseHall);
  Show({"PlayInTuerspalt", "PlayInTyp", "PlayInSchluesselloch", "PlayInPen", "PlayInDoor"}, true);
  if (fromStreet) {
    Show({"PlayBlink", "PlayGirlWeg", "PlayFenster", "PlayEingang", "PlayBusch", "PlayTelefonzelle", "PlayT3o",
          "PlayTBox", "PlayTKnopf", "PlayGulli"},
         false);
    hero.GrowHero();
  } else if (fromGirl) {
    Show({"gZiBoden", "gZiMLoch", "gZiHut"}, false);
  }
  if (g.gPenTaken != 0) {
    Show({"PlayInPen"}, false);
  } else {
    DrawPenSprite();
  }
  m.Bild1.setVisible(true);
  if (fromStreet) {
    Place(270, 2350);
  } else if (fromGirl) {
    Place(3630, 1630);
  } else {
    hero.MoveFigureBy();  // no way in from elsewhere: the last offsets again
  }
  ClearRoomFlags();
  g.gInPlayhouseHall = kYes;
  m.Bild1.setAutoRedraw(true);
  hero.DrawHeroRight();
  m.Bild1.setAutoRedraw(false);
}

void Scenes::GirlsRoom() {
  GameState& g = game_.g;
  Main& m = game_.main();

  g.gFigureSize = 10;
  m.Bild1.setVisible(false);
  Lay(kGirlsRoom);
  Show({"PlayInTuerspalt", "PlayInTyp", "PlayInSchluesselloch", "PlayInPen", "PlayInDoor"}, false);
  Show({"gZiBoden", "gZiMLoch", "gZiHut"}, true);
  ClearRoomFlags();
  g.gInGirlsRoom = kYes;
  if (g.gHasStrawHat == kYes) {
    PatchScene(kHatGonePatch);
    Show({"gZiHut"}, false);
  }
  m.Bild1.setVisible(true);
  Place(4830, 3070);
  game_.hero->WalkLeft();
  // Her two frames, once the gum lies on her floor; otherwise one tick switches it off.
  m.Blinken.setEnabled(true);
}

void Scenes::HeroRoom() {
  GameState& g = game_.g;
  Main& m = game_.main();

  g.gFigureSize = 10;
  m.Bild1.setVisible(false);
  Lay(kHeroRoom);
  Show({"HausKaugummiautomat", "HausTuer", "HausKlingeln"}, false);
  Show({"ZiSafe", "ZiSchnur", "ZiSchub1", "ZiSchub2", "ZiSegendo"}, true);
  if (g.gHasCase == kYes) {
    PatchScene(kCaseGonePatch);
    Show({"ZiCase"}, false);
  } else {
    Show({"ZiCase"}, true);
  }
  // Open over gone: both land on the same place, the open safe last.
  if (g.gHasPainting == kYes) {
    PatchScene(kPaintingGonePatch);
    m.Bild1.setAutoRedraw(true);
  }
  if (g.gSafeState == 2) {
    PatchScene(kSafeOpenPatch);
    m.Bild1.setAutoRedraw(true);
  }
  // Tied to the magnet the cord is still gone from the ceiling.
  if (g.gHasCord == kYes || g.gHasMoneyFishingPole == kYes) {
    PatchScene(kCordCutPatch);
    m.Bild1.setAutoRedraw(true);
    Show({"ZiSchnur"}, false);
  }
  m.Bild1.setVisible(true);
  Place(4770, 2350);
  ClearRoomFlags();
  g.gInHeroRoom = kYes;
  game_.hero->WalkUp();
}
