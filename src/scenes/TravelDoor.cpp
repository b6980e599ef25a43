#include "hero/Hero.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

// The agency's door in the shop fronts follows the hero as he walks past it. Only a change
// is drawn: opening an open door or shutting a shut one does nothing.
void Scenes::SetTravelDoor(int16_t open) {
  GameState& g = game_.g;
  Main& m = game_.main();
  if (open == 1 && g.gTravelDoorOpen == 0) {
    Pictures& store = pictures();
    m.Bild1.setAutoRedraw(true);
    store.TravelOpen.setAutoRedraw(true);
    m.Bild1.Cls();
    tk::BitBlt(m.Bild1, 134, 3, 104, 82, store.TravelOpen, 6, 10);
    // Baked in, so the open door stays through every clear of the scene box.
    m.Bild1.Bake();
    store.TravelOpen.setAutoRedraw(false);
    game_.hero->RedrawHero();
    m.Bild1.setAutoRedraw(true);
    g.gTravelDoorOpen = kYes;
  } else if (open == 0 && g.gTravelDoorOpen == kYes) {
    // The shop fronts as they were; the step that called draws the hero next.
    m.Bild1.setPicture(Bitmap(133));
    g.gTravelDoorOpen = 0;
  }
}
