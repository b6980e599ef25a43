#include "scenes/Scenes.h"

// Stand-in until the maze is built: the hero stays on his screen.
void Scenes::TakeJungleExit(int16_t exit) { (void)exit; }
