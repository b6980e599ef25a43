/*
 * Decides, before the hero steps left, right, up or down, whether the step goes ahead or something
 * else happens. Each direction has a table of rows pairing a room and a condition on the figure's
 * coordinates with an outcome, and most outcomes are closures built by the small factories near
 * the top. TestBounds finds the current room through the room flags and runs the outcome of the
 * first row that holds. Conditions just read the game state passed in; outcomes may speak, draw or
 * load another scene before they answer Stop or Step.
 */
#include "hero/RoomBounds.h"

#include "hero/Hero.h"
#include "puzzles/Puzzles.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/RoomFlags.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"

namespace walking {
namespace {

using G = const GameState&;
using Outcome = std::function<Then(Game&)>;

// The hero's standing spot, the point the room scripts test too.
int x(G g) { return g.gFigureFront[0]; }
// Scaling has coefficient 0 for front elements 0 and 1, so limits on x and y mean the same for the
// big and the small hero.
int y(G g) { return g.gFigureFront[1]; }
// F(g, 91) is x1 of the hair top, by which some upward rows choose their band. Growing shifts it
// by 0.4 * 15 = 6 twips, so it depends slightly on size. n must stay within 0 to 106, as the index
// is not range-checked.
int F(G g, int n) { return g.gFigureFront[size_t(n)]; }
// L(g, 8) is x1 of the shirt, L(g, 55) x1 of the hair top, L(g, 0) and L(g, 1) a corner of the
// shoe. The shirt edge moves 15 twips left when he grows: at 310 it misses a limit of <= 300, at
// 295 it meets it, though his feet have not moved. n runs from 0 to 66.
int L(G g, int n) { return g.gFigureLeft[size_t(n)]; }
// R(g, 10) is x2 of the shirt and moves 15 twips right when he grows. R(g, 0) is the reference
// point, 130 right of x(g): a limit of 3200 here means x(g) == 3070. Mixing up the two shifts a
// limit by that much.
int R(G g, int n) { return g.gFigureRight[size_t(n)]; }

const QString kVaro = QStringLiteral("Varo:");

// The silent no: the hero stays put and no state changes, so it can be repeated on any number of
// steps.
Outcome Refuse() {
  return [](Game&) { return Then::Stop; };
}

// A fast walk says no only on its first step.
Outcome Say(const char* text) {
  // The closure keeps the bare pointer, not a copy of the text. The tables live until the program
  // ends, so pass string literals or other text that lasts as long.
  return [text](Game& game) {
    if (game.g.gRepeatStep == 0) game.MsgBox(QString::fromUtf8(text), kVaro);
    // This stands outside the test above: later steps of a fast walk are refused as well, just
    // without the message.
    return Then::Stop;
  };
}

// The scene changes inside the outcome, and Stop then keeps the step that was tested against the
// old room from being taken in the new one. The key is held as a pointer, so it must be a literal,
// and it is read as Latin-1.
Outcome Town(const char* key) {
  return [key](Game& game) {
    game.scenes->GoToTownScene(QString::fromLatin1(key));
    return Then::Stop;
  };
}

// Works as Town does, but for keys that GoToSideScene takes. A key belongs to one of the three
// scene calls, so moving a row's target to another kind of scene means changing the factory too.
Outcome Side(const char* key) {
  return [key](Game& game) {
    game.scenes->GoToSideScene(QString::fromLatin1(key));
    return Then::Stop;
  };
}

Outcome Holiday(const char* key) {
  return [key](Game& game) {
    game.scenes->GoToHolidayScene(QString::fromLatin1(key));
    return Then::Stop;
  };
}

// Jungle exits go by number, not by scene key: the tables pass 2 for the left edge, 1 for the
// right and 0 for the bottom.
Outcome Maze(int16 exit) {
  return [exit](Game& game) {
    game.scenes->TakeJungleExit(exit);
    return Then::Stop;
  };
}

// The travel agency's door follows the hero along the shop fronts, one step behind him.
Outcome Door(int16 open) {
  // Unlike the other factories' outcomes, this one acts and still lets the step happen. The test
  // runs before the move, hence the lag: going left from R(g, 0) == 1800 asks for the open door
  // though the step ends at 1380; the next step left, tested at 1380, closes it.
  return [open](Game& game) {
    game.main().Bild1.setAutoRedraw(true);
    game.scenes->SetTravelDoor(open);
    return Then::Step;
  };
}

// At the stores' side edges the hero turns his back and stands a moment before he goes.
Outcome TurnThenTown(const char* key) {
  return [key](Game& game) {
    tk::PictureBox& box = game.main().Bild1;
    box.setAutoRedraw(true);
    box.Cls();
    box.setAutoRedraw(false);
    // Also sets gHeroPose to 2, so a RedrawHero that follows would show his back again.
    game.hero->DrawHeroBack();
    box.setAutoRedraw(true);
    // The pause has to come before the scene change, or the turned figure would be gone before
    // anyone saw it.
    game.shell->Delay(30000);
    game.scenes->GoToTownScene(QString::fromLatin1(key));
    return Then::Stop;
  };
}

// A band of a street: once the hero stands in it, its limit alone decides.
Outcome Limit(std::function<bool(G)> limit, Outcome outcome) {
  // Answering Step when the limit fails ends the search, so later rows of the room are not tried.
  // Going right in the house street with R(g, 55) == 2000 and R(g, 1) == 2400, the second and
  // third bands both fit; the second wins, and he is stopped from R(g, 10) == 2400, not 3950.
  return [limit = std::move(limit), outcome = std::move(outcome)](Game& game) {
    return limit(game.g) ? outcome(game) : Then::Step;
  };
}

// The sleepy man in the hall talks to him on every step, fast walk or not.
Then SleepingMan(Game& game) {
  game.MsgBox(QStringLiteral("Stop! We're closed today."), QStringLiteral("Sleepy man:"));
  // Whatever comes of the talk, this step is refused. The row asks for gSleeperBribed == 0, so
  // once that has changed it is the next step up that gets past him.
  game.puzzles->Converse();
  return Then::Stop;
}

Then ThrowOut(Game& game) {
  // The order tells the scene: the patch goes on before the hero is drawn, the girl speaks while
  // he is still in her room, and the hall is loaded before his own remark, so he says it out
  // there.
  game.scenes->PatchScene(kGirlThrowsOutPatch);
  game.hero->DrawHeroBack();
  game.MsgBox(QStringLiteral("What the hell..."), QStringLiteral("Girl to Varo:"));
  game.scenes->GoToSideScene(QStringLiteral("PlayInnen"));
  game.MsgBox(QStringLiteral("Oups! Tough girl!"), kVaro);
  return Then::Stop;
}

// Out of the girl's door he walks on into the hall: the one exit the step follows.
Then GirlsDoor(Game& game) {
  game.scenes->GoToSideScene(QStringLiteral("PlayInnen"));
  // Step is applied to the position he has once the hall is loaded. With Stop he would stay at
  // that spot instead of walking one step further right.
  return Then::Step;
}

// Shared by the left and right tables. The order matters just when more than one room flag is set:
// here the stores come before the bus stop, while the up and down tables have them the other way
// round. A room left out of this list would have its rows ignored.
const std::vector<int> kSidewaysOrder = {kHouseStreet, kPlayhouseStreet, kStores,       kBusStop, kZebraCrossing,
                                         kBar,         kTravelAgency,    kPark,         kPlayhouseHall,
                                         kGirlsRoom,   kHeroRoom,        kHotel,        kJunglePath, kHarbour};

}  // namespace

// Narrow rows stand before wide ones. At the crossing with L(g, 8) == 300, y == 1300 leads to the
// stores, while y == 1750 falls to the plain refusal below. In the park x == 680 speaks at any
// height, so the <= 680 row after it matters just for x below 680.
const Bounds& LeftBounds() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Coordinates are read anew at each test; nothing of the game's state is stored in the
  // table.
  static const Bounds bounds{
      kSidewaysOrder,
      {
          {kHouseStreet, [](G g) { return L(g, 8) <= 342; }, Refuse()},

          {kPlayhouseStreet, [](G g) { return 7100 <= L(g, 55) && L(g, 55) <= 8460 && L(g, 1) < 1630; }, Refuse()},
          {kPlayhouseStreet, [](G g) { return L(g, 8) <= 400; }, Town("BildHaus")},
          {kPlayhouseStreet, [](G g) { return x(g) == 7520 && y(g) == 1270; }, Refuse()},

          {kStores, [](G g) { return L(g, 8) <= 300; }, TurnThenTown("PlayHouse")},
          {kStores, [](G g) { return 1780 <= R(g, 0) && R(g, 0) <= 3440; }, Door(1)},
          {kStores, [](G g) { return R(g, 0) < 1780; }, Door(0)},

          {kBusStop, [](G g) { return L(g, 8) <= 300; }, Town("Zebra")},

          {kZebraCrossing, [](G g) { return L(g, 8) <= 300 && 1200 <= y(g) && y(g) <= 1390; }, Town("Stores")},
          {kZebraCrossing, [](G g) { return L(g, 8) <= 300; }, Refuse()},

          {kBar, [](G g) { return 1520 <= L(g, 1) && L(g, 1) <= 1640 && L(g, 0) <= 300; }, Refuse()},
          {kBar, [](G g) { return L(g, 1) <= 1500 && L(g, 0) <= 900; }, Refuse()},

          {kTravelAgency, [](G g) { return R(g, 0) <= 390; }, Town("Stores")},

          {kPark, [](G g) { return x(g) == 680; }, Say("I don't wanna go there.")},
          {kPark, [](G g) { return 1390 <= y(g) && y(g) <= 1750 && x(g) <= 680; }, Refuse()},
          {kPark, [](G g) { return 1750 < y(g) && y(g) <= 2110 && x(g) <= 2780; }, Refuse()},
          {kPark, [](G g) { return 2110 < y(g) && y(g) <= 2470 && x(g) <= 3620; }, Refuse()},

          {kPlayhouseHall, [](G g) { return R(g, 2) <= 600; }, Town("PlayHouse")},
          {kPlayhouseHall, [](G g) { return x(g) == 3500 && y(g) <= 1990; }, Refuse()},

          {kGirlsRoom, [](G g) { return x(g) <= 140; }, Refuse()},
          {kGirlsRoom, [](G g) { return x(g) == 500 && y(g) == 1630; }, Refuse()},

          {kHeroRoom, [](G g) { return y(g) == 1630 && x(g) == 4220; }, Refuse()},
          {kHeroRoom, [](G g) { return y(g) <= 1630 && x(g) <= 440; }, Refuse()},
          {kHeroRoom, [](G g) { return y(g) == 1990 && x(g) <= 1700; }, Refuse()},
          {kHeroRoom, [](G g) { return y(g) >= 2350 && x(g) <= 440; }, Refuse()},

          {kHotel, [](G g) { return x(g) <= 320; }, Refuse()},

          {kJunglePath, [](G g) { return y(g) == 1360 && x(g) == 440; }, Maze(2)},
          {kJunglePath, [](G g) { return y(g) > 1360 && x(g) <= 2120; }, Refuse()},

          {kHarbour, [](G g) { return x(g) <= 20; }, Holiday("Dschungelpfad")},
          {kHarbour, [](G g) { return x(g) == 860 && y(g) == 1270; }, Refuse()},
      }};
  return bounds;
}

