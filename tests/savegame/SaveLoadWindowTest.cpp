/*
 * Drives the save and load window the way a player would: a test clicks SAVE or LOAD in the main
 * window and works the modal form from a handler registered beforehand. Results are read from
 * three places: the message boxes raised since d.Mark(), the bytes of the slot files in the
 * fixture's temporary folder, and the running game's state. SaveAs and PutSlot plant slot files
 * without going through the window, so loading can be tested apart from saving. Tests of refused
 * loads compare the game with a copy taken beforehand, because nothing of a refused record may get
 * in.
 */
#include "savegame/SaveLoadFixture.h"

#include "hero/Hero.h"
#include "scenes/Scenes.h"
#include "shell/Main.h"

namespace {
// Written as d.Boxes() gives a box: the caption, " | ", then the text.
const std::string kWrongFile = "Error: wrong file | This file is not a Rozu Ruda 95 file!";
const std::string kNoGame = "Load Game | No game saved under this number.";
}  // namespace

TEST_F(SaveLoadTest, SavingStoresTheTrimmedNameAndSaysSo) {
  // The handler has to be in place before the click, because the form is worked while it is modal
  // and the checks after d.Do see only what is left once it has closed.
  d.host.onModal(QStringLiteral("SaveLoadForm"), [](tk::Form& f) {
    auto& w = static_cast<SaveLoadForm&>(f);
    EXPECT_TRUE(w.picSave.visible());
    EXPECT_EQ(w.caption(), "Save Game");
    w.txtSave2.setText(QStringLiteral("  Jovos  "));
    Driver::Press(f, QStringLiteral("cmdOKSave2"));
  });
  d.Mark();
  d.Do([&] { d.Click(d.main().cmdSave); });
  EXPECT_EQ(d.Boxes(), (std::vector<std::string>{"Save Game | <Jovos> successfully saved."}));
  const QByteArray r = SlotBytes(2);
  ASSERT_EQ(r.size(), 249);
  // The spaces typed around the name are gone, and the field is filled up again: 5 letters and 17
  // spaces make its 22 bytes.
  EXPECT_EQ(r.mid(save::kDescriptionOffset, save::kDescriptionSize), QByteArray("Jovos") + QByteArray(17, ' '));
  EXPECT_EQ(r[save::kRoomOffset], kHouseStreet);
  // The name kept in the game is 20 characters wide, two fewer than the field in the file: 5
  // letters and 15 spaces.
  EXPECT_EQ(d.g().gSlotName2.str(), "Jovos               ");
  EXPECT_FALSE(window().loaded());
  EXPECT_TRUE(d.main().shown());
  // The listing created nothing: the other two slots are still not there.
  EXPECT_FALSE(QFile::exists(SlotPath(1)));
  EXPECT_FALSE(QFile::exists(SlotPath(3)));
}

TEST_F(SaveLoadTest, EnterInANameFieldSavesThatRowAndIsNotTyped) {
  d.host.onModal(QStringLiteral("SaveLoadForm"), [](tk::Form& f) {
    auto& w = static_cast<SaveLoadForm&>(f);
    w.txtSave3.setText(QStringLiteral("Varo"));
    // 13 is the carriage return. No OK button is pressed in this test, so the file can only come
    // from this key.
    w.txtSave3.TypeKey(13);
  });
  d.Do([&] { d.Click(d.main().cmdSave); });
  EXPECT_EQ(SlotBytes(3).mid(4, 22), QByteArray("Varo") + QByteArray(18, ' '));
}

TEST_F(SaveLoadTest, ABlankNameIsUglyAndNothingIsWritten) {
  d.host.onModal(QStringLiteral("SaveLoadForm"), [](tk::Form& f) {
    auto& w = static_cast<SaveLoadForm&>(f);
    w.txtSave1.setText(QStringLiteral("   "));
    Driver::Press(f, QStringLiteral("cmdOKSave1"));
    EXPECT_TRUE(w.modalOpen());  // the window stays for another try
    // The refused name left the window open, so the handler must close it itself for the click on
    // SAVE to come to an end.
    Driver::Press(f, QStringLiteral("cmdPlay"));
  });
  d.Mark();
  d.Do([&] { d.Click(d.main().cmdSave); });
  EXPECT_EQ(d.Boxes(), (std::vector<std::string>{
                           "Save Game | This is an ugly name. Mayby\n\ryou should try another one."}));
  // QFile gives size 0 for a file that does not exist, so this needs no check for the file first.
  EXPECT_EQ(QFile(SlotPath(1)).size(), 0);
}

