// Writes the art manifest from the game's own tables: every picture at its pixel size, the
// sprite sheets, and each patch with the scene state it shows. Run it after the tables
// change. A drawing is never overwritten; only for a picture that has no drawing yet it
// writes a placeholder from the same geometry: a flat colour for each room, every hotspot's
// thing as a labelled shape where the hotspot lies, the patch places outlined with the
// patched state as a switchable layer, and the floor the hero walks on. A scene box is the
// same drawing seen through the box's rectangle, so it is the exact cut-out of its
// background; a drawing keeps the element ids the placeholder gives (hotspots, layers).
//
//   rozu_artgen <art folder>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QTextStream>
#include <cstdio>
#include <map>

#include "panel/HotspotTable.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/SceneTable.h"
#include "toolkit/Twips.h"

namespace {

QString gArtDir;
// Marks a drawing as ours; a drawing without it is real art and is never overwritten.
constexpr const char* kPlaceholder = "placeholder written by rozu_artgen";
// Collects the manifest line by line while the pictures are written; main saves it as a whole at
// the end. A run that stops in Write therefore leaves the old manifest in place.
QStringList gManifest;

// Both this list and the titles are indexed by room number, so their order is that of the rooms. A
// new room needs an entry in each: a list that is too short still compiles and leaves null at its
// end.
const char* const kRoomColour[kRoomCount] = {
    "#9fc5e8", "#d9c3a5", "#a8d5a2", "#c9b6d9", "#f2c4ce", "#bcc7cf", "#8fcf8f", "#8e7cc3",
    "#f6d78b", "#d5c8b0", "#b7b7b7", "#a4c2f4", "#e6d8b8", "#f9cb9c", "#6aa84f", "#76c5d6",
};
const char* const kRoomTitle[kRoomCount] = {
    "HOUSE STREET", "HERO'S ROOM", "PLAYHOUSE STREET", "PLAYHOUSE HALL", "GIRL'S ROOM", "BUS STOP",
    "PARK", "COCKTAIL BAR", "TRAVEL AGENCY", "SHOP FRONTS", "ZEBRA CROSSING", "BUS DEPARTURE",
    "JOURNEY", "HOTEL", "JUNGLE PATH", "HARBOUR",
};

QString Esc(QString s) {
  // The ampersand goes first, because the other replacements bring in ampersands of their own that
  // must not be escaped again.
  return s.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('<'), QStringLiteral("&lt;"))
      .replace(QLatin1Char('>'), QStringLiteral("&gt;")).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

// `extra` lands right behind the fill attribute as raw markup, so it must start with a blank. Fill
// and extra go in through one arg call, so a percent sign in either is not taken for a place
// marker.
QString Rect(const QRect& r, const QString& fill, const QString& extra = {}) {
  return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"%6/>\n")
      .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(fill, extra);
}

QString Label(const QRect& r, const QString& text, int size = 8) {
  // Keeps the letters lower than the shape, but not under 5. The room title's box (0, 2, 200, 12)
  // at size 10 keeps 10 and puts the baseline at 2 + 6 + 3 = 11; a shape 4 high would allow 3 and
  // gets 5. The third of the size added to the middle makes up for y being the baseline and not
  // the centre of the text.
  const int fit = std::max(5, std::min(size, r.height() - 1));
  return QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"%3\" "
                        "text-anchor=\"middle\" fill=\"#202020\">%4</text>\n")
      .arg(r.x() + r.width() / 2).arg(r.y() + r.height() / 2 + fit / 3).arg(fit).arg(Esc(text));
}

// The body keeps its scene coordinates and the view picks the part shown, at one unit to a pixel,
// so one drawing serves for several pictures. Body and marker go in with the last, joint arg call,
// so percent signs in the body stay as they are. The marker must remain in the text, for Write
// goes by it on the next run.
QString Svg(const QRect& view, const QString& body) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"%3 %4 %1 %2\" "
                        "shape-rendering=\"crispEdges\">\n<!-- %6 -->\n%5</svg>\n")
      .arg(view.width()).arg(view.height()).arg(view.x()).arg(view.y()).arg(body, QLatin1String(kPlaceholder));
}

