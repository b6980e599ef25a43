#include <benchmark/benchmark.h>

#include "shell/Game.h"
#include "toolkit/HeadlessHost.h"

// Start-up on the headless host: everything but the game's own timed waits, which pass on
// virtual time (the splash's five seconds among them).
static void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    tk::HeadlessHost host;
    Game game(host);
    game.Start();
    host.advance(100);
    benchmark::DoNotOptimize(game.g.gInHouseStreet);
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);
