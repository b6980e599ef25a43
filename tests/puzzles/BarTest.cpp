/*
 * Plays the bar's puzzle: the barkeeper, the chair, the close-up seen while seated, and the job
 * dealer. Most tests are tables whose rows run in a bar of their own, seat the hero if needed, set
 * the story flags, act once and compare the boxes in order. Sitting down opens the close-up,
 * ordering drinks brings the story, and milk for the barkeeper brings the explosion, which decides
 * whether standing up is free or ends the game. Windows and box answers are queued before the act
 * that opens them. The last two tests walk through the whole course as a player would.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "panel/Panel.h"
#include "puzzles/BranchTable.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "toolkit/Bitmaps.h"

namespace {

using namespace table::basics;
using tk::BoxAnswer;

constexpr int kChairX = 210, kChairY = 1630;  // the chair's point on the bar's lattice, by the right view

// Shown when he stands up after the story with the barkeeper still whole; the game-over window
// follows.
const Lines kBill = {"Barkeeper Brandon: | How about paying your bill??", "Varo: | Sorry, I've no money with me.",
                     "Barkeeper Brandon: | Well... I know a solution..."};
// Told after the drinks are ordered. The last box is titled as the place, not a speaker, and
// covers the time that passes.
const Lines kStory = {
    "Varo to Barkeeper: | You know that terrible smelling guy - my janitor - Voruv, don't you?",
    "Barkeeper Brandon: | Oh, yes. He still hasn't asked for his key, but - between you and me - I don't know where it "
    "is now.",
    "Varo to Barkeeper: | Are you kidding? That wasn't his car key, that was my spare door key! ... What have you done "
    "since you got the key?",
    "Barkeeper Brandon: | Well...yesterday it was just an easy game to play... Play?...Play??...Playhouse! I've been "
    "in "
    "the 'Playhouse', that's it. But before...I've been in the park. Maybe...",
    "Varo to Barkeeper: | Stop it! Stop it! I know enough.",
    "Cocktail Bar | Ten minutes later..."};
// Follows the story when the barkeeper was given the milk.
const Lines kExplosion = {
    "Barkeeper Brandon: | Wow! This was the first time in my whole life that I was drinking milk. It makes me feel "
    "great...smarter...more aggressive...",
    "Varo: | Amazing. His hair is still looking good."};
// Opens the drink conversation and appears even when the drinks are then declined, so it is kept
// apart from the story.
const Lines kAskForTheStory = {"Varo to Barkeeper: | Could you tell me something about...",
                               "Barkeeper Brandon: | Ah. C'mon, guy. Let's have a drink, and   then you get your "
                               "informations."};

// Puts the parts together in the order given, to match boxes that one act shows in a row.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A game in the bar: the player's hands and what the bar shows.
struct InBar {
  // Goes to the bar directly rather than walking there, and sets the mark last, after the arrival.
  InBar() {
    d.Start();
    d.Do([&] { d.game->scenes->GoToSideScene(QStringLiteral("Cocktail")); });
    d.Mark();
  }
  GameState& g() { return d.g(); }
  Main& m() { return d.main(); }
  Pictures& store() { return d.game->scenes->pictures(); }
  // Flags may include held items, so the grid is arranged afterwards; otherwise an item handed
  // over here might not be there to click.
  void Set(const Flags& flags) {
    for (const auto& [field, value] : flags) g().*field = value;
    d.game->panel->ArrangeInventory();
  }
  // The chair is tested on the right view's point.
  void PlaceByRightView(int x, int y) {
    // PlaceHero is given the front view's point, while the chair looks at the right view's. Taking
    // off the distance between the two views puts the right view on (x, y): if it stood 30 further
    // right than the front view, the front view would go to x - 30.
    d.PlaceHero(x - (g().gFigureRight[0] - g().gFigureFront[0]), y - (g().gFigureRight[1] - g().gFigureFront[1]));
  }
  // Puts him at the chair and gives him the knowledge without which USE is answered with the
  // remark about money. That flag stays set for the rest of the test.
  void SitDown() {
    PlaceByRightView(kChairX, kChairY);
    g().gKnowsSpareKey = kYes;
    d.Act(QStringLiteral("USE"), QStringLiteral("CockStuhl"));
    EXPECT_EQ(g().gSittingAtBar, kYes);
    d.Mark();
  }
  // The drink order: the conversation's clicks, then the drink window's.
  void Order(std::vector<QString> talk, std::vector<QString> drinks = {}) {
    // The windows' clicks are queued first because both windows open and close inside the final
    // act.
    d.InWindow(QStringLiteral("SelectForm"), std::move(talk));
    // When the drinks are declined the second window does not come up, so nothing is queued for
    // it.
    if (!drinks.empty()) d.InWindow(QStringLiteral("BarDrinkOrder"), std::move(drinks));
    d.Act(QStringLiteral("TALK TO"), QStringLiteral("BarBackground"));
  }
  void Act(const char* verb, const char* thing, const char* item = nullptr) {
    // A draw of 0.0 picks the first of the three texts, which lets a random refusal be compared
    // with a fixed string.
    d.host.injectRandom(0.0);
    if (item)
      d.ActWith(QString::fromLatin1(verb), QString::fromLatin1(item), QString::fromLatin1(thing));
    else
      d.Act(QString::fromLatin1(verb), QString::fromLatin1(thing));
  }
  // The game-over window with the bar's picture, the game window gone.
  bool gameOver() {
    // Besides answering, each call checks that exactly one of the two windows is shown, so even
    // tests expecting no game over confirm that the game window is still open.
    const frmGameOver& over = d.game->puzzles->gameOver();
    EXPECT_EQ(over.shown(), !m().shown());
    return over.shown() && over.picture() == GameOverPicture::Cocktail;
  }

  Driver d;
};

// The rows share one bar, so each puts the hero back and sets the knowledge flag itself.
TEST(BarBarkeeper, FromTheRoom) {
  struct Case {
    const char* verb;
    int16 knowsSpareKey;
    std::string box;
    bool turned;  // to the barkeeper, with the walk pose
  };
  const Case cases[] = {
      {"LOOK AT", 0, "Varo: | I prefer women.", true},
      {"TALK TO", 0, "Varo: | There's no reason.", false},
      {"TALK TO", kYes, "Varo: | Not from that distance.", false},
      {"PUSH", 0, kRefusal, true},
  };
  InBar bar;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(c.knowsSpareKey));
    bar.d.PlaceHero(2000, 1630);  // anywhere: no gate
    // Taken after he is placed, so that a later difference comes from his turning and not from the
    // move.
    const QImage standing = bar.m().Bild1.shown();
    bar.g().gKnowsSpareKey = c.knowsSpareKey;
    bar.Act(c.verb, "CockBrandon");
    EXPECT_EQ(bar.d.Boxes(), Lines{c.box});
    EXPECT_EQ(bar.m().Bild1.shown() != standing, c.turned);
    EXPECT_TRUE(bar.d.idle());
  }
}

// Each row gets a new bar, since a row may seat the hero, stand him up or end the game.
TEST(BarChair, EveryBranchInOrder) {
  struct Case {
    const char* name;
    bool seated;  // he sat down first
    // Set after he has sat down, so these flags describe what happened while he was on the chair.
    Flags given;
    const char* verb;
    Lines boxes;
    int16 sittingAfter;
    // The reply about not having ordered leaves "USE CHAIR" standing; the other rows end with an
    // idle sentence.
    bool lineKept = false;
    bool over = false;
  };
  const Case cases[] = {
      {"LOOK AT", false, {}, "LOOK AT", {"Varo: | Nothing special."}, 0},
      {"PUSH", false, {}, "PUSH", {kRefusal}, 0},
      {"USE without the janitor's answer", false, {}, "USE", {"Varo: | I've not enough money for a drink."}, 0},
      {"USE sits down", false, {{&G::gKnowsSpareKey, kYes}}, "USE", {}, kYes},
      {"seated, before ordering", true, {}, "USE", {"Barkeeper Brandon: | You haven't ordered yet."}, kYes, true},
      {"seated, LOOK AT", true, {}, "LOOK AT", {"Varo: | Nothing special."}, kYes},
      {"seated after the explosion", true, {{&G::gBarExploded, kYes}, {&G::gBarStoryTold, kYes}}, "USE", {}, 0},
      {"seated after the story, barkeeper whole", true, {{&G::gBarStoryTold, kYes}}, "USE", kBill, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InBar bar;
    if (c.seated)
      bar.SitDown();
    else
      bar.PlaceByRightView(kChairX, kChairY);
    bar.Set(c.given);
    bar.Act(c.verb, "CockStuhl");
    EXPECT_EQ(bar.d.Boxes(), c.boxes);
    EXPECT_EQ(bar.g().gSittingAtBar, c.sittingAfter);
    // Seated, he has pose -10. A row that started standing and ended standing has no pose to
    // check.
    if (c.sittingAfter == kYes) {
      EXPECT_EQ(bar.g().gHeroPose, -10);
    } else if (c.seated) {
      EXPECT_EQ(bar.g().gHeroPose, 4);  // stood up facing right
    }
    EXPECT_EQ(bar.gameOver(), c.over);
    if (c.lineKept) {
      EXPECT_EQ(bar.d.line(), QStringLiteral("USE CHAIR"));
    } else {
      EXPECT_TRUE(bar.d.idle()) << bar.d.line().toStdString();
    }
  }
}

// Follows the close-up through sitting, standing up and sitting again. Its width tells the two
// states apart: 1395 while seated, 698, about half, once he stands.
TEST(BarChair, SittingDownAndStandingUpShowTheCloseUp) {
  InBar bar;
  Main& m = bar.m();
  bar.SitDown();
  EXPECT_TRUE(m.BarBackground.visible());
  EXPECT_EQ(m.BarBackground.width(), 1395);
  EXPECT_EQ(m.BarBackground.picture(), bar.store().BarVaroSitzt.picture());
  EXPECT_EQ(m.Bild1.shown(), m.Bild1.picture());  // he left the scene box
  // Kept to compare after the attempted step: while seated, a walk must leave his position
  // unchanged.
  const int seatX = bar.g().gFigureRight[0];
  bar.d.WalkRight();  // seated, he cannot walk
  EXPECT_EQ(bar.g().gFigureRight[0], seatX);

  // Standing up after the explosion, from the close-up's chair: the left half stays.
  bar.Set({{&G::gBarExploded, kYes}, {&G::gBarStoryTold, kYes}});
  bar.Act("USE", "Label1");
  EXPECT_TRUE(bar.d.Boxes().empty());
  EXPECT_EQ(bar.g().gSittingAtBar, 0);
  EXPECT_EQ(bar.g().gHeroPose, 4);
  EXPECT_TRUE(m.BarBackground.visible());
  EXPECT_EQ(m.BarBackground.width(), 698);
  EXPECT_FALSE(m.BarJovosDrink.visible());
  EXPECT_FALSE(m.BarBrandonsDrink.visible());

  // Back on the chair the close-up shows the bar after the explosion.
  bar.Act("USE", "CockStuhl");
  EXPECT_EQ(bar.g().gSittingAtBar, kYes);
  EXPECT_EQ(m.BarBackground.width(), 1395);
  EXPECT_EQ(m.BarBackground.picture(), bar.store().BarExplosion[5]->picture());
}

// Tries the chair's point itself, then one step of 420 to the right and one step of 360 up and
// down. LOOK AT is used because it moves nothing, so one bar can serve the four points.
TEST(BarChair, TheGateIsOnTheRightViewsPoint) {
  struct Point {
    int x, y;
    bool admitted;
  };
  InBar bar;
  for (const Point& p : {Point{kChairX, kChairY, true}, Point{kChairX + 420, kChairY, false},
                         Point{kChairX, kChairY - 360, false}, Point{kChairX, kChairY + 360, false}}) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    bar.PlaceByRightView(p.x, p.y);
    bar.Act("LOOK AT", "CockStuhl");
    EXPECT_EQ(bar.d.Boxes(), Lines{p.admitted ? "Varo: | Nothing special." : kTooFar});
  }
}

// What can be done to the barkeeper from the chair without ordering. None of the rows may unseat
// the hero or bring the story.
TEST(BarCloseUp, EveryBranchInOrder) {
  struct Case {
    const char* name;
    Flags given;
    const char* verb;
    const char* item;
    Lines boxes;
  };
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | I prefer women."}},
      {"TALK TO, no drinks", {}, "TALK TO", nullptr, kAskForTheStory},  // the window is closed with OK alone
      {"OFFER COINS", {{&G::gHasCoins, kYes}}, "OFFER", "btnCoins", {"Barkeeper Brandon: | I'm not interested in it."}},
      {"USE COINS", {{&G::gHasCoins, kYes}}, "USE", "btnCoins", {kRefusal}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InBar bar;
    bar.SitDown();
    bar.Set(c.given);
    // Queued for each row, though just the TALK TO row opens this window.
    bar.d.InWindow(QStringLiteral("SelectForm"), {QStringLiteral("OKButton")});
    bar.Act(c.verb, "BarBackground", c.item);
    EXPECT_EQ(bar.d.Boxes(), c.boxes);
    EXPECT_EQ(bar.g().gSittingAtBar, kYes);
    EXPECT_EQ(bar.g().gBarStoryTold, 0);
    EXPECT_TRUE(bar.d.idle());
  }
}

// The first window settles whether there are drinks, the second who gets which. Confirming the
// second at once leaves the preset choice; "optBarkeeper(2)" sets off the explosion, while the
// same number for the hero brings the story alone.
TEST(BarCloseUp, TheDrinksBringTheStoryAndMilkTheExplosion) {
  struct Case {
    const char* name;
    std::vector<QString> talk, drinks;
    Lines boxes;
    // The explosion comes on top of the story, so a row with exploded set also has told set.
    int16 told, exploded;
  };
  const Case cases[] = {
      {"not enough money", {"Option2", "OKButton"}, {}, kAskForTheStory, 0, 0},
      {"an Americano each", {"Option1", "OKButton"}, {"cmdOK"}, Join({kAskForTheStory, kStory}), kYes, 0},
      {"Iced Milk for the barkeeper",
       {"Option1", "OKButton"},
       {"optBarkeeper(2)", "cmdOK"},
       Join({kAskForTheStory, kStory, kExplosion}),
       kYes,
       kYes},
      {"Iced Milk for the hero",
       {"Option1", "OKButton"},
       {"optVaro(2)", "cmdOK"},
       Join({kAskForTheStory, kStory}),
       kYes,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InBar bar;
    Main& m = bar.m();
    bar.SitDown();
    bar.Order(c.talk, c.drinks);
    EXPECT_EQ(bar.d.Boxes(), c.boxes);
    EXPECT_EQ(bar.g().gBarStoryTold, c.told);
    EXPECT_EQ(bar.g().gBarExploded, c.exploded);
    EXPECT_EQ(bar.g().gSittingAtBar, kYes);
    EXPECT_TRUE(bar.d.idle());
    EXPECT_TRUE(bar.d.Thing(QStringLiteral("Label1")).visible());
    // What follows holds after the story; a declined order leaves the talk open.
    if (!c.told) continue;
    EXPECT_TRUE(m.Background.visible());
    EXPECT_TRUE(m.Bild1.visible());
    EXPECT_TRUE(m.BarBackground.visible());
    EXPECT_FALSE(m.BarJovosDrink.visible());  // the glasses went in the ten minutes
    EXPECT_EQ(m.BarBackground.picture(),
              c.exploded ? bar.store().BarExplosion[5]->picture() : bar.store().BarVaroSitzt.picture());

    // Told once, then he wants to see the world; over the close-up there is no name left.
    bar.d.ChooseVerb(QStringLiteral("TALK TO"));
    bar.d.HoverOver(QStringLiteral("BarBackground"));
    EXPECT_EQ(bar.d.line(), QStringLiteral("TALK TO "));
    // Act would have fixed the draw; with single steps it has to be done here.
    bar.d.host.injectRandom(0.0);
    bar.d.ClickOn(QStringLiteral("BarBackground"));
    EXPECT_EQ(bar.d.Boxes(), Lines{kRefusal});
  }
}

// USE CHAIR clicked on the close-up, the mouse come straight from the chair: he stands up.
TEST(BarCloseUp, UseChairOverTheCloseUpStandsUp) {
  // The story has been told in both rounds; the explosion alone decides between leaving freely and
  // the bill with the game over.
  for (int16 exploded : {int16(0), kYes}) {
    SCOPED_TRACE(exploded);
    InBar bar;
    bar.SitDown();
    bar.Set({{&G::gBarStoryTold, kYes}, {&G::gBarExploded, exploded}});
    bar.d.ChooseVerb(QStringLiteral("USE"));
    bar.d.HoverOver(QStringLiteral("Label1"));
    ASSERT_EQ(bar.d.line(), QStringLiteral("USE CHAIR"));
    // Clicked without a hover of its own, so the close-up's script finds the chair's name still in
    // the line and has to act on that.
    bar.d.Click(bar.m().BarBackground);
    EXPECT_EQ(bar.d.Boxes(), exploded ? Lines{} : kBill);
    EXPECT_EQ(bar.g().gSittingAtBar, 0);
    EXPECT_EQ(bar.gameOver(), !exploded);
    EXPECT_TRUE(bar.d.idle());
  }
}

// While he stands, either verb gets the same answer, so standing is decided before the verb.
// Seated, the answers depend on the verb and on how far the microfilm business has gone.
TEST(BarJoeJobs, EveryBranchInOrder) {
  struct Case {
    const char* name;
    bool seated;
    Flags given;
    const char* verb;
    const char* item;
    Lines boxes;
  };
  const std::string standing = "Joe Jobs: | Not while I'm standing.";
  const std::string noReason = "Joe Jobs: | I've no reason for that.";
  // The microfilm counts as handed out whether it is held or its package lies in the bin. The $100
  // count as paid whether the bill is still held or the sleeper has been bribed.
  const Case cases[] = {
      {"standing, LOOK AT", false, {}, "LOOK AT", nullptr, {standing}},
      {"standing, TALK TO", false, {}, "TALK TO", nullptr, {standing}},
      {"LOOK AT", true, {}, "LOOK AT", nullptr, {"Joe Jobs: | If ya need a job, look for Joe Jobs."}},
      {"OFFER COINS", true, {{&G::gHasCoins, kYes}}, "OFFER", "btnCoins", {"Joe Jobs: | I'm not interested in it."}},
      {"TALK TO holding the microfilm", true, {{&G::gHasMicrofilm, kYes}}, "TALK TO", nullptr, {kRefusal}},
      {"TALK TO with the package in the bin", true, {{&G::gPackageInBusBin, kYes}}, "TALK TO", nullptr, {kRefusal}},
      {"after the deal, the bill held",
       true,
       {{&G::gRayDealDone, kYes}, {&G::gHasHundredDollarBill, kYes}},
       "TALK TO",
       nullptr,
       {noReason}},
      {"after the deal, the sleeper bribed",
       true,
       {{&G::gRayDealDone, kYes}, {&G::gSleeperBribed, kYes}},
       "TALK TO",
       nullptr,
       {noReason}},
      {"PUSH", true, {}, "PUSH", nullptr, {kRefusal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InBar bar;
    // A standing hero is left where he entered: the dealer answers from there, with no message
    // about the distance.
    if (c.seated) bar.SitDown();
    bar.Set(c.given);
    bar.Act(c.verb, "BarTyp", c.item);
    EXPECT_EQ(bar.d.Boxes(), c.boxes);
    EXPECT_TRUE(bar.d.idle());
  }
}

// Four job questions come in a row. Four times No leads to the microfilm; a Yes ends the questions
// and brings the game-over question, where Yes loads and No quits.
TEST(BarJoeJobs, RefusingEveryJobBringsTheMicrofilm) {
  const char* const jobs[] = {"Sure. How about milkman?", "How about paperboy?", "How about baby sitter?",
                              "How about room cleaner?"};
  const std::string gameOverText =
      "Game over | You're too smart for this game cause you wanted to make vacation and didn't want to work. Load "
      "saved "
      "game?";
  // The job taken: 0 for none, else the question answered Yes; then the game-over answer.
  struct Case {
    int taken;
    BoxAnswer load;
  };
  // Covers no job at all, the first, a middle and the last one, with both answers to the load
  // question.
  for (const Case c :
       {Case{0, BoxAnswer::No}, Case{1, BoxAnswer::No}, Case{3, BoxAnswer::Yes}, Case{4, BoxAnswer::Yes}}) {
    SCOPED_TRACE(c.taken);
    InBar bar;
    bar.SitDown();
    int loads = 0;
    // Replaces the button's own action, so that a load is counted instead of carried out.
    bar.m().cmdLoad.Click = [&loads] { ++loads; };
    bar.d.host.answerNextBox(BoxAnswer::Ok);
    // Answers are used up in box order. For the third job the queue is Ok, No, No, Yes and then
    // the load answer, five answers for five boxes.
    for (int k = 1; k <= 4; ++k) {
      bar.d.host.answerNextBox(k == c.taken ? BoxAnswer::Yes : BoxAnswer::No);
      if (k == c.taken) break;
    }
    if (c.taken) bar.d.host.answerNextBox(c.load);
    bar.d.host.onModal(QStringLiteral("AboutBox"), [](tk::Form& about) { about.Unload(); });  // quitting says good-bye
    bar.Act("TALK TO", "BarTyp");

    Lines expected = {"Varo: | Hi Joe. I wanna make  some money. Can ya help me?"};
    // With no job taken the four questions are followed by three more boxes: 1 + 4 + 3 = 8.
    for (int k = 1; k <= (c.taken ? c.taken : 4); ++k) expected.push_back(std::string("Joe Jobs: | ") + jobs[k - 1]);
    if (c.taken) {
      expected.push_back(gameOverText);
    } else {
      expected.push_back("Joe Jobs: | OK. I see. You wanna make much  money in a short time.");
      expected.push_back(
          "Joe Jobs: | Although you don't know how to switch on a PC, this is a ORV® Microfilm(TM) with the source "
          "code "
          "of ORV® Windows(TM) 96. In our little park a man, called Ray, is waiting for you - and the microfilm. And "
          "for your trick that's outwitting the police you get $100 from me...");
      expected.push_back("Varo: | ...and if I fail, I'll be killed. Same  procedure as last time. I know, I know...");
    }
    EXPECT_EQ(bar.d.Boxes(), expected);
    for (size_t i = 1; i < bar.d.host.boxes().size(); ++i) {
      const auto& request = bar.d.host.boxes()[i].request;
      // The check applies to the questions alone; other boxes may carry an icon.
      if (request.buttons == tk::BoxButtons::YesNo) {
        EXPECT_EQ(request.icon, tk::BoxIcon::None);
      }
    }
    EXPECT_EQ(bar.g().gHasMicrofilm, c.taken ? 0 : kYes);
    EXPECT_EQ(bar.d.ended(), c.taken && c.load == BoxAnswer::No);
    EXPECT_EQ(loads, c.taken && c.load == BoxAnswer::Yes ? 1 : 0);
    if (!c.taken) {
      EXPECT_TRUE(bar.d.Thing(QStringLiteral("btnMicrofilm")).visible());
      EXPECT_TRUE(bar.d.idle());
    } else if (c.load == BoxAnswer::Yes) {
      EXPECT_EQ(bar.d.line(), QStringLiteral("TALK TO JOE JOBS [THE JOBDEALER]"));  // the load takes over
    }
  }
}

// The first talk after the deal pays the $100 and restores the picture of the bar; the second
// finds the bill in his pocket and pays nothing.
TEST(BarJoeJobs, PaysOnceAfterTheDeal) {
  InBar bar;
  Main& m = bar.m();
  bar.SitDown();
  // Neither the bill nor the bribe is set, which is what leaves the payment still due.
  bar.Set({{&G::gRayDealDone, kYes}});
  bool sceneDuring = true;
  tk::HeadlessHost::BoxReply first;
  first.during = [&] { sceneDuring = m.Bild1.visible(); };
  bar.d.host.expectBox(first);
  bar.Act("TALK TO", "BarTyp");
  EXPECT_EQ(bar.d.Boxes(),
            (Lines{"Varo: | I...", "Joe Jobs: | ...I know, I know...I've connections. Here are your $100."}));
  EXPECT_TRUE(sceneDuring);
  EXPECT_EQ(bar.g().gHasHundredDollarBill, kYes);
  EXPECT_TRUE(bar.d.Thing(QStringLiteral("btnMoney")).visible());
  EXPECT_TRUE(m.Bild1.visible());
  EXPECT_TRUE(m.BarBackground.visible());
  EXPECT_EQ(m.BarBackground.width(), 1395);
  EXPECT_EQ(m.BarBackground.picture(), bar.store().BarExplosion[5]->picture());  // whatever gBarExploded holds
  EXPECT_EQ(m.Background.picture(), tk::BuiltInBitmap(126));
  // The picture used in between must be left empty.
  EXPECT_TRUE(bar.store().imgTemp.picture().isNull());
  EXPECT_EQ(bar.d.host.beeps(), 0);
  EXPECT_TRUE(bar.d.idle());

  bar.Act("TALK TO", "BarTyp");
  EXPECT_EQ(bar.d.Boxes(), Lines{"Joe Jobs: | I've no reason for that."});
}

// As a player: in from the door, to the chair, a talk with Joe, the drinks, the story; then
// standing up without paying.
TEST(Bar, ThePlayerHearsTheStoryAndCannotPay) {
  InBar bar;
  Driver& d = bar.d;
  bar.g().gKnowsSpareKey = kYes;
  ASSERT_EQ(bar.g().gFigureRight[1], 1270);
  d.WalkDown();
  // A step is 420 wide, so from 1050 it would take (1050 - 210) / 420 = 2 steps. The division
  // drops a remainder, and the check after it shows that he really stands on the chair's point.
  // One step down has already taken him from 1270 to 1630.
  d.WalkLeft((bar.g().gFigureRight[0] - kChairX) / 420);
  ASSERT_EQ(bar.g().gFigureRight[0], kChairX);
  ASSERT_EQ(bar.g().gFigureRight[1], kChairY);

  d.Act(QStringLiteral("TALK TO"), QStringLiteral("BarTyp"));
  EXPECT_EQ(d.Boxes(), Lines{"Joe Jobs: | Not while I'm standing."});
  d.Act(QStringLiteral("USE"), QStringLiteral("CockStuhl"));
  EXPECT_EQ(bar.g().gSittingAtBar, kYes);
  d.Act(QStringLiteral("USE"), QStringLiteral("Label1"));
  EXPECT_EQ(d.Boxes(), Lines{"Barkeeper Brandon: | You haven't ordered yet."});
  // The reply just given leaves the sentence standing, so it is cleared before the next one.
  d.game->panel->ResetSentence();

  // Ok for the greeting, then No to each of the four jobs.
  for (int i = 0; i < 5; ++i) d.host.answerNextBox(i == 0 ? BoxAnswer::Ok : BoxAnswer::No);
  d.Act(QStringLiteral("TALK TO"), QStringLiteral("BarTyp"));
  EXPECT_EQ(d.Boxes().size(), 8u);
  EXPECT_EQ(bar.g().gHasMicrofilm, kYes);

  // Neither choice is the barkeeper's milk, so the story comes without the explosion and the bill
  // stays due.
  bar.Order({QStringLiteral("Option1"), QStringLiteral("OKButton")},
            {QStringLiteral("optBarkeeper(4)"), QStringLiteral("optVaro(1)"), QStringLiteral("cmdOK")});
  EXPECT_EQ(d.Boxes(), Join({kAskForTheStory, kStory}));
  EXPECT_EQ(bar.g().gBarStoryTold, kYes);

  d.Act(QStringLiteral("USE"), QStringLiteral("CockStuhl"));
  EXPECT_EQ(d.Boxes(), kBill);
  EXPECT_TRUE(bar.gameOver());
}

// The same way to the chair, but with milk for the barkeeper: standing up then costs nothing and
// the game goes on.
TEST(Bar, ThePlayerMakesTheBarkeeperExplodeAndLeavesFreely) {
  InBar bar;
  Driver& d = bar.d;
  bar.g().gKnowsSpareKey = kYes;
  d.WalkDown();
  d.WalkLeft((bar.g().gFigureRight[0] - kChairX) / 420);
  d.Act(QStringLiteral("USE"), QStringLiteral("CockStuhl"));
  bar.Order({QStringLiteral("Option1"), QStringLiteral("OKButton")},
            {QStringLiteral("optBarkeeper(2)"), QStringLiteral("cmdOK")});
  EXPECT_EQ(d.Boxes(), Join({kAskForTheStory, kStory, kExplosion}));
  EXPECT_EQ(bar.m().BarBackground.picture(), bar.store().BarExplosion[5]->picture());
  d.Act(QStringLiteral("USE"), QStringLiteral("Label1"));
  EXPECT_TRUE(d.Boxes().empty());
  EXPECT_EQ(bar.g().gSittingAtBar, 0);
  EXPECT_TRUE(bar.m().shown());
  d.WalkRight();  // he can walk again
  // One step to the right of the chair, so standing up left him on the chair's point and free to
  // move.
  EXPECT_EQ(bar.g().gFigureRight[0], kChairX + 420);
}

}  // namespace
