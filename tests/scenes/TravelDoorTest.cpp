#include <string>
#include <vector>

#include "SceneFixture.h"

namespace {

// In the shop fronts, come in from the house street through the playhouse street: the
// door shut, the hero on the front row of the street.
class TravelDoorTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    d.Do([&] { scenes().GoToTownScene(QStringLiteral("PlayHouse")); });
    d.Do([&] { scenes().GoToTownScene(QStringLiteral("Stores")); });
  }

  QImage door() { return m().Bild1.picture().copy(134, 3, 104, 82); }
  QImage openDoor() { return scenes().pictures().TravelOpen.picture().copy(6, 10, 104, 82); }
  QImage shutDoor() { return tk::BuiltInBitmap(133).convertToFormat(QImage::Format_RGB32).copy(134, 3, 104, 82); }

  // One step; what the door did on it: 'o' opened, 's' shut, '-' nothing.
  char Step(bool right) {
    const qint64 before = m().Bild1.picture().cacheKey();
    const int16 wasOpen = g().gTravelDoorOpen;
    d.Do([&] { right ? d.game->hero->WalkRight() : d.game->hero->WalkLeft(); });
    if (m().Bild1.picture().cacheKey() == before) {
      EXPECT_EQ(g().gTravelDoorOpen, wasOpen);
      return '-';
    }
    EXPECT_NE(g().gTravelDoorOpen, wasOpen);
    EXPECT_EQ(door(), g().gTravelDoorOpen == kYes ? openDoor() : shutDoor());
    return g().gTravelDoorOpen == kYes ? 'o' : 's';
  }
};

}  // namespace

TEST_F(TravelDoorTest, TheDoorOpensAndShutsAsTheHeroWalksPast) {
  ASSERT_EQ(g().gFigureRight[0], 750);
  ASSERT_EQ(g().gTravelDoorOpen, 0);
  // Rightwards the door is open while he steps off from 1780 to 3200, by the right view's
  // first point; leftwards from 3440 down to 1780. It follows him one step behind.
  std::string right, left;
  std::vector<int> from;
  for (int i = 0; i < 7; ++i) {
    from.push_back(g().gFigureRight[0]);
    right += Step(true);
  }
  EXPECT_EQ(from, (std::vector<int>{750, 1170, 1590, 2010, 2430, 2850, 3270}));
  EXPECT_EQ(right, "---o--s");
  for (int i = 0; i < 7; ++i) left += Step(false);
  EXPECT_EQ(left, "-o---s-");
  EXPECT_EQ(g().gFigureRight[0], 750);
  // The hero stands drawn over the shut door.
  EXPECT_NE(m().Bild1.shown(), m().Bild1.picture());
}

TEST_F(TravelDoorTest, WhileTheDoorIsOpenWalkingUpEntersTheAgency) {
  for (int i = 0; i < 3; ++i) Step(true);
  EXPECT_EQ(g().gTravelDoorOpen, 0);
  d.Do([&] { d.game->hero->WalkUp(); });
  d.Do([&] { d.game->hero->WalkUp(); });
  EXPECT_EQ(CurrentRoom(g()), kStores) << "shut: he stays in front of it";
  d.Do([&] { d.game->hero->WalkDown(); });

  EXPECT_EQ(Step(true), 'o');
  d.Do([&] { d.game->hero->WalkUp(); });
  d.Do([&] { d.game->hero->WalkUp(); });
  EXPECT_EQ(CurrentRoom(g()), kTravelAgency);
  // The door keeps its value in the agency, and coming out draws it open again.
  EXPECT_EQ(g().gTravelDoorOpen, kYes);
  d.Do([&] { scenes().GoToTownScene(QStringLiteral("Stores")); });
  EXPECT_EQ(door(), openDoor());
}

TEST_F(TravelDoorTest, OnlyAChangeIsDrawn) {
  const struct {
    int16 wasOpen, open, nowOpen;
    bool drawn;
  } cases[] = {{0, 1, kYes, true}, {kYes, 1, kYes, false}, {kYes, 0, 0, true},
               {0, 0, 0, false},   {0, 2, 0, false},        {kYes, -1, kYes, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.wasOpen) + " " + std::to_string(c.open));
    m().Bild1.setPicture(tk::BuiltInBitmap(133));
    g().gTravelDoorOpen = c.wasOpen;
    const qint64 before = m().Bild1.picture().cacheKey();
    d.Do([&] { scenes().SetTravelDoor(c.open); });
    EXPECT_EQ(g().gTravelDoorOpen, c.nowOpen);
    EXPECT_EQ(m().Bild1.picture().cacheKey() != before, c.drawn);
    EXPECT_EQ(door(), c.nowOpen == kYes && c.drawn ? openDoor() : shutDoor());
  }
}
