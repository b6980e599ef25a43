/*
 * Leads the hero through the jungle maze and checks what an exit leaves behind: the screen letter,
 * his place and pose, the sign in the scene box, the things lying about and the open curtains. The
 * fixture enters from the hotel, so the tests begin on screen A. Walk drives him step by step, so
 * an exit follows from where he stands; Exit sets the letter and takes an exit by number, which
 * spares the walk to that screen. Expected signs are built from the plain bitmap and the sprite
 * sheet, then compared with the baked picture.
 */
#include <QPainter>
#include <QPoint>
#include <string>

#include "SceneFixture.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "scenes/JungleMaze.h"

namespace {

const QString kRide = QStringLiteral("Hey! I guess somebody wants to take me for a ride...") + QStringLiteral("  ") +
                      QStringLiteral("I want another jungle-picture and a correct sign!");

// In the jungle, entered from the hotel: screen A, the hero up from the bottom edge.
class JungleTest : public SceneTest {
 protected:
  // The hotel has to be the current room before the call: the same key taken from the harbour
  // leads to screen D instead of A.
  void SetUp() override {
    SceneTest::SetUp();
    PutInRoom(kHotel);
    d.Do([&] { scenes().GoToHolidayScene(QStringLiteral("Dschungelpfad")); });
  }

  // Steps as the player's arrows make them: L, R, U or D.
  void Walk(const std::string& steps) {
    for (char c : steps) {
      d.Do([&] {
        switch (c) {
          case 'L': d.game->hero->WalkLeft(); break;
          case 'R': d.game->hero->WalkRight(); break;
          case 'U': d.game->hero->WalkUp(); break;
          default: d.game->hero->WalkDown(); break;
        }
      });
    }
  }
  // Takes an exit without walking the hero to it. Exit 0 is the bottom, 1 the right and 2 the
  // left: C by 1 leads to D, as walking right does, and B by 2 leads to C, as walking left does.
  // The letter goes in first because the way taken depends on it.
  void Exit(char screen, int16 exit) {
    g().gJungleScreen = std::string(1, screen);
    d.Do([&] { scenes().TakeJungleExit(exit); });
  }

  std::string screen() { return g().gJungleScreen.str(); }
  QPoint standing() { return {g().gFigureFront[0], g().gFigureFront[1]}; }
  QPoint right() { return {g().gFigureRight[0], g().gFigureRight[1]}; }
  QImage sign() { return m().Bild1.picture().copy(128, 8, 83, 87); }
  // Paints the patch on a fresh copy of the jungle bitmap and cuts out the same 83 by 87 pixels as
  // sign(), so whatever the patch leaves uncovered there is compared with the plain scenery.
  QImage SheetSign(const SpritePatch& p) {
    QImage s = tk::BuiltInBitmap(103).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&s);
    painter.drawImage(QPoint(p.x, p.y), scenes().pictures2().wegs2.picture(),
                      QRect(p.sourceX, p.sourceY, p.width, p.height));
    painter.end();
    return s.copy(128, 8, 83, 87);
  }
  bool curtainsOpen() { return !m().sdLeft.visible() && !m().sdRight.visible(); }
};

}  // namespace

