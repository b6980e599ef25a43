#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <functional>

#include "panel/PanelFixture.h"
#include "scenes/SwapForm.h"
#include "shell/Main.h"

namespace {

// The platform's own mouse events, delivered to the widget under the pointer.
void Send(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::NoButton) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
  QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void MoveOver(tk::Control& c) { Send(c.widget(), QEvent::MouseMove); }
void Press(tk::Control& c) { Send(c.widget(), QEvent::MouseButtonPress, Qt::LeftButton); }
void Release(tk::Control& c) { Send(c.widget(), QEvent::MouseButtonRelease, Qt::LeftButton); }

}  // namespace

TEST_F(PanelTest, ThePlayerBuildsASentenceInTheRealWindow) {
  Main& m = d.main();
  Give(&GameState::gHasCoins);
  tk::Image& coins = item("btnCoins");
  tk::CommandButton& use = *m.cmdVerbs[kUse];
  Press(use);
  Release(use);
  EXPECT_EQ(line(), "USE ");
  MoveOver(coins);
  EXPECT_EQ(line(), "USE COINS WITH ");

  Press(coins);
  const QImage down = panel().swapForm().Picture("imgDownCoins").picture();
  EXPECT_EQ(coins.picture(), down);
  const QPoint centre = coins.widget()->geometry().center();
  EXPECT_EQ(d.Screenshot().pixel(centre), down.pixel(centre - coins.widget()->geometry().topLeft()));
  Release(coins);
  EXPECT_EQ(coins.picture(), panel().swapForm().Picture("imgUpCoins").picture());
  EXPECT_EQ(line(), "USE COINS WITH ");
  EXPECT_EQ(g().gSentencePrefix, "USE COINS WITH ");

  MoveOver(m.Run);  // on the way up to the scene
  MoveOver(m.Bild1);
  EXPECT_EQ(line(), "USE COINS WITH ");
  MoveOver(spot("HausKaugummiautomat"));
  EXPECT_EQ(line(), "USE COINS WITH CHEWING GUM MACHINE");
  MoveOver(m.Bild1);
  EXPECT_EQ(line(), "USE COINS WITH ");
  MoveOver(spot("HausTuer"));
  EXPECT_EQ(line(), "USE COINS WITH DOOR");
  MoveOver(m.Background);
  MoveOver(spot("HausKaugummiautomat"));
  // The thing's script reads the whole sentence.
  QString heard;
  panel().SetHotspotScript(QStringLiteral("HausKaugummiautomat"), [&] { heard = line(); });
  Press(spot("HausKaugummiautomat"));
  Release(spot("HausKaugummiautomat"));
  EXPECT_EQ(heard, "USE COINS WITH CHEWING GUM MACHINE");
}

// A click is the left button, as on the old platform: a right or a middle click on a
// thing, an item, a verb or a button carries nothing out.
TEST_F(PanelTest, OnlyTheLeftButtonClicks) {
  Main& m = d.main();
  Give(&GameState::gHasCoins);
  struct Case {
    const char* what;
    std::function<tk::Control&()> control;
    std::function<void()> before;  // the player's moves up to the click
  };
  const Case cases[] = {
      {"a thing", [&]() -> tk::Control& { return spot("HausTuer"); },
       [&] {
         Choose(kLookAt);
         Scene();
         Hover("HausTuer");
       }},
      {"an item", [&]() -> tk::Control& { return item("btnCoins"); },
       [&] {
         Choose(kLookAt);
         Scene();
         Hover("btnCoins");
       }},
      {"a verb", [&]() -> tk::Control& { return *m.cmdVerbs[kPull]; }, [] {}},
      {"a button", [&]() -> tk::Control& { return m.cmdAbout; }, [] {}},
  };
  for (const Case& c : cases) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
      SCOPED_TRACE(std::string(c.what) + (button == Qt::LeftButton ? " left" : button == Qt::RightButton ? " right" : " middle"));
      d.Do([&] { panel().ResetSentence(); });
      c.before();
      const QString sentence = line();
      const size_t boxes = Boxes().size();
      d.host.clearCalls();
      d.host.onModal(QStringLiteral("AboutBox"), [](tk::Form& about) { about.Unload(); });
      d.Do([&] { Driver::MouseClick(c.control(), button); });
      const bool carriedOut = Boxes().size() != boxes || line() != sentence || !d.host.calls().empty();
      EXPECT_EQ(carriedOut, button == Qt::LeftButton);
      d.host.clearModalActions();  // a click that opened no About box leaves no answer for a later one
    }
  }
}

// The items' pressed look answers any button: down while it is held, up again after.
TEST_F(PanelTest, AnItemLooksPressedUnderAnyButton) {
  Give(&GameState::gHasCoins);
  tk::Image& coins = item("btnCoins");
  QWidget* top = coins.widget()->window();
  const QPoint at = coins.widget()->mapTo(top, coins.widget()->rect().center());
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    QTest::mousePress(top->windowHandle(), button, Qt::NoModifier, at);
    EXPECT_EQ(coins.picture(), panel().swapForm().Picture("imgDownCoins").picture()) << button;
    QTest::mouseRelease(top->windowHandle(), button, Qt::NoModifier, at);
    EXPECT_EQ(coins.picture(), panel().swapForm().Picture("imgUpCoins").picture()) << button;
  }
}
