/*
 * Random input is judged here by two hand-written tables: LatticeOf gives the grid and reach of a
 * room, Exits the points where a step may lead elsewhere. Each action picks a mode and a
 * direction, presses a scroll-bar arrow and compares the position before and after. A result
 * passes as a straight walk of whole steps or as a match in the exit table. Either way the final
 * position must fit the lattice of the room he is in then. Arrived must run before that last
 * check, because it places him in the side rooms.
 */
#include <functional>
#include <random>
#include <vector>

#include "WalkingFixture.h"

// Random walks with the scroll-bar cross, single steps and fast, from every room's entry
// point: the hero stays on the room's lattice and inside its bounds, and leaves only through
// its exits, into the rooms they lead to.

namespace {

// Neighbouring points lie 420 apart across and 360 apart down, and the limits are inclusive. The
// house street's x from 320 to 6200 is 14 steps of 420, its y from 1420 to 2860 four steps of 360.
struct Lattice {
  int x0, y0;              // a lattice point
  int xMin, xMax, yMin, yMax;  // the points he can reach
};

// A row matches when room, direction, point and destination all agree; `to` may equal `room`, as
// in the jungle path.
struct Exit {
  int room;
  char step;
  // Tested on the point he steps from, not on the one where he lands.
  std::function<bool(int x, int y)> at;
  int to;
};

Lattice LatticeOf(int room) {
  switch (room) {
    case kHouseStreet: return {320, 2860, 320, 6200, 1420, 2860};
    case kPlayhouseStreet: return {380, 1630, 380, 9200, 1270, 1630};
    case kStores: return {200, 1630, 200, 8600, 1270, 1630};
    case kBusStop: return {260, 1360, 260, 8660, 1360, 1720};
    case kZebraCrossing: return {80, 1390, 80, 5540, 1390, 3550};
    case kPark: return {260, 2470, 680, 4040, 1390, 2470};
    case kBar: return {80, 1270, 80, 4280, 1270, 1630};
    case kTravelAgency: return {260, 1990, 260, 4880, 1990, 1990};
    case kPlayhouseHall: return {140, 2350, 140, 4760, 1630, 2350};
    case kGirlsRoom: return {500, 3070, 80, 4280, 1990, 3070};
    case kHeroRoom: return {20, 2350, 440, 6320, 1630, 2350};
    case kHotel: return {320, 3880, 320, 4520, 3160, 3880};
    case kJunglePath: return {440, 1360, 440, 4220, 1360, 2440};
    case kHarbour: return {20, 1630, 20, 5900, 1270, 1630};
    default: return {0, 0, 1, 0, 1, 0};
  }
}

// Built on the first call and shared afterwards. Rows may have the same room, direction and point
// but different destinations, as the jungle path's do; the caller accepts whichever fits the room
// he ended in.
const std::vector<Exit>& Exits() {
  static const std::vector<Exit> exits = {
      {kHouseStreet, 'R', [](int x, int y) { return x == 6200 && y == 2860; }, kPlayhouseStreet},
      {kHouseStreet, 'U', [](int x, int y) { return x == 320 && y == 1420; }, kBusStop},
      {kPlayhouseStreet, 'L', [](int x, int) { return x == 380; }, kHouseStreet},
      {kPlayhouseStreet, 'R', [](int x, int) { return x == 9200; }, kStores},
      {kStores, 'L', [](int x, int) { return x == 200; }, kPlayhouseStreet},
      {kStores, 'U', [](int x, int y) { return x == 200 && y == 1630; }, kPlayhouseStreet},
      {kStores, 'R', [](int x, int) { return x == 8600; }, kZebraCrossing},
      {kStores, 'U', [](int, int y) { return y == 1270; }, kTravelAgency},  // while the door is open
      {kBusStop, 'L', [](int x, int) { return x == 260; }, kZebraCrossing},
      {kBusStop, 'U', [](int x, int y) { return x == 8660 && y == 1360; }, kHouseStreet},
      {kZebraCrossing, 'L', [](int x, int y) { return x == 80 && y == 1390; }, kStores},
      {kZebraCrossing, 'R', [](int x, int) { return x == 5540; }, kBusStop},
      {kZebraCrossing, 'D', [](int, int y) { return y == 3550; }, kPark},
      {kPark, 'D', [](int x, int y) { return (x == 3620 || x == 4040) && y == 2470; }, kZebraCrossing},
      {kBar, 'R', [](int x, int) { return x >= 3860; }, kStores},
      {kTravelAgency, 'L', [](int x, int) { return x == 260; }, kStores},
      {kPlayhouseHall, 'L', [](int x, int) { return x == 140; }, kPlayhouseStreet},
      {kGirlsRoom, 'R', [](int x, int y) { return x == 4280 && y == 3070; }, kPlayhouseHall},
      {kGirlsRoom, 'U', [](int x, int y) { return x != 80 && y == 1990; }, kPlayhouseHall},  // thrown out
      {kHarbour, 'L', [](int x, int) { return x == 20; }, kJunglePath},
      // The maze's exits: to another screen of the path, back to the hotel, on to the harbour.
      {kJunglePath, 'L', [](int x, int y) { return x == 440 && y == 1360; }, kJunglePath},
      {kJunglePath, 'L', [](int x, int y) { return x == 440 && y == 1360; }, kHarbour},
      {kJunglePath, 'R', [](int x, int y) { return x == 4220 && y == 1360; }, kJunglePath},
      {kJunglePath, 'D', [](int, int y) { return y == 2440; }, kJunglePath},
      {kJunglePath, 'D', [](int, int y) { return y == 2440; }, kHotel},
      {kHeroRoom, 'D', [](int x, int y) { return 3800 <= x && x <= 5480 && y == 2350; }, kHouseStreet},
  };
  return exits;
}

class WalkingPropertyTest : public WalkingTest {
 protected:
  // Side rooms reached by walking, placed as their entries place him.
  void Arrived(int from, int at) {
    // Each x passed here is 130 more than a lattice point of its room: 4170 - 130 = 4040 in the
    // park, 390 - 130 = 260 in the agency, 3630 - 130 = 3500 in the hall.
    if (at == kPark) Arrive(kPark, 4170, 2470, "U");
    if (at == kTravelAgency) Arrive(kTravelAgency, 390, 1990, "");
    if (at == kPlayhouseHall && from == kGirlsRoom) Arrive(kPlayhouseHall, 3630, 1630, "");
  }
};

}  // namespace

