/*
 * Finds the spots where the hero can stand in the current room, by a breadth-first search that
 * takes the game's own walking steps. The queue holds whole game states, and one is copied back
 * before each step is tried, so the four directions start alike. A standing point already seen is
 * not queued again, and the result is sorted by y, then x.
 */
#include "driver/Floor.h"

#include <cstdlib>
#include <deque>
#include <set>

#include "driver/Driver.h"
#include "hero/Hero.h"
#include "hero/RoomBounds.h"
#include "scenes/RoomFlags.h"

namespace {

// QPoint has no less-than operator, so the set needs this order.
struct ReadingOrder {
  bool operator()(const QPoint& a, const QPoint& b) const { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); }
};

QPoint Standing(const GameState& g) { return {g.gFigureFront[0], g.gFigureFront[1]}; }

}  // namespace

std::vector<QPoint> ReachableSpots(Driver& d, const std::vector<QPoint>& starts) {
  GameState& g = d.g();
  Hero& hero = *d.game->hero;
  const int room = CurrentRoom(g);
  const char screen = g.gJungleScreen.chars()[0];
  const GameState base = g;

  std::set<QPoint, ReadingOrder> seen;
  std::deque<GameState> todo;
  const auto reach = [&] {
    if (seen.insert(Standing(g)).second) todo.push_back(g);
  };
  reach();
  for (const QPoint& p : starts) {
    g = base;
    d.PlaceHero(p.x(), p.y());
    reach();
  }
  while (!todo.empty()) {
    const GameState from = todo.front();
    todo.pop_front();
    for (void (Hero::*step)() : {&Hero::WalkLeft, &Hero::WalkRight, &Hero::WalkUp, &Hero::WalkDown}) {
      g = from;
      try {
        d.Do([&] { (hero.*step)(); });
      } catch (const StepNotTaken&) {
        // What a refused step changed in the state does not matter, since the next try starts from
        // a fresh copy.
        continue;
      }
      const QPoint moved = Standing(g) - Standing(from);
      // A step that leaves the hero in place, or moves him by another distance, is not followed.
      const bool oneStep = (std::abs(moved.x()) == walking::kSidewaysStep && moved.y() == 0) ||
                           (moved.x() == 0 && std::abs(moved.y()) == walking::kVerticalStep);
      // Through an exit: to another room or another screen of the maze.
      if (CurrentRoom(g) != room || g.gJungleScreen.chars()[0] != screen || !oneStep) continue;
      reach();
    }
  }
  return {seen.begin(), seen.end()};
}