void Write(const QString& resource, QSize size, const QString& svg) {
  const QString path = gArtDir + QLatin1Char('/') + resource + QStringLiteral(".svg");
  QDir().mkpath(QFileInfo(path).path());
  // The line is added before the early return, so a finished drawing is listed just like a
  // placeholder.
  gManifest << QStringLiteral("picture %1 %2x%3").arg(resource).arg(size.width()).arg(size.height());
  QFile f(path);
  // A readable file without the marker is a drawing and stays. A missing file fails to open and
  // falls through to the writing; an earlier placeholder carries the marker and is made anew, so
  // it follows changed tables.
  if (f.open(QIODevice::ReadOnly) && !f.readAll().contains(kPlaceholder)) return;
  f.close();
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
  f.write(svg.toUtf8());
}

QString Bitmap(int n) { return QStringLiteral("bitmaps/%1").arg(n); }

// Where a hotspot lies in scene pixels.
QRect HotspotPixels(const HotspotRow& h) {
  int x = tk::px(h.left), y = tk::px(h.top);
  // Positions count from the container's corner, so the container's own place in the scene is
  // added: a Bild1 hotspot at pixel (10, 5) with its scene box at (40, 30) lies at (50, 35).
  // Background and Main need no shift.
  switch (h.container) {
    case HotspotContainer::Bild1: {
      const QRect box = BoxPixels(SceneTable()[size_t(h.room)]);
      x += box.x();
      y += box.y();
      break;
    }
    case HotspotContainer::BarBackground:
      x += tk::px(3960);
      y += tk::px(1070);
      break;
    case HotspotContainer::Background:
    case HotspotContainer::Main:
      break;
  }
  return QRect(x, y, tk::px(h.width), tk::px(h.height));
}

// The room a bitmap belongs to, and whether it is the room's scene box.
bool RoomOf(int bitmap, int& room, bool& isBox) {
  // The out parameters are written only on a match, so a caller must look at the result first.
  // Comparing the second pictures too lets a patch on a room's later stage find the same room.
  for (const Scene& s : SceneTable()) {
    if (s.background == bitmap || s.background2 == bitmap || s.box == bitmap || s.box2 == bitmap) {
      room = s.number;
      isBox = s.box == bitmap || s.box2 == bitmap;
      return true;
    }
  }
  return false;
}

// The whole scene of a room in scene pixels; stage 2 is the agency with its entrance shut.
QString RoomDrawing(int room, bool stage2) {
  const Scene& s = SceneTable()[size_t(room)];
  const QRect box = BoxPixels(s);
  QString body;
  // SVG paints in the order written, so the room colour has to come first, and the patch layers
  // come last to lie over the hotspots.
  body += Rect(QRect(0, 0, kSceneWidthPx, kSceneHeightPx), QString::fromLatin1(kRoomColour[room]));
  body += Label(QRect(0, 2, 200, 12), QString::fromLatin1(kRoomTitle[room]), 10);
  // The floor: the lower part of the scene box, where the hero stands and walks.
  const int floorTop = box.y() + box.height() / 2;
  // QRect::bottom() is the last row inside, hence the + 1. For a box at y 10 and 101 high the
  // floor starts at 60 and gets 111 - 60 = 51 rows, down to the box's edge.
  body += Rect(QRect(box.x(), floorTop, box.width(), box.bottom() + 1 - floorTop), QStringLiteral("#7f7f6f"),
               QStringLiteral(" id=\"floor\" fill-opacity=\"0.45\""));
  if (stage2) body += Label(QRect(box.x(), box.y() + 2, box.width(), 10), QStringLiteral("ENTRANCE SHUT"), 8);
  for (const HotspotRow& h : HotspotTable) {
    if (h.room != room) continue;
    const QRect r = HotspotPixels(h);
    body += Rect(r, QStringLiteral("#fff2cc"),
                 QStringLiteral(" id=\"%1\" stroke=\"#303030\" stroke-width=\"1\"").arg(QString::fromLatin1(h.control)));
    // A hotspot with an empty name is labelled with its control, which is the shape's id in either
    // case.
    body += Label(r, QString::fromLatin1(*h.name ? h.name : h.control));
  }
  if (room == kStores) {
    // WriteRooms searches for this exact opening tag to show the layer in the picture with the
    // open door, so the two strings must stay alike.
    body += QStringLiteral("<g id=\"bar-door-open\" display=\"none\">\n") +
            Rect(QRect(box.x() + 488, box.y(), 41, 73), QStringLiteral("#202020")) + QStringLiteral("</g>\n");
  }
  // The patch places: outlined, with the patched state as a layer of its own.
  for (const CataloguedPatch& c : PatchCatalogue()) {
    int targetRoom = -1;
    bool isBox = false;
    if (!RoomOf(c.target, targetRoom, isBox) || targetRoom != room) continue;
    QRect r(c.patch.x, c.patch.y, c.patch.width, c.patch.height);
    // Patch places are counted in the target bitmap's own pixels, so those of a scene box are
    // moved by its corner: (10, 20) in a box at (40, 30) becomes (50, 50). Patches of the
    // background already lie in scene pixels.
    if (isBox) r.translate(box.topLeft());
    // A solid outline: a dashed one is phased anew where a scene box cuts it, and the box
    // would no longer be the exact cut-out of its background.
    body += Rect(r, QStringLiteral("none"), QStringLiteral(" id=\"place-%1\" stroke=\"#c00000\"").arg(c.name));
    // The group ids are the layer names that WriteSheets puts in the manifest, so both come from
    // the same catalogue entry. A patch without layers gets the outline alone.
    for (const char* layer : c.layers) {
      body += QStringLiteral("<g id=\"%1\" display=\"none\">\n").arg(QString::fromLatin1(layer));
      body += Rect(r, QStringLiteral("#ffd966"), QStringLiteral(" stroke=\"#7f6000\""));
      body += Label(r, QString::fromLatin1(c.name).toUpper(), 6);
      body += QStringLiteral("</g>\n");
    }
  }
  return body;
}

