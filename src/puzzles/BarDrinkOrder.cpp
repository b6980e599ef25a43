/*
 * Lets the player choose two drinks and then plays the serving in the bar's close-up. Each option
 * writes its index to gBarkeeperDrink or gHeroDrink as it is chosen, and OK uses those numbers to
 * pick the glass pictures. The glasses left visible tell Bar's story that drinks were served.
 */
#include "puzzles/BarDrinkOrder.h"

#include "panel/Panel.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"

namespace {

const QColor kGrey(0xC0, 0xC0, 0xC0);

// Both frames lay their five drinks out alike; only the fourth is narrower for the hero.
struct Place {
  // Position within the frame's inside, not within the window.
  int left, top, width, height;
};
// Row i belongs to DrinkTable row i, as both are read with the same index.
constexpr std::array<Place, kDrinkCount> kPlaces = {{
    {120, 480, 1215, 375},
    {120, 960, 1815, 255},
    {2040, 360, 1335, 495},
    {2040, 840, 3255, 495},
    {3960, 360, 1215, 495},
}};
constexpr int kHeroFourthWidth = 1935;

}  // namespace

// The frames are declared ahead of the option arrays, so they exist before the buttons placed
// inside them and are destroyed after them.
BarDrinkOrder::BarDrinkOrder(Game& game)
    : tk::Form(game.screen, QStringLiteral("BarDrinkOrder"), 6135, 4320, Frame::DialogBorder),
      Rahmen1(widget(), "Rahmen1", 240, 240, 5655, 1455, QStringLiteral("You (Barkeeper) get a(n):")),
      Rahmen2(widget(), "Rahmen2", 240, 1920, 5655, 1455, QStringLiteral("and for me a(n)")),
      cmdOK(widget(), "cmdOK", 240, 3600, 5655, 495, QStringLiteral("OK"), kGrey),
      game_(game) {
  setBackColor(kGrey);
  for (int i = 0; i < kDrinkCount; ++i) {
    const Place& p = kPlaces[size_t(i)];
    const QString index = QStringLiteral("(%1)").arg(i);
    optBarkeeper[size_t(i)] = std::make_unique<tk::OptionButton>(
        Rahmen1.inside(), QStringLiteral("optBarkeeper") + index, p.left, p.top, p.width, p.height,
        QString::fromUtf8(DrinkTable[size_t(i)].forBarkeeper));
    optVaro[size_t(i)] = std::make_unique<tk::OptionButton>(
        Rahmen2.inside(), QStringLiteral("optVaro") + index, p.left, p.top, i == 3 ? kHeroFourthWidth : p.width,
        p.height, QString::fromUtf8(DrinkTable[size_t(i)].forHero));
    tk::OptionButton& barkeeper = *optBarkeeper[size_t(i)];
    tk::OptionButton& hero = *optVaro[size_t(i)];
    barkeeper.Click = [this, &barkeeper, i] {
      // Writes only if the button is on, so a Click from a button that is off cannot overwrite the
      // choice.
      if (barkeeper.value()) game_.g.gBarkeeperDrink = int16(i);
    };
    hero.Click = [this, &hero, i] {
      if (hero.value()) game_.g.gHeroDrink = int16(i);
    };
  }
  cmdOK.Click = [this] { cmdOKClick(); };
  // OK comes first: it has the focus when the window opens, so Enter or Space orders.
  std::vector<tk::Control*> order{&cmdOK};
  for (const auto& option : optBarkeeper) order.push_back(option.get());
  for (const auto& option : optVaro) order.push_back(option.get());
  setTabOrder(order);
}

void BarDrinkOrder::OnLoad() {
  setCaption(QString());
  Centre();
  // An Americano each, unless the player picks otherwise.
  for (int i = 0; i < kDrinkCount; ++i) {
    optBarkeeper[size_t(i)]->setValue(i == 0);
    optVaro[size_t(i)]->setValue(i == 0);
  }
  // Set directly, so the numbers match the first option even if setValue raises no Click.
  game_.g.gBarkeeperDrink = 0;
  game_.g.gHeroDrink = 0;
}

// Hides the window first, because the serving runs in the bar behind it with a one-second wait
// between pictures. The hero's glass appears at once, the barkeeper's at the end.
void BarDrinkOrder::cmdOKClick() {
  GameState& g = game_.g;
  Main& m = game_.main();
  Pictures& store = game_.scenes->pictures();
  Hide();
  m.BarJovosDrink.setPicture(store.BarJovosDrink.at(size_t(g.gHeroDrink))->picture());
  // The chair cannot be clicked during the serving; Bar shows it again after the story.
  game_.panel->Hotspot(QStringLiteral("Label1")).setVisible(false);
  m.BarBackground.setPicture(store.BarBrandonGibt.picture());
  m.BarJovosDrink.setVisible(true);
  game_.shell->WaitSecondsBusy(1);
  m.BarBackground.setPicture(store.BarVaroHat.picture());
  m.BarBrandonsDrink.setPicture(store.BarBrandonsDrink.at(size_t(g.gBarkeeperDrink))->picture());
  game_.shell->WaitSecondsBusy(1);
  m.BarBackground.setPicture(store.BarBeideHaben.picture());
  m.BarBrandonsDrink.setVisible(true);
  Unload();
}
