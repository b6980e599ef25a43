/*
 * Creates the images of the inventory, lays the held ones out as a grid and shows their names in
 * the sentence line. The images, tags_ and ItemTable share the index k. MakeItems has to come
 * before the other methods, and ArrangeInventory has to run again whenever a possession flag
 * changes, since the grid does not follow the flags by itself.
 */
#include <stdexcept>

#include "panel/Panel.h"
#include "scenes/SwapForm.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

constexpr int kGridLeft = 4200, kGridTop = 4930, kGridRight = 7800, kPitch = 600;
// Items are larger than the pitch, so neighbours overlap by 615 - 600 = 15 twips, and the wide
// item reaches 135 twips into the next cell.
constexpr int kItemSize = 615, kHatWidth = 735;
// (7800 - 4200) / 600 + 1 = 7 columns.
constexpr int kColumns = (kGridRight - kGridLeft) / kPitch + 1;
constexpr int kRowsInPanel = (Main::kHeight - kGridTop - kItemSize) / kPitch + 1;
static_assert(kColumns * kRowsInPanel == kItemsInPanel);

}  // namespace

void Panel::MakeItems() {
  Main& m = game_.main();
  for (int k = 0; k < kItemCount; ++k) {
    const InventoryItem& item = ItemTable[size_t(k)];
    // Each image starts hidden in the first cell; ArrangeInventory gives it its real place.
    auto image = std::make_unique<tk::Image>(m.widget(), QString::fromLatin1(item.control), kGridLeft, kGridTop,
                                             item.wide ? kHatWidth : kItemSize, kItemSize);
    image->setVisible(false);
    image->MouseDown = [this, k] { ItemMouseDown(k); };
    image->MouseUp = [this, k] { ItemMouseUp(k); };
    image->MouseMove = [this, k] { ItemHover(k); };
    image->Click = [this, k] { ItemClick(k); };
    itemImages_.push_back(image.get());
    items_.push_back(std::move(image));
  }
}

tk::Image& Panel::Item(const QString& control) {
  const int k = ItemIndex(control.toLatin1().constData());
  if (k < 0) throw std::out_of_range("no such item: " + control.toStdString());
  return *items_[size_t(k)];
}

void Panel::ArrangeInventory() {
  // Hiding all first removes items no longer held; the rest close up in table order without gaps.
  for (const auto& image : items_) image->setVisible(false);
  int x = kGridLeft, y = kGridTop;
  for (int k = 0; k < kItemCount; ++k) {
    if (!ItemTable[size_t(k)].held(game_.g)) continue;
    tk::Image& image = *items_[size_t(k)];
    image.Move(x, y);
    image.setVisible(true);
    // The test follows the placing, so column seven is filled before the wrap: the eighth item
    // lands at 4200, 5530.
    if (x == kGridRight) {
      x = kGridLeft;
      y += kPitch;
    } else {
      x += kPitch;
    }
  }
}

void Panel::GiveItemsTheirPictures() {
  for (int k = 0; k < kItemCount; ++k) {
    items_[size_t(k)]->setPicture(swapForm_->Picture(QString::fromLatin1(ItemTable[size_t(k)].up)).heldPicture());
  }
}

void Panel::ItemMouseDown(int k) {
  items_[size_t(k)]->setPicture(swapForm_->Picture(QString::fromLatin1(ItemTable[size_t(k)].down)).heldPicture());
}

void Panel::ItemMouseUp(int k) {
  items_[size_t(k)]->setPicture(swapForm_->Picture(QString::fromLatin1(ItemTable[size_t(k)].up)).heldPicture());
}

void Panel::ItemHover(int k) {
  GameState& g = game_.g;
  tk::Label& run = game_.main().Run;
  // The item already chosen shows only the prefix, which holds its name and joint.
  if (tags_[size_t(k)] == QLatin1String("True")) {
    run.setCaption(g.gSentencePrefix);
    return;
  }
  if (k != 0) {
    AppendObjectToSentence(QString::fromLatin1(ItemTable[size_t(k)].name));
    return;
  }
  // The chewing gum goes by the verb: with USE it is a whole sentence, with OFFER it waits.
  if (run.caption().isEmpty()) return;
  if (g.gVerbUse == kYes) {
    run.setCaption(g.gSentencePrefix + QStringLiteral("CHEWING GUM"));
  } else if (g.gVerbOffer == kYes) {
    run.setCaption(g.gSentencePrefix + QStringLiteral("CHEWING GUM TO "));
  } else {
    run.setCaption(g.gSentencePrefix + QStringLiteral("CHEWING GUM"));
  }
  g.gHoverNameShown = kYes;
}
