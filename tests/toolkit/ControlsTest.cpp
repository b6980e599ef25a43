#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/HeadlessHost.h"
#include "toolkit/PictureBox.h"

namespace {

class Window : public tk::Form {
 public:
  explicit Window(tk::Screen& s, QString name = "Window") : tk::Form(s, std::move(name), 3000, 3000) {}
  bool refuse = false;
  std::vector<std::string> events;
  std::function<void()> whenLoaded, whenActivated;  // what the window's steps do besides

 protected:
  void OnLoad() override {
    events.push_back("load");
    if (whenLoaded) whenLoaded();
  }
  void OnActivate() override {
    events.push_back("activate");
    if (whenActivated) whenActivated();
  }
  void OnResize() override { events.push_back("resize"); }
  void OnUnload(bool& cancel) override {
    events.push_back("unload");
    cancel = refuse;
  }
};

}  // namespace

class ToolkitTest : public ::testing::Test {
 protected:
  tk::HeadlessHost host;
  // Built on host, so it must stay declared after it: members are built in this order and
  // destroyed in reverse.
  tk::Screen screen{host};
};

TEST_F(ToolkitTest, ScrollBarRunsChangeOnlyWhenTheValueChanges) {
  Window w(screen);
  tk::ScrollBar bar(w.widget(), "bar", 0, 0, 735, 255, tk::ScrollBar::Orientation::Horizontal);
  std::vector<std::string> events;
  bar.Change = [&] { events.push_back("change " + std::to_string(bar.value())); };
  bar.Scroll = [&] { events.push_back("scroll " + std::to_string(bar.value())); };
  bar.setMax(700);
  bar.setValue(350);
  // The same value again raises nothing.
  bar.setValue(350);
  bar.ArrowClick(+1);
  // A drag raises Scroll at each new place; Change waits for Release and comes once, with the last
  // value, 362.
  bar.DragTo(360);
  bar.DragTo(362);
  bar.Release();
  // 900 is cut to the maximum, giving "change 700"; the arrow click after it cannot move the
  // value, so it adds nothing.
  bar.setValue(900);  // held at the end of its range
  bar.ArrowClick(+1);
  EXPECT_EQ(events, (std::vector<std::string>{"change 350", "change 351", "scroll 360", "scroll 362", "change 362",
                                              "change 700"}));
}

// A click on an arrow whose step makes the game wait for the player (a refusal's box, a
// window) must not leave the arrow pressed: its release went to the box, and the bar would
// go on stepping by itself, walking the hero on after the box.
TEST_F(ToolkitTest, AnArrowWhoseStepWaitsForThePlayerIsNoLongerPressed) {
  Window w(screen);
  w.Show();
  tk::ScrollBar bar(w.widget(), "bar", 0, 0, 735, 255, tk::ScrollBar::Orientation::Horizontal);
  bar.setMax(700);
  bar.setValue(350);
  auto* qbar = w.widget()->findChild<QScrollBar*>();
  ASSERT_NE(qbar, nullptr);
  // Whether the bar is still stepping by itself (Qt keeps that to itself and its kin).
  struct Kin : QScrollBar {
    using QScrollBar::repeatAction;
  };
  const auto stepping = [qbar] { return (qbar->*&Kin::repeatAction)() != QAbstractSlider::SliderNoAction; };
  QWidget* top = qbar->window();
  const QPoint rightArrow = qbar->mapTo(top, QPoint(qbar->width() - 3, qbar->height() / 2));
  for (const bool boxOpens : {false, true}) {
    SCOPED_TRACE(boxOpens ? "the step opens a box" : "a plain step");
    bar.Change = [&] {
      if (boxOpens) screen.MessageBox({QStringLiteral("I can't go further."), QStringLiteral("Varo:")});
    };
    const int before = bar.value();
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, rightArrow);
    EXPECT_EQ(bar.value(), before + 1);
    EXPECT_EQ(stepping(), !boxOpens);
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, rightArrow);
    EXPECT_FALSE(stepping());
  }
}

TEST_F(ToolkitTest, ModalShowReturnsWhenTheWindowGoes) {
  Window owner(screen, "Owner"), dialog(screen, "Dialog");
  owner.Show();
  // Must be set before Show(true), which returns only once the dialog is gone. Hiding is enough to
  // end the modal state, so no "unload" appears in the dialog's list.
  host.onModal("Dialog", [](tk::Form& f) { f.Hide(); });
  dialog.Show(true);
  EXPECT_FALSE(dialog.shown());
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"load", "resize", "activate"}));
  // The window below is active again when the modal one goes.
  EXPECT_EQ(owner.events, (std::vector<std::string>{"load", "resize", "activate", "activate"}));
}

