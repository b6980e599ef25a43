#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "driver/Driver.h"
#include "shell/HelpWindow.h"
#include "shell/Options.h"
#include "shell/Shell.h"

namespace {

// Opens MORE, presses the help button, closes the window: the player's way to the help.
bool helpShownFrom(const QString& folder) {
  Driver d;
  d.host.setProgramFolder(folder);
  d.Start();
  bool helpShown = false;
  d.host.onModal(QStringLiteral("Options"), [&](tk::Form& f) {
    EXPECT_EQ(f.caption(), "More...");
    d.Click(d.game->shell->options().cmdInfo);
    helpShown = d.host.calls().size() > 0 && f.shown();
    d.Click(d.game->shell->options().cmdOK);
  });
  d.Click(d.main().cmdOptions);
  EXPECT_FALSE(d.game->shell->options().loaded());
  QWidget* top = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("Help") && w->isVisible()) top = w;
  }
  return helpShown && top != nullptr;
}

}  // namespace

TEST(Options, HelpButtonWithoutTheFileShowsNothing) { EXPECT_FALSE(helpShownFrom(QStringLiteral("/nowhere"))); }

TEST(Options, HelpButtonShowsTheHelpFile) {
  QTemporaryDir folder;
  QFile help(folder.filePath(QStringLiteral("rozuruda.hlp")));
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.write("<p>Walk up to a thing before you use it.</p>");
  help.close();
  EXPECT_TRUE(helpShownFrom(folder.path()));
}

// The help viewer was a program of its own: it opens maximised with the focus, and the
// player reads it, scrolls it and closes it while the modal "More..." window stays open.
TEST(Options, TheHelpIsReadWhileMoreIsStillOpen) {
  QTemporaryDir folder;
  QFile help(folder.filePath(QStringLiteral("rozuruda.hlp")));
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  for (int i = 0; i < 200; ++i) help.write("<p>Walk up to a thing before you use it.</p>");
  help.close();
  Driver d;
  d.host.setProgramFolder(folder.path());
  d.Start();
  tk::Form* helpWindow = nullptr;
  d.host.onModal(QStringLiteral("Options"), [&](tk::Form& options) {
    d.Click(d.game->shell->options().cmdInfo);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QLatin1String("Help") && w->isVisible()) helpWindow = &static_cast<tk::FormWidget*>(w)->form();
    }
    ASSERT_NE(helpWindow, nullptr);
    EXPECT_TRUE(options.modalOpen());
    EXPECT_TRUE(helpWindow->maximised());
    auto* text = helpWindow->widget()->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(helpWindow->window()->focusWidget(), text);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Walk up to a thing")));
    // The player's keys reach it through the window system; a window the modal one held
    // would not see them.
    const int top = text->verticalScrollBar()->value();
    Driver::Key(*helpWindow, Qt::Key_PageDown);
    EXPECT_GT(text->verticalScrollBar()->value(), top);
    Driver::WindowManagerClose(*helpWindow);
    EXPECT_FALSE(helpWindow->shown());
    EXPECT_TRUE(options.modalOpen());
    d.Click(d.game->shell->options().cmdOK);
  });
  d.Click(d.main().cmdOptions);
  EXPECT_FALSE(d.game->shell->options().loaded());
}
