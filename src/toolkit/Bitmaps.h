#pragma once

#include <QImage>
#include <QString>

namespace tk {

// The bitmaps built into the program, by number (101 to 139).
QImage BuiltInBitmap(int number);

// A picture stored with a window, by the window's and the control's name
// ("Pictures", "TravelOpen"); arrays carry their index ("BarExplosion0").
QImage StoredPicture(const QString& window, const QString& control);

}  // namespace tk
