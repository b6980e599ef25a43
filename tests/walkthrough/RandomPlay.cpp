#include "walkthrough/RandomPlay.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <random>
#include <utility>

#include "driver/Driver.h"
#include "hero/RoomBounds.h"
#include "panel/HotspotTable.h"
#include "panel/ItemTable.h"
#include "panel/Panel.h"
#include "panel/VerbTable.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveGameDomains.h"
#include "savegame/SaveGameRecord.h"
#include "savegame/SaveLoadForm.h"
#include "savegame/SaveSlots.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/PictureStores.h"
#include "scenes/RoomFlags.h"
#include "scenes/Scenes.h"
#include "shell/Main.h"
#include "walkthrough/Route.h"

namespace random_play {

namespace {

using G = GameState;

// The scene box's picture shows the patch: its destination holds the sheet's rectangle.
bool Shows(Driver& d, int sheet, const SpritePatch& p) {
  const QImage& picture = d.main().Bild1.picture();
  const QRect dest = QRect(p.x, p.y, p.width, p.height).intersected(picture.rect());
  const QImage source =
      sheet == 1 ? d.game->scenes->pictures().wegs.picture() : d.game->scenes->pictures2().wegs2.picture();
  return picture.copy(dest) == source.copy(dest.translated(p.sourceX - p.x, p.sourceY - p.y));
}

// A thing the hero can carry off, and how its room shows it still lying there.
struct Takeable {
  const char* item;
  int16 G::*held;
  int room;
  const char* hotspot;                   // shown while the thing lies there; nullptr if it has none
  const SpritePatch* drawn;              // the thing drawn by this sprite, if it is one
  std::vector<const SpritePatch*> gone;  // one of these shows once it is taken
  int sheet = 1;                         // the sprite sheet of those patches
};

const std::vector<Takeable>& Takeables() {
  static const std::vector<Takeable> things = {
      {"PENCIL", &G::gHasPencil, kPlayhouseHall, "PlayInPen", &kPenSprite, {}},
      {"PIECE OF PAPER", &G::gHasPieceOfPaper, kPlayhouseStreet, "PlayT3o", &kPaperNoteSprite, {}},
      {"CASE", &G::gHasCase, kHeroRoom, "ZiCase", nullptr, {&kCaseGonePatch}},
      {"CORD", &G::gHasCord, kHeroRoom, "ZiSchnur", nullptr, {&kCordCutPatch}},
      {"SELFMADE-MONEY-FISHING-POLE", &G::gHasMoneyFishingPole, kHeroRoom, "ZiSchnur", nullptr, {&kCordCutPatch}},
      {"PAINTING",
       &G::gHasPainting,
       kHeroRoom,
       nullptr,
       nullptr,
       {&kPaintingGonePatch, &kSafeOpenPatch, &kSafeEmptyPatch}},
      {"STRAW HAT", &G::gHasStrawHat, kGirlsRoom, "gZiHut", nullptr, {&kHatGonePatch}},
      {"SWIMMING TRUNKS", &G::gHasSwimmingTrunks, kHotel, "HotelBadehose", nullptr, {&kTrunksGonePatch}, 2},
      {"CHAIN SAW", &G::gHasChainSaw, kJunglePath, "JungleChain", nullptr, {}},
      {"GAS", &G::gHasGas, kJunglePath, "JungleGas", nullptr, {}},
  };
  return things;
}

std::string S(const QString& s) { return s.toStdString(); }

// The rules every event must leave whole; empty when they hold.
std::string Broken(Driver& d) {
  const GameState& g = d.g();
  if (d.ended()) return {};

  // Nothing waits for an answer, and the player has a window to go on with.
  if (d.host.pendingReplies() > 0 || d.host.pendingModalActions() > 0) return "an answer is still waiting";
  for (tk::Form* w : std::initializer_list<tk::Form*>{&d.main(), &d.game->puzzles->gameOver()}) {
    if (w->modalOpen()) return "the window " + S(w->name()) + " is still open modally";
  }
  const bool saveLoadUp = d.game->savegame->saveLoadFormLoaded() && d.game->savegame->saveLoadForm().shown();
  if (!d.main().shown() && !d.game->puzzles->gameOver().shown() && !saveLoadUp) {
    return "no window is left to play on";
  }

  // One room.
  int rooms = 0;
  for (int r = 0; r < kRoomCount; ++r) rooms += RoomFlag(g, r) == kYes ? 1 : 0;
  if (rooms != 1) return std::to_string(rooms) + " room flags are set";
  const int room = CurrentRoom(g);

  // He stands on a spot of the room, one a saved game may hold; the bus departure and the
  // journey end inside the event that started them, so he stands nowhere there.
  const save::RoomDomain* where = save::RoomDomainOf(room);
  if (!where || !save::CanStand(*where, g.gFigureFront[0], g.gFigureFront[1])) {
    return "the hero stands where the room does not let him";
  }

  // He can walk, but on the bar's chair and inside the cubicle.
  if (d.main().shown() && g.gHeroPose < 0 && g.gSittingAtBar != kYes && g.gInCubicle != kYes) {
    return "the hero can no longer walk: his pose is " + std::to_string(g.gHeroPose);
  }

  // The sentence line: at most one verb; its text begins the prefix, the prefix the line.
  const QString line = d.line();
  const VerbRow* chosen = nullptr;
  int verbs = 0;
  for (const VerbRow& v : VerbTable) {
    if (g.*v.flag == kYes) {
      chosen = &v;
      ++verbs;
    } else if (g.*v.flag != 0) {
      return std::string("the flag of ") + v.caption + " holds " + std::to_string(g.*v.flag);
    }
  }
  if (verbs > 1) return std::to_string(verbs) + " verbs are chosen";
  if (!chosen && (!line.isEmpty() || !g.gSentencePrefix.isEmpty())) {
    return "no verb is chosen, but the line reads \"" + S(line) + "\" after \"" + S(g.gSentencePrefix) + "\"";
  }
  if (chosen && (!g.gSentencePrefix.startsWith(QLatin1String(chosen->text)) || !line.startsWith(g.gSentencePrefix))) {
    return "the line \"" + S(line) + "\" does not follow its prefix \"" + S(g.gSentencePrefix) + "\" and the verb " +
           chosen->caption;
  }

  // The room's own things, and nothing of another room, can be clicked.
  for (int i = 0; i < kHotspotCount; ++i) {
    if (d.game->panel->Hotspot(i).visible() && HotspotTable[size_t(i)].room != room) {
      return std::string(HotspotTable[size_t(i)].control) + " of another room can be clicked";
    }
  }
  // The grid shows what he carries.
  for (int k = 0; k < kItemCount; ++k) {
    if (d.game->panel->Item(k).visible() != ItemTable[size_t(k)].held(g)) {
      return std::string(ItemTable[size_t(k)].name) +
             (ItemTable[size_t(k)].held(g) ? " is carried but not in the grid" : " is in the grid but not carried");
    }
  }

  // What he carries is gone from where it lay.
  if (d.main().shown()) {
    for (const Takeable& t : Takeables()) {
      if (t.room != room || g.*t.held != kYes) continue;
      if (t.hotspot && d.game->panel->Hotspot(QString::fromLatin1(t.hotspot)).visible()) {
        return std::string(t.item) + " is carried and can still be clicked where it lay";
      }
      if (t.drawn && Shows(d, t.sheet, *t.drawn)) return std::string(t.item) + " is carried and still drawn where it lay";
      if (!t.gone.empty()) {
        bool shown = false;
        for (const SpritePatch* p : t.gone) shown = shown || Shows(d, t.sheet, *p);
        if (!shown) return std::string(t.item) + " is carried and its place does not show it gone";
      }
    }
  }
  return {};
}

class Player {
 public:
  Player(const Start& start, unsigned seed, const QString& folder) : save_(start.save), folder_(folder), random_(seed) {
    NewGame();
  }

