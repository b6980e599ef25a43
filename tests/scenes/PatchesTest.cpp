/*
 * Checks how pieces of a sprite sheet become part of the scene box or the background, and how the
 * curtain panels move. The patch tests rest on the difference between picture(), the baked
 * scenery, and shown(), which also has whatever was drawn over it, such as the hero. They compare
 * the patched rectangle with its place in the sheet, and then use SameOutside to show that the
 * rest of the picture kept its pixels.
 */
#include "SceneFixture.h"
#include "driver/Pixels.h"
#include "scenes/PatchCatalogue.h"
#include "toolkit/Twips.h"

namespace {

// The two pictures agree everywhere but inside r.
bool SameOutside(const QImage& a, const QImage& b, const QRect& r) {
  if (a.size() != b.size()) return false;
  const PixelDifference d = Difference(a, b);
  // Equal pictures pass by the count alone, because QRect::contains answers false for a null
  // rectangle.
  return d.count == 0 || r.contains(d.box);
}

}  // namespace

using PatchTest = SceneTest;

TEST_F(PatchTest, PatchSceneBakesThePatchButNotTheHero) {
  const QImage scenery = m().Bild1.picture();
  // With no hero on the box, the later checks could not tell whether he was baked in.
  ASSERT_NE(m().Bild1.shown(), scenery) << "the hero stands on the scene box";
  const QRect dest(100, 40, 16, 21);
  // The arguments are the place, the size and then the source corner: 16 by 21 pixels from (19, 0)
  // in the sheet land at (100, 40).
  scenes().PatchScene(100, 40, 16, 21, 19, 0);

  const QImage sheet = scenes().pictures().wegs.picture();
  EXPECT_EQ(m().Bild1.picture().copy(dest), sheet.copy(19, 0, 16, 21));
  EXPECT_TRUE(SameOutside(m().Bild1.picture(), scenery, dest)) << "the hero was baked into the scenery";
  EXPECT_EQ(m().Bild1.shown(), m().Bild1.picture()) << "the hero is gone until he is drawn again";
  EXPECT_TRUE(m().Bild1.autoRedraw());
  EXPECT_FALSE(scenes().pictures().wegs.autoRedraw());
  EXPECT_EQ(scenes().pictures().imgTemp.picture(), m().Bild1.picture());

  // The patch survives the next clear, the hero drawn over it does not.
  d.game->hero->DrawHeroFront();
  m().Bild1.Cls();
  EXPECT_EQ(m().Bild1.shown().copy(dest), sheet.copy(19, 0, 16, 21));
}

TEST_F(PatchTest, PatchSceneFromStore2ClearsUnlessInTheHotel) {
  const QImage withHero = m().Bild1.shown(), scenery = m().Bild1.picture();
  const QRect dest(10, 10, 20, 20);
  for (int16 inHotel : {kNo, kYes}) {
    SCOPED_TRACE(inHotel);
    // Gives both rounds the same start, bare scenery with the hero drawn on top; otherwise the
    // second would begin with the first one's patch already baked.
    m().Bild1.setPicture(scenery);
    d.game->hero->DrawHeroFront();
    g().gInHotel = inHotel;
    scenes().PatchSceneFromStore2(10, 10, 20, 20, 0, 0);
    const QImage sheet = scenes().pictures2().wegs2.picture();
    EXPECT_EQ(m().Bild1.picture().copy(dest), sheet.copy(0, 0, 20, 20));
    // In the hotel the frames stack: what was drawn stays and is baked with the patch.
    EXPECT_TRUE(SameOutside(m().Bild1.picture(), inHotel == kYes ? withHero : scenery, dest));
  }
}

TEST_F(PatchTest, PatchBackgroundNeverClearsAndChangesOnlyTheRowsInside) {
  tk::PictureBox& bg = m().Background;
  bg.setAutoRedraw(true);
  bg.DrawBox(tk::twips(300), tk::twips(5), tk::twips(310), tk::twips(15), Qt::magenta, true);
  const QImage before = bg.image();
  ASSERT_NE(before, bg.picture());

  // 31 rows from y = -8: only the 23 from the top edge down are inside.
  scenes().PatchBackground(300, -8, 20, 31, 5, 7);
  const QImage sheet = scenes().pictures2().wegs2.picture();
  const QRect inside(300, 0, 20, 23);
  // The 8 rows cut off at the top are skipped in the sheet too: the source starts at row 7 + 8 =
  // 15, and 31 - 8 = 23 rows remain.
  EXPECT_EQ(bg.picture().copy(inside), sheet.copy(5, 15, 20, 23));
  EXPECT_TRUE(SameOutside(bg.picture(), before, inside)) << "a clear or a stray row";
  // Had the height stayed 31 after the cut, the patch would have run from row 0 to row 30, so this
  // pixel lies in the last row it would have spoilt.
  EXPECT_EQ(bg.picture().pixel(312, 30), before.pixel(312, 30));
}

