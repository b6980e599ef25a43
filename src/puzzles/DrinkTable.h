#pragma once

#include <array>

// The five drinks of the bar, by index: what each frame of the order window calls them.
// The glass pictures of the close-up share the index (BarJovosDrink(i), BarBrandonsDrink(i)).
struct DrinkRow {
  const char* forBarkeeper;  // the caption in the barkeeper's frame
  const char* forHero;       // the caption in the hero's frame
};

inline constexpr int kDrinkCount = 5;
inline constexpr int kIcedMilk = 2;  // the barkeeper's glass that blows the bar up

inline constexpr std::array<DrinkRow, kDrinkCount> DrinkTable = {{
    {"Americano", "Americano"},
    {"Martini Extra Dry", "Martini Extra Dry"},
    {"Iced Milk", "Iced Milk"},
    {"Sex on the Beach", "Sex on  the Beach"},
    {"Whiskey", "Whiskey"},
}};
