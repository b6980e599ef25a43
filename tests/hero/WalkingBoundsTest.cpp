/*
 * Walks the hero to a table of positions and checks what one more step does there: taken, refused,
 * answered with words, or leading out of the room. Rows() holds the expectations, and the test at
 * the end runs them in one loop: it enters the row's room, replays the path, compares the spot,
 * takes the step and judges it by Expect. Steps call the hero's walk methods through the fixture,
 * not the scroll bars, so one letter is one walk call. Afterwards he goes back along his path, and
 * the next row reuses the game only if he stands on the entry point again.
 */
#include <string>
#include <vector>

#include "WalkingFixture.h"

// Every room's bounds and exits on its lattice. Each row stands the hero on one lattice
// point (walked there from the room's entry point) and takes one step from it. x and y are
// the standing spot gFigureFront(0), gFigureFront(1).

namespace {

// Selects the checks made after the step. Refuse and Maze go through the same checks, so Maze only
// marks in the table that the edge belongs to the maze; Say adds the check of the words.
enum class Expect {
  Step,     // the step is taken, 420 sideways or 360 up or down
  Refuse,   // nothing but the pose changes, no word said
  Say,      // refused with the hero's words, only on the first step of a change
  Exit,     // the room is left into `to`
  Maze,     // a move in the jungle maze: no step on this screen
  Holiday,  // the harbour's left edge leads to the jungle path
};

// Rows are filled by position, so a new field anywhere but at the end shifts the values of the
// whole table.
struct Row {
  int room;
  std::string path;  // steps from the entry point
  // Not used to place him: the values follow from the entry point and path, at 420 a step sideways
  // and 360 up or down, and the test stops if the walk ends elsewhere.
  int x, y;          // where the path leaves him
  // L, R, U or D; the fixture's Step fails the test on any other letter.
  char step;
  Expect expect;
  const char* text = nullptr;  // Say
  // Compared only in Exit rows, which have to pass nullptr for text to reach this field.
  int to = -1;                 // Exit
};

// n must not be negative, since the cast would turn it into a huge length. "D" + Times(9, 'R') is
// one step down and nine right, from (2000, 2500) to (5780, 2860).
std::string Times(int n, char c) { return std::string(size_t(n), c); }

// The gHeroPose expected after a refused step, which still turns him: 3 for left, 4 for right, 2
// for up, and 1 for anything else, meaning down.
int Pose(char step) { return step == 'L' ? 3 : step == 'R' ? 4 : step == 'U' ? 2 : 1; }

// Used by the park and the playhouse hall rows and compared as a whole with the text of the box,
// so a change of wording in the game has to be made here too.
const char* const kNoGo = "I don't wanna go there.";

// Built on the first call and kept for the rest of the run, so the reference stays valid. Keep the
// rows of one room together, because each change of room costs a new game. An empty path tests the
// entry point itself.
const std::vector<Row>& Rows() {
  // The way matters as well as the spot. "RRRLU" in kStores nets two steps right and one up, 620 +
  // 840 = 1460 and 1630 - 360 = 1270; "RRU" would reach the same spot without the step left from
  // 1880 that opens the door.
  static const std::vector<Row> rows = {
      // House street, from the start point (2000, 2500).
      {kHouseStreet, "LLL", 740, 2500, 'L', Expect::Step},
      {kHouseStreet, "LLLL", 320, 2500, 'L', Expect::Refuse},
      {kHouseStreet, "LLLLUU", 320, 1780, 'U', Expect::Step},
      {kHouseStreet, "LLLLUUU", 320, 1420, 'U', Expect::Exit, nullptr, kBusStop},
      {kHouseStreet, "LLLU", 740, 2140, 'U', Expect::Refuse},
      {kHouseStreet, "LLLLUU", 320, 1780, 'R', Expect::Refuse},
      {kHouseStreet, "U", 2000, 2140, 'R', Expect::Step},
      {kHouseStreet, "UR", 2420, 2140, 'R', Expect::Refuse},
      {kHouseStreet, "RRRR", 3680, 2500, 'R', Expect::Step},
      {kHouseStreet, "RRRRR", 4100, 2500, 'R', Expect::Refuse},
      {kHouseStreet, "RRRRR", 4100, 2500, 'U', Expect::Refuse},
      {kHouseStreet, "DRRRRR", 4100, 2860, 'U', Expect::Step},
      {kHouseStreet, "DRRRRRR", 4520, 2860, 'U', Expect::Refuse},
      {kHouseStreet, "", 2000, 2500, 'D', Expect::Step},
      {kHouseStreet, "D", 2000, 2860, 'D', Expect::Refuse},
      {kHouseStreet, "D" + Times(9, 'R'), 5780, 2860, 'R', Expect::Step},
      {kHouseStreet, "D" + Times(10, 'R'), 6200, 2860, 'R', Expect::Exit, nullptr, kPlayhouseStreet},

      // Playhouse street, from (380, 1630).
      {kPlayhouseStreet, "R", 800, 1630, 'L', Expect::Step},
      {kPlayhouseStreet, "", 380, 1630, 'L', Expect::Exit, nullptr, kHouseStreet},
      {kPlayhouseStreet, "U", 380, 1270, 'L', Expect::Exit, nullptr, kHouseStreet},
      {kPlayhouseStreet, "U", 380, 1270, 'U', Expect::Refuse},
      {kPlayhouseStreet, "", 380, 1630, 'D', Expect::Refuse},
      {kPlayhouseStreet, Times(20, 'R'), 8780, 1630, 'R', Expect::Step},
      {kPlayhouseStreet, Times(21, 'R'), 9200, 1630, 'R', Expect::Exit, nullptr, kStores},
      {kPlayhouseStreet, Times(16, 'R'), 7100, 1630, 'U', Expect::Refuse},
      {kPlayhouseStreet, Times(17, 'R'), 7520, 1630, 'U', Expect::Step},
      {kPlayhouseStreet, Times(18, 'R'), 7940, 1630, 'U', Expect::Refuse},
      {kPlayhouseStreet, Times(17, 'R') + "U", 7520, 1270, 'L', Expect::Refuse},
      {kPlayhouseStreet, Times(17, 'R') + "U", 7520, 1270, 'R', Expect::Refuse},
      {kPlayhouseStreet, Times(14, 'R') + "U", 6260, 1270, 'R', Expect::Step},
      {kPlayhouseStreet, Times(15, 'R') + "U", 6680, 1270, 'R', Expect::Refuse},

      // Stores, from (620, 1630).
      {kStores, "", 620, 1630, 'L', Expect::Step},
      {kStores, "L", 200, 1630, 'L', Expect::Exit, nullptr, kPlayhouseStreet},
      {kStores, "", 620, 1630, 'U', Expect::Step},
      {kStores, "L", 200, 1630, 'U', Expect::Exit, nullptr, kPlayhouseStreet},
      {kStores, Times(18, 'R'), 8180, 1630, 'R', Expect::Step},
      {kStores, Times(19, 'R'), 8600, 1630, 'R', Expect::Exit, nullptr, kZebraCrossing},
      {kStores, "", 620, 1630, 'D', Expect::Refuse},
      {kStores, "U", 620, 1270, 'U', Expect::Refuse},  // the agency's door is shut
      {kStores, "RRRU", 1880, 1270, 'U', Expect::Refuse},
      // The step left from 1880 opens the door; the hero is out of its range then, but the
      // way in is open from wherever he stands.
      {kStores, "RRRLU", 1460, 1270, 'U', Expect::Exit, nullptr, kTravelAgency},

      // Zebra crossing, from (920, 1750).
      {kZebraCrossing, "LL", 80, 1750, 'L', Expect::Refuse},
      {kZebraCrossing, "LU", 500, 1390, 'L', Expect::Step},
      {kZebraCrossing, "LLU", 80, 1390, 'L', Expect::Exit, nullptr, kStores},
      {kZebraCrossing, "U", 920, 1390, 'U', Expect::Refuse},
      {kZebraCrossing, "RR", 1760, 1750, 'R', Expect::Step},
      {kZebraCrossing, "RRR", 2180, 1750, 'R', Expect::Refuse},
      {kZebraCrossing, "DDD" + Times(10, 'R'), 5120, 2830, 'R', Expect::Step},
      {kZebraCrossing, "DDD" + Times(11, 'R'), 5540, 2830, 'R', Expect::Exit, nullptr, kBusStop},
      {kZebraCrossing, "DDD" + Times(11, 'R'), 5540, 2830, 'U', Expect::Refuse},
      {kZebraCrossing, "DDDD", 920, 3190, 'D', Expect::Step},
      {kZebraCrossing, "DDDDD", 920, 3550, 'D', Expect::Exit, nullptr, kPark},

      // Bus stop, from (680, 1360).
      {kBusStop, "", 680, 1360, 'L', Expect::Step},
      {kBusStop, "L", 260, 1360, 'L', Expect::Exit, nullptr, kZebraCrossing},
      {kBusStop, "", 680, 1360, 'U', Expect::Refuse},
      {kBusStop, "RR", 1520, 1360, 'U', Expect::Refuse},
      {kBusStop, "RRR", 1940, 1360, 'U', Expect::Say, "My bus isn't going now."},
      {kBusStop, Times(5, 'R'), 2780, 1360, 'U', Expect::Say, "My bus isn't going now."},
      {kBusStop, Times(6, 'R'), 3200, 1360, 'U', Expect::Refuse},
      {kBusStop, Times(18, 'R'), 8240, 1360, 'U', Expect::Refuse},
      {kBusStop, Times(19, 'R'), 8660, 1360, 'U', Expect::Exit, nullptr, kHouseStreet},
      {kBusStop, Times(19, 'R') + "D", 8660, 1720, 'U', Expect::Step},
      {kBusStop, Times(19, 'R'), 8660, 1360, 'R', Expect::Refuse},
      {kBusStop, "", 680, 1360, 'D', Expect::Step},
      {kBusStop, "D", 680, 1720, 'D', Expect::Refuse},

      // Park, from (4040, 2110).
      {kPark, "", 4040, 2110, 'D', Expect::Step},
      {kPark, "D", 4040, 2470, 'D', Expect::Exit, nullptr, kZebraCrossing},
      {kPark, "DL", 3620, 2470, 'D', Expect::Exit, nullptr, kZebraCrossing},
      {kPark, "DL", 3620, 2470, 'L', Expect::Refuse},
      {kPark, "", 4040, 2110, 'R', Expect::Refuse},
      {kPark, "U", 4040, 1750, 'U', Expect::Refuse},
      {kPark, "U" + Times(7, 'L'), 1100, 1750, 'L', Expect::Step},
      {kPark, "U" + Times(8, 'L'), 680, 1750, 'L', Expect::Say, kNoGo},
      {kPark, "U" + Times(8, 'L') + "U", 680, 1390, 'L', Expect::Say, kNoGo},
      {kPark, "U" + Times(8, 'L') + "U", 680, 1390, 'D', Expect::Step},
      {kPark, "U" + Times(8, 'L'), 680, 1750, 'D', Expect::Refuse},
      {kPark, "ULLLLU", 2360, 1390, 'U', Expect::Say, kNoGo},
      {kPark, "ULLLLLU", 1940, 1390, 'U', Expect::Refuse},
      {kPark, "ULLLLURR", 3200, 1390, 'R', Expect::Step},
      {kPark, "ULLLLURRR", 3620, 1390, 'R', Expect::Refuse},

      // Bar, from (3860, 1270).
      {kBar, "L", 3440, 1270, 'R', Expect::Step},
      {kBar, "", 3860, 1270, 'R', Expect::Exit, nullptr, kStores},
      {kBar, Times(6, 'L'), 1340, 1270, 'L', Expect::Step},
      {kBar, Times(7, 'L'), 920, 1270, 'L', Expect::Refuse},
      {kBar, "D" + Times(9, 'L'), 80, 1630, 'L', Expect::Refuse},
      {kBar, "D" + Times(9, 'L'), 80, 1630, 'U', Expect::Refuse},
      {kBar, "", 3860, 1270, 'U', Expect::Refuse},
      {kBar, "D", 3860, 1630, 'D', Expect::Refuse},

      // Travel agency, from (260, 1990).
      {kTravelAgency, "R", 680, 1990, 'L', Expect::Step},
      {kTravelAgency, "", 260, 1990, 'L', Expect::Exit, nullptr, kStores},
      {kTravelAgency, Times(10, 'R'), 4460, 1990, 'R', Expect::Step},
      {kTravelAgency, Times(11, 'R'), 4880, 1990, 'R', Expect::Refuse},
      {kTravelAgency, "R", 680, 1990, 'U', Expect::Refuse},
      {kTravelAgency, "R", 680, 1990, 'D', Expect::Refuse},

      // Playhouse hall, from (140, 2350): the left exit from every row.
      {kPlayhouseHall, "R", 560, 2350, 'L', Expect::Step},
      {kPlayhouseHall, "", 140, 2350, 'L', Expect::Exit, nullptr, kPlayhouseStreet},
      {kPlayhouseHall, "U", 140, 1990, 'L', Expect::Exit, nullptr, kPlayhouseStreet},
      {kPlayhouseHall, "U", 140, 1990, 'U', Expect::Refuse},
      {kPlayhouseHall, "URRR", 1400, 1990, 'R', Expect::Step},
      {kPlayhouseHall, "URRRR", 1820, 1990, 'R', Expect::Refuse},
      {kPlayhouseHall, Times(5, 'R'), 2240, 2350, 'U', Expect::Refuse},
      {kPlayhouseHall, "", 140, 2350, 'D', Expect::Refuse},
      {kPlayhouseHall, Times(10, 'R'), 4340, 2350, 'R', Expect::Step},
      {kPlayhouseHall, Times(11, 'R'), 4760, 2350, 'R', Expect::Say, kNoGo},

      // Girl's room, from (4280, 3070).
      {kGirlsRoom, "U", 4280, 2710, 'R', Expect::Refuse},
      {kGirlsRoom, Times(9, 'L'), 500, 3070, 'L', Expect::Step},
      {kGirlsRoom, Times(10, 'L'), 80, 3070, 'L', Expect::Refuse},
      {kGirlsRoom, Times(10, 'L') + "UUU", 80, 1990, 'U', Expect::Refuse},
      {kGirlsRoom, "UU", 4280, 2350, 'U', Expect::Step},
      {kGirlsRoom, "", 4280, 3070, 'D', Expect::Refuse},

      // Hero's room, from (4640, 1990).
      {kHeroRoom, "", 4640, 1990, 'D', Expect::Step},
      {kHeroRoom, "D", 4640, 2350, 'D', Expect::Exit, nullptr, kHouseStreet},
      {kHeroRoom, "DLL", 3800, 2350, 'D', Expect::Exit, nullptr, kHouseStreet},
      {kHeroRoom, "DLLL", 3380, 2350, 'D', Expect::Refuse},
      {kHeroRoom, "DRR", 5480, 2350, 'D', Expect::Exit, nullptr, kHouseStreet},
      {kHeroRoom, "DRRR", 5900, 2350, 'D', Expect::Refuse},
      {kHeroRoom, "", 4640, 1990, 'U', Expect::Step},
      {kHeroRoom, "U", 4640, 1630, 'U', Expect::Refuse},
      {kHeroRoom, "UL", 4220, 1630, 'L', Expect::Refuse},
      {kHeroRoom, "LL", 3800, 1990, 'U', Expect::Refuse},
      {kHeroRoom, "RRR", 5900, 1990, 'R', Expect::Step},
      {kHeroRoom, "RRRR", 6320, 1990, 'R', Expect::Refuse},
      {kHeroRoom, Times(6, 'L'), 2120, 1990, 'L', Expect::Step},
      {kHeroRoom, Times(7, 'L'), 1700, 1990, 'L', Expect::Refuse},

      // Hotel, from the journey's end (2420, 3880).
      {kHotel, Times(4, 'L'), 740, 3880, 'L', Expect::Step},
      {kHotel, Times(5, 'L'), 320, 3880, 'L', Expect::Refuse},
      {kHotel, "R", 2840, 3880, 'R', Expect::Step},
      {kHotel, "RR", 3260, 3880, 'R', Expect::Refuse},
      {kHotel, "", 2420, 3880, 'D', Expect::Refuse},
      {kHotel, "U", 2420, 3520, 'U', Expect::Step},
      {kHotel, "UU", 2420, 3160, 'U', Expect::Refuse},
      {kHotel, "UURR", 3260, 3160, 'D', Expect::Step},
      {kHotel, "UURRR", 3680, 3160, 'D', Expect::Refuse},

      // Jungle path, from the bottom entry (2120, 2080).
      {kJunglePath, "UU", 2120, 1360, 'U', Expect::Refuse},
      {kJunglePath, "", 2120, 2080, 'L', Expect::Refuse},
      {kJunglePath, "R", 2540, 2080, 'R', Expect::Refuse},
      {kJunglePath, "UULLL", 860, 1360, 'L', Expect::Step},
      {kJunglePath, "UULLLL", 440, 1360, 'L', Expect::Maze},
      {kJunglePath, "UU" + Times(4, 'R'), 3800, 1360, 'R', Expect::Step},
      {kJunglePath, "UU" + Times(5, 'R'), 4220, 1360, 'R', Expect::Maze},
      {kJunglePath, "", 2120, 2080, 'D', Expect::Step},
      {kJunglePath, "D", 2120, 2440, 'D', Expect::Maze},
      {kJunglePath, "UUL", 1700, 1360, 'D', Expect::Refuse},

      // Harbour, from (860, 1630).
      {kHarbour, "L", 440, 1630, 'L', Expect::Step},
      {kHarbour, "LL", 20, 1630, 'L', Expect::Holiday},
      {kHarbour, "L", 440, 1630, 'U', Expect::Refuse},
      {kHarbour, "U", 860, 1270, 'L', Expect::Refuse},
      {kHarbour, "U", 860, 1270, 'U', Expect::Refuse},
      {kHarbour, Times(11, 'R'), 5480, 1630, 'U', Expect::Step},
      {kHarbour, Times(11, 'R') + "U", 5480, 1270, 'U', Expect::Say, "This isn't the right beach outfit!"},
      {kHarbour, Times(12, 'R') + "U", 5900, 1270, 'U', Expect::Say, "This isn't the right beach outfit!"},
      {kHarbour, Times(12, 'R'), 5900, 1630, 'R', Expect::Refuse},
      {kHarbour, "", 860, 1630, 'D', Expect::Refuse},
  };
  return rows;
}

// The step that undoes the given one: L and R swap, U and D swap. The test uses it both for the
// step under test and for the way home, so a wrong pair would leave him off the entry point.
char Back(char step) { return step == 'L' ? 'R' : step == 'R' ? 'L' : step == 'U' ? 'D' : 'U'; }

// Label for failure messages, ending like "at (740, 2500) step L". The room constant serves as an
// index into SceneTable(), so it must be a valid position there.
std::string Describe(const Row& r) {
  return std::string(SceneTable()[size_t(r.room)].key) + " at (" + std::to_string(r.x) + ", " + std::to_string(r.y) +
         ") step " + r.step;
}

}  // namespace

