#pragma once

#include <vector>

#include "scenes/SpritePatch.h"

// Every patch the game pastes, with the picture it lands on and the state of that picture
// it shows: the layers of the picture's drawing that are switched on. The art renderer
// builds the sprite sheets from this list, so a patch always fits the scene it lands on.
struct CataloguedPatch {
  const char* name;
  int sheet;   // 1 or 2
  int target;  // the built-in bitmap the patch lands on
  std::vector<const char*> layers;
  SpritePatch patch;
};

const std::vector<CataloguedPatch>& PatchCatalogue();

// The house door opened with the key, over the scene box of the street.
inline constexpr SpritePatch kHouseDoorOpenPatch{348, 92, 87, 94, 349, 122};

// The fixed sprites.
inline constexpr SpritePatch kPenSprite{30, 52, 16, 8, 0, 0};           // in the playhouse hall
inline constexpr SpritePatch kPaperNoteSprite{537, 23, 16, 21, 19, 0};  // on the phone box

// Things already taken or changed in the side rooms, from sheet 1.
inline constexpr SpritePatch kCaseGonePatch{0, 115, 57, 24, 50, 225};        // hero's room
inline constexpr SpritePatch kPaintingGonePatch{418, 0, 55, 62, 350, 225};   // the safe shut behind it
inline constexpr SpritePatch kSafeOpenPatch{418, 0, 55, 62, 407, 225};
inline constexpr SpritePatch kCordCutPatch{45, 41, 90, 13, 125, 83};
inline constexpr SpritePatch kHatGonePatch{297, 10, 31, 28, 0, 23};          // girl's room
// The hero's room: the safe emptied, the two drawers, the console switched on.
inline constexpr SpritePatch kSafeEmptyPatch{418, 0, 55, 62, 463, 225};
inline constexpr SpritePatch kUpperDrawerOpenPatch{156, 62, 35, 17, 4, 231};
inline constexpr SpritePatch kUpperDrawerClosedPatch{156, 67, 34, 12, 49, 250};
inline constexpr SpritePatch kLowerDrawerOpenPatch{156, 75, 35, 13, 4, 254};      // the upper one shut
inline constexpr SpritePatch kLowerDrawerOpenBelowPatch{156, 79, 35, 9, 4, 258};  // the upper one open
inline constexpr SpritePatch kLowerDrawerClosedPatch{156, 77, 34, 11, 49, 260};
inline constexpr SpritePatch kSegendoOnPatch{417, 83, 65, 77, 437, 93};
// The door at the back of the playhouse hall, frame by frame.
inline constexpr SpritePatch kPaperUnderDoorFrame{207, -7, 72, 126, 50, 96};
inline constexpr SpritePatch kPencilFrame1{207, -7, 72, 126, 125, 96};
inline constexpr SpritePatch kPencilFrame2{207, -7, 72, 126, 201, 124};
inline constexpr SpritePatch kKeyInLockFrame{207, -7, 72, 126, 276, 124};
inline constexpr SpritePatch kDoorOpeningFrame{213, 3, 52, 110, 324, 1};
inline constexpr SpritePatch kGirlInDoorFrame{213, 3, 51, 94, 377, 1};
// The spare door key in the girl's mousehole.
inline constexpr SpritePatch kKeyFoundPatch{233, 40, 37, 77, 0, 56};
// The girl throwing the hero out of her room.
inline constexpr SpritePatch kGirlThrowsOutPatch{164, 10, 37, 94, 0, 135};
// The girl's two frames once the gum lies on her floor tiles.
inline constexpr SpritePatch kGirlFrameA{166, 2, 54, 90, 431, 2};
inline constexpr SpritePatch kGirlFrameB{166, 2, 54, 90, 486, 2};

// The holiday, from sheet 2.
inline constexpr SpritePatch kTrunksGonePatch{0, -8, 17, 31, 256, 118};  // hotel
// The fisherman with the pole swapped, onto the harbour's background.
inline constexpr SpritePatch kFishermanPatch{426, 132, 101, 161, 347, 188};
inline constexpr SpritePatch kFishermanPolePatch{427, 123, 24, 150, 450, 188};

// The agent's printed tickets on his desk, from sheet 1 onto the agency's background.
inline constexpr SpritePatch kTicketsPatch{543, 199, 69, 42, 437, 171};

// The hotel's frames, from sheet 2; each lands on what the scene box shows.
inline constexpr SpritePatch kCheckInPatch{142, 123, 53, 84, 0, 1};  // at the open door
inline constexpr SpritePatch kTelescopePatch{307, 135, 50, 90, 54, 1};
inline constexpr SpritePatch kWallClimbPatches[] = {
    {265, 126, 71, 92, 105, 1}, {263, 101, 78, 116, 177, 1}, {266, 101, 84, 92, 256, 1}};
inline constexpr SpritePatch kTrunksFramePatches[] = {
    {17, -8, 73, 225, 0, 118}, {0, -8, 90, 225, 74, 118}, {0, -8, 90, 225, 165, 118}, {0, -8, 90, 225, 256, 118}};

// The harbour, from sheet 2: the cubicle, the hero at the water, the splash.
inline constexpr SpritePatch kCubicleDoorPatch{302, 0, 47, 87, 341, 1};
inline constexpr SpritePatch kCubicleInsidePatch{302, -3, 56, 90, 389, 1};
// What the hero wears inside the cubicle, pasted over its inside.
inline constexpr SpritePatch kCubicleGlassesPatch{321, 7, 13, 4, 454, 9};
inline constexpr SpritePatch kCubicleHatPatch{302, -3, 49, 9, 3, 90};  // three pixels above the box
inline constexpr SpritePatch kCubicleTrunksPatch{302, 62, 56, 21, 53, 94};
inline constexpr SpritePatch kWaterStandPatch{396, 41, 31, 82, 443, 105};
inline constexpr SpritePatch kWaterOfferPatch{396, 41, 31, 82, 411, 105};
inline constexpr SpritePatch kWaterThrowPatch{396, 41, 31, 82, 379, 105};
inline constexpr SpritePatch kWaterFishPatch{396, 41, 31, 82, 347, 105};
inline constexpr SpritePatch kSplashPatch{401, 274, 35, 18, 120, 98};
inline constexpr SpritePatch kRipplesPatch{401, 274, 35, 18, 278, 98};

// The park's telephone call: Ray's two frames on the scene box, the far end of the line on
// bitmap 116. The zebra crossing's coin fished out; Joe's payment across the bar.
inline constexpr SpritePatch kRayPhoningA{21, 3, 49, 82, 125, 0};
inline constexpr SpritePatch kRayPhoningB{21, 3, 49, 82, 178, 0};
inline constexpr SpritePatch kOtherEndPatch{355, 172, 71, 93, 50, 0};
inline constexpr SpritePatch kCoinFishedPatch{89, 105, 86, 50, 108, 225};
inline constexpr SpritePatch kBillHandedOverPatch{323, 65, 91, 122, 231, 0};
