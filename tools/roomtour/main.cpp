#include <QApplication>
#include <cstdio>

#include "RoomTour.h"

// rozu_roomtour <folder> [--only <word>]: every room, patch, picture and window of the game
// as the player sees it, one PNG each, with contact sheets.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const QStringList args = QApplication::arguments().mid(1);
  QString folder, only;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--only") && i + 1 < args.size()) {
      only = args[++i];
    } else if (folder.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
      folder = args[i];
    } else {
      folder.clear();
      break;
    }
  }
  if (folder.isEmpty()) {
    std::fprintf(stderr, "usage: rozu_roomtour <folder> [--only <word>]\n");
    return 2;
  }
  const TourResult result = RunRoomTour(folder, only);
  for (const QString& e : result.errors) std::fprintf(stderr, "%s\n", qPrintable(e));
  std::printf("%lld pictures in %s (%.1f s)\n", static_cast<long long>(result.written.size()), qPrintable(folder),
              result.seconds);
  return result.errors.isEmpty() ? 0 : 1;
}
