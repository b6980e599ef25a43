/*
 * Builds the list of pictures the room tour takes, each with a play that drives a fresh game to
 * the moment wanted. ShotTable runs the section functions once; they push shots into a Table, and
 * nothing is played until a caller runs a shot's play. A play lets the main window be taken when
 * it ends, hands over a picture itself, or asks for one at a coming pause, box, frame or window.
 * Such a request has to stand before the action that reaches its moment: TakeShot reports an error
 * if the tour is still waiting when the play ends.
 */
#include "Shots.h"

#include <algorithm>

#include "FloorCheck.h"
#include "ItemSheet.h"
#include "Tour.h"
#include "hero/Hero.h"
#include "panel/Panel.h"
#include "puzzles/BarDrinkOrder.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "puzzles/SelectForm.h"
#include "puzzles/TheEnd.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/RoomFlags.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "shell/Titel.h"
#include "toolkit/Twips.h"

namespace {

// What a room adds to its shots: `file` goes into the shot's name and so into the PNG's, and
// `sheet` is the key RunRoomTour groups by. A new word in `sheet` starts a new contact sheet.
struct RoomName {
  const char* file;
  const char* caption;
  const char* sheet;
};

// By room number. Outdoors, indoors and the holiday go on sheets of their own; the bar's
// many close-ups fill one.
constexpr RoomName kRooms[kRoomCount] = {
    {"house-street", "House street", "town"},       {"hero-room", "Hero's room", "interiors"},
    {"playhouse-street", "Playhouse street", "town"}, {"playhouse-hall", "Playhouse hall", "interiors"},
    {"girls-room", "Girl's room", "interiors"},      {"bus-stop", "Bus stop", "town"},
    {"park", "Park", "town"},                        {"bar", "Cocktail bar", "bar"},
    {"travel-agency", "Travel agency", "interiors"}, {"stores", "Shop fronts", "town"},
    {"zebra-crossing", "Zebra crossing", "town"},    {"bus-departure", "Bus departure", "holiday"},
    {"journey", "Journey", "holiday"},               {"hotel", "Hotel", "holiday"},
    {"jungle-path", "Jungle path", "holiday"},       {"harbour", "Harbour", "holiday"},
};

// Room 2 with "sign-off" gives "03-playhouse-street-sign-off"; with nothing it gives
// "03-playhouse-street". The number counts from 1 and is padded to two digits, so that sorting by
// name keeps the rooms in order.
QString Name(int room, const QString& what = {}) {
  QString name = QStringLiteral("%1-%2").arg(room + 1, 2, 10, QLatin1Char('0')).arg(kRooms[room].file);
  return what.isEmpty() ? name : name + QLatin1Char('-') + what;
}

QString Caption(int room, const QString& what) { return QString::fromLatin1(kRooms[room].caption) + ": " + what; }

// Collects the shots in the order the sections add them; ShotTable sorts them afterwards.
class Table {
 public:
  void Add(QString name, QString caption, QString sheet, std::function<void(Tour&)> play) {
    shots.push_back({std::move(name), std::move(caption), std::move(sheet), std::move(play)});
  }
  // Takes name, caption and sheet from the room's row in kRooms. Shots that belong on another
  // sheet, such as the floors, go through Add instead.
  void Room(int room, const QString& what, const QString& caption, std::function<void(Tour&)> play) {
    Add(Name(room, what), Caption(room, caption), QString::fromLatin1(kRooms[room].sheet), std::move(play));
  }
  std::vector<Shot> shots;
};

// --- The rooms at their entries -------------------------------------------------------

void Rooms(Table& table) {
  for (int room = 0; room < kRoomCount; ++room) {
    // The bus departure and the journey are taken at a chosen moment of their entry, and the
    // jungle path gets a shot for each of its screens in Jungle.
    if (room == kBusDeparture || room == kJourney || room == kJunglePath) continue;  // below
    table.Room(room, {}, QStringLiteral("at its entry"), [room](Tour& t) { t.Enter(room); });
  }
  table.Room(kPlayhouseStreet, QStringLiteral("sign-off"), QStringLiteral("the sign's dark half of its blink"),
             [](Tour& t) {
               t.Enter(kPlayhouseStreet);
               t.d.Advance(1900);  // Blinken's first tick
             });
  table.Room(kPlayhouseStreet, QStringLiteral("girl-at-window"), QStringLiteral("the next visit: the girl is in"),
             [](Tour& t) {
               // Set ahead of Enter, so that the room's entry already runs with the flag on.
               t.g.gGirlAway = kYes;
               t.Enter(kPlayhouseStreet);
             });
  table.Room(kPark, QStringLiteral("phone-call-116"), QStringLiteral("bitmap 116 bare, the far end of the call"),
             [](Tour& t) {
               t.Enter(kPark);
               t.ShowStage(116);
             });
  table.Room(kTravelAgency, QStringLiteral("entrance-open"), QStringLiteral("first stage, 123/122, entrance open"),
             [](Tour& t) {
               t.Enter(kTravelAgency);
               const Scene& s = SceneTable()[kTravelAgency];
               t.ShowStage(s.background, s.box);
             });
  table.Room(kTravelAgency, QStringLiteral("leaving"), QStringLiteral("bitmap 121, shown as he leaves"),
             [](Tour& t) {
               t.Enter(kTravelAgency);
               // Asked for after the first Enter, so that the pauses of that entry do not count;
               // the first one on the way to the stores is the picture.
               t.TakeAtPause(1);
               t.EnterFrom(kStores, kTravelAgency);
             });
  table.Room(kStores, QStringLiteral("travel-door-open"), QStringLiteral("TravelOpen, the agency's door open"),
             [](Tour& t) {
               t.Enter(kStores);
               t.d.Do([&] { t.scenes.SetTravelDoor(1); });
               t.Stand();
             });
  table.Room(kStores, QStringLiteral("bar-door-open"), QStringLiteral("bitmap 128, the bar's door open"),
             [](Tour& t) {
               t.Enter(kStores);
               t.PlaceRight(7560, 1270);
               // The second pause after USE is the picture. Placing the hero comes before the
               // request, so the count starts with the door.
               t.TakeAtPause(2);
               t.d.Act(QStringLiteral("USE"), QStringLiteral("StoresDoorC"));
             });
  // The hero has reached the bus when the curtains come up; they are taken away for the shot.
  table.Room(kBusDeparture, {}, QStringLiteral("at the bus, just before the curtains close"), [](Tour& t) {
    PackForTheJourney(t.game);
    // The first function tells when the moment has come, here once the left curtain shows; the
    // second changes the window just before it is taken.
    t.TakeAtFrame([&t] { return t.m.sdLeft.visible(); },
                  [&t] {
                    t.m.sdLeft.setVisible(false);
                    t.m.sdRight.setVisible(false);
                    t.Stand();
                  });
    t.Enter(kBusDeparture);
  });
  table.Room(kJourney, {}, QStringLiteral("the first dot"), [](Tour& t) {
    t.TakeAtPause(1);
    t.Enter(kJourney);
  });
  table.Room(kJourney, QStringLiteral("last-frame"), QStringLiteral("the last frame"), [](Tour& t) {
    // Picks the pause by its length and not by its number, so the count of dots before it does not
    // matter. The length has to match exactly: if the journey's last pause changes, this line must
    // change with it.
    t.TakeAtPause([](int64_t micros) { return micros == 50000 * Shell::kDelayPassMicros; });
    t.Enter(kJourney);
  });
}

// --- The jungle maze ------------------------------------------------------------------

void Jungle(Table& table) {
  struct Screen {
    const char* letter;
    // The exits are taken in turn, each from the screen the one before led to: D's {1, 2, 1}
    // passes B and C, and F's {2, 1} passes E. An empty list stays on A.
    std::vector<int16_t> exits;  // from screen A
    const char* caption;
  };
  const Screen screens[] = {
      {"a", {}, "screen A, no sign"},
      {"b", {1}, "screen B, its sign"},
      {"c", {1, 2}, "screen C, its sign; the gas can hidden here"},
      {"d", {1, 2, 1}, "screen D, its sign"},
      {"e", {2}, "screen E, its sign"},
      {"f", {2, 1}, "screen F, D's sign; the chain saw hidden here"},
  };
  for (const Screen& s : screens) {
    // The exits are copied into the play, because `screens` is gone by the time the play runs. The
    // same holds for the other local tables here.
    table.Room(kJunglePath, QString::fromLatin1(s.letter), QString::fromLatin1(s.caption), [exits = s.exits](Tour& t) {
      t.Enter(kJunglePath);
      for (int16_t exit : exits) t.d.Do([&] { t.scenes.TakeJungleExit(exit); });
      t.d.Advance(200);
      t.Stand();
    });
  }
}

// --- The patches ----------------------------------------------------------------------

void Patches(Table& table) {
  for (const CataloguedPatch& c : PatchCatalogue()) {
    // The catalogue names the bitmap a patch is pasted onto, not a room; the room that shows this
    // bitmap gives the shot its number, name and sheet.
    const int room = Tour::RoomShowing(c.target);
    table.Room(room, QString::fromLatin1(c.name),
               QStringLiteral("%1 (sheet %2 onto %3)").arg(QString::fromLatin1(c.name)).arg(c.sheet).arg(c.target),
               [&c](Tour& t) { t.Paste(c); });
  }
  // What the hero wears shows in the cubicle as he takes it off: the item scripts paste it.
  struct Worn {
    const char* file;
    const char* item;
    // Points to the flag in GameState that says he has the item, so one play serves all three.
    int16 GameState::*held;
  };
  for (const Worn& w : {Worn{"glasses", "btnBrille", &GameState::gHasGlasses},
                        Worn{"hat", "btnHut", &GameState::gHasStrawHat},
                        Worn{"trunks", "btnBadehose", &GameState::gHasSwimmingTrunks}}) {
    table.Room(kHarbour, QStringLiteral("cubicle-worn-") + w.file,
               QStringLiteral("in the cubicle, %1 put on").arg(QString::fromLatin1(w.file)), [w](Tour& t) {
                 t.Enter(kHarbour);
                 // The item is given before ArrangeInventory lays out the panel, since the play
                 // ends with a click on that item's button.
                 t.g.*w.held = kYes;
                 t.d.Do([&] {
                   t.game.panel->ArrangeInventory();
                   // In he goes as the cubicle's script takes him in.
                   t.m.Bild1.setAutoRedraw(true);
                   t.m.Bild1.Cls();
                   t.g.gHeroPose = -10;
                   t.scenes.PatchSceneFromStore2(kCubicleInsidePatch);
                   t.g.gInCubicle = kYes;
                 });
                 t.d.ChooseVerb(QStringLiteral("USE"));
                 t.d.ClickOn(QString::fromLatin1(w.item));
               });
  }
}

// --- Pictures the scripts put in ------------------------------------------------------

void PlayhouseEntrance(Table& table) {
  // The frame number is also the number of the pause it is taken at: entrance-3 is the third pause
  // after USE, captioned PlayAni3.
  for (int frame = 1; frame <= 4; ++frame) {
    table.Room(kPlayhouseStreet, QStringLiteral("entrance-%1").arg(frame), QStringLiteral("PlayAni%1").arg(frame),
               [frame](Tour& t) {
                 t.Enter(kPlayhouseStreet);
                 t.g.gBarStoryTold = kYes;
                 t.PlaceFront(3320, 1270);
                 t.TakeAtPause(frame);
                 t.d.Act(QStringLiteral("USE"), QStringLiteral("PlayEingang"));
               });
  }
}

// The hero on the bar's chair: the close-up at its whole width.
void SitDown(Tour& t) {
  // Leaves the hero seated, with nothing asked for yet. Callers that want a later moment of the
  // bar can make their request before or after this call, but before it the pauses and boxes of
  // sitting down would count too.
  t.Enter(kBar);
  t.g.gKnowsSpareKey = kYes;
  t.PlaceRight(210, 1630);
  t.d.Act(QStringLiteral("USE"), QStringLiteral("CockStuhl"));
}

// He tells the barkeeper yes and orders the two drinks; the story follows.
void OrderDrinks(Tour& t, int barkeeper, int hero) {
  // `barkeeper` and `hero` are positions in the two columns of option buttons, counted from 0. A
  // caller waiting for a moment of the story makes its request first, as the whole story runs
  // inside the last call here.
  SitDown(t);
  // Both answers are laid ready before TALK TO, because the two forms open while that action is
  // still running.
  t.Answer(QStringLiteral("SelectForm"), [](tk::Form& f) {
    auto& w = static_cast<SelectForm&>(f);
    w.Option1.setValue(true);
    // Setting the value marks the option and firing Click runs its handlers, so the form has seen
    // a choice before OK is pressed.
    tk::fire(w.Option1.Click);
    w.OKButtonClick();
  });
  t.Answer(QStringLiteral("BarDrinkOrder"), [barkeeper, hero](tk::Form& f) {
    auto& w = static_cast<BarDrinkOrder&>(f);
    for (tk::OptionButton* option : {w.optBarkeeper[size_t(barkeeper)].get(), w.optVaro[size_t(hero)].get()}) {
      option->setValue(true);
      tk::fire(option->Click);
    }
    w.cmdOKClick();
  });
  t.d.Act(QStringLiteral("TALK TO"), QStringLiteral("BarBackground"));
}

// The close-up as it shows once he stood up: its left half, the barkeeper's, over the bar.
void HalfWidth(Tour& t) {
  t.m.BarJovosDrink.setVisible(false);
  t.m.BarBrandonsDrink.setVisible(false);
  // Measured from the picture, not from the control's present width, so a second call would not
  // halve it again. The added 1 rounds an odd width up: 9615 twips become 4808.
  t.m.BarBackground.setWidth((tk::twips(t.m.BarBackground.picture().width()) + 1) / 2);
  t.m.Bild1.setAutoRedraw(true);
  t.hero.DrawHeroRight();
}

// Adds two shots for each entry of `closeUps`, ten entries and so twenty shots, then the other
// drinks and the wrecked bar, which have one shot apiece.
void BarCloseUps(Table& table) {
  // Each close-up whole, as it shows while he sits, and at half width, as it stays once he
  // stood up; `look` turns the one into the other at the moment of the picture.
  using Play = std::function<void(Tour&, std::function<void()> look)>;
  struct CloseUp {
    QString file, picture;
    // Plays up to the close-up and runs `look` just before the picture; an empty `look` leaves the
    // close-up whole.
    Play play;
  };
  std::vector<CloseUp> closeUps = {
      {QStringLiteral("varo-sitzt"), QStringLiteral("BarVaroSitzt"),
       [](Tour& t, std::function<void()> look) {
         // There is no later moment to wait for, as the window is taken when the play ends. So
         // `look` is called right here, and has to be tested first: calling an empty std::function
         // throws.
         SitDown(t);
         if (look) look();
       }},
      {QStringLiteral("brandon-gibt"), QStringLiteral("BarBrandonGibt, Varo's Americano"),
       [](Tour& t, std::function<void()> look) {
         t.TakeAtPause(1, look);
         OrderDrinks(t, 0, 0);
       }},
      {QStringLiteral("varo-hat"), QStringLiteral("BarVaroHat, Varo's Americano"),
       [](Tour& t, std::function<void()> look) {
         // The same order as for brandon-gibt, taken one pause later.
         t.TakeAtPause(2, look);
         OrderDrinks(t, 0, 0);
       }},
      {QStringLiteral("beide-haben"), QStringLiteral("BarBeideHaben, two Americano"),
       [](Tour& t, std::function<void()> look) {
         // Found by the words of the message box that is up at that moment, not by counting
         // pauses. The text has to match what the story says, or the picture never comes.
         t.TakeAtBox(QStringLiteral("You know that terrible"), look);
         OrderDrinks(t, 0, 0);
       }},
  };
  // The iced milk blows the barkeeper up, frame by frame after his last words.
  for (int frame = 0; frame < 5; ++frame) {
    closeUps.push_back({QStringLiteral("explosion-%1").arg(frame), QStringLiteral("BarExplosion%1").arg(frame),
                        [frame](Tour& t, std::function<void()> look) {
                          // Frames count from 0 and pauses from 1, so explosion-0 is the first
                          // pause after the box and explosion-4 the fifth.
                          t.TakeAtPauseAfterBox(QStringLiteral("Wow! This was"), frame + 1, look);
                          OrderDrinks(t, kIcedMilk, 0);
                        }});
  }
  // The last frame is caught by the box that follows it, not by a pause, and so stands outside the
  // loop.
  closeUps.push_back({QStringLiteral("explosion-5"), QStringLiteral("BarExplosion5"),
                      [](Tour& t, std::function<void()> look) {
                        t.TakeAtBox(QStringLiteral("Amazing"), look);
                        OrderDrinks(t, kIcedMilk, 0);
                      }});

  for (const CloseUp& c : closeUps) {
    // Copied, since `closeUps` ends with this function while both plays below run later. Each of
    // them keeps a copy of its own.
    const Play play = c.play;
    table.Room(kBar, QStringLiteral("close-up-") + c.file, c.picture + QStringLiteral(", whole"),
               [play](Tour& t) { play(t, {}); });
    table.Room(kBar, QStringLiteral("close-up-") + c.file + QStringLiteral("-half"), c.picture + QStringLiteral(", half"),
               [play](Tour& t) { play(t, [&t] { HalfWidth(t); }); });
  }
  // The other glasses, each drink for both of them.
  for (int i = 1; i < kDrinkCount; ++i) {
    // Drink 0, the Americano, already has its picture as beide-haben, so the loop starts at 1. The
    // box waited for is the same whatever they drink.
    table.Room(kBar, QStringLiteral("close-up-beide-haben-drinks-%1").arg(i),
               QStringLiteral("BarBeideHaben, two %1").arg(QString::fromLatin1(DrinkTable[size_t(i)].forBarkeeper)),
               [i](Tour& t) {
                 t.TakeAtBox(QStringLiteral("You know that terrible"));
                 OrderDrinks(t, i, i);
               });
  }
  // The wrecked bar is only ever shown at half width, on entering after the explosion.
  table.Room(kBar, QStringLiteral("close-up-exploded-half"), QStringLiteral("BarExploded, half: the entry after"),
             [](Tour& t) {
               t.g.gBarExploded = kYes;
               t.Enter(kBar);
             });
}

// --- Where he can stand ---------------------------------------------------------------

void Floors(Table& table) {
  for (int room = 0; room < kRoomCount; ++room) {
    // Rooms with a size of 0 in the scene table get no floor shot, and neither does the bus
    // departure.
    if (SceneTable()[size_t(room)].size == 0 || room == kBusDeparture) continue;
    // Added directly, not through Room, so that the floors share one sheet while their names still
    // sort beside the other shots of their room.
    table.Add(Name(room, QStringLiteral("floor")), Caption(room, QStringLiteral("the floor's corners, every spot marked")),
              QStringLiteral("floors"), [room](Tour& t) { DrawFloorCheck(t, room); });
  }
}

// --- Items, the control panel, the small windows --------------------------------------

QImage Panel(Tour& t) { return t.Screen().copy(0, 312, 641, 464 - 312); }

// The rooms take the numbers 01 to 16, so the 17 and 18 here, and the 19 and 20 of the endings,
// sort after them.
void ItemsAndWindows(Table& table) {
  const QString items = QStringLiteral("items and windows");
  table.Add(QStringLiteral("17-items"), QStringLiteral("The 31 items, raised and pressed"), items,
            [](Tour& t) { t.Take(ItemSheet(t)); });
  table.Add(QStringLiteral("17-items-panel"), QStringLiteral("The control panel: USE, the cord pressed"), items,
            [](Tour& t) {
              for (int16 GameState::*held :
                   {&GameState::gHasChewingGum, &GameState::gHasCoins, &GameState::gHasCord, &GameState::gHasMagnet,
                    &GameState::gHasGlasses, &GameState::gHasStrawHat, &GameState::gHasTickets,
                    &GameState::gHasDictionary}) {
                t.g.*held = kYes;
              }
              // The flags alone do not redraw the panel; this lays out the grid from them, and
              // must come before the cord's button is used.
              t.d.Do([&] { t.game.panel->ArrangeInventory(); });
              t.d.ChooseVerb(QStringLiteral("USE"));
              t.d.HoverOver(QStringLiteral("btnSchnur"));
              // MouseDown is fired with no MouseUp after it, so the button is still held when the
              // picture is taken.
              t.d.Do([&] { tk::fire(t.game.panel->Item(QStringLiteral("btnSchnur")).MouseDown); });
              // Panel cuts out the strip from y = 312 to the bottom, 641 x 152. Take hands it over
              // in place of the whole window.
              t.Take(Panel(t));
            });
  // The grid's three rows hold 21 items: the first 21 of the table.
  table.Add(QStringLiteral("17-items-panel-full"), QStringLiteral("The control panel, the grid full"), items,
            [](Tour& t) {
              for (int16 GameState::*held :
                   {&GameState::gHasChewingGum, &GameState::gHasNewspaper, &GameState::gHasPackage,
                    &GameState::gHasHundredDollarBill, &GameState::gHasCoins, &GameState::gHasCoin,
                    &GameState::gHasDoorKey, &GameState::gHasCase, &GameState::gHasCode, &GameState::gHasCord,
                    &GameState::gHasPieceOfPaper, &GameState::gHasMagnet, &GameState::gHasGlasses,
                    &GameState::gHasScissor, &GameState::gHasTickets, &GameState::gHasPencil, &GameState::gHasDirt,
                    &GameState::gHasMoneyFishingPole, &GameState::gHasSwimmingTrunks, &GameState::gHasBeachTowel,
                    &GameState::gHasMicrofilm}) {
                t.g.*held = kYes;
              }
              t.d.Do([&] { t.game.panel->ArrangeInventory(); });
              t.Take(Panel(t));
            });

  // Puts the shots of single windows on the same sheet as the items. Most plays name the form they
  // wait for first and then do what opens it.
  const auto window = [&table](const char* file, const char* caption, std::function<void(Tour&)> play) {
    table.Add(QStringLiteral("18-window-") + file, QString::fromLatin1(caption), QStringLiteral("items and windows"),
              std::move(play));
  };
  window("logo", "ORVLogo, the splash, its slides in", [](Tour&) {
    // The splash belongs to starting up, so this play makes a second Tour that has not been
    // started and leaves the one passed in alone.
    Tour splash{Tour::NotStarted{}};
    splash.TakeWindow(QStringLiteral("ORVLogo"));
    splash.d.StartUpOnly();
  });
  // The title form is there without being opened, so it is pictured directly with nothing to wait
  // for.
  window("title", "Titel, the title", [](Tour& t) { t.Take(Tour::Picture(t.game.shell->titel())); });
  window("about", "AboutBox, from ABOUT", [](Tour& t) {
    t.TakeWindow(QStringLiteral("AboutBox"));
    t.d.Do([&] { tk::fire(t.m.cmdAbout.Click); });
  });
  window("more", "Options, from MORE", [](Tour& t) {
    t.TakeWindow(QStringLiteral("Options"));
    t.d.Do([&] { tk::fire(t.m.cmdOptions.Click); });
  });
  window("save", "SaveLoadForm, from SAVE", [](Tour& t) {
    t.TakeWindow(QStringLiteral("SaveLoadForm"));
    t.d.Do([&] { tk::fire(t.m.cmdSave.Click); });
  });
  window("load", "SaveLoadForm, from LOAD", [](Tour& t) {
    t.TakeWindow(QStringLiteral("SaveLoadForm"));
    t.d.Do([&] { tk::fire(t.m.cmdLoad.Click); });
  });
  window("conversation-janitor", "SelectForm, the janitor at the door", [](Tour& t) {
    t.TakeWindow(QStringLiteral("SelectForm"));
    // The same call serves the barkeeper's shot below; whom he talks to comes from the state of
    // the game, here that of a fresh one.
    t.d.Do([&] { t.game.puzzles->Converse(); });
  });
  window("conversation-barkeeper", "SelectForm, the barkeeper", [](Tour& t) {
    // Seated before the request, so that the form caught is the one Converse opens and not one
    // from the way there.
    SitDown(t);
    t.TakeWindow(QStringLiteral("SelectForm"));
    t.d.Do([&] { t.game.puzzles->Converse(); });
  });
  window("conversation-sleepy-man", "SelectForm, the sleepy man", [](Tour& t) {
    t.Enter(kPlayhouseHall);
    t.PlaceFront(3500, 2350);
    t.TakeWindow(QStringLiteral("SelectForm"));
    // One step up from the spot above starts the talk, so the two belong together: moved
    // elsewhere, the step may open nothing.
    t.d.Do([&] { t.hero.WalkUp(); });
  });
  window("drinks", "BarDrinkOrder, the drink order", [](Tour& t) {
    SitDown(t);
    t.TakeWindow(QStringLiteral("BarDrinkOrder"));
    // Shown directly, skipping the talk that leads to it in OrderDrinks.
    t.d.Do([&] { t.game.puzzles->barDrinkOrder().Show(true); });
  });
}

// --- The endings ----------------------------------------------------------------------

void Endings(Table& table) {
  // `room` is the room whose flag is on when the game ends, `ending` the number handed to
  // ShowGameOver, and `blinkMs` how long the clock runs on before the picture. The two travel
  // agency rows differ in `blinkMs` alone, 0 and 60.
  struct Ending {
    const char* file;
    const char* caption;
    int room;
    int16_t ending;
    int blinkMs;
  };
  const Ending endings[] = {
      {"cocktail", "the cocktail bar", kBar, 0, 0},
      {"police", "the police, from the park", kPark, 0, 0},
      {"travel-1", "the travel agency, first of its blink", kTravelAgency, 0, 0},
      {"travel-2", "the travel agency, second of its blink", kTravelAgency, 0, 60},
      {"tiger", "the tiger, from the jungle", kJunglePath, 0, 0},
      {"harbour-1", "the harbour: the towel, no hat, no glasses", kHarbour, 1, 0},
      {"harbour-2", "the harbour: the towel and the hat, no glasses", kHarbour, 2, 0},
      {"harbour-3", "the harbour: the towel and the glasses, no hat", kHarbour, 3, 0},
      {"harbour-4", "the harbour: no towel, no hat", kHarbour, 4, 0},
      {"harbour-5", "the harbour: no towel, the hat worn", kHarbour, 5, 0},
  };
  for (const Ending& e : endings) {
    table.Add(QStringLiteral("19-game-over-") + e.file, QStringLiteral("frmGameOver: ") + e.caption,
              QStringLiteral("endings"), [e](Tour& t) {
                // Cleared first and set second, so that the ending's room is the one flag left on;
                // the other way round it would be wiped too.
                t.scenes.ClearRoomFlags();
                RoomFlag(t.g, e.room) = kYes;
                t.d.Do([&] { t.game.puzzles->ShowGameOver(e.ending); });
                if (e.blinkMs) t.d.Advance(e.blinkMs);
                t.Take(Tour::Picture(t.game.puzzles->gameOver()));
              });
  }
  // The flight takes no pause the tour could wait for: one of its frames, halfway across,
  // with the bands and the credits still to come.
  table.Add(QStringLiteral("20-credits-airplane"), QStringLiteral("TheEnd, the airplane halfway across"),
            QStringLiteral("endings"), [](Tour& t) {
              // The function runs on the form just before its picture, so what it hides and moves
              // is what the shot shows.
              t.TakeWindow(QStringLiteral("TheEnd"), [](tk::Form& f) {
                auto& end = static_cast<TheEnd&>(f);
                // The casts give the list one element type, which a braced list in a loop needs
                // when its controls are of different classes.
                for (tk::Control* later : {static_cast<tk::Control*>(&end.picOben), static_cast<tk::Control*>(&end.picUnten),
                                           static_cast<tk::Control*>(&end.Abspann)}) {
                  later->setVisible(false);
                }
                // Halfway means centred: on a form 9600 wide, an airplane 2400 wide gets its left
                // edge at 3600.
                end.Airplane.setLeft((end.width() - end.Airplane.width()) / 2);
              });
              t.d.Do([&] { t.game.puzzles->theEnd().Show(true); });
            });
  for (int seconds : {0, 10, 20, 30, 40}) {
    table.Add(QStringLiteral("20-credits-%1s").arg(seconds, 2, 10, QLatin1Char('0')),
              QStringLiteral("TheEnd, %1 s into the credits").arg(seconds), QStringLiteral("endings"),
              [seconds](Tour& t) {
                // The clock is moved on once the form is up and before it is taken: for 20 the
                // credits run 20000 ms. The two digits in the name keep 00s ahead of 10s.
                t.TakeWindow(QStringLiteral("TheEnd"), [&t, seconds](tk::Form&) { t.host.advance(seconds * 1000); });
                t.d.Do([&] { t.game.puzzles->theEnd().Show(true); });
              });
  }
}

}  // namespace

// Built at the first call and kept until the program ends, so the reference stays good and later
// calls cost nothing.
const std::vector<Shot>& ShotTable() {
  static const std::vector<Shot> shots = [] {
    Table table;
    Rooms(table);
    Jungle(table);
    Patches(table);
    PlayhouseEntrance(table);
    BarCloseUps(table);
    Floors(table);
    ItemsAndWindows(table);
    Endings(table);
    // The sections add their shots by theme, and this brings those of one room together. Names
    // must differ, since RunRoomTour turns them into file names and two alike would write the same
    // PNG.
    std::stable_sort(table.shots.begin(), table.shots.end(),
                     [](const Shot& a, const Shot& b) { return a.name < b.name; });
    return table.shots;
  }();
  return shots;
}
