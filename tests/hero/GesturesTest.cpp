/*
 * Checks the hand gestures the hero makes with his back to the player, and the one in which he
 * reaches up in the right view. What a gesture shows depends on its kind, on the room flag that is
 * set, on the exact standing x and on the figure's size, so the tests set these and then read
 * pixels from the scene box. Each gesture may change the figure only for as long as it draws: the
 * tables have to come back as they were, and later checks rely on that to find the hand and the
 * sleeve.
 */
#include <functional>

#include "HeroFixture.h"

namespace {

using RoomFlag = int16 GameState::*;

struct Room {
  const char* name;
  RoomFlag flag;
};

const Room kRooms[] = {
    {"house street", &GameState::gInHouseStreet},   {"playhouse street", &GameState::gInPlayhouseStreet},
    {"playhouse hall", &GameState::gInPlayhouseHall}, {"girl's room", &GameState::gInGirlsRoom},
    {"travel agency", &GameState::gInTravelAgency}, {"park", &GameState::gInPark},
};

}  // namespace

class GestureTest : public HeroTest {
 protected:
  // The base SetUp has to run first, because it starts the game whose scene box is resized here.
  void SetUp() override {
    HeroTest::SetUp();
    bild1().Move(0, 0, 12000, 3000);  // room enough for every spot
  }

  void enter(RoomFlag flag) {
    // Start-up leaves the house street flag set, so the flags in kRooms are cleared before one is
    // set. A room missing from that list would keep its flag.
    for (const Room& r : kRooms) g().*r.flag = 0;
    g().*flag = kYes;
  }

  // The lowest row of the sleeve in a column, in pixels; -1 if there is no red.
  int sleeveBottom(int x) {
    const QImage shown = bild1().shown();
    // The scan runs from the top and each red pixel overwrites the last, so the lowest one
    // remains. x is in twips, the result in pixel rows.
    int bottom = -1;
    for (int row = 0; row < shown.height(); ++row) {
      if ((shown.pixel(tk::px(x), row) & 0xFFFFFF) == kRed) bottom = row;
    }
    return bottom;
  }
};

TEST_F(GestureTest, EveryGesturePutsTheFigureBackAndShowsHandBAgainAfterwards) {
  // The passes build on each other: pass 2 grows the figure that pass 1 shrank. gFigureSize is set
  // by hand because ShrinkHero and GrowHero leave it to the caller.
  for (int size = 0; size < 3; ++size) {
    if (size == 1) {  // the small hero
      hero().ShrinkHero();
      g().gFigureSize = 9;
    } else if (size == 2) {  // grown back
      hero().GrowHero();
      g().gFigureSize = 10;
    }
    for (const Room& room : kRooms) {
      enter(room.flag);
      // 8360 and 140 are the spots that matter in the playhouse street and hall; 8361 and 139 lie
      // one twip beside them.
      for (int x : {2000, 8360, 8361, 140, 139}) {
        standAt(x);
        for (int16 kind : {0, 1, 2, 3, -1}) {
          SCOPED_TRACE(testing::Message() << "size " << g().gFigureSize << ", " << room.name << ", x " << x
                                          << ", kind " << kind);
          const Figure before = figure();
          // Switched off before each gesture, so that finding it on afterwards shows the gesture
          // turned it on.
          bild1().setAutoRedraw(false);
          hero().AnimateHandGesture(kind);
          ASSERT_EQ(figure(), before);
          ASSERT_EQ(g().gHideBackHand, 0);
          ASSERT_EQ(g().gHeroPose, 2);
          ASSERT_TRUE(bild1().autoRedraw());
        }
      }
    }
  }
}

// In an ordinary spot the hand goes out of sight and the sleeve gets shorter: by four times
// the last scaling step at size 10, by 70 at size 9.
TEST_F(GestureTest, AnOrdinaryReachShortensSleeveBAndHidesHandB) {
  struct ReachCase {
    const char* when;
    std::function<void(Hero&, GameState&)> prepare;
    // In twips. The last scaling step is 33 after start-up and 15 after a grow, which gives 4 * 33
    // = 132 and 4 * 15 = 60; at size 9 it is 70 whatever the step.
    int shorter;
  };
  const ReachCase cases[] = {
      {"size 10 after start-up", [](Hero&, GameState&) {}, 132},
      {"size 10 after a grow",
       [](Hero& h, GameState& g) {
         h.ShrinkHero();
         h.GrowHero();
         g.gFigureSize = 10;
       },
       60},
      {"size 9",
       [](Hero& h, GameState& g) {
         h.ShrinkHero();
         g.gFigureSize = 9;
       },
       70},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(c.when);
    Driver fresh;
    fresh.StartUpOnly();
    // The games are swapped back at the end of the pass. The checks in between are EXPECTs, since
    // an ASSERT would return before the second swap.
    std::swap(d.game, fresh.game);  // the fixture's helpers look at this game
    c.prepare(hero(), g());
    bild1().Move(0, 0, 12000, 3000);
    const auto& F = g().gFigureFront;
    const int sleeveX = (F[20] + F[22]) / 2;
    const int handX = (F[47] + F[49]) / 2, handY = (F[48] + F[50]) / 2;
    hero().DrawHeroBack();
    EXPECT_NEAR(sleeveBottom(sleeveX), tk::px(F[23]), 1);  // hand B's border may overlap it
    EXPECT_EQ(shownAt(handX, handY), kSkin);
    hero().AnimateHandGesture(Hero::kGestureReach);
    // F refers to the live table, which the gesture has restored by now, so F(23) is again the
    // full sleeve length and the shortening is taken off once.
    EXPECT_EQ(sleeveBottom(sleeveX), tk::px(F[23] - c.shorter));
    EXPECT_EQ(shownAt(handX, handY), sceneAt(handX, handY));
    std::swap(d.game, fresh.game);
  }
}

