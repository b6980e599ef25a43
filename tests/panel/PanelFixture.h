/*
 * Starts a game for each test and offers the player's moves as short calls: choose a verb, hover
 * or click a control, receive an item. The results are read back as the sentence line, the game
 * state and the boxes shown.
 */
#pragma once

#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "panel/Panel.h"
#include "toolkit/Controls.h"

// A started game with the player's hands on the control panel.
class PanelTest : public ::testing::Test {
 public:
  // cmdVerbs indices
  enum Verb { kOffer, kOpen, kClose, kPickUp, kLookAt, kTalkTo, kUse, kPush, kPull };

 protected:

  // The box count is taken after the start, so that Boxes() leaves out what starting the game may
  // have shown.
  void SetUp() override {
    d.Start();
    d.host.clearCalls();
    boxesBefore_ = d.host.boxes().size();
  }

  Panel& panel() { return *d.game->panel; }
  GameState& g() { return d.g(); }
  QString line() { return d.main().Run.caption(); }
  void Choose(Verb v) { d.Click(*d.main().cmdVerbs[size_t(v)]); }
  tk::Image& item(const char* control) { return panel().Item(QString::fromLatin1(control)); }
  tk::Control& spot(const char* control) { return panel().Hotspot(QString::fromLatin1(control)); }
  void Hover(const char* control) {
    // A name without an item index is taken to be a thing in the scene.
    d.Hover(ItemIndex(control) >= 0 ? static_cast<tk::Control&>(item(control)) : spot(control));
  }
  void Click(const char* control) { d.Click(item(control)); }
  void Give(int16 GameState::*flag) {
    g().*flag = kYes;
    panel().ArrangeInventory();
  }
  void Scene() { d.Hover(d.main().Background); }  // the mouse crosses the bare scene

  // The boxes shown since the test began, as "title | text".
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    const auto& boxes = d.host.boxes();
    for (size_t i = boxesBefore_; i < boxes.size(); ++i) {
      out.push_back((boxes[i].request.title + QStringLiteral(" | ") + boxes[i].request.text).toStdString());
    }
    return out;
  }
  // The line and the stored prefix are separate, so both must be empty.
  bool idle() { return line().isEmpty() && g().gSentencePrefix.isEmpty() && g().gVerbUse == 0 && g().gVerbOffer == 0; }

  Driver d;

 private:
  size_t boxesBefore_ = 0;
};
