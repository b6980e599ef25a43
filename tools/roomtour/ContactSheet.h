#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Shots side by side, shrunk by `shrink` (2: half size, 4: a quarter), each with its caption
// under it, in rows of a grid that stays within about 2000 x 2000 pixels; more shots than
// that fill further sheets.
struct SheetEntry {
  QString caption;
  QImage picture;
};

std::vector<QImage> ContactSheets(const std::vector<SheetEntry>& entries, int shrink = 2);
