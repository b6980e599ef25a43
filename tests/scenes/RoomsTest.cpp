/*
 * Checks the clearing that goes with a change of room: hiding the hotspots in bulk, and resetting
 * the flags from which CurrentRoom finds the room.
 */
#include "SceneFixture.h"

using RoomsTest = SceneTest;

TEST_F(RoomsTest, HideAllHotspotsKeepsThePoleOnlyWhenAsked) {
  // Everything is shown first, so that a control found hidden later was hidden by the call.
  for (const HotspotRow& row : HotspotTable) hotspot(row.control).setVisible(true);
  for (tk::Control* c : {static_cast<tk::Control*>(&m().ParkPfahl), static_cast<tk::Control*>(&m().PlayBlink),
                         static_cast<tk::Control*>(&m().BarJovosDrink), static_cast<tk::Control*>(&m().BarBrandonsDrink)}) {
    c->setVisible(true);
  }
  g().gParkPoleKept = kYes;
  scenes().HideAllHotspots();
  EXPECT_TRUE(m().ParkPfahl.visible());
  // The labels and pictures it leaves alone.
  for (const char* kept : {"PlayInDoor", "Label1", "PlayGirlWeg"}) EXPECT_TRUE(hotspot(kept).visible()) << kept;
  EXPECT_TRUE(m().PlayBlink.visible());
  EXPECT_FALSE(m().BarJovosDrink.visible());
  EXPECT_FALSE(m().BarBrandonsDrink.visible());
  for (const HotspotRow& row : HotspotTable) {
    const QLatin1String n(row.control);
    // These three were checked above as the ones that stay.
    if (n == QLatin1String("PlayInDoor") || n == QLatin1String("Label1") || n == QLatin1String("PlayGirlWeg")) continue;
    EXPECT_FALSE(hotspot(row.control).visible()) << row.control;
  }

  g().gParkPoleKept = 0;
  scenes().HideAllHotspots();
  EXPECT_FALSE(m().ParkPfahl.visible());
}

TEST_F(RoomsTest, ClearRoomFlagsClearsAllSixteen) {
  for (int room = 0; room < kRoomCount; ++room) RoomFlag(g(), room) = kYes;
  scenes().ClearRoomFlags();
  for (int room = 0; room < kRoomCount; ++room) EXPECT_EQ(RoomFlag(g(), room), 0) << room;
  // With no flag set there is no current room, and the answer is -1.
  EXPECT_EQ(CurrentRoom(g()), -1);
  // The flags are the record's own fields, in room order.
  g().gInBusDeparture = kYes;
  // Writing the field by name and reading it back through CurrentRoom catches a flag listed out of
  // room order.
  EXPECT_EQ(CurrentRoom(g()), kBusDeparture);
}
