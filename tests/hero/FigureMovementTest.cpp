/*
 * Checks how the hero's coordinate tables move under the four one-direction shifts, the free
 * offset and the stride frames that go with the sideways shifts. The routines take no arguments,
 * so the tests put the distance into gStepSize or into gFigureDX and gFigureDY before calling
 * them. Snapshots taken before and after are then compared element by element, or a relation
 * between two tables is checked through a long mix of calls. The index predicates at the top are
 * what the first test builds its expectations from.
 */
#include <functional>
#include <random>

#include "HeroFixture.h"

namespace {

// Which elements are x and which are y: shapes of four, the head of three in the middle.
bool FrontX(int i) { return (i <= 36 && i % 2 == 0) || (i >= 39 && i % 2 == 1); }
// Element 38 is in neither FrontX nor FrontY: it is the head's radius, a length and not a
// position, so no move may touch it. After it the parity turns round, with x on the odd indices.
bool FrontY(int i) { return (i <= 37 && i % 2 == 1) || (i >= 40 && i % 2 == 0); }
bool SideX(int i) { return (i <= 28 && i % 2 == 0) || (i >= 31 && i % 2 == 1); }
// Element 30 plays the same part in both side tables.
bool SideY(int i) { return (i <= 29 && i % 2 == 1) || (i >= 32 && i % 2 == 0); }
// A sideways shift skips these four x elements in the table that faces the way of the step,
// because the stride frame shown before it has already moved them.
bool LeadingLegX(int i) { return i == 0 || i == 2 || i == 4 || i == 6; }

using Delta = std::function<int(int element)>;

struct MoveCase {
  const char* routine;
  std::function<void(Hero&)> act;
  Delta front, left, right, stride;
  // For ShiftFigureLeft this is 53 x elements in front, 29 in left (33 less the leading leg's 4)
  // and 33 in right, together 115. MoveFigureBy changes 106 + 66 + 66 and all 20 of stride,
  // together 258.
  int moved;  // elements that change
};

// EXPECT lets one run report every wrong element of a table. The count of changed elements goes
// back to the caller, which adds it up over the four tables.
template <std::size_t N>
int CountAndCheck(const char* table, const std::array<int16, N>& before, const std::array<int16, N>& after,
                  const Delta& expected) {
  int moved = 0;
  for (std::size_t i = 0; i < N; ++i) {
    EXPECT_EQ(after[i] - before[i], expected(int(i))) << table << "(" << i << ")";
    moved += after[i] != before[i];
  }
  return moved;
}

}  // namespace

TEST_F(HeroTest, EachMoveShiftsExactlyItsElements) {
  // The three distances differ and none is 0, so a swapped axis, a wrong sign or a skipped element
  // cannot pass for the right move.
  constexpr int s = 7, dx = 11, dy = -5;
  const Delta none = [](int) { return 0; };
  const MoveCase cases[] = {
      {"ShiftFigureLeft", [](Hero& h) { h.ShiftFigureLeft(); },
       [](int i) { return FrontX(i) ? -s : 0; }, [](int i) { return SideX(i) && !LeadingLegX(i) ? -s : 0; },
       [](int i) { return SideX(i) ? -s : 0; }, none, 115},
      {"ShiftFigureRight", [](Hero& h) { h.ShiftFigureRight(); },
       [](int i) { return FrontX(i) ? s : 0; }, [](int i) { return SideX(i) ? s : 0; },
       [](int i) { return SideX(i) && !LeadingLegX(i) ? s : 0; }, none, 115},
      {"ShiftFigureDown", [](Hero& h) { h.ShiftFigureDown(); },
       [](int i) { return FrontY(i) ? s : 0; }, [](int i) { return SideY(i) ? s : 0; },
       [](int i) { return SideY(i) ? s : 0; }, none, 119},
      {"ShiftFigureUp", [](Hero& h) { h.ShiftFigureUp(); },
       [](int i) { return FrontY(i) ? -s : 0; }, [](int i) { return SideY(i) ? -s : 0; },
       [](int i) { return SideY(i) ? -s : 0; }, none, 119},
      {"MoveFigureBy", [](Hero& h) { h.MoveFigureBy(); },
       [](int i) { return FrontX(i) ? dx : FrontY(i) ? dy : 0; },
       [](int i) { return SideX(i) ? dx : SideY(i) ? dy : 0; },
       [](int i) { return SideX(i) ? dx : SideY(i) ? dy : 0; },
       [](int i) { return i % 2 == 0 ? dx : dy; }, 258},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.routine);
    g().gStepSize = s;
    g().gFigureDX = dx;
    g().gFigureDY = dy;
    // The cases run on one figure without resetting it, so each is measured against its own
    // snapshot.
    const Figure before = figure();
    c.act(hero());
    const Figure after = figure();
    int moved = CountAndCheck("gFigureFront", before.front, after.front, c.front);
    moved += CountAndCheck("gFigureLeft", before.left, after.left, c.left);
    moved += CountAndCheck("gFigureRight", before.right, after.right, c.right);
    moved += CountAndCheck("gFigureStride", before.stride, after.stride, c.stride);
    EXPECT_EQ(moved, c.moved);
  }
  EXPECT_EQ(g().gFigureFront[38], 100);
  EXPECT_EQ(g().gFigureLeft[30], 100);
  EXPECT_EQ(g().gFigureRight[30], 100);
}

