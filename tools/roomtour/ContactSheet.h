#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Shots side by side at half size, each with its caption under it, in rows of a grid
// that stays within about 2000 x 2000 pixels; more shots than that fill further sheets.
struct SheetEntry {
  QString caption;
  QImage picture;
};

std::vector<QImage> ContactSheets(const std::vector<SheetEntry>& entries);
