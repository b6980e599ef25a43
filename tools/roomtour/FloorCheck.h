#pragma once

#include <QPoint>
#include <vector>

class Tour;

// The standing points (gFigureFront(0), gFigureFront(1)) the hero reaches in a room,
// explored on a game of their own with the game's step routines from where the room's
// entry leaves him. A step counts when he stays in the room, on the same screen, and
// nobody says a word about it.
std::vector<QPoint> ReachableStandingPoints(int room);

// The leftmost and rightmost points of the top and of the bottom row.
std::vector<QPoint> FloorCorners(const std::vector<QPoint>& points);

// The room entered, the hero drawn standing at each corner, every reachable point marked.
void DrawFloorCheck(Tour& t, int room);
