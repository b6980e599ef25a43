/*
 * Decides what a click on an inventory item does to the sentence under way. ItemClick answers LOOK
 * AT from a table of replies and passes other verbs to ItemBranch, which compares the finished
 * sentence with the known combinations. A sentence that still lacks its second object is left
 * standing; the others end with ResetSentence. Possessions are flags in GameState, and
 * ArrangeInventory is called after they change so that the grid agrees with them.
 */
#include "panel/Panel.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

const char* const kVaro = "Varo:";
// Two replies have no speaker: their boxes bear the program's title.
const char* const kApplicationTitle = "Rozu Ruda - The Game, 32bit Edition";

// The replies are found by item index alone, so a new item in ItemTable needs its reply at the
// same position.
struct LookAtReply {
  const char* first;
  const char* second;  // after the message separator, or none
  bool hero;           // titled "Varo:"
};

// In ItemTable order.
const LookAtReply kLookAt[kItemCount] = {
    {"It looks tasty. Mmmh!!", nullptr, false},
    {"I don't have the time", "now. Maybe later in the bus.", true},
    {"The microfilm is well packed.", nullptr, true},
    {"It's a $100 bill.", nullptr, true},
    {"Just coins.", nullptr, true},
    {"It's a quarter.", nullptr, true},
    {"It's my door key.", nullptr, true},
    {"It's my grandmother's one.", nullptr, true},
    {"Do these numbers have a sense?", nullptr, true},
    {"It's a long one.", nullptr, true},
    {"It says: Out of order.", nullptr, true},
    {"It's a big one.", nullptr, true},
    {"They're cool!", nullptr, true},
    {"It's my grandfather's one.", nullptr, true},
    {"It's a last minute ticket.", nullptr, true},
    {"It's a ColorCastle®.", nullptr, true},
    {"Amazing. I found very clean and expensive", "designer sunglasses in the dirt.", true},
    {"Do it yourself!", nullptr, true},
    {"ORV-Trunks. One size fits all.", nullptr, true},
    {"It's red.", nullptr, true},
    {"This isn't my subject!", nullptr, true},
    {"It's not my door key.", nullptr, true},
    {"Better not...", nullptr, true},
    {"ORV® StrawHat(TM). Satisfaction guaranteed.", nullptr, false},
    {"They're high quality.", nullptr, true},
    {"Model Fish-Tec 95.", nullptr, true},
    {"I'm an artist.", nullptr, true},
    {"I'm rich! Oh...I forgot, it's just a dummy.", nullptr, true},
    {"Thats what I missed in Maniac Mansion!", nullptr, true},
    {"Thats what I missed in Zak McKracken!", nullptr, true},
    {"It's yellow.", nullptr, true},
};

// These numbers are positions in ItemTable and kLookAt. If an item is inserted there, the later
// values must move along, or clicks reach the wrong branch.
enum ItemK {
  kGum = 0, kNewspaper = 1, kCase = 7, kCord = 9, kMagnet = 11, kGlasses = 12, kDirt = 16, kTrunks = 18,
  kMicrofilm = 20, kStrawHat = 23, kGas = 28, kChainSaw = 29,
};

// What the hero puts on in the harbour cubicle is painted onto the closed cubicle.
struct WornPatch {
  int k;
  SpritePatch patch;  // from sprite sheet 2 onto the scene box
  // A pointer to member lets one loop clear a different flag for each garment.
  int16 GameState::*flag;
};
const WornPatch kWorn[] = {
    {kGlasses, kCubicleGlassesPatch, &GameState::gHasGlasses},
    {kStrawHat, kCubicleHatPatch, &GameState::gHasStrawHat},
    {kTrunks, kCubicleTrunksPatch, &GameState::gHasSwimmingTrunks},
};

}  // namespace

void Panel::Say(const QString& text, const QString& title) { game_.MsgBox(text, title); }

QString Panel::Halves(const char* first, const char* second) const {
  return QString::fromUtf8(first) + game_.g.gMsgSeparator.qstr() + QString::fromUtf8(second);
}