  // One event; returns what it was.
  std::string Event() {
    if (d_->ended()) {
      NewGame();
      return "a new game after the program ended";
    }
    frmGameOver& gameOver = d_->game->puzzles->gameOver();
    const bool saveLoadUp = d_->game->savegame->saveLoadFormLoaded() && d_->game->savegame->saveLoadForm().shown();
    if (!d_->main().shown()) {
      // Only the windows beside the game are left to click.
      tk::Form& w =
          saveLoadUp ? static_cast<tk::Form&>(d_->game->savegame->saveLoadForm()) : static_cast<tk::Form&>(gameOver);
      return ClickSomeButton(w);
    }
    // Now and then the player's hand is quicker than the game: a click that comes while
    // a scene still plays and lets window events in.
    if (Chance(8)) {
      d_->host.post(1 + Below(1500), [this] {
        // A hidden pointer, a box or a modal window keeps his hand off the game.
        if (!d_->main().shown() || pondering_ > 0 || d_->host.cursorCounter() < 0) return;
        switch (Below(3)) {
          case 0:
            ChooseVerb();
            break;
          case 1:
            ClickThing(Chance(30));
            break;
          default:
            Arrow();
            break;
        }
      });
    }
    const int pick = Below(100);
    if (pick < 14) return ChooseVerb();
    if (pick < 40) return ClickThing(false);
    if (pick < 52) return ClickThing(true);
    if (pick < 56) return HoverThing();
    if (pick < 60) {
      d_->CrossScene();
      return "the mouse crosses the scene";
    }
    if (pick < 74) return Arrow();
    if (pick < 82) return WalkToward();
    if (pick < 84) return Cross();
    if (pick < 86) return Drag();
    if (pick < 90) {
      const int ms = 50 + Below(2000);
      d_->Advance(ms);
      return "waits " + std::to_string(ms) + " ms";
    }
    if (pick < 93) return SaveOrLoad(true);
    if (pick < 96) return SaveOrLoad(false);
    return SideButton();
  }