// A modal window is a dialog of the window it is shown over, so that the window manager
// minimises and restores the two together; a box belongs to the window in front. Shown
// modeless, or again with nothing under it, the window stands alone.
TEST_F(ToolkitTest, AModalWindowIsADialogOfTheWindowItIsShownOver) {
  Window game(screen, "Main"), dialog(screen, "SelectForm"), inner(screen, "BarDrinkOrder");
  // The desktop keeps only a dialog with the window it is transient for.
  const auto over = [](tk::Form& f) {
    return f.window()->windowType() == Qt::Dialog ? f.window()->windowHandle()->transientParent() : nullptr;
  };
  const auto say = [&](const char* text) { screen.MessageBox({QString::fromLatin1(text), QStringLiteral("Varo:")}); };
  game.Show();
  QWindow *dialogOver = nullptr, *innerOver = nullptr;
  host.onModal("SelectForm", [&](tk::Form& f) {
    dialogOver = over(f);
    say("in the dialog");
    inner.Show(true);
    f.Hide();
  });
  host.onModal("BarDrinkOrder", [&](tk::Form& f) {
    innerOver = over(f);
    say("in the inner dialog");
    f.Hide();
  });
  dialog.Show(true);
  say("back in the game");
  EXPECT_EQ(dialogOver, game.window()->windowHandle());
  EXPECT_EQ(innerOver, dialog.window()->windowHandle());
  std::vector<const tk::Form*> owners;
  for (const auto& box : host.boxes()) owners.push_back(box.request.owner);
  EXPECT_EQ(owners, (std::vector<const tk::Form*>{&dialog, &inner, &game}));

  // Shown without waiting for the player, it is a window of its own.
  dialog.Show();
  EXPECT_EQ(over(dialog), nullptr);
  dialog.Hide();
  game.Hide();
  host.onModal("SelectForm", [&](tk::Form& f) {
    dialogOver = over(f);
    f.Hide();
  });
  dialog.Show(true);
  EXPECT_EQ(dialogOver, nullptr);
}

TEST_F(ToolkitTest, ModalWindowNobodyAnswersIsAnError) {
  Window dialog(screen, "Dialog");
  // With no handler set, nothing could ever close the dialog; the error takes the place of an
  // endless wait.
  EXPECT_THROW(dialog.Show(true), std::logic_error);
}

TEST_F(ToolkitTest, UnloadStepMayCancel) {
  Window w(screen);
  w.Show();
  w.refuse = true;
  EXPECT_FALSE(w.Unload());
  EXPECT_TRUE(w.loaded());
  EXPECT_TRUE(w.shown());
  w.refuse = false;
  EXPECT_TRUE(w.Unload());
  EXPECT_FALSE(w.loaded());
  // The same object can be loaded again after an unload, and its load step runs afresh: once
  // through Show, once here.
  w.Load();
  EXPECT_EQ(std::count(w.events.begin(), w.events.end(), "load"), 2);
}

// The activation of a window the handler showed ends the program: what else was due after
// the handler ends with it and never runs, not even after a later handler.
TEST_F(ToolkitTest, WhatEndsTheProgramAfterAHandlerLeavesNothingDue) {
  Window w(screen);
  w.whenActivated = [this] { host.endProgram(); };
  std::vector<std::string> ran;
  EXPECT_THROW(tk::fire([&] {
                 w.Show();
                 tk::AfterHandlers([&] { ran.push_back("due after the handler"); });
               }),
               tk::ProgramEnded);
  EXPECT_EQ(w.events, (std::vector<std::string>{"load", "resize", "activate"}));
  tk::fire([&] { ran.push_back("a later handler"); });
  EXPECT_EQ(ran, std::vector<std::string>{"a later handler"});
}

