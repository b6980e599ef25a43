#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

// A player who does anything at random: a verb, a thing of the scene or a carried item,
// an arrow of the walking cross, time passing, SAVE and LOAD, the side buttons, the answer
// to a box, a button of a window. After every event the game must still hold together:
// the hero stands where the room lets him, one room is current, the sentence line agrees
// with its prefix and verb, no carried thing is still drawn where it was, and nothing is
// left waiting for an answer with no way on.
namespace random_play {

// A game saved along the walkthrough once the story's step of that name was done, or a
// fresh game: no step, no save.
struct Start {
  std::string after;
  QByteArray save;
};

// The walkthrough played from the start with a SAVE after every step: a fresh game first,
// then one start after each step, in the story's order.
std::vector<Start> StartsAlongTheWalkthrough(const QString& folder);

// How much to play: seeds and events per seed. The environment may ask for more
// (ROZU_RANDOM_SEEDS, ROZU_RANDOM_EVENTS); the suite plays the defaults.
struct Amount {
  int seeds;
  int events;
};
Amount AmountToPlay(Amount defaults);

// Plays `events` random events from the start, in a game whose files live in `folder`.
// A broken rule fails the test with the start, the seed, the event's number and what went
// wrong, and the run stops there. Returns the number of events played.
int Play(const Start& start, unsigned seed, int events, const QString& folder);

}  // namespace random_play
