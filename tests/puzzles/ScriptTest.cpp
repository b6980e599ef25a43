/*
 * Hands small scripts to the HausTuer hotspot of a started game, clicks it through the driver and
 * checks what the hero says and what state is left. A test fills a HotspotScript, Plug binds it to
 * the door and puts the hero on the gate point, and Act speaks a sentence at it. A test that wants
 * him elsewhere must place him after Plug, which would otherwise move him back.
 */
#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "puzzles/PuzzleFixture.h"
#include "puzzles/Script.h"

// The common shape of the click scripts, on a thing of the house street given a script of
// the test's own.
namespace {

class ScriptRules : public PuzzleTest {
 protected:
  // The door answers with this script; the hero stands by the door unless a test moves him.
  void Plug(HotspotScript script) {
    // The name goes in before the lambda copies the script. The copy is needed because the handler
    // runs at a later click, when this parameter is gone.
    script.hotspot = "HausTuer";
    d.game->panel->SetHotspotScript(QStringLiteral("HausTuer"), [this, script] { Script::Run(*d.game, script); });
    d.PlaceHero(5360, 2860);
  }
  // One exact point, not a range: at 4940, one step to the left, the gate is shut.
  static bool Near(const Standing& p) { return p.x == 5360 && p.y == 2860; }
  // Only the pointer is captured and it is read at the click, so the text must live that long, as
  // a literal does.
  static std::function<void(Script&)> Says(const char* text) {
    return [text](Script& s) { s.Say(QString::fromUtf8(text)); };
  }
};

TEST_F(ScriptRules, TheFirstBranchThatHoldsAnswersAndTheLineIsResetAfter) {
  HotspotScript script;
  script.gate = Near;
  // PUSH DOOR satisfies the first two branches and only the first may speak. PULL falls past both
  // to the third.
  script.branches = {
      {when::Line("PUSH DOOR"), Says("whole sentence")},
      {when::Verb(&GameState::gVerbPush), Says("verb")},
      {when::Verb(&GameState::gVerbPull), Says("later verb")},
  };
  Plug(script);
  d.Act("PUSH", "HausTuer");
  d.Act("PULL", "HausTuer");
  EXPECT_EQ(d.Boxes(), (std::vector<std::string>{"Varo: | whole sentence", "Varo: | later verb"}));
  EXPECT_TRUE(d.idle());
}

TEST_F(ScriptRules, ASentenceNoBranchTakesIsRefused) {
  HotspotScript script;
  script.branches = {{when::Verb(&GameState::gVerbLookAt), Says("a door")}};
  Plug(script);
  // The refusal is drawn at random, so the number is fixed to get this one text.
  d.host.injectRandom(0.5);
  d.Act("PULL", "HausTuer");
  EXPECT_EQ(d.Boxes(), std::vector<std::string>{"Varo: | This wouldn't do N.E.Thing."});
  EXPECT_TRUE(d.idle());
}

TEST_F(ScriptRules, TooFarAwayIsToldSoBeforeAnyTurnAndResets) {
  HotspotScript script;
  script.gate = Near;
  script.face = Facing::Back;
  script.branches = {{{}, Says("reached")}};
  Plug(script);
  d.PlaceHero(4940, 2860);
  d.Act("LOOK AT", "HausTuer");
  EXPECT_EQ(d.Boxes(), std::vector<std::string>{"Varo: | I'm not close enough."});
  EXPECT_EQ(g().gHeroPose, 1);  // still the front view
  EXPECT_TRUE(d.idle());
}

TEST_F(ScriptRules, AnApproachStepsOntoTheGateBeforeItIsTested) {
  HotspotScript script;
  script.gate = Near;
  script.face = Facing::Back;
  script.approach = [](Script& s) {
    // The step is 420 twips, so 4940 + 420 = 5360 lands on the gate. The condition keeps him from
    // walking on when he stands elsewhere.
    if (s.g.gFigureFront[0] == 4940) s.game.hero->WalkRight();
  };
  script.branches = {{{}, Says("reached")}};
  Plug(script);
  d.PlaceHero(4940, 2860);
  d.Act("LOOK AT", "HausTuer");
  EXPECT_EQ(d.Boxes(), std::vector<std::string>{"Varo: | reached"});
  EXPECT_EQ(g().gFigureFront[0], 5360);
  EXPECT_EQ(g().gHeroPose, 2);  // turned to the thing after the step
}

TEST_F(ScriptRules, AnEmptyLineDoesNothingUnlessTheScriptResetsEvenThen) {
  for (bool resets : {false, true}) {
    SCOPED_TRACE(resets ? "resets on an empty line" : "does nothing");
    HotspotScript script;
    script.resetOnEmptyLine = resets;
    script.branches = {{{}, Says("answered")}};
    // The second pass binds the door again, replacing the script of the first.
    Plug(script);
    d.game->panel->ItemTag(0) = QStringLiteral("True");  // a reset would clear the chosen mark
    d.ClickOn(QStringLiteral("HausTuer"));
    EXPECT_TRUE(d.Boxes().empty());
    EXPECT_EQ(d.game->panel->ItemTag(0).isEmpty(), resets);
  }
}

TEST_F(ScriptRules, AKnownExitLeavesTheSentenceAsItWas) {
  HotspotScript script;
  // An empty condition holds for whatever sentence is spoken.
  script.branches = {{{}, [](Script& s) {
                        s.Say(QStringLiteral("Are you mad??"));
                        s.KeepSentence();
                      }}};
  Plug(script);
  d.Act("LOOK AT", "HausTuer");
  EXPECT_EQ(d.line(), QStringLiteral("LOOK AT DOOR"));
  EXPECT_EQ(g().gVerbLookAt, kYes);
}

TEST_F(ScriptRules, ACutSceneHidesThePointerShowsItForBoxesAndBlocksWalking) {
  HotspotScript script;
  script.branches = {{{}, [](Script& s) {
                        s.BeginCutScene();
                        s.Say(QStringLiteral("in the scene"));
                        s.EndCutScene();
                      }}};
  Plug(script);
  int16 poseDuringBox = 0;
  tk::HeadlessHost::BoxReply reply;
  // The pose is read while the box is open, since it is back to 1 by the time Act returns.
  reply.during = [&] { poseDuringBox = g().gHeroPose; };
  d.host.expectBox(reply);
  d.host.clearCalls();
  d.Act("LOOK AT", "HausTuer");
  std::vector<std::string> pointer;
  for (const std::string& call : d.host.calls()) {
    if (call.rfind("showCursor", 0) == 0 || call.rfind("box", 0) == 0) pointer.push_back(call);
  }
  // The outer 0 and 1 belong to the scene's begin and end. The inner 1 and 0 bracket the box, so
  // the player can see the pointer to answer it.
  EXPECT_EQ(pointer, (std::vector<std::string>{"showCursor 0", "showCursor 1", "box Varo: | in the scene",
                                               "showCursor 0", "showCursor 1"}));
  EXPECT_EQ(poseDuringBox, -10);
  EXPECT_EQ(g().gHeroPose, 1);
}

}  // namespace
