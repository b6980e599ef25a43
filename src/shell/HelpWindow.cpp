#include "shell/HelpWindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include "shell/Game.h"

HelpWindow::HelpWindow(Game& game) : tk::Form(game.screen, QStringLiteral("Help"), 9000, 6600, Frame::Sizable) {
  setCaption(QStringLiteral("Rozu Ruda Help"));
  auto* layout = new QVBoxLayout(widget());
  layout->setContentsMargins(0, 0, 0, 0);
  text_ = new QTextBrowser(widget());
  layout->addWidget(text_);
}

void HelpWindow::Open(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  text_->setHtml(QString::fromUtf8(file.readAll()));
  // The system's help viewer was a program of its own: the game's modal window it is
  // opened from (the "More..." window) does not hold it.
  QWidget* top = window();
  top->winId();  // the window exists on the desktop from here on
  tk::Form* front = screen().activeForm();
  if (front && front != this) top->windowHandle()->setTransientParent(front->window()->windowHandle());
  // Started maximised, with the focus.
  setMaximised(true);
  Show();
  top->activateWindow();
  text_->setFocus();
}
