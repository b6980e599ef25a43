#include "FloorCheck.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>

#include "Tour.h"
#include "hero/Hero.h"
#include "scenes/RoomFlags.h"
#include "shell/Main.h"

namespace {

// A step the game answered with a box or a window: not a step onto the floor.
struct Spoken {};

constexpr int kSideStep = 420, kVerticalStep = 360;
const QColor kMark(255, 0, 255);

bool Less(const QPoint& a, const QPoint& b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); }

}  // namespace

std::vector<QPoint> ReachableStandingPoints(int room) {
  Tour t;
  t.Enter(room);
  t.host.boxOpens = [](const tk::MessageBoxRequest&) { throw Spoken{}; };
  t.host.windowOpens = [](tk::Form&) { throw Spoken{}; };
  const std::string screen = t.g.gJungleScreen.str();

  std::set<QPoint, bool (*)(const QPoint&, const QPoint&)> seen(Less);
  std::deque<GameState> todo{t.g};
  seen.insert(t.standing());
  while (!todo.empty()) {
    const GameState from = todo.front();
    todo.pop_front();
    const QPoint at(from.gFigureFront[0], from.gFigureFront[1]);
    for (void (Hero::*step)() : {&Hero::WalkLeft, &Hero::WalkRight, &Hero::WalkUp, &Hero::WalkDown}) {
      t.g = from;
      try {
        t.d.Do([&] { (t.hero.*step)(); });
      } catch (const Spoken&) {
        continue;
      }
      const QPoint to = t.standing();
      const QPoint moved = to - at;
      const bool oneStep = (std::abs(moved.x()) == kSideStep && moved.y() == 0) ||
                           (moved.x() == 0 && std::abs(moved.y()) == kVerticalStep);
      if (CurrentRoom(t.g) != room || t.g.gJungleScreen.str() != screen || !oneStep) continue;
      if (seen.insert(to).second) todo.push_back(t.g);
    }
  }
  std::vector<QPoint> points(seen.begin(), seen.end());
  return points;
}

std::vector<QPoint> FloorCorners(const std::vector<QPoint>& points) {
  if (points.empty()) return {};
  std::vector<QPoint> sorted = points;
  std::sort(sorted.begin(), sorted.end(), Less);
  const int top = sorted.front().y(), bottom = sorted.back().y();
  std::vector<QPoint> corners;
  for (int row : {top, bottom}) {
    auto first = std::find_if(sorted.begin(), sorted.end(), [row](const QPoint& p) { return p.y() == row; });
    auto last = std::find_if(sorted.rbegin(), sorted.rend(), [row](const QPoint& p) { return p.y() == row; });
    for (const QPoint& p : {*first, *last}) {
      if (std::find(corners.begin(), corners.end(), p) == corners.end()) corners.push_back(p);
    }
  }
  return corners;
}

void DrawFloorCheck(Tour& t, int room) {
  const std::vector<QPoint> points = ReachableStandingPoints(room);
  t.Enter(room);
  tk::PictureBox& box = t.m.Bild1;
  // Each figure is baked into the scene, so the next one's clear keeps it.
  for (const QPoint& p : FloorCorners(points)) {
    t.PlaceFront(p.x(), p.y());
    t.d.Do([&] {
      box.setAutoRedraw(true);
      t.hero.DrawHeroFront();
      box.Bake();
    });
  }
  for (const QPoint& p : points) {
    box.DrawLine(p.x() - 45, p.y(), p.x() + 45, p.y(), kMark);
    box.DrawLine(p.x(), p.y() - 45, p.x(), p.y() + 45, kMark);
  }
}
