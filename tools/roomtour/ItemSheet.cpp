/*
 * Paints the item table into one image, a grid of eight columns whose cells hold an item's two
 * pictures with its name below.
 */
#include "ItemSheet.h"

#include <QPainter>

#include "Tour.h"
#include "panel/ItemTable.h"
#include "panel/Panel.h"
#include "scenes/SwapForm.h"
#include "toolkit/Controls.h"
#include "toolkit/Font.h"

namespace {

constexpr int kColumns = 8, kPicture = 40, kGap = 6, kCellWidth = 2 * kPicture + 3 * kGap + 20, kCellHeight = 80;

}  // namespace

QImage ItemSheet(Tour& t) {
  SwapForm& store = t.game.panel->swapForm();
  // Rounded up so a part-filled last row gets its space: 31 items give (31 + 7) / 8 = 4 rows.
  const int rows = (kItemCount + kColumns - 1) / kColumns;
  QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
  sheet.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter p(&sheet);
  QFont font = tk::gameFont();
  font.setPixelSize(9);
  p.setFont(font);
  for (int k = 0; k < kItemCount; ++k) {
    const InventoryItem& item = ItemTable[size_t(k)];
    const int x = (k % kColumns) * kCellWidth, y = (k / kColumns) * kCellHeight;
    // Centres the pair of pictures: the cell is 118 wide and the pair 86, which leaves 16 on
    // either side.
    const int left = x + (kCellWidth - 2 * kPicture - kGap) / 2;
    p.drawImage(left, y + kGap, store.Picture(QString::fromLatin1(item.up)).picture());
    p.drawImage(left + kPicture + kGap, y + kGap, store.Picture(QString::fromLatin1(item.down)).picture());
    p.setPen(Qt::black);
    p.drawText(QRect(x + 2, y + kPicture + 2 * kGap, kCellWidth - 4, kCellHeight - kPicture - 2 * kGap),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QString::fromLatin1(item.name));
  }
  return sheet;
}
