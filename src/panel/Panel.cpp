#include "panel/Panel.h"

#include "shell/Game.h"
#include "shell/Main.h"

Panel::Panel(Game& game) : game_(game) {}

void Panel::ResetSentence() {
  GameState& g = game_.g;
  g.gVerbUse = g.gVerbOpen = g.gVerbClose = g.gVerbPush = g.gVerbPull = g.gVerbLookAt = g.gVerbTalkTo =
      g.gVerbPickUp = g.gVerbOffer = 0;
  game_.main().Run.setCaption(QString());
  g.gSentencePrefix.clear();
}

void Panel::GiveItemsTheirPictures() {}