void Panel::ItemClick(int k) {
  GameState& g = game_.g;
  const QString caption = game_.main().Run.caption();
  if (caption.isEmpty()) return;
  // Prefix and tag are set before the branches because a sentence waiting for its second object
  // returns early and needs both: the next hover builds on the prefix, and the tag stops this item
  // from adding its name twice.
  g.gSentencePrefix = caption;
  tags_[size_t(k)] = QStringLiteral("True");

  if (g.gVerbLookAt == kYes) {
    const LookAtReply& reply = kLookAt[k];
    // Some replies contain ®, so the text is read as UTF-8; the titles are plain ASCII.
    Say(reply.second ? Halves(reply.first, reply.second) : QString::fromUtf8(reply.first),
        QString::fromLatin1(reply.hero ? kVaro : kApplicationTitle));
    if (k == kDirt) {
      // The dirt was hiding the glasses.
      g.gHasGlasses = kYes;
      g.gHasDirt = 0;
      ArrangeInventory();
    }
  } else if (!ItemBranch(k)) {
    // With "USE CORD WITH " the early return also skips ResetSentence, which keeps the verb and
    // the first object for the next click.
    if (caption.endsWith(QLatin1String("WITH ")) || caption.endsWith(QLatin1String("TO "))) {
      return;  // the sentence waits for its second object
    }
    SayNonsense();
  }
  ResetSentence();
}

// Returns true when the click has been answered. False lets ItemClick choose between waiting for a
// second object and the nonsense reply.
bool Panel::ItemBranch(int k) {
  GameState& g = game_.g;
  const QString caption = game_.main().Run.caption();
  // The whole caption must match, spaces included. The clicked item is the second object, so each
  // pair is listed under both items: ending on the magnet gives "USE CORD WITH MAGNET", ending on
  // the cord "USE MAGNET WITH CORD".
  const auto is = [&caption](const char* line) { return caption == QLatin1String(line); };
  const QString varo = QString::fromLatin1(kVaro);

  // Shared by both orders of the pair. Two items become one, and the grid is rebuilt before the
  // message is shown.
  const auto makePackage = [&] {
    g.gHasMicrofilm = 0;
    g.gHasNewspaper = 0;
    g.gHasPackage = kYes;
    ArrangeInventory();
    Say(Halves("A nice present (my mother would kill me,", "if she could see how I pack up presents)."), varo);
  };
  const auto makeFishingPole = [&] {
    g.gHasCord = 0;
    g.gHasMagnet = 0;
    g.gHasMoneyFishingPole = kYes;
    ArrangeInventory();
  };
  // No flag changes here, so the hero keeps both the can and the saw.
  const auto emptyGasCan = [&] { Say(QStringLiteral("Shit! This fuckin' gas can is leer!!"), varo); };

  switch (k) {
    case kGum:
      if (!is("USE CHEWING GUM")) return false;
      Say(QStringLiteral("Wew...That's sticky!"), varo);
      g.gHasChewingGum = 0;
      g.gHasUsedGum = kYes;
      ArrangeInventory();
      return true;
    case kMicrofilm:
      if (!is("USE NEWSPAPER WITH MICROFILM")) return false;
      makePackage();
      return true;
    case kNewspaper:
      if (!is("USE MICROFILM WITH NEWSPAPER")) return false;
      makePackage();
      return true;
    case kMagnet:
      if (!is("USE CORD WITH MAGNET")) return false;
      makeFishingPole();
      return true;
    case kCord:
      if (!is("USE MAGNET WITH CORD")) return false;
      makeFishingPole();
      return true;
    case kChainSaw:
      if (!is("USE GAS WITH CHAIN SAW")) return false;
      emptyGasCan();
      return true;
    case kGas:
      if (!is("USE CHAIN SAW WITH GAS")) return false;
      emptyGasCan();
      return true;
    case kCase:
      // Tests the verb instead of the caption, so the item's name plays no part.
      if (g.gVerbOpen != kYes) return false;
      Say(QStringLiteral("It's already packed."), varo);
      return true;
    case kGlasses:
    case kStrawHat:
    case kTrunks:
      // All three conditions are needed; elsewhere USE falls through to the replies in ItemClick.
      if (g.gVerbUse != kYes || g.gInHarbour != kYes || g.gInCubicle != kYes) return false;
      PutOn(k);
      return true;
    default:
      return false;
  }
}

void Panel::PutOn(int k) {
  // Each k occurs once in kWorn, so at most one row applies, and an item without a row changes
  // nothing.
  for (const WornPatch& worn : kWorn) {
    if (worn.k != k) continue;
    game_.scenes->PatchSceneFromStore2(worn.patch);
    // The garment is now part of the scene picture, so its flag is cleared before the grid is
    // rebuilt.
    game_.g.*worn.flag = 0;
    ArrangeInventory();
  }
}
