#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

constexpr int kCurtainSteps = 24;
constexpr int kCurtainStep = 200;  // twips a step

}  // namespace

// The curtains run without a pause and without letting events run; every step of the two
// panels is a frame on the screen, so they are seen to close and open.
void Scenes::CloseCurtains() {
  Main& m = game_.main();
  // Far wider than the scene: whatever lies right of its left edge is black at every step.
  m.sdRight.setWidth(50150);
  m.sdLeft.setWidth(150);
  m.sdLeft.BringToFront();
  m.sdRight.BringToFront();
  m.sdLeft.setVisible(true);
  m.sdRight.setVisible(true);
  for (int i = 0; i < kCurtainSteps; ++i) {
    m.sdLeft.setWidth(m.sdLeft.width() + kCurtainStep);
    m.sdRight.setLeft(m.sdRight.left() - kCurtainStep);
  }
}

void Scenes::OpenCurtains() {
  Main& m = game_.main();
  for (int i = 0; i < kCurtainSteps; ++i) {
    m.sdLeft.setWidth(m.sdLeft.width() - kCurtainStep);
    m.sdRight.setLeft(m.sdRight.left() + kCurtainStep);
  }
  m.sdLeft.setVisible(false);
  m.sdRight.setVisible(false);
  m.sdRight.setWidth(1);
  m.sdLeft.setWidth(1);
}
