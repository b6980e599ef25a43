/*
 * Finds the spots where the hero can stand by exploring a game apart from the caller's, then draws
 * him at the outermost of them and puts a cross on each spot.
 */
#include "FloorCheck.h"

#include <algorithm>

#include "Tour.h"
#include "driver/Floor.h"
#include "hero/Hero.h"
#include "shell/Main.h"

namespace {

const QColor kMark(255, 0, 255);

bool Less(const QPoint& a, const QPoint& b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); }

}  // namespace

std::vector<QPoint> ReachableStandingPoints(int room) {
  Tour t;
  t.Enter(room);
  // Throwing from both hooks breaks off a step that opens a box or a window, so nothing has to
  // answer it.
  t.host.boxOpens = [](const tk::MessageBoxRequest&) { throw StepNotTaken{}; };
  t.host.windowOpens = [](tk::Form&) { throw StepNotTaken{}; };
  return ReachableSpots(t.d);
}

std::vector<QPoint> FloorCorners(const std::vector<QPoint>& points) {
  if (points.empty()) return {};
  std::vector<QPoint> sorted = points;
  std::sort(sorted.begin(), sorted.end(), Less);
  const int top = sorted.front().y(), bottom = sorted.back().y();
  std::vector<QPoint> corners;
  for (int row : {top, bottom}) {
    // Sorted by row and then by x, a row's first hit from the front is its leftmost point and its
    // first hit from the back its rightmost.
    auto first = std::find_if(sorted.begin(), sorted.end(), [row](const QPoint& p) { return p.y() == row; });
    auto last = std::find_if(sorted.rbegin(), sorted.rend(), [row](const QPoint& p) { return p.y() == row; });
    for (const QPoint& p : {*first, *last}) {
      // A single row makes top equal bottom, and a lone point is first and last at once; this
      // keeps such corners from being drawn twice.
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
