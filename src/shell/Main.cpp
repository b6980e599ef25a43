/*
 * Creates the main window with its scene box, control panel and timers, and runs the game's start
 * and end. Loading the window calls StartUp, which puts up logo and title, gives the bars, the
 * hero and the record their opening values, lays the first scene and leaves the greeting to a
 * timer. During play, a resize loads the picture store that fits the current room, and activation
 * redraws the hero on request. Closing goes through OnUnload, which can refuse.
 */
#include "shell/Main.h"

#include <QBitmap>
#include <QIcon>
#include <QPixmap>

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/AboutBox.h"
#include "shell/Game.h"
#include "shell/ORVLogo.h"
#include "shell/Shell.h"
#include "shell/Titel.h"
#include "toolkit/Bitmaps.h"

namespace {

const QColor kLightGrey(0xC0, 0xC0, 0xC0);
const QColor kWindowColour(0xF0, 0xF0, 0xF0);

}  // namespace

Main::Main(Game& game)
    : tk::Form(game.screen, QStringLiteral("Main"), kWidth, kHeight),
      Background(widget(), "Background", 0, 0, 9615, 4680),
      Bild1(Background.inside(), "Bild1", 2040, 1800, 7215, 2895),
      PlayAni(Bild1.inside(), "PlayAni", 2265, -20, 2430, 1215),
      PlayGirlWeg(Background.inside(), "PlayGirlWeg", 150, 80, 2480, 1370, Qt::red),
      Linie1(Background.inside(), "Linie1", 0, 4670, 9720, 4670),
      sdLeft(Background.inside(), "sdLeft", 0, 0, 15, 4680, Qt::black),
      sdRight(Background.inside(), "sdRight", 9465, 0, 15, 4680, Qt::black),
      imgRun(widget(), "imgRun", 0, 4680, 8400, 255),
      imgRahmen(widget(), "imgRahmen", 0, 4930, 9615, 2025),
      Run(widget(), "Run", 40, 4703, 8300, 255),
      yLauf(widget(), "yLauf", 3580, 5940, 255, 735, tk::ScrollBar::Orientation::Vertical),
      xLauf(widget(), "xLauf", 3340, 6180, 735, 255, tk::ScrollBar::Orientation::Horizontal),
      picxyLauf(widget(), "picxyLauf", 3590, 6180, 255, 255),
      imgxyLaufRed(widget(), "imgxyLaufRed", 360, 1920, 255, 255),
      imgxyLaufGrey(widget(), "imgxyLaufGrey", 120, 1920, 255, 255),
      cmdMusic(widget(), "cmdMusic", 8400, 4680, 1215, 255, " MUSIC ", kLightGrey),
      cmdOptions(widget(), "cmdOptions", 8400, 4930, 1215, 365, "MORE", kLightGrey),
      cmdSave(widget(), "cmdSave", 8400, 5290, 1215, 365, "SAVE", kLightGrey),
      cmdLoad(widget(), "cmdLoad", 8400, 5650, 1215, 365, "LOAD", kLightGrey),
      cmdAbout(widget(), "cmdAbout", 8400, 6010, 1215, 365, "ABOUT", kWindowColour),
      cmdQuit(widget(), "cmdQuit", 8400, 6370, 1215, 365, "QUIT", kWindowColour),
      ParkPfahl(widget(), "ParkPfahl", 2490, 2350, 75, 2150, Qt::black),
      BarBackground(widget(), "BarBackground", 3960, 1070, 1395, 1395),
      BarJovosDrink(BarBackground.inside(), "BarJovosDrink", 860, 150, 90, 650),
      BarBrandonsDrink(BarBackground.inside(), "BarBrandonsDrink", 280, 520, 180, 345),
      PlayBlink(widget(), "PlayBlink", 2150, 1540, 2100, 960),
      MMControl1(game.host),
      MusicTimer(game.host, "MusicTimer", 59000, true),
      Zeit1(game.host, "Zeit1", 1600, false),
      StopTimer(game.host, "StopTimer", 100, false),
      Blinken(game.host, "Blinken", 1900, false),
      Introduction(game.host, "Introduction", 1, false),
      game_(game) {
  setCaption(QStringLiteral("Rozu Ruda - 32 Bit Edition"));
  setBackColor(kWindowColour);
  // The game's icon, the about box's picture; its grey ground is left out.
  QPixmap icon = QPixmap::fromImage(tk::StoredPicture(QStringLiteral("AboutBox"), QStringLiteral("RozuRudaIcon")));
  icon.setMask(icon.createMaskFromColor(kLightGrey, Qt::MaskInColor));
  window()->setWindowIcon(QIcon(icon));

  // The verbs: three columns, three rows; the index is 3 x column + row.
  static const char* const kCaptions[9] = {"OFFER", "OPEN",  "CLOSE", "PICK UP", "LOOK AT",
                                           "TALK TO", "USE", "PUSH",  "PULL"};
  for (int i = 0; i < 9; ++i) {
    // Index 5, for example, is column 1, row 2: left 1080, top 6130, caption TALK TO. Each button
    // is 5 twips larger than the grid step, so neighbours overlap by that much.
    cmdVerbs[i] = std::make_unique<tk::CommandButton>(widget(), QStringLiteral("cmdVerbs(%1)").arg(i),
                                                      1080 * (i / 3), 4930 + 600 * (i % 3), 1085, 605,
                                                      kCaptions[i], kLightGrey);
  }
  // The cross lies over the control panel's picture, its centre over the two bars.
  imgRun.widget()->lower();
  // Lowered after imgRun, so it ends up beneath it. The Run label shares its area with imgRun and
  // is therefore raised.
  imgRahmen.widget()->lower();
  Run.widget()->raise();
  picxyLauf.BringToFront();

  for (tk::Control* hidden : std::initializer_list<tk::Control*>{
           &PlayAni, &PlayGirlWeg, &sdLeft, &sdRight, &imgxyLaufRed, &imgxyLaufGrey, &ParkPfahl,
           &BarBackground, &BarJovosDrink, &BarBrandonsDrink, &PlayBlink}) {
    hidden->setVisible(false);
  }
  // The pictures stored with the window.
  for (tk::PictureBox* box : {&PlayBlink, &PlayGirlWeg, &picxyLauf}) {
    // Stored pictures are looked up by window name and control name, so renaming a control here
    // breaks the match.
    box->setPicture(tk::StoredPicture(name(), box->name()));
  }
  for (tk::Image* image : {&imgRun, &imgRahmen, &imgxyLaufRed, &imgxyLaufGrey}) {
    image->setPicture(tk::StoredPicture(name(), image->name()));
  }

  // Goes through the same Unload as closing the window, so the question in OnUnload is asked here
  // too.
  cmdQuit.Click = [this] { Unload(); };
  Introduction.Tick = [this] { IntroductionTick(); };
}

