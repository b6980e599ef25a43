#pragma once

#include <memory>

#include "shell/GameState.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class Game;
class QObject;

// The conversation window: the hero's possible lines to the janitor, the barkeeper or the
// sleepy man, by the room he is in. OK gives the other one's answer and closes it.
class SelectForm : public tk::Form {
 public:
  explicit SelectForm(Game& game);
  ~SelectForm() override;

  tk::Frame Rahmen1;
  tk::OptionButton Option1, Option2, Option3;
  tk::CommandButton OKButton;  // the default button: Enter presses it

  int16 mChoice = 0;  // the option last clicked, 0 while none was

  void OKButtonClick();
  void AnswerJanitor();
  void AnswerBarkeeper();
  void AnswerSleepyMan();

 protected:
  void OnLoad() override;

 private:
  Game& game_;
  std::unique_ptr<QObject> enterKey_;
};
