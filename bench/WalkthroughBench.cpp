#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "walkthrough/Route.h"

// The whole story on the headless host, on virtual time: start-up, then every step from
// the locked door to the end of the credits with the player's hands, the hotel's save
// written on the way.
static void BM_Walkthrough(benchmark::State& state) {
  for (auto _ : state) {
    QTemporaryDir folder;
    Driver d;
    d.host.setProgramFolder(folder.path());
    d.Start();
    if (!route::Play(d, route::Story())) {
      state.SkipWithError("the walkthrough went wrong");
      break;
    }
  }
}
BENCHMARK(BM_Walkthrough)->Unit(benchmark::kMillisecond);
