#include <benchmark/benchmark.h>

#include "hero/Hero.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/HeadlessHost.h"

// One redraw of the hero in each pose, on the house street after start-up: clear the scene
// box, then every shape of the view, with persistent drawing on as the game leaves it.
static void BM_RedrawHero(benchmark::State& state) {
  tk::HeadlessHost host;
  Game game(host);
  game.Start();
  host.advance(100);
  game.main().Bild1.setAutoRedraw(true);
  game.g.gHeroPose = int16(state.range(0));
  for (auto _ : state) {
    game.hero->RedrawHero();
    benchmark::DoNotOptimize(game.main().Bild1.image().constBits());
  }
}
BENCHMARK(BM_RedrawHero)->DenseRange(1, 4)->ArgName("pose")->Unit(benchmark::kMicrosecond);

// A whole walk frame: the stride pose drawn between its table moves.
static void BM_ShowRightStride(benchmark::State& state) {
  tk::HeadlessHost host;
  Game game(host);
  game.Start();
  host.advance(100);
  game.g.gStepSize = 420;
  for (auto _ : state) {
    game.hero->ShowRightStride();
    game.g.gStepSize = int16(-game.g.gStepSize);  // back and forth, so he stays in the box
  }
}
BENCHMARK(BM_ShowRightStride)->Unit(benchmark::kMicrosecond);
