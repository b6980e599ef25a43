#include "driver/Driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "hero/Hero.h"
#include "panel/HotspotTable.h"
#include "panel/ItemTable.h"
#include "panel/Panel.h"
#include "scenes/Scenes.h"
#include "toolkit/Form.h"

void PackForTheJourney(Game& game) {
  using G = GameState;
  // An item that the game's check comes to require must be added here, or the check below fails
  // the test.
  for (int16 G::*item : {&G::gHasCase, &G::gHasCoin, &G::gHasTickets, &G::gHasStrawHat, &G::gHasDictionary,
                         &G::gHasGoldBarDummy, &G::gHasGlasses})
    game.g.*item = kYes;
  if (game.scenes->IsReadyToTravel() != kYes) ADD_FAILURE() << "packed for the journey, and still not ready";
}

Driver::Driver() : Driver(std::make_unique<tk::HeadlessHost>()) {}

// The reference host is bound to *ownHost_, so ownHost_ has to be initialised first, which its
// place at the top of the class ensures. The game takes this->host because the plain name would
// mean the parameter, already moved from.
Driver::Driver(std::unique_ptr<tk::HeadlessHost> host)
    : ownHost_(std::move(host)), host(*ownHost_), game(std::make_unique<Game>(this->host)) {}

// Members are destroyed in reverse order, so the game goes before the host it was built on.
Driver::~Driver() = default;

bool Driver::Do(const std::function<void()>& action) {
  if (host.ended()) {
    ADD_FAILURE() << "the program has ended";
    return false;
  }
  // A Do inside another one (a quick hand posted into a handler that waits) passes the end
  // on: the handler it interrupts must stop too, and only the outermost Do stops it.
  struct Depth {
    int& n;
    explicit Depth(int& depth) : n(++depth) {}
    ~Depth() { --n; }
  } depth(depth_);
  try {
    action();
  } catch (const tk::ProgramEnded&) {
    // depth_ already counts this call, so 2 or more means that an outer Do is still running. The
    // guard lowers the count as the exception leaves.
    if (depth_ > 1) throw;
    return false;
  }
  return true;
}

void Driver::StartUpOnly() { Do([&] { game->Start(); }); }

void Driver::Start() {
  StartUpOnly();
  Advance(100);  // the introduction fires and is answered with OK
  // Moves the mark past the start-up, so that Boxes() leaves out what the introduction said.
  Mark();
}

void Driver::Click(tk::Control& control) {
  Do([&] {
    tk::fire(control.MouseDown);
    tk::fire(control.MouseUp);
    tk::fire(control.Click);
  });
}

void Driver::DblClick(tk::Control& control) {
  Do([&] {
    tk::fire(control.MouseDown);
    tk::fire(control.MouseUp);
    tk::fire(control.Click);
    // The second press arrives as DblClick, with no second MouseDown or Click, and is followed by
    // its own release.
    tk::fire(control.DblClick);
    tk::fire(control.MouseUp);
  });
}

void Driver::Hover(tk::Control& control) { Do([&] { tk::fire(control.MouseMove); }); }

bool Driver::Reachable(tk::Control& control, const QString& what) {
  if (!control.visible() || !control.enabled()) {
    ADD_FAILURE() << "the player cannot reach " << what.toStdString() << " ("
                  << (control.visible() ? "disabled" : "hidden") << ")";
    return false;
  }
  return true;
}

void Driver::ChooseVerb(const QString& caption) {
  for (auto& verb : main().cmdVerbs) {
    if (verb->caption() == caption) {
      if (Reachable(*verb, caption)) Click(*verb);
      return;
    }
  }
  ADD_FAILURE() << "no verb " << caption.toStdString();
}

tk::Control& Driver::Thing(const QString& control) {
  const QByteArray name = control.toLatin1();
  // Items are looked up first, so a name found in the item table is never sought among the
  // hotspots.
  if (ItemIndex(name.constData()) >= 0) return game->panel->Item(control);
  return game->panel->Hotspot(control);
}

void Driver::HoverOver(const QString& control) {
  tk::Control& thing = Thing(control);
  if (Reachable(thing, control)) Hover(thing);
}

void Driver::ClickOn(const QString& control) {
  tk::Control& thing = Thing(control);
  // Checked once, before the hover: if the hover's handler hides the control, the click is still
  // fired.
  if (!Reachable(thing, control)) return;
  Hover(thing);
  Click(thing);
}

void Driver::CrossScene() { Hover(main().Background); }

void Driver::Act(const QString& verb, const QString& control) {
  ChooseVerb(verb);
  CrossScene();
  ClickOn(control);
}

void Driver::ActWith(const QString& verb, const QString& item, const QString& control) {
  ChooseVerb(verb);
  CrossScene();
  ClickOn(item);
  // The mouse leaves the item and crosses the bare scene again before it reaches the second thing.
  CrossScene();
  ClickOn(control);
}

