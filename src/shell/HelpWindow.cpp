#include "shell/HelpWindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/Game.h"

HelpWindow::HelpWindow(Game& game) : tk::Form(game.screen, QStringLiteral("Help"), 9000, 6600) {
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
  Show();
}
