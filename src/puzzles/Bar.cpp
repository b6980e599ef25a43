/*
 * Plays out the bar as hotspot scripts that test verbs, the sentence and story flags, and call the
 * private steps for anything longer than a line of talk. Sitting down swaps the hero from the
 * scene box into the close-up, and gSittingAtBar records which of the two holds him. Talking to
 * the barkeeper while seated leads to the drink order, the key story and, if he was given iced
 * milk, the explosion. From then on gBarStoryTold and gBarExploded decide whether standing up is
 * harmless or ends the game. Joe first hands out the microfilm and later pays for the deal.
 */
#include "puzzles/Bar.h"

#include <initializer_list>

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "puzzles/Puzzles.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"

namespace {

// The chair is tested on the right view's point, where the bar places the hero.
bool AtChair(const Standing& p) { return 0 <= p.rightX && p.rightX <= 495 && 1280 <= p.rightY && p.rightY <= 1775; }

// The close-up shows whole while he sits, its left half once he stood up (697.5 twips).
constexpr int kCloseUpWidth = 1395, kCloseUpHalfWidth = 698;
// Number of the bare bar picture; PayForTheDeal loads it to wipe the pasted hand-over off the
// Background.
constexpr int kBarBackground = 126;
// Compared with gBarkeeperDrink, which the order form sets to the index of the chosen option, so
// it has to follow that drink's row in DrinkTable.
constexpr int16 kIcedMilk = 2;
// Serves both as the index of the lasting picture and as the end of the animation: frames 0 to 4
// play, then frame 5 stays. BarExplosion therefore needs at least six pictures.
constexpr size_t kAfterTheExplosion = 5;

// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// in the scripts.
const QString& Brandon() {
  static const QString t = title::Speaker(QStringLiteral("Barkeeper Brandon"));
  return t;
}
const QString& Joe() {
  static const QString t = title::Speaker(QStringLiteral("Joe Jobs"));
  return t;
}
const QString& VaroToBarkeeper() {
  static const QString t = title::SaidTo(QStringLiteral("Varo"), QStringLiteral("Barkeeper"));
  return t;
}

bool Seated(const GameState& g) { return g.gSittingAtBar == kYes; }

}  // namespace

