/*
 * Checks the side rooms in the states the player can bring about: things taken, the safe opened,
 * the bar blown up, gum on the tiles. Most tests set the flags, enter the room by its key and
 * compare places in the baked picture with the sprite sheet or the plain bitmap, using Dest and
 * Source to cut out matching rectangles. The flags have to be set before the entry, since that is
 * when the room is painted. The last tests move virtual time forward to follow the Blinken timer.
 */
#include "SceneFixture.h"
#include "scenes/PatchCatalogue.h"

namespace {

// A patch's place, and its source in the sheet, as far as the place lies inside the
// picture it lands on (the hat reaches two pixels past the girl's room).
QRect Dest(const SpritePatch& p, QSize target = {641, 312}) {
  return QRect(p.x, p.y, p.width, p.height).intersected(QRect(QPoint(0, 0), target));
}
// Moves the source corner by as much as the place was cut at the left or top: with p.y at -8 the
// place starts at 0, so the source starts 8 rows lower. A cut at the right or bottom only makes
// the rectangle smaller.
QRect Source(const SpritePatch& p, QSize target = {641, 312}) {
  const QRect d = Dest(p, target);
  return QRect(p.sourceX + d.x() - p.x, p.sourceY + d.y() - p.y, d.width(), d.height());
}

// The conversion is needed because QImage treats pictures of different formats as unequal.
QImage Plain(int bitmap) { return tk::BuiltInBitmap(bitmap).convertToFormat(QImage::Format_RGB32); }

// The hero's room by what is gone: which patch shows on each place, and which hotspots stay.
struct RoomState {
  const char* name;
  int16 hasCase, hasPainting, safeState, hasCord, hasMoneyPole;
  const SpritePatch* onCase;  // nullptr: the plain room there
  const SpritePatch* onSafe;
  const SpritePatch* onCord;
};

// Two rules show in the rows. On the safe's place, state 2 shows the open safe instead of the
// missing painting, while state 5 shows the missing painting again. The cord counts as gone with
// either the cord itself or the money pole in hand.
const RoomState kRoomStates[] = {
    {"NothingTaken", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {"CaseTaken", kYes, 0, 0, 0, 0, &kCaseGonePatch, nullptr, nullptr},
    {"SafeOpenOverThePaintingGone", 0, kYes, 2, 0, 0, nullptr, &kSafeOpenPatch, nullptr},
    {"SafeEmptiedShowsOnlyThePaintingGone", 0, kYes, 5, 0, 0, nullptr, &kPaintingGonePatch, nullptr},
    {"CordCut", 0, 0, 0, kYes, 0, nullptr, nullptr, &kCordCutPatch},
    {"CordTiedToTheMagnetIsStillGone", 0, 0, 0, 0, kYes, nullptr, nullptr, &kCordCutPatch},
    {"Everything", kYes, kYes, 2, 0, kYes, &kCaseGonePatch, &kSafeOpenPatch, &kCordCutPatch},
};

class HeroRoomTest : public SceneTest, public ::testing::WithParamInterface<RoomState> {};

}  // namespace

TEST_P(HeroRoomTest, ShowsWhatIsGone) {
  const RoomState& r = GetParam();
  g().gHasCase = r.hasCase;
  g().gHasPainting = r.hasPainting;
  g().gSafeState = r.safeState;
  g().gHasCord = r.hasCord;
  g().gHasMoneyFishingPole = r.hasMoneyPole;
  d.Do([&] { scenes().GoToSideScene(QStringLiteral("HalliGalli")); });

  const QImage room = m().Bild1.picture(), plain = Plain(112), sheet = scenes().pictures().wegs.picture();
  // The place and the patch shown there are passed separately, because the painting's place may
  // show the open safe. The comparison needs both patches to have the same size.
  const auto expect = [&](const SpritePatch& place, const SpritePatch* shown, const char* what) {
    EXPECT_EQ(room.copy(Dest(place)), shown ? sheet.copy(Source(*shown)) : plain.copy(Dest(place))) << what;
  };
  expect(kCaseGonePatch, r.onCase, "case");
  expect(kPaintingGonePatch, r.onSafe, "painting and safe");
  expect(kCordCutPatch, r.onCord, "cord");
  EXPECT_EQ(hotspot("ZiCase").visible(), r.hasCase != kYes);
  EXPECT_EQ(hotspot("ZiSchnur").visible(), r.onCord == nullptr);
  EXPECT_EQ(CurrentRoom(g()), kHeroRoom);
}

INSTANTIATE_TEST_SUITE_P(States, HeroRoomTest, ::testing::ValuesIn(kRoomStates),
                         [](const auto& info) { return std::string(info.param.name); });

using SideSceneTest = SceneTest;

TEST_F(SideSceneTest, TheGirlsHatAndTheHallsPenShowUntilTaken) {
  for (int16 taken : {kNo, kYes}) {
    SCOPED_TRACE(taken);
    g().gHasStrawHat = taken;
    g().gPenTaken = taken;
    PutInRoom(kPlayhouseStreet);
    d.Do([&] { scenes().GoToSideScene(QStringLiteral("PlayInnen")); });
    const QImage sheet = scenes().pictures().wegs.picture();
    // The pen is a sprite added while it is there, but the hat belongs to the room's bitmap and is
    // painted out once taken. That is why the two comparisons have their branches the other way
    // round.
    EXPECT_EQ(m().Bild1.picture().copy(Dest(kPenSprite)),
              taken ? Plain(117).copy(Dest(kPenSprite)) : sheet.copy(Source(kPenSprite)));
    EXPECT_EQ(hotspot("PlayInPen").visible(), !taken);

    d.Do([&] { scenes().GoToSideScene(QStringLiteral("PlayInnen2")); });
    // The real size of the girl's room is needed here, as the hat's patch runs past its edge and
    // has to be cut there.
    const QSize room = Plain(114).size();
    EXPECT_EQ(m().Bild1.picture().copy(Dest(kHatGonePatch, room)),
              taken ? sheet.copy(Source(kHatGonePatch, room)) : Plain(114).copy(Dest(kHatGonePatch, room)));
    EXPECT_EQ(hotspot("gZiHut").visible(), !taken);
    EXPECT_FALSE(hotspot("PlayInPen").visible());
  }
}

TEST_F(SideSceneTest, TheBarAfterTheExplosionShowsTheWreckAtHalfWidth) {
  for (int16 exploded : {kNo, kYes}) {
    g().gBarExploded = exploded;
    PutInRoom(kStores);
    d.Do([&] { scenes().GoToSideScene(QStringLiteral("Cocktail")); });
    EXPECT_EQ(m().BarBackground.visible(), exploded == kYes);
  }
  // The loop ends on the exploded round, so these lines look at the wreck.
  EXPECT_EQ(m().BarBackground.picture(), scenes().pictures().BarExploded.picture());
  // 1395 / 2 is 697.5, which ends up as 698; the height is not halved.
  EXPECT_EQ(m().BarBackground.width(), 698);  // half of 1395
  EXPECT_EQ(m().BarBackground.height(), 1395);
}

TEST_F(SideSceneTest, TheAgencyShutsItsEntranceBehindTheHeroAndGreetsHim) {
  PutInRoom(kStores);
  // Both replies are queued beforehand, because the entry opens the two boxes itself.
  d.ExpectBox(QStringLiteral("Travel Agent to Varo:"), QStringLiteral("Hi. How are you today?"));
  d.ExpectBox(QStringLiteral("Varo:"), QStringLiteral("I'm fine. Thanks."));
  d.Do([&] { scenes().GoToSideScene(QStringLiteral("Travel")); });
  EXPECT_EQ(d.host.pendingReplies(), 0u);
  EXPECT_EQ(m().Background.picture(), Plain(124));
  EXPECT_EQ(m().Bild1.picture(), Plain(125));
  EXPECT_EQ(g().gFigureSize, 10);
  // The hero's other x, gFigureFront[0], is 260 after this entry, 130 less; the y is the same in
  // both.
  EXPECT_EQ(g().gFigureRight[0], 390);
  EXPECT_EQ(g().gFigureRight[1], 1990);
}

TEST_F(SideSceneTest, AnUnknownKeyBeepsAndOnlyTakesTheWalkReference) {
  const QImage bg = m().Background.picture();
  g().gWalkRefX = g().gWalkRefY = 0;
  // Keys are matched by case: "Park" is the one that leads to the park.
  d.Do([&] { scenes().GoToSideScene(QStringLiteral("park")); });
  EXPECT_EQ(d.host.beeps(), 1);
  EXPECT_EQ(CurrentRoom(g()), kHouseStreet);
  EXPECT_EQ(m().Background.picture(), bg);
  EXPECT_EQ(g().gWalkRefX, m().xLauf.value());
  EXPECT_EQ(g().gWalkRefY, m().yLauf.value());
}

// Blinken: the playground sign, and the girl's two frames.
TEST_F(SideSceneTest, TheSignBlinksInThePlayhouseStreetOnly) {
  d.Do([&] { scenes().GoToTownScene(QStringLiteral("PlayHouse")); });
  EXPECT_TRUE(m().PlayBlink.visible());
  EXPECT_TRUE(m().Blinken.running());
  // Stopping one millisecond short and then adding it pins the first tick to 1900; that tick sets
  // the interval to 1600 for the ones after it.
  d.Advance(1899);
  EXPECT_TRUE(m().PlayBlink.visible());
  d.Advance(1);
  EXPECT_FALSE(m().PlayBlink.visible());
  EXPECT_EQ(m().Blinken.interval(), 1600);
  d.Advance(1600);
  EXPECT_TRUE(m().PlayBlink.visible());
  d.Advance(1600);
  EXPECT_FALSE(m().PlayBlink.visible());

  // Into the hall: the timer stops and the sign goes.
  d.Do([&] { scenes().GoToSideScene(QStringLiteral("PlayInnen")); });
  EXPECT_FALSE(m().Blinken.enabled());
  EXPECT_FALSE(m().PlayBlink.visible());
}

TEST_F(SideSceneTest, WithoutTheGumTheGirlsRoomStopsTheTimerAtItsFirstTick) {
  PutInRoom(kPlayhouseHall);
  d.Do([&] { scenes().GoToSideScene(QStringLiteral("PlayInnen2")); });
  // Entering starts the timer even without the gum; it is the tick that finds nothing to do and
  // switches it off.
  EXPECT_TRUE(m().Blinken.running());
  const QImage room = m().Bild1.picture();
  d.Advance(1900);
  EXPECT_FALSE(m().Blinken.enabled());
  EXPECT_EQ(m().Bild1.picture(), room);
}

TEST_F(SideSceneTest, WithTheGumOnTheTilesTheGirlsFramesTakeTurnsEverySecond) {
  g().gGumOnTiles = kYes;
  PutInRoom(kPlayhouseHall);
  d.Do([&] { scenes().GoToSideScene(QStringLiteral("PlayInnen2")); });
  const QImage sheet = scenes().pictures().wegs.picture();
  const QRect girl = Dest(kGirlFrameA);
  // The flag tells which frame comes next: at 0 the tick paints frame B and sets kYes, at kYes it
  // paints frame A and goes back to 0.
  ASSERT_EQ(m().mBlinkFrame, 0);

  d.Advance(1900);  // the interval the timer last had
  EXPECT_EQ(m().Blinken.interval(), 1000);
  EXPECT_EQ(m().Bild1.picture().copy(girl), sheet.copy(Source(kGirlFrameB)));
  EXPECT_EQ(m().mBlinkFrame, kYes);
  EXPECT_NE(m().Bild1.shown(), m().Bild1.picture()) << "the hero is drawn again over the frame";
  // Pose 3, facing left, is how he came in from the hall, so drawing him again must not turn him.
  EXPECT_EQ(g().gHeroPose, 3);

  // The first tick changed the interval from 1900 to 1000, so the next one is due 1000 after it
  // and not a moment earlier.
  d.Advance(999);
  EXPECT_EQ(m().Bild1.picture().copy(girl), sheet.copy(Source(kGirlFrameB)));
  d.Advance(1);
  EXPECT_EQ(m().Bild1.picture().copy(girl), sheet.copy(Source(kGirlFrameA)));
  EXPECT_EQ(m().mBlinkFrame, 0);
  d.Advance(1000);
  EXPECT_EQ(m().Bild1.picture().copy(girl), sheet.copy(Source(kGirlFrameB)));

  // Out through her door: the next tick, in the hall, stops the timer.
  d.Do([&] { scenes().GoToSideScene(QStringLiteral("PlayInnen")); });
  EXPECT_FALSE(m().Blinken.enabled());
}