  Driver& d() { return *d_; }
  // What the last event broke that only the player could see, or nothing.
  std::string TakeProblem() { return std::exchange(loadBroken_, std::string()); }

 private:
  int Below(int n) { return int(random_() % unsigned(n)); }
  bool Chance(int percent) { return Below(100) < percent; }

  // Time passes while a box or a modal window waits for him: the game's timers run, but
  // the main window takes no click.
  void Ponder(int ms) {
    ++pondering_;
    d_->host.advance(ms);
    --pondering_;
  }

  void NewGame() {
    d_ = std::make_unique<Driver>();
    d_->host.setProgramFolder(folder_);
    d_->Start();
    d_->host.setResponder([this](const tk::MessageBoxRequest& box) -> std::optional<tk::BoxAnswer> {
      // He reads it for a while: the game's timers go on meanwhile.
      if (Chance(30)) Ponder(50 + Below(3000));
      if (box.buttons != tk::BoxButtons::YesNo) return tk::BoxAnswer::Ok;
      // The quit question mostly gets a No, so that a run plays on.
      const bool quit = box.text == QLatin1String("Do you really want to quit the program?");
      return Chance(quit ? 20 : 50) ? tk::BoxAnswer::Yes : tk::BoxAnswer::No;
    });
    d_->host.setModalPlayer([this](tk::Form& w) { return InModal(w); });
    if (!save_.isEmpty()) {
      QFile file(folder_ + QLatin1Char('/') + QLatin1String(save::Slot(3).file));
      if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(save_);
      file.close();
      d_->InWindow(QStringLiteral("SaveLoadForm"), {QStringLiteral("cmdOKLoad3")});
      d_->Click(d_->main().cmdLoad);
    }
  }