TEST_F(GestureTest, SpecialSpotsShowTheHandHigherUp) {
  struct SpotCase {
    const char* where;
    RoomFlag room;
    int standingX;
    int16 kind;
    int dx1, dy1, dx2, dy2;  // where hand B is drawn, from its place in the table
  };
  // Stands in dx1 for a hand that is not drawn; the other three offsets are then unused.
  constexpr int kHidden = 99999;
  const SpotCase cases[] = {
      {"playhouse street at 8360", &GameState::gInPlayhouseStreet, 8360, 0, -390, -300, -400, -300},
      {"playhouse street one twip off", &GameState::gInPlayhouseStreet, 8361, 0, kHidden, 0, 0, 0},
      {"playhouse street elsewhere", &GameState::gInPlayhouseStreet, 2000, 0, kHidden, 0, 0, 0},
      {"playhouse hall at 140", &GameState::gInPlayhouseHall, 140, 0, 0, -700, 0, -730},
      {"playhouse hall one twip off", &GameState::gInPlayhouseHall, 141, 0, kHidden, 0, 0, 0},
      {"girl's room anywhere", &GameState::gInGirlsRoom, 5000, 0, 0, -700, 0, -730},
      {"travel agency anywhere", &GameState::gInTravelAgency, 3000, 0, 0, -700, 0, -730},
      {"travel agency, the cables", &GameState::gInTravelAgency, 3000, 1, +60, -200, +70, -230},
      {"travel agency, the hand-over", &GameState::gInTravelAgency, 3000, 2, 0, -700, 0, -730},
      {"travel agency, another kind", &GameState::gInTravelAgency, 3000, 7, 0, -700, 0, -730},
      {"girl's room, the cables", &GameState::gInGirlsRoom, 2000, 1, +60, -200, +70, -230},
      {"park, the cables", &GameState::gInPark, 2000, 1, kHidden, 0, 0, 0},
  };
  for (const SpotCase& c : cases) {
    SCOPED_TRACE(c.where);
    enter(c.room);
    standAt(c.standingX);
    const auto& F = g().gFigureFront;
    const int handX = (F[47] + F[49]) / 2, handY = (F[48] + F[50]) / 2;
    hero().AnimateHandGesture(c.kind);
    if (c.dx1 == kHidden) {
      EXPECT_EQ(shownAt(handX, handY), sceneAt(handX, handY)) << "hand B at its place";
    } else {
      // The middle of the moved hand: each corner has its own offset. For the cables the corners
      // move by +60, -200 and +70, -230, so the middle moves by +65, -215.
      const int x = (F[47] + c.dx1 + F[49] + c.dx2) / 2, y = (F[48] + c.dy1 + F[50] + c.dy2) / 2;
      EXPECT_EQ(shownAt(x, y), kSkin) << "hand B moved";
    }
  }
}

// Whole pictures are compared, so the arm and the rest of the scene must match too. The reference
// is taken anew in each room, because the same kind may look different there.
TEST_F(GestureTest, KindsOtherThanTheCablesAndTheHandOverReachLikeTheOrdinaryOne) {
  for (const Room& room : kRooms) {
    SCOPED_TRACE(room.name);
    enter(room.flag);
    hero().AnimateHandGesture(Hero::kGestureReach);
    const QImage ordinary = bild1().shown();
    for (int16 kind : {3, -1, 100}) {
      hero().AnimateHandGesture(kind);
      EXPECT_TRUE(bild1().shown() == ordinary) << "kind " << kind;
    }
  }
}

TEST_F(GestureTest, ReachingUpStretchesTheArmForwardOnceAndPutsItBack) {
  hero().DrawHeroRight();
  EXPECT_EQ(shownAt(2195, 1985), kRed);  // the hanging sleeve covers the belt's middle
  const Figure before = figure();
  // Any pose but 4 will do here: DrawHeroRight has just set 4, and the check below must show that
  // reaching up sets it itself.
  g().gHeroPose = 1;
  hero().DrawHeroReachingUp();
  EXPECT_EQ(figure(), before);
  EXPECT_EQ(g().gHeroPose, 4);
  // Unlike AnimateHandGesture, this routine leaves the box with AutoRedraw off.
  EXPECT_FALSE(bild1().autoRedraw());
  EXPECT_EQ(shownAt(2400, 1590), kRed);   // the sleeve at shoulder height
  EXPECT_EQ(shownAt(2598, 1595), kSkin);  // the hand at its end
  EXPECT_EQ(shownAt(2195, 1985), kBlack); // the whole belt
  EXPECT_EQ(shownAt(2193, 2085), kBlue);  // no hand hanging down, the trouser leg shows
}
