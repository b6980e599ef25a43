#pragma once

#include <QString>
#include <QStringList>

// The room tour: every shot whose name holds `only` (all when empty) taken on a fresh game
// each, written as <name>.png into `folder` with the contact sheets of its groups.
struct TourResult {
  QStringList written;  // file names, contact sheets last
  QStringList errors;   // "<shot>: what went wrong"
  double seconds = 0;
};

TourResult RunRoomTour(const QString& folder, const QString& only = {});
