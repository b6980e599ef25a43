#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Headless unless the caller names a platform (QT_QPA_PLATFORM=xcb puts the desktop
  // figures on a real display).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
