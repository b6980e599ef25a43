#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "walkthrough/RandomPlay.h"

// Random play from a fresh game and from games saved along the walkthrough, a start for
// each seed in turn. The suite plays a few seeds; ROZU_RANDOM_SEEDS and ROZU_RANDOM_EVENTS
// ask for a longer run.
TEST(RandomPlay, KeepsTheGameWholeFromTheStartAndAlongTheWalkthrough) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::vector<random_play::Start> starts = random_play::StartsAlongTheWalkthrough(folder.path());
  ASSERT_FALSE(HasFailure());
  const random_play::Amount amount = random_play::AmountToPlay({12, 150});
  int played = 0;
  for (int seed = 1; seed <= amount.seeds && !HasFailure(); ++seed) {
    // Seed 1 plays a fresh game; the others start at saves spread over the whole story.
    const size_t start = seed == 1 ? 0 : 1 + size_t(seed * 37) % (starts.size() - 1);
    played += random_play::Play(starts[start], unsigned(seed), amount.events, folder.path());
  }
  RecordProperty("events", played);
}
