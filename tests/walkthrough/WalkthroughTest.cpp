#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cctype>
#include <memory>

#include "walkthrough/Route.h"
#include "walkthrough/SheetWatch.h"

// The game played from its start the way a player plays it: the whole story, a game saved
// in the hotel and finished in a fresh game, and every game over. Along the way every
// paste must read a place of the sprite sheets that a catalogued patch fills.
namespace {

class Walkthrough : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  void TearDown() override {
    EXPECT_GT(sheets.copies(), 0u);
    for (const std::string& copy : sheets.Uncatalogued()) {
      ADD_FAILURE() << "a paste reads a place of the sprite sheets that no catalogued patch fills: " << copy;
    }
  }

  // A fresh game whose save files live in this test's own folder.
  std::unique_ptr<Driver> NewGame() {
    auto d = std::make_unique<Driver>();
    d->host.setProgramFolder(folder.path());
    d->Start();
    sheets.Watch(*d);
    return d;
  }

  QTemporaryDir folder;
  SheetWatch sheets;
};

TEST_F(Walkthrough, FromTheLockedDoorToTheEndCredits) {
  auto d = NewGame();
  EXPECT_TRUE(route::Play(*d, route::Story()));
}

TEST_F(Walkthrough, AGameSavedInTheHotelIsFinishedInAFreshGame) {
  {
    auto d = NewGame();
    ASSERT_TRUE(route::Play(*d, route::Part("the keys are lost", "saved in the hotel")));
  }
  auto d = NewGame();
  EXPECT_TRUE(route::Play(*d, route::FromTheHotelSave()));
}

class GameOver : public Walkthrough, public ::testing::WithParamInterface<route::Ending> {};

TEST_P(GameOver, IsReachedAndLeftByThePlayersHands) {
  auto d = NewGame();
  EXPECT_TRUE(route::Play(*d, GetParam().steps));
}

std::string TestName(const ::testing::TestParamInfo<route::Ending>& info) {
  std::string name;
  bool upper = true;
  for (const char* c = info.param.name; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, GameOver, ::testing::ValuesIn(route::GameOvers()), TestName);

}  // namespace
