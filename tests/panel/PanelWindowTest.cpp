#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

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
