/*
 * Lists the picture patches that scenes paste over their backgrounds, in one table handed out by
 * PatchCatalogue. Each row joins a name to a sheet, a bitmap number, one or two layers and the
 * patch itself; the jungle signs show the pattern, with sheet 2 and bitmap 103. Layers tie rows
 * together: patches that share one belong to the same state of the picture, while a row with two
 * builds on another patch. The patch constants hold the coordinates, so a change to them reaches
 * the table without an edit here.
 */
#include "scenes/PatchCatalogue.h"

#include "scenes/JungleMaze.h"

// The table is built on the first call and lives until the program ends, so callers may hold on to
// the reference. It is const: a new patch has to be added as a row here.
const std::vector<CataloguedPatch>& PatchCatalogue() {
  // Row names are unique, layer names may repeat. Both fisherman rows carry "fisherman-swapped",
  // and Harbour() pastes the two together once the hero has the fishing pole; the two closed
  // drawers share "drawers-shut" in the same way. The cubicle rows for glasses, hat and trunks add
  // a layer of their own to "cubicle-inside". Numbered names count from 1 but their arrays from 0,
  // so "wall-climb-3" is kWallClimbPatches[2] and "trunks-4" is kTrunksFramePatches[3].
  static const std::vector<CataloguedPatch> catalogue = {
      {"house-door-open", 1, 135, {"house-door-open"}, kHouseDoorOpenPatch},
      {"pen", 1, 117, {"pen"}, kPenSprite},
      {"paper-note", 1, 136, {"paper-note"}, kPaperNoteSprite},
      {"case-gone", 1, 112, {"case-gone"}, kCaseGonePatch},
      {"painting-gone", 1, 112, {"painting-gone"}, kPaintingGonePatch},
      {"safe-open", 1, 112, {"safe-open"}, kSafeOpenPatch},
      {"cord-cut", 1, 112, {"cord-cut"}, kCordCutPatch},
      {"hat-gone", 1, 114, {"hat-gone"}, kHatGonePatch},
      // Drawer patches cut from overlapping parts of the sheet share one layer.
      {"safe-empty", 1, 112, {"safe-empty"}, kSafeEmptyPatch},
      {"upper-drawer-open", 1, 112, {"upper-drawer-open"}, kUpperDrawerOpenPatch},
      {"upper-drawer-closed", 1, 112, {"drawers-shut"}, kUpperDrawerClosedPatch},
      {"lower-drawer-open", 1, 112, {"lower-drawer-open"}, kLowerDrawerOpenPatch},
      {"lower-drawer-open-below", 1, 112, {"lower-drawer-open"}, kLowerDrawerOpenBelowPatch},
      {"lower-drawer-closed", 1, 112, {"drawers-shut"}, kLowerDrawerClosedPatch},
      {"segendo-on", 1, 112, {"segendo-on"}, kSegendoOnPatch},
      {"paper-under-door", 1, 117, {"paper-under-door"}, kPaperUnderDoorFrame},
      {"pencil-frame-1", 1, 117, {"pencil-frame-1"}, kPencilFrame1},
      {"pencil-frame-2", 1, 117, {"pencil-frame-2"}, kPencilFrame2},
      {"key-in-lock", 1, 117, {"key-in-lock"}, kKeyInLockFrame},
      {"door-opening", 1, 117, {"door-opening"}, kDoorOpeningFrame},
      {"girl-in-door", 1, 117, {"girl-in-door"}, kGirlInDoorFrame},
      {"key-found", 1, 114, {"key-found"}, kKeyFoundPatch},
      {"girl-throws-out", 1, 114, {"girl-throws-out"}, kGirlThrowsOutPatch},
      {"girl-frame-a", 1, 114, {"girl-frame-a"}, kGirlFrameA},
      {"girl-frame-b", 1, 114, {"girl-frame-b"}, kGirlFrameB},
      {"trunks-gone", 2, 107, {"trunks-gone"}, kTrunksGonePatch},
      {"fisherman", 2, 102, {"fisherman-swapped"}, kFishermanPatch},
      {"fisherman-pole", 2, 102, {"fisherman-swapped"}, kFishermanPolePatch},
      {"tickets", 1, 124, {"tickets"}, kTicketsPatch},
      {"check-in", 2, 107, {"check-in"}, kCheckInPatch},
      {"telescope", 2, 107, {"telescope"}, kTelescopePatch},
      {"wall-climb-1", 2, 107, {"wall-climb-1"}, kWallClimbPatches[0]},
      {"wall-climb-2", 2, 107, {"wall-climb-2"}, kWallClimbPatches[1]},
      {"wall-climb-3", 2, 107, {"wall-climb-3"}, kWallClimbPatches[2]},
      {"trunks-1", 2, 107, {"trunks-1"}, kTrunksFramePatches[0]},
      {"trunks-2", 2, 107, {"trunks-2"}, kTrunksFramePatches[1]},
      {"trunks-3", 2, 107, {"trunks-3"}, kTrunksFramePatches[2]},
      {"trunks-4", 2, 107, {"trunks-gone"}, kTrunksFramePatches[3]},  // shares its corner with trunks-gone
      {"cubicle-door", 2, 101, {"cubicle-door"}, kCubicleDoorPatch},
      {"cubicle-inside", 2, 101, {"cubicle-inside"}, kCubicleInsidePatch},
      // What the hero puts on inside, each painted over the closed cubicle.
      {"cubicle-glasses", 2, 101, {"cubicle-inside", "cubicle-glasses"}, kCubicleGlassesPatch},
      {"cubicle-hat", 2, 101, {"cubicle-inside", "cubicle-hat"}, kCubicleHatPatch},
      {"cubicle-trunks", 2, 101, {"cubicle-inside", "cubicle-trunks"}, kCubicleTrunksPatch},
      {"water-stand", 2, 101, {"water-stand"}, kWaterStandPatch},
      {"water-offer", 2, 101, {"water-offer"}, kWaterOfferPatch},
      {"water-throw", 2, 101, {"water-throw"}, kWaterThrowPatch},
      {"water-fish", 2, 101, {"water-fish"}, kWaterFishPatch},
      {"splash", 2, 102, {"splash"}, kSplashPatch},
      {"ripples", 2, 102, {"ripples"}, kRipplesPatch},
      {"ray-phoning-a", 1, 119, {"ray-phoning-a"}, kRayPhoningA},
      {"ray-phoning-b", 1, 119, {"ray-phoning-b"}, kRayPhoningB},
      {"other-end", 1, 116, {"other-end"}, kOtherEndPatch},
      {"coin-fished", 1, 129, {"coin-fished"}, kCoinFishedPatch},
      {"bill-handed-over", 1, 126, {"bill-handed-over"}, kBillHandedOverPatch},
      {"sign-b", 2, 103, {"sign-b"}, jungle::kSignB},
      {"sign-c", 2, 103, {"sign-c"}, jungle::kSignC},
      {"sign-d", 2, 103, {"sign-d"}, jungle::kSignD},  // screen F wears it too
      {"sign-e", 2, 103, {"sign-e"}, jungle::kSignE},
  };
  return catalogue;
}
