#pragma once

#include <QPoint>
#include <vector>

class Driver;

// Thrown by a watching host where the game would say something or open a window: the step
// that led there does not count as a step onto the floor.
struct StepNotTaken {};

// The standing points (gFigureFront(0), gFigureFront(1)) the hero reaches in the room he
// is in with the game's own step routines, from where he stands and from `starts` (placed
// there in the front view). A step counts when it leaves him one step away, in the room and
// on the same jungle screen; each point is explored from the game as its step left it.
// Row by row from the top, each row from the left.
std::vector<QPoint> ReachableSpots(Driver& d, const std::vector<QPoint>& starts = {});
