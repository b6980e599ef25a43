#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>

#include "hero/Hero.h"
#include "hero/HeroFigure.h"
#include "hero/RoomBounds.h"
#include "savegame/SaveLoadFixture.h"
#include "scenes/JungleMaze.h"
#include "scenes/RoomFlags.h"
#include "shell/Main.h"

// Valid records, every byte of them changed to random values (and every pair of bytes to
// numbers a field could be mistaken for): whatever the reader takes is a game that loads
// and stands as a game stands, and whatever it refuses leaves the running game alone.

namespace {

using G = GameState;

// The figure's shape: every point as seen from the standing point.
struct Shape {
  std::array<int, 107> front;
  std::array<int, 67> left, right;
  bool operator==(const Shape&) const = default;
};

template <size_t N>
std::array<int, N> Relative(const std::array<int16, N>& table, int radius, int x, int y) {
  std::array<int, N> out{};
  for (size_t i = 0; i < N; ++i) {
    out[i] = table[i] - (hero::IsX(int(i), radius) ? x : hero::IsY(int(i), radius) ? y : 0);
  }
  return out;
}

Shape ShapeOf(const GameState& g) {
  const int x = g.gFigureFront[0], y = g.gFigureFront[1];
  return {Relative(g.gFigureFront, hero::kFrontRadius, x, y), Relative(g.gFigureLeft, hero::kSideRadius, x, y),
          Relative(g.gFigureRight, hero::kSideRadius, x, y)};
}

// What the record carries, as the running game holds it.
QByteArray Carried(GameState g, int room) {
  g.gFigureRight[0] = g.gLoadedOriginX;
  g.gFigureRight[1] = g.gLoadedOriginY;
  return save::WriteRecord(g, int16(room), "Mutant") + QByteArray::number(g.gFigureSizeAfterLoad);
}

void PutInt16(QByteArray& r, int offset, int v) {
  r[offset] = char(v & 0xFF);
  r[offset + 1] = char((v >> 8) & 0xFF);
}

}  // namespace