// The lambdas hold this Bar's pointer, so it must outlive the scripts it returns. Branch order
// matters: a branch with an empty condition matches whatever is left and has to stand last.
std::vector<HotspotScript> Bar::Scripts() {
  using G = GameState;
  const auto look = when::Verb(&G::gVerbLookAt);
  const auto talk = when::Verb(&G::gVerbTalkTo);
  const auto offer = when::Verb(&G::gVerbOffer);
  // The hero turns to the barkeeper with a walking pose.
  const auto turn = [this](Script& s) {
    game_.main().Bild1.setAutoRedraw(true);
    s.Face(Facing::BarWalkPose);
  };

  HotspotScript brandon;
  brandon.hotspot = "CockBrandon";
  brandon.branches = {
      {look,
       [turn](Script& s) {
         turn(s);
         s.Say(QStringLiteral("I prefer women."));
       }},
      {talk,
       [](Script& s) {
         // gKnowsSpareKey also decides in UseChair whether he may sit down, so this answer hints
         // that he should come closer.
         s.Say(s.g.gKnowsSpareKey == 0 ? QStringLiteral("There's no reason.")
                                       : QStringLiteral("Not from that distance."));
       }},
      {{},
       [turn](Script& s) {
         turn(s);
         s.Nonsense();
       }},
  };

  // The chair in the room and the one in the close-up are the same chair.
  HotspotScript chair;
  chair.hotspot = "CockStuhl";
  // Both ends of the range count: a right-view point of x 495, y 1280 passes, x 496 does not.
  chair.gate = AtChair;
  chair.branches = {
      {look,
       [turn](Script& s) {
         turn(s);
         s.Say(QStringLiteral("Nothing special."));
       }},
      {when::Verb(&G::gVerbUse), [this](Script& s) { UseChair(s); }},
  };
  // Copied after gate and branches are filled in, so both hotspots behave alike; a branch added to
  // chair below this line would not reach the close-up.
  HotspotScript closeUpChair = chair;
  closeUpChair.hotspot = "Label1";

  HotspotScript closeUp;
  closeUp.hotspot = "BarBackground";
  closeUp.branches = {
      {look, then::Say("I prefer women.")},
      {[talk](const Script& s) { return talk(s) && s.Is("TALK TO BARKEEPER BRANDON"); },
       [this](Script& s) {
         // The story runs once. After it, the same question gets a refusal, so drinks cannot be
         // ordered again.
         if (s.g.gBarStoryTold == kYes) {
           s.Say(s.Halves(QStringLiteral("I'm not here for a drinking session, "),
                          QStringLiteral("I wanna see the world.")));
         } else {
           DrinksAndKeyStory(s);
         }
       }},
      {when::Line("USE CHAIR"),
       [this](Script& s) {
         // The close-up keeps showing its left half after he stood up, so the sentence can still
         // be formed then; in that case nothing happens.
         if (!Seated(s.g)) return;
         StandUp(s);
         s.Reset();
         // Same rule as in UseChair: leaving after the story costs the game unless the explosion
         // has taken place.
         if (s.g.gBarStoryTold == kYes && s.g.gBarExploded == 0) UnpaidBill(s);
       }},
      {offer, [](Script& s) { s.NotInterested(Brandon()); }},
  };

  HotspotScript joe;
  joe.hotspot = "BarTyp";
  // Stands first so that it catches whatever the verb is; the branches below can rely on the hero
  // being seated.
  joe.branches = {
      {[](const Script& s) { return !Seated(s.g); },
       [](Script& s) { s.Say(QStringLiteral("Not while I'm standing."), Joe()); }},
      {look, [](Script& s) { s.Say(QStringLiteral("If ya need a job, look for Joe Jobs."), Joe()); }},
      {offer, [](Script& s) { s.NotInterested(Joe()); }},
      // Jobs only for one who has not yet taken the microfilm on.
      {[talk](const Script& s) {
         // The four flags cover the trade from microfilm to package to bus bin, so Joe does not
         // hand out a second film at any stage of it.
         const GameState& g = s.g;
         return talk(s) && g.gRayDealDone == 0 && g.gHasMicrofilm == 0 && g.gHasPackage == 0 && g.gPackageInBusBin == 0;
       },
       [this](Script& s) { OfferJobs(s); }},
      {[talk](const Script& s) { return talk(s) && s.g.gRayDealDone == kYes; },
       [this](Script& s) {
         // Having the bill, or having spent it on the bribe, means Joe has paid already.
         if (s.g.gSleeperBribed == kYes || s.g.gHasHundredDollarBill == kYes) {
           s.Say(QStringLiteral("I've no reason for that."), Joe());
         } else {
           PayForTheDeal(s);
         }
       }},
  };

  return {brandon, chair, closeUpChair, closeUp, joe};
}

// The order of the tests carries the meaning. Seated after the explosion, he just gets up; seated
// after the story without one, he gets up and faces the bill. Without knowledge of the spare key
// he is refused, otherwise a standing hero sits down. What remains is a seated hero who has not
// heard the story, and he is told to order.
void Bar::UseChair(Script& s) {
  GameState& g = s.g;
  if (Seated(g) && g.gBarExploded == kYes) {
    StandUp(s);
  } else if (g.gBarStoryTold == kYes && g.gBarExploded == 0 && Seated(g)) {
    StandUp(s);
    // The sentence is cleared here because UnpaidBill ends with KeepSentence and leaves it as it
    // finds it.
    s.Reset();
    UnpaidBill(s);
  } else if (g.gKnowsSpareKey == 0) {
    s.Say(QStringLiteral("I've not enough money for a drink."));
  } else if (!Seated(g)) {
    SitDown(s);
  } else if (g.gBarExploded == 0 && g.gBarStoryTold == 0) {
    s.Say(QStringLiteral("You haven't ordered yet."), Brandon());
    s.KeepSentence();
  }
}