void Main::OnLoad() { StartUp(); }

// The order matters: the bars get their values before the figure is built, and the figure and the
// start pictures must be ready before the hero is drawn. The title window is unloaded only after
// that.
void Main::StartUp() {
  GameState& g = game_.g;
  Shell& shell = *game_.shell;
  Scenes& scenes = *game_.scenes;

  Centre();
  screen().setHourglass(true);
  const QSize pixels = game_.host.screenPixels();
  const QString resolution = QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height());
  const int32_t colours = shell.GetColourCount();
  if (resolution == QLatin1String("640x480")) setMaximised(true);
  if (colours > 255) shell.orvLogo().Image1.setVisible(true);
  // Not an empty value: assigning a shorter text pads with blanks, so the two characters of code 0
  // become the two blanks that join long messages.
  g.gMsgSeparator = "";
  screen().setHourglass(false);
  shell.orvLogo().Show(true);
  shell.titel().Show();

  g.gMusicState = kYes;
  MMControl1.Notify = false;
  MMControl1.Wait = true;
  MMControl1.Shareable = false;
  shell.PlayMusic(1);

  // Setting the values walks one step right and one down, while the figure is still zero.
  xLauf.setMin(0);
  xLauf.setMax(700);
  // Midway between 0 and 700, which leaves 350 to move in either direction.
  xLauf.setValue(350);
  yLauf.setMin(0);
  yLauf.setMax(700);
  yLauf.setValue(350);

  // Comes after the bars are set, so that the steps they cause do not shift the finished figure.
  game_.hero->BuildHeroFigure();

  g.gStoryValue168 = 8000;
  g.gHeroDrink = -10;
  g.gBarkeeperDrink = -10;
  g.gCreditsRunning = 0;
  g.gRedrawOnActivate = 0;
  Zeit1.setEnabled(true);
  g.gWalkRefY = int16(yLauf.value());
  g.gWalkRefX = int16(xLauf.value());
  // The game opens in the house street, whose pictures come from the first store, so the second
  // need not stay loaded.
  scenes.pictures2().Unload();

  g.gVerbUse = g.gVerbOpen = g.gVerbClose = g.gVerbPush = g.gVerbPull = g.gVerbLookAt = g.gVerbTalkTo =
      g.gVerbPickUp = g.gVerbOffer = 0;
  Run.setCaption(QString());

  scenes.LoadStartPictures();
  // Room changes read their origin from these flags. With none set, the first move to another town
  // room would only beep and leave its scene half built.
  g.gInHouseStreet = kYes;

  Bild1.setAutoRedraw(true);
  game_.hero->DrawHeroFront();
  Bild1.setAutoRedraw(true);

  game_.panel->GiveItemsTheirPictures();
  shell.titel().Unload();
  Background.Move(0, 0);
  screen().setHourglass(false);
  StopTimer.setEnabled(false);
  // Started last, so the greeting comes with a timer tick and not in the middle of the start-up
  // work.
  Introduction.setEnabled(true);
}

