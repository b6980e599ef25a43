/*
 * Rebuilds the main window for each of the five town rooms. GoToTownScene picks the room by its
 * key, and that room's method first copies the origin flags into locals, because ClearRoomFlags
 * wipes them further down. It then swaps the pictures and controls of the old room for those of
 * the new one, and places the hero at the edge or door that matches his origin. From most sides he
 * also walks a step or more into the scene.
 */
#include "hero/Hero.h"
#include "scenes/PictureStores.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"

// The five town rooms. The room the hero comes from is the flag still set at the call;
// an origin a room has no row for beeps and leaves the scene half built.
void Scenes::GoToTownScene(const QString& key) {
  // The keys differ, so at most one of these runs. An unlisted key changes no room, yet the walk
  // reference is still taken.
  if (key == QLatin1String("Busplatz")) BusStopOrDeparture();
  if (key == QLatin1String("PlayHouse")) PlayhouseStreet();
  if (key == QLatin1String("BildHaus")) HouseStreet();
  if (key == QLatin1String("Stores")) Stores();
  if (key == QLatin1String("Zebra")) ZebraCrossing();
  // The entry walks moved the figure without the scroll bars: count from where they stand.
  TakeWalkReference();
}

// Serves two scenes under one key: the ordinary bus stop or, once IsReadyToTravel says yes, the
// departure, which runs straight on into the holiday scenes.
void Scenes::BusStopOrDeparture() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  const bool departure = IsReadyToTravel() == kYes;
  const bool fromHouse = g.gInHouseStreet == kYes, fromZebra = g.gInZebraCrossing == kYes;

  if (departure) {
    // The player only watches from here until the hotel. The introduction showed the
    // pointer once more than it hid it, so one hide would leave it on the screen.
    while (game_.host.showCursor(false) >= 0) {
    }
    m.xLauf.setEnabled(false);
    m.yLauf.setEnabled(false);
    m.cmdSave.setEnabled(false);
    m.cmdLoad.setEnabled(false);
    pictures2();
    m.Bild1.setVisible(false);
    Lay(kBusDeparture);
  } else {
    m.Bild1.setVisible(false);
    Lay(kBusStop);
  }
  // Size and shrinking belong together: HouseStreet and ZebraCrossing set 10 and call GrowHero
  // when he comes back from here. Dropping one half would put the two out of step.
  g.gFigureSize = 9;
  hero.ShrinkHero();
  if (fromHouse) {
    departure ? Place(2490, 1480) : Place(8370, 1360);
    Show({"HausTuer", "HausKlingeln", "HausKaugummiautomat"}, false);
  } else if (fromZebra) {
    departure ? Place(-30, 1480) : Place(-30, 1360);
    Show({"ZebraGulli"}, false);
  }
  if (!departure) Show({"BusBus", "BusBin", "BusBank", "BusGulli"}, true);
  m.Bild1.setVisible(true);

  if (fromHouse) {
    // The flags change before the walk, so the steps run under the new room's rules.
    ClearRoomFlags();
    if (departure) {
      g.gInBusDeparture = kYes;
      for (int i = 0; i < 2; ++i) hero.WalkDown();
      for (int i = 0; i < 7; ++i) hero.WalkRight();
    } else {
      g.gInBusStop = kYes;
      hero.WalkDown();
    }
  } else if (fromZebra) {
    ClearRoomFlags();
    if (departure) {
      g.gInBusDeparture = kYes;
      // Thirteen steps right in all, against seven from the house street, since he starts at x -30
      // and not at 2490.
      for (int i = 0; i < 7; ++i) hero.WalkRight();
      for (int i = 0; i < 2; ++i) hero.WalkDown();
      for (int i = 0; i < 6; ++i) hero.WalkRight();
    } else {
      g.gInBusStop = kYes;
      for (int i = 0; i < 2; ++i) hero.WalkRight();
    }
  } else {
    game_.host.beep();
  }

  if (departure) {
    CloseCurtains();
    game_.shell->PlayMusic(1);
    // This still runs inside GoToTownScene, so the walk reference is taken only after the holiday
    // scene's call has returned.
    GoToHolidayScene(QStringLiteral("Happi"));
  }
}

