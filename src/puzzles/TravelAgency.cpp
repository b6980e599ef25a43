/*
 * Builds the click scripts for the four cables under the desk and for the travel agent. The two
 * sides meet in the game state: cutting or mending the red or green cable changes a flag, and
 * TalkToAgent reads those flags to decide whether the tickets get printed. The yellow and blue
 * cables have no flag and lead to the game-over window instead. Once the tickets are handed over,
 * gHasTickets ends the matter for later talks.
 */
#include "puzzles/TravelAgency.h"

#include "hero/Hero.h"
#include "puzzles/Puzzles.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

using G = GameState;

const QString kAgent = QStringLiteral("Travel Agent to Varo:");
constexpr int kCablesX = 4460, kFloorY = 1990;

// The cables lie under the desk: from further right the hero takes one step toward them.
void StepToCables(Script& s) {
  if (s.g.gFigureFront[0] <= kCablesX) return;
  s.game.hero->WalkLeft();
  s.game.main().Bild1.setAutoRedraw(true);
  s.Back();
}

bool AtCables(const Standing& p) { return p.x == kCablesX && p.y == kFloorY; }
// Tests one point of the right view, not the standing point, and has no upper limit: 4499 is too
// far, 4500 is enough.
bool AtDesk(const Standing& p) { return p.right10 >= 4500; }

}  // namespace

// One row of the cable table. The flag decides the kind of cable: with one, it can be cut and
// repaired; without one, cutting it ends the game and repair is not read.
struct TravelAgency::Cable {
  const char* hotspot;
  const char* look;
  const char* cut;
  const char* repair;      // none for the two that end the game
  int16 GameState::*flag;  // none for the two that end the game
};

namespace {

// The cut and repair texts are compared with the whole sentence line, so they must stay letter for
// letter as the panel builds them.
constexpr TravelAgency::Cable kCables[] = {
    {"TravelCred", "It's red.", "USE SCISSOR WITH RED CABLE", "USE TOOLS WITH RED CABLE", &G::gRedCableCut},
    {"TravelCGreen", "It's green.", "USE SCISSOR WITH GREEN CABLE", "USE TOOLS WITH GREEN CABLE",
     &G::gGreenCableCut},
    {"TravelCYellow", "It's yellow.", "USE SCISSOR WITH YELLOW CABLE", nullptr, nullptr},
    {"TravelCBlue", "It's blue.", "USE SCISSOR WITH BLUE CABLE", nullptr, nullptr},
};

}  // namespace

// Turns a table row into a script. Looking is tested first, then the exact cut and repair
// sentences; any other sentence falls through to Run's refusal.
HotspotScript TravelAgency::CableScript(const Cable& c) {
  HotspotScript script;
  script.hotspot = c.hotspot;
  script.approach = StepToCables;
  script.gate = AtCables;
  script.face = Facing::Back;
  script.branches.push_back({when::Verb(&G::gVerbLookAt), then::Say(c.look)});
  if (c.flag) {
    // A pointer to a member of GameState, so the same two closures serve both cables: for the red
    // one, s.g.*flag is g.gRedCableCut. Copying it keeps the closures independent of the row.
    const auto flag = c.flag;
    script.branches.push_back({when::Line(c.cut), [flag](Script& s) {
                                 if (s.g.*flag == kYes) {
                                   s.Say(QStringLiteral("It's already cut."));
                                   return;
                                 }
                                 s.Hand(Hero::kGestureCables);
                                 s.Back();
                                 s.g.*flag = kYes;
                                 s.Say(QStringLiteral("It's cut."));
                               }});
    script.branches.push_back({when::Line(c.repair), [flag](Script& s) {
                                 if (s.g.*flag == kYes) {
                                   s.Hand(Hero::kGestureCables);
                                   // Draws the back view again once the hand gesture is over,
                                   // before the box opens.
                                   s.Back();
                                   s.g.*flag = 0;
                                   s.Say(QStringLiteral("It's fixed."));
                                 } else {
                                   s.Say(QStringLiteral("Why?"));
                                 }
                               }});
  } else {
    // The agency's power goes with it; the sentence is still reset behind the window.
    script.branches.push_back({when::Line(c.cut), [this](Script& s) {
                                 s.Hand(Hero::kGestureCables);
                                 s.Back();
                                 s.game.puzzles->ShowGameOver();
                               }});
  }
  return script;
}

