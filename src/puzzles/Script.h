#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "shell/GameState.h"
#include "toolkit/MessageBox.h"

class Game;
class Script;

// Message-box titles: the speaker with a colon, a line said to someone, an aside; a place
// stands as it is ("Cocktail Bar").
namespace title {
inline const QString kVaro = QStringLiteral("Varo:");
inline QString Speaker(const QString& who) { return who + QLatin1Char(':'); }
inline QString SaidTo(const QString& who, const QString& toWhom) { return who + QStringLiteral(" to ") + toWhom + QLatin1Char(':'); }
inline QString Aside(const QString& who, const QString& aside) { return who + QStringLiteral(" (") + aside + QStringLiteral("):"); }
}  // namespace title

// Where the hero stands, as the gates read it: the standing point and the few other points
// of the figure that some rooms test.
struct Standing {
  int x, y;     // gFigureFront(0), gFigureFront(1)
  int front4;   // gFigureFront(4): x of the front view's second shape
  int rightX, rightY, right10;  // gFigureRight(0), (1), (10)

  bool At(int atX, int atY) const { return x == atX && y == atY; }
};

// The view that faces the thing, drawn once the gate lets the hero act.
enum class Facing { None, Back, Front, Left, Right, BarWalkPose };

// One branch of a script: its test and what it does. A branch without a test always holds.
struct Branch {
  std::function<bool(const Script&)> when;
  std::function<void(Script&)> then;
};

// A hotspot's click script in the common shape every room uses:
//   1. an empty sentence line does nothing (the gum machine resets it even then);
//   2. the hero may first step onto the gate point, then the gate is tested: too far away
//      is "I'm not close enough.";
//   3. the hero turns toward the thing;
//   4. the first branch whose test holds runs; none holding is a refusal;
//   5. the sentence is reset, unless the branch kept it.
struct HotspotScript {
  const char* hotspot = "";
  std::function<bool(const Standing&)> gate;  // none: answers from anywhere in the room
  std::vector<Branch> branches;
  Facing face = Facing::None;
  std::function<void(Script&)> approach;  // steps onto the gate from a neighbouring point
  bool resetOnEmptyLine = false;
  bool keepLineWhenTooFar = false;
};

// What one click of a script sees and does: the sentence line, the hero, the answers.
class Script {
 public:
  explicit Script(Game& game);

  Game& game;
  GameState& g;

  // The sentence line: the whole text, letter for letter; a verb test ignores the rest.
  const QString& line() const;
  bool Is(const char* sentence) const;
  bool Begins(const char* literal) const;  // the first characters of the line
  bool Verb(int16 GameState::*flag) const { return g.*flag == kYes; }
  Standing standing() const;

  // Answers. During a cut-scene the pointer shows for the box and hides again after it.
  void Say(const QString& text, const QString& boxTitle = title::kVaro);
  bool Ask(const QString& text, const QString& boxTitle, tk::BoxIcon icon = tk::BoxIcon::None);  // Yes?
  QString Halves(const QString& first, const QString& second) const;  // joined by gMsgSeparator
  void Nonsense();
  void NotInterested(const QString& boxTitle);
  void NotCloseEnough();

  // The hero.
  void Face(Facing facing);
  void Back() { Face(Facing::Back); }
  void Front() { Face(Facing::Front); }
  void Hand(int16 kind);  // the hand reaching toward the thing

  void ArrangeInventory();
  void Delay(int count);

  // A longer animation: the pointer hidden, and walking blocked unless the scene lets it be.
  void BeginCutScene(bool blockWalking = true);
  void EndCutScene(int16 pose = 1);

  // The end of the click.
  void Reset();
  void KeepSentence() { keep_ = true; }  // the few exits that leave the line as it was
  bool kept() const { return keep_; }

  // Runs a whole script on the current click.
  static void Run(Game& game, const HotspotScript& script);

 private:
  bool keep_ = false;
  bool inCutScene_ = false;
};

// Tests for the gates and branches that read best in a table of a room.
namespace when {
inline auto At(int x, int y) {
  return [x, y](const Standing& p) { return p.At(x, y); };
}
inline auto Verb(int16 GameState::*flag) {
  return [flag](const Script& s) { return s.Verb(flag); };
}
inline auto Verbs(int16 GameState::*a, int16 GameState::*b) {
  return [a, b](const Script& s) { return s.Verb(a) || s.Verb(b); };
}
inline auto Line(const char* sentence) {
  return [sentence](const Script& s) { return s.Is(sentence); };
}
}  // namespace when

// What those branches do.
namespace then {
inline auto Say(const char* text) {
  return [text](Script& s) { s.Say(QString::fromUtf8(text)); };
}
// The hero turns his back first, toward the thing.
inline auto TurnAndSay(const char* text) {
  return [text](Script& s) {
    s.Back();
    s.Say(QString::fromUtf8(text));
  };
}
inline void TurnAndRefuse(Script& s) {
  s.Back();
  s.Nonsense();
}
}  // namespace then

// Every branch, the refusal too, starts by turning the hero the way the thing wants.
std::vector<Branch> Turned(const std::function<void(Script&)>& turn, std::vector<Branch> branches);
