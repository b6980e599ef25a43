/*
 * Answers clicks on the park's trash-can and on the man waiting near it, and plays the telephone
 * call between them and the deal. Scripts() sorts sentences by verb, exact wording and GameState
 * flags: giving the microfilm or the package away here ends the game, while gPackageInBusBin at
 * kYes opens TelephoneScene. That scene sets gRayDealDone, which closes it again. ReachIntoBin
 * serves both taking and throwing away, and BlinkTheOtherEnd depends on the picture TelephoneScene
 * has left in the store.
 */
#include "puzzles/Park.h"

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "puzzles/Puzzles.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/Bitmaps.h"

namespace {

// An exact spot, not a range. It lies 840 to the right of AtRay, which is two steps of the 420
// that TelephoneScene sets.
bool AtBin(const Standing& p) { return p.x == 1520 && p.y == 1390; }
bool AtRay(const Standing& p) { return p.x == 680 && p.y == 1390; }

constexpr int kOtherEndBitmap = 116;  // the far end of Ray's call
constexpr int kParkBackground = 120, kParkScene = 119;

}  // namespace

std::vector<HotspotScript> Park::Scripts() {
  using G = GameState;
  // The verb tests are kept as values so that the lambdas below can combine them with flags. Each
  // lambda copies the one it needs, because these locals end with the function.
  const auto look = when::Verb(&G::gVerbLookAt);
  const auto use = when::Verb(&G::gVerbUse);
  const auto talk = when::Verb(&G::gVerbTalkTo);
  const auto offer = when::Verb(&G::gVerbOffer);

  HotspotScript bin;
  bin.hotspot = "ParkBin";
  bin.gate = AtBin;
  bin.face = Facing::Back;
  bin.branches = {
      {[look](const Script& s) {
         // On the first look all three flags are 0, this test fails and the next branch takes the
         // newspaper. That sets gHasNewspaper, so a second look finds the can empty.
         return look(s) && (s.g.gHasNewspaper != 0 || s.g.gHasPackage != 0 || s.g.gPackageInBusBin != 0);
       },
       then::Say("It's empty.")},
      {look, [this](Script& s) { TakeNewspaper(s); }},
      {[use](const Script& s) {
         // Only these two whole sentences end the game; other uses of the can fall to the refusal
         // below.
         return use(s) && (s.Is("USE MICROFILM WITH TRASH-CAN") || s.Is("USE 'PACKAGE' WITH TRASH-CAN"));
       },
       [this](Script& s) {
         // Thrown away in the park, where the police watch the trash.
         ReachIntoBin(s, 30000);
         game_.puzzles->ShowGameOver();
       }},
      {use, then::Say("I don't want to.")},
  };

  HotspotScript ray;
  ray.hotspot = "ParkDealer";
  ray.gate = AtRay;
  ray.face = Facing::Back;
  ray.branches = {
      {look,
       [](Script& s) {
         const GameState& g = s.g;
         // One flag is enough. When the bill is spent on the sleeping man, gSleeperBribed takes
         // over from gHasHundredDollarBill, so Ray stays known.
         const bool knowsHim = g.gHasMicrofilm == kYes || g.gHasHundredDollarBill == kYes || g.gSleeperBribed == kYes ||
                               g.gPackageInBusBin == kYes;
         s.Say(knowsHim ? QStringLiteral("This seems to be Ray.") : QStringLiteral("I don't know this man."));
       }},
      {[offer](const Script& s) {
         return offer(s) && (s.Is("OFFER MICROFILM TO UGLY MAN") || s.Is("OFFER 'PACKAGE' TO UGLY MAN"));
       },
       [this](Script& s) {
         // Handed over in plain sight: the police take both of them.
         tk::PictureBox& scene = game_.main().Bild1;
         scene.setAutoRedraw(true);
         s.Hand(Hero::kGestureReach);
         s.Delay(30000);
         scene.setAutoRedraw(false);
         game_.puzzles->ShowGameOver();
       }},
      {offer, [](Script& s) { s.NotInterested(title::SaidTo(QStringLiteral("Ray"), QStringLiteral("Varo"))); }},
      {[talk](const Script& s) { return talk(s) && (s.g.gPackageInBusBin != kYes || s.g.gRayDealDone != 0); },
       [](Script& s) {
         // Small talk covers both the time before the package lies in the bus bin and the time
         // after the deal. Only gPackageInBusBin at kYes with gRayDealDone at 0 leaves the talk to
         // TelephoneScene.
         s.Say(QStringLiteral("Nice weather today!"),
               title::SaidTo(QStringLiteral("Varo"), QStringLiteral("ugly man")));
         s.Say(QStringLiteral("Hmpf."), title::SaidTo(QStringLiteral("Ugly man"), QStringLiteral("Varo")));
       }},
      {talk, [this](Script& s) { TelephoneScene(s); }},
  };

  return {bin, ray};
}

