/*
 * Writes records into a save slot, loads them through the game's own load window and checks that
 * the room, its hotspots, the carried things, the music and the hero come back as the record says.
 * Most tests start from a fresh state, change a few fields, save and load it, then read the main
 * window and the flags. The record's point and size are checked against a second game brought to
 * the same place by hand, and a record with a bad point must leave the running game as it was.
 */
#include "savegame/SaveLoadFixture.h"

#include "hero/Hero.h"
#include "scenes/PictureStores.h"
#include "scenes/RoomFlags.h"
#include "scenes/Scenes.h"
#include "shell/Main.h"
#include "toolkit/Bitmaps.h"

namespace {

// Picks the music calls out of the host's log in the order they were made, leaving out the drawing
// and pointer calls between them.
std::vector<std::string> MusicCalls(const tk::HeadlessHost& host) {
  std::vector<std::string> out;
  for (const std::string& call : host.calls())
    if (call.rfind("music ", 0) == 0) out.push_back(call);
  return out;
}

// A saved room and what must be seen after loading it. The shown and hidden lists name just the
// hotspots worth checking, but items is complete: a thing not listed must be invisible. The state
// is a plain function pointer, so its lambdas cannot capture.
struct RoomCase {
  const char* what;
  int16 room;
  void (*state)(GameState&);
  std::vector<const char*> shown, hidden;
  std::vector<const char*> items;  // carried, so in the grid
  const char* piece;
  int16 pose;  // the pose the hero is redrawn in; -10 not drawn
};

const RoomCase kRooms[] = {
    {"bus stop", kBusStop, [](GameState&) {}, {"BusBank", "BusBin", "BusBus", "BusGulli"}, {"HausTuer"}, {}, "ZA95001.MID", 1},
    {"hero's room, cord tied to the magnet", kHeroRoom, [](GameState& g) { g.gHasMoneyFishingPole = kYes; },
     {"ZiSafe", "ZiSchub1", "ZiSchub2", "ZiSegendo", "ZiCase"}, {"ZiSchnur", "HausTuer"}, {"btnAngel"},
     "ZA95001.MID", 1},
    {"girl's room, hat taken", kGirlsRoom, [](GameState& g) { g.gHasStrawHat = kYes; }, {"gZiBoden", "gZiMLoch"},
     {"gZiHut"}, {"btnHut"}, "ZA95001.MID", 1},
    {"jungle screen C, gas still there", kJunglePath, [](GameState& g) { g.gJungleScreen = "C"; },
     {"PfadSchild", "JungleGas"}, {"JungleChain"}, {}, "JZ95003.MID", 1},
    {"bar, sitting and served", kBar,
     [](GameState& g) {
       // Seated, he is not drawn as a walking figure, hence the pose of -10 in this row and in the
       // cubicle's.
       g.gSittingAtBar = kYes;
       g.gHeroDrink = 2;
       g.gBarkeeperDrink = 4;
     },
     {"CockBrandon", "CockStuhl", "BarTyp", "Label1"}, {}, {}, "ZA95001.MID", -10},
    {"harbour cubicle", kHarbour,
     [](GameState& g) {
       g.gInCubicle = kYes;
       g.gHasBeachTowel = kYes;
     },
     {"HafenCoolWater", "HafenUmkleide", "HafenFischersFritze"}, {}, {"btnHandtuch"}, "ZA95001.MID", -10},
};

}  // namespace

