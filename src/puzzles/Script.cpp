/*
 * Runs one hotspot click from the sentence line to the answer. Run makes a fresh Script for the
 * click, lets the approach move the hero, tests the gate, then hands the Script to the first
 * fitting branch, which answers through its helpers. The keep and cut-scene flags live in that
 * Script and so last for one click only, while the hero, panel and game state are shared by all
 * scripts.
 */
#include "puzzles/Script.h"

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"

Script::Script(Game& game_) : game(game_), g(game_.g) {}

const QString& Script::line() const { return game.main().Run.caption(); }

// Compares the whole line, case included, so a test sentence must match the panel's text exactly.
bool Script::Is(const char* sentence) const { return line() == QString::fromUtf8(sentence); }

bool Script::Begins(const char* literal) const { return line().startsWith(QString::fromUtf8(literal)); }

Standing Script::standing() const {
  return {g.gFigureFront[0], g.gFigureFront[1], g.gFigureFront[4], g.gFigureRight[0], g.gFigureRight[1],
          g.gFigureRight[10]};
}

void Script::Say(const QString& text, const QString& boxTitle) {
  // The player reads with the pointer shown, even in the middle of a scene.
  if (inCutScene_) game.host.showCursor(true);
  game.MsgBox(text, boxTitle);
  if (inCutScene_) game.host.showCursor(false);
}

bool Script::Ask(const QString& text, const QString& boxTitle, tk::BoxIcon icon) {
  if (inCutScene_) game.host.showCursor(true);
  const bool yes = game.MsgBox(text, boxTitle, tk::BoxButtons::YesNo, icon) == tk::BoxAnswer::Yes;
  if (inCutScene_) game.host.showCursor(false);
  return yes;
}

QString Script::Halves(const QString& first, const QString& second) const {
  return first + g.gMsgSeparator.qstr() + second;
}

void Script::Nonsense() { game.panel->SayNonsense(); }

void Script::NotInterested(const QString& boxTitle) { game.panel->SayNotInterested(boxTitle); }

void Script::NotCloseEnough() { Say(QStringLiteral("I'm not close enough.")); }

void Script::Face(Facing facing) {
  Hero& hero = *game.hero;
  switch (facing) {
    case Facing::None: break;
    case Facing::Back: hero.DrawHeroBack(); break;
    case Facing::Front: hero.DrawHeroFront(); break;
    case Facing::Left: hero.DrawHeroLeft(); break;
    case Facing::Right: hero.DrawHeroRight(); break;
    case Facing::BarWalkPose: hero.DrawLeftWalkPose(); break;
  }
}

void Script::Hand(int16 kind) { game.hero->AnimateHandGesture(kind); }

void Script::ArrangeInventory() { game.panel->ArrangeInventory(); }

void Script::Delay(int count) { game.shell->Delay(count); }

void Script::BeginCutScene(bool blockWalking) {
  game.host.showCursor(false);
  inCutScene_ = true;
  if (blockWalking) g.gHeroPose = -10;
}

// The pose is written whether or not BeginCutScene blocked walking, so a scene that left walking
// free still ends with this value in gHeroPose.
void Script::EndCutScene(int16 pose) {
  inCutScene_ = false;
  game.host.showCursor(true);
  g.gHeroPose = pose;
}

void Script::Reset() { game.panel->ResetSentence(); }

void Script::Run(Game& game, const HotspotScript& script) {
  Script s(game);
  if (s.line().isEmpty()) {
    if (script.resetOnEmptyLine) s.Reset();
    return;
  }
  // Comes before the gate because standing() copies the figure's points: read earlier, it would
  // still show the place the hero has just left.
  if (script.approach) script.approach(s);
  if (script.gate && !script.gate(s.standing())) {
    s.NotCloseEnough();
    if (!script.keepLineWhenTooFar) s.Reset();
    return;
  }
  s.Face(script.face);
  bool answered = false;
  // Order decides: a branch without a test ends the search, so anything listed after it is never
  // reached.
  for (const Branch& branch : script.branches) {
    if (!branch.when || branch.when(s)) {
      branch.then(s);
      answered = true;
      break;
    }
  }
  if (!answered) s.Nonsense();
  if (!s.kept()) s.Reset();
}

std::vector<Branch> Turned(const std::function<void(Script&)>& turn, std::vector<Branch> branches) {
  // The untested branch goes in before the wrapping loop, so the refusal turns the hero too. Run's
  // own fallback would refuse without turning him.
  branches.push_back({{}, [](Script& s) { s.Nonsense(); }});
  for (Branch& b : branches) {
    // The old action is copied into the closure before b.then is replaced. Capturing b by
    // reference would leave the closure calling itself, through a reference into a vector that has
    // since been moved.
    b.then = [turn, then = b.then](Script& s) {
      turn(s);
      then(s);
    };
  }
  return branches;
}
