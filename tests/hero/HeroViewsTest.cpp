/*
 * Checks what the scene box shows for the four views of the standing hero, and that RedrawHero
 * picks the view from gHeroPose. Colours are probed at chosen points of the size-10 figure at its
 * start-up place, and whole pictures are compared to show that a view looks the same whatever was
 * drawn before it. Drawing a view may set the pose but must leave the figure tables alone.
 */
#include <functional>
#include <optional>
#include <vector>

#include "HeroFixture.h"

namespace {

// Lies one bit above the 24 bits that shownAt and sceneAt keep, so it can never equal a colour
// read from the box.
constexpr QRgb kScene = 0x1000000;  // not a colour: the scene picture shows here

struct Probe {
  const char* part;
  int x, y;  // twips on Bild1
  QRgb colour;
};

// The entries of kViews stand in pose order, 1 to 4, because the RedrawHero test looks a view up
// as kViews(pose - 1).
struct ViewCase {
  const char* view;
  std::function<void(Hero&)> draw;
  int pose;
  std::vector<Probe> probes;
};

// Points of the size-10 hero where he stands after start-up.
const std::vector<ViewCase> kViews = {
    {"front", [](Hero& h) { h.DrawHeroFront(); }, 1,
     {{"shoe A", 2066, 2463, kBlack},      {"shoe B", 2230, 2463, kBlack},   {"trouser leg A", 2066, 2200, kBlue},
      {"trouser leg B", 2230, 2200, kBlue}, {"shirt", 2150, 1700, kRed},      {"sleeve A", 1958, 1800, kRed},
      {"belt", 2150, 1985, kBlack},         {"neck", 2115, 1500, kSkin},      {"cheek", 2090, 1410, kSkin},
      {"face", 2130, 1400, kSkin},          {"eye white A", 2086, 1369, kWhite}, {"pupil A", 2102, 1369, kBlack},
      {"eye white B", 2178, 1369, kWhite},  {"hair top", 2150, 1290, kBlack}, {"hand A", 1955, 2080, kSkin},
      {"hand B", 2345, 2080, kSkin},        {"beside him", 2500, 2000, kScene}}},
    {"back", [](Hero& h) { h.DrawHeroBack(); }, 2,
     {{"shoe A", 2066, 2463, kBlack},       {"trouser leg B", 2230, 2200, kBlue}, {"shirt", 2150, 1700, kRed},
      {"back of the head", 2130, 1400, kBlack}, {"over the eyes", 2086, 1369, kBlack},
      {"hair top", 2150, 1290, kBlack},     {"hand A", 1955, 2080, kSkin},    {"hand B", 2345, 2080, kSkin},
      {"beside him", 2500, 2000, kScene}}},
    {"left", [](Hero& h) { h.DrawHeroLeft(); }, 3,
     {{"shoe", 2013, 2463, kBlack},          {"trouser leg", 2030, 2250, kBlue}, {"shirt", 1985, 1700, kRed},
      {"sleeve", 2040, 1800, kRed},          {"hand", 2037, 2085, kSkin},      {"face", 1990, 1410, kSkin},
      {"eye", 1950, 1361, kBlack},           {"back of the head", 2110, 1400, kBlack},
      {"where hand B was", 2345, 2080, kScene}, {"where shoe B was", 2230, 2463, kScene}}},
    {"right", [](Hero& h) { h.DrawHeroRight(); }, 4,
     {{"shoe", 2216, 2463, kBlack},          {"trouser leg", 2196, 2250, kBlue}, {"shirt", 2140, 1700, kRed},
      {"sleeve", 2190, 1950, kRed},          {"hand", 2193, 2085, kSkin},      {"face", 2230, 1410, kSkin},
      {"eye", 2280, 1361, kBlack},           {"back of the head", 2110, 1400, kBlack},
      {"where hand A was", 1955, 2080, kScene}, {"where shoe A was", 2030, 2463, kScene}}},
};

}  // namespace

TEST_F(HeroTest, EachViewDrawsTheHeroInHisColoursAndClearsTheOneBefore) {
  for (const ViewCase& v : kViews) {
    SCOPED_TRACE(v.view);
    std::optional<QImage> reference;
    // Runs through all 16 pairs, a view after itself included. Remains of the view before, such as
    // hand B at 2345, 2080 after the front view, would make the pictures differ.
    for (const ViewCase& before : kViews) {
      before.draw(hero());
      const Figure tables = figure();
      v.draw(hero());
      EXPECT_EQ(g().gHeroPose, v.pose);
      EXPECT_EQ(figure(), tables) << "a view changed the tables";
      const QImage shown = bild1().shown();
      // The probes run on the first drawing only; the later ones have to equal it pixel for pixel,
      // which covers the same points.
      if (!reference) {
        reference = shown;
        for (const Probe& p : v.probes) {
          const QRgb want = p.colour == kScene ? sceneAt(p.x, p.y) : p.colour;
          EXPECT_EQ(shownAt(p.x, p.y), want) << p.part;
        }
      }
      EXPECT_TRUE(shown == *reference) << "drawn after the " << before.view << " view";
    }
  }
}

TEST_F(HeroTest, StartUpShowsTheFrontViewInTheHouseStreet) {
  EXPECT_EQ(g().gInHouseStreet, kYes);
  const QImage atStart = bild1().shown();
  hero().DrawHeroFront();
  EXPECT_TRUE(bild1().shown() == atStart);
  // Two equal pictures could both lack the hero; the white of his eye shows that he is there.
  EXPECT_EQ(shownAt(2086, 1369), kWhite);
}

TEST_F(HeroTest, TheBackViewLeavesHandBOutWhileItIsHidden) {
  g().gHideBackHand = kYes;
  hero().DrawHeroBack();
  EXPECT_EQ(shownAt(2345, 2080), sceneAt(2345, 2080));
  EXPECT_EQ(shownAt(1955, 2080), kSkin);
  // The flag counts as set only at kYes, which is -1, so a test for non-zero would wrongly hide
  // the hand here.
  g().gHideBackHand = 1;  // anything but -1 shows it
  hero().DrawHeroBack();
  EXPECT_EQ(shownAt(2345, 2080), kSkin);
}

TEST_F(HeroTest, RedrawHeroFollowsThePoseAndLeavesTheBoxAloneWhenHeIsNotShown) {
  for (int pose : {1, 2, 3, 4}) {
    g().gHeroPose = int16(pose);
    hero().RedrawHero();
    // The picture is kept before the view is drawn directly, because both drawings go to the same
    // box.
    const QImage redrawn = bild1().shown();
    kViews[pose - 1].draw(hero());
    EXPECT_TRUE(bild1().shown() == redrawn) << "pose " << pose;
  }
  for (int pose : {0, -10, 5}) {
    hero().DrawHeroRight();
    // RedrawHero would clear or cover something if it drew for these poses, and the green box
    // makes sure that even a repeat of the right view could be noticed.
    bild1().DrawBox(300, 300, 600, 600, Qt::green, true);  // something else on the box
    const QImage before = bild1().shown();
    // Has to come after DrawHeroRight, which sets the pose to 4.
    g().gHeroPose = int16(pose);
    hero().RedrawHero();
    EXPECT_TRUE(bild1().shown() == before) << "pose " << pose;
    EXPECT_EQ(g().gHeroPose, pose);
  }
}
