#include "hero/Hero.h"
#include "hero/HeroFigure.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

// One move of single elements, done for a drawing and undone after it.
struct Nudge {
  int element, by;
};

template <std::size_t N, std::size_t M>
void Apply(std::array<int16, N>& table, const Nudge (&nudges)[M], int sign) {
  for (const Nudge& n : nudges) table[n.element] = int16(table[n.element] + sign * n.by);
}

// gFigureFront: sleeve B is 20..23, hand B 47..50.
constexpr Nudge kHandUpLeft[] = {{47, -390}, {48, -300}, {49, -400}, {50, -300}};
constexpr Nudge kCableReach[] = {{23, -60}, {47, +60}, {49, +70}, {48, -200}, {50, -230}};
constexpr Nudge kArmRaised[] = {{21, -170}, {23, -300}, {48, -700}, {50, -730}};

// gFigureRight: the arm stretched forward at shoulder height, for the wall safe.
constexpr Nudge kReachForward[] = {
    {35, +400}, {36, -480}, {37, +410}, {38, -500},  // hand
    {12, +400}, {13, -430}, {15, -310},              // sleeve
    {39, +410}, {40, -370}, {41, +50},  {42, +10},   // arm line A
    {43, +50},  {44, -440}, {45, +350}, {46, -60},   // arm line B
};

// Where the reach shows the hand instead of hiding it: one spot of the playhouse street; the
// girl's room, the travel agency and one spot of the playhouse hall, with the arm raised.
enum class Spot { Ordinary, HandUpLeft, ArmRaised };

}  // namespace

// The back view with the hand reaching: sleeve B shortened, hand B hidden; in a few spots the
// hand shows higher up instead.
void Hero::AnimateHandGesture(int16_t kind) {
  GameState& g = game_.g;
  tk::PictureBox& box = game_.main().Bild1;
  auto& F = g.gFigureFront;
  constexpr int kSleeveBottom = 23;

  g.gHideBackHand = kYes;
  const int shortening = g.gFigureSize == 10 ? 4 * g.gFigureScaleStep : g.gFigureSize == 9 ? 70 : 0;
  F[kSleeveBottom] = int16(F[kSleeveBottom] - shortening);

  Spot spot = Spot::Ordinary;
  if (g.gInPlayhouseStreet == kYes && F[0] == 8360) {
    spot = Spot::HandUpLeft;
  } else if ((g.gInPlayhouseHall == kYes && F[0] == 140) || g.gInGirlsRoom == kYes ||
             g.gInTravelAgency == kYes) {
    spot = Spot::ArmRaised;
  }
  auto move = [&](int sign) {
    if (spot == Spot::HandUpLeft) Apply(F, kHandUpLeft, sign);
    else if (spot == Spot::ArmRaised && kind == kGestureCables) Apply(F, kCableReach, sign);
    else if (spot == Spot::ArmRaised) Apply(F, kArmRaised, sign);
  };
  if (spot != Spot::Ordinary) g.gHideBackHand = 0;
  if (spot == Spot::ArmRaised && kind == kGestureHandOver) {
    // The tickets; the back view's clear wipes them again at once.
    box.DrawBox(5300, 1000, 5380, 1080, QColor(255, 255, 255), true);
    box.DrawBox(5280, 1000, 5300, 1080, QColor(0, 255, 255), true);
    box.DrawBox(5380, 1000, 5480, 1080, QColor(255, 255, 0), true);
  }
  move(+1);

  box.setAutoRedraw(true);
  DrawHeroBack();
  box.setAutoRedraw(false);

  move(-1);
  F[kSleeveBottom] = int16(F[kSleeveBottom] + shortening);
  g.gHideBackHand = 0;
  box.setAutoRedraw(true);
}

void Hero::DrawHeroReachingUp() {
  GameState& g = game_.g;
  tk::PictureBox& box = game_.main().Bild1;
  auto& R = g.gFigureRight;
  box.setAutoRedraw(true);
  Apply(R, kReachForward, +1);
  DrawHeroRight();
  // The whole belt, whose middle the hanging sleeve covers otherwise.
  box.DrawBox(R[16], R[17], R[22], R[23], hero::kFore, true);
  Apply(R, kReachForward, -1);
  box.setAutoRedraw(false);
}
