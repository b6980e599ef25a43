#include "scenes/JungleMaze.h"

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "puzzles/Puzzles.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace jungle {
namespace {

constexpr Exit kLost{'T', Arrival::Bottom};

// By screen, exits 0 (bottom), 1 (right), 2 (left). The way to the harbour is A right, B
// left, C right, D left; back to the hotel it is the bottom exits all the way.
constexpr Exit kExits[6][3] = {
    /* A */ {{'Z', Arrival::Bottom}, {'B', Arrival::Bottom}, {'E', Arrival::Bottom}},
    /* B */ {{'A', Arrival::FromRight}, kLost, {'C', Arrival::Bottom}},
    /* C */ {{'B', Arrival::FromLeft}, {'D', Arrival::Bottom}, kLost},
    /* D */ {{'C', Arrival::FromRight}, kLost, {'Q', Arrival::Bottom}},
    /* E */ {{'A', Arrival::FromLeft}, {'F', Arrival::Bottom}, kLost},
    /* F */ {{'E', Arrival::FromRight}, kLost, kLost},
};

}  // namespace

std::optional<Exit> ExitOf(char screen, int exit) {
  if (screen < 'A' || screen > 'F' || exit < 0 || exit > 2) return std::nullopt;
  return kExits[screen - 'A'][exit];
}

std::optional<SpritePatch> SignOf(char screen) {
  switch (screen) {
    case 'B': return kSignB;
    case 'C': return kSignC;
    case 'D':
    case 'F': return kSignD;
    case 'E': return kSignE;
    default: return std::nullopt;
  }
}

}  // namespace jungle

void Scenes::TakeJungleExit(int16_t exit) {
  GameState& g = game_.g;
  Main& m = game_.main();
  Hero& hero = *game_.hero;
  tk::Control& gas = game_.panel->Hotspot(QStringLiteral("JungleGas"));
  tk::Control& chain = game_.panel->Hotspot(QStringLiteral("JungleChain"));

  CloseCurtains();
  gas.setVisible(false);
  chain.setVisible(false);

  const char from = g.gJungleScreen.chars()[0];
  const std::optional<jungle::Exit> way = jungle::ExitOf(from, exit);
  if (way) {
    g.gJungleScreen = std::string(1, way->to);
    switch (way->to) {
      case 'Z': GoToHolidayScene(QStringLiteral("Hotel")); break;
      case 'Q': GoToHolidayScene(QStringLiteral("Hafen")); break;
      case 'T': LostInJungle(); break;
      default: {
        const std::optional<SpritePatch> sign = jungle::SignOf(way->to);
        const bool plain = !sign;
        if (plain) {
          m.Bild1.setPicture(Bitmap(103));
        } else {
          PatchSceneFromStore2(*sign);
        }
        switch (way->arrival) {
          case jungle::Arrival::Bottom:
            Place(2250, 2800);
            hero.WalkUp();
            break;
          case jungle::Arrival::FromRight:
            if (plain) m.Bild1.setAutoRedraw(true);
            Place(4350, 1360);
            hero.DrawHeroLeft();
            if (plain) m.Bild1.setAutoRedraw(false);
            break;
          case jungle::Arrival::FromLeft:
            if (plain) m.Bild1.setAutoRedraw(true);
            Place(570, 1360);
            hero.DrawHeroRight();
            if (plain) m.Bild1.setAutoRedraw(false);
            break;
        }
        if (way->to == 'C' && g.gHasGas == 0) gas.setVisible(true);
        if (way->to == 'F' && g.gHasChainSaw == 0) chain.setVisible(true);
        // Leaving the first screen sideways he finds himself on a screen that looks made up.
        if (from == 'A') {
          OpenCurtains();
          game_.MsgBox(QStringLiteral("Hey! I guess somebody wants to take me for a ride...") +
                           g.gMsgSeparator.qstr() + QStringLiteral("I want another jungle-picture and a correct sign!"),
                       QStringLiteral("Varo:"));
          return;
        }
        break;
      }
    }
  }
  OpenCurtains();
}

// The tiger: the game-over window picks his picture by the jungle path's flag.
void Scenes::LostInJungle() { game_.puzzles->ShowGameOver(); }