// The girl's door at y == 3070 must stay above the refusal for x >= 4000, which would otherwise
// shut it. At the stores the door band ends at 3200, not at 3440 as it does going left, and beyond
// it the door is closed; the left table leaves the door as it is there.
const Bounds& RightBounds() {
  static const Bounds bounds{
      kSidewaysOrder,
      {
          // The house street's bands: the first that holds the hero decides alone.
          {kHouseStreet, [](G g) { return 120 <= R(g, 55) && R(g, 55) < 840 && R(g, 1) <= 1830; },
           Limit([](G g) { return R(g, 10) >= 570; }, Refuse())},
          {kHouseStreet, [](G g) { return 840 <= R(g, 55) && R(g, 55) < 2800 && R(g, 1) <= 2430; },
           Limit([](G g) { return R(g, 10) >= 2400; }, Refuse())},
          {kHouseStreet, [](G g) { return 1800 <= R(g, 55) && R(g, 55) < 4400 && R(g, 1) <= 2670; },
           Limit([](G g) { return R(g, 10) >= 3950; }, Refuse())},
          {kHouseStreet, [](G g) { return 4080 <= R(g, 55) && R(g, 55) <= 6840; },
           Limit([](G g) { return R(g, 10) >= 6240; }, Town("PlayHouse"))},

          {kPlayhouseStreet, [](G g) { return 6700 <= R(g, 55) && R(g, 55) <= 8160 && R(g, 1) < 1630; }, Refuse()},
          {kPlayhouseStreet, [](G g) { return R(g, 10) >= 9360; }, Town("Stores")},
          {kPlayhouseStreet, [](G g) { return x(g) == 7520 && y(g) == 1270; }, Refuse()},

          {kStores, [](G g) { return R(g, 10) >= 8700; }, TurnThenTown("Zebra")},
          {kStores, [](G g) { return 1780 <= R(g, 0) && R(g, 0) <= 3200; }, Door(1)},
          {kStores, [](G g) { return R(g, 0) < 1780 || R(g, 0) > 3200; }, Door(0)},

          {kBusStop, [](G g) { return R(g, 10) >= 8680; }, Refuse()},

          {kZebraCrossing, [](G g) { return R(g, 10) >= 5490; }, Town("Busplatz")},
          {kZebraCrossing, [](G g) { return y(g) <= 1500 && x(g) >= 920; }, Refuse()},
          {kZebraCrossing, [](G g) { return y(g) <= 1900 && x(g) >= 2100; }, Refuse()},
          {kZebraCrossing, [](G g) { return y(g) <= 2300 && x(g) >= 3400; }, Refuse()},
          {kZebraCrossing, [](G g) { return y(g) <= 2700 && x(g) >= 4700; }, Refuse()},

          {kBar, [](G g) { return R(g, 10) >= 4000; }, Town("Stores")},

          {kTravelAgency, [](G g) { return R(g, 10) >= 4923; }, Refuse()},

          {kPark, [](G g) { return R(g, 10) >= 3993; }, Refuse()},
          {kPark, [](G g) { return y(g) == 1390 && x(g) >= 3620; }, Refuse()},

          {kPlayhouseHall, [](G g) { return x(g) == 1820 && y(g) == 1990; }, Refuse()},
          {kPlayhouseHall, [](G g) { return x(g) >= 4760 && y(g) >= 1630; }, Say("I don't wanna go there.")},

          {kGirlsRoom, [](G g) { return x(g) >= 4000 && y(g) == 3070; }, GirlsDoor},
          {kGirlsRoom, [](G g) { return x(g) >= 4000; }, Refuse()},

          {kHeroRoom, [](G g) { return x(g) == 2960 && y(g) == 1630; }, Refuse()},
          {kHeroRoom, [](G g) { return x(g) >= 6320; }, Refuse()},

          {kHotel, [](G g) { return x(g) == 3260 && y(g) == 3520; }, Refuse()},
          {kHotel, [](G g) { return x(g) == 3260 && y(g) == 3880; }, Refuse()},
          {kHotel, [](G g) { return x(g) >= 4520; }, Refuse()},

          {kJunglePath, [](G g) { return y(g) == 1360 && x(g) == 4220; }, Maze(1)},
          {kJunglePath, [](G g) { return y(g) > 1360 && x(g) >= 2540; }, Refuse()},

          {kHarbour, [](G g) { return x(g) >= 5900; }, Refuse()},
      }};
  return bounds;
}

