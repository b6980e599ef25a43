/*
 * Plays MIDI pieces through the player into a WAV file and judges them by how loud the samples are
 * at given moments. The tests move time on themselves: render adds so many seconds of sound, so a
 * moment in the file is the sum of the renders before it. The file is read only after the player
 * is gone, hence the inner scopes and the reset.
 */
#include "toolkit/FluidMusic.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "driver/ScopeExit.h"

namespace {

// What a WAV file holds: 16-bit samples, channels interleaved.
struct Wav {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;

  // The loudest sample between two moments, in seconds from the start.
  int peak(double from, double to) const {
    // A moment becomes a whole frame first and is then multiplied by the channels, so the range
    // starts on the first channel: at 44100 Hz in stereo, 0.5 s is frame 22050 and sample 44100.
    // The end is cut to the samples there are, and an empty range gives 0.
    const size_t a = size_t(from * rate) * size_t(channels);
    const size_t b = std::min(samples.size(), size_t(to * rate) * size_t(channels));
    int loudest = 0;
    for (size_t i = a; i < b; ++i) loudest = std::max(loudest, std::abs(int(samples[i])));
    return loudest;
  }
  // Without a format chunk channels is 0, and the length is then 0 instead of a division by zero.
  double seconds() const { return channels ? double(samples.size()) / channels / rate : 0; }
};

// Walks the chunks from byte 12 on, each a four-letter id and a four-byte length followed by its
// data; ids other than the two wanted are stepped over. A file that cannot be opened or has no
// RIFF/WAVE head gives an empty Wav with no channels.
Wav readWav(const QString& path) {
  Wav wav;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return wav;
  const QByteArray d = file.readAll();
  // The low byte comes first: 0x44, 0xAC makes 0xAC44, which is 44100. The cast to uint8_t keeps
  // bytes above 127 from turning negative and spoiling the upper bits.
  auto u16 = [&](qsizetype at) { return uint16_t(uint8_t(d[at]) | uint8_t(d[at + 1]) << 8); };
  auto u32 = [&](qsizetype at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
  if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return wav;
  for (qsizetype at = 12; at + 8 <= d.size();) {
    const QByteArray id = d.mid(at, 4);
    const qsizetype length = qsizetype(u32(at + 4));
    if (id == "fmt ") {
      EXPECT_EQ(u16(at + 8), 1) << "PCM";
      EXPECT_EQ(u16(at + 22), 16) << "bits per sample";
      wav.channels = u16(at + 10);
      wav.rate = int(u32(at + 12));
    } else if (id == "data") {
      // A length that claims more than the file holds is cut to the bytes present, so the copy
      // stays inside the buffer; an odd last byte is dropped.
      const qsizetype n = std::min(length, d.size() - at - 8) / 2;
      wav.samples.resize(size_t(n));
      std::memcpy(wav.samples.data(), d.constData() + at + 8, size_t(n) * 2);
    }
    // Chunks start at even offsets, and the padding byte is not counted in the length: a length of
    // 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + length + (length & 1);
  }
  return wav;
}

// The pieces, copied into a folder with blanks in its name, as a player's games folder may be.
class FluidMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    ASSERT_TRUE(QDir(tmp_.path()).mkpath(QStringLiteral("My Games/Rozu Ruda")));
    for (const char* piece : {"ZA95001.MID", "JZ95003.MID"}) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(ROZU_MUSIC_DIR "/") + piece, folder() + piece)) << piece;
    }
  }
  QString folder() const { return tmp_.path() + QStringLiteral("/My Games/Rozu Ruda/"); }
  std::string piece(const char* name) const { return (folder() + name).toStdString(); }
  QString wavPath() const { return tmp_.path() + QStringLiteral("/heard.wav"); }
  std::unique_ptr<tk::FluidMusic> player() { return tk::FluidMusic::toWavFile(wavPath().toStdString()); }

  QTemporaryDir tmp_;
};

// The threads of this process, from the system's own count.
int Threads() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
  }
  return -1;
}

// Full scale is 32767: music is far above 1000, the player's silence is exactly 0.
constexpr int kHeard = 1000;

