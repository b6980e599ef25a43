#include <gtest/gtest.h>

#include <QWidget>

#include "driver/Driver.h"
#include "shell/AboutBox.h"
#include "shell/Shell.h"

namespace {

// The player reads the good-bye box and closes it.
void closeAboutBoxWhenShown(Driver& d, QString* caption) {
  // The handler runs after this function has returned, so it takes a copy of the pointer; the
  // caller's QString must live until the box has been shown.
  d.host.onModal(QStringLiteral("AboutBox"), [caption](tk::Form& f) {
    *caption = f.caption();
    f.Unload();
  });
}

tk::HeadlessHost::BoxReply quitQuestion(tk::BoxAnswer answer) {
  tk::HeadlessHost::BoxReply reply;
  reply.title = QStringLiteral("Varo:");
  reply.text = QStringLiteral("Do you really want to quit the program?");
  reply.answer = answer;
  return reply;
}

}  // namespace

class Quit : public ::testing::TestWithParam<bool> {};  // true: QUIT button, false: close box

TEST_P(Quit, NoKeepsTheGameAsItWas) {
  Driver d;
  d.Start();
  d.host.expectBox(quitQuestion(tk::BoxAnswer::No));
  // Both ways must lead to the same question. The close box is not a control to click, so CloseBox
  // runs as a handler inside Do.
  if (GetParam()) d.Click(d.main().cmdQuit);
  else d.Do([&] { d.main().CloseBox(); });
  EXPECT_FALSE(d.ended());
  EXPECT_TRUE(d.main().loaded());
  const auto& box = d.host.boxes().back().request;
  EXPECT_EQ(box.buttons, tk::BoxButtons::YesNo);
  EXPECT_EQ(box.icon, tk::BoxIcon::Question);
  // The second of Yes and No is No, so the default answer keeps the game.
  EXPECT_TRUE(box.secondIsDefault);
  EXPECT_EQ(d.g().gInHouseStreet, -1);
}

TEST_P(Quit, YesSaysThankYouAndEnds) {
  Driver d;
  d.Start();
  QString caption;
  closeAboutBoxWhenShown(d, &caption);
  d.host.expectBox(quitQuestion(tk::BoxAnswer::Yes));
  if (GetParam()) d.Click(d.main().cmdQuit);
  else d.Do([&] { d.main().CloseBox(); });
  EXPECT_TRUE(d.ended());
  EXPECT_EQ(caption, "Thank you for playing Rozu Ruda");
  const auto& calls = d.host.calls();
  // The sizes are unsigned: with fewer than three calls, size() - 3 would wrap round and index far
  // out of range.
  ASSERT_GE(calls.size(), 3u);
  // Start-up has already filled the record, so the order is read from the back: good-bye box,
  // music closed, end.
  EXPECT_EQ(calls[calls.size() - 3], "modal AboutBox");
  EXPECT_EQ(calls[calls.size() - 2], "music close");
  EXPECT_EQ(calls.back(), "end");
}

INSTANTIATE_TEST_SUITE_P(ButtonAndCloseBox, Quit, ::testing::Bool());

TEST(QuitWithoutAsking, EndsAtOnce) {
  Driver d;
  d.Start();
  d.g().gQuitWithoutAsking = -1;
  // Start-up has shown its introduction box by now, so the count is compared with this one, not
  // with zero.
  const size_t boxes = d.host.boxes().size();
  d.Click(d.main().cmdQuit);
  EXPECT_TRUE(d.ended());
  EXPECT_EQ(d.host.boxes().size(), boxes);
  EXPECT_EQ(d.host.calls().back(), "end");
}

TEST(QuitGame, SaysThankYouNinetyFiveAndStopsTheMusic) {
  Driver d;
  d.Start();
  QString caption;
  closeAboutBoxWhenShown(d, &caption);
  // No question is queued: called directly, QuitGame goes straight to the good-bye box, whose
  // caption here ends in 95.
  d.Do([&] { d.game->shell->QuitGame(); });
  EXPECT_TRUE(d.ended());
  EXPECT_EQ(caption, "Thank you for playing Rozu Ruda 95");
  EXPECT_FALSE(d.main().shown());
  EXPECT_FALSE(d.main().MusicTimer.running());
}