// Makes the close-up whole and picks its picture by gBarExploded, so a later visit finds the
// barkeeper as the explosion left him.
void Bar::SitDown(Script& s) {
  GameState& g = s.g;
  Main& m = game_.main();
  Pictures& store = game_.scenes->pictures();
  m.Bild1.setAutoRedraw(true);
  s.Face(Facing::BarWalkPose);
  m.BarBackground.setWidth(kCloseUpWidth);
  m.BarBackground.setPicture(g.gBarExploded == kYes ? store.BarExplosion[kAfterTheExplosion]->picture()
                                                    : store.BarVaroSitzt.picture());
  // He leaves the scene box for the close-up.
  m.Bild1.setAutoRedraw(true);
  m.Bild1.Cls();
  m.Bild1.setAutoRedraw(false);
  m.BarBackground.setVisible(true);
  // Pose -10 goes with sitting; StandUp puts back pose 4 together with the right-facing view.
  g.gHeroPose = -10;
  g.gSittingAtBar = kYes;
}

// Reverses SitDown: the drinks are controls of their own and must be hidden separately, and the
// close-up shrinks from 1395 to 698. It leaves the story flags alone, so callers can still test
// them afterwards.
void Bar::StandUp(Script& s) {
  Main& m = game_.main();
  m.BarJovosDrink.setVisible(false);
  m.BarBrandonsDrink.setVisible(false);
  m.BarBackground.setWidth(kCloseUpHalfWidth);
  m.Bild1.setAutoRedraw(true);
  s.Face(Facing::Right);
  s.g.gHeroPose = 4;
  s.g.gSittingAtBar = 0;
}

// Standing up after the story with the barkeeper still whole ends the game.
void Bar::UnpaidBill(Script& s) {
  game_.main().Bild1.setAutoRedraw(true);
  s.Face(Facing::BarWalkPose);
  s.Say(QStringLiteral("How about paying your bill??"), Brandon());
  s.Say(QStringLiteral("Sorry, I've no money with me."));
  s.Say(QStringLiteral("Well... I know a solution..."), Brandon());
  game_.puzzles->ShowGameOver();
  s.KeepSentence();
}

// Leads from the order through the story to the possible explosion. The glasses' visibility is the
// signal between the order form and this method, which works because StandUp and the blackout
// below both hide them again.
void Bar::DrinksAndKeyStory(Script& s) {
  GameState& g = s.g;
  Main& m = game_.main();
  Pictures& store = game_.scenes->pictures();

  s.Say(QStringLiteral("Could you tell me something about..."), VaroToBarkeeper());
  s.Say(s.Halves(QStringLiteral("Ah. C'mon, guy. Let's have a drink, and"),
                 QStringLiteral(" then you get your informations.")),
        Brandon());
  game_.puzzles->Converse();
  // No drinks served, no story.
  if (!m.BarJovosDrink.visible()) return;

  s.Say(QStringLiteral("You know that terrible smelling guy - my janitor - Voruv, don't you?"), VaroToBarkeeper());
  s.Say(QStringLiteral("Oh, yes. He still hasn't asked for his key, but - between you and me - I don't know where it "
                       "is now."),
        Brandon());
  s.Say(QStringLiteral("Are you kidding? That wasn't his car key, that was my spare door key! ... What have you done "
                       "since you got the key?"),
        VaroToBarkeeper());
  s.Say(QStringLiteral("Well...yesterday it was just an easy game to play... Play?...Play??...Playhouse! I've been in "
                       "the 'Playhouse', that's it. But before...I've been in the park. Maybe..."),
        Brandon());
  s.Say(QStringLiteral("Stop it! Stop it! I know enough."), VaroToBarkeeper());
  // Set only once the whole talk is over; a conversation without drinks returns above and can be
  // started again.
  g.gBarStoryTold = kYes;

  // Ten minutes pass in the dark.
  m.setBackColor(Qt::black);
  // The glasses are hidden with the rest but not shown again below, so the counter is empty when
  // the light returns.
  for (tk::Control* c : std::initializer_list<tk::Control*>{&m.BarJovosDrink, &m.BarBrandonsDrink, &m.BarBackground,
                                                            &m.Bild1, &m.Background}) {
    c->setVisible(false);
  }
  // Changed while the close-up is hidden, so the swap from the serving picture is not seen.
  m.BarBackground.setPicture(store.BarVaroSitzt.picture());
  game_.shell->WaitSecondsBusy(1);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&m.Background, &m.Bild1, &m.BarBackground}) {
    c->setVisible(true);
  }
  s.Say(QStringLiteral("Ten minutes later..."), QStringLiteral("Cocktail Bar"));

  // The barkeeper's drink alone decides; gHeroDrink plays no part here.
  if (g.gBarkeeperDrink == kIcedMilk) {
    s.Say(QStringLiteral("Wow! This was the first time in my whole life that I was drinking milk. It makes me feel "
                         "great...smarter...more aggressive..."),
          Brandon());
    for (size_t frame = 0; frame < kAfterTheExplosion; ++frame) {
      m.BarBackground.setPicture(store.BarExplosion[frame]->picture());
      s.Delay(5000);
    }
    m.BarBackground.setPicture(store.BarExplosion[kAfterTheExplosion]->picture());
    // This is what lets him stand up without the bill, and SitDown reads it to choose the picture.
    g.gBarExploded = kYes;
    s.Say(QStringLiteral("Amazing. His hair is still looking good."));
  }
  // The order form hid the close-up chair for the serving; it comes back on both outcomes.
  game_.panel->Hotspot(QStringLiteral("Label1")).setVisible(true);
}

