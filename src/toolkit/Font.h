#pragma once

#include <QFont>

namespace tk {

// "MS Sans Serif" 8.25 point bold is not on this system: a free sans bold of the same
// pixel height stands in for it, so text fits the controls as they were laid out.
inline QFont gameFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(true);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace tk
