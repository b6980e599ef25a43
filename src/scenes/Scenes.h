#pragma once

#include <QImage>
#include <QString>
#include <initializer_list>
#include <map>
#include <memory>

#include "scenes/SpritePatch.h"
#include "toolkit/Picture.h"

class Game;
class Pictures;
class Pictures2;
namespace tk {
class Control;
class Image;
class PictureBox;
}  // namespace tk

// The rooms: their pictures, the picture stores and patches, the curtains, the entries.
class Scenes {
 public:
  explicit Scenes(Game& game);
  ~Scenes();

  // The picture stores, loaded when first used: their sheet boxes then hold their sheets.
  Pictures& pictures();
  Pictures2& pictures2();

  // The house street's pictures and both sprite sheets, as start-up puts them in.
  void LoadStartPictures();

  // Picture patches: a rectangle of a sprite sheet baked into a scene picture.
  void PatchBackground(int16_t x, int16_t y, int16_t width, int16_t height, int16_t sourceX, int16_t sourceY);
  void PatchScene(int16_t x, int16_t y, int16_t width, int16_t height, int16_t sourceX, int16_t sourceY);
  void PatchSceneFromStore2(int16_t x, int16_t y, int16_t width, int16_t height, int16_t sourceX,
                            int16_t sourceY);
  void PatchBackground(const SpritePatch& p) { PatchBackground(p.x, p.y, p.width, p.height, p.sourceX, p.sourceY); }
  void PatchScene(const SpritePatch& p) { PatchScene(p.x, p.y, p.width, p.height, p.sourceX, p.sourceY); }
  void PatchSceneFromStore2(const SpritePatch& p) {
    PatchSceneFromStore2(p.x, p.y, p.width, p.height, p.sourceX, p.sourceY);
  }
  // A cut-scene's frame of sheet 1 baked onto the scene box or the background over what it
  // shows, without clearing first (the playhouse door's frames, the park's telephone call,
  // the bar's payment). The door's frames beep on a failed copy as patches do; the others
  // let it pass unnoticed.
  void PasteOver(tk::PictureBox& target, const SpritePatch& p, bool beepOnFailure = false);
  void DrawPenSprite();
  void DrawPaperNoteSprite();

  // The black curtains over the scene area; every step is painted as it is made.
  void CloseCurtains();
  void OpenCurtains();

  // Rooms.
  void ClearRoomFlags();
  void HideAllHotspots();
  int16_t IsReadyToTravel() const;
  void GoToTownScene(const QString& key);
  // The holiday rooms: the journey (then the hotel), the hotel, the jungle path, the harbour.
  void GoToHolidayScene(const QString& key);
  // The six rooms off the town: the hero's room, the playhouse hall and the girl's room, the
  // park, the bar, the travel agency.
  void GoToSideScene(const QString& key);
  // One move in the jungle maze: exit 0 at the bottom, 1 at the right, 2 at the left.
  void TakeJungleExit(int16_t exit);
  // The travel agency's door in the shop fronts: 1 draws it open, 0 shut; the rest is ignored.
  void SetTravelDoor(int16_t open);
  // The tick of Blinken: the playground sign, and the girl's two frames in her room.
  void BlinkenTick();

 private:
  // The nine steps every patch takes; the sprites skip the beep.
  void Bake(tk::PictureBox& target, tk::PictureBox& sheet, tk::Image& temp, bool clear, const SpritePatch& p,
            bool beepOnFailure);
  void DrawSprite(int16_t taken, const SpritePatch& p);
  tk::Control& Thing(const char* name);  // a hotspot, or one of Main's picture boxes
  void Show(std::initializer_list<const char*> names, bool on);
  void Place(int x, int y);              // the whole figure to (x, y) by its right view
  void PlaceKeepingHeight(int x);
  void Lay(int room);  // the room's two pictures and the scene box's rectangle
  const tk::Picture& Bitmap(int number);
  void TakeWalkReference();
  void BusStopOrDeparture();
  void PlayhouseStreet();
  void HouseStreet();
  void Stores();
  void ZebraCrossing();
  // The side rooms, the holiday rooms and the lost end of the maze.
  void Bar();
  void TravelAgency();
  void Park();
  void PlayhouseHall();
  void GirlsRoom();
  void HeroRoom();
  void Journey();
  void Hotel();
  void JunglePath();
  void Harbour();
  void LostInJungle();

  Game& game_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<Pictures2> pictures2_;
  std::map<int, tk::Picture> bitmaps_;  // decoded once, when first shown: an entry only assigns pictures
};
