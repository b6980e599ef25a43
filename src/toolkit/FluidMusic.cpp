#include "toolkit/FluidMusic.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <cmath>
#include <mutex>
#include <string_view>
#include <vector>

namespace tk {

namespace {

// The synthesizer loads its soundfont through OpenMP, by default with a team of threads as
// large as the machine, which spin on every core after each burst of work. It renders on one
// core, and it loads on the one thread that asks for it: with no team there is nothing to
// spin. (The wait policy cannot be set from here: the OpenMP library reads it only from the
// environment the program was started with.)
void oneOpenMpThread() {
  using SetNumThreads = void (*)(int);
  if (auto set = reinterpret_cast<SetNumThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
}

// The outputs worth trying on a Linux desktop, in order. JACK is left out: trying it can
// start a sound server of its own.
constexpr const char* kAudioDrivers[] = {"pipewire", "pulseaudio", "alsa"};

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Music that cannot be played is not heard, and nothing is said about it: neither
// fluidsynth nor the ALSA library under it (which complains of a missing sound card on its
// own) may write to the terminal.
void silenceLogs() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
    using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) set(&quietAlsa);
  });
}

bool driverBuiltIn(fluid_settings_t* settings, const char* name) {
  struct Search {
    const char* name;
    bool found;
  } search{name, false};
  fluid_settings_foreach_option(settings, "audio.driver", &search, [](void* data, const char*, const char* option) {
    auto* s = static_cast<Search*>(data);
    if (std::string_view(option) == s->name) s->found = true;
  });
  return search.found;
}

}  // namespace

// The synth and its output. The audio thread renders under the same lock that the game
// holds while it swaps players, so a player is never deleted while it is being played.
struct FluidMusic::Engine {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  fluid_file_renderer_t* renderer = nullptr;
  fluid_player_t* player = nullptr;
  std::mutex lock;

  ~Engine() {
    if (driver) delete_fluid_audio_driver(driver);  // first: no more rendering
    if (renderer) delete_fluid_file_renderer(renderer);
    if (player) delete_fluid_player(player);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }

  static int renderAudio(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
    auto* e = static_cast<Engine*>(data);
    std::lock_guard<std::mutex> hold(e->lock);
    if (!e->synth) return FLUID_OK;  // the output is open before the synth: silence till then
    if (nfx > 0 || nout < 2) return fluid_synth_process(e->synth, len, nfx, fx, nout, out);
    // No effect buffers of its own: reverb and chorus go into the dry ones.
    float* effects[4] = {out[0], out[1], out[0], out[1]};
    return fluid_synth_process(e->synth, len, 4, effects, nout, out);
  }

  // Stops the player and cuts every voice at once, not in its release, and the echo of
  // the reverb and chorus with it.
  void silence() {
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
      player = nullptr;
    }
    fluid_synth_all_sounds_off(synth, -1);
    effects(false);
  }

  void effects(bool on) {
    fluid_synth_reverb_on(synth, -1, on);
    fluid_synth_chorus_on(synth, -1, on);
  }
};

FluidMusic::FluidMusic(std::string soundFont) : soundFont_(std::move(soundFont)) {}

FluidMusic::FluidMusic(std::string soundFont, std::string wavPath)
    : soundFont_(std::move(soundFont)), wavPath_(std::move(wavPath)) {}

std::unique_ptr<FluidMusic> FluidMusic::toWavFile(std::string wavPath, std::string soundFont) {
  return std::unique_ptr<FluidMusic>(new FluidMusic(std::move(soundFont), std::move(wavPath)));
}

FluidMusic::~FluidMusic() = default;

FluidMusic::Engine* FluidMusic::engine() {
  if (tried_) return engine_.get();
  tried_ = true;
  silenceLogs();
  auto e = std::make_unique<Engine>();
  e->settings = new_fluid_settings();
  if (!e->settings) return nullptr;
  // The player keeps time by the samples rendered: no timer thread of its own.
  fluid_settings_setstr(e->settings, "player.timing-source", "sample");
  fluid_settings_setint(e->settings, "synth.lock-memory", 0);
  fluid_settings_setint(e->settings, "synth.cpu-cores", 1);  // renders on the output's own thread
  const bool toFile = !wavPath_.empty();
  if (toFile) {
    fluid_settings_setstr(e->settings, "audio.file.name", wavPath_.c_str());
    fluid_settings_setstr(e->settings, "audio.file.type", "wav");
  } else {
    // The output first: where no music can be heard, neither the synth is made nor the
    // soundfont loaded in vain.
    for (const char* name : kAudioDrivers) {
      if (!driverBuiltIn(e->settings, name)) continue;
      fluid_settings_setstr(e->settings, "audio.driver", name);
      e->driver = new_fluid_audio_driver2(e->settings, &Engine::renderAudio, e.get());
      if (e->driver) break;
    }
    if (!e->driver) return nullptr;
  }
  {
    std::lock_guard<std::mutex> hold(e->lock);
    e->synth = new_fluid_synth(e->settings);
  }
  if (!e->synth) return nullptr;
  oneOpenMpThread();
  if (fluid_synth_sfload(e->synth, soundFont_.c_str(), 1) == FLUID_FAILED) return nullptr;
  if (toFile) {
    e->renderer = new_fluid_file_renderer(e->synth);
    if (!e->renderer) return nullptr;
  }
  engine_ = std::move(e);
  return engine_.get();
}

bool FluidMusic::ready() { return engine() != nullptr; }

void FluidMusic::start(const std::string& path) {
  Engine* e = engine();
  if (!e) return;
  std::lock_guard<std::mutex> hold(e->lock);
  e->silence();
  // The path goes to the player whole, blanks and all.
  if (!fluid_is_midifile(path.c_str())) return;
  e->player = new_fluid_player(e->synth);
  if (!e->player) return;
  e->effects(true);
  if (fluid_player_add(e->player, path.c_str()) != FLUID_OK || fluid_player_play(e->player) != FLUID_OK) {
    delete_fluid_player(e->player);
    e->player = nullptr;
  }
}

void FluidMusic::open(const std::string& path) {
  openPath_.clear();
  if (engine() && fluid_is_midifile(path.c_str())) openPath_ = path;
}

void FluidMusic::play() {
  if (!openPath_.empty()) start(openPath_);
}

void FluidMusic::stop() {
  if (!engine_) return;  // nothing was ever played
  std::lock_guard<std::mutex> hold(engine_->lock);
  engine_->silence();
}

void FluidMusic::close() {
  stop();
  openPath_.clear();
}

void FluidMusic::playFile(const std::string& path) { start(path); }

bool FluidMusic::playing() {
  if (!engine_) return false;
  std::lock_guard<std::mutex> hold(engine_->lock);
  return engine_->player && fluid_player_get_status(engine_->player) == FLUID_PLAYER_PLAYING;
}

void FluidMusic::render(double seconds) {
  Engine* e = engine();
  if (!e || !e->renderer) return;
  double rate = 44100;
  int period = 64;
  fluid_settings_getnum(e->settings, "synth.sample-rate", &rate);
  fluid_settings_getint(e->settings, "audio.period-size", &period);
  const long blocks = long(std::ceil(seconds * rate / period));
  std::lock_guard<std::mutex> hold(e->lock);
  for (long i = 0; i < blocks; ++i) {
    if (fluid_file_renderer_process_block(e->renderer) != FLUID_OK) break;
  }
}

}  // namespace tk