// A slot that cannot be written: the player hears why, the window stays, nothing is lost.
TEST_F(SaveLoadTest, ASaveThatCannotBeWrittenIsReportedAsAFailure) {
  save::ListSaveSlots(d.host.files(), Folder(), d.g());
  QFile::remove(SlotPath(1));
  // A directory stops even the superuser, whom file permissions would not.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(save::Slot(1).file)));  // no file can take its place
  // A marker for the listing done when the window opens: it finds no game in the directory and
  // blanks the name. Neither "Before" nor the refused "After" may be left at the end.
  d.g().gSlotName1 = "Before";
  d.host.onModal(QStringLiteral("SaveLoadForm"), [](tk::Form& f) {
    auto& w = static_cast<SaveLoadForm&>(f);
    w.txtSave1.setText(QStringLiteral("After"));
    Driver::Press(f, QStringLiteral("cmdOKSave1"));
    EXPECT_TRUE(w.modalOpen());
    Driver::Press(f, QStringLiteral("cmdPlay"));
  });
  d.Mark();
  d.Do([&] { d.Click(d.main().cmdSave); });
  EXPECT_EQ(d.Boxes(),
            (std::vector<std::string>{"Save Game | <After> could not be saved. The game in this slot is kept."}));
  EXPECT_EQ(d.g().gSlotName1.qstr().trimmed(), "");  // as the listing found it
  EXPECT_FALSE(d.host.hourglass());
}

TEST_F(SaveLoadTest, LoadingAnEmptySlotSaysSoAndChangesNothing) {
  const GameState before = d.g();
  // Two clicks, since a refused load leaves the window open and cmdPlay then closes it. A load
  // that succeeds needs only the first, as in LoadSlot.
  Load({"cmdOKLoad2", "cmdPlay"});
  EXPECT_EQ(d.host.boxes().back().request.text, "No game saved under this number.");
  EXPECT_EQ(d.g().gInHouseStreet, kYes);
  EXPECT_EQ(d.g().gFigureRight, before.gFigureRight);
  EXPECT_FALSE(d.main().sdLeft.visible());  // the curtains stay open
}

TEST_F(SaveLoadTest, BackToVaroAndEscapeLeaveTheGameAsItWas) {
  // The saved game differs from the running one in room and magnet, so a slot loaded by mistake
  // would show in the checks below.
  SaveAs(1, kBusStop, "Bus", [](GameState& g) { g.gHasMagnet = kYes; });
  const GameState before = d.g();
  for (bool escape : {false, true}) {
    d.host.onModal(QStringLiteral("SaveLoadForm"), [escape](tk::Form& f) {
      auto& w = static_cast<SaveLoadForm&>(f);
      if (escape) {
        w.PressEscape();
      } else {
        Driver::Press(f, QStringLiteral("cmdPlay"));
      }
    });
    d.Do([&] { d.Click(d.main().cmdLoad); });
    EXPECT_EQ(d.g().gInHouseStreet, kYes);
    EXPECT_EQ(d.g().gHasMagnet, 0);
    EXPECT_EQ(d.g().gFigureRight, before.gFigureRight);
    EXPECT_EQ(d.g().gHeroPose, before.gHeroPose);
    EXPECT_EQ(d.g().gLoadedOriginX, 0);
    EXPECT_FALSE(window().loaded());
  }
}