bool Driver::idle() {
  const GameState& s = g();
  return line().isEmpty() && s.gSentencePrefix.isEmpty() && s.gVerbUse == 0 && s.gVerbOpen == 0 &&
         s.gVerbClose == 0 && s.gVerbPush == 0 && s.gVerbPull == 0 && s.gVerbLookAt == 0 && s.gVerbTalkTo == 0 &&
         s.gVerbPickUp == 0 && s.gVerbOffer == 0;
}

void Driver::Walk(tk::ScrollBar& bar, int direction, int steps) {
  if (!Reachable(bar, bar.name())) return;
  // 1700 ms is longer than the 1.6 s between two references, so at least one falls within the
  // wait.
  Advance(1700);  // the walking reference catches up with the bar
  for (int i = 0; i < steps; ++i) {
    Do([&] { bar.ArrowClick(direction); });
    Advance(150);  // the standing redraw after the step
  }
}

void Driver::PlaceHero(int x, int y) {
  GameState& s = g();
  // The move is relative: from a standing x of 3000 to a wanted 3450, the shift is 450. It must
  // fit in 16 bits.
  s.gFigureDX = int16(x - s.gFigureFront[0]);
  s.gFigureDY = int16(y - s.gFigureFront[1]);
  game->hero->MoveFigureBy();
  // No shift is left behind in the game's state once the figure has moved.
  s.gFigureDX = s.gFigureDY = 0;
  game->hero->DrawHeroFront();
}

void Driver::ExpectBox(const QString& title, const QString& text, std::optional<tk::BoxAnswer> answer) {
  tk::HeadlessHost::BoxReply reply;
  reply.title = title;
  reply.text = text;
  reply.answer = answer;
  host.expectBox(std::move(reply));
}

std::vector<std::string> Driver::Boxes() {
  std::vector<std::string> out;
  const auto& boxes = host.boxes();
  for (size_t i = boxMark_; i < boxes.size(); ++i) {
    out.push_back((boxes[i].request.title + QStringLiteral(" | ") + boxes[i].request.text).toStdString());
  }
  // A second call returns only the boxes that came after this one.
  Mark();
  return out;
}

void Driver::InWindow(const QString& window, std::vector<QString> clicks) {
  // The callback runs later, when the window opens, so it takes the list of clicks with it.
  host.onModal(window, [clicks = std::move(clicks)](tk::Form& form) {
    for (const QString& control : clicks) {
      // An earlier click in the list may have closed the window, so this is asked before each one.
      if (!form.modalOpen()) {
        ADD_FAILURE() << "the window " << form.name().toStdString() << " closed before " << control.toStdString();
        return;
      }
      Press(form, control);
    }
  });
}

void Driver::Press(tk::Form& window, const QString& control) {
  auto* button = window.widget()->findChild<QAbstractButton*>(control);
  if (!button) {
    ADD_FAILURE() << "the window " << window.name().toStdString() << " has no button " << control.toStdString();
    return;
  }
  // isVisibleTo asks whether the button would show if its window did, so a window not on the
  // screen does not make its buttons count as hidden.
  if (!button->isEnabled() || !button->isVisibleTo(window.widget())) {
    ADD_FAILURE() << "the player cannot click " << control.toStdString() << " in " << window.name().toStdString()
                  << (button->isEnabled() ? " (hidden)" : " (disabled)");
    return;
  }
  Press(*button);
}

void Driver::Press(QAbstractButton& button) {
  // A command button's click is its clicked signal, sent straight: a handler that ends the
  // program (the headless host throws then) must not unwind through the widget's own click,
  // which is not built for it and leaks when it is. Option buttons are clicked, which also
  // chooses them; none of them ends the program.
  if (auto* push = qobject_cast<QPushButton*>(&button)) {
    Q_EMIT push->clicked(false);
  } else {
    button.click();
  }
}

void Driver::Key(tk::Form& window, Qt::Key key) {
  // The player types into the window in front of him: it is the active one. Activations
  // the window system still has on their way (the windows shown before it) come first, or
  // one would take the window's focus between a key's press and its release.
  QCoreApplication::processEvents();
  if (QApplication::activeWindow() != window.window()) QApplication::setActiveWindow(window.window());
  QTest::keyClick(window.window()->windowHandle(), key);
}

void Driver::MouseClick(tk::Control& control, Qt::MouseButton button) {
  QWidget* w = control.widget();
  QWidget* top = w->window();
  // The position is given in the top window's coordinates: the control's centre, mapped up through
  // its parents.
  QTest::mouseClick(top->windowHandle(), button, Qt::NoModifier, w->mapTo(top, w->rect().center()));
}

void Driver::WindowManagerClose(tk::Form& window) { window.window()->windowHandle()->close(); }

QImage Driver::Screenshot() {
  QWidget* w = main().widget();
  QImage image(w->size(), QImage::Format_RGB32);
  // render paints the widget and its children into the image, so nothing is grabbed from a real
  // display.
  w->render(&image);
  return image;
}
