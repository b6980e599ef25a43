/*
 * Matches command texts exactly, case included, and passes them on to the device from Host::music.
 */
#include "toolkit/MMControl.h"

namespace tk {

void MMControl::Command(const QString& command) {
  MusicDevice& device = host_.music();
  // Only Open reads FileName here, so a new name waits for the next Open.
  if (command == QLatin1String("Open")) device.open(FileName.toStdString());
  else if (command == QLatin1String("Play")) device.play();
  else if (command == QLatin1String("Stop")) device.stop();
  else if (command == QLatin1String("Close")) device.close();
}

void mciSendString(Host& host, const QString& command) {
  static const QLatin1String play("play ");
  if (command.startsWith(play)) host.music().playFile(command.mid(play.size()).toStdString());
}

}  // namespace tk
