#include "scenes/PatchCatalogue.h"

#include "scenes/JungleMaze.h"

const std::vector<CataloguedPatch>& PatchCatalogue() {
  static const std::vector<CataloguedPatch> catalogue = {
      {"pen", 1, 117, {"pen"}, kPenSprite},
      {"paper-note", 1, 136, {"paper-note"}, kPaperNoteSprite},
      {"case-gone", 1, 112, {"case-gone"}, kCaseGonePatch},
      {"painting-gone", 1, 112, {"painting-gone"}, kPaintingGonePatch},
      {"safe-open", 1, 112, {"safe-open"}, kSafeOpenPatch},
      {"cord-cut", 1, 112, {"cord-cut"}, kCordCutPatch},
      {"hat-gone", 1, 114, {"hat-gone"}, kHatGonePatch},
      {"girl-frame-a", 1, 114, {"girl-frame-a"}, kGirlFrameA},
      {"girl-frame-b", 1, 114, {"girl-frame-b"}, kGirlFrameB},
      {"trunks-gone", 2, 107, {"trunks-gone"}, kTrunksGonePatch},
      {"fisherman", 2, 102, {"fisherman-swapped"}, kFishermanPatch},
      {"fisherman-pole", 2, 102, {"fisherman-swapped"}, kFishermanPolePatch},
      {"sign-b", 2, 103, {"sign-b"}, jungle::kSignB},
      {"sign-c", 2, 103, {"sign-c"}, jungle::kSignC},
      {"sign-d", 2, 103, {"sign-d"}, jungle::kSignD},  // screen F wears it too
      {"sign-e", 2, 103, {"sign-e"}, jungle::kSignE},
  };
  return catalogue;
}
