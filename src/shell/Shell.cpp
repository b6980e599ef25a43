#include "shell/Shell.h"

#include <QDir>
#include <limits>

#include "shell/AboutBox.h"
#include "shell/Game.h"
#include "shell/HelpWindow.h"
#include "shell/Main.h"
#include "shell/ORVLogo.h"
#include "shell/Options.h"
#include "shell/Titel.h"

Shell::Shell(Game& game)
    : game_(game),
      main_(std::make_unique<Main>(game)),
      orvLogo_(std::make_unique<ORVLogo>(game)),
      titel_(std::make_unique<Titel>(game)),
      aboutBox_(std::make_unique<AboutBox>(game)),
      options_(std::make_unique<Options>(game)) {
  Main& m = *main_;
  m.MusicTimer.Tick = [this] { MusicTimerTick(); };
  m.cmdMusic.Click = [this] { cmdMusicClick(); };
  m.cmdAbout.Click = [this] { aboutBox_->Show(true); };
  m.imgRahmen.DblClick = [this] { aboutBox_->Show(true); };
  m.cmdOptions.Click = [this] { options_->Show(true); };
}

Shell::~Shell() = default;

// Every pause starts with what was drawn on the screen: it is what the player looks at.
void Shell::Delay(int32_t count) {
  // At least one pass: the loop tests after it counts.
  const int64_t passes = std::max<int32_t>(count, 1);
  game_.screen.ShowFrame();
  game_.host.pauseBusy(passes * kDelayPassMicros);
}

// The clock waits end one second later than asked: they wait until start + seconds + 1.
// They measure on a monotonic clock, so midnight does not stop them.
void Shell::WaitSecondsBusy(int seconds) {
  game_.screen.ShowFrame();
  game_.host.pauseBusy((int64_t(seconds) + 1) * 1000000);
}

void Shell::WaitSeconds(int seconds) {
  game_.screen.ShowFrame();
  game_.host.pauseWithEvents((int64_t(seconds) + 1) * 1000000);
}

QString Shell::AddTrailingBackslash(const QString& path) {
  const QChar separator = QDir::separator();
  return path.endsWith(separator) ? path : path + separator;
}

QString Shell::GetAppPath() { return AddTrailingBackslash(game_.host.programFolder()); }

void Shell::TrimSystemMenu(tk::Form& window) {
  // Positions 8, 7 and 5, from the highest down, so the lower ones keep their places.
  std::vector<QString>& menu = window.systemMenu();
  for (size_t position : {8u, 7u, 5u}) {
    if (position < menu.size()) menu.erase(menu.begin() + std::ptrdiff_t(position));
  }
}

int32_t Shell::GetColourCount() {
  // Planes times 2 to the bits per pixel: at 32 bits that is past a 32-bit integer.
  const int bits = std::clamp(game_.host.bitsPerPixel(), 0, 62);
  const int64_t colours = int64_t(game_.host.colourPlanes()) << bits;
  return int32_t(std::min<int64_t>(colours, std::numeric_limits<int32_t>::max()));
}

void Shell::OpenHelp() {
  // Made when first asked for: few players open it, and its text view is costly to build.
  if (!help_) help_ = std::make_unique<HelpWindow>(game_);
  help_->Open(GetAppPath() + QStringLiteral("rozuruda.hlp"));
}

void Shell::QuitGame() {
  main_->Hide();
  aboutBox_->Load();
  aboutBox_->setCaption(QStringLiteral("Thank you for playing Rozu Ruda 95"));
  aboutBox_->Show(true);
  for (int piece = 1; piece <= 4; ++piece) StopMusic(piece);
  game_.host.endProgram();
}
