#include "puzzles/Puzzles.h"

#include "panel/Panel.h"
#include "puzzles/BarDrinkOrder.h"
#include "puzzles/HouseFront.h"
#include "puzzles/Script.h"
#include "puzzles/SelectForm.h"
#include "shell/Game.h"

Puzzles::Puzzles(Game& game)
    : game_(game),
      selectForm_(std::make_unique<SelectForm>(game)),
      barDrinkOrder_(std::make_unique<BarDrinkOrder>(game)),
      houseFront_(std::make_unique<HouseFront>(game)) {
  Plug(houseFront_->Scripts());
}

Puzzles::~Puzzles() = default;

SelectForm& Puzzles::selectForm() {
  selectForm_->Load();
  return *selectForm_;
}

BarDrinkOrder& Puzzles::barDrinkOrder() {
  barDrinkOrder_->Load();
  return *barDrinkOrder_;
}

void Puzzles::Converse() { selectForm().Show(true); }

void Puzzles::Plug(const std::vector<HotspotScript>& scripts) {
  for (const HotspotScript& script : scripts) {
    game_.panel->SetHotspotScript(QString::fromLatin1(script.hotspot),
                                  [this, script] { Script::Run(game_, script); });
  }
}
