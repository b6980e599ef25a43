#pragma once

#include <QRect>
#include <array>
#include <vector>

// The sixteen rooms. A room's number is the place of its flag in the game record; the
// current room is the one whose flag holds -1.
enum Room : int {
  kHouseStreet = 0,
  kHeroRoom = 1,
  kPlayhouseStreet = 2,
  kPlayhouseHall = 3,
  kGirlsRoom = 4,
  kBusStop = 5,
  kPark = 6,
  kBar = 7,
  kTravelAgency = 8,
  kStores = 9,
  kZebraCrossing = 10,
  kBusDeparture = 11,
  kJourney = 12,
  kHotel = 13,
  kJunglePath = 14,
  kHarbour = 15,
};
inline constexpr int kRoomCount = 16;

// One room: its pictures, where its scene box lies, the hero's size and the hotspots its
// entry shows. Positions are twips inside Background.
struct Scene {
  int number;
  const char* key;
  int background, box;    // built-in bitmaps
  int background2, box2;  // a second stage (the agency with its entrance shut); 0 if none
  int left, top, width, height;
  int size;  // gFigureSize in the room; 0 where the hero is not drawn
  std::vector<const char*> hotspots;
  int music;
};

const std::array<Scene, kRoomCount>& SceneTable();

// The scene box in pixels of Background. A box edge that is not a whole pixel rounds the
// one way the layout rounds every control (tk::px), so the art cuts its box out exactly
// where the box lies on the screen.
QRect BoxPixels(const Scene& scene);

// The pictures of the scene area: 641 x 312 pixels.
inline constexpr int kSceneWidthPx = 641, kSceneHeightPx = 312;
