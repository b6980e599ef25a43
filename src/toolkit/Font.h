#pragma once

#include <QFont>

namespace tk {

// "MS Sans Serif" 8.25 point bold is not on this system: a free condensed sans bold of the
// same pixel height stands in for it, narrow enough that texts fit the controls as laid out.
inline QFont gameFont() {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(11);
  font.setBold(true);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace tk
