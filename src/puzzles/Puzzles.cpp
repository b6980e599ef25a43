/*
 * Creates the script objects of the rooms and the windows that go with them, and connects the
 * scripts to the panel. A click on a hotspot runs the closure stored by Plug, which passes the
 * game and one script to Script::Run. The panel must exist before a Puzzles is built, because the
 * constructor already plugs scripts into it.
 */
#include "puzzles/Puzzles.h"

#include "panel/Panel.h"
#include "puzzles/Bar.h"
#include "puzzles/BarDrinkOrder.h"
#include "puzzles/GameOver.h"
#include "puzzles/BusStopStores.h"
#include "puzzles/Hotel.h"
#include "puzzles/HeroRoom.h"
#include "puzzles/HouseFront.h"
#include "puzzles/JungleHarbour.h"
#include "puzzles/Park.h"
#include "puzzles/PlayhouseHall.h"
#include "puzzles/PlayhouseStreet.h"
#include "puzzles/Script.h"
#include "puzzles/SelectForm.h"
#include "puzzles/TheEnd.h"
#include "puzzles/TravelAgency.h"
#include "shell/Game.h"
#include "shell/Main.h"

Puzzles::Puzzles(Game& game)
    : game_(game),
      selectForm_(std::make_unique<SelectForm>(game)),
      barDrinkOrder_(std::make_unique<BarDrinkOrder>(game)),
      houseFront_(std::make_unique<HouseFront>(game)),
      park_(std::make_unique<Park>(game)),
      busStopStores_(std::make_unique<BusStopStores>(game)),
      bar_(std::make_unique<Bar>(game)) {
  Plug(houseFront_->Scripts());
  Plug(park_->Scripts());
  Plug(busStopStores_->Scripts());
  Plug(bar_->Scripts());
  travelAgency_ = std::make_unique<TravelAgency>(game);
  Plug(travelAgency_->Scripts());
  hotel_ = std::make_unique<Hotel>(game);
  Plug(hotel_->Scripts());
  jungleHarbour_ = std::make_unique<JungleHarbour>(game);
  Plug(jungleHarbour_->Scripts());
  heroRoom_ = std::make_unique<HeroRoom>(game);
  Plug(heroRoom_->Scripts());
  playhouseStreet_ = std::make_unique<PlayhouseStreet>(game);
  Plug(playhouseStreet_->Scripts());
  playhouseHall_ = std::make_unique<PlayhouseHall>(game);
  Plug(playhouseHall_->Scripts());
  gameOver_ = std::make_unique<frmGameOver>(game);
}

// Defined here because the header only forward-declares the rooms: unique_ptr needs the complete
// types to delete them.
Puzzles::~Puzzles() = default;

SelectForm& Puzzles::selectForm() {
  selectForm_->Load();
  return *selectForm_;
}

BarDrinkOrder& Puzzles::barDrinkOrder() {
  barDrinkOrder_->Load();
  return *barDrinkOrder_;
}

TheEnd& Puzzles::theEnd() {
  // Built at the first call and kept, so later calls return the same window.
  if (!theEnd_) theEnd_ = std::make_unique<TheEnd>(game_);
  return *theEnd_;
}

void Puzzles::Converse() { selectForm().Show(true); }

void Puzzles::ShowGameOver(int16_t ending) {
  if (game_.g.gInHarbour == kYes) game_.g.gRedrawOnActivate = ending;
  gameOver_->Show();  // not modal: the script that failed runs on to its end
}

void Puzzles::Plug(const std::vector<HotspotScript>& scripts) {
  for (const HotspotScript& script : scripts) {
    // The closure keeps its own copy of the script, since the vector from Scripts() is gone once
    // the constructor's statement ends. It also holds this, so the Puzzles object must live as
    // long as clicks can arrive.
    game_.panel->SetHotspotScript(QString::fromLatin1(script.hotspot),
                                  [this, script] { Script::Run(game_, script); });
  }
}