void WriteRooms() {
  for (const Scene& s : SceneTable()) {
    const QRect whole(0, 0, kSceneWidthPx, kSceneHeightPx);
    const QRect box = BoxPixels(s);
    Write(Bitmap(s.background), whole.size(), Svg(whole, RoomDrawing(s.number, false)));
    Write(Bitmap(s.box), box.size(), Svg(box, RoomDrawing(s.number, false)));
    // Zero stands for no second picture. Background and box are tested separately, so a room may
    // have just one of them.
    if (s.background2) Write(Bitmap(s.background2), whole.size(), Svg(whole, RoomDrawing(s.number, true)));
    if (s.box2) Write(Bitmap(s.box2), box.size(), Svg(box, RoomDrawing(s.number, true)));
  }
  const QRect whole(0, 0, kSceneWidthPx, kSceneHeightPx);
  // The agency a moment after the hero left it, with him still in the entrance.
  const QRect agency = BoxPixels(SceneTable()[kTravelAgency]);
  // The figure is appended after the room and so stands in front of it, placed from the agency's
  // box corner: 140 to the right and 20 down.
  Write(Bitmap(121), whole.size(),
        Svg(whole, RoomDrawing(kTravelAgency, false) +
                       Rect(QRect(agency.x() + 140, agency.y() + 20, 30, 82), QStringLiteral("#cc0000")) +
                       Label(QRect(agency.x() + 110, agency.y() + 105, 90, 10), QStringLiteral("VARO LEAVES"))));
  // The other end of the phone line in the park's cut-scene, with its blinking frame.
  QString otherEnd;
  for (const CataloguedPatch& c : PatchCatalogue()) {
    // This picture is not built by RoomDrawing, so its patches are gathered here by bitmap number,
    // and their places are used as they are, with no box corner to add.
    if (c.target != 116) continue;
    const QRect r(c.patch.x, c.patch.y, c.patch.width, c.patch.height);
    for (const char* layer : c.layers) {
      otherEnd += QStringLiteral("<g id=\"%1\" display=\"none\">\n").arg(QString::fromLatin1(layer)) +
                  Rect(r, QStringLiteral("#ffd966"), QStringLiteral(" stroke=\"#7f6000\"")) +
                  Label(r, QString::fromLatin1(c.name).toUpper(), 6) + QStringLiteral("</g>\n");
    }
  }
  Write(Bitmap(116), whole.size(),
        Svg(whole, Rect(whole, QStringLiteral("#d0e0e3")) + Label(QRect(0, 2, 240, 12), QStringLiteral("THE OTHER END"), 10) +
                       Rect(QRect(355, 172, 71, 93), QStringLiteral("#fff2cc"), QStringLiteral(" stroke=\"#303030\"")) +
                       Label(QRect(355, 172, 71, 93), QStringLiteral("PHONE")) + otherEnd));
  // The shop fronts with the bar's door open.
  const QRect stores = BoxPixels(SceneTable()[kStores]);
  QString open = RoomDrawing(kStores, false);
  // The match is on the whole tag, so groups with other ids stay hidden.
  open.replace(QStringLiteral("<g id=\"bar-door-open\" display=\"none\">"), QStringLiteral("<g id=\"bar-door-open\">"));
  Write(Bitmap(128), stores.size(), Svg(stores, open));
}