// At the stores gTravelDoorOpen chooses between refusal and the agency. In the hall the refusal at
// y <= 1630 comes before the sleepy man, so he speaks from 1990 or 2350 but not from 1630. In the
// girl's room he is thrown out below y 2350 unless one of the two refusals above that row holds
// first. The agency refuses all steps up, as it does those down.
const Bounds& UpBounds() {
  static const Bounds bounds{
      {kHouseStreet, kPlayhouseStreet, kBusStop, kStores, kZebraCrossing, kBar, kTravelAgency, kPark, kPlayhouseHall,
       kGirlsRoom, kHeroRoom, kHotel, kJunglePath, kHarbour},
      {
          // The house street's bands, by the hair: the first that holds him decides alone.
          {kHouseStreet, [](G g) { return 40 <= F(g, 91) && F(g, 91) < 620; },
           Limit([](G g) { return y(g) <= 1600; }, Town("Busplatz"))},
          {kHouseStreet, [](G g) { return 620 <= F(g, 91) && F(g, 91) < 2600; },
           Limit([](G g) { return y(g) <= 2230; }, Refuse())},
          {kHouseStreet, [](G g) { return 2600 <= F(g, 91) && F(g, 91) < 4400; },
           Limit([](G g) { return y(g) <= 2530; }, Refuse())},
          {kHouseStreet, [](G g) { return 4080 <= F(g, 91) && F(g, 91) <= 7320; }, Refuse()},

          {kPlayhouseStreet, [](G g) { return y(g) <= 1480; }, Refuse()},
          {kPlayhouseStreet, [](G g) { return x(g) == 7100 || x(g) == 7940; }, Refuse()},

          {kBusStop, [](G g) { return x(g) < 1940 && y(g) <= 1480; }, Refuse()},
          {kBusStop, [](G g) { return 2780 < x(g) && x(g) <= 8240 && y(g) <= 1480; }, Refuse()},
          {kBusStop, [](G g) { return 1940 <= x(g) && x(g) <= 2780 && y(g) <= 1480; }, Say("My bus isn't going now.")},
          {kBusStop, [](G g) { return 8320 <= F(g, 91) && F(g, 91) <= 8880 && y(g) <= 1480; }, Town("BildHaus")},

          {kStores, [](G g) { return y(g) <= 1270 && g.gTravelDoorOpen == 0; }, Refuse()},
          {kStores, [](G g) { return y(g) <= 1270 && g.gTravelDoorOpen == kYes; }, Side("Travel")},
          {kStores, [](G g) { return L(g, 8) <= 300; }, Town("PlayHouse")},

          {kZebraCrossing, [](G g) { return 0 <= x(g) && x(g) <= 1200 && y(g) <= 1500; }, Refuse()},
          {kZebraCrossing, [](G g) { return 1200 < x(g) && x(g) <= 2390 && y(g) <= 1800; }, Refuse()},
          {kZebraCrossing, [](G g) { return 2390 < x(g) && x(g) <= 3660 && y(g) <= 2110; }, Refuse()},
          {kZebraCrossing, [](G g) { return 3660 < x(g) && x(g) <= 4920 && y(g) <= 2470; }, Refuse()},
          {kZebraCrossing, [](G g) { return 4920 < x(g) && x(g) <= 6000 && y(g) <= 3600; }, Refuse()},

          {kBar, [](G g) { return y(g) <= 1270; }, Refuse()},
          {kBar, [](G g) { return y(g) >= 1520 && 0 <= x(g) && x(g) <= 600; }, Refuse()},

          {kTravelAgency, [](G) { return true; }, Refuse()},

          {kPark, [](G g) { return y(g) <= 1390 && x(g) < 2360; }, Refuse()},
          {kPark, [](G g) { return y(g) <= 1390 && x(g) >= 2360; }, Say("I don't wanna go there.")},
          {kPark, [](G g) { return x(g) == 4040 && y(g) <= 1750; }, Refuse()},

          {kPlayhouseHall, [](G g) { return 0 <= x(g) && x(g) <= 1820 && y(g) <= 1990; }, Refuse()},
          {kPlayhouseHall, [](G g) { return 1820 < x(g) && x(g) < 3500 && y(g) <= 2350; }, Refuse()},
          {kPlayhouseHall, [](G g) { return 3500 <= x(g) && x(g) <= 4760 && y(g) <= 1630; }, Refuse()},
          {kPlayhouseHall,
           [](G g) { return 3500 <= x(g) && x(g) <= 4760 && y(g) <= 2350 && g.gSleeperBribed == 0; }, SleepingMan},

          {kGirlsRoom, [](G g) { return y(g) <= 1630; }, Refuse()},
          {kGirlsRoom, [](G g) { return y(g) == 1990 && x(g) == 80; }, Refuse()},
          {kGirlsRoom, [](G g) { return y(g) < 2350 && g.gGumOnTiles == 0; }, ThrowOut},

          {kHeroRoom, [](G g) { return x(g) < 1700; }, Refuse()},
          {kHeroRoom, [](G g) { return 1700 <= x(g) && x(g) <= 2960 && y(g) <= 1630; }, Refuse()},
          {kHeroRoom, [](G g) { return 2960 < x(g) && x(g) < 4220 && y(g) <= 2010; }, Refuse()},
          {kHeroRoom, [](G g) { return 4220 <= x(g) && x(g) <= 6320 && y(g) <= 1630; }, Refuse()},

          {kHotel, [](G g) { return y(g) <= 3160; }, Refuse()},

          {kJunglePath, [](G g) { return y(g) <= 1360; }, Refuse()},

          {kHarbour, [](G g) { return y(g) <= 1270 && (x(g) == 5480 || x(g) == 5900); },
           Say("This isn't the right beach outfit!")},
          {kHarbour, [](G g) { return y(g) <= 1270; }, Refuse()},
          {kHarbour, [](G g) { return x(g) == 440 && y(g) == 1630; }, Refuse()},
      }};
  return bounds;
}

