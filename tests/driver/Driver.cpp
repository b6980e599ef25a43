#include "driver/Driver.h"

#include <gtest/gtest.h>

#include <QWidget>

Driver::Driver() : game(std::make_unique<Game>(host)) {}

Driver::~Driver() = default;

bool Driver::Do(const std::function<void()>& action) {
  if (host.ended()) {
    ADD_FAILURE() << "the program has ended";
    return false;
  }
  try {
    action();
  } catch (const tk::ProgramEnded&) {
    return false;
  }
  return true;
}

void Driver::StartUpOnly() { Do([&] { game->Start(); }); }

void Driver::Start() {
  StartUpOnly();
  Advance(100);  // the introduction fires and is answered with OK
}

void Driver::Click(tk::Control& control) {
  Do([&] {
    tk::fire(control.MouseDown);
    tk::fire(control.MouseUp);
    tk::fire(control.Click);
  });
}

void Driver::DblClick(tk::Control& control) {
  Do([&] {
    tk::fire(control.MouseDown);
    tk::fire(control.MouseUp);
    tk::fire(control.Click);
    tk::fire(control.DblClick);
    tk::fire(control.MouseUp);
  });
}

void Driver::Hover(tk::Control& control) { Do([&] { tk::fire(control.MouseMove); }); }

QImage Driver::Screenshot() {
  QWidget* w = main().widget();
  QImage image(w->size(), QImage::Format_RGB32);
  w->render(&image);
  return image;
}
