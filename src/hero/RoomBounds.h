#pragma once

#include <functional>
#include <vector>

#include "shell/GameState.h"

class Game;

// Where each room stops the hero, lets him out or makes him say no, one table for each of
// the four step directions. The hero stands on a lattice of one step each way from the
// rooms' entry points, so many limits are single points: every number here is puzzle data.
namespace walking {

// The lattice of his steps, in twips: a step sideways, a step up or down.
inline constexpr int kSidewaysStep = 420;
inline constexpr int kVerticalStep = 360;

// What a bound leaves for the step routine: stop here, or take the step.
enum class Then { Stop, Step };

struct Bound {
  int room;
  std::function<bool(const GameState&)> holds;
  std::function<Then(Game&)> outcome;
};

struct Bounds {
  std::vector<int> roomOrder;  // the flags are tested in this order; the first set one decides
  std::vector<Bound> rows;     // tried in order within the room; the first that holds decides
};

const Bounds& LeftBounds();
const Bounds& RightBounds();
const Bounds& UpBounds();
const Bounds& DownBounds();

// The first row of the current room that holds decides; no room, no row: the step.
Then TestBounds(Game& game, const Bounds& bounds);

}  // namespace walking
