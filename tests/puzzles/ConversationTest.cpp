/*
 * Plays whole conversations through the window that Converse() opens, and checks the options
 * offered, the answer boxes that follow and the flags that change. The window is modal, so a
 * handler is registered under the form's name first; while Converse() runs, that handler reads the
 * captions, presses controls and closes the window. The room flags decide who answers and have to
 * be set before the talk. At the bar the first option opens a second modal window, which needs its
 * own handler or script in place before the talk begins.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

#include "panel/Panel.h"
#include "puzzles/BarDrinkOrder.h"
#include "puzzles/PuzzleFixture.h"
#include "puzzles/Puzzles.h"
#include "puzzles/SelectForm.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"

namespace {

using Lines = std::vector<std::string>;

// The conversation window in each of its three rooms.
class Conversation : public PuzzleTest {
 protected:
  // The street flag is cleared before the chosen one is set, so InRoom(&GameState::gInHouseStreet)
  // still ends with kYes; in the other order it would end with 0. Sitting at the bar takes two
  // flags, so gInBar goes with it.
  void InRoom(int16 GameState::*room) {
    g().gInHouseStreet = 0;
    g().*room = kYes;
    if (room == &GameState::gSittingAtBar) g().gInBar = kYes;
  }
  // The player's clicks in the window; then what it offered, as the player saw it.
  struct Offer {
    QString option1, option2, option3;  // empty when hidden
  };
  // Runs one complete talk. The handler keeps its own copy of the clicks but writes to offer by
  // reference, which works because offer lives until Converse() has returned. The last click has
  // to close the window, as OKButton does.
  Offer Talk(std::vector<QString> clicks) {
    Offer offer;
    d.host.onModal(QStringLiteral("SelectForm"), [&offer, clicks](tk::Form& window) {
      const auto shown = [&window](const char* name) {
        auto* option = window.widget()->findChild<QAbstractButton*>(QString::fromLatin1(name));
        // isVisibleTo asks whether the option would show if its window did, so the result doesn't
        // depend on the window itself being on the screen.
        return option->isVisibleTo(window.widget()) ? option->text() : QString();
      };
      // The captions are read before any click, while the window is still as the player first sees
      // it.
      offer = {shown("Option1"), shown("Option2"), shown("Option3")};
      for (const QString& control : clicks) Driver::Press(window, control);
    });
    d.Do([&] { d.game->puzzles->Converse(); });
    EXPECT_FALSE(d.game->puzzles->selectForm().modalOpen());
    return offer;
  }
};

// A click on an option only marks it, and the answer comes with OK. In the first case Option1 and
// then Option2 are clicked: the line about the TV doesn't appear, and gKnowsSpareKey becomes kYes.
// The third case clicks them the other way round and leaves the flag at 0.
TEST_F(Conversation, TheJanitorAnswersTheOptionLastClicked) {
  struct Case {
    std::vector<QString> clicks;
    Lines boxes;
    int16 knowsSpareKey;
  };
  const std::string spareKey =
      "Janitor Voruv: | Uuhhh... Last night I've been in 'Willy's Cocktail Bar'. After the fifth drink the waiter "
      "asked for my car keys. I think I gave him your spare door key.";
  const std::string getLost = "Varo: | Get lost Voruv!";
  // Each talk starts with nothing chosen, so OK after a talk about the key gives only the farewell.
  const Case cases[] = {
      {{"Option1", "Option2", "OKButton"}, {spareKey, getLost}, kYes},
      {{"OKButton"}, {getLost}, 0},
      {{"Option2", "Option1", "OKButton"}, {"Janitor Voruv: | Impossible. I'm watching TV.", getLost}, 0},
  };
  for (const Case& c : cases) {
    // Reset for each case, since the first one sets the flag and the next two expect 0.
    g().gKnowsSpareKey = 0;
    const Offer offer = Talk(c.clicks);
    EXPECT_EQ(offer.option1, QStringLiteral("Hi, here's Rozu Ruda. I've lost my keys. Please let me in."));
    EXPECT_EQ(offer.option2, QStringLiteral("Hi, here's Rozu Ruda. I've lost my keys. Where's my spare door key?"));
    EXPECT_TRUE(offer.option3.isEmpty());
    EXPECT_EQ(d.Boxes(), c.boxes);
    EXPECT_EQ(g().gKnowsSpareKey, c.knowsSpareKey);
  }
}

TEST_F(Conversation, TheWindowIsCentredAndEnterPressesOK) {
  d.host.onModal(QStringLiteral("SelectForm"), [](tk::Form& window) {
    EXPECT_EQ(window.left(), (800 * 15 - 7350) / 2);
    // This is integer division: 9000 - 3255 is 5745, and half of it is cut to 2872. The left edge
    // divides evenly, to 2325.
    EXPECT_EQ(window.top(), (600 * 15 - 3255) / 2);
    EXPECT_TRUE(window.caption().isEmpty());
    Driver::Press(window, QStringLiteral("Option2"));
    // The event goes to the window's own widget and not to the option just pressed, so the window
    // itself has to turn Enter into OK.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(window.widget(), &enter);
  });
  d.Do([&] { d.game->puzzles->Converse(); });
  EXPECT_EQ(g().gKnowsSpareKey, kYes);
}

// The keys as the platform had them, sent to the control that has the focus: the first
// option has it when the window opens, the arrows go on through the options in their order,
// Space chooses the option with the focus, Tab leaves the options for OK, and Enter or
// Space presses OK.
TEST_F(Conversation, TheKeysGoThroughTheWindowInItsTabOrder) {
  struct Case {
    int16 GameState::*room;
    std::vector<Qt::Key> keys;
    std::vector<std::string> focus;  // at the start and after each key but the last
    int16 choice;
    Lines boxes;
  };
  // In the first case Space chooses Option2 and the next Down moves the focus and the choice
  // together, which is why the result is 3. In the second, Tab goes from Option2 straight to
  // OKButton and the choice stays 2.
  const Case cases[] = {
      {&GameState::gInPlayhouseHall,
       {Qt::Key_Down, Qt::Key_Space, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return},
       {"Option1", "Option2", "Option2", "Option3", "OKButton"},
       3,
       {"Sleepy man: | How about $100 ?"}},
      {&GameState::gInHouseStreet,  // the third option is hidden there
       {Qt::Key_Down, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space},
       {"Option1", "Option2", "Option2", "OKButton"},
       2,
       {"Janitor Voruv: | Uuhhh... Last night I've been in 'Willy's Cocktail Bar'. After the fifth drink the waiter "
        "asked for my car keys. I think I gave him your spare door key.",
        "Varo: | Get lost Voruv!"}},
  };
  for (const Case& c : cases) {
    InRoom(c.room);
    std::vector<std::string> focus;
    int16 choice = 0;
    d.host.onModal(QStringLiteral("SelectForm"), [&](tk::Form& window) {
      // focusWidget() of a window names the child that holds the focus within it, even if the
      // desktop has not made that window active.
      const auto focused = [&] { focus.push_back(window.window()->focusWidget()->objectName().toStdString()); };
      focused();
      // The last key is held back because it closes the window, so the focus and mChoice have to
      // be read before it is sent. Five keys therefore give five names: one at the start and four
      // after keys.
      for (size_t i = 0; i + 1 < c.keys.size(); ++i) {
        Driver::Key(window, c.keys[i]);
        focused();
      }
      choice = static_cast<SelectForm&>(window).mChoice;
      Driver::Key(window, c.keys.back());
    });
    d.Mark();
    d.Do([&] { d.game->puzzles->Converse(); });
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(choice, c.choice);
    EXPECT_EQ(d.Boxes(), c.boxes);
    EXPECT_FALSE(d.game->puzzles->selectForm().shown());
  }
}

TEST_F(Conversation, TheSleepyManOffersThreeLines) {
  InRoom(&GameState::gInPlayhouseHall);
  struct Case {
    std::vector<QString> clicks;
    Lines boxes;
  };
  // An empty list means that the talk ends without an answer, both when nothing was chosen and
  // after the excuse about the contact lenses.
  const Case cases[] = {
      {{"OKButton"}, {}},
      {{"Option1", "OKButton"}, {}},
      {{"Option2", "OKButton"},
       {"Sleepy man: | Nobody lost something here.", "Varo: | But...", "Sleepy man: | Shut up and go away!"}},
      {{"Option3", "OKButton"}, {"Sleepy man: | How about $100 ?"}},
  };
  for (const Case& c : cases) {
    const Offer offer = Talk(c.clicks);
    EXPECT_EQ(offer.option1, QStringLiteral("Sorry, I lost my contact lenses."));
    EXPECT_EQ(offer.option2, QStringLiteral("I'm just looking for my keys I lost here yesterday."));
    EXPECT_EQ(offer.option3, QStringLiteral("What can I do to make you more tired?"));
    EXPECT_EQ(d.Boxes(), c.boxes);
  }
}

class DrinkOrder : public Conversation {
 protected:
  // Sets the bar as it is before serving: Label1 shown and both drinks hidden. The serving test
  // expects the reverse of all three, so it can't pass on what was there already.
  void SetUp() override {
    Conversation::SetUp();
    InRoom(&GameState::gSittingAtBar);
    d.game->panel->Hotspot(QStringLiteral("Label1")).setVisible(true);
    d.main().BarJovosDrink.setVisible(false);
    d.main().BarBrandonsDrink.setVisible(false);
  }
  Pictures& store() { return d.game->scenes->pictures(); }
};

TEST_F(DrinkOrder, NotEnoughMoneyGivesNoAnswerAndNoDrinks) {
  const Offer offer = Talk({"Option2", "OKButton"});
  EXPECT_EQ(offer.option1, QStringLiteral("Ehm, eh, ... ok. You won."));
  EXPECT_EQ(offer.option2, QStringLiteral("I've not enough money for drinks."));
  EXPECT_TRUE(offer.option3.isEmpty());
  EXPECT_TRUE(d.Boxes().empty());
  // The host records a modal window by name, so the missing entry shows that the order window was
  // not opened at all, rather than opened and closed again.
  for (const std::string& call : d.host.calls()) EXPECT_NE(call, "modal BarDrinkOrder");
  EXPECT_FALSE(d.main().BarJovosDrink.visible());
}

TEST_F(DrinkOrder, TheBarkeeperServesTheDrinksOrdered) {
  struct Case {
    std::vector<QString> order;
    int16 barkeeper, hero;
  };
  // A later pick replaces an earlier one for the same person and leaves the other person's alone:
  // optVaro(4), optVaro(1), optBarkeeper(3) ends with 1 for the hero and 3 for the barkeeper.
  const Case cases[] = {
      {{"cmdOK"}, 0, 0},  // an Americano each when the player picks nothing
      {{"optBarkeeper(2)", "optVaro(3)", "cmdOK"}, 2, 3},
      {{"optVaro(4)", "optVaro(1)", "optBarkeeper(3)", "cmdOK"}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order.front().toStdString());
    d.main().BarJovosDrink.setVisible(false);
    d.main().BarBrandonsDrink.setVisible(false);
    // Scripted before Talk, because the order window opens while Converse() is still running.
    d.InWindow(QStringLiteral("BarDrinkOrder"), c.order);
    const int64_t before = d.host.nowMs();
    Talk({"Option1", "OKButton"});
    EXPECT_EQ(g().gBarkeeperDrink, c.barkeeper);
    EXPECT_EQ(g().gHeroDrink, c.hero);
    EXPECT_GE(d.host.nowMs() - before, 2000);  // two pauses while he serves
    EXPECT_TRUE(d.Boxes().empty());
    EXPECT_FALSE(d.game->puzzles->barDrinkOrder().modalOpen());
    Main& m = d.main();
    EXPECT_TRUE(m.BarJovosDrink.visible());
    EXPECT_TRUE(m.BarBrandonsDrink.visible());
    // The hero's number picks the picture for BarJovosDrink and the barkeeper's the one for
    // BarBrandonsDrink. After the order 2 and 3 they show entries 3 and 2.
    EXPECT_EQ(m.BarJovosDrink.picture(), store().BarJovosDrink[size_t(c.hero)]->picture());
    EXPECT_EQ(m.BarBrandonsDrink.picture(), store().BarBrandonsDrink[size_t(c.barkeeper)]->picture());
    EXPECT_EQ(m.BarBackground.picture(), store().BarBeideHaben.picture());
    EXPECT_FALSE(d.game->panel->Hotspot(QStringLiteral("Label1")).visible());
  }
}

// OK has the focus when the window opens, so Enter or Space orders as the platform let them;
// Tab goes on to the barkeeper's drinks.
TEST_F(DrinkOrder, OKHasTheFocusSoEnterAndSpaceOrder) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    // Hidden again for each key, or the drink served in the first round would satisfy the check in
    // the second.
    d.main().BarJovosDrink.setVisible(false);
    std::string first, next;
    d.host.onModal(QStringLiteral("BarDrinkOrder"), [&](tk::Form& window) {
      first = window.window()->focusWidget()->objectName().toStdString();
      Driver::Key(window, Qt::Key_Tab);
      next = window.window()->focusWidget()->objectName().toStdString();
      // Back to cmdOK, so that the key under test reaches the button and not a drink.
      Driver::Key(window, Qt::Key_Backtab);
      Driver::Key(window, key);
    });
    Talk({"Option1", "OKButton"});
    EXPECT_EQ(first, "cmdOK");
    EXPECT_EQ(next, "optBarkeeper(0)");
    EXPECT_FALSE(d.game->puzzles->barDrinkOrder().shown());
    EXPECT_TRUE(d.main().BarJovosDrink.visible()) << "served";
  }
}

TEST_F(DrinkOrder, TheTwoFramesNameTheDrinks) {
  d.host.onModal(QStringLiteral("BarDrinkOrder"), [](tk::Form& window) {
    auto& order = static_cast<BarDrinkOrder&>(window);
    // The two captions are not the same text: the hero's has two spaces before "the". They are
    // compared exactly, so tidying either literal makes the test fail.
    EXPECT_EQ(order.optBarkeeper[3]->caption(), QStringLiteral("Sex on the Beach"));
    EXPECT_EQ(order.optVaro[3]->caption(), QStringLiteral("Sex on  the Beach"));
    EXPECT_EQ(order.optVaro[3]->width(), 1935);
    // Entry 0 is chosen in both groups from the start, which is why cmdOK alone orders 0 and 0.
    EXPECT_TRUE(order.optBarkeeper[0]->value());
    EXPECT_TRUE(order.optVaro[0]->value());
    Driver::Press(window, QStringLiteral("cmdOK"));
  });
  Talk({"Option1", "OKButton"});
}

}  // namespace
