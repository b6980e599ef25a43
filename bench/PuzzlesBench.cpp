#include <benchmark/benchmark.h>

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "puzzles/SelectForm.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/Controls.h"
#include "toolkit/HeadlessHost.h"

// A click answered: LOOK AT the house door with the hero before it. The verb, the move onto
// the door and the click; the script turns him round, answers and resets the line.
static void BM_HotspotScriptAnswered(benchmark::State& state) {
  tk::HeadlessHost host;
  Game game(host);
  game.Start();
  host.advance(100);
  GameState& g = game.g;
  g.gFigureDX = int16(5360 - g.gFigureFront[0]);
  g.gFigureDY = int16(2860 - g.gFigureFront[1]);
  game.hero->MoveFigureBy();
  tk::Control& door = game.panel->Hotspot(QStringLiteral("HausTuer"));
  Main& m = game.main();
  for (auto _ : state) {
    tk::fire(m.cmdVerbs[4]->Click);
    tk::fire(m.Background.MouseMove);
    tk::fire(door.MouseMove);
    tk::fire(door.Click);
  }
  benchmark::DoNotOptimize(g.gHeroPose);
}
BENCHMARK(BM_HotspotScriptAnswered)->Unit(benchmark::kMicrosecond);

// The janitor's conversation: the doorbell pushed, the window opened, the spare-key
// question asked and answered.
static void BM_JanitorConversation(benchmark::State& state) {
  tk::HeadlessHost host;
  Game game(host);
  game.Start();
  host.advance(100);
  GameState& g = game.g;
  g.gFigureDX = int16(4940 - g.gFigureFront[0]);
  g.gFigureDY = int16(2860 - g.gFigureFront[1]);
  game.hero->MoveFigureBy();
  g.gKeysKnownLost = kYes;
  tk::Control& bell = game.panel->Hotspot(QStringLiteral("HausKlingeln"));
  Main& m = game.main();
  for (auto _ : state) {
    g.gJanitorTalks = 0;
    g.gKnowsSpareKey = 0;
    host.onModal(QStringLiteral("SelectForm"), [](tk::Form& window) {
      auto& form = static_cast<SelectForm&>(window);
      form.Option2.setValue(true);
      tk::fire(form.Option2.Click);
      tk::fire(form.OKButton.Click);
    });
    tk::fire(m.cmdVerbs[7]->Click);
    tk::fire(m.Background.MouseMove);
    tk::fire(bell.MouseMove);
    tk::fire(bell.Click);
  }
  benchmark::DoNotOptimize(g.gKnowsSpareKey);
}
BENCHMARK(BM_JanitorConversation)->Unit(benchmark::kMicrosecond);