// The main window, active again once the window has gone, draws the hero in his pose.
TEST_F(SaveLoadTest, TheHeroIsOnTheScreenAgainOnceTheSaveWindowHasGone) {
  const struct {
    const char* way;
    std::function<void(SaveLoadForm&)> leave;
  } ways[] = {
      {"Back to Varo", [](SaveLoadForm& w) { Driver::Press(w, QStringLiteral("cmdPlay")); }},
      {"Escape in the name field",
       [this](SaveLoadForm& w) {
         d.host.advance(60);  // the window's timer puts the focus into the first name field
         // A failed ASSERT returns from this lambda only, not from the test.
         ASSERT_EQ(w.window()->focusWidget(), w.txtSave1.widget());
         Driver::Key(w, Qt::Key_Escape);
       }},
      {"a save",
       [](SaveLoadForm& w) {
         w.txtSave1.setText(QStringLiteral("Here"));
         Driver::Press(w, QStringLiteral("cmdOKSave1"));
       }},
  };
  Main& m = d.main();
  d.g().gHeroPose = 2;
  d.game->hero->RedrawHero();
  const QImage hero = m.Bild1.shown();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    m.Bild1.Cls();  // the hero is off the screen
    // Without this the last comparison could pass with nothing redrawn: clearing must really have
    // changed the picture.
    ASSERT_NE(m.Bild1.shown(), hero);
    d.host.onModal(QStringLiteral("SaveLoadForm"), [&way](tk::Form& f) { way.leave(static_cast<SaveLoadForm&>(f)); });
    d.Click(m.cmdSave);
    ASSERT_FALSE(window().loaded());
    EXPECT_EQ(m.Bild1.shown(), hero);
  }
}

TEST_F(SaveLoadTest, TheLoadRowsListTheSlotsAndTheFirstOKHasTheFocus) {
  SaveAs(3, kHouseStreet, "Third slot", [](GameState&) {});
  d.host.onModal(QStringLiteral("SaveLoadForm"), [this](tk::Form& f) {
    auto& w = static_cast<SaveLoadForm&>(f);
    EXPECT_EQ(w.caption(), "Load Game");
    EXPECT_TRUE(w.picLoad.visible());
    EXPECT_FALSE(w.picSave.visible());
    EXPECT_EQ(w.lblLoad3.caption(), "Third slot          ");
    // An empty slot lists as 20 spaces, the same width as a padded name, and not as an empty
    // string.
    EXPECT_EQ(w.lblLoad1.caption(), QString(20, ' '));
    d.host.advance(60);
    // The timer fires once and must then have switched itself off.
    EXPECT_FALSE(w.Zeit1.enabled());
    Driver::Press(f, QStringLiteral("cmdPlay"));
  });
  d.Do([&] { d.Click(d.main().cmdLoad); });
}

// A damaged file, or one whose numbers make no game, is looked at whole before the game is
// touched: the running game stays.
TEST_F(SaveLoadTest, ADamagedFileIsRefusedWithTheGameUntouched) {
  GameState saved = d.g();
  SavedIn(saved, kBusStop);
  saved.gHasMagnet = kYes;
  saved.gDrawer1State = 1;
  const QByteArray good = save::WriteRecord(saved, kBusStop, "Damaged");
  // The undamaged record must load, or a row below could be refused for a fault they all share
  // instead of its own change.
  ASSERT_TRUE(save::IsLoadableRecord(good));
  // Each change is made to a fresh copy and written by WriteRecord, so these records are well
  // formed and only their numbers are impossible. The first three rows damage the bytes
  // themselves.
  const auto changed = [&saved](void (*change)(GameState&)) {
    GameState g = saved;
    change(g);
    return save::WriteRecord(g, kBusStop, "Damaged");
  };
  QByteArray wrongMagic = good, wrongRoom = good;
  wrongMagic[1] = 0;
  wrongRoom[save::kRoomOffset] = 40;
  const struct {
    const char* what;
    QByteArray bytes;
  } table[] = {
      {"wrong first number", wrongMagic},
      {"room 40", wrongRoom},
      {"cut short", good.left(100)},
      {"the hero far off the scene", changed([](GameState& g) {
         // 32767 is the most an int16 holds and 32637 is 130 below it, so a range check adding to
         // them in 16 bits would wrap around.
         g.gFigureRight[0] = 32637;
         g.gFigureRight[1] = 32767;
       })},
      {"the PENCIL held and the pen on the floor", changed([](GameState& g) { g.gHasPencil = kYes; })},
      {"a gas flag of 2", changed([](GameState& g) { g.gHasGas = 2; })},
      {"an oversized hero", changed([](GameState& g) { g.gFigureSize = 12; })},
      {"a jungle screen in the town", changed([](GameState& g) { g.gJungleScreen = "G"; })},
      {"more things than fit the panel", changed([](GameState& g) {
         using G = GameState;
         // These 21 and the magnet already set in `saved` make 22, three more than the nineteen
         // CarryTheMost hands out.
         for (int16 G::*item : {&G::gHasChewingGum, &G::gHasNewspaper, &G::gHasPackage, &G::gHasHundredDollarBill,
                                &G::gHasCoin, &G::gHasDoorKey, &G::gHasCase, &G::gHasCord, &G::gHasGlasses,
                                &G::gHasTickets, &G::gHasDirt, &G::gHasMoneyFishingPole, &G::gHasSwimmingTrunks,
                                &G::gHasBeachTowel, &G::gHasMicrofilm, &G::gHasPlayhouseKey, &G::gHasStrawHat,
                                &G::gHasFishingPole, &G::gHasGas, &G::gHasChainSaw, &G::gHasDictionary})
           g.*item = kYes;  // with the magnet, 22
       })},
  };
  for (const auto& damage : table) {
    PutSlot(1, damage.bytes);
    const GameState before = d.g();
    d.Mark();
    Load({"cmdOKLoad1", "cmdPlay"});
    EXPECT_EQ(d.Boxes(), (std::vector<std::string>{kWrongFile})) << damage.what;
    EXPECT_FALSE(d.ended()) << damage.what;
    EXPECT_EQ(d.g().gInHouseStreet, kYes) << damage.what;
    // The bus stop and the magnet belong to the saved game alone; either one here would mean that
    // part of the record was taken over before it was refused.
    EXPECT_EQ(d.g().gInBusStop, 0) << damage.what;
    EXPECT_EQ(d.g().gHasMagnet, 0) << damage.what;
    EXPECT_EQ(d.g().gFigureRight, before.gFigureRight) << damage.what;
    EXPECT_FALSE(d.main().sdLeft.visible()) << damage.what;
    EXPECT_TRUE(Hotspot("HausTuer").visible()) << damage.what;
  }
}