TEST_F(PatchTest, AFailedCopyBeepsAndStillBakes) {
  const QImage withHero = m().Bild1.shown(), scenery = m().Bild1.picture();
  const int beeps = d.host.beeps();
  // The width of -1 makes the copy fail. The clear and the bake around it still happen, so the
  // hero is gone and the scenery is as it was.
  scenes().PatchScene(10, 10, -1, 5, 0, 0);
  EXPECT_EQ(d.host.beeps(), beeps + 1);
  EXPECT_EQ(m().Bild1.picture(), scenery);
  EXPECT_EQ(m().Bild1.shown(), scenery);
}

// One fixed sprite: the flag and the drawing method are pointers to members, so a single test body
// can serve all the rows.
struct SpriteCase {
  const char* name;
  int16 GameState::*flag;
  void (Scenes::*draw)();
  SpritePatch patch;
};

class SpriteTest : public SceneTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteTest, DrawsUnlessTaken) {
  const SpriteCase& c = GetParam();
  // A box as wide as the scene, so that both sprites land inside it.
  m().Bild1.Move(0, 2540, 9615, 1920);
  m().Bild1.setPicture(tk::BuiltInBitmap(136));
  const QRect dest(c.patch.x, c.patch.y, c.patch.width, c.patch.height);
  const QImage sheet = scenes().pictures().wegs.picture();

  // The taken case comes first, while the picture is still bare and the hero still on it, so that
  // a stray clear would show as well as a stray sprite.
  g().*c.flag = kYes;
  const QImage shown = m().Bild1.shown(), picture = m().Bild1.picture();
  (scenes().*c.draw)();
  EXPECT_EQ(m().Bild1.shown(), shown) << "a taken thing draws nothing, the hero stays";
  EXPECT_EQ(m().Bild1.picture(), picture);
  EXPECT_EQ(scenes().pictures().imgTemp.picture(), picture);

  g().*c.flag = 0;
  (scenes().*c.draw)();
  EXPECT_EQ(m().Bild1.picture().copy(dest), sheet.copy(c.patch.sourceX, c.patch.sourceY, dest.width(), dest.height()));
  EXPECT_TRUE(SameOutside(m().Bild1.picture(), picture, dest));
}

INSTANTIATE_TEST_SUITE_P(
    FixedSprites, SpriteTest,
    ::testing::Values(SpriteCase{"pen", &GameState::gPenTaken, &Scenes::DrawPenSprite, {30, 52, 16, 8, 0, 0}},
                      SpriteCase{"paper", &GameState::gPhonePaperTaken, &Scenes::DrawPaperNoteSprite,
                                 {537, 23, 16, 21, 19, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

using CurtainTest = SceneTest;

TEST_F(CurtainTest, CloseCoversTheSceneAndOpenPutsThePanelsBack) {
  tk::PictureBox &left = m().sdLeft, &right = m().sdRight;
  scenes().CloseCurtains();
  EXPECT_TRUE(left.visible() && right.visible());
  EXPECT_EQ(left.left(), 0);
  EXPECT_EQ(left.width(), 4950);
  // The panels overlap in the middle: the left one reaches 4950, which is 285 twips past the right
  // one's edge.
  EXPECT_EQ(right.left(), 4665);
  EXPECT_GE(right.left() + right.width(), 9615);
  // The whole scene area is black on the screen.
  const QImage screen = d.Screenshot();
  // At 15 twips to the pixel the left panel ends at 330 and the right one begins at 311, so 320
  // lies under both and 330 is the first column that needs the right one.
  for (int x : {0, 100, 320, 330, 500, 640}) EXPECT_EQ(QColor(screen.pixel(x, 150)), QColor(Qt::black)) << x;

  scenes().OpenCurtains();
  EXPECT_FALSE(left.visible() || right.visible());
  EXPECT_EQ(right.left(), 9465);
  EXPECT_EQ(left.width(), 1);
  EXPECT_EQ(right.width(), 1);
}

TEST_F(CurtainTest, ASecondCloseStartsTheRightPanelWhereItStands) {
  scenes().CloseCurtains();
  scenes().CloseCurtains();  // a load after the beach ending
  EXPECT_EQ(m().sdLeft.width(), 4950);
  // Closing moves the right panel 4800 to the left from wherever it is, and opening moves it back
  // as far: 9465, 4665, -135, then 4665 again.
  EXPECT_EQ(m().sdRight.left(), -135);
  scenes().OpenCurtains();
  EXPECT_EQ(m().sdRight.left(), 4665);
  scenes().CloseCurtains();
  EXPECT_EQ(m().sdRight.left(), -135);
}
