#include "scenes/SwapForm.h"

#include <QFont>
#include <QPainter>
#include <stdexcept>

#include "panel/ItemTable.h"
#include "shell/Game.h"
#include "toolkit/Bitmaps.h"

namespace {

constexpr int kPictureTwips = 600;
constexpr int kPicturePixels = 40;

// Up to three initials of the item's words: "CHEWING GUM" is CG, "DOOR KEY [PLAYHOUSE]" DKP.
QString Initials(const QString& name) {
  QString initials;
  bool atWordStart = true;
  for (const QChar c : name) {
    if (c.isLetterOrNumber()) {
      if (atWordStart && initials.size() < 3) initials += c;
      atWordStart = false;
    } else if (c == u' ' || c == u'-') {
      atWordStart = true;
    }
  }
  return initials;
}

// Until the item's own picture is drawn: a coloured tile with its initials, raised at rest
// and sunk while pressed.
QImage StandIn(int k, bool pressed) {
  QImage image(kPicturePixels, kPicturePixels, QImage::Format_RGB32);
  const int hue = (k * 360 / kItemCount) % 360;
  image.fill(QColor::fromHsv(hue, 110, pressed ? 175 : 230));
  QPainter p(&image);
  const QColor light(255, 255, 255), dark(64, 64, 64);
  const int last = kPicturePixels - 1;
  for (int i = 0; i < 2; ++i) {
    p.setPen(pressed ? dark : light);
    p.drawLine(i, i, last - i, i);
    p.drawLine(i, i, i, last - i);
    p.setPen(pressed ? light : dark);
    p.drawLine(i, last - i, last - i, last - i);
    p.drawLine(last - i, i, last - i, last - i);
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(Qt::black);
  const int shift = pressed ? 1 : 0;
  p.drawText(QRect(shift, shift, kPicturePixels, kPicturePixels), Qt::AlignCenter,
             Initials(QString::fromUtf8(ItemTable[size_t(k)].name)));
  return image;
}

}  // namespace

SwapForm::SwapForm(Game& game)
    : tk::Form(game.screen, QStringLiteral("SwapForm"), 2 * kPictureTwips, kItemCount * kPictureTwips) {
  for (int k = 0; k < kItemCount; ++k) {
    for (int pressed = 0; pressed < 2; ++pressed) {
      const QString name = QString::fromLatin1(pressed ? ItemTable[size_t(k)].down : ItemTable[size_t(k)].up);
      images_[name] = std::make_unique<tk::Image>(widget(), name, pressed * kPictureTwips, k * kPictureTwips,
                                                  kPictureTwips, kPictureTwips);
    }
  }
}

SwapForm::~SwapForm() = default;

tk::Image& SwapForm::Picture(const QString& name) {
  Load();
  const auto it = images_.find(name);
  if (it == images_.end()) throw std::out_of_range("no such item picture: " + name.toStdString());
  return *it->second;
}

void SwapForm::OnLoad() {
  for (int k = 0; k < kItemCount; ++k) {
    for (int pressed = 0; pressed < 2; ++pressed) {
      const QString name = QString::fromLatin1(pressed ? ItemTable[size_t(k)].down : ItemTable[size_t(k)].up);
      const tk::Picture picture = tk::StoredPicture(QStringLiteral("SwapForm"), name);
      images_[name]->setPicture(picture.isNull() ? tk::Picture(StandIn(k, pressed != 0)) : picture);
    }
  }
}
