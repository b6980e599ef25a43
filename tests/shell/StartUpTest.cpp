#include <gtest/gtest.h>

#include "driver/Driver.h"

TEST(StartUp, SmokeRuns) {
  Driver d;
  d.Start();
  EXPECT_EQ(d.g().gInHouseStreet, -1);
  ASSERT_FALSE(d.host.boxes().empty());
  EXPECT_EQ(d.host.boxes().back().request.title, "Varo:");
}