  // A slot's load OK that closed the window has loaded its game: the game must be what the
  // file holds, down to where the hero stands.
  void AfterClick(const QString& button) {
    if (!button.startsWith(QLatin1String("cmdOKLoad")) || d_->ended()) return;
    if (d_->game->savegame->saveLoadFormLoaded()) return;  // nothing was loaded
    const int slot = button.right(1).toInt();
    const tk::FileSystem::Contents read = save::ReadSlotFile(d_->host.files(), folder_ + QLatin1Char('/'), slot);
    if (read.found != tk::FileSystem::Found::File || !save::IsLoadableRecord(read.bytes)) return;
    const GameState& g = d_->g();
    const QByteArray now = save::WriteRecord(g, int16(CurrentRoom(g)), read.bytes.mid(save::kDescriptionOffset, save::kDescriptionSize));
    int at = 0;
    for (const save::RecordField& f : save::RecordLayout()) {
      // Growing or shrinking him to the loaded size takes its own scaling step.
      if (f.member != &GameState::gFigureScaleStep && now.mid(at, f.size) != read.bytes.mid(at, f.size)) {
        const auto value = [&](const QByteArray& r) {
          return f.size == 2 ? std::to_string(int16(uint8_t(r[at]) | uint8_t(r[at + 1]) << 8)) : std::string("?");
        };
        loadBroken_ = "the game loaded from slot " + std::to_string(slot) + " holds " + value(now) + " at byte " +
                      std::to_string(at) + ", its file " + value(read.bytes);
        return;
      }
      at += f.size;
    }
  }

  // The buttons of a window the player can click: command and option buttons.
  static std::vector<QAbstractButton*> Buttons(tk::Form& w) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : w.widget()->findChildren<QAbstractButton*>()) {
      if (b->isEnabled() && b->isVisibleTo(w.widget())) buttons.push_back(b);
    }
    return buttons;
  }

  // In a modal window: a while to think, a name typed, Escape, or one of its buttons.
  bool InModal(tk::Form& w) {
    if (Chance(20)) {
      Ponder(50 + Below(2000));
      return true;
    }
    if (w.name() == QLatin1String("SaveLoadForm") && Chance(40)) {
      auto& form = static_cast<SaveLoadForm&>(w);
      if (form.picSave.visible()) {
        tk::TextBox& field = form.txtSave(1 + Below(3));
        const int n = Below(4);
        for (int i = 0; i < n; ++i) field.TypeKey(Chance(15) ? ' ' : 'a' + Below(26));
        if (Chance(20)) field.TypeKey(13);
        return true;
      }
    }
    return !PressSomeButton(w).empty();  // none: the credits roll by themselves
  }

  std::string ClickSomeButton(tk::Form& w) {
    const std::string what = PressSomeButton(w);
    if (!what.empty()) return what;
    d_->Advance(500);
    return "waits beside " + S(w.name());
  }

  // Escape in the save and load window now and then, or one of the window's buttons, modal
  // or not; what he did, or nothing when the window has no button to press.
  std::string PressSomeButton(tk::Form& w) {
    if (w.name() == QLatin1String("SaveLoadForm") && Chance(10)) {
      d_->Do([&] { static_cast<SaveLoadForm&>(w).PressEscape(); });
      return "Escape in the load window";
    }
    const std::vector<QAbstractButton*> buttons = Buttons(w);
    if (buttons.empty()) return {};
    const QString name = buttons[size_t(Below(int(buttons.size())))]->objectName();
    const std::string what = "clicks " + S(name) + " of " + S(w.name());
    d_->Do([&] { Driver::Press(w, name); });
    AfterClick(name);
    return what;
  }

  std::string ChooseVerb() {
    auto& verb = *d_->main().cmdVerbs[size_t(Below(9))];
    d_->ChooseVerb(verb.caption());
    return "chooses " + S(verb.caption());
  }

