/*
 * Drives one game through scripted moves and ends the play by throwing the picture. Enter and
 * EnterFrom set the room flag and the figure's size, then go through the scene's own entry. Paste
 * looks up where a bitmap is shown, enters that room, switches the stage if needed and pastes the
 * patch. The Take... methods hang a watcher on the host before the play runs; when its moment
 * comes, Take throws Taken up through the game's code to whoever runs the play.
 */
#include "Tour.h"

#include <QWidget>
#include <memory>

#include "hero/Hero.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/RoomFlags.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"
#include "shell/Main.h"
#include "toolkit/Bitmaps.h"
#include "toolkit/Form.h"

namespace {

// Chooses which of the Scenes entry calls EnterFrom makes.
enum class Entry { Town, Side, Holiday };

// The way into each room: the room the hero comes from and the size he has there.
struct Way {
  int room;
  int from;
  int size;
  Entry entry;
};

constexpr Way kWays[] = {
    {kHouseStreet, kHeroRoom, 10, Entry::Town},      {kHeroRoom, kHouseStreet, 10, Entry::Side},
    {kPlayhouseStreet, kHouseStreet, 10, Entry::Town}, {kPlayhouseHall, kPlayhouseStreet, 9, Entry::Side},
    {kGirlsRoom, kPlayhouseHall, 10, Entry::Side},   {kBusStop, kHouseStreet, 10, Entry::Town},
    {kPark, kZebraCrossing, 10, Entry::Side},        {kBar, kStores, 9, Entry::Side},
    {kTravelAgency, kStores, 9, Entry::Side},        {kStores, kZebraCrossing, 10, Entry::Town},
    {kZebraCrossing, kStores, 9, Entry::Town},       {kBusDeparture, kHouseStreet, 10, Entry::Town},
    {kJourney, kBusDeparture, 9, Entry::Holiday},    {kHotel, kJourney, 9, Entry::Holiday},
    {kJunglePath, kHotel, 10, Entry::Holiday},       {kHarbour, kJunglePath, 10, Entry::Holiday},
};

// The first row for the room wins, so a second row for the same room would never be read.
const Way& WayInto(int room) {
  for (const Way& w : kWays) {
    if (w.room == room) return w;
  }
  throw TourError("no way into room " + std::to_string(room));
}

// The backgrounds the game shows alone, the scene box hidden, and the room they belong to:
// the far end of Ray's call, and the bar while Joe pays across it.
struct CutScene {
  int room, background;
};
constexpr CutScene kCutScenes[] = {{kPark, 116}, {kBar, 126}};

// Where a patch lands: the room, the stage of the room that shows its target, and whether
// the target is the scene box.
struct Landing {
  int room;
  int background, box;  // the stage's pictures; box 0 for a cut-scene
  bool onBox;
};

// Cut-scenes are looked up before the scene table: 126 gives {kBar, 126, 0, false}. In the table,
// the stage returned is the one whose box or background matched.
Landing LandingOf(int target) {
  for (const CutScene& c : kCutScenes) {
    if (c.background == target) return {c.room, c.background, 0, false};
  }
  for (const Scene& s : SceneTable()) {
    if (s.box == target || s.background == target) return {s.number, s.background, s.box, s.box == target};
    if (s.box2 == target || s.background2 == target) return {s.number, s.background2, s.box2, s.box2 == target};
  }
  throw TourError("no room shows bitmap " + std::to_string(target));
}

// The Tour constructor casts the driver's host back to TourHost, so this must go on making one.
std::unique_ptr<tk::HeadlessHost> NewHost() { return std::make_unique<TourHost>(); }

}  // namespace

Tour::Tour(NotStarted)
    : d(NewHost()),
      host(static_cast<TourHost&>(d.host)),
      game(*d.game),
      g(d.g()),
      m(d.main()),
      scenes(*game.scenes),
      hero(*game.hero) {}

// The references are bound before Start runs, so watchers and game state are reachable from then
// on.
Tour::Tour() : Tour(NotStarted{}) { d.Start(); }

void Tour::Enter(int room) { EnterFrom(room, WayInto(room).from); }

void Tour::EnterFrom(int room, int from) {
  const Way& way = WayInto(room);
  // The hero is in the room he comes from, at its size; the entry places him.
  const int size = from == way.from ? way.size : SceneTable()[size_t(from)].size;
  scenes.ClearRoomFlags();
  RoomFlag(g, from) = kYes;
  // Both tests compare with the size the figure still has, so gFigureSize is overwritten only
  // after them.
  if (size == 9 && g.gFigureSize == 10) hero.ShrinkHero();
  if (size == 10 && g.gFigureSize == 9) hero.GrowHero();
  g.gFigureSize = int16(size);

  const QString key = QString::fromLatin1(SceneTable()[size_t(room)].key);
  d.Do([&] {
    switch (way.entry) {
      case Entry::Town: scenes.GoToTownScene(key); break;
      case Entry::Side: scenes.GoToSideScene(key); break;
      case Entry::Holiday: scenes.GoToHolidayScene(key); break;
    }
  });
  if (CurrentRoom(g) != room) throw TourError("the entry did not lead into room " + std::to_string(room));
  d.Advance(200);  // the standing view comes back after a sideways step
  Stand();
}