// A show or an unload that no handler runs (the start, the window manager's close) may end
// the program by the activation it brings: the program ends there, and nothing that was due
// runs after the end.
TEST(WindowOperations, TheProgramEndsFromAnActivationOutsideAnyHandler) {
  const struct {
    const char* name;
    std::function<void(tk::Host&, Window& below, Window& above)> run;
    std::vector<std::string> above;  // the upper window's steps
  } cases[] = {
      {"a show",
       [](tk::Host& host, Window& below, Window&) {
         below.whenActivated = [&host] { host.endProgram(); };
         below.Show();
       },
       {}},
      {"an unload, the window below activated",
       [](tk::Host& host, Window& below, Window& above) {
         below.Show();
         above.Show();
         below.whenActivated = [&host] { host.endProgram(); };
         above.Unload();
       },
       {"load", "resize", "activate", "unload"}},
      {"a load step that shows another window and ends the program",
       [](tk::Host& host, Window& below, Window& above) {
         below.whenLoaded = [&] {
           above.Show();
           host.endProgram();
         };
         below.Show();
       },
       {"load", "resize"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tk::HeadlessHost host;
    tk::Screen screen{host};
    Window below(screen, "Below"), above(screen, "Above");
    EXPECT_THROW(c.run(host, below, above), tk::ProgramEnded);
    EXPECT_TRUE(host.ended());
    EXPECT_EQ(above.events, c.above);
  }
}

TEST_F(ToolkitTest, MouseEventsComeInThePlatformsOrder) {
  Window w(screen);
  tk::Image image(w.widget(), "image", 0, 0, 600, 600);
  std::vector<std::string> events;
  image.MouseDown = [&] { events.push_back("down"); };
  image.MouseUp = [&] { events.push_back("up"); };
  image.Click = [&] { events.push_back("click"); };
  image.DblClick = [&] { events.push_back("dblclick"); };
  QWidget* target = image.widget();
  const QPointF at(5, 5);
  auto send = [&](QEvent::Type type) {
    // Sent straight to the widget, so the window need not be shown. The point is in pixels, inside
    // an image 600 / 15 = 40 pixels wide.
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  };
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  send(QEvent::MouseButtonDblClick);
  send(QEvent::MouseButtonRelease);
  // The second press arrives as a double-click event, so it gives "dblclick" without another
  // "down", and the release after it gives "up" without a second "click".
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click", "dblclick", "up"}));
}

TEST_F(ToolkitTest, TextBoxKeyPressMaySwallowAKey) {
  Window w(screen);
  tk::TextBox box(w.widget(), "box", 0, 0, 1500, 300, 5);
  box.KeyPress = [](int& key) {
    // The key is passed by reference; setting it to 0 drops it.
    if (key == '!') key = 0;
  };
  for (char c : std::string("ab!cdefg")) box.TypeKey(c);
  // The swallowed '!' takes none of the five places, so a to e fit, and f and g are refused by the
  // length limit.
  EXPECT_EQ(box.text(), "abcde");
}

class PictureBoxTest : public ToolkitTest {
 protected:
  // Must come before box, which is built inside this window's widget.
  Window w{screen};
  tk::PictureBox box{w.widget(), "box", 0, 0, 150, 150};  // 10 x 10 pixels
  QImage picture() {
    QImage p(10, 10, QImage::Format_RGB32);
    p.fill(Qt::green);
    return p;
  }
};

TEST_F(PictureBoxTest, ClearKeepsThePictureAndDropsTheDrawing) {
  box.setPicture(picture());
  box.setAutoRedraw(true);
  // 45 twips are 3 pixels, so pixel (1, 1) lies inside the red box, not on its edge.
  box.DrawBox(0, 0, 45, 45, Qt::red, true);
  EXPECT_EQ(box.shown().pixelColor(1, 1), QColor(Qt::red));
  box.Cls();
  EXPECT_EQ(box.shown().pixelColor(1, 1), QColor(Qt::green));
}

TEST_F(PictureBoxTest, BakedDrawingSurvivesAClear) {
  box.setPicture(picture());
  box.setAutoRedraw(true);
  box.DrawBox(0, 0, 45, 45, Qt::red, true);
  // Makes the red box part of what a clear returns to. The blue one, drawn afterwards over pixel
  // (5, 5), is still lost.
  box.Bake();
  box.DrawBox(60, 60, 90, 90, Qt::blue, true);
  box.Cls();
  EXPECT_EQ(box.shown().pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(box.shown().pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(PictureBoxTest, DrawingWhilePersistentIsOffStaysOffThePersistentImage) {
  box.setPicture(picture());
  box.setAutoRedraw(false);
  box.DrawBox(0, 0, 45, 45, Qt::red, true);
  EXPECT_EQ(box.shown().pixelColor(1, 1), QColor(Qt::red));
  // shown() is what the player sees, image() the persistent copy; with auto redraw off, only the
  // first takes the drawing.
  EXPECT_EQ(box.image().pixelColor(1, 1), QColor(Qt::green));
  box.Cls();
  EXPECT_EQ(box.shown().pixelColor(1, 1), QColor(Qt::green));
}

TEST_F(PictureBoxTest, BitBltClipsToTheTarget) {
  tk::PictureBox sheet(w.widget(), "sheet", 0, 0, 150, 150);
  QImage red(10, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  sheet.setPicture(red);
  sheet.setAutoRedraw(true);
  box.setPicture(picture());
  box.setAutoRedraw(true);
  std::vector<QRect> read;
  sheet.CopiedFrom = [&read](const QRect& r) { read.push_back(r); };
  // The target rows run from -8 to 1, so only the last two of the ten land, in rows 0 and 1. They
  // come from sheet rows 8 and 9, which is why the sheet hears of QRect(0, 8, 4, 2).
  EXPECT_EQ(tk::BitBlt(box, 2, -8, 4, 10, sheet, 0, 0), 1);
  EXPECT_EQ(read, std::vector<QRect>{QRect(0, 8, 4, 2)});  // the sheet is told only what landed
  const QImage& img = box.image();
  EXPECT_EQ(img.pixelColor(3, 0), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(3, 1), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(3, 2), QColor(Qt::green));  // only the rows inside changed
  EXPECT_EQ(img.pixelColor(1, 0), QColor(Qt::green));
}

// The persistent image shows the picture as the box showed it when it was given or cleared,
// however late it is made: a part cut off by a smaller box stays off when the box grows
// again, and the uncovered part keeps the back colour the box had then.
TEST_F(PictureBoxTest, ThePersistentImageShowsThePictureAsTheBoxThenShowedIt) {
  // Paints the areas in order, later ones over earlier ones. The first must cover the whole image,
  // because a new QImage starts with undefined pixels.
  const auto filled = [](QSize size, std::initializer_list<std::pair<QRect, QColor>> areas) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    for (const auto& [area, colour] : areas) p.fillRect(area, colour);
    return image;
  };
  const QImage big = filled({20, 20}, {{QRect(0, 0, 20, 20), Qt::green}});
  const QImage small = filled({5, 5}, {{QRect(0, 0, 5, 5), Qt::green}});
  const struct {
    const char* name;
    std::function<void()> steps;
    QImage image;
  } cases[] = {
      {"cut to 5 x 5, then grown to 15 x 15",
       [&] {
         // The box cuts the 20 x 20 picture to 10 x 10, then to 75 / 15 = 5 pixels each way.
         // Growing to 225 / 15 = 15 brings back none of the green, only the white ground.
         box.setPicture(big);
         box.setWidth(75);
         box.setHeight(75);
         box.Move(0, 0, 225, 225);
       },
       filled({15, 15}, {{QRect(0, 0, 15, 15), Qt::white}, {QRect(0, 0, 5, 5), Qt::green}})},
      {"a new back colour, then grown",
       [&] {
         // The box was white when the picture came, so its first 10 x 10 pixels stay white around
         // the green; only the newly uncovered part is red.
         box.setPicture(small);
         box.setBackColor(Qt::red);
         box.Move(0, 0, 225, 225);
       },
       filled({15, 15},
              {{QRect(0, 0, 15, 15), Qt::red}, {QRect(0, 0, 10, 10), Qt::white}, {QRect(0, 0, 5, 5), Qt::green}})},
      {"a new back colour, then cleared",
       [&] {
         // Here the clear paints the ground again in the present back colour, so no white is left.
         box.setPicture(small);
         box.setBackColor(Qt::red);
         box.setAutoRedraw(true);
         box.Cls();
       },
       filled({10, 10}, {{QRect(0, 0, 10, 10), Qt::red}, {QRect(0, 0, 5, 5), Qt::green}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one box, so each starts from a white ground, auto redraw off and 10 x 10
    // pixels. The ground must be white before the steps run, as setPicture keeps the colour of
    // that moment.
    box.setBackColor(Qt::white);
    box.setAutoRedraw(false);
    box.Move(0, 0, 150, 150);
    c.steps();
    EXPECT_EQ(box.image(), c.image);
  }
}
