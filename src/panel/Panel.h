#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "panel/HotspotTable.h"
#include "panel/ItemTable.h"

class Game;
class SwapForm;

namespace tk {
class Control;
class Label;
class Image;
}  // namespace tk

// The control panel: verbs, the sentence line, hotspots and hover names, the inventory.
//
// Hotspots: the panel makes the 55 transparent labels of HotspotTable on their containers
// in Main when the game is built (hidden, but for the house street's three); PlayGirlWeg and
// BarBackground are Main's own picture boxes. Every hotspot's MouseMove applies its hover
// rule and its Click goes to HotspotClick, which runs the room script given with
// SetHotspotScript. Room code finds a hotspot by its control name with Hotspot("HausTuer")
// and walks all of them, in table order, with Hotspots().
//
// Items: the panel makes the 31 item images of ItemTable on Main, invisible; Item(k) and
// Items() give them. Their chosen marks are ItemTag(k).
class Panel {
 public:
  explicit Panel(Game& game);
  ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // Verbs and the sentence line.
  void VerbClick(int index);
  void RestoreSentence();  // the mouse over Run, Background or Bild1
  void AppendObjectToSentence(const QString& name);
  void ResetSentence();
  void SayNonsense();
  void SayNotInterested(const QString& title);
  void ClearItemTags();

  // Hotspots. Hotspot() of a name not in the table is a programming error (it throws).
  tk::Control& Hotspot(const QString& name);
  tk::Control& Hotspot(int index) { return *hotspots_[size_t(index)]; }
  const std::vector<tk::Control*>& Hotspots() const { return hotspots_; }
  // The click script of a hotspot; without one, a click with a verb chosen only resets.
  void SetHotspotScript(const QString& name, std::function<void()> script);
  void HotspotHover(int index);
  void HotspotClick(int index);

  // Items, k = 0 for the chewing gum to 30 for the dictionary (ItemTable order).
  tk::Image& Item(int k) { return *items_[size_t(k)]; }
  tk::Image& Item(const QString& control);
  const std::vector<tk::Image*>& Items() const { return itemImages_; }
  QString& ItemTag(int k) { return tags_[size_t(k)]; }
  void ArrangeInventory();
  void GiveItemsTheirPictures();
  void ItemMouseDown(int k);
  void ItemMouseUp(int k);
  void ItemHover(int k);
  void ItemClick(int k);

  SwapForm& swapForm() { return *swapForm_; }

 private:
  void MakeHotspots();
  void MakeItems();
  QString HotspotName(int index) const;
  bool ItemBranch(int k);  // the item's own sentences; true when one ran
  void PutOn(int k);       // inside the harbour cubicle
  void Say(const QString& text, const QString& title);
  QString Halves(const char* first, const char* second) const;

  Game& game_;
  std::unique_ptr<SwapForm> swapForm_;
  std::vector<std::unique_ptr<tk::Label>> labels_;
  std::vector<tk::Control*> hotspots_;
  std::vector<std::function<void()>> scripts_;
  std::vector<std::unique_ptr<tk::Image>> items_;
  std::vector<tk::Image*> itemImages_;
  std::array<QString, kItemCount> tags_;
};
