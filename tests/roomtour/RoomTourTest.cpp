/*
 * Checks the table of shots for well-formed, unique names that cover the catalogued patches, then
 * runs a small part of the tour into a temporary folder and looks at the files it wrote.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "RoomTour.h"
#include "Shots.h"
#include "scenes/PatchCatalogue.h"

namespace {

TEST(RoomTour, EachShotHasANameOfItsOwnThatSaysWhereItIs) {
  // Two digits, a hyphen, then lower case letters, digits and hyphens, as in 01-house-street.
  const QRegularExpression form(QStringLiteral("^[0-9]{2}-[a-z0-9-]+$"));
  std::set<QString> names;
  for (const Shot& shot : ShotTable()) {
    EXPECT_TRUE(form.match(shot.name).hasMatch()) << shot.name.toStdString();
    // Inserting a name already in the set gives false, which is how a duplicate shows.
    EXPECT_TRUE(names.insert(shot.name).second) << "twice: " << shot.name.toStdString();
    EXPECT_FALSE(shot.sheet.isEmpty()) << shot.name.toStdString();
  }
  // Every catalogued patch is looked at in its room.
  for (const CataloguedPatch& c : PatchCatalogue()) {
    // The hyphen in front makes the patch name match from the start of a part: door would not be
    // found in a name ending in -backdoor.
    const QString ending = QStringLiteral("-") + QString::fromLatin1(c.name);
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.endsWith(ending); }))
        << c.name;
  }
}

TEST(RoomTour, APartialTourWritesItsShotsAndTheirSheet) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The second argument picks the shots by the start of their name, so this one room yields three
  // pictures.
  const TourResult result = RunRoomTour(folder.path(), QStringLiteral("01-house-street"));
  EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join(QLatin1Char('\n')).toStdString();
  // The order counts too: the shots first, their contact sheet last.
  EXPECT_EQ(result.written, (QStringList{QStringLiteral("01-house-street.png"), QStringLiteral("01-house-street-floor.png"),
                                         QStringLiteral("01-house-street-house-door-open.png"),
                                         QStringLiteral("contact-sheet-01-house-street.png")}));
  // The main window as the player sees it.
  EXPECT_EQ(QImage(folder.filePath(QStringLiteral("01-house-street.png"))).size(), QSize(641, 464));
  // A file that is absent or cannot be decoded gives a null image.
  EXPECT_FALSE(QImage(folder.filePath(QStringLiteral("contact-sheet-01-house-street.png"))).isNull());
}

}  // namespace
