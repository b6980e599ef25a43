#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "driver/Driver.h"
#include "panel/Panel.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "scenes/SpritePatch.h"

namespace table {

// What every room's tests are written in, their own tables or these: the record's fields,
// the boxes shown, the two answers any thing may give, and a sentence said to a thing.
namespace basics {

using G = GameState;
using Flags = std::vector<std::pair<int16 G::*, int16>>;
using Lines = std::vector<std::string>;

inline const std::string kTooFar = "Varo: | I'm not close enough.";
inline const std::string kRefusal = "Varo: | This makes no sense.";  // the first of the three, drawn with 0

inline void Say(Driver& d, const char* verb, const char* item, const char* thing) {
  const QString v = QString::fromLatin1(verb), target = QString::fromLatin1(thing);
  if (item) d.ActWith(v, QString::fromLatin1(item), target);
  else d.Act(v, target);
}

// A thing looked at from a lattice point: from close enough the hero turns his back to
// it and answers; from farther off he stays facing the player and is not close enough.
struct GatePoint {
  const char* thing;
  int x, y;
  bool admitted;
};

inline void CheckGates(Driver& d, const std::vector<GatePoint>& points) {
  for (const GatePoint& p : points) {
    SCOPED_TRACE(std::string(p.thing) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
    d.PlaceHero(p.x, p.y);
    d.Act(QStringLiteral("LOOK AT"), QString::fromLatin1(p.thing));
    const Lines boxes = d.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0] == kTooFar, !p.admitted) << boxes[0];
    EXPECT_EQ(d.g().gHeroPose, p.admitted ? 2 : 1);
    EXPECT_TRUE(d.idle());
  }
}

}  // namespace basics

using namespace basics;

// One sentence said to a thing of a room from a given spot, and what it must bring: a
// room's branches in order are a table of these.
struct Case {
  const char* name;
  Flags given;       // the state before
  const char* verb;
  const char* item;  // the first object of USE ... WITH or OFFER ... TO, or none
  Lines boxes;
  int16 pose;        // the view he is left in: 1 front (as he was placed), 2 back, 4 right
  Flags after;
};

// A side room by its key, or the playhouse street entered from the house street.
inline void Enter(Driver& d, const char* key) {
  const QString k = QString::fromLatin1(key);
  d.Do([&] {
    if (k == QLatin1String("PlayHouse")) d.game->scenes->GoToTownScene(k);
    else d.game->scenes->GoToSideScene(k);
  });
  d.Mark();
}

// In the room, on the spot, with the state set, the player says the sentence.
inline void Play(const Case& c, const char* key, const char* thing, int x, int y) {
  SCOPED_TRACE(c.name);
  Driver d;
  d.Start();
  Enter(d, key);
  d.PlaceHero(x, y);
  for (const auto& [field, value] : c.given) d.g().*field = value;
  d.game->panel->ArrangeInventory();
  d.host.injectRandom(0.0);
  Say(d, c.verb, c.item, thing);
  EXPECT_EQ(d.Boxes(), c.boxes);
  EXPECT_EQ(d.g().gHeroPose, c.pose);
  for (const auto& [field, value] : c.after) EXPECT_EQ(d.g().*field, value);
  EXPECT_TRUE(d.idle()) << "line: " << d.line().toStdString();
}

// LOOK AT a thing from a lattice point: "I'm not close enough." exactly where the gate fails.
struct Spot {
  const char* thing;
  int x, y;
  bool admitted;
};

inline void CheckGates(const char* key, const std::vector<Spot>& spots) {
  Driver d;
  d.Start();
  Enter(d, key);
  for (const Spot& p : spots) {
    SCOPED_TRACE(std::string(p.thing) + " from " + std::to_string(p.x) + "," + std::to_string(p.y));
    d.PlaceHero(p.x, p.y);
    d.Act(QStringLiteral("LOOK AT"), QString::fromLatin1(p.thing));
    const Lines boxes = d.Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0] == kTooFar, !p.admitted) << boxes[0];
    EXPECT_TRUE(d.idle());
  }
}

// The scene box's picture shows the patch: its destination holds the sheet's rectangle.
inline bool Shows(Driver& d, const SpritePatch& p) {
  const QImage& picture = d.main().Bild1.picture();
  const QRect dest = QRect(p.x, p.y, p.width, p.height).intersected(picture.rect());
  const QImage sheet = d.game->scenes->pictures().wegs.picture();
  return picture.copy(dest) == sheet.copy(dest.translated(p.sourceX - p.x, p.sourceY - p.y));
}

}  // namespace table
