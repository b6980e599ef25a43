/*
 * Lays pictures out in a grid, each above its caption, and returns as many sheets as the entries
 * need. Cell size, columns and rows follow from `shrink` alone; the entries are then cut into runs
 * of one sheet each and painted in order. No entries give no sheets.
 */
#include "ContactSheet.h"

#include <QPainter>
#include <algorithm>

#include "toolkit/Font.h"

namespace {

// A cell holds a main window (641 x 464) shrunk; larger pictures are shrunk to fit. Two
// lines of caption under each at half size, one at a quarter.
constexpr int kSheetSide = 1980, kLine = 13;
const QColor kPaper(0x30, 0x30, 0x30), kInk(0xF0, 0xF0, 0xF0);

}  // namespace

std::vector<QImage> ContactSheets(const std::vector<SheetEntry>& entries, int shrink) {
  const int kCellWidth = 660 / shrink, kPictureHeight = 480 / shrink;
  const int kCaptionHeight = (shrink <= 2 ? 2 : 1) * kLine, kCellHeight = kPictureHeight + kCaptionHeight;
  // At shrink 2 a cell is 330 x 266, so 6 columns and 7 rows hold 42 shots; at 4 it is 165 x 133,
  // for 12 by 14.
  const int kColumns = kSheetSide / kCellWidth, kRows = std::max(1, (kSheetSide + kLine) / kCellHeight);
  std::vector<QImage> sheets;
  const size_t perSheet = size_t(kColumns * kRows);
  for (size_t first = 0; first < entries.size(); first += perSheet) {
    const size_t count = std::min(perSheet, entries.size() - first);
    const int columns = int(std::min<size_t>(count, kColumns));
    // Rounded up, so 45 shots at half size leave 3 for a second sheet of one row, 990 x 266.
    const int rows = int((count + kColumns - 1) / kColumns);
    QImage sheet(columns * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter p(&sheet);
    QFont font = tk::gameFont();
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(kInk);
    for (size_t i = 0; i < count; ++i) {
      const SheetEntry& e = entries[first + i];
      const int x = int(i % kColumns) * kCellWidth, y = int(i / kColumns) * kCellHeight;
      QImage small = e.picture.scaled(e.picture.size() / shrink, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // At shrink 4 a main window comes to 160 x 116, over the 155 x 114 allowed, and is scaled
      // again with its shape kept.
      if (small.width() > kCellWidth - 10 || small.height() > kPictureHeight - 6) {
        small = small.scaled(kCellWidth - 10, kPictureHeight - 6, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      }
      p.drawImage(x + (kCellWidth - small.width()) / 2, y + kPictureHeight - 3 - small.height(), small);
      p.drawText(QRect(x + 4, y + kPictureHeight, kCellWidth - 8, kCaptionHeight),
                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, e.caption);
    }
    sheets.push_back(sheet);
  }
  return sheets;
}
