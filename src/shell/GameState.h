#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "shell/FixedString.h"

namespace tk {
class Form;
}

using int16 = int16_t;

// Yes/no fields hold -1 for yes and 0 for no.
inline constexpr int16 kYes = -1;
inline constexpr int16 kNo = 0;

// The game's one record: everything it remembers from one window event to the next.
// Fields keep the order in which the record declares them. Before start-up every integer
// is 0, the sentence prefix empty, every fixed-length string code 0 and every window
// reference empty; start-up then gives the new-game values.
struct GameState {
  // Verbs: exactly one is -1 while a verb is chosen.
  int16 gVerbUse = 0, gVerbOpen = 0, gVerbClose = 0, gVerbPush = 0, gVerbPull = 0, gVerbLookAt = 0,
        gVerbTalkTo = 0, gVerbPickUp = 0, gVerbOffer = 0;

  // Items carried.
  int16 gHasChewingGum = 0, gHasNewspaper = 0, gHasPackage = 0, gHasHundredDollarBill = 0, gHasCoins = 0,
        gHasCoin = 0, gHasDoorKey = 0, gHasCase = 0, gHasCode = 0, gHasCord = 0, gHasPieceOfPaper = 0,
        gHasMagnet = 0, gHasGlasses = 0, gHasScissor = 0, gHasTickets = 0, gHasPencil = 0, gHasDirt = 0,
        gHasMoneyFishingPole = 0, gHasSwimmingTrunks = 0, gHasBeachTowel = 0, gHasMicrofilm = 0,
        gHasPlayhouseKey = 0, gHasStrawHat = 0, gHasFishingPole = 0, gHasTools = 0, gHasPainting = 0,
        gHasGoldBarDummy = 0, gHasGas = 0, gHasChainSaw = 0, gHasDictionary = 0;

  // Scene things taken.
  int16 gPenTaken = 0, gPhonePaperTaken = 0;

  // Joins the two halves of long messages: two blanks.
  FixedString<2> gMsgSeparator;

  int16 gCreditsRunning = 0;

  // Rooms: a room's number is its flag's place here, from 0.
  int16 gInHouseStreet = 0, gInHeroRoom = 0, gInPlayhouseStreet = 0, gInPlayhouseHall = 0, gInGirlsRoom = 0,
        gInBusStop = 0, gInPark = 0, gInBar = 0, gInTravelAgency = 0, gInStores = 0, gInZebraCrossing = 0,
        gInBusDeparture = 0, gInJourney = 0, gInHotel = 0, gInJunglePath = 0, gInHarbour = 0;

  // Story and puzzles.
  int16 gJanitorTalks = 0, gKeysKnownLost = 0, gStoryFlag134 = 0, gKnowsSpareKey = 0, gBarStoryTold = 0,
        gStoryFlag140 = 0, gTalkedToDoor = 0, gSittingAtBar = 0, gHeroDrink = 0, gBarkeeperDrink = 0,
        gTravelDoorOpen = 0, gBarExploded = 0, gRedCableCut = 0, gGreenCableCut = 0, gGirlAway = 0,
        gSleeperBribed = 0, gPhoneButtonPushed = 0, gPhoneCoinsTaken = 0, gPackageInBusBin = 0,
        gStoryValue168 = 0, gPaperUnderDoor = 0, gHasUsedGum = 0, gGumOnTiles = 0, gDrawer1State = 0,
        gDrawer2State = 0, gSafeState = 0, gSignReadState = 0;
  FixedString<1> gJungleScreen;
  int16 gHippieSawTreasure = 0, gInCubicle = 0, gRedrawOnActivate = 0, gRayDealDone = 0, gParkPoleKept = 0;

  // The sentence line.
  QString gSentencePrefix;
  int16 gHoverNameShown = 0;

  // The hero's coordinate tables, in twips of the scene box.
  std::array<int16, 107> gFigureFront{};
  std::array<int16, 67> gFigureLeft{};
  std::array<int16, 67> gFigureRight{};

  // Walking and figure control.
  int16 gStepSize = 0, gFootLift = 0, gWalkRefY = 0, gWalkRefX = 0, gFastWalk = 0, gFigureScaleStep = 0,
        gFigureDX = 0, gFigureDY = 0, gHeroPose = 0, gHideBackHand = 0, gLeftLegPhase = 0,
        gRightLegPhase = 0;

  // Names of the three save slots.
  FixedString<20> gSlotName1, gSlotName2, gSlotName3;

  // The five boxes of the walk frames.
  std::array<int16, 20> gFigureStride{};

  // Load values and more figure control.
  int16 gLoadedOriginX = 0, gLoadedOriginY = 0, gFigureSizeBeforeLoad = 0, gFigureSizeAfterLoad = 0,
        gStepDone = 0, gFigureSize = 0, gRightLegExtra = 0;

  // Music and shell.
  int16 gMusicState = 0, gRepeatStep = 0, gQuitWithoutAsking = 0;
  tk::Form* gAboutBoxRef = nullptr;
  tk::Form* gSaveLoadFormRef = nullptr;
  tk::Form* gOptionsRef = nullptr;
};
