/*
 * Shows a splash window that animates once and closes itself. The constructor places the pictures
 * where they finally rest, OnLoad pushes the three text pictures out of view to the left and
 * starts the timer, and OnActivate walks them back before showing two more. The timer's tick
 * unloads the window, which also stops the timer.
 */
#include "shell/ORVLogo.h"

#include "shell/Game.h"
#include "toolkit/Bitmaps.h"

ORVLogo::ORVLogo(Game& game)
    : tk::Form(game.screen, QStringLiteral("ORVLogo"), 8055, 5445, Frame::SingleBorder),
      Picture(widget(), "Picture", 0, 0, 8055, 5445),
      Anzeige1(widget(), "Anzeige1", 120, 720, 2955, 615),
      Anzeige2(widget(), "Anzeige2", 120, 1320, 3075, 630),
      Anzeige3(widget(), "Anzeige3", 60, 1920, 1770, 615),
      Anzeige4(widget(), "Anzeige4", 1080, 3960, 2340, 675),
      Anzeige5(widget(), "Anzeige5", 2400, 4680, 2460, 615),
      Image1(widget(), "Image1", 3210, 80, 4785, 4740),
      Bild1(widget(), "Bild1", 0, 0, 60, 2700, Qt::black),
      Zeit2(game.host, "Zeit2", 5000, false) {
  setBackColor(Qt::black);
  for (tk::Image* image : {&Picture, &Anzeige1, &Anzeige2, &Anzeige3, &Anzeige4, &Anzeige5, &Image1}) {
    image->setPicture(tk::StoredPicture(name(), image->name()));
  }
  Anzeige4.setVisible(false);
  Anzeige5.setVisible(false);
  Image1.setVisible(false);
  Bild1.BringToFront();
  Zeit2.Tick = [this] { Unload(); };
}

void ORVLogo::OnLoad() {
  Centre();
  // The 35 steps of 100 in OnActivate undo exactly these 3500: Anzeige1 goes from 120 to -3380 and
  // back to 120.
  for (tk::Image* image : {&Anzeige1, &Anzeige2, &Anzeige3}) image->setLeft(image->left() - 3500);
  Zeit2.setEnabled(true);
}

void ORVLogo::OnActivate() {
  // Counts without pauses: how the slide shows depends on the platform's drawing.
  for (; mSlide1 < 35; ++mSlide1) Anzeige1.setLeft(Anzeige1.left() + 100);
  for (; mSlide2 < 35; ++mSlide2) Anzeige2.setLeft(Anzeige2.left() + 100);
  for (; mSlide3 < 35; ++mSlide3) Anzeige3.setLeft(Anzeige3.left() + 100);
  while (mWait < 30000) ++mWait;
  Anzeige4.setVisible(true);
  Anzeige5.setVisible(true);
}

void ORVLogo::OnUnload(bool&) { Zeit2.setEnabled(false); }