// The scene box stays hidden until the hero has been placed and has taken his entry step. Only
// then is he drawn, facing the way he came in, or to the front when he leaves the hall.
void Scenes::PlayhouseStreet() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  const bool fromStores = g.gInStores == kYes, fromHouse = g.gInHouseStreet == kYes,
             fromHall = g.gInPlayhouseHall == kYes;

  g.gFigureSize = 9;
  m.Bild1.setVisible(false);
  m.PlayBlink.setVisible(true);
  m.Blinken.setEnabled(true);
  Lay(kPlayhouseStreet);

  if (fromHouse) Show({"HausKaugummiautomat", "HausTuer", "HausKlingeln"}, false);
  if (fromStores) Show({"StoresGulli", "StoresDoorC"}, false);
  if (fromHall) Show({"PlayInTuerspalt", "PlayInTyp", "PlayInSchluesselloch", "PlayInPen", "PlayInDoor"}, false);
  Show({"PlayFenster", "PlayEingang", "PlayBusch", "PlayTelefonzelle", "PlayT3o", "PlayTBox", "PlayTKnopf",
        "PlayGulli"},
       true);
  if (g.gPhonePaperTaken != 0) {
    // The group above has just switched PlayT3o on, so for a taken paper it must be switched off
    // after that call.
    Show({"PlayT3o"}, false);
  } else {
    DrawPaperNoteSprite();
  }
  // The stores use size 9 as well, so from there he arrives already shrunk.
  if (!fromStores) hero.ShrinkHero();

  if (fromStores || fromHouse) {
    // The girl is at her window every second visit from the street, until the gum lies
    // on her floor.
    if (g.gGirlAway == kYes && g.gGumOnTiles == 0) {
      m.PlayGirlWeg.setVisible(false);
      g.gGirlAway = 0;
    } else {
      // A visit that finds gGirlAway at 0 shows PlayGirlWeg and sets the flag to -1; the next
      // finds -1, hides it and goes back to 0. Once gGumOnTiles is not 0, each such visit ends in
      // this branch.
      m.PlayGirlWeg.setVisible(true);
      g.gGirlAway = kYes;
    }
  }
  if (fromStores) {
    PlaceKeepingHeight(9330);
    ClearRoomFlags();
    g.gInPlayhouseStreet = kYes;
    hero.WalkLeft();
    m.Bild1.setVisible(true);
    m.Bild1.setAutoRedraw(true);
    hero.DrawHeroLeft();
  } else if (fromHouse) {
    Place(90, 1630);
    ClearRoomFlags();
    g.gInPlayhouseStreet = kYes;
    hero.WalkRight();
    m.Bild1.setVisible(true);
    m.Bild1.setAutoRedraw(true);
    hero.DrawHeroRight();
  } else if (fromHall) {
    // Coming out of the hall does not count as a visit: the window is shown as the flag says, and
    // the flag stays as it is.
    m.PlayGirlWeg.setVisible(g.gGirlAway == kYes);
    Place(3450, 1270);
    ClearRoomFlags();
    g.gInPlayhouseStreet = kYes;
    m.Bild1.setVisible(true);
    m.Bild1.setAutoRedraw(true);
    hero.DrawHeroFront();
  } else {
    game_.host.beep();
  }
}

void Scenes::HouseStreet() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  const bool fromPlayhouse = g.gInPlayhouseStreet == kYes, fromBusStop = g.gInBusStop == kYes,
             fromRoom = g.gInHeroRoom == kYes;

  if (fromPlayhouse) {
    // PlayhouseStreet started the timer and showed PlayBlink; left on, both would carry over into
    // this room.
    m.Blinken.setEnabled(false);
    m.PlayBlink.setVisible(false);
    m.PlayGirlWeg.setVisible(false);
  }
  g.gFigureSize = 10;
  m.Bild1.setVisible(false);
  // Done by hand instead of through Lay: both pictures come from controls of the first store, and
  // the scene table supplies only the box's place and size.
  const Scene& s = SceneTable()[kHouseStreet];
  Pictures& store = pictures();
  m.Background.setPicture(store.Pro2.picture());
  m.Bild1.setPicture(store.LochVonPro2.picture());
  m.Bild1.Move(s.left, s.top, s.width, s.height);

  if (fromPlayhouse) {
    Show({"PlayFenster", "PlayEingang", "PlayBusch", "PlayTelefonzelle", "PlayGulli", "PlayT3o", "PlayTBox",
          "PlayTKnopf"},
         false);
  }
  if (fromBusStop) Show({"BusBus", "BusBank", "BusBin", "BusGulli"}, false);
  if (fromRoom) Show({"ZiCase", "ZiSafe", "ZiSchnur", "ZiSchub1", "ZiSchub2", "ZiSegendo"}, false);
  Show({"HausTuer", "HausKlingeln", "HausKaugummiautomat"}, true);
  m.Bild1.setVisible(true);
  // The bus stop and the playhouse street use size 9, so from there he has to grow; from his own
  // room he is not resized.
  if (!fromRoom) hero.GrowHero();

  if (fromPlayhouse) {
    Place(6330, 2860);
    ClearRoomFlags();
    g.gInHouseStreet = kYes;
    hero.WalkLeft();
  } else if (fromBusStop) {
    Place(450, 1420);
    ClearRoomFlags();
    g.gInHouseStreet = kYes;
    for (int i = 0; i < 4; ++i) hero.WalkDown();
  } else if (fromRoom) {
    ClearRoomFlags();
    g.gInHouseStreet = kYes;
    Place(5490, 2860);
    m.Bild1.setAutoRedraw(true);
    hero.DrawHeroFront();
  } else {
    game_.host.beep();
  }
}

