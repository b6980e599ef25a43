/*
 * Builds the hotspot scripts for the bus stop, the street with the stores and the zebra crossing.
 * Most of them check where the hero stands, turn him and answer with a line, while three do more:
 * the package goes into the bin, the bar door opens, and a coin is fished from the sewer. Those
 * three run as private steps that draw the hero, wait and change GameState. The package flag set
 * here is also read by Joe's script in the bar.
 */
#include "puzzles/BusStopStores.h"

#include "hero/Hero.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"

namespace {

// Exact coordinates work as gates because his walk moves in fixed steps; the zebra spots, for
// instance, lie at x 1340, 1760 and 2180.
bool AtBusSewer(const Standing& p) { return p.x == 4040 && p.y == 1720; }
bool AtStoresSewer(const Standing& p) { return 6920 <= p.x && p.x <= 7340 && p.y == 1630; }
bool AtBusBin(const Standing& p) { return p.x == 6560 && p.y == 1360; }
// The stores place the hero by his right view; the door is tested on that point.
bool AtBarDoor(const Standing& p) { return p.y == 1270 && 7350 <= p.rightX && p.rightX <= 7800; }
bool AtZebraSewer(const Standing& p) { return p.x == 1760 && p.y == 2110; }

// Has to equal the sentence line letter for letter: the verb, the item's name from ItemTable, "
// WITH " and the hotspot's name.
constexpr const char* kFishingInSewer = "USE SELFMADE-MONEY-FISHING-POLE WITH STORM SEWER";
constexpr int kStoresDoorOpen = 128, kStoresScene = 133, kZebraScene = 129;

}  // namespace

std::vector<HotspotScript> BusStopStores::Scripts() {
  using G = GameState;
  const auto look = when::Verb(&G::gVerbLookAt);
  const auto use = when::Verb(&G::gVerbUse);

  // Whatever he is told to do with the bench, he stays as he was, sentence and all.
  HotspotScript bench;
  bench.hotspot = "BusBank";
  bench.branches = {{{}, [](Script& s) {
                       s.Say(QStringLiteral("Are you mad??"));
                       s.KeepSentence();
                     }}};

  HotspotScript bus;
  bus.hotspot = "BusBus";
  bus.face = Facing::Back;
  bus.branches = {
      {look, then::Say("The bus is GELB!")},
      {use, then::Say("My bus isn't going now.")},
  };

  // The two sewers that only hold rubbish.
  const auto sewer = [&](const char* hotspot, bool (*gate)(const Standing&)) {
    // One builder for both sewers; hotspot name and gate are the only differences.
    HotspotScript script;
    script.hotspot = hotspot;
    script.gate = gate;
    script.face = Facing::Front;
    script.branches = {
        {look, then::Say("Nothing special.")},
        {when::Line(kFishingInSewer), then::Say("I wouldn't fish anything but rubbish.")},
    };
    return script;
  };

  HotspotScript bin;
  bin.hotspot = "BusBin";
  bin.gate = AtBusBin;
  bin.face = Facing::Back;
  // Each branch narrows the case: after looking, other verbs, the microfilm and everything but the
  // package are dealt with, the last one can drop the package without a further test.
  bin.branches = {
      {look,
       [](Script& s) {
         s.Say(s.g.gPackageInBusBin == 0 ? QStringLiteral("It's empty.") : QStringLiteral("It's full now."));
       }},
      {[use](const Script& s) { return !use(s); }, [](Script& s) { s.Nonsense(); }},
      {when::Line("USE MICROFILM WITH TRASH-CAN"),
       [](Script& s) {
         s.Say(s.Halves(QStringLiteral("I'm not crazy!! I don't sink a $1000000000"),
                        QStringLiteral("microfilm in bloody, dirty junk!!")));
       }},
      {[](const Script& s) { return !s.Is("USE 'PACKAGE' WITH TRASH-CAN"); }, then::Say("I don't want to.")},
      // The package can be named only while it is carried, so it goes in once.
      {{}, [this](Script& s) { DropPackage(s); }},
  };

  HotspotScript barDoor;
  barDoor.hotspot = "StoresDoorC";
  barDoor.gate = AtBarDoor;
  barDoor.branches = {
      {when::Verbs(&G::gVerbOpen, &G::gVerbUse), [this](Script& s) { EnterBar(s); }},
      {{},
       [look](Script& s) {
         s.Back();
         s.Say(look(s) ? QStringLiteral("A wooden door.") : QStringLiteral("That won't do anything."));
       }},
  };

  HotspotScript zebraSewer;
  zebraSewer.hotspot = "ZebraGulli";
  // The approach walks him over from a neighbouring spot, so that he can meet the gate, which
  // accepts a single point.
  zebraSewer.approach = [this](Script& s) { WalkToZebraSewer(s); };
  zebraSewer.gate = AtZebraSewer;
  zebraSewer.face = Facing::Front;
  zebraSewer.branches = {
      {look, then::Say("Mmmmh...might be a big deal.")},
      {[](const Script& s) { return !s.Is(kFishingInSewer); }, [](Script& s) { s.Nonsense(); }},
      {[](const Script& s) { return s.g.gHasCoin != 0; }, then::Say("You wanna make money?")},
      // The pole stays his: it is only the COIN that comes up.
      {{}, [this](Script& s) { FishCoin(s); }},
  };

  return {bench, bus, sewer("BusGulli", AtBusSewer), bin, sewer("StoresGulli", AtStoresSewer), barDoor, zebraSewer};
}

