#include "scenes/RoomFlags.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"

// Stand-in until the side rooms are built: the hero only changes rooms, and the walking
// reference is taken from the bars as after every entry.
void Scenes::GoToSideScene(const QString& key) {
  for (int room : {kBar, kTravelAgency, kPark, kPlayhouseHall, kGirlsRoom, kHeroRoom}) {
    if (key == QLatin1String(SceneTable()[size_t(room)].key)) {
      ClearRoomFlags();
      RoomFlag(game_.g, room) = kYes;
      break;
    }
  }
  TakeWalkReference();
}