void WriteSheets() {
  // The sheets get manifest lines but no drawing from this function; the patch lines say which
  // area of a target belongs at which place of a sheet.
  gManifest << QStringLiteral("sheet %1 %2x%3").arg(Bitmap(kSheet1.bitmap)).arg(kSheet1.width).arg(kSheet1.height);
  gManifest << QStringLiteral("sheet %1 %2x%3").arg(Bitmap(kSheet2.bitmap)).arg(kSheet2.width).arg(kSheet2.height);
  for (const CataloguedPatch& c : PatchCatalogue()) {
    QStringList layers;
    for (const char* l : c.layers) layers << QString::fromLatin1(l);
    const SpritePatch& p = c.patch;
    // The joint arg call fills the first three places and the single ones go on from %4, matching
    // the columns named in main's header. Blanks part the fields and nothing is quoted, so a name
    // or layer holding a blank would shift the columns. A patch without layers writes "-" to keep
    // the tenth field filled.
    gManifest << QStringLiteral("patch %1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                     .arg(Bitmap(c.sheet == 1 ? kSheet1.bitmap : kSheet2.bitmap), QString::fromLatin1(c.name),
                          Bitmap(c.target))
                     .arg(p.x).arg(p.y).arg(p.width).arg(p.height).arg(p.sourceX).arg(p.sourceY)
                     .arg(layers.isEmpty() ? QStringLiteral("-") : layers.join(QLatin1Char(',')));
  }
}

// A stored picture: a flat card with its name, unless a drawing is given.
void Card(const QString& window, const QString& control, int w, int h, const QString& colour,
          const QString& text = {}, const QString& extra = {}) {
  const QRect r(0, 0, w, h);
  QString body = Rect(r, colour, QStringLiteral(" stroke=\"#303030\""));
  body += extra;
  // An empty text falls back to the control's name, which is why callers that want no visible
  // label pass a single blank. Cards under 20 wide or 8 high get no label at all, such as the 12 x
  // 23 drinks. Letters are half the height, up to 10: a card 17 high gives 8, one 40 high gives
  // 10.
  if (w >= 20 && h >= 8) body += Label(r, text.isEmpty() ? control : text, std::min(10, h / 2));
  Write(window + QLatin1Char('/') + control, r.size(), Svg(r, body));
}

