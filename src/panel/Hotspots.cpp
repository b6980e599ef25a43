/*
 * Gives each row of HotspotTable a control and turns mouse moves and clicks on it into a new
 * sentence line or a room's script. The table, hotspots_ and scripts_ share one index, so
 * MakeHotspots has to run, and just once, before a hotspot is looked up or given a script.
 * Hovering composes the caption from the stored prefix, the present text and HotspotName; clicking
 * runs the script if there is one.
 */
#include <stdexcept>

#include "panel/Panel.h"
#include "shell/Game.h"
#include "shell/Main.h"

void Panel::MakeHotspots() {
  Main& m = game_.main();
  const auto container = [&m](HotspotContainer c) -> QWidget* {
    switch (c) {
      case HotspotContainer::Bild1: return m.Bild1.inside();
      case HotspotContainer::Background: return m.Background.inside();
      case HotspotContainer::BarBackground: return m.BarBackground.inside();
      case HotspotContainer::Main: break;
    }
    return m.widget();
  };
  for (int i = 0; i < kHotspotCount; ++i) {
    const HotspotRow& row = HotspotTable[size_t(i)];
    tk::Control* hotspot = nullptr;
    if (row.pictureBox) {
      // The girl's empty window and the bar close-up are the window's own picture boxes.
      const QString name = QString::fromLatin1(row.control);
      hotspot = name == QLatin1String("PlayGirlWeg") ? static_cast<tk::Control*>(&m.PlayGirlWeg)
                                                      : static_cast<tk::Control*>(&m.BarBackground);
    } else {
      // labels_ owns the new labels, while hotspots_ keeps plain pointers to them and to the
      // window's own boxes. The labels live on the heap, so those pointers survive the growth of
      // the vector.
      labels_.push_back(std::make_unique<tk::Label>(container(row.container), QString::fromLatin1(row.control),
                                                    row.left, row.top, row.width, row.height));
      hotspot = labels_.back().get();
    }
    hotspot->setVisible(row.visibleAtStart);
    // The index is captured by value because the callbacks outlive the loop.
    hotspot->MouseMove = [this, i] { HotspotHover(i); };
    hotspot->Click = [this, i] { HotspotClick(i); };
    hotspots_.push_back(hotspot);
  }
  // Scripts start as empty functions, which HotspotClick takes as "no script".
  scripts_.resize(size_t(kHotspotCount));
  // The girl's empty window lies over the windows of the house; the curtains stay in front.
  m.PlayGirlWeg.BringToFront();
  m.sdLeft.BringToFront();
  m.sdRight.BringToFront();
}

tk::Control& Panel::Hotspot(const QString& name) {
  const int i = HotspotIndex(name.toLatin1().constData());
  if (i < 0) throw std::out_of_range("no such hotspot: " + name.toStdString());
  return *hotspots_[size_t(i)];
}

void Panel::SetHotspotScript(const QString& name, std::function<void()> script) {
  const int i = HotspotIndex(name.toLatin1().constData());
  if (i < 0) throw std::out_of_range("no such hotspot: " + name.toStdString());
  scripts_[size_t(i)] = std::move(script);
}

QString Panel::HotspotName(int index) const {
  const GameState& g = game_.g;
  const HotspotRow& row = HotspotTable[size_t(index)];
  switch (row.special) {
    case SpecialHover::None:
    case SpecialHover::BarCloseUp: break;
    case SpecialHover::Drawer1:
      // An open drawer offers its contents, except under CLOSE, where the drawer itself is meant:
      // open with USE gives "MAGNET", open with CLOSE gives "DRAWER".
      return g.gDrawer1State == kYes && g.gVerbClose != kYes ? QStringLiteral("MAGNET") : QStringLiteral("DRAWER");
    case SpecialHover::Drawer2:
      return g.gDrawer2State == kYes && g.gVerbClose != kYes ? QStringLiteral("PAPER") : QStringLiteral("DRAWER");
    case SpecialHover::Safe:
      if (g.gSafeState == 0) return QStringLiteral("PAINTING");
      return g.gSafeState == 2 ? QStringLiteral("SAFE CONTENTS") : QStringLiteral("SAFE");
    case SpecialHover::Fisherman:
      // The order decides when both flags are set: "SNOB" wins.
      if (g.gHasFishingPole == kYes) return QStringLiteral("SNOB");
      if (g.gHasMoneyFishingPole == kYes) return QStringLiteral("HAPPY HIPPIE");
      return QString();
  }
  return QString::fromLatin1(row.name);
}

void Panel::HotspotHover(int index) {
  GameState& g = game_.g;
  tk::Label& run = game_.main().Run;
  const HotspotRow& row = HotspotTable[size_t(index)];
  // Once the barkeeper has told his story the close-up names nothing, verb or not.
  if (row.special == SpecialHover::BarCloseUp && g.gBarStoryTold != 0) {
    run.setCaption(g.gSentencePrefix);
    return;
  }
  const QString caption = run.caption();
  if (caption.isEmpty()) return;
  switch (row.rule) {
    case HoverRule::ReplaceName:
      run.setCaption(g.gSentencePrefix + HotspotName(index));
      break;
    case HoverRule::AppendOnce:
      // Moves keep arriving while the mouse is over the spot; without this test "USE DOOR" would
      // grow to "USE DOORDOOR".
      if (g.gHoverNameShown != 0) return;
      run.setCaption(caption + HotspotName(index));
      break;
    case HoverRule::StorePrefixAndAppend:
      if (g.gHoverNameShown != 0) return;
      // Stored before the name is added, or the name would become part of the prefix.
      g.gSentencePrefix = caption;
      run.setCaption(caption + HotspotName(index));
      break;
  }
  g.gHoverNameShown = kYes;
}

void Panel::HotspotClick(int index) {
  // Nothing is reset after the script, so ending the sentence is the script's own task.
  if (const auto& script = scripts_[size_t(index)]) {
    script();
    return;
  }
  // No room script yet: a sentence under way ends without an answer.
  if (!game_.main().Run.caption().isEmpty()) ResetSentence();
}