TEST_F(WalkingTest, EveryRoomsBoundsAndExitsOnItsLattice) {
  // Rows share a game while the hero can walk back to the entry point the way he came.
  int cleanRoom = -1, entryX = 0, entryY = 0;
  for (const Row& r : Rows()) {
    SCOPED_TRACE(Describe(r));
    // entryX and entryY belong to cleanRoom, so a row for another room needs a new start even if
    // he already stands in that room, as after the last house street row. The next conditions
    // catch an exit or a way back that did not end on the entry point. The door needs its own
    // condition: going home from (8180, 1630) in the stores includes the step left from 1880 that
    // opens it, and with the door open a step up that should be refused would leave the room.
    if (cleanRoom != r.room || room() != r.room || x() != entryX || y() != entryY || g().gTravelDoorOpen != 0) {
      NewGame();
      Enter(r.room);
      cleanRoom = r.room;
      // Read from the game, not from the table; rows with an empty path then compare this spot
      // with their own x and y.
      entryX = x();
      entryY = y();
    }
    Walk(r.path);
    // A wrong room or spot makes the step meaningless, so these three are ASSERTs. A failure ends
    // the whole test, later rows included, while a failed EXPECT lets the loop go on.
    ASSERT_EQ(room(), r.room);
    ASSERT_EQ(x(), r.x);
    ASSERT_EQ(y(), r.y);

    // Taken after the walk, so moves and boxes on the way are not blamed on the step. It covers
    // the front, left, right and stride arrays.
    const Figure before = figure();
    const size_t boxes = d().host.boxes().size();
    // The leg phase is not part of Figure, so it is kept apart; the Holiday case is the one that
    // reads it.
    const int16 phase = r.step == 'L' ? g().gLeftLegPhase : g().gRightLegPhase;
    Step(r.step);
    // Only the growth counts, since rows that share a game share its list of boxes too.
    const size_t said = d().host.boxes().size() - boxes;

    switch (r.expect) {
      case Expect::Step: {
        // y grows downwards, so up is negative: U from (320, 1780) has to end on (320, 1420).
        const int dx = r.step == 'L' ? -420 : r.step == 'R' ? 420 : 0;
        const int dy = r.step == 'U' ? -360 : r.step == 'D' ? 360 : 0;
        EXPECT_EQ(room(), r.room);
        EXPECT_EQ(x(), r.x + dx);
        EXPECT_EQ(y(), r.y + dy);
        EXPECT_EQ(said, 0u);
        // Returns him to (r.x, r.y), where a refused step would have left him, so the way home
        // starts from the same spot in both cases. The result is not checked here; if he ends off
        // the entry point, the next row gets a new game.
        Step(Back(r.step));
        break;
      }
      case Expect::Refuse:
      case Expect::Say:
      case Expect::Maze:
        EXPECT_EQ(room(), r.room);
        // Nothing in the four arrays may differ, yet the pose must follow the direction: after the
        // refused L at (320, 2500) gHeroPose has to be 3.
        EXPECT_TRUE(figure() == before) << "a refused step moved the figure";
        EXPECT_EQ(g().gHeroPose, Pose(r.step));
        if (r.expect == Expect::Say) {
          // An ASSERT because the next lines read the last box: without a new one that would be an
          // older box, or none at all.
          ASSERT_EQ(said, 1u);
          EXPECT_EQ(d().host.boxes().back().request.title, QStringLiteral("Varo:"));
          EXPECT_EQ(d().host.boxes().back().request.text, QString::fromUtf8(r.text));
          // On the later steps of a fast walk he says nothing.
          g().gRepeatStep = kYes;
          Step(r.step);
          // Has to be off before the next row, which may use the same game: a Say row there would
          // find him silent and fail.
          g().gRepeatStep = 0;
          EXPECT_EQ(d().host.boxes().size(), boxes + 1);
          EXPECT_TRUE(figure() == before);
        } else {
          // A box here means the refusal came with words and the row should be Say with its text.
          EXPECT_EQ(said, 0u);
        }
        break;
      case Expect::Exit:
        // No way home from here: the loop below ends at once because the room has changed, and the
        // next row starts a new game.
        EXPECT_EQ(room(), r.to);
        break;
      case Expect::Holiday:
        // The jungle path, or, while its entry is not built, nowhere at all: never a step.
        if (room() == kHarbour) {
          // If he is still in the harbour, the step must not even have begun: figure and leg phase
          // are both as before. The pose is not checked.
          EXPECT_TRUE(figure() == before);
          EXPECT_EQ(r.step == 'L' ? g().gLeftLegPhase : g().gRightLegPhase, phase);
        } else {
          EXPECT_EQ(room(), kJunglePath);
        }
        break;
    }
    // Undoes the path from its last letter to its first. For "UURR" in the hotel that is L, L, D,
    // D, from (3260, 3160) back to (2420, 3880). It stops as soon as he is in another room, where
    // the remaining letters would mean nothing.
    for (auto back = r.path.rbegin(); back != r.path.rend() && room() == r.room; ++back) Step(Back(*back));
  }
}
