#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "panel/ItemTable.h"
#include "toolkit/Bitmaps.h"

// The item pictures as the player sees them: a raised button with the item on it, and the
// same button pressed.
namespace {

QImage Picture(const char* stem) {
  return tk::StoredPicture(QStringLiteral("SwapForm"), QString::fromLatin1(stem)).convertToFormat(QImage::Format_RGB32);
}

int Lightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

bool Plain(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    }
  }
  return true;
}

}  // namespace

TEST(ItemPictures, ThePressedPictureIsTheRaisedItemSunkInAPixel) {
  for (const InventoryItem& item : ItemTable) {
    SCOPED_TRACE(item.control);
    const QImage up = Picture(item.up), down = Picture(item.down);
    ASSERT_EQ(up.size(), QSize(40, 40));
    ASSERT_EQ(down.size(), QSize(40, 40));
    // The item on the face moves one pixel down and to the right.
    EXPECT_EQ(down.copy(3, 3, 35, 35), up.copy(2, 2, 35, 35));
    // The bevel turns round: light at the top left when raised, dark when pressed.
    EXPECT_GT(Lightness(up.pixel(0, 20)), Lightness(up.pixel(39, 20)));
    EXPECT_GT(Lightness(up.pixel(20, 0)), Lightness(up.pixel(20, 39)));
    EXPECT_LT(Lightness(down.pixel(0, 20)), Lightness(down.pixel(39, 20)));
    EXPECT_LT(Lightness(down.pixel(20, 0)), Lightness(down.pixel(20, 39)));
  }
}

TEST(ItemPictures, EachItemIsDrawnAndLooksLikeNoOther) {
  std::set<QByteArray> seen;
  for (const InventoryItem& item : ItemTable) {
    SCOPED_TRACE(item.control);
    const QImage face = Picture(item.up).copy(2, 2, 36, 36);
    EXPECT_FALSE(Plain(face)) << "an empty button";
    const QByteArray pixels(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes());
    EXPECT_TRUE(seen.insert(pixels).second) << "the same picture as another item";
  }
}
