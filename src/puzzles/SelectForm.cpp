/*
 * Offers the hero two or three lines to say and plays the reply once OK is pressed. Clicking an
 * option only stores its number in mChoice; OKButtonClick then looks at the room flags and calls
 * the answer method for that room. OnLoad has to run before each conversation, since it clears the
 * previous choice and fills in the captions. The replies can reach beyond the window: one sets
 * gKnowsSpareKey, another opens the drink order.
 */
#include "puzzles/SelectForm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

#include "puzzles/BarDrinkOrder.h"
#include "puzzles/Puzzles.h"
#include "puzzles/Script.h"
#include "shell/Game.h"

namespace {

const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kDisabledText(0x80, 0x80, 0x80);
const QString kJanitor = QStringLiteral("Janitor Voruv:");
const QString kSleepyMan = QStringLiteral("Sleepy man:");

// Enter anywhere in the window presses its default button.
class EnterPresses : public QObject {
 public:
  // Keeps a reference only, so the button must outlive the filter.
  explicit EnterPresses(tk::Control& button) : button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
      // tested. With the button disabled or hidden, the key goes on to the normal handling.
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && button_.enabled() && button_.visible()) {
        tk::fire(button_.Click);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  tk::Control& button_;
};

}  // namespace

SelectForm::SelectForm(Game& game)
    : tk::Form(game.screen, QStringLiteral("SelectForm"), 7350, 3255, Frame::DialogBorder),
      Rahmen1(widget(), "Rahmen1", 240, 240, 6855, 2055, QStringLiteral("Varo:")),
      Option1(Rahmen1.inside(), "Option1", 240, 360, 6375, 375, QStringLiteral("Option1")),
      Option2(Rahmen1.inside(), "Option2", 240, 960, 6375, 375, QStringLiteral("Option2")),
      Option3(Rahmen1.inside(), "Option3", 240, 1560, 5535, 375, QStringLiteral("Option3")),
      OKButton(widget(), "OKButton", 240, 2520, 6855, 495, QStringLiteral("OK"), kGrey),
      game_(game) {
  widget()->setAutoFillBackground(true);
  // This is a copy of the palette: the colours set below take effect only when setPalette hands it
  // back.
  QPalette pal = widget()->palette();
  pal.setColor(QPalette::Window, kGrey);
  // A line the hero may not say is greyed, yet readable on the grey window.
  pal.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
  pal.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
  widget()->setPalette(pal);
  // enterKey_ is declared after OKButton and so is destroyed before it, which keeps the filter's
  // reference valid. The window does not own an installed filter; the unique_ptr does.
  enterKey_ = std::make_unique<EnterPresses>(OKButton);
  widget()->installEventFilter(enterKey_.get());
  setTabOrder({&Option1, &Option2, &Option3, &OKButton});
  Option1.Click = [this] { mChoice = 1; };
  Option2.Click = [this] { mChoice = 2; };
  Option3.Click = [this] { mChoice = 3; };
  OKButton.Click = [this] { OKButtonClick(); };
}

// Defined here, where QObject is a complete type, so that the unique_ptr can delete the filter.
SelectForm::~SelectForm() = default;

void SelectForm::OnLoad() {
  // A window is made afresh on every load: nothing chosen, every option as designed.
  mChoice = 0;
  setCaption(QString());
  for (tk::OptionButton* option : {&Option1, &Option2, &Option3}) {
    option->setValue(false);
    option->setEnabled(true);
    option->setVisible(true);
  }
  Option1.setCaption(QStringLiteral("Option1"));
  Option2.setCaption(QStringLiteral("Option2"));
  Option3.setCaption(QStringLiteral("Option3"));
  Centre();

  // The flags are tested in the same order as in OKButtonClick. Keep the two in step, or the
  // captions of one room could get the answers of another. With no flag set, the placeholder
  // captions stay.
  const GameState& g = game_.g;
  if (g.gInHouseStreet == kYes) {
    Option1.setCaption(QStringLiteral("Hi, here's Rozu Ruda. I've lost my keys. Please let me in."));
    Option2.setCaption(QStringLiteral("Hi, here's Rozu Ruda. I've lost my keys. Where's my spare door key?"));
    Option3.setVisible(false);
  } else if (g.gSittingAtBar == kYes) {
    Option1.setCaption(QStringLiteral("Ehm, eh, ... ok. You won."));
    Option2.setCaption(QStringLiteral("I've not enough money for drinks."));
    Option3.setVisible(false);
  } else if (g.gInPlayhouseHall == kYes) {
    Option1.setCaption(QStringLiteral("Sorry, I lost my contact lenses."));
    Option2.setCaption(QStringLiteral("I'm just looking for my keys I lost here yesterday."));
    Option3.setCaption(QStringLiteral("What can I do to make you more tired?"));
  }
}

// Hides the window first, so the replies appear without it, and unloads it only after the answer
// method has read mChoice. OK also works with nothing chosen: mChoice is then 0, and each answer
// method has to cope with that.
void SelectForm::OKButtonClick() {
  Hide();
  const GameState& g = game_.g;
  if (g.gInHouseStreet == kYes) {
    AnswerJanitor();
  } else if (g.gSittingAtBar == kYes) {
    AnswerBarkeeper();
  } else if (g.gInPlayhouseHall == kYes) {
    AnswerSleepyMan();
  }
  Unload();
}

void SelectForm::AnswerJanitor() {
  if (mChoice == 1) game_.MsgBox(QStringLiteral("Impossible. I'm watching TV."), kJanitor);
  if (mChoice == 2) {
    game_.MsgBox(QStringLiteral("Uuhhh... Last night I've been in 'Willy's Cocktail Bar'. ") +
                     QStringLiteral("After the fifth drink the waiter asked for my car keys. ") +
                     QStringLiteral("I think I gave him your spare door key."),
                 kJanitor);
    // The only lasting result of this talk: choice 1 and no choice leave the flag as it was.
    game_.g.gKnowsSpareKey = kYes;
  }
  // Outside both tests, so Varo says this after either answer, and even when OK was pressed with
  // no option chosen.
  game_.MsgBox(QStringLiteral("Get lost Voruv!"), title::kVaro);
}

void SelectForm::AnswerBarkeeper() {
  // Only conceding, choice 1, leads on to the drinks. Pleading lack of money, or choosing nothing,
  // just ends the talk.
  if (mChoice != 1) return;
  game_.puzzles->barDrinkOrder().Show(true);
  Unload();
}

// Choice 1 and no choice get no reply here; the window simply closes. Choice 3 brings the hint
// about the $100 but changes no state.
void SelectForm::AnswerSleepyMan() {
  if (mChoice == 2) {
    game_.MsgBox(QStringLiteral("Nobody lost something here."), kSleepyMan);
    game_.MsgBox(QStringLiteral("But..."), title::kVaro);
    game_.MsgBox(QStringLiteral("Shut up and go away!"), kSleepyMan);
  } else if (mChoice == 3) {
    game_.MsgBox(QStringLiteral("How about $100 ?"), kSleepyMan);
  }
}