TEST_F(WalkingPropertyTest, RandomWalksStayOnTheLatticeAndLeaveOnlyThroughExits) {
  // The fixed seed repeats the same walks on every run. All start rooms draw from this one
  // generator, so adding or moving a room changes the walks of those after it.
  std::mt19937 random(1995);
  for (int start : {kHouseStreet, kPlayhouseStreet, kStores, kBusStop, kZebraCrossing, kPark, kBar, kTravelAgency,
                    kPlayhouseHall, kGirlsRoom, kHeroRoom, kHotel, kJunglePath, kHarbour}) {
    SCOPED_TRACE(SceneTable()[size_t(start)].key);
    NewGame();
    Enter(start);
    // HasFailure covers the whole test, so after a first failure the later start rooms take no
    // actions either.
    for (int action = 0; action < 120 && !HasFailure(); ++action) {
      const int from = room(), x0 = x(), y0 = y();
      const bool fast = random() % 3 == 0;
      fast ? d().DblClick(main().picxyLauf) : d().Click(main().picxyLauf);
      const char step = "LRUD"[random() % 4];
      // Exactly one of dx and dy is nonzero, so their sum below carries the direction. Up is
      // negative because y grows downwards.
      const int dx = step == 'L' ? -420 : step == 'R' ? 420 : 0, dy = step == 'U' ? -360 : step == 'D' ? 360 : 0;
      tk::ScrollBar& bar = dx != 0 ? main().xLauf : main().yLauf;
      d().Do([&] { bar.ArrowClick(dx + dy > 0 ? +1 : -1); });
      const int steps = fast ? (dx != 0 ? 8 : 4) : 1;
      SCOPED_TRACE(std::string("from (") + std::to_string(x0) + ", " + std::to_string(y0) + ") " + step +
                   (fast ? " fast" : ""));

      // Along the line of the walk, a whole number of steps, or through an exit on it.
      const int moved = dx != 0 ? (x() - x0) / dx : (y() - y0) / dy;
      // The division above truncates, so multiplying back exposes a partial step: 400 to the right
      // gives moved 0, and x0 + 0 is not where he stands. A refused step also gives 0 and passes.
      const bool along = room() == from && x() == x0 + moved * dx && y() == y0 + moved * dy && moved >= 0 &&
                         moved <= steps;
      if (!along) {
        bool through = false;
        // A fast walk may reach its exit midway, so every point it could step from is tried. From
        // (5360, 2860) fast to the right, k = 2 gives 6200, the house street's right exit.
        for (int k = 0; k < steps && !through; ++k) {
          for (const Exit& e : Exits()) {
            through |= e.room == from && e.step == step && e.to == room() && e.at(x0 + k * dx, y0 + k * dy);
          }
        }
        EXPECT_TRUE(through) << "from room " << from << " to room " << room() << " at (" << x() << ", " << y()
                             << ")";
        if (room() != from) Arrived(from, room());
      }
      const Lattice l = LatticeOf(room());
      // The remainder is 0 for multiples on either side of the lattice point: x = 80 in the girl's
      // room gives -420 % 420 = 0.
      EXPECT_EQ((x() - l.x0) % 420, 0) << "off the lattice in room " << room();
      EXPECT_EQ((y() - l.y0) % 360, 0) << "off the lattice in room " << room();
      EXPECT_TRUE(l.xMin <= x() && x() <= l.xMax && l.yMin <= y() && y() <= l.yMax)
          << "out of bounds in room " << room() << " at (" << x() << ", " << y() << ")";
      d().Advance(1600);  // Zeit1: the next change counts from here
    }
  }
}
