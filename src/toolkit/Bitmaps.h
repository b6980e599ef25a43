#pragma once

#include <QString>

#include "toolkit/Picture.h"

namespace tk {

// The bitmaps built into the program, by number (101 to 139).
Picture BuiltInBitmap(int number);

// A picture stored with a window, by the window's and the control's name
// ("Pictures", "TravelOpen"); arrays carry their index ("BarExplosion0").
Picture StoredPicture(const QString& window, const QString& control);

}  // namespace tk
