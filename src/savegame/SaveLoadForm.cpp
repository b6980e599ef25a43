/*
 * Lets the player save the running game into one of three slots or load one from them. OnLoad
 * notes the room, origin and figure size of the running game first; then SaveOK writes a record
 * from the shared GameState, LoadOK replaces that state with a decoded one, and PlayClick leaves
 * without doing either. When they succeed, all three end in Unload, so OnUnload is the one place
 * that brings the main window back, unless backToGameOver_ keeps it hidden.
 */
#include "savegame/SaveLoadForm.h"

#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveGameRecord.h"
#include "savegame/SaveSlots.h"
#include "scenes/RoomFlags.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/CodePage.h"
#include "toolkit/Twips.h"

namespace {
const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kFrameGrey(0x80, 0x80, 0x80);  // colour value 8421504
constexpr int kEnter = 13;
}  // namespace

// The rows are built inside picSave or picLoad, so hiding a box hides its rows. Both boxes start
// at (360, 0), so only one may show at a time. Members are built in the order the header declares
// them: each box must stay declared before the controls that use its inside().
SaveLoadForm::SaveLoadForm(Game& game)
    : tk::Form(game.screen, QStringLiteral("SaveLoadForm"), 3795, 1830, Frame::Caption),
      lblNum1(widget(), "lblNum1", 120, 130, 255, 255, "1."),
      lblNum2(widget(), "lblNum2", 120, 610, 255, 255, "2."),
      lblNum3(widget(), "lblNum3", 120, 1090, 255, 255, "3."),
      picSave(widget(), "picSave", 360, 0, 3375, 1455, kGrey),
      txtSave1(picSave.inside(), "txtSave1", 0, 120, 2415, 210, 20),
      txtSave2(picSave.inside(), "txtSave2", 0, 600, 2415, 210, 20),
      txtSave3(picSave.inside(), "txtSave3", 0, 1080, 2415, 210, 20),
      cmdOKSave1(picSave.inside(), "cmdOKSave1", 2520, 120, 735, 255, "OK"),
      cmdOKSave2(picSave.inside(), "cmdOKSave2", 2520, 600, 735, 255, "OK"),
      cmdOKSave3(picSave.inside(), "cmdOKSave3", 2520, 1080, 735, 255, "OK"),
      picLoad(widget(), "picLoad", 360, 0, 3375, 1430, kGrey),
      lblLoad1(picLoad.inside(), "lblLoad1", 0, 150, 2415, 210, {}, false),
      lblLoad2(picLoad.inside(), "lblLoad2", 0, 630, 2415, 210, {}, false),
      lblLoad3(picLoad.inside(), "lblLoad3", 0, 1120, 2415, 210, {}, false),
      cmdOKLoad1(picLoad.inside(), "cmdOKLoad1", 2520, 120, 735, 255, "OK"),
      cmdOKLoad2(picLoad.inside(), "cmdOKLoad2", 2520, 600, 735, 255, "OK"),
      cmdOKLoad3(picLoad.inside(), "cmdOKLoad3", 2520, 1080, 735, 255, "OK"),
      cmdPlay(widget(), "cmdPlay", 360, 1485, 3255, 255, "Back to Varo"),
      Zeit1(game.host, "Zeit1", 1, false),
      game_(game) {
  setBackColor(kGrey);
  picSave.setVisible(false);
  picLoad.setVisible(false);
  for (int slot = 1; slot <= 3; ++slot) {
    // slot is captured by value because the handler outlives the loop. key is a reference: the
    // caller gets 0 back in place of Enter.
    txtSave(slot).KeyPress = [this, slot](int& key) {
      if (key != kEnter) return;
      key = 0;
      SaveOK(slot);
    };
  }
  // Escape presses the way back, and so does a close that the window manager offers anyway.
  EscapeKey = [this] { PressEscape(); };
  WindowManagerClose = [this] { PressEscape(); };
  cmdOKSave1.Click = [this] { SaveOK(1); };
  cmdOKSave2.Click = [this] { SaveOK(2); };
  cmdOKSave3.Click = [this] { SaveOK(3); };
  cmdOKLoad1.Click = [this] { LoadOK(1); };
  cmdOKLoad2.Click = [this] { LoadOK(2); };
  cmdOKLoad3.Click = [this] { LoadOK(3); };
  cmdPlay.Click = [this] { PlayClick(); };
  Zeit1.Tick = [this] { Zeit1Tick(); };
}

tk::TextBox& SaveLoadForm::txtSave(int slot) {
  return slot == 1 ? txtSave1 : slot == 2 ? txtSave2 : txtSave3;
}

tk::Label& SaveLoadForm::lblLoad(int slot) { return slot == 1 ? lblLoad1 : slot == 2 ? lblLoad2 : lblLoad3; }