// A game saved in one run is loaded by the next.
TEST_F(SaveLoadTest, AGameSavedInTheBusStopLoadsThereInTheNextRun) {
  d.Do([&] { d.game->scenes->GoToTownScene(QStringLiteral("Busplatz")); });
  ASSERT_EQ(d.g().gInBusStop, kYes);
  d.g().gHasNewspaper = kYes;
  const GameState saved = d.g();
  d.host.onModal(QStringLiteral("SaveLoadForm"), [](tk::Form& f) {
    static_cast<SaveLoadForm&>(f).txtSave1.setText(QStringLiteral("Bus stop"));
    Driver::Press(f, QStringLiteral("cmdOKSave1"));
  });
  d.Do([&] { d.Click(d.main().cmdSave); });

  // A second Driver has a game of its own, so only the slot file can carry anything over. As in
  // SetUp, the folder is set before Start.
  Driver next;
  next.host.setProgramFolder(dir.path());
  next.Start();
  next.InWindow(QStringLiteral("SaveLoadForm"), {QStringLiteral("cmdOKLoad1")});
  next.Do([&] { next.Click(next.main().cmdLoad); });
  const GameState& g = next.g();
  EXPECT_EQ(g.gInBusStop, kYes);
  EXPECT_EQ(g.gInHouseStreet, 0);
  EXPECT_EQ(g.gHasNewspaper, kYes);
  EXPECT_EQ(g.gFigureRight[0], saved.gFigureRight[0]);
  EXPECT_EQ(g.gFigureRight[1], saved.gFigureRight[1]);
  EXPECT_EQ(g.gFigureFront, saved.gFigureFront);  // the same size and shape
  // The new run began in the house street, so the panel must have swapped that room's hotspots for
  // the bus stop's, not merely added to them.
  for (const char* name : {"BusBank", "BusBin", "BusBus", "BusGulli"})
    EXPECT_TRUE(next.game->panel->Hotspot(QString::fromLatin1(name)).visible()) << name;
  EXPECT_FALSE(next.game->panel->Hotspot(QStringLiteral("HausTuer")).visible());
  EXPECT_TRUE(next.game->panel->Item(QStringLiteral("btnZeitung")).visible());
  EXPECT_EQ(g.gSentencePrefix, "");
  EXPECT_EQ(g.gHoverNameShown, 0);
  EXPECT_FALSE(next.main().sdLeft.visible());
  EXPECT_TRUE(next.main().shown());
  EXPECT_FALSE(next.host.hourglass());
}
