/*
 * Checks which music commands the game sends and when, and then the MIDI files themselves. The
 * headless host records each command as text, musicCalls picks out the music, and clearCalls
 * before a step limits the list to that step. Three things are kept apart throughout: the piece
 * that is sent, the state of the music button, and MusicTimer, whose period can be set while it
 * stands still. The last part reads the files and compares their lengths with those periods.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "driver/Driver.h"
#include "shell/Shell.h"

namespace {

// The music commands the game sent since the last clearCalls, in order.
std::vector<std::string> musicCalls(const tk::HeadlessHost& host) {
  std::vector<std::string> out;
  for (const std::string& call : host.calls()) {
    // The blank belongs to the prefix, so only commands with something after the word are taken.
    // Other host calls, such as "modal AboutBox", are left out.
    if (call.rfind("music ", 0) == 0) out.push_back(call);
  }
  return out;
}

const std::vector<std::string> kStopFourTimes = {"music stop", "music close", "music stop", "music close",
                                                 "music stop", "music close", "music stop", "music close"};

// Puts the hero in a room by its flag alone, as the room entries leave it.
void putHeroIn(Driver& d, int16 GameState::*room) {
  // Start-up has set this flag. It is cleared first, so that the house street can still be passed
  // as the room and ends up set.
  d.g().gInHouseStreet = kNo;
  d.g().*room = kYes;
}

struct RoomPiece {
  const char* room;
  int16 GameState::*flag;
  const char* file;
};
// Four of the six rooms share the town piece; the journey and the jungle path have their own.
const RoomPiece kRoomPieces[] = {
    {"house street", &GameState::gInHouseStreet, "ZA95001.MID"},
    {"bus departure", &GameState::gInBusDeparture, "ZA95001.MID"},
    {"journey", &GameState::gInJourney, "JZ95002.MID"},
    {"hotel", &GameState::gInHotel, "ZA95001.MID"},
    {"jungle path", &GameState::gInJunglePath, "JZ95003.MID"},
    {"harbour", &GameState::gInHarbour, "ZA95001.MID"},
};

}  // namespace

TEST(Music, StartUpPlaysTheTownPieceAndTheTimerSendsItAgainEveryFiftyNineSeconds) {
  Driver d;
  d.host.setProgramFolder(QStringLiteral("/home/player/My Games/Rozu Ruda"));  // blanks stay whole
  d.Start();
  // Start-up opens the piece and plays it in two commands, whereas a timer tick sends a single
  // playFile.
  EXPECT_EQ(musicCalls(d.host), (std::vector<std::string>{
                                    "music open /home/player/My Games/Rozu Ruda/ZA95001.MID",
                                    "music play",
                                }));
  Main& m = d.main();
  EXPECT_EQ(m.cmdMusic.caption(), " MUSIC ");
  EXPECT_EQ(d.g().gMusicState, kYes);
  EXPECT_TRUE(m.MusicTimer.running());
  EXPECT_EQ(m.MusicTimer.interval(), 59000);

  d.host.clearCalls();
  // Goes to 118100 ms on the host's clock: two periods of 59000 and a little over, less the time
  // start-up has used. That gives exactly two ticks.
  d.Advance(int(2 * 59000 + 100 - d.host.nowMs()));  // it counts from the load of Main
  EXPECT_EQ(musicCalls(d.host), (std::vector<std::string>{
                                    "music playFile /home/player/My Games/Rozu Ruda/ZA95001.MID",
                                    "music playFile /home/player/My Games/Rozu Ruda/ZA95001.MID",
                                }));
}

TEST(Music, ATimerTickSendsThePieceOfTheRoom) {
  for (const RoomPiece& r : kRoomPieces) {
    SCOPED_TRACE(r.room);
    // A new game for each room, so no flag or timer is carried over from the one before.
    Driver d;
    d.Start();
    putHeroIn(d, r.flag);
    d.host.clearCalls();
    // The tick is called directly, which tests the choice of piece without waiting for the timer.
    d.Do([&] { d.game->shell->MusicTimerTick(); });
    EXPECT_EQ(musicCalls(d.host), std::vector<std::string>{std::string("music playFile /rozuruda/") + r.file});
  }
}

TEST(Music, TheJunglePathOutranksTheJourney) {
  Driver d;
  d.Start();
  // The house street's flag is still set from start-up, so the jungle path wins over two other
  // rooms here.
  d.g().gInJourney = kYes;
  d.g().gInJunglePath = kYes;
  d.host.clearCalls();
  d.Do([&] { d.game->shell->MusicTimerTick(); });
  EXPECT_EQ(musicCalls(d.host), std::vector<std::string>{"music playFile /rozuruda/JZ95003.MID"});
}

TEST(Music, MusicOffStopsEverythingAndMusicOnSendsTheRoomsPiece) {
  for (const RoomPiece& r : kRoomPieces) {
    SCOPED_TRACE(r.room);
    Driver d;
    d.Start();
    putHeroIn(d, r.flag);
    Main& m = d.main();

    d.host.clearCalls();
    d.Click(m.cmdMusic);
    // The blanks around the caption mark the music as on; without them it is off.
    EXPECT_EQ(m.cmdMusic.caption(), "MUSIC");
    EXPECT_EQ(d.g().gMusicState, kNo);
    EXPECT_FALSE(m.MusicTimer.running());
    EXPECT_EQ(musicCalls(d.host), kStopFourTimes);

    d.host.clearCalls();
    // Five minutes would hold five ticks of the town piece's 59 seconds, so a timer left running
    // would show.
    d.Advance(5 * 60000);  // off stays off
    EXPECT_TRUE(musicCalls(d.host).empty());

    d.Click(m.cmdMusic);
    EXPECT_EQ(m.cmdMusic.caption(), " MUSIC ");
    EXPECT_EQ(d.g().gMusicState, kYes);
    EXPECT_TRUE(m.MusicTimer.running());
    // Switching on sends the piece at once and does not wait for the first tick.
    EXPECT_EQ(musicCalls(d.host), std::vector<std::string>{std::string("music playFile /rozuruda/") + r.file});
  }
}

TEST(Music, StopMusicDisablesTheTimerUntilMusicIsSwitchedOffAndOn) {
  Driver d;
  d.Start();
  Shell& shell = *d.game->shell;
  Main& m = d.main();

  // Into the jungle: stopped first, its own piece later in the entry.
  putHeroIn(d, &GameState::gInJunglePath);
  d.host.clearCalls();
  d.Do([&] {
    // StopMusic halts the timer, and PlayMusic then sets the new period without starting it. The
    // order of the calls is also the order of the commands expected below.
    shell.StopMusic(1);
    shell.PlayMusic(3);
  });
  EXPECT_EQ(musicCalls(d.host), (std::vector<std::string>{"music stop", "music close",
                                                          "music open /rozuruda/JZ95003.MID", "music play"}));
  EXPECT_FALSE(m.MusicTimer.running());
  EXPECT_EQ(m.MusicTimer.interval(), 25000);

  // The piece is started once; nothing repeats it.
  d.host.clearCalls();
  // A running timer would tick seven times in these 180 seconds at 25 seconds each.
  d.Advance(3 * 60000);
  EXPECT_TRUE(musicCalls(d.host).empty());

  // Off and on again: the timer runs with the jungle's period from the click on.
  d.Click(m.cmdMusic);
  d.Click(m.cmdMusic);
  // Removes the piece sent by the second click, leaving just the two ticks of the next 50 seconds.
  d.host.clearCalls();
  d.Advance(50000 + 100);
  EXPECT_EQ(musicCalls(d.host), (std::vector<std::string>{"music playFile /rozuruda/JZ95003.MID",
                                                          "music playFile /rozuruda/JZ95003.MID"}));
}

TEST(Music, PlayMusicAfterMusicOffPlaysAlthoughTheButtonReadsMusic) {
  Driver d;
  d.Start();
  Main& m = d.main();
  // Switches the music off by the button. PlayMusic does not ask for that state: it plays and
  // leaves both caption and timer as they are.
  d.Click(m.cmdMusic);
  putHeroIn(d, &GameState::gInHarbour);
  d.host.clearCalls();
  d.Do([&] {
    d.game->shell->StopMusic(1);
    d.game->shell->PlayMusic(1);
  });
  EXPECT_EQ(musicCalls(d.host), (std::vector<std::string>{"music stop", "music close",
                                                          "music open /rozuruda/ZA95001.MID", "music play"}));
  EXPECT_EQ(m.cmdMusic.caption(), "MUSIC");
  EXPECT_FALSE(m.MusicTimer.running());
  EXPECT_EQ(m.MusicTimer.interval(), 59000);
}

TEST(Music, PlayMusicSetsTheRepeatPeriodWithoutStartingTheTimer) {
  // Piece number and period in milliseconds. The same periods appear in seconds in the test of the
  // MIDI files below.
  const std::pair<int, int> periods[] = {{1, 59000}, {2, 2821}, {3, 25000}, {4, 31460}};
  for (const auto& [piece, period] : periods) {
    SCOPED_TRACE(piece);
    Driver d;
    d.Start();
    // Start-up has the timer running and PlayMusic does not stop it, so StopMusic has to come
    // first.
    d.Do([&] { d.game->shell->StopMusic(piece); });
    d.Do([&] { d.game->shell->PlayMusic(piece); });
    EXPECT_EQ(d.main().MusicTimer.interval(), period);
    EXPECT_FALSE(d.main().MusicTimer.running());
  }
}

TEST(Music, TheWaysOutCloseTheMusicAfterTheGoodbyeBox) {
  struct Case {
    const char* name;
    std::function<void(Driver&)> quit;
    std::vector<std::string> music;
  };
  // The two ways send different commands: the answered question closes the music once, QuitGame
  // stops and closes it four times.
  const Case cases[] = {
      {"the quit question answered Yes",
       [](Driver& d) {
         // The answer is laid ready before the click, because the question is asked during it.
         d.host.answerNextBox(tk::BoxAnswer::Yes);
         d.Click(d.main().cmdQuit);
       },
       {"music close"}},
      {"QuitGame", [](Driver& d) { d.Do([&] { d.game->shell->QuitGame(); }); }, kStopFourTimes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d;
    d.Start();
    // Closes the good-bye box as the player would; it is modal and the way out waits for it.
    d.host.onModal(QStringLiteral("AboutBox"), [](tk::Form& f) { f.Unload(); });
    d.host.clearCalls();
    c.quit(d);
    ASSERT_TRUE(d.ended());
    EXPECT_EQ(musicCalls(d.host), c.music);
    // The player has read the good-bye box before the music goes.
    const auto& calls = d.host.calls();
    const auto about = std::find(calls.begin(), calls.end(), "modal AboutBox");
    const auto firstMusic = std::find_if(calls.begin(), calls.end(), [](const std::string& s) {
      return s.rfind("music ", 0) == 0;
    });
    // If the box never appeared, about is the end of the list and the comparison fails.
    EXPECT_LT(about, firstMusic);
    EXPECT_EQ(calls.back(), "end");
  }
}

// ---- The pieces themselves, read from the compiled MIDI files ----

namespace {

struct Piece {
  double seconds = 0;          // to the last note's end
  std::set<int> programs;      // General MIDI programs of the melodic channels
  bool drums = false;          // notes on the percussion channel
  int melodicChannels = 0;
};

// A standard MIDI file, just far enough to time it: the tempo map and the last note.
Piece readMidi(const QString& path) {
  Piece piece;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // Records the failure and goes on, since the fatal checks of the test library cannot be used
    // in a function that returns a value.
    ADD_FAILURE() << "no file " << path.toStdString();
    return piece;
  }
  const QByteArray d = file.readAll();
  // Past the end of the data it gives 0, so a file cut short cannot lead to a read outside the
  // array.
  const auto byte = [&](qsizetype i) { return i < d.size() ? int(uint8_t(d[i])) : 0; };
  // Reads n bytes with the highest first: 0x01 0xE0 gives 480.
  const auto be = [&](qsizetype i, int n) {
    uint32_t v = 0;
    for (int k = 0; k < n; ++k) v = v << 8 | uint32_t(byte(i + k));
    return v;
  };
  // Each byte carries seven bits, and its top bit says that another follows: 0x81 0x48 gives 1 *
  // 128 + 72 = 200. The position is passed by reference and ends up behind the number.
  const auto vlq = [&](qsizetype& i) {
    uint32_t v = 0;
    for (int b = 0x80; b & 0x80;) v = v << 7 | uint32_t((b = byte(i++)) & 0x7f);
    return v;
  };
  if (!d.startsWith("MThd")) {
    ADD_FAILURE() << "not a MIDI file " << path.toStdString();
    return piece;
  }
  const uint32_t tracks = be(10, 2), division = be(12, 2);
  std::multimap<uint32_t, uint32_t> tempos;  // tick -> microseconds per quarter
  std::set<int> channels;
  uint32_t lastTick = 0;
  // The first track follows the header, whose length is read from the file: with the usual 6 bytes
  // it starts at 14.
  qsizetype at = 8 + qsizetype(be(4, 4));
  for (uint32_t t = 0; t < tracks && at + 8 <= d.size(); ++t) {
    const qsizetype end = at + 8 + qsizetype(be(at + 4, 4));
    qsizetype i = at + 8;
    uint32_t tick = 0;
    // Kept from event to event, because a MIDI event may leave out its status byte when it is the
    // same as the last one.
    int status = 0;
    while (i < end) {
      // The file stores the distance from the event before, so the distances are added up to an
      // absolute tick.
      tick += vlq(i);
      if (byte(i) == 0xff) {
        const int type = byte(i + 1);
        i += 2;
        const uint32_t length = vlq(i);
        // Only the tempo matters among the meta events. It is read before the position moves on
        // over the data.
        if (type == 0x51) tempos.emplace(tick, be(i, 3));
        i += qsizetype(length);
        continue;
      }
      if (byte(i) == 0xf0 || byte(i) == 0xf7) {
        ++i;
        i += qsizetype(vlq(i));
        continue;
      }
      if (byte(i) & 0x80) status = byte(i++);
      const int kind = status & 0xf0, channel = status & 0x0f;
      if (kind == 0xc0) piece.programs.insert(byte(i));
      if (kind == 0x90 || kind == 0x80) {
        // Note-off counts as well as note-on, so the last tick is the end of a note and not just
        // its start.
        lastTick = std::max(lastTick, tick);
        // Channels count from 0 here, so 9 is the one known as channel 10, the percussion.
        if (channel == 9) piece.drums = true;
        else channels.insert(channel);
      }
      // Program change and channel pressure have one data byte, the other channel messages two. A
      // wrong count would misread everything after it.
      i += (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
    }
    at = end;
  }
  piece.melodicChannels = int(channels.size());
  double seconds = 0;
  // Half a second per quarter is the standard's tempo until the file sets one.
  uint32_t tick = 0, tempo = 500000;
  for (const auto& [when, value] : tempos) {
    // The map is sorted by tick over all tracks. A change at or after the last note no longer
    // affects the length.
    if (when >= lastTick) break;
    // Each stretch is timed with the tempo valid before the change: 480 ticks at 480 per quarter
    // and 500000 microseconds make 0.5 s. The conversion to double comes first, as 48000 ticks
    // times 500000 would not fit into 32 bits.
    seconds += double(when - tick) * tempo / division / 1e6;
    tick = when;
    tempo = value;
  }
  piece.seconds = seconds + double(lastTick - tick) * tempo / division / 1e6;
  return piece;
}

}  // namespace

TEST(MusicPieces, EachEndsBeforeItsRepeatAndHasABand) {
  struct Case {
    const char* file;
    double shortest, period;
  };
  // The town theme and the credits nearly fill their periods; the jingle is about 2.8 s.
  const Case cases[] = {
      {"ZA95001.MID", 50.0, 59.0},
      {"JZ95002.MID", 2.6, 2.821},
      {"JZ95003.MID", 20.0, 25.0},
      {"ZI95004.MID", 27.0, 31.46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Piece p = readMidi(QStringLiteral(ROZU_MUSIC_DIR "/") + c.file);
    EXPECT_GT(p.seconds, c.shortest);
    // A piece longer than its period would be cut off by its own repeat.
    EXPECT_LT(p.seconds, c.period);
    EXPECT_GE(p.melodicChannels, 3);
    EXPECT_GE(p.programs.size(), 3u);
    EXPECT_TRUE(p.drums);
  }
}
