#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "toolkit/Control.h"
#include "toolkit/Picture.h"

class QPushButton;
class QRadioButton;
class QGroupBox;
class QScrollBar;
class QLineEdit;
class QLabel;

namespace tk {

// An image control: shows its picture at its top left corner, raises mouse events. The
// picture's pixels are decoded when it is first painted or read.
class Image : public Control {
 public:
  Image(QWidget* container, QString name, int left, int top, int width, int height);
  const QImage& picture() const { return picture_.image(); }
  // The picture as the control holds it, handed on without decoding it.
  const Picture& heldPicture() const { return picture_; }
  void setPicture(Picture picture);
  void setPicture(const QImage& picture) { setPicture(Picture(picture)); }

 private:
  Picture picture_;
  ClickSurface* surface_;
};

// A label. Transparent labels with no caption are the click areas of the scenes.
class Label : public Control {
 public:
  Label(QWidget* container, QString name, int left, int top, int width, int height,
        QString caption = {}, bool transparent = true);
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

 private:
  QString caption_;
  ClickSurface* surface_;
};

class CommandButton : public Control {
 public:
  CommandButton(QWidget* container, QString name, int left, int top, int width, int height,
                QString caption, QColor back = QColor(0xC0, 0xC0, 0xC0));
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

 private:
  QString caption_;
  QPushButton* button_;
};

// A frame that groups option buttons.
class Frame : public Control {
 public:
  Frame(QWidget* container, QString name, int left, int top, int width, int height, QString caption);
  QWidget* inside() const;

 private:
  QGroupBox* box_;
};

class OptionButton : public Control {
 public:
  OptionButton(QWidget* container, QString name, int left, int top, int width, int height, QString caption);
  bool value() const { return value_; }
  void setValue(bool on);  // choosing one clears the others of its frame
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

 private:
  QString caption_;
  bool value_ = false;
  QRadioButton* button_;
};

// A text box with a length limit. KeyPress sees each typed key as its character code and
// may set it to 0 to swallow the key.
class TextBox : public Control {
 public:
  TextBox(QWidget* container, QString name, int left, int top, int width, int height, int maxLength = 0);
  QString text() const;
  void setText(const QString& text);
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n);
  void SetFocus();
  // The platform types one key: KeyPress first, then the key goes in unless swallowed.
  void TypeKey(int keyAscii);

  std::function<void(int& keyAscii)> KeyPress;

 private:
  int maxLength_;
  QLineEdit* edit_;
};

// A scroll bar. Assigning a value runs Change (only when it changes); dragging the thumb
// raises Scroll, its release Change.
class ScrollBar : public Control {
 public:
  enum class Orientation { Horizontal, Vertical };
  ScrollBar(QWidget* container, QString name, int left, int top, int width, int height, Orientation o);

  int value() const { return value_; }
  void setValue(int v);
  int min() const { return min_; }
  int max() const { return max_; }
  void setMin(int v);
  void setMax(int v);

  // The player's hands: one arrow click, and a thumb drag to a value then its release.
  void ArrowClick(int direction);
  void DragTo(int v);
  void Release();

  Handler Change, Scroll;

 private:
  void show();
  int min_ = 0, max_ = 32767, value_ = 0;
  QScrollBar* bar_;
};

// A line drawn on its container, between two points in twips, some pixels wide.
class Line : public Control {
 public:
  Line(QWidget* container, QString name, int x1, int y1, int x2, int y2, QColor color = Qt::black,
       int widthPixels = 1);

 private:
  ClickSurface* surface_;
};

}  // namespace tk
