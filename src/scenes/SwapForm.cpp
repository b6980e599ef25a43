/*
 * Keeps one image control per item picture in a map keyed by picture name, in two columns with a
 * row for each item. The constructor creates the empty controls, and OnLoad fills them under the
 * same names.
 */
#include "scenes/SwapForm.h"

#include <stdexcept>

#include "panel/ItemTable.h"
#include "shell/Game.h"
#include "toolkit/Bitmaps.h"

namespace {

constexpr int kPictureTwips = 600;

}  // namespace

SwapForm::SwapForm(Game& game)
    : tk::Form(game.screen, QStringLiteral("SwapForm"), 2 * kPictureTwips, kItemCount * kPictureTwips) {
  for (int k = 0; k < kItemCount; ++k) {
    for (int pressed = 0; pressed < 2; ++pressed) {
      const QString name = QString::fromLatin1(pressed ? ItemTable[size_t(k)].down : ItemTable[size_t(k)].up);
      // For k = 3 the raised picture sits at 0, 1800 and the pressed one at 600, 1800.
      images_[name] = std::make_unique<tk::Image>(widget(), name, pressed * kPictureTwips, k * kPictureTwips,
                                                  kPictureTwips, kPictureTwips);
    }
  }
}

SwapForm::~SwapForm() = default;

// A name that is not in ItemTable throws std::out_of_range.
tk::Image& SwapForm::Picture(const QString& name) {
  Load();
  const auto it = images_.find(name);
  if (it == images_.end()) throw std::out_of_range("no such item picture: " + name.toStdString());
  return *it->second;
}

void SwapForm::OnLoad() {
  for (int k = 0; k < kItemCount; ++k) {
    for (int pressed = 0; pressed < 2; ++pressed) {
      const QString name = QString::fromLatin1(pressed ? ItemTable[size_t(k)].down : ItemTable[size_t(k)].up);
      images_[name]->setPicture(tk::StoredPicture(QStringLiteral("SwapForm"), name));
    }
  }
}
