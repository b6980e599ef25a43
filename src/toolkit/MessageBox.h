#pragma once

#include <QString>

namespace tk {

class Form;

enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { None, Question, Information };
enum class BoxAnswer { Ok = 1, Yes = 6, No = 7 };

// One message box as the game asks for it. Texts are plain: two blanks stay two blanks.
struct MessageBoxRequest {
  QString text;
  QString title;
  BoxButtons buttons = BoxButtons::Ok;
  BoxIcon icon = BoxIcon::None;
  bool secondIsDefault = false;  // No is the default button of the quit question
  // The game's window the box belongs to; none when no window of the game is up.
  Form* owner = nullptr;

  BoxAnswer defaultAnswer() const {
    if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
    return secondIsDefault ? BoxAnswer::No : BoxAnswer::Yes;
  }
};

}  // namespace tk
