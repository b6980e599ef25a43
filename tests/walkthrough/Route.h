#pragma once

#include <QString>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/Driver.h"

// The story as a player plays it: steps of the player's hands, each with what it must
// bring. The walkthroughs, the game overs and the random play share these tables, so a
// step is written once.
namespace route {

using G = GameState;

// A field of the game record and the value it must hold, with the field's name for the
// message when it does not: HOLDS(gHasCoin, kYes).
struct Flag {
  const char* name;
  int16 G::*field;
  int16 value;
};
#define HOLDS(field, value) ::route::Flag{#field, &::route::G::field, value}
using Flags = std::vector<Flag>;

// One move of the player's hands.
struct Move {
  enum class Kind { Walk, Act, ActWith, Window, Answer, Press, Save, Load };
  Kind kind;
  QString a, b, c;              // verb, item, thing; a window and a button; a box's title and text
  std::vector<QString> clicks;  // in a modal window, when it opens
  tk::BoxAnswer answer = tk::BoxAnswer::Ok;
  int n = 0;                    // a slot
};

// Arrow clicks of the walking cross, one letter a click: "DRRRR" is down once, right four
// times; a number repeats the letter before it: "D R4" is the same.
Move Walk(const char* clicks);
// A verb and a thing of the scene or a carried item, by its control name.
Move Act(const char* verb, const char* thing);
// USE or OFFER an item with a thing or another item.
Move With(const char* verb, const char* item, const char* thing);
// The clicks the player makes in a modal window when it next opens.
Move In(const char* window, std::vector<QString> clicks);
// The answer to a question box that comes during the next move.
Move Answer(const char* title, const char* text, tk::BoxAnswer answer);
// A click on a button of a window that stays open beside the game: the game-over window
// "frmGameOver", the load window "SaveLoadForm" it opens.
Move Press(const char* window, const char* button);
// SAVE: a name typed into a slot's field, then its OK. LOAD: the slot's OK.
Move Save(int slot, const char* name);
Move Load(int slot);

struct Step {
  const char* what;
  std::vector<Move> moves;
  std::vector<std::string> says;  // "title | text": said during the step, in this order
  const char* room;               // the scene key of the room he is left in; nullptr: not looked at
  Flags after;                    // what holds when it is done
  // Anything else it must leave: empty when it does, else what is wrong.
  std::function<std::string(Driver&)> check = {};
};

using Route = std::vector<Step>;

// From the locked front door to the end credits and the program's end.
const Route& Story();
// The steps of the story from `first` to `last`, both included, by their names.
Route Part(const char* first, const char* last);

// The game saved in the hotel, loaded in a fresh game and played to the end.
Route FromTheHotelSave();

// Each game over the story has, played from the start: the story's steps up to where it
// branches off, then the player's mistake and the game-over window's way on.
struct Ending {
  const char* name;
  Route steps;
};
const std::vector<Ending>& GameOvers();
inline void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

// Plays the steps with the player's hands. A step that goes wrong fails the test with the
// room, the standing point and the last box said, and the play stops there. Returns
// whether every step did what it must. With ROZU_ROUTE_TRACE set in the environment each
// step is printed with where it left him and what was said: a help for writing routes.
bool Play(Driver& d, const Route& steps);

// Where the hero is, for messages: "Park at (1520, 1390)".
std::string Where(Driver& d);

}  // namespace route
