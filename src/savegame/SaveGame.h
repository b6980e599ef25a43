#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class Game;
class SaveLoadForm;

// Saving and loading: the slot files, the save and load window, the rebuild after a load.
class SaveGame {
 public:
  explicit SaveGame(Game& game);
  ~SaveGame();
  SaveGame(const SaveGame&) = delete;
  SaveGame& operator=(const SaveGame&) = delete;

  // The SAVE and LOAD buttons of the main window (the bar's game-over question runs LOAD).
  void cmdSaveClick();
  void cmdLoadClick();
  // The game-over window's "Load saved Game": the load rows, shown modeless, whose way
  // back leads to the game-over window again.
  void LoadFromGameOver();

  // The window of the current opening; a fresh one each time the window is opened.
  SaveLoadForm& saveLoadForm();
  bool saveLoadFormLoaded() const;

  // The folder of the slot files, ending in the path separator.
  QString Folder();

  // Messages of the window.
  void SayWrongFile();
  void SayNoGameSaved();
  void SayCannotRead();  // a slot whose file is there but cannot be opened or read
  void SayUglyName();

  // Rooms by number (0 to 15; 20 for none).
  int16_t GetCurrentRoom() const;
  void SetCurrentRoom(int16_t room);
  void HideInventoryItems();
  // The loaded room on the screen again, then the figure at its saved place and size.
  void RestoreRoomAfterLoad();
  void AdjustFigureAfterLoad();

 private:
  SaveLoadForm& OpenFresh(const QString& caption);
  void RestoreRoom(int room);
  void RestoreBar();
  void RestoreJungleScreen();
  void RestoreCubicle();

  Game& game_;
  std::unique_ptr<SaveLoadForm> form_;
};