// Plays the reach into the bin, then moves the package from one flag to the other.
void BusStopStores::DropPackage(Script& s) {
  tk::PictureBox& scene = game_.main().Bild1;
  s.Say(QStringLiteral("Maybe it's a good idea."));
  scene.setAutoRedraw(true);
  s.Hand(Hero::kGestureReach);
  s.Delay(20000);
  s.Back();
  scene.setAutoRedraw(false);
  s.g.gHasPackage = 0;
  s.ArrangeInventory();
  // From here on looking at the bin finds it full, and Joe in the bar offers no more jobs.
  s.g.gPackageInBusBin = kYes;
}

// Shows the open door, then the closed scene again, with a delay after each so both can be seen
// before the change to the bar.
void BusStopStores::EnterBar(Script& s) {
  tk::PictureBox& scene = game_.main().Bild1;
  s.Back();
  s.Hand(Hero::kGestureReach);
  s.Delay(30000);
  scene.setAutoRedraw(false);
  scene.setPicture(tk::BuiltInBitmap(kStoresDoorOpen));
  s.Delay(50000);
  scene.setPicture(tk::BuiltInBitmap(kStoresScene));
  s.Delay(30000);
  game_.scenes->GoToSideScene(QStringLiteral("Cocktail"));
}

// From the few spots around the sewer he steps onto it and turns to it.
void BusStopStores::WalkToZebraSewer(Script& s) {
  Hero& hero = *game_.hero;
  tk::PictureBox& scene = game_.main().Bild1;
  // Taken once before he moves, so the tests below all refer to the starting spot.
  const Standing p = s.standing();
  const auto turn = [&](void (Hero::*view)()) {
    scene.setAutoRedraw(true);
    (hero.*view)();
  };
  // The sewer is at 1760, 2110. One step sideways covers 420 and one step up 360, so from 1340,
  // 2470 he goes up to 2110 and then right to 1760. From spots not listed he does not move.
  if (p.y == 2110 && p.x == 1340) {
    hero.WalkRight();
    turn(&Hero::DrawHeroRight);
  } else if (p.y == 2110 && p.x == 2180) {
    hero.WalkLeft();
    turn(&Hero::DrawHeroLeft);
  } else if (p.y == 2470 && p.x == 1340) {
    hero.WalkUp();
    hero.WalkRight();
    turn(&Hero::DrawHeroRight);
  } else if (p.y == 2470 && p.x == 1760) {
    scene.setAutoRedraw(true);
    hero.WalkUp();
  } else if (p.y == 2470 && p.x == 2180) {
    hero.WalkUp();
    hero.WalkLeft();
    turn(&Hero::DrawHeroLeft);
  }
}

// Clears the drawn hero and patches the fishing picture into the scene for a second. Loading the
// zebra picture afterwards removes the patch, so the hero has to be drawn anew.
void BusStopStores::FishCoin(Script& s) {
  tk::PictureBox& scene = game_.main().Bild1;
  s.BeginCutScene(false);
  scene.setAutoRedraw(true);
  scene.Cls();
  game_.scenes->PatchScene(kCoinFishedPatch);
  game_.shell->WaitSeconds(1);
  s.g.gHasCoin = kYes;
  s.ArrangeInventory();
  scene.setPicture(tk::BuiltInBitmap(kZebraScene));
  scene.setAutoRedraw(true);
  game_.hero->DrawHeroFront();
  scene.setAutoRedraw(false);
  // Closes the BeginCutScene above; an early return added in between would leave the cut scene
  // open.
  s.EndCutScene(1);
}