TEST_F(SaveLoadTest, WhateverLoadsOfAChangedRecordIsAGameThatStands) {
  const GameState fresh = d.g();
  // The hero's shape at his two sizes.
  Shape shape[11];
  shape[10] = ShapeOf(d.g());
  {
    Driver small;
    small.Start();
    small.game->hero->ShrinkHero();
    shape[9] = ShapeOf(small.g());
  }

  const struct {
    const char* what;
    int room;
    std::function<void(G&)> change;
  } bases[] = {
      {"a fresh game", kHouseStreet, [](G&) {}},
      {"seated at the bar, served", kBar,
       [](G& s) {
         s.gSittingAtBar = s.gKnowsSpareKey = s.gKeysKnownLost = kYes;
         s.gHeroDrink = 1;
         s.gBarkeeperDrink = 3;
         s.gHeroPose = -10;
         s.gHasUsedGum = s.gPhoneCoinsTaken = s.gPhoneButtonPushed = kYes;
       }},
      {"at the harbour with the most he ever carries", kHarbour,
       [](G& s) {
         CarryTheMost(s);
         s.gSignReadState = kYes;
         s.gFigureScaleStep = 15;
       }},
      {"on jungle screen C, the gas still hidden there", kJunglePath, [](G& s) { s.gJungleScreen = "C"; }},
  };
  const int kNumbers[] = {-1, 0, 1, 2, 3, 4, 5, 9, 10, 15, -15, 33, 50, -10, 'A', 'Z', 8000, 32767, -32768};
  std::mt19937 random(249);
  size_t taken = 0, loads = 0;
  for (const auto& base : bases) {
    SCOPED_TRACE(base.what);
    GameState saved = fresh;
    SavedIn(saved, base.room);
    base.change(saved);
    const QByteArray good = save::WriteRecord(saved, int16(base.room), base.what);
    ASSERT_TRUE(save::IsLoadableRecord(good));

    std::set<QByteArray> loadable;
    const auto tryRecord = [&](const QByteArray& record) {
      GameState running = d.g();
      const QByteArray before = Carried(running, 0);
      const std::optional<save::LoadedRecord> read = save::ReadRecord(record, running);
      if (!read) {
        EXPECT_EQ(Carried(running, 0), before) << "a refused record changed the game";
        return;
      }
      loadable.insert(Carried(running, read->room).left(save::kRecordSize));
    };
    for (int at = 0; at < save::kRecordSize; ++at) {
      for (int k = 0; k < 8; ++k) {
        QByteArray r = good;
        r[at] = char(random() & 0xFF);
        tryRecord(r);
      }
    }
    for (int at = 0; at + 1 < save::kRecordSize; ++at) {
      const int was = int16(uint16_t(uint8_t(good[at])) | uint16_t(uint8_t(good[at + 1])) << 8);
      std::vector<int> numbers(std::begin(kNumbers), std::end(kNumbers));
      for (int step : {walking::kSidewaysStep, -walking::kSidewaysStep, walking::kVerticalStep,
                       -walking::kVerticalStep})
        numbers.push_back(was + step);  // another spot?
      numbers.push_back(int(random() & 0xFFFF));
      for (int n : numbers) {
        QByteArray r = good;
        PutInt16(r, at, n);
        tryRecord(r);
      }
    }
    taken += loadable.size();

    // The games taken, merged into as few as the reader still takes: each change of a field
    // lies in exactly one of them, and each is loaded and looked at.
    GameState readBase = fresh;
    ASSERT_TRUE(save::ReadRecord(good, readBase));
    const QByteArray plain = Carried(readBase, base.room).left(save::kRecordSize);
    std::vector<QByteArray> merged;
    std::vector<std::set<int>> changedAt;
    for (const QByteArray& record : loadable) {
      std::set<int> at;
      for (int i = 0; i < save::kRecordSize; ++i) {
        if (record[i] != plain[i]) at.insert(i);
      }
      bool placed = false;
      for (size_t m = 0; m < merged.size() && !placed; ++m) {
        if (std::any_of(at.begin(), at.end(), [&](int i) { return changedAt[m].count(i) > 0; })) continue;
        QByteArray candidate = merged[m];
        for (int i : at) candidate[i] = record[i];
        if (!save::IsLoadableRecord(candidate)) continue;
        merged[m] = candidate;
        changedAt[m].insert(at.begin(), at.end());
        placed = true;
      }
      if (!placed) {
        merged.push_back(record);
        changedAt.push_back(at);
      }
    }
    loads += merged.size();

    for (const QByteArray& record : merged) {
      GameState read;
      save::LoadedRecord loaded;
      ASSERT_TRUE(save::DecodeRecord(record, read, loaded));
      PutSlot(1, record);
      d.Mark();
      LoadSlot(1);
      const GameState& g = d.g();
      const int room = loaded.room;
      ASSERT_TRUE(d.Boxes().empty()) << "room " << room;
      for (int r = 0; r < kRoomCount; ++r) ASSERT_EQ(RoomFlag(g, r), r == room ? kYes : 0) << "room " << room;
      // His size is the room's, his shape that of his size, and he stands in the scene box.
      ASSERT_EQ(g.gFigureSize, SceneTable()[size_t(room)].size) << "room " << room;
      EXPECT_EQ(ShapeOf(g), shape[g.gFigureSize]) << "room " << room;
      const tk::PictureBox& box = d.main().Bild1;
      EXPECT_TRUE(0 <= g.gFigureFront[0] && g.gFigureFront[0] <= box.width() && 0 <= g.gFigureFront[1] &&
                  g.gFigureFront[1] <= box.height())
          << "room " << room << " at " << g.gFigureFront[0] << ", " << g.gFigureFront[1];
      // Every thing he carries shows in the panel.
      const tk::Control& panel = d.main().imgRahmen;
      for (const tk::Image* item : d.game->panel->Items()) {
        if (!item->visible()) continue;
        EXPECT_LE(item->top() + item->height(), panel.top() + panel.height()) << item->name().toStdString();
        EXPECT_LE(item->left() + item->width(), panel.left() + panel.width()) << item->name().toStdString();
      }
      // Seated and served, the close-up shows the two glasses the record names.
      if (g.gSittingAtBar == kYes && g.gBarExploded == 0 && g.gHeroDrink >= 0 && g.gBarkeeperDrink >= 0) {
        EXPECT_TRUE(d.main().BarJovosDrink.visible() && d.main().BarBrandonsDrink.visible());
      }
      // On the jungle path every way off the screen leads somewhere.
      if (room == kJunglePath) {
        for (int exit = 0; exit < 3; ++exit) EXPECT_TRUE(jungle::ExitOf(g.gJungleScreen.chars()[0], exit));
      }
      if (HasFailure()) return;
    }
  }
  // The changes reached the fields the game reads back, not only the bytes it passes over.
  EXPECT_GT(taken, 200u);
  EXPECT_GT(loads, 10u);
}
