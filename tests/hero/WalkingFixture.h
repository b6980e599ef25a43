#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "driver/Driver.h"
#include "hero/Hero.h"
#include "puzzles/Puzzles.h"
#include "puzzles/SelectForm.h"
#include "scenes/RoomFlags.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"

// A started game and the ways into every room. Town rooms are entered through their
// entries from the house street on; the side and holiday rooms through their entries too,
// and then the hero is shaped, placed and walked in as those entries do it, so that a test
// starts from the same spot whether an entry is built yet or still stands in.
class WalkingTest : public ::testing::Test {
 protected:
  struct Figure {
    std::array<int16, 107> front;
    std::array<int16, 67> left, right;
    std::array<int16, 20> stride;
    bool operator==(const Figure&) const = default;
  };

  void SetUp() override { NewGame(); }

  // A fresh game, started and greeted.
  void NewGame() {
    driver_ = std::make_unique<Driver>();
    d().Start();
    // The sleepy man's conversation is ended with OK and no line chosen, however often he stops him.
    for (int i = 0; i < 400; ++i) {
      d().host.onModal(QStringLiteral("SelectForm"), [](tk::Form& f) { static_cast<SelectForm&>(f).OKButtonClick(); });
    }
  }

  Driver& d() { return *driver_; }

  GameState& g() { return d().g(); }
  Hero& hero() { return *d().game->hero; }
  Scenes& scenes() { return *d().game->scenes; }
  Main& main() { return d().main(); }
  int x() { return g().gFigureFront[0]; }
  int y() { return g().gFigureFront[1]; }
  int room() { return CurrentRoom(g()); }
  Figure figure() { return {g().gFigureFront, g().gFigureLeft, g().gFigureRight, g().gFigureStride}; }

  // One step: L, R, U or D.
  void Step(char direction) {
    d().Do([&] {
      switch (direction) {
        case 'L': hero().WalkLeft(); break;
        case 'R': hero().WalkRight(); break;
        case 'U': hero().WalkUp(); break;
        case 'D': hero().WalkDown(); break;
        default: FAIL() << "no direction " << direction;
      }
    });
  }
  void Walk(const std::string& steps) {
    for (char c : steps) Step(c);
  }

  void Town(const char* key) {
    d().Do([&] { scenes().GoToTownScene(QString::fromLatin1(key)); });
  }

  // The entry's placement of (gFigureRight(0), gFigureRight(1)) at (rx, ry) at size 10,
  // then its entry walk.
  void Arrive(int room, int rx, int ry, const std::string& entryWalk) {
    if (CurrentRoom(g()) != room) {  // a holiday room whose entry is not built yet
      scenes().ClearRoomFlags();
      RoomFlag(g(), room) = kYes;
    }
    if (g().gFigureSize != 10) {
      hero().GrowHero();
      g().gFigureSize = 10;
    }
    g().gFigureDX = int16(rx - g().gFigureRight[0]);
    g().gFigureDY = int16(ry - g().gFigureRight[1]);
    hero().MoveFigureBy();
    Walk(entryWalk);
  }
  void Side(const char* key) {
    d().Do([&] { scenes().GoToSideScene(QString::fromLatin1(key)); });
  }

  // Into a room through its usual way from the start, standing where its entry leaves him.
  void Enter(int target) {
    switch (target) {
      case kHouseStreet: break;
      case kPlayhouseStreet: Town("PlayHouse"); break;
      case kStores: Enter(kPlayhouseStreet), Town("Stores"); break;
      case kZebraCrossing: Enter(kStores), Town("Zebra"); break;
      case kBusStop: Enter(kZebraCrossing), Town("Busplatz"); break;
      case kHeroRoom: Side("HalliGalli"), Arrive(kHeroRoom, 4770, 2350, "U"); break;
      case kPlayhouseHall: Enter(kPlayhouseStreet), Side("PlayInnen"), Arrive(kPlayhouseHall, 270, 2350, ""); break;
      case kGirlsRoom: Enter(kPlayhouseHall), Side("PlayInnen2"), Arrive(kGirlsRoom, 4830, 3070, "L"); break;
      case kPark: Enter(kZebraCrossing), Side("Park"), Arrive(kPark, 4170, 2470, "U"); break;
      case kBar: Enter(kStores), Side("Cocktail"), Arrive(kBar, 4410, 1270, "L"); break;
      case kTravelAgency: Enter(kStores), Side("Travel"), Arrive(kTravelAgency, 390, 1990, ""); break;
      case kHotel: Arrive(kHotel, 2550, 3880, ""); break;
      case kJunglePath: Arrive(kJunglePath, 2250, 2800, "UU"); break;
      case kHarbour: Arrive(kHarbour, -270, 1630, "RRR"); break;
      default: FAIL() << "no way into room " << target;
    }
    ASSERT_EQ(room(), target);
  }

  std::unique_ptr<Driver> driver_;
};