  // The things the player can reach now: visible hotspots on visible containers, or the
  // carried items.
  std::vector<int> ReachableHotspots() {
    std::vector<int> out;
    Main& m = d_->main();
    for (int i = 0; i < kHotspotCount; ++i) {
      bool open = true;
      switch (HotspotTable[size_t(i)].container) {
        case HotspotContainer::Bild1:
          open = m.Bild1.visible() && m.Background.visible();
          break;
        case HotspotContainer::Background:
          open = m.Background.visible();
          break;
        case HotspotContainer::BarBackground:
          open = m.BarBackground.visible();
          break;
        case HotspotContainer::Main:
          break;
      }
      if (open && d_->game->panel->Hotspot(i).visible()) out.push_back(i);
    }
    return out;
  }
  std::vector<tk::Control*> Reachable(bool items) {
    std::vector<tk::Control*> out;
    if (items) {
      for (tk::Image* item : d_->game->panel->Items()) {
        if (item->visible()) out.push_back(item);
      }
    } else {
      for (int i : ReachableHotspots()) out.push_back(&d_->game->panel->Hotspot(i));
    }
    return out;
  }

  // Up to a thing of the scene, as a player walks to what he wants: sideways until he
  // stands below it, then a step or two up.
  std::string WalkToward() {
    const auto hotspots = ReachableHotspots();
    if (hotspots.empty()) return "finds nothing to walk to";
    const int i = hotspots[size_t(Below(int(hotspots.size())))];
    const HotspotRow& row = HotspotTable[size_t(i)];
    Main& m = d_->main();
    int target = row.left + row.width / 2;
    if (row.container == HotspotContainer::BarBackground) target += m.BarBackground.left();
    if (row.container != HotspotContainer::Bild1) target -= m.Bild1.left();
    for (int step = 0; step < 12 && !d_->ended() && m.shown(); ++step) {
      const int x = d_->g().gFigureFront[0], room = CurrentRoom(d_->g());
      if (std::abs(target - x) <= walking::kSidewaysStep / 2) break;
      target > x ? d_->WalkRight() : d_->WalkLeft();
      if (d_->g().gFigureFront[0] == x || CurrentRoom(d_->g()) != room) break;
    }
    for (int up = Below(3); up > 0 && !d_->ended() && m.shown(); --up) d_->WalkUp();
    return std::string("walks toward ") + row.control;
  }

  std::string ClickThing(bool item) {
    const auto things = Reachable(item);
    if (things.empty()) return "finds nothing to click";
    tk::Control& thing = *things[size_t(Below(int(things.size())))];
    // Now and then straight from a neighbour, without crossing the bare scene first.
    if (Chance(70)) d_->CrossScene();
    d_->Hover(thing);
    const std::string what = "clicks " + S(thing.name()) + " with the line \"" + S(d_->line()) + "\"";
    d_->Click(thing);
    return what;
  }

  std::string HoverThing() {
    const auto things = Reachable(Chance(30));
    if (things.empty()) return "finds nothing to point at";
    tk::Control& thing = *things[size_t(Below(int(things.size())))];
    d_->Hover(thing);
    return "points at " + S(thing.name());
  }

  std::string Arrow() {
    const bool across = Chance(55);
    tk::ScrollBar& bar = across ? d_->main().xLauf : d_->main().yLauf;
    if (!bar.enabled() || !bar.visible()) return "finds the walking cross disabled";
    const int direction = Chance(50) ? 1 : -1;
    d_->Do([&] { bar.ArrowClick(direction); });
    d_->Advance(Chance(50) ? 150 : 1700);
    return std::string("walks ") + (across ? (direction > 0 ? "right" : "left") : (direction > 0 ? "down" : "up"));
  }

  // The thumb of a walking bar dragged a few units and let go.
  std::string Drag() {
    const bool across = Chance(55);
    tk::ScrollBar& bar = across ? d_->main().xLauf : d_->main().yLauf;
    if (!bar.enabled() || !bar.visible()) return "finds the walking cross disabled";
    const int to = std::clamp(bar.value() + (Chance(50) ? 1 : -1) * (1 + Below(4)), bar.min(), bar.max());
    d_->Do([&] { bar.DragTo(to); });
    d_->Do([&] { bar.Release(); });
    d_->Advance(150);
    return std::string("drags the ") + (across ? "horizontal" : "vertical") + " thumb to " + std::to_string(to);
  }

