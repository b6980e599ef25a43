#pragma once

#include <QString>
#include <functional>
#include <vector>

class Tour;

// One picture of the tour: its file name, its caption on the contact sheet, the sheet it
// goes on, and the play that leads a fresh game to the moment it shows. The main window is
// taken when the play ends, unless the play takes its picture itself.
struct Shot {
  QString name;  // "03-playhouse-street-paper-note": the room's number and name first
  QString caption;
  QString sheet;
  std::function<void(Tour&)> play;
};

// Every shot of the tour, in the order of their names.
const std::vector<Shot>& ShotTable();
