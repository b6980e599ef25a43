#include <benchmark/benchmark.h>

#include "scenes/RoomFlags.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "toolkit/HeadlessHost.h"

namespace {

// A started game in the house street on the headless host.
struct Started {
  Started() : game(host) {
    game.Start();
    host.advance(100);
  }
  tk::HeadlessHost host;
  Game game;
};

}  // namespace

// One patch of sheet 1 onto the scene box: the clear, the copy and the bake.
static void BM_PatchScene(benchmark::State& state) {
  Started s;
  for (auto _ : state) s.game.scenes->PatchScene(30, 52, 16, 8, 0, 0);
}
BENCHMARK(BM_PatchScene)->Unit(benchmark::kMicrosecond);

// One patch of sheet 2 onto the whole scene picture.
static void BM_PatchBackground(benchmark::State& state) {
  Started s;
  for (auto _ : state) s.game.scenes->PatchBackground(300, 100, 50, 40, 0, 0);
}
BENCHMARK(BM_PatchBackground)->Unit(benchmark::kMicrosecond);

// A room entry with its entry walk: from the house street to the playhouse street and back,
// each iteration one entry.
static void BM_TownEntry(benchmark::State& state) {
  Started s;
  Scenes& scenes = *s.game.scenes;
  bool toPlayhouse = true;
  for (auto _ : state) {
    scenes.GoToTownScene(toPlayhouse ? QStringLiteral("PlayHouse") : QStringLiteral("BildHaus"));
    toPlayhouse = !toPlayhouse;
  }
  benchmark::DoNotOptimize(CurrentRoom(s.game.g));
}
BENCHMARK(BM_TownEntry)->Unit(benchmark::kMicrosecond);

static void BM_Curtains(benchmark::State& state) {
  Started s;
  for (auto _ : state) {
    s.game.scenes->CloseCurtains();
    s.game.scenes->OpenCurtains();
  }
}
BENCHMARK(BM_Curtains)->Unit(benchmark::kMicrosecond);
