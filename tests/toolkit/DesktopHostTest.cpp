#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "toolkit/DesktopHost.h"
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
      QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
    });
    tk::MessageBoxRequest request{QStringLiteral("Do you really want to quit the program?"), QStringLiteral("Varo:"),
                                  c.buttons, tk::BoxIcon::None, c.secondIsDefault};
    EXPECT_EQ(host.messageBox(request), c.answer);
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
