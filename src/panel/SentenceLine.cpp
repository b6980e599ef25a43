#include <cmath>

#include "panel/Panel.h"
#include "panel/VerbTable.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

void ClearVerbs(GameState& g) {
  for (const VerbRow& verb : VerbTable) g.*verb.flag = 0;
}

// n = the integer part of 3r + 1, kept within 1 to 3 whatever the generator gives.
int DrawOneOfThree(double r) {
  const int n = int(std::floor(3.0 * r + 1.0));
  return n < 1 ? 1 : (n > 3 ? 3 : n);
}

}  // namespace

void Panel::VerbClick(int index) {
  GameState& g = game_.g;
  const VerbRow& verb = VerbTable[size_t(index)];
  ClearVerbs(g);
  g.*verb.flag = kYes;
  game_.main().Run.setCaption(QString::fromLatin1(verb.text));
  g.gSentencePrefix = game_.main().Run.caption();
  ClearItemTags();
}

void Panel::RestoreSentence() {
  GameState& g = game_.g;
  if (g.gHoverNameShown != kYes) return;
  game_.main().Run.setCaption(g.gSentencePrefix);
  g.gHoverNameShown = 0;
}

void Panel::AppendObjectToSentence(const QString& name) {
  GameState& g = game_.g;
  tk::Label& run = game_.main().Run;
  if (run.caption().isEmpty()) return;
  // The joint goes only after the bare verb; once an item is chosen the prefix ends in it.
  const QString& prefix = g.gSentencePrefix;
  if (prefix == QLatin1String("USE ")) {
    // In the harbour cubicle USE with an item is a whole sentence: putting it on.
    run.setCaption(g.gInCubicle == kYes ? prefix + name : prefix + name + QStringLiteral(" WITH "));
  } else if (prefix == QLatin1String("OFFER ")) {
    run.setCaption(prefix + name + QStringLiteral(" TO "));
  } else {
    run.setCaption(prefix + name);
  }
  g.gHoverNameShown = kYes;
}

void Panel::ResetSentence() {
  GameState& g = game_.g;
  ClearVerbs(g);
  game_.main().Run.setCaption(QString());
  g.gSentencePrefix.clear();
  ClearItemTags();
}

void Panel::SayNonsense() {
  static const char* const kTexts[3] = {"This makes no sense.", "This wouldn't do N.E.Thing.",
                                        "What's the sense of doing this?"};
  const int n = DrawOneOfThree(game_.host.random());
  game_.MsgBox(QString::fromLatin1(kTexts[n - 1]), QStringLiteral("Varo:"));
  ResetSentence();
}

void Panel::SayNotInterested(const QString& title) {
  static const char* const kTexts[3] = {"I'm not interested in it.", "No, thanks.", "And I love you too!"};
  const int n = DrawOneOfThree(game_.host.random());
  game_.MsgBox(QString::fromLatin1(kTexts[n - 1]), title);
  ResetSentence();
}

void Panel::ClearItemTags() {
  for (QString& tag : tags_) tag.clear();
}