void Tour::ShowStage(int background, int box) {
  d.Do([&] {
    m.Background.setPicture(tk::BuiltInBitmap(background));
    m.Bild1.setVisible(box != 0);
    if (box == 0) return;
    m.Bild1.setPicture(tk::BuiltInBitmap(box));
    Stand();
  });
}

// Target 116 lands in kPark with box 0; the entry leaves the park's own stage, so ShowStage(116,
// 0) follows and the hero is not drawn.
void Tour::Paste(const CataloguedPatch& c) {
  const Landing at = LandingOf(c.target);
  Enter(at.room);
  // A room of two stages is left by its entry in the second.
  const Scene& s = SceneTable()[size_t(at.room)];
  const bool second = s.box2 != 0;
  if (at.background != (second ? s.background2 : s.background) || at.box != (second ? s.box2 : s.box)) {
    ShowStage(at.background, at.box);
  }
  d.Do([&] {
    const SpritePatch& p = c.patch;
    if (at.onBox) {
      c.sheet == 1 ? scenes.PatchScene(p) : scenes.PatchSceneFromStore2(p);
    } else {
      c.sheet == 1 ? scenes.PasteOver(m.Background, p) : scenes.PatchBackground(p);
    }
  });
  if (m.Bild1.visible()) Stand();
}

int Tour::RoomShowing(int bitmap) { return LandingOf(bitmap).room; }

void Tour::Stand() {
  d.Do([&] {
    m.Bild1.setAutoRedraw(true);
    hero.RedrawHero();
  });
}

// MoveFigureBy takes its step from gFigureDX and gFigureDY: from (100, 80) to (130, 70) they are
// 30 and -10. They go back to zero afterwards.
void Tour::PlaceFront(int x, int y) {
  g.gFigureDX = int16(x - g.gFigureFront[0]);
  g.gFigureDY = int16(y - g.gFigureFront[1]);
  d.Do([&] { hero.MoveFigureBy(); });
  g.gFigureDX = g.gFigureDY = 0;
  Stand();
}

// PlaceFront subtracts the front point again, leaving x minus the right point: right 90, front 100
// and x 120 pass 130, a step of 30.
void Tour::PlaceRight(int x, int y) {
  PlaceFront(x - g.gFigureRight[0] + g.gFigureFront[0], y - g.gFigureRight[1] + g.gFigureFront[1]);
}

QPoint Tour::standing() const { return {g.gFigureFront[0], g.gFigureFront[1]}; }

// armed_ stays true until Take, so waiting() still tells of a moment that never came.
void Tour::Arm() {
  if (armed_) throw TourError("a play takes one picture");
  armed_ = true;
}

void Tour::TakeAtPause(int n, std::function<void()> look) {
  // The count is shared because std::function may copy the lambda. Pauses of zero length are not
  // counted: with n = 2, pauses of 0, 500, 0 and 300 are taken at the last.
  auto count = std::make_shared<int>(0);
  TakeAtPause([count, n](int64_t micros) { return micros > 0 && ++*count == n; }, std::move(look));
}

void Tour::TakeAtPause(std::function<bool(int64_t)> which, std::function<void()> look) {
  Arm();
  host.pauseHeld = [this, which = std::move(which), look = std::move(look)](int64_t micros) {
    if (!which(micros)) return;
    if (look) look();
    Take(Screen());
  };
}

void Tour::TakeAtPauseAfterBox(const QString& text, int n, std::function<void()> look) {
  auto seen = std::make_shared<bool>(false);
  auto count = std::make_shared<int>(0);
  host.boxOpens = [seen, text](const tk::MessageBoxRequest& box) {
    if (box.text.startsWith(text)) *seen = true;
  };
  // Pauses before the box leave the count alone, as *seen is tested first.
  TakeAtPause([seen, count, n](int64_t micros) { return *seen && micros > 0 && ++*count == n; }, std::move(look));
}

void Tour::TakeAtBox(const QString& text, std::function<void()> look) {
  Arm();
  host.boxOpens = [this, text, look = std::move(look)](const tk::MessageBoxRequest& box) {
    if (!box.text.startsWith(text)) return;
    if (look) look();
    Take(Screen());
  };
}

void Tour::TakeAtFrame(std::function<bool()> which, std::function<void()> look) {
  Arm();
  host.onFrame = [this, which = std::move(which), look = std::move(look)] {
    if (!which()) return;
    if (look) look();
    Take(Screen());
  };
}

void Tour::TakeWindow(const QString& window, std::function<void(tk::Form&)> before) {
  Arm();
  host.windowOpens = [this, window, before = std::move(before)](tk::Form& form) {
    if (form.name() != window) return;
    if (before) before(form);
    Take(Picture(form));
  };
}

void Tour::Answer(const QString& window, std::function<void(tk::Form&)> action) {
  host.onModal(window, std::move(action));
}

// Taken has no base class, so a handler for std::exception does not stop it.
void Tour::Take(QImage picture) {
  armed_ = false;
  throw Taken{std::move(picture)};
}

QImage Tour::Screen() { return d.Screenshot(); }

QImage Tour::Picture(tk::Form& window) {
  QWidget* w = window.widget();
  QImage image(w->size(), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before the window renders into it.
  image.fill(Qt::white);
  w->render(&image);
  return image;
}
