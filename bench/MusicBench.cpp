#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "shell/Game.h"
#include "shell/Shell.h"
#include "toolkit/FluidMusic.h"
#include "toolkit/HeadlessHost.h"

namespace {

// The pieces are built next to the game, in app/ beside this program's folder.
std::string townPiece() {
  return (QCoreApplication::applicationDirPath() + QStringLiteral("/../app/ZA95001.MID")).toStdString();
}

}  // namespace

// What start-up pays for the music: the synth, the soundfont and the output, opened by the
// first "Open". The desktop's audio, or nothing where there is no audio device.
static void BM_OpenPlayerDesktop(benchmark::State& state) {
  for (auto _ : state) {
    tk::FluidMusic music;
    music.open(townPiece());
    benchmark::DoNotOptimize(music.ready());
  }
}
BENCHMARK(BM_OpenPlayerDesktop)->Unit(benchmark::kMillisecond);

// The same into a WAV file: synth and soundfont without an audio device.
static void BM_OpenPlayerToWavFile(benchmark::State& state) {
  QTemporaryDir tmp;
  const std::string wav = (tmp.path() + QStringLiteral("/bench.wav")).toStdString();
  for (auto _ : state) {
    auto music = tk::FluidMusic::toWavFile(wav);
    music->open(townPiece());
    benchmark::DoNotOptimize(music->ready());
  }
}
BENCHMARK(BM_OpenPlayerToWavFile)->Unit(benchmark::kMillisecond);

// One tick of MusicTimer on the headless host: the room's piece and the recorded command.
static void BM_MusicTimerTick(benchmark::State& state) {
  tk::HeadlessHost host;
  Game game(host);
  game.Start();
  host.advance(100);
  for (auto _ : state) {
    game.shell->MusicTimerTick();
    if (host.calls().size() > 4096) host.clearCalls();
  }
}
BENCHMARK(BM_MusicTimerTick)->Unit(benchmark::kMicrosecond);

// What a tick costs the real player: the piece that plays is dropped and started again.
static void BM_RestartPiece(benchmark::State& state) {
  QTemporaryDir tmp;
  auto music = tk::FluidMusic::toWavFile((tmp.path() + QStringLiteral("/bench.wav")).toStdString());
  const std::string piece = townPiece();
  music->playFile(piece);
  for (auto _ : state) {
    music->playFile(piece);
    benchmark::DoNotOptimize(music->playing());
  }
}
BENCHMARK(BM_RestartPiece)->Unit(benchmark::kMicrosecond);