TEST_F(JungleTest, TheWayToTheHarbourAndBackToTheHotel) {
  ASSERT_EQ(screen(), "A");
  ASSERT_EQ(standing(), QPoint(2120, 2080));
  const QImage plain = tk::BuiltInBitmap(103).convertToFormat(QImage::Format_RGB32);

  // A, right: B, whose sign puzzles him.
  d.ExpectBox(QStringLiteral("Varo:"), kRide);
  Walk("UU" + std::string(6, 'R'));
  EXPECT_EQ(screen(), "B");
  // No reply left over means that the expected message really opened.
  EXPECT_EQ(d.host.pendingReplies(), 0u);
  EXPECT_EQ(sign(), SheetSign(jungle::kSignB));
  // 2440 is 360 below A's starting height of 2080, hence the third U in the walks from B, C and D
  // where A's walk has two.
  EXPECT_EQ(standing(), QPoint(2120, 2440)) << "in from the bottom, one step up";
  EXPECT_TRUE(curtainsOpen());

  // B, left: C, with the gas can lying there.
  Walk("UUU" + std::string(5, 'L'));
  EXPECT_EQ(screen(), "C");
  EXPECT_TRUE(hotspot("JungleGas").visible());
  // C, right: D.
  Walk("UUU" + std::string(6, 'R'));
  EXPECT_EQ(screen(), "D");
  EXPECT_FALSE(hotspot("JungleGas").visible());
  EXPECT_EQ(m().Bild1.picture().copy(128, 8, 83, 84), SheetSign(jungle::kSignD).copy(0, 0, 83, 84));
  // D, left: the harbour.
  d.host.clearCalls();
  Walk("UUU" + std::string(5, 'L'));
  // The letter also records how the maze was left: Q for the harbour, Z for the hotel and T for
  // the tiger.
  EXPECT_EQ(screen(), "Q");
  EXPECT_EQ(CurrentRoom(g()), kHarbour);
  EXPECT_EQ(standing(), QPoint(860, 1630));
  EXPECT_TRUE(curtainsOpen());
  EXPECT_FALSE(hotspot("PfadSchild").visible());

  // Back: off the harbour's left edge onto D, then the bottom exits D, C, B, A, and the hotel.
  Walk("LLL");
  EXPECT_EQ(CurrentRoom(g()), kJunglePath);
  EXPECT_EQ(screen(), "D");
  EXPECT_EQ(standing(), QPoint(1700, 1360));
  Walk("R" + std::string(4, 'D'));
  EXPECT_EQ(screen(), "C");
  // Coming back puts him at the side he had left by, facing inwards: C was left on the right, so x
  // is 4350 and the pose 3 (left); B was left on the left, so x is 570 and the pose 4 (right).
  EXPECT_EQ(right(), QPoint(4350, 1360));
  EXPECT_EQ(g().gHeroPose, 3);
  EXPECT_TRUE(hotspot("JungleGas").visible());
  Walk(std::string(5, 'L') + std::string(4, 'D'));
  EXPECT_EQ(screen(), "B");
  EXPECT_EQ(right(), QPoint(570, 1360));
  EXPECT_EQ(g().gHeroPose, 4);
  EXPECT_FALSE(hotspot("JungleGas").visible());
  Walk(std::string(4, 'R') + std::string(4, 'D'));
  EXPECT_EQ(screen(), "A");
  EXPECT_EQ(m().Bild1.picture(), plain);
  EXPECT_EQ(right(), QPoint(4350, 1360));
  EXPECT_EQ(g().gHeroPose, 3);
  EXPECT_FALSE(m().Bild1.autoRedraw());
  Walk(std::string(5, 'L') + std::string(4, 'D'));
  EXPECT_EQ(screen(), "Z");
  EXPECT_EQ(CurrentRoom(g()), kHotel);
  EXPECT_EQ(standing(), QPoint(4100, 3160));
  EXPECT_EQ(g().gHeroPose, 1);
  EXPECT_TRUE(curtainsOpen());
  EXPECT_FALSE(hotspot("PfadSchild").visible());
}