// Neighbouring park bands share their border, and the earlier row wins it: at x == 3360, y == 2300
// he is refused, at x == 3780 he leaves for the crossing. In the hero's room the way out between x
// 3800 and 5480 must precede the general refusal at y >= 2350. The jungle exit asks for exactly y
// == 2440, three steps of 360 below 1360; a height off that lattice would miss it.
const Bounds& DownBounds() {
  static const Bounds bounds{
      {kHouseStreet, kPlayhouseStreet, kBusStop, kStores, kZebraCrossing, kBar, kTravelAgency, kPlayhouseHall, kPark,
       kGirlsRoom, kHeroRoom, kHotel, kJunglePath, kHarbour},
      {
          {kHouseStreet, [](G g) { return y(g) >= 2830; }, Refuse()},
          {kPlayhouseStreet, [](G g) { return y(g) >= 1480; }, Refuse()},
          {kBusStop, [](G g) { return y(g) >= 1440; }, Refuse()},
          {kStores, [](G g) { return y(g) >= 1480; }, Refuse()},
          {kZebraCrossing, [](G g) { return y(g) >= 3420; }, Side("Park")},
          {kBar, [](G g) { return y(g) >= 1550; }, Refuse()},
          {kTravelAgency, [](G) { return true; }, Refuse()},
          {kPlayhouseHall, [](G g) { return y(g) >= 2350; }, Refuse()},

          // Right of x 5000 the park has no lower edge.
          {kPark, [](G g) { return 0 <= x(g) && x(g) <= 600 && y(g) >= 1390; }, Refuse()},
          {kPark, [](G g) { return 600 <= x(g) && x(g) <= 2360 && y(g) >= 1750; }, Refuse()},
          {kPark, [](G g) { return 2360 <= x(g) && x(g) <= 3360 && y(g) >= 2110; }, Refuse()},
          {kPark, [](G g) { return 3360 <= x(g) && x(g) <= 5000 && y(g) >= 2300; }, Town("Zebra")},

          {kGirlsRoom, [](G g) { return y(g) >= 3070; }, Refuse()},

          {kHeroRoom, [](G g) { return 440 <= x(g) && x(g) <= 1280 && y(g) == 1630; }, Refuse()},
          {kHeroRoom, [](G g) { return y(g) >= 2350 && 3800 <= x(g) && x(g) <= 5480; }, Town("BildHaus")},
          {kHeroRoom, [](G g) { return y(g) >= 2350; }, Refuse()},

          {kHotel, [](G g) { return x(g) == 3680 && y(g) == 3160; }, Refuse()},
          {kHotel, [](G g) { return x(g) == 4100 && y(g) == 3160; }, Refuse()},
          {kHotel, [](G g) { return x(g) == 4520 && y(g) == 3160; }, Refuse()},
          {kHotel, [](G g) { return y(g) >= 3880; }, Refuse()},

          {kJunglePath, [](G g) { return x(g) < 2120 || x(g) > 2540; }, Refuse()},
          {kJunglePath, [](G g) { return y(g) == 2440; }, Maze(0)},

          {kHarbour, [](G g) { return y(g) >= 1630; }, Refuse()},
      }};
  return bounds;
}

Then TestBounds(Game& game, const Bounds& bounds) {
  for (int room : bounds.roomOrder) {
    // A flag counts just when it equals kYes; any other value, even a nonzero one, leaves the room
    // out.
    if (RoomFlag(game.g, room) != kYes) continue;
    for (const Bound& row : bounds.rows) {
      // The room is compared first, so conditions written for other rooms are not evaluated. The
      // outcome may load a new scene and change flags and coordinates, so its answer is returned
      // at once and no further row is tested against the changed state.
      if (row.room == room && row.holds(game.g)) return row.outcome(game);
    }
    // The first flagged room settles it even if none of its rows holds; a second flagged room
    // further down the order is not consulted.
    return Then::Step;
  }
  return Then::Step;
}

}  // namespace walking