TEST_F(SaveLoadTest, ALoadRebuildsTheSavedRoom) {
  const GameState fresh = d.g();
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(c.what);
    // Each row starts from the fresh state, not from the room loaded before it, so its flags do
    // not gather up.
    GameState saved = fresh;
    SavedIn(saved, c.room);
    c.state(saved);
    PutSlot(1, save::WriteRecord(saved, c.room, c.what));
    // The log is emptied just before the load, so the music found below belongs to this load.
    d.host.clearCalls();
    LoadSlot(1);
    // Exactly one room flag may be set; the flag of the room he came from must be cleared.
    for (int room = 0; room < kRoomCount; ++room)
      EXPECT_EQ(RoomFlag(d.g(), room), room == c.room ? kYes : 0) << "room " << room;
    for (const char* name : c.shown) EXPECT_TRUE(Hotspot(name).visible()) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(Hotspot(name).visible()) << name;
    for (const tk::Image* item : d.game->panel->Items()) {
      const bool carried = std::find_if(c.items.begin(), c.items.end(), [&](const char* n) {
                             return item->name() == QLatin1String(n);
                           }) != c.items.end();
      EXPECT_EQ(item->visible(), carried) << item->name().toStdString();
    }
    const std::vector<std::string> music = MusicCalls(d.host);
    // The checks below count back from the end, which needs at least ten calls.
    ASSERT_GE(music.size(), 10u);
    // Of the last ten calls the first eight are four pairs of stop and close. The ninth opens the
    // room's piece, so the old music is closed before the new one starts.
    EXPECT_EQ(std::vector<std::string>(music.end() - 10, music.end() - 2),
              (std::vector<std::string>{"music stop", "music close", "music stop", "music close", "music stop",
                                        "music close", "music stop", "music close"}));
    EXPECT_EQ(music[music.size() - 2], "music open " + (dir.path() + QLatin1Char('/')).toStdString() + c.piece);
    EXPECT_EQ(d.g().gHeroPose, c.pose);
    EXPECT_TRUE(d.main().Bild1.visible());
    EXPECT_FALSE(d.main().sdLeft.visible());
    // The walk's reference must agree with the control it is taken from, or the next walk would be
    // measured from the old room's value.
    EXPECT_EQ(d.g().gWalkRefX, d.main().xLauf.value());
  }
}

TEST_F(SaveLoadTest, TheBarShowsTheDrinksTheRecordNames) {
  SaveAs(1, kBar, "Bar", [](GameState& g) {
    g.gSittingAtBar = kYes;
    g.gHeroDrink = 2;
    g.gBarkeeperDrink = 4;
  });
  LoadSlot(1);
  Main& m = d.main();
  Pictures& p = d.game->scenes->pictures();
  EXPECT_TRUE(m.BarBackground.visible());
  EXPECT_EQ(m.BarBackground.width(), 1395);
  EXPECT_EQ(m.BarBackground.picture(), p.BarBeideHaben.picture());
  // The drink numbers index the picture stores directly: 2 gives the hero's picture 2, and 4 the
  // barkeeper's picture 4.
  EXPECT_EQ(m.BarJovosDrink.picture(), p.BarJovosDrink[2]->picture());
  EXPECT_EQ(m.BarBrandonsDrink.picture(), p.BarBrandonsDrink[4]->picture());
  EXPECT_TRUE(m.BarJovosDrink.visible());
}

TEST_F(SaveLoadTest, TheStoresDoorIsDrawnShutButStaysOpenInTheStory) {
  SaveAs(1, kStores, "Stores", [](GameState& g) { g.gTravelDoorOpen = kYes; });
  LoadSlot(1);
  EXPECT_EQ(d.g().gInStores, kYes);
  // The flag comes back from the record as it was, though the picture drawn is that of the shut
  // door.
  EXPECT_EQ(d.g().gTravelDoorOpen, kYes);
  EXPECT_EQ(d.main().Bild1.picture(), tk::BuiltInBitmap(133));
}

TEST_F(SaveLoadTest, TheHallHotspotsGoWhenAnotherRoomIsLoaded) {
  d.Do([&] { d.game->scenes->GoToSideScene(QStringLiteral("PlayInnen")); });
  // Without really being in the hall first, finding its hotspots hidden afterwards would prove
  // nothing.
  ASSERT_EQ(d.g().gInPlayhouseHall, kYes);
  SaveAs(1, kHotel, "Hotel", [](GameState& g) { g.gHasSwimmingTrunks = kYes; });
  LoadSlot(1);
  for (const char* name : {"PlayInTuerspalt", "PlayInTyp", "PlayInSchluesselloch", "PlayInPen", "PlayInDoor"})
    EXPECT_FALSE(Hotspot(name).visible()) << name;
  EXPECT_TRUE(Hotspot("HotelDoor").visible());
  // The record says he has the trunks, so they no longer hang in the room.
  EXPECT_FALSE(Hotspot("HotelBadehose").visible());
}

