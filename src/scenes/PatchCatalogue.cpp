#include "scenes/PatchCatalogue.h"

const std::vector<CataloguedPatch>& PatchCatalogue() {
  static const std::vector<CataloguedPatch> catalogue = {
      {"pen", 1, 117, {"pen"}, kPenSprite},
      {"paper-note", 1, 136, {"paper-note"}, kPaperNoteSprite},
  };
  return catalogue;
}
