#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "hero/Hero.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/DesktopHost.h"
#include "toolkit/SilentMusic.h"

// Steps on the desktop host, in wall time: each frame painted at once and held its display
// refresh. By default on Qt's offscreen platform; with QT_QPA_PLATFORM=xcb and a DISPLAY the
// frames go to a real X server.

namespace {

// One game for all the steps: its start-up takes the splash's five seconds of wall time.
// The hero stands in the house street with no room's bounds, so that every step is taken.
Game& DesktopGame() {
  static tk::DesktopHost host(std::make_unique<tk::SilentMusic>());
  static Game* game = [] {
    auto* g = new Game(host);
    g->Start();
    g->scenes->ClearRoomFlags();
    return g;
  }();
  return *game;
}

// A step after a quiet moment, as a player's click: back and forth, one step each time.
void Steps(benchmark::State& state, void (Hero::*there)(), void (Hero::*back)()) {
  Game& game = DesktopGame();
  Hero& hero = *game.hero;
  bool forth = true;
  for (auto _ : state) {
    (hero.*(forth ? there : back))();
    forth = !forth;
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the last frame has had its refresh
    state.ResumeTiming();
  }
}

}  // namespace

static void BM_DesktopSidewaysStep(benchmark::State& state) { Steps(state, &Hero::WalkRight, &Hero::WalkLeft); }
BENCHMARK(BM_DesktopSidewaysStep)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();

static void BM_DesktopVerticalStep(benchmark::State& state) { Steps(state, &Hero::WalkDown, &Hero::WalkUp); }
BENCHMARK(BM_DesktopVerticalStep)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();