TEST_F(FluidMusicTest, EitherRouteIsHeardAndStopOrCloseSilencesIt) {
  using Command = std::function<void(tk::FluidMusic&)>;
  struct Case {
    const char* name;
    Command start;
    Command silence;
    // The single routes are silenced after the 2.0 s the loop renders; both routes together have
    // already rendered 0.5 s while starting, which makes 2.5.
    double stopsAt;  // seconds into the file
  };
  const std::string town = piece("ZA95001.MID"), jungle = piece("JZ95003.MID");
  const Command openAndPlay = [&](tk::FluidMusic& m) {
    m.open(town);
    m.play();
  };
  const Command commandString = [&](tk::FluidMusic& m) { m.playFile(jungle); };
  // The multimedia control opened the town's piece; a tick sent the jungle's over it.
  const Command bothRoutes = [&](tk::FluidMusic& m) {
    openAndPlay(m);
    m.render(0.5);
    commandString(m);
  };
  const Command stop = [](tk::FluidMusic& m) { m.stop(); };
  const Command close = [](tk::FluidMusic& m) { m.close(); };
  const Case cases[] = {
      {"Open, Play, then Stop", openAndPlay, stop, 2.0},
      {"Open, Play, then Close", openAndPlay, close, 2.0},
      {"play <path>, then Stop", commandString, stop, 2.0},
      {"play <path>, then Close", commandString, close, 2.0},
      {"both routes, then Stop", bothRoutes, stop, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto m = player();
      c.start(*m);
      ASSERT_TRUE(m->ready());
      EXPECT_TRUE(m->playing());
      m->render(2.0);
      c.silence(*m);
      EXPECT_FALSE(m->playing());
      m->render(1.0);
    }
    const Wav wav = readWav(wavPath());
    ASSERT_EQ(wav.channels, 2);
    // One second is rendered after the silencing. Nearly all of it must be in the file, or the
    // check for silence below would have nothing to look at.
    ASSERT_GT(wav.seconds(), c.stopsAt + 0.9);
    // The last 1.5 s before the stop must hold sound. For both routes that is 1.0 to 2.5, wholly
    // after the second piece was sent at 0.5.
    EXPECT_GT(wav.peak(c.stopsAt - 1.5, c.stopsAt), kHeard);
    EXPECT_EQ(wav.peak(c.stopsAt + 0.01, wav.seconds()), 0);
  }
}

TEST_F(FluidMusicTest, PlayStartsTheOpenPieceAgainAfterStopAndNothingAfterClose) {
  auto m = player();
  m->open(piece("ZA95001.MID"));
  m->play();
  m->render(1.0);
  m->stop();
  m->play();
  EXPECT_TRUE(m->playing());
  m->render(1.0);
  m->close();
  m->play();
  EXPECT_FALSE(m->playing());
  m->render(1.0);
  m.reset();
  const Wav wav = readWav(wavPath());
  // The file's first second is the first play, the next one the play after Stop, and the third
  // follows Close, where play has no open piece to start.
  EXPECT_GT(wav.peak(1.0, 2.0), kHeard);
  EXPECT_EQ(wav.peak(2.01, 3.0), 0);
}

TEST_F(FluidMusicTest, WhatCannotBePlayedIsSilentlyNotHeard) {
  struct Case {
    const char* name;
    std::string soundFont;
    std::string file;
    bool ready;
  };
  const Case cases[] = {
      {"no such file", ROZU_SOUNDFONT, piece("NOPE.MID"), true},
      {"not a MIDI file", ROZU_SOUNDFONT, tmp_.path().toStdString(), true},
      {"no soundfont", (tmp_.path() + "/none.sf2").toStdString(), piece("ZA95001.MID"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto m = tk::FluidMusic::toWavFile(wavPath().toStdString(), c.soundFont);
      m->open(c.file);
      m->play();
      m->playFile(c.file);
      EXPECT_FALSE(m->playing());
      m->render(0.5);
      m->stop();
      m->close();
      EXPECT_EQ(m->ready(), c.ready);
    }
    const Wav wav = readWav(wavPath());
    // Without a soundfont the player is not ready, and no demand is made on the file.
    if (c.ready) {
      EXPECT_EQ(wav.peak(0, wav.seconds()), 0);
    }
    // The cases share one path, so the file is removed lest the next case read this one's sound.
    QFile::remove(wavPath());
  }
}

// Loading the soundfont makes no team of threads that would be left spinning on every core:
// it loads on the thread that asks. In a fresh process, so that no earlier test made one.
TEST_F(FluidMusicTest, TheSoundfontLoadsWithoutAThreadTeam) {
  // The style is a flag of the whole test program, so the old value is caught before the change
  // and put back on leaving the test.
  const ScopeExit styleKept([style = GTEST_FLAG_GET(death_test_style)] { GTEST_FLAG_SET(death_test_style, style); });
  // This style starts the test program anew for the child, where "fast" would only fork the
  // running process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int before = Threads();
        auto m = player();
        const bool ready = m->ready();
        std::exit(ready && Threads() == before ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
