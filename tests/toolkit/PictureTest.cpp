/*
 * Checks at which moment a picture's pixels are decoded, first for a picture alone and then for
 * one held by a control. A picture tells its size without decoding, image() decodes it, and copies
 * share the result. The control tests rely on that sharing: they act on a control and then ask a
 * held picture whether it has been decoded, which does not itself cause a decoding.
 */
#include <gtest/gtest.h>

#include <functional>

#include "toolkit/Bitmaps.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/HeadlessHost.h"
#include "toolkit/PictureBox.h"

namespace {

class Window : public tk::Form {
 public:
  explicit Window(tk::Screen& s) : tk::Form(s, QStringLiteral("Window"), 12000, 6000) {}
};

}  // namespace

TEST(Picture, ACompiledInPictureIsDecodedOnlyWhenItsPixelsAreWanted) {
  const tk::Picture picture = tk::BuiltInBitmap(134);
  const tk::Picture copy = picture;
  EXPECT_EQ(picture.size(), QSize(641, 312));
  EXPECT_FALSE(picture.isNull());
  // This has to be asked before image() is called, which decodes for good.
  EXPECT_FALSE(picture.decoded()) << "its size comes from the header";
  const QImage& pixels = picture.image();
  EXPECT_EQ(pixels, QImage(QStringLiteral(":/art/bitmaps/134.png")));
  EXPECT_TRUE(copy.decoded()) << "copies share one decoding";
  // Equal cache keys mean the very same image data, not just pixels that look alike.
  EXPECT_EQ(copy.image().cacheKey(), pixels.cacheKey());
}

TEST(Picture, AMissingPictureIsNull) {
  // One is looked up under names that do not exist, the other was never given a picture; both must
  // behave alike.
  for (const tk::Picture& none : {tk::StoredPicture(QStringLiteral("Nowhere"), QStringLiteral("Nothing")), tk::Picture()}) {
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.image().isNull());
    EXPECT_TRUE(none.size().isEmpty());
  }
}

// A window holds its pictures from its making on; what it does with them decides whether
// their pixels are decoded.
class HeldPictureTest : public ::testing::Test {
 protected:
  // The order matters: the screen is made from the host, the window from the screen and the
  // controls from the window's widget, and they are destroyed in reverse.
  tk::HeadlessHost host;
  tk::Screen screen{host};
  Window w{screen};
  tk::PictureBox box{w.widget(), QStringLiteral("box"), 0, 0, 7215, 2895};
  tk::PictureBox other{w.widget(), QStringLiteral("other"), 0, 0, 1500, 1500};
  tk::Image image{w.widget(), QStringLiteral("image"), 0, 0, 7215, 2895};
  tk::Image receiver{w.widget(), QStringLiteral("receiver"), 0, 0, 7215, 2895};
};

TEST_F(HeldPictureTest, APictureBoxDecodesItsPictureWhenItIsPaintedDrawnOnCopiedOrRead) {
  const struct {
    const char* action;
    std::function<void(tk::PictureBox&, tk::PictureBox&)> act;
    bool decoded;
  } cases[] = {
      {"only held", [](tk::PictureBox&, tk::PictureBox&) {}, false},
      {"shown without a paint, its colour changed, cleared, moved and resized",
       [](tk::PictureBox& b, tk::PictureBox&) {
         b.setVisible(true);
         b.setBackColor(Qt::blue);
         b.setAutoRedraw(true);
         b.Cls();
         b.Move(150, 150, 6000, 2000);
         // The box goes back to the fixture's place and size, because the following rows go on
         // using the same box.
         b.Move(0, 0, 7215, 2895);
       },
       false},
      {"painted", [](tk::PictureBox& b, tk::PictureBox&) { b.widget()->grab(); }, true},
      {"drawn on",
       [](tk::PictureBox& b, tk::PictureBox&) {
         b.setAutoRedraw(true);
         b.DrawLine(0, 0, 300, 300, Qt::black);
       },
       true},
      {"copied from", [](tk::PictureBox& b, tk::PictureBox& o) { tk::BitBlt(o, 0, 0, 10, 10, b, 0, 0); }, true},
      {"read", [](tk::PictureBox& b, tk::PictureBox&) { (void)b.picture(); }, true},
      {"baked", [](tk::PictureBox& b, tk::PictureBox&) { b.Bake(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    box.setPicture(tk::BuiltInBitmap(135));
    // This copy is taken before the action and shares its decoding with the picture in the box, so
    // it still tells what happened even if the action changes what the box holds. The box's
    // picture() would not do here, as reading it decodes.
    const tk::Picture given = box.heldPicture();
    c.act(box, other);
    // Asked before the comparison below, whose calls to image() decode the picture themselves.
    EXPECT_EQ(given.decoded(), c.decoded);
    // The patch lies away from the top left corner, where the "drawn on" row puts its line, so
    // every row can expect the picture's own pixels here.
    const QRect untouched(200, 100, 20, 20);
    EXPECT_EQ(box.image().copy(untouched), given.image().copy(untouched)) << "and then it shows the picture";
  }
}

TEST_F(HeldPictureTest, AnImageDecodesItsPictureWhenItIsPaintedOrRead) {
  const struct {
    const char* action;
    std::function<void(tk::Image&, tk::Image&)> act;
    bool decoded;
  } cases[] = {
      {"only held", [](tk::Image&, tk::Image&) {}, false},
      {"handed to another control that is not painted",
       [](tk::Image& i, tk::Image& r) { r.setPicture(i.heldPicture()); }, false},
      {"painted", [](tk::Image& i, tk::Image&) { i.widget()->grab(); }, true},
      {"handed on and painted there",
       [](tk::Image& i, tk::Image& r) {
         r.setPicture(i.heldPicture());
         r.widget()->grab();
       },
       true},
      {"read", [](tk::Image& i, tk::Image&) { (void)i.picture(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    image.setPicture(tk::BuiltInBitmap(135));
    c.act(image, receiver);
    // A picture handed on shares its decoding with the one kept here, so painting the receiver
    // shows up in this control's picture too, while merely handing it over does not.
    EXPECT_EQ(image.heldPicture().decoded(), c.decoded);
  }
}
