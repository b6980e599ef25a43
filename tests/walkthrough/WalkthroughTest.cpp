#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "walkthrough/Route.h"

// The game played from its start the way a player plays it: the whole story, a game saved
// in the hotel and finished in a fresh game, and every game over.
namespace {

class Walkthrough : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // A fresh game whose save files live in this test's own folder.
  std::unique_ptr<Driver> NewGame() {
    auto d = std::make_unique<Driver>();
    d->host.setProgramFolder(folder.path());
    d->Start();
    return d;
  }

  QTemporaryDir folder;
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