// Asks for the four jobs in turn and stops at the first yes, which leads to the end of the game.
// Refusing all four earns the microfilm.
void Bar::OfferJobs(Script& s) {
  s.Say(s.Halves(QStringLiteral("Hi Joe. I wanna make"), QStringLiteral("some money. Can ya help me?")));
  bool taken = false;
  for (const char* job :
       {"Sure. How about milkman?", "How about paperboy?", "How about baby sitter?", "How about room cleaner?"}) {
    if (s.Ask(QString::fromLatin1(job), Joe())) {
      taken = true;
      break;
    }
  }
  if (!taken) {
    s.Say(s.Halves(QStringLiteral("OK. I see. You wanna make much"), QStringLiteral("money in a short time.")), Joe());
    s.Say(QStringLiteral("Although you don't know how to switch on a PC, this is a ORV® Microfilm(TM) with the source "
                         "code of ORV® Windows(TM) 96. ") +
              QStringLiteral("In our little park a man, called Ray, is waiting for you - and the microfilm. And for "
                             "your trick that's outwitting the police you get $100 from me..."),
          Joe());
    s.Say(s.Halves(QStringLiteral("...and if I fail, I'll be killed. Same"),
                   QStringLiteral("procedure as last time. I know, I know...")));
    // The flag is set before ArrangeInventory, since the grid shows the items whose held test is
    // true.
    s.g.gHasMicrofilm = kYes;
    s.ArrangeInventory();
    return;
  }
  // A job is work, and work is not what the holiday is for.
  if (s.Ask(QStringLiteral("You're too smart for this game cause you wanted to make vacation and didn't want to work. "
                           "Load saved game?"),
            QStringLiteral("Game over"))) {
    // Does what a click on the Load button does, and returns so that QuitGame below is not
    // reached.
    tk::fire(game_.main().cmdLoad.Click);
    s.KeepSentence();
    return;
  }
  game_.shell->QuitGame();
}

// The hand-over is pasted onto the Background, so the scene box above it is hidden and the
// close-up narrowed to uncover the right part. Afterwards each of these changes is undone.
void Bar::PayForTheDeal(Script& s) {
  Main& m = game_.main();
  Pictures& store = game_.scenes->pictures();
  s.Say(QStringLiteral("I..."));
  s.Say(QStringLiteral("...I know, I know...I've connections. Here are your $100."), Joe());
  // Joe hands the bill over across the whole bar.
  m.Bild1.setVisible(false);
  game_.scenes->PasteOver(m.Background, kBillHandedOverPatch);
  store.imgTemp.setPicture(QImage());
  m.BarBackground.setWidth(kCloseUpHalfWidth);
  m.Background.setAutoRedraw(false);
  s.Delay(30000);
  // Also closes this branch: the next talk finds the bill and answers that there is no reason.
  s.g.gHasHundredDollarBill = kYes;
  s.ArrangeInventory();
  m.BarBackground.setWidth(kCloseUpWidth);
  m.BarBackground.setPicture(store.BarExplosion[kAfterTheExplosion]->picture());
  m.Bild1.setVisible(true);
  m.Background.setPicture(tk::BuiltInBitmap(kBarBackground));
  m.BarBackground.setVisible(true);
}
