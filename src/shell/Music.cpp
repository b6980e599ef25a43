#include <array>

#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/MMControl.h"

namespace {

struct MusicTrack {
  const char* file;
  int repeatMs;
};

// The four pieces and how often each is sent again.
constexpr std::array<MusicTrack, 4> kMusicTrackTable{{
    {"ZA95001.MID", 59000},
    {"JZ95002.MID", 2821},
    {"JZ95003.MID", 25000},
    {"ZI95004.MID", 31460},
}};

const QString kOn = QStringLiteral(" MUSIC ");
const QString kOff = QStringLiteral("MUSIC");

}  // namespace

void Shell::PlayMusic(int piece) {
  if (piece < 1 || piece > 4) return;
  const MusicTrack& track = kMusicTrackTable[size_t(piece - 1)];
  Main& m = *main_;
  m.MusicTimer.setInterval(track.repeatMs);
  m.MMControl1.FileName = GetAppPath() + QLatin1String(track.file);
  m.MMControl1.Command(QStringLiteral("Open"));
  m.MMControl1.Command(QStringLiteral("Play"));
}

// The one player serves both routes, so this also silences a piece that a timer tick or
// the MUSIC button started with the command string.
void Shell::StopMusic(int) {
  Main& m = *main_;
  m.MusicTimer.setEnabled(false);
  m.MMControl1.Command(QStringLiteral("Stop"));
  m.MMControl1.Command(QStringLiteral("Close"));
}

// The piece of the room the hero is in: the jungle's, the journey's, or the town's.
QString Shell::RoomPiece() const {
  const GameState& g = game_.g;
  if (g.gInJunglePath == kYes) return QStringLiteral("JZ95003.MID");
  if (g.gInJourney == kYes) return QStringLiteral("JZ95002.MID");
  return QStringLiteral("ZA95001.MID");
}

void Shell::MusicTimerTick() {
  const QString path = GetAppPath();
  tk::mciSendString(game_.host, QStringLiteral("play ") + path + RoomPiece());
}

void Shell::cmdMusicClick() {
  Main& m = *main_;
  const QString file = RoomPiece();
  m.MusicTimer.setEnabled(true);
  const QString path = GetAppPath();
  if (m.cmdMusic.caption() == kOn) {
    m.MusicTimer.setEnabled(false);
    game_.g.gMusicState = kNo;
    m.cmdMusic.setCaption(kOff);
    for (int piece = 1; piece <= 4; ++piece) StopMusic(piece);
  } else if (m.cmdMusic.caption() == kOff) {
    tk::mciSendString(game_.host, QStringLiteral("play ") + path + file);
    m.MusicTimer.setEnabled(true);
    game_.g.gMusicState = kYes;
    m.cmdMusic.setCaption(kOn);
  }
}