void SaveLoadForm::setBackToGameOver(bool on) {
  backToGameOver_ = on;
  cmdPlay.setCaption(on ? QStringLiteral("Back") : QStringLiteral("Back to Varo"));
}

void SaveLoadForm::OnLoad() {
  GameState& g = game_.g;
  SaveGame& save = *game_.savegame;
  Puzzles& puzzles = *game_.puzzles;
  if (puzzles.gameOver().loaded()) puzzles.gameOver().Unload();
  g.gSaveLoadFormRef = this;
  game_.shell->TrimSystemMenu(*this);
  // Erased from the highest position down, since each removal shifts the entries after it: taking
  // 0 first would move the old 3 and 4 to 2 and 3.
  for (int position : {4, 3, 0}) {
    if (size_t(position) < systemMenu().size()) systemMenu().erase(systemMenu().begin() + position);
  }
  picLoad.setAutoRedraw(true);
  for (tk::Label* label : {&lblLoad1, &lblLoad2, &lblLoad3}) DrawSunkenFrame(*label, picLoad);
  picLoad.setAutoRedraw(false);
  picSave.setAutoRedraw(true);
  for (tk::TextBox* text : {&txtSave1, &txtSave2, &txtSave3}) DrawSunkenFrame(*text, picSave);
  picSave.setAutoRedraw(false);
  mOriginXBefore = g.gFigureRight[0];
  mOriginYBefore = g.gFigureRight[1];
  Centre();
  // LoadOK copies this along with the rest of the state and ReadRecord sets gFigureSizeAfterLoad,
  // so after a load g holds both sizes.
  g.gFigureSizeBeforeLoad = g.gFigureSize;
  mRoomToSave = save.GetCurrentRoom();
  g.gLoadedOriginX = 0;
  g.gLoadedOriginY = 0;
  Zeit1.setEnabled(true);
}

// Runs once per opening, as it turns its own timer off. The focus depends on which box the opener
// has shown, and both start hidden, so it is set here and not in OnLoad.
void SaveLoadForm::Zeit1Tick() {
  if (picLoad.visible()) {
    cmdOKLoad1.widget()->setFocus();
  } else if (picSave.visible()) {
    txtSave1.SetFocus();
  }
  Zeit1.setEnabled(false);
}

// Narrows the control to make room for a four-pixel border, then draws that border in the box. A
// control at pixel 0 and 161 wide becomes L = 4, W = 153, so the outermost columns are L - 4 = 0
// and L + W + 3 = 160, the span it had before. The height is kept, so the border reaches four
// pixels above and below.
void SaveLoadForm::DrawSunkenFrame(tk::Control& control, tk::PictureBox& box) {
  using tk::twips;
  control.Move(control.left() + twips(4), control.top(), control.width() - twips(8), control.height());
  const int L = tk::px(control.left()), T = tk::px(control.top()), W = tk::px(control.width()),
            H = tk::px(control.height());
  const auto line = [&](int x1, int y1, int x2, int y2, QColor c) {
    box.DrawLine(twips(x1), twips(y1), twips(x2), twips(y2), c);
  };
  const auto filled = [&](int x1, int y1, int x2, int y2, QColor c) {
    box.setFillColor(c);
    box.setFillSolid(true);
    box.DrawBox(twips(x1), twips(y1), twips(x2), twips(y2), c, true);
  };
  filled(L, T - 1, L + W - 1, T - 2, Qt::white);
  filled(L, T + H, L + W - 1, T + H + 1, Qt::white);
  // Grey and black along the top and left, white along the bottom and right: this makes the field
  // look sunken.
  line(L - 3, T - 3, L + W + 3, T - 3, Qt::black);
  line(L - 4, T - 4, L + W + 4, T - 4, kFrameGrey);
  line(L - 4, T + H + 3, L + W + 4, T + H + 3, Qt::white);
  filled(L - 1, T - 2, L - 2, T + H + 1, Qt::white);
  filled(L + W, T - 2, L + W + 1, T + H + 1, Qt::white);
  line(L - 3, T - 3, L - 3, T + H + 2, Qt::black);
  line(L - 4, T - 3, L - 4, T + H + 3, kFrameGrey);
  line(L + W + 3, T - 3, L + W + 3, T + H + 3, Qt::white);
}

