#pragma once

#include <QImage>

class Tour;

// All items as SwapForm keeps them: each one's raised and pressed picture side by side,
// its name under them, in the order of the inventory grid.
QImage ItemSheet(Tour& t);