std::vector<HotspotScript> TravelAgency::Scripts() {
  std::vector<HotspotScript> scripts;
  for (const TravelAgency::Cable& c : kCables) scripts.push_back(CableScript(c));

  HotspotScript agent;
  // The face field stays None because the branches differ: the first two turn the hero right
  // themselves, while talking leaves him as he stands.
  agent.hotspot = "TravelTyp";
  agent.gate = AtDesk;
  agent.branches = {
      {when::Verb(&G::gVerbLookAt),
       [](Script& s) {
         s.Face(Facing::Right);
         s.Say(QStringLiteral("He's trying to look cool."));
       }},
      {[](const Script& s) { return !s.Verb(&G::gVerbTalkTo); },
       [](Script& s) {
         s.Face(Facing::Right);
         s.Nonsense();
       }},
      {{}, [this](Script& s) { TalkToAgent(s); }},
  };
  scripts.push_back(agent);
  return scripts;
}

// The order of the tests is the puzzle. With both cables cut, the red test comes first and the
// printer fails; mend the red one and leave the green one cut, and the next talk reaches the green
// test and yields the tickets. With neither cut, the agent refuses because of his game.
void TravelAgency::TalkToAgent(Script& s) {
  const GameState& g = s.g;
  const QString fetch = QStringLiteral("Hi, I'm Rozu Ruda. I wanna fetch my tickets.");
  if (g.gHasTickets == kYes) {
    s.Say(QStringLiteral("Why again?"));
  } else if (g.gRedCableCut == kYes) {
    s.Say(fetch);
    s.Say(QStringLiteral("Mmmm...Impossible!...Sorry I've got a printer problem!"), kAgent);
  } else if (g.gGreenCableCut == kYes) {
    s.Say(fetch);
    s.Say(QStringLiteral("Just a moment...the printer, you know..."), kAgent);
    s.Say(QStringLiteral("Ah...I got it...it's working..."), kAgent);
    HandOverTickets(s);
    s.Say(QStringLiteral("Bon voyage, Sir!"), kAgent);
    s.Say(QStringLiteral("Thanks. See ya."));
  } else {
    s.Say(fetch);
    s.Say(QStringLiteral("Impossible. I'm playing 'Rozu Ruda XXIII Network Edition'. Besides I've got a problem "
                         "with the Windows Print Manager."),
          kAgent);
    s.Say(QStringLiteral("OK...I'll be back."));
  }
}

// The printed tickets appear on the desk, and the hero reaches over for them.
void TravelAgency::HandOverTickets(Script& s) {
  Main& m = game_.main();
  // AtDesk lets him act from 4500 on, so from 4500 to 4723 he first takes one step right; from
  // 4724 on he stays where he is.
  if (s.g.gFigureRight[10] <= 4723) {
    game_.hero->WalkRight();
    m.Bild1.setAutoRedraw(true);
    s.Back();
    m.Bild1.setAutoRedraw(false);
  }
  Pictures& store = game_.scenes->pictures();
  const SpritePatch& p = kTicketsPatch;
  store.wegs.setAutoRedraw(true);
  m.Background.setAutoRedraw(true);
  // BitBlt returns 0 when it fails. That costs only a beep and the picture: the hero still gets
  // the tickets.
  if (tk::BitBlt(m.Background, p.x, p.y, p.width, p.height, store.wegs, p.sourceX, p.sourceY) == 0) {
    game_.host.beep();
  }
  m.Background.Bake();
  // Has to follow the drawing, so that the picture kept in imgTemp is the one with the tickets on
  // the desk.
  store.imgTemp.setPicture(m.Background.picture());
  store.wegs.setAutoRedraw(false);

  s.Hand(Hero::kGestureHandOver);
  s.Back();
  // From now on TalkToAgent stops at "Why again?", so this hand-over happens once. The dictionary
  // comes along with the tickets, and both flags are set before the inventory is arranged.
  s.g.gHasTickets = kYes;
  s.g.gHasDictionary = kYes;
  s.ArrangeInventory();
}