void SaveLoadForm::SaveOK(int slot) {
  GameState& g = game_.g;
  // This variable does not hide the namespace in save::Slot below: a name before :: is looked up
  // among namespaces and types only.
  SaveGame& save = *game_.savegame;
  const QString name = txtSave(slot).text().trimmed();
  if (name.isEmpty()) {
    save.SayUglyName();
    return;
  }
  FixedString<20>& slotName = g.*save::Slot(slot).name;
  // The field is overwritten before the file is written, because the description is taken from it;
  // a failed write puts this name back.
  const FixedString<20> oldName = slotName;
  slotName = name;
  const QByteArray description = tk::ToCodePage(slotName.qstr().trimmed());
  game_.host.setHourglass(true);
  g.gInJourney = 0;
  const bool saved = save::WriteSlotFile(game_.host.files(), save.Folder(), slot,
                                         save::WriteRecord(g, mRoomToSave, description));
  game_.host.setHourglass(false);
  if (!saved) {
    // The old save in this slot is still whole; the player may try again or elsewhere.
    slotName = oldName;
    game_.MsgBox(QStringLiteral("<") + name + QStringLiteral("> could not be saved. The game in this slot is kept."),
                 QStringLiteral("Save Game"), tk::BoxButtons::Ok, tk::BoxIcon::Information);
    return;
  }
  // Hidden before the message and unloaded after it, so OnUnload runs only when the message is
  // done.
  Hide();
  game_.MsgBox(QStringLiteral("<") + name + QStringLiteral(">") + QStringLiteral(" successfully saved."),
               QStringLiteral("Save Game"), tk::BoxButtons::Ok, tk::BoxIcon::Information);
  Unload();
}

void SaveLoadForm::LoadOK(int slot) {
  GameState& g = game_.g;
  Main& m = game_.main();
  SaveGame& save = *game_.savegame;
  Scenes& scenes = *game_.scenes;
  // The whole record is looked at before anything of the running game is touched.
  using Found = tk::FileSystem::Found;
  const tk::FileSystem::Contents slotFile = save::ReadSlotFile(game_.host.files(), save.Folder(), slot);
  if (slotFile.found == Found::Nothing ||
      (slotFile.found == Found::File && lblLoad(slot).caption().trimmed().isEmpty())) {
    save.SayNoGameSaved();
    return;
  }
  if (slotFile.found == Found::Unreadable) {
    save.SayCannotRead();
    return;
  }
  // Read once, into a state of its own: the running game changes only below.
  GameState loaded = g;
  std::optional<save::LoadedRecord> record;
  // Found values other than File leave record empty and end in SayWrongFile, like a file that
  // ReadRecord turns down.
  if (slotFile.found == Found::File) record = save::ReadRecord(slotFile.bytes, loaded);
  if (!record) {
    save.SayWrongFile();
    return;
  }
  // Asked while g still describes the running game; ClearRoomFlags below wipes this flag.
  if (g.gInPlayhouseStreet == kYes) {
    m.Blinken.setEnabled(false);
    m.PlayBlink.setVisible(false);
    m.PlayGirlWeg.setVisible(false);
  }
  scenes.CloseCurtains();
  Hide();
  game_.host.setHourglass(true);
  scenes.ClearRoomFlags();
  save.HideInventoryItems();
  // The record holds no room flags: the loaded game takes the running one's, cleared above,
  // and is in no room until its own is entered.
  for (int room = 0; room < kRoomCount; ++room) RoomFlag(loaded, room) = RoomFlag(g, room);
  // Replaces the whole state. Fields the record lacks keep their values from the copy made above,
  // and anything changed in g since that copy is lost, apart from the room flags just carried
  // over.
  g = loaded;
  mLoadedRoom = record->room;
  g.gSentencePrefix.clear();
  g.gHoverNameShown = 0;
  save.RestoreRoomAfterLoad();
  save.AdjustFigureAfterLoad();
  // The room was set up behind closed curtains. For the playhouse street they are not opened here.
  if (g.gInPlayhouseStreet == 0) scenes.OpenCurtains();
  game_.host.setHourglass(false);
  // Must come before Unload: with the flag set, OnUnload returns early and the loaded game would
  // not get its main window.
  backToGameOver_ = false;
  Unload();
}

void SaveLoadForm::PlayClick() {
  GameState& g = game_.g;
  g.gLoadedOriginX = 0;
  g.gLoadedOriginY = 0;
  const bool toGameOver = backToGameOver_;
  Unload();
  if (toGameOver) game_.puzzles->gameOver().Show();
}

void SaveLoadForm::PressEscape() {
  if (cmdPlay.visible() && cmdPlay.enabled()) PlayClick();
}

void SaveLoadForm::OnUnload(bool& cancel) {
  (void)cancel;
  Zeit1.setEnabled(false);
  Hide();
  // Enabled again for the next opening, because PressEscape ignores a disabled button.
  cmdPlay.setEnabled(true);
  Main& m = game_.main();
  // Back to the game-over window: the dead game stays hidden and keeps its ending number.
  if (backToGameOver_) return;
  if (!m.shown()) m.Show();
  game_.g.gRedrawOnActivate = kYes;
}