// The figure is the one on the screen, reshaped to the saved size and moved to the saved
// point: the same as shrinking it and moving it there by hand.
TEST_F(SaveLoadTest, TheHeroStandsAtTheSavedPointInTheSavedSize) {
  const struct {
    int16 room, size;
    int16 x, y;
  } table[] = {{kBusStop, 9, 2910, 1720}, {kHouseStreet, 10, 1710, 2140}};
  for (const auto& c : table) {
    // The expected figure comes from a game of its own, and so does the loaded one, so neither
    // carries over a size or place from the row before.
    Driver expected;
    expected.Start();
    if (c.size == 9) expected.game->hero->ShrinkHero();
    GameState& e = expected.g();
    // The distance is taken after the shrinking, so it starts from where the figure stands in its
    // final size. The record's point is the right view's, which is why that table is read here.
    e.gFigureDX = int16(c.x - e.gFigureRight[0]);
    e.gFigureDY = int16(c.y - e.gFigureRight[1]);
    expected.game->hero->MoveFigureBy();

    Driver run;
    // Set before the start, so that this second game works in the folder the test's slots are in.
    run.host.setProgramFolder(dir.path());
    run.Start();
    GameState saved = run.g();
    saved.gFigureSize = c.size;
    saved.gFigureRight[0] = c.x;
    saved.gFigureRight[1] = c.y;
    PutSlot(1, save::WriteRecord(saved, c.room, "Size"));
    // The answer to the load window is prepared first, because the window opens and is answered
    // while the click on cmdLoad is still running.
    run.InWindow(QStringLiteral("SaveLoadForm"), {QStringLiteral("cmdOKLoad1")});
    run.Do([&] { run.Click(run.main().cmdLoad); });
    // Whole tables are compared, so a figure with the right standing point but the wrong shape
    // fails too.
    EXPECT_EQ(run.g().gFigureRight, e.gFigureRight) << "size " << c.size;
    EXPECT_EQ(run.g().gFigureFront, e.gFigureFront) << "size " << c.size;
    EXPECT_EQ(run.g().gFigureSize, c.size);
  }
}

// A point of 0 or less would leave the figure where it stood in the old room: the game
// never saves one, so such a file is no saved game.
TEST_F(SaveLoadTest, AReferencePointOffTheSceneIsNoSavedGame) {
  const GameState before = d.g();
  // Zero is the nearest value that is refused; only x is changed, so one bad coordinate is enough.
  SaveAs(1, kBusStop, "Off", [](GameState& g) { g.gFigureRight[0] = 0; });
  d.Mark();
  // The refused load does not close the window, so a second button is needed to get back to the
  // game.
  Load({"cmdOKLoad1", "cmdPlay"});
  EXPECT_EQ(d.Boxes(), (std::vector<std::string>{"Error: wrong file | This file is not a Rozu Ruda 95 file!"}));
  // He is still in the old street with the old figure: the record was turned down before any of it
  // was applied.
  EXPECT_EQ(d.g().gInHouseStreet, kYes);
  EXPECT_EQ(d.g().gInBusStop, 0);
  EXPECT_EQ(d.g().gFigureFront, before.gFigureFront);
}

// The playhouse street opens its own curtains and shows the girl's window by the record.
TEST_F(SaveLoadTest, ThePlayhouseStreetComesBackWithItsSignAndTheGirlsWindow) {
  // The second pass loads the street over itself, so PlayGirlWeg, shown by the first, must be
  // hidden again and not merely left alone.
  for (int16 away : {kYes, kNo}) {
    SaveAs(1, kPlayhouseStreet, "Playhouse", [away](GameState& g) {
      g.gGirlAway = away;
      g.gPhonePaperTaken = kYes;
    });
    d.host.clearCalls();
    LoadSlot(1);
    Main& m = d.main();
    EXPECT_EQ(d.g().gInPlayhouseStreet, kYes);
    EXPECT_TRUE(m.PlayBlink.visible());
    EXPECT_TRUE(m.Blinken.enabled());
    EXPECT_EQ(m.PlayGirlWeg.visible(), away == kYes);
    EXPECT_FALSE(Hotspot("PlayT3o").visible());
    EXPECT_TRUE(Hotspot("PlayTelefonzelle").visible());
    EXPECT_FALSE(m.sdLeft.visible());
  }
}

// The most the story ever has him carry, nineteen things at the harbour (leaving the cubicle
// hands him hat, trunks and glasses even with the dirt kept), shows inside the panel.
TEST_F(SaveLoadTest, TheMostHeEverCarriesShowsInsideThePanel) {
  SaveAs(1, kHarbour, "Everything", CarryTheMost);
  LoadSlot(1);
  ASSERT_EQ(d.g().gInHarbour, kYes);
  int shown = 0;
  for (const tk::Image* item : d.game->panel->Items()) {
    // Things he does not carry are skipped, as their places do not matter.
    if (!item->visible()) continue;
    ++shown;
    EXPECT_LE(item->top() + item->height(), d.main().imgRahmen.top() + d.main().imgRahmen.height())
        << item->name().toStdString();
  }
  // The count shows that the loop really measured the full load and did not pass because things
  // were missing.
  EXPECT_EQ(shown, 19);
}