void Scenes::Stores() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  const bool fromPlayhouse = g.gInPlayhouseStreet == kYes, fromZebra = g.gInZebraCrossing == kYes,
             fromBar = g.gInBar == kYes, fromTravel = g.gInTravelAgency == kYes;

  // The playhouse street has size 9 too, so that way in needs no ShrinkHero; the other three call
  // it themselves.
  g.gFigureSize = 9;
  if (fromPlayhouse) {
    m.Blinken.setEnabled(false);
    Show({"PlayBlink", "PlayEingang", "PlayGulli", "PlayTelefonzelle", "PlayT3o", "PlayTBox", "PlayTKnopf",
          "PlayBusch", "PlayFenster", "PlayGirlWeg"},
         false);
  }
  if (fromZebra) Show({"ZebraGulli"}, false);
  if (fromBar) Show({"CockBrandon", "BarBackground", "CockStuhl", "BarTyp", "Label1"}, false);
  if (fromTravel) {
    Show({"TravelTyp", "TravelCred", "TravelCGreen", "TravelCYellow", "TravelCBlue"}, false);
    // A moment of the hero standing in the agency's open entrance.
    m.Bild1.setVisible(false);
    m.Background.setPicture(Bitmap(121));
    game_.shell->WaitSecondsBusy(1);
  }
  m.Bild1.setVisible(false);
  Lay(kStores);  // the agency's door shut
  Show({"StoresGulli", "StoresDoorC"}, true);

  if (fromPlayhouse) {
    m.Bild1.setVisible(true);
    PlaceKeepingHeight(330);
    ClearRoomFlags();
    g.gInStores = kYes;
    hero.WalkRight();
  } else if (fromZebra) {
    m.Bild1.setVisible(true);
    hero.ShrinkHero();
    Place(8730, 1630);
    ClearRoomFlags();
    g.gInStores = kYes;
    hero.WalkLeft();
  } else if (fromBar) {
    m.Bild1.setVisible(true);
    hero.ShrinkHero();
    Place(7470, 1270);
    ClearRoomFlags();
    g.gInStores = kYes;
    m.Bild1.setAutoRedraw(true);
    hero.DrawHeroFront();
  } else if (fromTravel) {
    hero.ShrinkHero();
    // Lay has just drawn the door shut, but the flag may still say open. SetTravelDoor(1) acts
    // only when the flag is 0, so without this reset the door could stay shut on the screen.
    g.gTravelDoorOpen = 0;
    Place(2850, 1630);
    ClearRoomFlags();
    g.gInStores = kYes;
    // Opening the door redraws the hero as well, so he has to be in his new place before this
    // call.
    SetTravelDoor(1);
    m.Bild1.setVisible(true);
    m.Bild1.setAutoRedraw(true);
    hero.DrawHeroLeft();
  } else {
    game_.host.beep();
  }
}

// The one room whose flag is set after its entry step: the step runs under the rules of
// the room the hero comes from.
void Scenes::ZebraCrossing() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  const bool fromBusStop = g.gInBusStop == kYes, fromStores = g.gInStores == kYes, fromPark = g.gInPark == kYes;

  m.Bild1.setVisible(false);
  if (fromBusStop) Show({"BusGulli", "BusBank", "BusBus", "BusBin"}, false);
  if (fromStores) Show({"StoresGulli", "StoresDoorC"}, false);
  if (fromPark) Show({"ParkPfahl", "ParkBin", "ParkDealer"}, false);
  Lay(kZebraCrossing);
  Show({"ZebraGulli"}, true);
  m.Bild1.setVisible(true);
  // From the park he keeps his size.
  if (!fromPark) {
    g.gFigureSize = 10;
    hero.GrowHero();
  }
  if (fromBusStop) {
    Place(5670, 2830);
    hero.WalkLeft();
  } else if (fromStores) {
    Place(630, 1750);
    hero.WalkRight();
  } else if (fromPark) {
    Place(2730, 3550);
    hero.WalkUp();
  } else {
    game_.host.beep();
  }
  // This also runs after the beep, so even an unknown origin ends with this room's flag set. In
  // the other four rooms the old flags stay in that case.
  ClearRoomFlags();
  g.gInZebraCrossing = kYes;
}
