#include "panel/Panel.h"

#include "panel/VerbTable.h"
#include "scenes/SwapForm.h"
#include "shell/Game.h"
#include "shell/Main.h"

Panel::Panel(Game& game) : game_(game), swapForm_(std::make_unique<SwapForm>(game)) {
  Main& m = game_.main();
  for (int i = 0; i < kVerbCount; ++i) m.cmdVerbs[size_t(i)]->Click = [this, i] { VerbClick(i); };
  // Leaving a hotspot for the bare scene or the sentence label takes its name off the line.
  for (tk::Control* bare : std::initializer_list<tk::Control*>{&m.Run, &m.Background, &m.Bild1}) {
    bare->MouseMove = [this] { RestoreSentence(); };
  }
  MakeHotspots();
  MakeItems();
}

Panel::~Panel() = default;
