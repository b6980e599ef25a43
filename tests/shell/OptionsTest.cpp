#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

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
