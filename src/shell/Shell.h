#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "toolkit/Form.h"

class Game;
class Main;
class ORVLogo;
class Titel;
class AboutBox;
class Options;
class HelpWindow;

// The game's frame: its windows, the waits and small routines, the music, and quitting.
class Shell {
 public:
  // One pass of the counted busy loop. Callers' counts and their ratios stay as they are;
  // this constant alone sets the pace of the cut-scenes (a count of 15000 is 0.3 s).
  static constexpr int64_t kDelayPassMicros = 20;

  explicit Shell(Game& game);
  ~Shell();

  Main& main() { return *main_; }
  ORVLogo& orvLogo() { return *orvLogo_; }
  Titel& titel() { return *titel_; }
  AboutBox& aboutBox() { return *aboutBox_; }
  Options& options() { return *options_; }

  // Waits.
  void Delay(int32_t count);
  void WaitSecondsBusy(int seconds);
  void WaitSeconds(int seconds);

  // The application folder, ending in the path separator.
  static QString AddTrailingBackslash(const QString& path);
  QString GetAppPath();

  void TrimSystemMenu(tk::Form& window);
  int32_t GetColourCount();

  // Music.
  void PlayMusic(int piece);
  void StopMusic(int piece);
  void MusicTimerTick();
  void cmdMusicClick();

  void OpenHelp();
  void QuitGame();

 private:
  QString RoomPiece() const;

  Game& game_;
  std::unique_ptr<Main> main_;
  std::unique_ptr<ORVLogo> orvLogo_;
  std::unique_ptr<Titel> titel_;
  std::unique_ptr<AboutBox> aboutBox_;
  std::unique_ptr<Options> options_;
  std::unique_ptr<HelpWindow> help_;
};
