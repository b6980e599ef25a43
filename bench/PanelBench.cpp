#include <benchmark/benchmark.h>

#include "panel/Panel.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/Controls.h"
#include "toolkit/HeadlessHost.h"

namespace {

// A started game with the coins carried and USE chosen.
struct Table {
  tk::HeadlessHost host;
  Game game{host};
  Table() {
    game.Start();
    host.advance(100);
    game.g.gHasCoins = kYes;
    game.panel->ArrangeInventory();
  }
  Main& m() { return game.main(); }
};

}  // namespace

// The mouse passes over a hotspot and back onto the bare scene: its name joins the line
// and goes again.
static void BM_HoverHotspot(benchmark::State& state) {
  Table t;
  tk::fire(t.m().cmdVerbs[6]->Click);
  tk::Control& machine = t.game.panel->Hotspot(QStringLiteral("HausKaugummiautomat"));
  for (auto _ : state) {
    tk::fire(machine.MouseMove);
    tk::fire(t.m().Background.MouseMove);
  }
  benchmark::DoNotOptimize(t.m().Run.caption());
}
BENCHMARK(BM_HoverHotspot);

// One move over a carried item with a verb chosen.
static void BM_HoverItem(benchmark::State& state) {
  Table t;
  tk::fire(t.m().cmdVerbs[6]->Click);
  tk::Image& coins = t.game.panel->Item(QStringLiteral("btnCoins"));
  for (auto _ : state) tk::fire(coins.MouseMove);
  benchmark::DoNotOptimize(t.m().Run.caption());
}
BENCHMARK(BM_HoverItem);

// LOOK AT, the item hovered, pressed, released and clicked: the reply box is answered and
// the sentence reset.
static void BM_ClickAnswered(benchmark::State& state) {
  Table t;
  tk::Image& coins = t.game.panel->Item(QStringLiteral("btnCoins"));
  for (auto _ : state) {
    tk::fire(t.m().cmdVerbs[4]->Click);
    tk::fire(coins.MouseMove);
    tk::fire(coins.MouseDown);
    tk::fire(coins.MouseUp);
    tk::fire(coins.Click);
  }
  benchmark::DoNotOptimize(t.host.boxes().size());
}
BENCHMARK(BM_ClickAnswered);