  std::string Cross() {
    if (Chance(50)) {
      d_->DblClick(d_->main().picxyLauf);
      return "double-clicks the walking cross: fast";
    }
    d_->Click(d_->main().picxyLauf);
    return "clicks the walking cross: single steps";
  }

  std::string SaveOrLoad(bool saving) {
    tk::CommandButton& button = saving ? d_->main().cmdSave : d_->main().cmdLoad;
    if (!button.enabled()) return std::string(saving ? "SAVE" : "LOAD") + " is disabled";
    d_->Click(button);
    return saving ? "SAVE" : "LOAD";
  }

  std::string SideButton() {
    Main& m = d_->main();
    switch (Below(5)) {
      case 0:
        d_->Click(m.cmdMusic);
        return "MUSIC";
      case 1:
        d_->Click(m.cmdAbout);
        return "ABOUT";
      case 2:
        d_->Click(m.cmdOptions);
        return "MORE";
      case 3:
        d_->Click(m.cmdQuit);
        return "QUIT";
      default:
        d_->Do([&] { m.CloseBox(); });
        return "the game window's close box";
    }
  }

 private:
  QByteArray save_;
  QString folder_;
  std::mt19937 random_;
  std::unique_ptr<Driver> d_;
  int pondering_ = 0;
  std::string loadBroken_;
};

}  // namespace

Amount AmountToPlay(Amount defaults) {
  Amount a = defaults;
  if (const char* seeds = std::getenv("ROZU_RANDOM_SEEDS")) a.seeds = std::max(1, std::atoi(seeds));
  if (const char* events = std::getenv("ROZU_RANDOM_EVENTS")) a.events = std::max(1, std::atoi(events));
  return a;
}

std::vector<Start> StartsAlongTheWalkthrough(const QString& folder) {
  std::vector<Start> starts = {{"", {}}};
  Driver d;
  d.host.setProgramFolder(folder);
  d.Start();
  const route::Route& story = route::Story();
  for (size_t i = 0; i + 1 < story.size(); ++i) {  // the last step ends the program
    if (!route::Play(d, {story[i]})) return starts;
    if (!route::Play(d, {{"saved for the random play", {route::Save(3, "Random play")}, {}, nullptr, {}}})) {
      return starts;
    }
    starts.push_back({story[i].what, save::ReadSlotFile(d.host.files(), folder + QLatin1Char('/'), 3).bytes});
  }
  return starts;
}

int Play(const Start& start, unsigned seed, int events, const QString& folder) {
  Player player(start, seed, folder);
  const char* traced = std::getenv("ROZU_RANDOM_TRACE");
  const unsigned trace = traced ? unsigned(std::atoi(traced)) : 0;
  std::deque<std::string> recent;
  for (int n = 1; n <= events; ++n) {
    std::string event, broken;
    try {
      event = player.Event();
      broken = player.TakeProblem();
      if (broken.empty()) broken = Broken(player.d());
    } catch (const std::exception& e) {
      broken = std::string("the game stopped: ") + e.what();
    }
    if (trace == seed) std::printf("%d %s -> %s\n", n, event.c_str(), route::Where(player.d()).c_str());
    recent.push_back(event);
    if (recent.size() > 8) recent.pop_front();
    if (!broken.empty() || ::testing::Test::HasFailure()) {
      std::string before;
      for (const std::string& e : recent) before += "\n    " + e;
      ADD_FAILURE() << "random play from "
                    << (start.after.empty() ? "a fresh game" : "the game saved after \"" + start.after + "\"")
                    << ", seed " << seed << ", event " << n << ": " << (broken.empty() ? "see above" : broken)
                    << "\n  in " << route::Where(player.d()) << "\n  the last events:" << before;
      return n;
    }
  }
  return events;
}

}  // namespace random_play
