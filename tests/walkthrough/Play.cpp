/*
 * Makes the moves of a walkthrough and plays a route of steps against the running game through the
 * Driver. For each step, Play carries out the moves with Run, gathers the message boxes that came
 * up and lets Wrong compare them, the room and the flags with what the step states. Answers to
 * questions wait in a queue that Run fills and the host's responder empties. The first step that
 * goes wrong is reported as a test failure and ends the play.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <exception>

#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveLoadForm.h"
#include "scenes/RoomFlags.h"
#include "scenes/SceneTable.h"
#include "shell/Main.h"
#include "walkthrough/Route.h"

namespace route {

namespace {

Move Make(Move::Kind kind, QString a = {}, QString b = {}, QString c = {}) {
  Move m;
  m.kind = kind;
  m.a = std::move(a);
  m.b = std::move(b);
  m.c = std::move(c);
  return m;
}

}  // namespace

Move Walk(const char* clicks) { return Make(Move::Kind::Walk, QString::fromLatin1(clicks)); }

// The thing goes third and the second string stays empty, so Run finds it in the same place as for
// With.
Move Act(const char* verb, const char* thing) {
  return Make(Move::Kind::Act, QString::fromLatin1(verb), {}, QString::fromLatin1(thing));
}

Move With(const char* verb, const char* item, const char* thing) {
  return Make(Move::Kind::ActWith, QString::fromLatin1(verb), QString::fromLatin1(item), QString::fromLatin1(thing));
}

Move In(const char* window, std::vector<QString> clicks) {
  Move m = Make(Move::Kind::Window, QString::fromLatin1(window));
  m.clicks = std::move(clicks);
  return m;
}

// It must stand before the move that brings up the question, and in the same step. Title and text
// have to match the box exactly.
Move Answer(const char* title, const char* text, tk::BoxAnswer answer) {
  Move m = Make(Move::Kind::Answer, QString::fromUtf8(title), QString::fromUtf8(text));
  m.answer = answer;
  return m;
}

Move Press(const char* window, const char* button) {
  return Make(Move::Kind::Press, QString::fromLatin1(window), QString::fromLatin1(button));
}

Move Save(int slot, const char* name) {
  Move m = Make(Move::Kind::Save, QString::fromLatin1(name));
  m.n = slot;
  return m;
}

Move Load(int slot) {
  Move m = Make(Move::Kind::Load);
  m.n = slot;
  return m;
}

// Both ends are included, and the same name twice gives that single step. If either name is not
// found, or the last comes only before the first, the test fails and the route is empty, not cut
// short.
Route Part(const char* first, const char* last) {
  const Route& story = Story();
  Route part;
  bool in = false;
  for (const Step& s : story) {
    in = in || std::string(s.what) == first;
    if (in) part.push_back(s);
    if (in && std::string(s.what) == last) return part;
  }
  ADD_FAILURE() << "the story has no steps from \"" << first << "\" to \"" << last << "\"";
  return {};
}

std::string Where(Driver& d) {
  const int room = CurrentRoom(d.g());
  std::string where = room < 0 ? std::string("no room") : std::string(SceneTable()[size_t(room)].key);
  // The jungle path has several screens under one key, so the key alone would not tell where he
  // is.
  if (room == kJunglePath) where += " screen " + d.g().gJungleScreen.str();
  return where + " at (" + std::to_string(d.g().gFigureFront[0]) + ", " + std::to_string(d.g().gFigureFront[1]) + ")";
}

namespace {

// The newest box of the whole run, which may come from an earlier step.
std::string LastBox(Driver& d) {
  const auto& boxes = d.host.boxes();
  if (boxes.empty()) return "none";
  return (boxes.back().request.title + QStringLiteral(" | ") + boxes.back().request.text).toStdString();
}

// Knows just these two windows. Another name, or SaveLoadForm while it is not loaded, gives null,
// which Run reports as not being on the screen.
tk::Form* Window(Driver& d, const QString& name) {
  if (name == QLatin1String("frmGameOver")) return &d.game->puzzles->gameOver();
  if (name == QLatin1String("SaveLoadForm") && d.game->savegame->saveLoadFormLoaded()) {
    return &d.game->savegame->saveLoadForm();
  }
  return nullptr;
}

// Reads letters for arrows, each with an optional count after it: "L3 U" is three clicks left and
// one up. Blanks only separate, and an ended program stops the walking at once.
void Arrows(Driver& d, const QString& clicks) {
  QChar last;
  for (int i = 0; i < clicks.size(); ++i) {
    const QChar c = clicks[i];
    int times = 1;
    if (c.isDigit()) {
      int end = i;
      while (end < clicks.size() && clicks[end].isDigit()) ++end;
      // In "L3" the L has already walked once on its own turn, so the number adds 3 - 1 = 2 more.
      times = clicks.mid(i, end - i).toInt() - 1;  // the letter itself was one
      // The loop's own ++i then steps past the last digit.
      i = end - 1;
    } else if (c != QLatin1Char(' ')) {
      last = c;
    } else {
      continue;
    }
    for (int k = 0; k < times && !d.ended(); ++k) {
      switch (last.toLatin1()) {
        case 'L':
          d.WalkLeft();
          break;
        case 'R':
          d.WalkRight();
          break;
        case 'U':
          d.WalkUp();
          break;
        case 'D':
          d.WalkDown();
          break;
        default:
          ADD_FAILURE() << "no arrow " << last.toLatin1();
      }
    }
  }
}

// The questions the player waits for in the step under way, and his answers.
using Answers = std::deque<Move>;

void Run(Driver& d, const Move& m, Answers& answers) {
  using K = Move::Kind;
  switch (m.kind) {
    case K::Walk:
      Arrows(d, m.a);
      break;
    case K::Act:
      d.Act(m.a, m.c);
      break;
    case K::ActWith:
      d.ActWith(m.a, m.b, m.c);
      break;
    case K::Window:
      d.InWindow(m.a, m.clicks);
      break;
    case K::Answer:
      // Nothing happens in the game yet; the answer waits until a later move brings up its
      // question.
      answers.push_back(m);
      break;
    case K::Press: {
      tk::Form* window = Window(d, m.a);
      if (!window || !window->shown()) {
        ADD_FAILURE() << "the window " << m.a.toStdString() << " is not on the screen";
        return;
      }
      d.Do([&] { Driver::Press(*window, m.b); });
      break;
    }
    case K::Save: {
      const int slot = m.n;
      const QString name = m.a;
      // The handler is set before the click, because the form opens modally in the course of it.
      // It holds copies of slot and name, as it runs later, from the host.
      d.host.onModal(QStringLiteral("SaveLoadForm"), [slot, name](tk::Form& f) {
        auto& w = static_cast<SaveLoadForm&>(f);
        for (const QChar c : name) w.txtSave(slot).TypeKey(c.unicode());
        Driver::Press(f, QStringLiteral("cmdOKSave%1").arg(slot));
      });
      d.Click(d.main().cmdSave);
      break;
    }
    case K::Load: {
      // Here too the click inside the window is arranged first, and only then is the window
      // opened.
      d.InWindow(QStringLiteral("SaveLoadForm"), {QStringLiteral("cmdOKLoad%1").arg(m.n)});
      d.Click(d.main().cmdLoad);
      break;
    }
  }
}

// The boxes said since `from`, as "title | text".
std::vector<std::string> SaidSince(Driver& d, size_t from) {
  std::vector<std::string> said;
  const auto& boxes = d.host.boxes();
  for (size_t i = from; i < boxes.size(); ++i) {
    said.push_back((boxes[i].request.title + QStringLiteral(" | ") + boxes[i].request.text).toStdString());
  }
  return said;
}

// What a step left that it must not: empty when all is as the step says.
std::string Wrong(Driver& d, const Step& s, const std::vector<std::string>& said, const Answers& answers) {
  size_t next = 0;
  // The expected boxes must come in their order, but others may stand between them: with A and C
  // expected and A, B, C said, next goes 1, 1, 2 and all is well.
  for (const std::string& box : said) {
    if (next < s.says.size() && box == s.says[next]) ++next;
  }
  if (next < s.says.size()) return "it did not say \"" + s.says[next] + "\"";
  // Unexpected boxes are let pass except this one, which is an error unless the step itself lists
  // it.
  for (const std::string& box : said) {
    bool expected = false;
    for (const std::string& e : s.says) expected = expected || e == box;
    if (!expected && box == "Varo: | I'm not close enough.") return "he was not close enough";
  }
  // A step thus passes only with an empty queue, so no answer is carried over into the next one.
  if (!answers.empty()) return "the question \"" + answers.front().b.toStdString() + "\" never came";
  if (d.host.pendingModalActions() > 0) return "a window the player waited to click in never opened";
  // The room is compared only if the step names one and the program is still running.
  if (s.room && !d.ended()) {
    const int room = CurrentRoom(d.g());
    const std::string key = room < 0 ? "" : SceneTable()[size_t(room)].key;
    if (key != s.room) return "he is in \"" + key + "\", not in \"" + s.room + "\"";
  }
  for (const Flag& f : s.after) {
    if (d.g().*f.field != f.value) {
      return std::string(f.name) + " holds " + std::to_string(d.g().*f.field) + ", not " + std::to_string(f.value);
    }
  }
  if (s.check) return s.check(d);
  return {};
}

}  // namespace

bool Play(Driver& d, const Route& steps) {
  // It is enough that the variable is set; its value does not matter.
  const bool trace = std::getenv("ROZU_ROUTE_TRACE") != nullptr;
  Answers answers;
  d.host.setResponder([&answers](const tk::MessageBoxRequest& box) -> std::optional<tk::BoxAnswer> {
    // Only the answer at the front is tried, so answers must be queued in the order of their
    // questions. Any other box gets no answer from here and leaves the queue as it is.
    if (answers.empty() || box.title != answers.front().a || box.text != answers.front().b) return std::nullopt;
    const tk::BoxAnswer answer = answers.front().answer;
    answers.pop_front();
    return answer;
  });
  // The responder refers to the local queue, so it must be taken off the host on every way out,
  // the early return included, before that queue is gone.
  struct Unhook {
    Driver& d;
    ~Unhook() { d.host.setResponder({}); }
  } unhook{d};
  for (const Step& s : steps) {
    const std::string start = Where(d);
    const size_t from = d.host.boxes().size();
    // A test's failure stays set until its end, so the state before the step is kept, and only a
    // failure that is new counts against this step.
    const bool failedBefore = ::testing::Test::HasFailure();
    std::string wrong;
    for (const Move& m : s.moves) {
      // Asked before each move, so a step may end the program with its last move but not earlier.
      if (d.ended()) {
        wrong = "the program had ended";
        break;
      }
      try {
        Run(d, m, answers);
      } catch (const std::exception& e) {
        wrong = e.what();
        break;
      }
    }
    // Gathered even when a move broke off, so that the trace shows what was said up to then.
    const std::vector<std::string> said = SaidSince(d, from);
    if (trace) {
      std::printf("[%s] %s -> %s\n", s.what, start.c_str(), Where(d).c_str());
      for (const std::string& box : said) std::printf("    %s\n", box.c_str());
    }
    if (wrong.empty()) wrong = Wrong(d, s, said, answers);
    // Some helpers, such as Arrows, report through the test framework and return nothing; this
    // catches their failures even when all the checks passed.
    const bool handsFailed = !failedBefore && ::testing::Test::HasFailure();
    if (!wrong.empty() || handsFailed) {
      ADD_FAILURE() << "step \"" << s.what << "\" went wrong: " << (wrong.empty() ? "see above" : wrong)
                    << "\n  it began in " << start << ", he is now in " << Where(d) << "\n  last box: " << LastBox(d);
      return false;
    }
    d.Mark();
  }
  return true;
}

}  // namespace route