void WriteStoredPictures() {
  const QString P = QStringLiteral("Pictures");
  Card(P, QStringLiteral("TravelOpen"), 121, 106, QStringLiteral("#f6d78b"), QStringLiteral(" "),
       Rect(QRect(6, 10, 104, 82), QStringLiteral("#3d2b1f")) + Label(QRect(6, 10, 104, 82), QStringLiteral("OPEN")));
  for (int i = 1; i <= 4; ++i) {
    // The dark opening grows from the middle at 81: for 1 it starts at 61 and is 40 wide, for 4 it
    // starts at 1 and is 160 wide, which fills the brown area from edge to edge.
    const int gap = 20 * i;
    Card(P, QStringLiteral("PlayAni%1").arg(i), 162, 81, QStringLiteral("#a8d5a2"), QStringLiteral(" "),
         Rect(QRect(1, 1, 160, 79), QStringLiteral("#8b5a2b")) + Rect(QRect(81 - gap, 1, 2 * gap, 79), QStringLiteral("#202020")) +
             Label(QRect(0, 0, 162, 81), QStringLiteral("ENTRANCE %1").arg(i)));
  }
  const QString bar = QStringLiteral("#8e7cc3");
  // These count from 0, the entrance pictures above from 1; the number is part of the resource
  // name.
  for (int i = 0; i < 6; ++i) Card(P, QStringLiteral("BarExplosion%1").arg(i), 93, 93, QStringLiteral("#ff9900"), QStringLiteral("BOOM %1").arg(i));
  Card(P, QStringLiteral("BarExploded"), 93, 93, QStringLiteral("#555555"), QStringLiteral("WRECKED"));
  Card(P, QStringLiteral("BarBeideHaben"), 93, 93, bar, QStringLiteral("BOTH DRINK"));
  Card(P, QStringLiteral("BarVaroHat"), 93, 93, bar, QStringLiteral("VARO DRINKS"));
  Card(P, QStringLiteral("BarBrandonGibt"), 93, 93, bar, QStringLiteral("SERVING"));
  Card(P, QStringLiteral("BarVaroSitzt"), 93, 93, bar, QStringLiteral("VARO SITS"));
  const char* const drinks[5] = {"#e06666", "#f6b26b", "#ffd966", "#93c47d", "#6fa8dc"};
  for (int i = 0; i < 5; ++i) {
    Card(P, QStringLiteral("BarBrandonsDrink%1").arg(i), 12, 23, QString::fromLatin1(drinks[i]));
    Card(P, QStringLiteral("BarJovosDrink%1").arg(i), 6, 44, QString::fromLatin1(drinks[i]));
  }

  const QString M = QStringLiteral("Main");
  Card(M, QStringLiteral("PlayBlink"), 140, 64, QStringLiteral("#ffff00"), QStringLiteral("PLAYGROUND"));
  Card(M, QStringLiteral("PlayGirlWeg"), 165, 91, QStringLiteral("#666666"), QStringLiteral("EMPTY WINDOW"));
  Card(M, QStringLiteral("imgRun"), 560, 17, QStringLiteral("#e0e0e0"), QStringLiteral(" "));
  Card(M, QStringLiteral("imgRahmen"), 641, 135, QStringLiteral("#c0c0c0"), QStringLiteral(" "));
  Card(M, QStringLiteral("picxyLauf"), 17, 17, QStringLiteral("#c0c0c0"));
  Card(M, QStringLiteral("imgxyLaufRed"), 17, 17, QStringLiteral("#cc0000"));
  Card(M, QStringLiteral("imgxyLaufGrey"), 17, 17, QStringLiteral("#808080"));

  // A raised and a pressed picture for each item.
  const char* const items[][3] = {
      {"Gum", "Gum", "GUM"},           {"Paper", "Paper", "NEWS"},      {"Parcel", "Parcel", "PACK"},
      {"Money", "Money", "$100"},      {"Coins", "Coins", "COINS"},     {"Coin", "Coin", "COIN"},
      {"Key", "Key", "KEY"},           {"Koffer", "Koffer", "CASE"},    {"Zettel", "Zettel", "CODE"},
      {"Schnur", "Schnur", "CORD"},    {"3oNote", "3oNote", "NOTE"},    {"Hufeisen", "Hufeisen", "MAGN"},
      {"Glasses", "Brille", "GLAS"},   {"Oil", "Oil", "SCIS"},          {"Tickets", "Tickets", "TICK"},
      {"Stift", "Stift", "PENC"},      {"Dreck", "Dreck", "DIRT"},      {"Angel", "Angel", "POLE$"},
      {"Badehose", "Badehose", "TRNK"}, {"Handtuch", "Handtuch", "TOWL"}, {"WinNT", "WinNT", "MFLM"},
      {"PlayKey", "PlayKey", "PKEY"},  {"Gumg", "Gumg", "UGUM"},        {"Hut", "Hut", "HAT"},
      {"Tools", "Tools", "TOOL"},      {"Rute", "Rute", "POLE"},        {"Painting", "Painting", "PAINT"},
      {"Gold", "Gold", "GOLD"},        {"Benzin", "Benzin", "GAS"},     {"Saege", "Saege", "SAW"},
      {"Dic", "Dic", "DICT"},
  };
  const QString S = QStringLiteral("SwapForm");
  // The raised and the pressed name are kept apart because they can differ: imgUpGlasses goes with
  // imgDownBrille. The raised card has a light upper and a dark lower edge, the pressed one a dark
  // upper edge on a darker ground.
  for (const auto& item : items) {
    const QString label = QString::fromLatin1(item[2]);
    Card(S, QStringLiteral("imgUp") + QString::fromLatin1(item[0]), 40, 40, QStringLiteral("#f3f3f3"), label,
         Rect(QRect(0, 0, 40, 2), QStringLiteral("#ffffff")) + Rect(QRect(0, 38, 40, 2), QStringLiteral("#808080")));
    Card(S, QStringLiteral("imgDown") + QString::fromLatin1(item[1]), 40, 40, QStringLiteral("#b7b7b7"), label,
         Rect(QRect(0, 0, 40, 2), QStringLiteral("#606060")));
  }

  const QString O = QStringLiteral("ORVLogo");
  Card(O, QStringLiteral("Picture"), 537, 363, QStringLiteral("#000000"), QStringLiteral(" "));
  const int logo[5][2] = {{197, 41}, {205, 42}, {118, 41}, {156, 45}, {164, 41}};
  const char* const logoText[5] = {"ORV", "PRESENTS", "A GAME", "ROZU RUDA", "1995"};
  // The names count from 1 and the tables from 0, so the 118 x 41 card is Anzeige3.
  for (int i = 0; i < 5; ++i) {
    Card(O, QStringLiteral("Anzeige%1").arg(i + 1), logo[i][0], logo[i][1], QStringLiteral("#1f3c88"),
         QString::fromLatin1(logoText[i]));
  }
  Card(O, QStringLiteral("Image1"), 319, 316, QStringLiteral("#274e13"), QStringLiteral("ORV"));
  Card(QStringLiteral("Titel"), QStringLiteral("Picture"), 640, 370, QStringLiteral("#f9cb9c"), QStringLiteral("ROZU RUDA"));
  Card(QStringLiteral("Options"), QStringLiteral("Anzeige1"), 382, 178, QStringLiteral("#cfe2f3"), QStringLiteral("MORE..."));
  Card(QStringLiteral("AboutBox"), QStringLiteral("RozuRudaIcon"), 32, 32, QStringLiteral("#cc0000"), QStringLiteral("RR"));

  const QString G = QStringLiteral("frmGameOver");
  const char* const over[][2] = {{"imgCocktail", "BAR"},      {"imgPolice", "POLICE"}, {"imgTravel1", "AGENCY"},
                                 {"imgTravel2", "AGENCY!"},   {"imgTiger", "TIGER"},   {"imgLast1", "BEACH 1"},
                                 {"imgLast2", "BEACH 2"},     {"imgLast3", "BEACH 3"}, {"imgLast4", "BEACH 4"},
                                 {"imgLast5", "BEACH 5"}};
  for (const auto& o : over) Card(G, QString::fromLatin1(o[0]), 280, 200, QStringLiteral("#990000"), QString::fromLatin1(o[1]));

  const QString E = QStringLiteral("TheEnd");
  Card(E, QStringLiteral("Picture"), 640, 320, QStringLiteral("#76c5d6"), QStringLiteral("THE BEACH"));
  Card(E, QStringLiteral("Airplane"), 297, 33, QStringLiteral("#ffffff"), QStringLiteral("AIRPLANE"));
  Card(E, QStringLiteral("picOben"), 640, 48, QStringLiteral("#0b5394"), QStringLiteral(" "));
  Card(E, QStringLiteral("picUnten"), 640, 195, QStringLiteral("#0b5394"), QStringLiteral(" "));
  // The blank text leaves the lettering to the two labels in `extra`, both near the top of the
  // tall card.
  Card(E, QStringLiteral("Abspann"), 446, 710, QStringLiteral("#000000"), QStringLiteral(" "),
       Label(QRect(0, 20, 446, 20), QStringLiteral("ROZU RUDA")) + Label(QRect(0, 60, 446, 20), QStringLiteral("THE END")));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rozu_artgen <art folder>\n");
    return 1;
  }
  gArtDir = QString::fromLocal8Bit(argv[1]);
  gManifest << QStringLiteral("# The game's pictures. Written by rozu_artgen from the game's tables; it writes a")
            << QStringLiteral("# placeholder SVG only for a picture that has no drawing yet.")
            << QStringLiteral("#   picture <resource> <W>x<H>")
            << QStringLiteral("#   sheet   <resource> <W>x<H>")
            << QStringLiteral("#   patch   <sheet> <name> <target> <x> <y> <w> <h> <source x> <source y> <layers>");
  // These three append to gManifest, so their order is the order of the file. They must run before
  // the manifest is opened: Write makes the folders below the art folder, while opening the
  // manifest makes none.
  WriteRooms();
  WriteStoredPictures();
  WriteSheets();
  QFile f(gArtDir + QStringLiteral("/manifest.txt"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 1;
  f.write((gManifest.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  return 0;
}