// Holds the reaching gesture for the given pause, 20000 for the newspaper and 30000 for throwing
// something away, then turns the hero back. Auto redraw is on throughout and is left off.
void Park::ReachIntoBin(Script& s, int pause) {
  tk::PictureBox& scene = game_.main().Bild1;
  scene.setAutoRedraw(true);
  s.Hand(Hero::kGestureReach);
  s.Delay(pause);
  s.Back();
  scene.setAutoRedraw(false);
}

void Park::TakeNewspaper(Script& s) {
  s.Say(s.Halves(QStringLiteral("There's a newspaper in it. I take it. Maybe"),
                 QStringLiteral("I'll be bored in the bus - I can read it there.")));
  ReachIntoBin(s, 20000);
  s.g.gHasNewspaper = kYes;
  s.ArrangeInventory();
}

// Runs from the rhyme through Ray's call to the other end of the line and back. Whatever it hides
// or replaces on the way it has to put back itself before EndCutScene.
void Park::TelephoneScene(Script& s) {
  GameState& g = s.g;
  Main& m = game_.main();
  Scenes& scenes = *game_.scenes;
  Hero& hero = *game_.hero;
  Pictures& store = scenes.pictures();

  s.Say(s.Halves(
            s.Halves(QStringLiteral("For the bus you need no cash"), QStringLiteral("'cause you look in the trash.")),
            s.Halves(QStringLiteral("There you can find some precious news"),
                     QStringLiteral("Which a computer freak can surely use."))),
        title::SaidTo(QStringLiteral("Varo"), QStringLiteral("Ray")));
  // Set at the start, so that talking to Ray again gives only small talk.
  g.gRayDealDone = kYes;
  // The pole stands in front of the scene all through the call.
  g.gParkPoleKept = kYes;
  scenes.HideAllHotspots();
  // The flag is raised for the one HideAllHotspots call and dropped straight after it.
  g.gParkPoleKept = 0;

  // The pointer goes, but walking is not blocked: he steps aside to watch Ray phone.
  s.BeginCutScene(false);
  g.gStepSize = 420;
  hero.WalkRight();
  hero.WalkRight();
  g.gHeroPose = 3;
  m.Bild1.setAutoRedraw(true);
  hero.DrawHeroLeft();

  scenes.PasteOver(m.Bild1, kRayPhoningA);
  m.ParkPfahl.setVisible(true);
  s.Delay(25000);
  scenes.PasteOver(m.Bild1, kRayPhoningB);
  m.ParkPfahl.setVisible(true);
  s.Delay(10000);
  s.Say(QStringLiteral("Hi Q.V.! I've got a little poem for you..."),
        title::SaidTo(QStringLiteral("Ray"), QStringLiteral("Q.V. (via mobile telephone)")));
  s.Delay(25000);

  // The other end of the line fills the screen; the paste stays kept in the store.
  m.Bild1.setVisible(false);
  m.ParkPfahl.setVisible(false);
  m.Background.setPicture(tk::BuiltInBitmap(kOtherEndBitmap));
  scenes.PasteOver(m.Background, kOtherEndPatch);
  // The blinking has to come after the paste above and before imgTemp is emptied, because it takes
  // its second picture from there.
  BlinkTheOtherEnd(s, 2);
  s.Say(s.Halves(QStringLiteral("I got it, Ray! I got it, Ray!"), QStringLiteral("Now I can speed up my Windows...")),
        title::SaidTo(QStringLiteral("Q.V."), QStringLiteral("Ray (via mobile telephone)")));
  BlinkTheOtherEnd(s, 4);

  // Emptied only after the last blink, when nothing in this scene reads the kept picture any more.
  store.imgTemp.setPicture(QImage());
  m.Background.setPicture(tk::BuiltInBitmap(kParkBackground));
  m.Bild1.setPicture(tk::BuiltInBitmap(kParkScene));
  // HideAllHotspots took these away too, so the park's two are shown again by name.
  for (const char* name : {"ParkBin", "ParkDealer"}) game_.panel->Hotspot(QString::fromLatin1(name)).setVisible(true);
  m.ParkPfahl.setVisible(true);
  m.Bild1.setVisible(true);
  // He is drawn again at his next step; he still faces Ray.
  s.EndCutScene(3);
}

// Each round shows the kept picture and then the plain one, 10000 apart, so two rounds take 40000
// and four take 80000. It ends on the plain bitmap, and with times at 0 nothing changes.
void Park::BlinkTheOtherEnd(Script& s, int times) {
  Main& m = game_.main();
  const QImage& kept = game_.scenes->pictures().imgTemp.picture();
  for (int i = 0; i < times; ++i) {
    s.Delay(10000);
    m.Background.setPicture(kept);
    s.Delay(10000);
    m.Background.setPicture(tk::BuiltInBitmap(kOtherEndBitmap));
  }
}