TEST_F(JungleTest, ScreenAsSideExitsLeadToBAndEAndBothReturn) {
  d.ExpectBox(QStringLiteral("Varo:"), kRide);
  Exit('A', 2);
  EXPECT_EQ(screen(), "E");
  EXPECT_EQ(sign(), SheetSign(jungle::kSignE));
  EXPECT_EQ(d.host.pendingReplies(), 0u);
  EXPECT_TRUE(curtainsOpen());

  // E, bottom: A, the plain picture, facing right at the left.
  Exit('E', 0);
  EXPECT_EQ(m().Bild1.picture(), tk::BuiltInBitmap(103).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(right(), QPoint(570, 1360));
  EXPECT_EQ(g().gHeroPose, 4);
  // The count runs from the start of the game: its introduction, then the message on E.
  EXPECT_EQ(d.host.boxes().size(), 2u) << "no second message";
  EXPECT_TRUE(curtainsOpen());

  // An exit A has no way for: only the curtains.
  const QPoint at = right();
  Exit('A', 5);
  EXPECT_EQ(screen(), "A");
  EXPECT_EQ(right(), at);
  EXPECT_TRUE(curtainsOpen());
}

TEST_F(JungleTest, TheHiddenThingsShowOnTheirScreensUntilTaken) {
  struct Case {
    char from;
    int16 exit;
    char to;
    int16 GameState::*held;
    const char* thing;
  };
  // C is listed twice because it can be entered from B and from D, and the can must follow its
  // flag either way.
  const Case cases[] = {
      {'B', 2, 'C', &GameState::gHasGas, "JungleGas"},
      {'D', 0, 'C', &GameState::gHasGas, "JungleGas"},
      {'E', 1, 'F', &GameState::gHasChainSaw, "JungleChain"},
  };
  for (const Case& c : cases) {
    for (int16 held : {kNo, kYes}) {
      SCOPED_TRACE(std::string(1, c.from) + std::to_string(c.exit) + " held " + std::to_string(held));
      // The flag has to be set before the exit, since entering the screen settles what shows.
      g().*c.held = held;
      Exit(c.from, c.exit);
      EXPECT_EQ(screen(), std::string(1, c.to));
      EXPECT_EQ(hotspot(c.thing).visible(), held == kNo);
      EXPECT_FALSE(hotspot(c.to == 'C' ? "JungleChain" : "JungleGas").visible());
      EXPECT_TRUE(hotspot("PfadSchild").visible());
      // Leaving hides it again.
      Exit(c.to, 0);
      EXPECT_FALSE(hotspot(c.thing).visible());
    }
  }
  // F wears D's sign.
  Exit('E', 1);
  const QImage f = sign();
  Exit('C', 1);
  EXPECT_EQ(sign(), f);
}

TEST_F(JungleTest, ALostExitEndsTheGameWithTheTiger) {
  // B, C, D and E each have one losing side, F has both. B, for example, leads to A by 0, to C by
  // 2 and to the tiger by 1.
  const std::pair<char, int16> lost[] = {{'B', 1}, {'C', 2}, {'D', 1}, {'E', 2}, {'F', 1}, {'F', 2}};
  for (const auto& [from, exit] : lost) {
    SCOPED_TRACE(std::string(1, from) + std::to_string(exit));
    // A window or quit flag left from the round before would satisfy the checks below, so both are
    // reset first.
    d.game->puzzles->gameOver().Unload();
    g().gQuitWithoutAsking = 0;
    Exit(from, exit);
    EXPECT_EQ(screen(), "T");
    EXPECT_TRUE(d.game->puzzles->gameOver().shown());
    EXPECT_FALSE(d.game->puzzles->gameOver().modalOpen()) << "the step runs on to its end";
    EXPECT_EQ(d.game->puzzles->gameOver().picture(), GameOverPicture::Tiger);
    EXPECT_EQ(g().gQuitWithoutAsking, kYes);
    EXPECT_EQ(CurrentRoom(g()), kJunglePath) << "the tiger's picture is chosen by this flag";
    EXPECT_TRUE(curtainsOpen());
  }
  // Lost, or gone: another exit only closes and opens the curtains.
  for (char gone : {'T', 'Z', 'Q'}) {
    // The letter is set by hand while the room flag stays on the jungle, so an exit that still led
    // somewhere would show up in the letter, the picture or the room.
    const QImage box = m().Bild1.picture();
    Exit(gone, 0);
    EXPECT_EQ(screen(), std::string(1, gone));
    EXPECT_EQ(m().Bild1.picture(), box);
    EXPECT_EQ(CurrentRoom(g()), kJunglePath);
  }
}
