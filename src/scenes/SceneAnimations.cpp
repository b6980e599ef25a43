#include "hero/Hero.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

// Blinken: the playground sign blinks 1.6 s on, 1.6 s off in the playhouse street; in the
// girl's room her two frames take turns every second once the gum lies on the tiles. In
// any other room the next tick switches the timer off.
void Scenes::BlinkenTick() {
  const GameState& g = game_.g;
  Main& m = game_.main();

  if (g.gInPlayhouseStreet == kYes) {
    if (m.Blinken.interval() != 1600) m.Blinken.setInterval(1600);
    m.PlayBlink.setVisible(!m.PlayBlink.visible());
    return;
  }
  if (g.gInGirlsRoom != kYes || g.gGumOnTiles != kYes) {
    m.Blinken.setEnabled(false);
    return;
  }
  if (m.Blinken.interval() != 1000) m.Blinken.setInterval(1000);
  if (m.mBlinkFrame == kYes) {
    PatchScene(kGirlFrameA);
    m.mBlinkFrame = 0;
  } else if (m.mBlinkFrame == 0) {
    PatchScene(kGirlFrameB);
    m.mBlinkFrame = kYes;
  }
  // The patch cleared him off the scene box.
  game_.hero->RedrawHero();
}