TEST_F(HeroTest, MovingByAnOffsetAndBackIsTheIdentity) {
  hero().DrawRightStridePose();  // something in gFigureStride too
  const Figure start = figure();
  std::mt19937 random(11);
  // The figure starts at coordinates of roughly 1300 to 2600, so offsets of up to 9000 either way
  // stay well inside int16.
  std::uniform_int_distribution<int> offsets(-9000, 9000);
  std::vector<std::pair<int, int>> cases = {{0, 0}, {420, 0}, {0, 360}, {-1, 1}, {6360, -2140}};
  for (int i = 0; i < 100; ++i) cases.emplace_back(offsets(random), offsets(random));
  for (const auto& [x, y] : cases) {
    g().gFigureDX = int16(x);
    g().gFigureDY = int16(y);
    hero().MoveFigureBy();
    EXPECT_EQ(g().gFigureRight[0], start.right[0] + x);
    g().gFigureDX = int16(-x);
    g().gFigureDY = int16(-y);
    hero().MoveFigureBy();
    // ASSERT ends the test at the first mismatch, since later offsets would start from a figure
    // that is already out of place.
    ASSERT_EQ(figure(), start) << "offset " << x << ", " << y;
  }
}

// A sideways step is a stride frame plus a shift: together they move the whole figure.
TEST_F(HeroTest, AStrideFrameAndItsShiftMoveTheFigureLikeMoveFigureBy) {
  struct StepCase {
    const char* direction;
    std::function<void(Hero&)> step;
    int dx;
  };
  const StepCase cases[] = {
      {"right", [](Hero& h) { h.ShowRightStride(); h.ShiftFigureRight(); }, 420},
      {"left", [](Hero& h) { h.ShowLeftStride(); h.ShiftFigureLeft(); }, -420},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.direction);
    // Two new games for each direction, so that both figures start from the same start-up tables.
    // gFigureStride is not compared: the shift leaves it alone while MoveFigureBy moves it.
    Driver stepped, placed;
    stepped.StartUpOnly();
    placed.StartUpOnly();
    stepped.g().gStepSize = 420;
    c.step(*stepped.game->hero);
    placed.g().gFigureDX = int16(c.dx);
    placed.g().gFigureDY = 0;
    placed.game->hero->MoveFigureBy();
    EXPECT_EQ(stepped.g().gFigureFront, placed.g().gFigureFront);
    EXPECT_EQ(stepped.g().gFigureLeft, placed.g().gFigureLeft);
    EXPECT_EQ(stepped.g().gFigureRight, placed.g().gFigureRight);
  }
}

// Random walk over the movement, scaling and gesture routines. The spot starts at 2000 and the
// reference point at 2130; scaling has no effect on either, and a gesture puts the figure back.
TEST_F(HeroTest, TheStandingSpotStays130TwipsLeftOfTheReferencePoint) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> pick(0, 7), offsets(-2000, 2000);
  for (int i = 0; i < 300; ++i) {
    const int what = pick(random);
    switch (what) {
      // The stride frame and the shift belong together: ShiftFigureRight alone leaves
      // gFigureRight(0) where it was, and the distance would drop from 130 to -290.
      case 0: g().gStepSize = 420; hero().ShowRightStride(); hero().ShiftFigureRight(); break;
      case 1: g().gStepSize = 420; hero().ShowLeftStride(); hero().ShiftFigureLeft(); break;
      case 2: g().gStepSize = 180; hero().ShiftFigureDown(); break;
      case 3: g().gStepSize = 180; hero().ShiftFigureUp(); break;
      case 4:
        g().gFigureDX = int16(offsets(random));
        g().gFigureDY = int16(offsets(random));
        hero().MoveFigureBy();
        break;
      case 5: hero().ShrinkHero(); break;
      case 6: hero().GrowHero(); break;
      // The remainder keeps the sign of the offset, so the kinds run from -2 to 2.
      default: hero().AnimateHandGesture(int16(offsets(random) % 3)); break;
    }
    ASSERT_EQ(g().gFigureRight[0] - g().gFigureFront[0], 130) << "after step " << i << " (" << what << ")";
    ASSERT_EQ(g().gFigureRight[1], g().gFigureFront[1]);
  }
}
