#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "toolkit/DesktopHost.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"
#include "toolkit/SilentMusic.h"

// The real message box: the buttons the game asks for, plain, Enter on the default and
// Escape on No.
TEST(DesktopHost, MessageBoxAnswersByItsButtonsAndKeys) {
  tk::DesktopHost host(std::make_unique<tk::SilentMusic>());
  const struct {
    const char* name;
    tk::BoxButtons buttons;
    bool secondIsDefault;
    Qt::Key key;
    QStringList captions;
    tk::BoxAnswer answer;
  } cases[] = {
      {"OK, Enter", tk::BoxButtons::Ok, false, Qt::Key_Return, {"OK"}, tk::BoxAnswer::Ok},
      {"OK, Escape", tk::BoxButtons::Ok, false, Qt::Key_Escape, {"OK"}, tk::BoxAnswer::Ok},
      {"Yes by default, Enter", tk::BoxButtons::YesNo, false, Qt::Key_Return, {"&Yes", "&No"}, tk::BoxAnswer::Yes},
      {"No by default, Enter", tk::BoxButtons::YesNo, true, Qt::Key_Return, {"&Yes", "&No"}, tk::BoxAnswer::No},
      {"Yes by default, Escape", tk::BoxButtons::YesNo, false, Qt::Key_Escape, {"&Yes", "&No"}, tk::BoxAnswer::No},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList captions;
    bool plain = true;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return ADD_FAILURE() << "no box";
      for (const QPushButton* button : box->findChildren<QPushButton*>()) {
        captions << button->text();
        plain = plain && button->icon().isNull();
      }
      QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
      // The key goes to the child with the focus, as a typed one would, or to the box itself if no
      // child has it.
      QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
    });
    tk::MessageBoxRequest request{QStringLiteral("Do you really want to quit the program?"), QStringLiteral("Varo:"),
                                  c.buttons, tk::BoxIcon::None, c.secondIsDefault};
    EXPECT_EQ(host.messageBox(request), c.answer);
    // The order of the buttons depends on the platform's style, so both lists are sorted and only
    // the captions themselves count.
    captions.sort();
    QStringList expected = c.captions;
    expected.sort();
    EXPECT_EQ(captions, expected);
    EXPECT_TRUE(plain);
  }
}

// A frame waits for a window coming up, shown since the last frame and not yet put up by the
// window system, and for it once; not for a window that was up and that the window system
// keeps off the screen now (another desktop, not exposed), which would slow an animation to
// five frames a second.
TEST(DesktopHost, AFrameWaitsOnlyForWindowsComingUp) {
  tk::DesktopHost host(std::make_unique<tk::SilentMusic>());
  QWidget window;
  window.resize(100, 100);
  const auto comingUp = [&] {
    const std::vector<QWidget*> windows = host.windowsComingUp();
    return std::count(windows.begin(), windows.end(), &window) == 1;
  };
  window.show();  // the window system exposes it with its next events
  EXPECT_TRUE(comingUp());
  host.presentFrame();
  ASSERT_TRUE(window.windowHandle()->isExposed());
  EXPECT_FALSE(comingUp());

  // The window system takes the window off the screen; for the game it is still shown.
  window.setAttribute(Qt::WA_DontShowOnScreen);
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.isVisible());
  ASSERT_FALSE(window.windowHandle()->isExposed());
  EXPECT_FALSE(comingUp());  // so no frame of an animation waits for it

  // Hidden by the game and shown again, it is coming up once more, until a frame has it up.
  window.setAttribute(Qt::WA_DontShowOnScreen, false);
  window.hide();
  window.show();
  EXPECT_TRUE(comingUp());
  host.presentFrame();
  EXPECT_FALSE(comingUp());
}

// A box belongs to the game's window in front of the player: the window manager keeps the
// two together, so the box is never minimised alone with the game waiting behind it, and
// the box stands in the middle of that window. With no game window up it stands in the
// middle of the screen.
TEST(DesktopHost, AMessageBoxBelongsToTheWindowInFront) {
  tk::DesktopHost host(std::make_unique<tk::SilentMusic>());
  tk::Screen screen(host);
  tk::Form game(screen, QStringLiteral("Main"), 400 * 15, 300 * 15, tk::Form::Frame::DialogBorder);
  tk::Form front(screen, QStringLiteral("frmGameOver"), 280 * 15, 200 * 15, tk::Form::Frame::DialogBorder);
  game.Move(0, 0);
  front.Move(500 * 15, 380 * 15);
  const auto centreOf = [](const QWidget* w) { return w->geometry().center(); };
  const QPoint screenCentre = QApplication::primaryScreen()->geometry().center();
  // The box is centred a little above the window's middle, room for the frame it gets.
  const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() < 60; };
  const struct {
    const char* name;
    std::function<void()> before;
    tk::Form* owner;
  } cases[] = {
      {"no window", [] {}, nullptr},
      {"the game's window", [&] { game.Show(); }, &game},
      {"a window shown over it", [&] { front.Show(); }, &front},
      {"the game's window again", [&] { front.Hide(); }, &game},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    QPoint centre;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return ADD_FAILURE() << "no box";
      parent = box->parentWidget();
      transientParent = box->windowHandle()->transientParent();
      centre = centreOf(box);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
    });
    EXPECT_EQ(screen.MessageBox({QStringLiteral("Wow, it's a door!"), QStringLiteral("Varo:")}), tk::BoxAnswer::Ok);
    QWidget* const ownerWindow = c.owner ? c.owner->window() : nullptr;
    EXPECT_EQ(parent, ownerWindow);
    if (c.owner) {
      EXPECT_EQ(transientParent, ownerWindow->windowHandle());
    }
    const QPoint expected = c.owner ? centreOf(ownerWindow) : screenCentre;
    EXPECT_TRUE(near(centre, expected)) << "the box's middle " << centre.x() << "," << centre.y() << ", expected "
                                        << expected.x() << "," << expected.y();
  }
}
