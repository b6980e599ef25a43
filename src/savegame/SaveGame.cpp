/*
 * Runs the SAVE and LOAD buttons and the game-over way into loading. Each of them lists the slot
 * files, opens a new window through OpenFresh, copies the slot names from the game state into its
 * rows and shows it. The listing has to come before the rows are filled, and the rows before the
 * window is shown. The window stays owned here after it closes, so that what it kept can still be
 * read.
 */
#include "savegame/SaveGame.h"

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "savegame/SaveLoadForm.h"
#include "savegame/SaveSlots.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"

SaveGame::SaveGame(Game& game) : game_(game) {
  Main& m = game.main();
  m.cmdSave.Click = [this] { cmdSaveClick(); };
  m.cmdLoad.Click = [this] { cmdLoadClick(); };
}

// Defined here because form_ can only be destroyed where SaveLoadForm is a complete type; the
// header merely declares it.
SaveGame::~SaveGame() = default;

QString SaveGame::Folder() { return Shell::AddTrailingBackslash(game_.shell->GetAppPath().trimmed()); }

SaveLoadForm& SaveGame::saveLoadForm() {
  if (!form_) form_ = std::make_unique<SaveLoadForm>(game_);
  return *form_;
}

bool SaveGame::saveLoadFormLoaded() const { return form_ && form_->loaded(); }

// Each opening gets a fresh window; setting the caption loads it, which runs its load step.
SaveLoadForm& SaveGame::OpenFresh(const QString& caption) {
  // An open window is unloaded before the next line destroys it. References taken earlier from
  // saveLoadForm() are dead after that.
  if (saveLoadFormLoaded()) form_->Unload();
  form_ = std::make_unique<SaveLoadForm>(game_);
  form_->Load();
  form_->setCaption(caption);
  return *form_;
}

void SaveGame::cmdSaveClick() {
  GameState& g = game_.g;
  game_.panel->ResetSentence();
  save::ListSaveSlots(game_.host.files(), Folder(), g);
  SaveLoadForm& form = OpenFresh(QStringLiteral("Save Game"));
  for (const save::SaveSlot& slot : save::SaveSlotTable())
    form.txtSave(slot.number).setText((g.*slot.name).qstr().trimmed());
  form.picSave.setVisible(true);
  // Shown modal, so the sentence is reset only once the window has closed.
  form.Show(true);
  game_.panel->ResetSentence();
}

void SaveGame::cmdLoadClick() {
  GameState& g = game_.g;
  game_.panel->ResetSentence();
  save::ListSaveSlots(game_.host.files(), Folder(), g);
  SaveLoadForm& form = OpenFresh(QStringLiteral("Load Game"));
  for (const save::SaveSlot& slot : save::SaveSlotTable()) form.lblLoad(slot.number).setCaption((g.*slot.name).qstr());
  form.picLoad.setVisible(true);
  form.Show(true);
  // Runs after the modal window is gone, so the hero is redrawn whether or not a game was loaded.
  game_.hero->RedrawHero();
  game_.panel->ResetSentence();
}

void SaveGame::LoadFromGameOver() {
  GameState& g = game_.g;
  save::ListSaveSlots(game_.host.files(), Folder(), g);
  SaveLoadForm& form = OpenFresh(QStringLiteral("Load Game"));
  form.setBackToGameOver(true);
  for (const save::SaveSlot& slot : save::SaveSlotTable()) form.lblLoad(slot.number).setCaption((g.*slot.name).qstr());
  form.picLoad.setVisible(true);
  form.Show();
}

void SaveGame::SayWrongFile() {
  game_.MsgBox(QStringLiteral("This file is not a Rozu Ruda 95 file!"), QStringLiteral("Error: wrong file"));
}

void SaveGame::SayNoGameSaved() {
  game_.host.beep();
  game_.MsgBox(QStringLiteral("No game saved under this number."), QStringLiteral("Load Game"), tk::BoxButtons::Ok,
               tk::BoxIcon::Information);
}

void SaveGame::SayCannotRead() {
  game_.host.beep();
  game_.MsgBox(QStringLiteral("The game saved under this number cannot be read."), QStringLiteral("Load Game"),
               tk::BoxButtons::Ok, tk::BoxIcon::Information);
}

void SaveGame::SayUglyName() {
  game_.host.beep();
  game_.MsgBox(QStringLiteral("This is an ugly name. Mayby\n\ryou should try another one."), QStringLiteral("Save Game"),
               tk::BoxButtons::Ok, tk::BoxIcon::Information);
}