TEST(AboutBox, OpensFreshAndClosesWithOk) {
  Driver d;
  d.Start();
  const QString before = d.main().Run.caption();
  d.host.onModal(QStringLiteral("AboutBox"), [&d](tk::Form& f) {
    EXPECT_EQ(f.caption(), "About Rozu Ruda");
    d.Click(d.game->shell->aboutBox().cmdOK);
  });
  d.Click(d.main().cmdAbout);
  EXPECT_FALSE(d.game->shell->aboutBox().loaded());
  EXPECT_EQ(d.main().Run.caption(), before);
  EXPECT_EQ(d.game->shell->aboutBox().systemMenu().size(), 6u);  // the trim took the separator
}

// The line under the texts is two pixels wide, from (960, 2640) to (6360, 2640).
TEST(AboutBox, TheLineIsTwoPixelsWide) {
  Driver d;
  AboutBox& about = d.game->shell->aboutBox();
  QImage drawn(about.widget()->size(), QImage::Format_RGB32);
  about.widget()->render(&drawn);
  const QColor grey(0xC0, 0xC0, 0xC0);
  // At 15 twips to a pixel the line runs from x 960 / 15 = 64 to 6360 / 15 = 424, so these are its
  // first column, one between and the last before its end. Its upper row is 2640 / 15 = 176.
  for (int x : {64, 240, 423}) {
    std::vector<int> dark;
    for (int y = 150; y < 190; ++y) {  // above the OK button
      if (QColor(drawn.pixel(x, y)) != grey) dark.push_back(y);
    }
    EXPECT_EQ(dark, (std::vector<int>{176, 177})) << "at x " << x;
  }
}

// The about box, and the good-bye box it also is, opens with its OK button in the focus:
// the player answers it with Enter or Space as he does any box, not only with the mouse.
TEST(AboutBox, OpensWithOKInTheFocusForEnterAndSpace) {
  const struct {
    const char* name;
    Qt::Key key;
    bool goodBye;
  } cases[] = {
      {"ABOUT, Return", Qt::Key_Return, false},
      {"ABOUT, Enter", Qt::Key_Enter, false},
      {"ABOUT, Space", Qt::Key_Space, false},
      {"good-bye, Return", Qt::Key_Return, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d;
    d.Start();
    std::string focus;
    bool closedByKey = false;
    d.host.onModal(QStringLiteral("AboutBox"), [&](tk::Form& f) {
      const QWidget* w = f.window()->focusWidget();
      focus = w ? w->objectName().toStdString() : "nothing";
      Driver::Key(f, c.key);
      closedByKey = !f.modalOpen();
      if (!closedByKey) f.Unload();  // the mouse then, so that the test goes on
    });
    if (c.goodBye) {
      d.ExpectBox("Varo:", "Do you really want to quit the program?", tk::BoxAnswer::Yes);
      d.Click(d.main().cmdQuit);
      EXPECT_TRUE(d.ended());
    } else {
      d.Click(d.main().cmdAbout);
      EXPECT_FALSE(d.game->shell->aboutBox().loaded());
    }
    EXPECT_EQ(focus, "cmdOK");
    EXPECT_TRUE(closedByKey);
  }
}

// The player's hand is quicker than a handler that waits: his QUIT, answered Yes, comes
// while it waits, and the program ends there; the handler does not go on after it.
TEST(QuitDuringAWait, StopsTheHandlerThatWaited) {
  Driver d;
  d.Start();
  QString caption;
  closeAboutBoxWhenShown(d, &caption);
  d.host.expectBox(quitQuestion(tk::BoxAnswer::Yes));
  bool ranOn = false;
  // Do returns false when the program ends inside the handler. The click falls due after 10 ms of
  // the 100 ms wait, so it runs nested in advance(), and the line after the wait is not reached.
  const bool went = d.Do([&] {
    d.host.post(10, [&] { d.Click(d.main().cmdQuit); });
    d.host.advance(100);  // a wait that lets window events in
    ranOn = true;
  });
  EXPECT_FALSE(went);
  EXPECT_TRUE(d.ended());
  EXPECT_FALSE(ranOn);
  EXPECT_EQ(d.host.calls().back(), "end");
}