void Main::IntroductionTick() {
  // Timers keep running while a box is open: stop this one first, so it greets only once.
  Introduction.setInterval(0);
  Introduction.setEnabled(false);
  game_.host.setCursorPos(320, 295);
  // Raises the pointer's show count with no matching hide here, which is why
  // Scenes::BusStopOrDeparture hides it in a loop.
  game_.host.showCursor(true);
  game_.MsgBox(QStringLiteral("Hi! I'm Rozu Ruda. It's very hot. Everybody takes a vacation. So I've spent my last "
                              "penny for tickets. I'll have to fetch them at the tourists' bureau. ") +
                   QStringLiteral("But you need more than a ticket to survive your vacation!!"),
               QStringLiteral("Varo:"));
}

// Five flags, from the bus departure to the harbour, select the second picture store. Everything
// else takes the first, including a resize that comes during start-up before any room flag is set.
// A new room that uses the second store must be added to this test.
void Main::OnResize() {
  const GameState& g = game_.g;
  if (g.gInBusDeparture == kYes || g.gInJourney == kYes || g.gInHotel == kYes || g.gInJunglePath == kYes ||
      g.gInHarbour == kYes) {
    game_.scenes->pictures2().Load();
  } else {
    game_.scenes->pictures().Load();
  }
}

// Setting gRedrawOnActivate to -1 asks for one redraw at the next activation. The flag is cleared
// afterwards, so later activations leave the scene box alone.
void Main::OnActivate() {
  GameState& g = game_.g;
  if (g.gRedrawOnActivate != kYes) return;
  game_.hero->RedrawHero();
  g.gRedrawOnActivate = 0;
}

// With gQuitWithoutAsking set, the program is ended without question or good-bye box. Otherwise
// the player is asked, with the second button, No, as the default.
void Main::OnUnload(bool& cancel) {
  if (game_.g.gQuitWithoutAsking == kYes) game_.host.endProgram();
  const tk::BoxAnswer answer =
      game_.MsgBox(QStringLiteral("Do you really want to quit the program?"), QStringLiteral("Varo:"),
                   tk::BoxButtons::YesNo, tk::BoxIcon::Question, true);
  // Anything but a clear Yes keeps the game running: cancel stops the unloading, and the music and
  // the record are left untouched.
  if (answer != tk::BoxAnswer::Yes) {
    cancel = true;
    return;
  }
  AboutBox& about = game_.shell->aboutBox();
  about.Load();
  about.setCaption(QStringLiteral("Thank you for playing Rozu Ruda"));
  about.Show(true);
  // The music device is closed only once quitting is settled, after the good-bye box and just
  // before the program ends.
  MMControl1.Command(QStringLiteral("Close"));
  game_.host.endProgram();
}
