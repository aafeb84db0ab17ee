// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every screen of the game shares: a maximised top-level window with a caption, a back
// colour, a client area laid out in twips, and a menu bar with one entry holding one command.
#pragma once

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen_port.h"
#include "texts.h"
#include "twips.h"

namespace snl::screens {

class FocusFrame;
class Program;

struct WindowLook {
  const char* name;  // the window's own name: st, strt, pla, intr
  Text caption;
  unsigned backColour;  // &H00BBGGRR&
  int restoredWidth;    // client size when restored, in twips
  int restoredHeight;
  const char* menuName;  // the one top entry: its name and its caption (an instruction)
  Text menuCaption;
  const char* commandName;  // its one command
  Text commandCaption;
  Qt::Key shortcut;
  Text farewellTitle;  // the Exit box's title; its source is nullptr where the command is not Exit
};

// The colours the game's screens start from: a light scheme of their own, so that a dark desktop
// scheme cannot recolour what the rules colour (label texts black, buttons grey with black text).
// Every role of every group is set, so nothing falls through to the desktop's palette.
QPalette screenPalette(const QColor& back);

// The text colour, black or white, that reads best on a face of the colour `face`.
QColor readableOn(const QColor& face);

// The one blink rule of the title button's face and the player-count question's text: a colour
// that is exactly red turns blue, any other turns red.
void blinkRedBlue(QWidget* widget, QPalette::ColorRole role);

class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  GameWindow(Program& program, const WindowLook& look);

  // The area in which the controls stand.
  [[nodiscard]] QWidget* client() const { return client_; }
  [[nodiscard]] QAction* command() const { return command_; }

  // Shows the window maximised; a window that is left is only hidden. Its size when no longer
  // maximised is set first (normalClientSize).
  void enter();
  // Stops every timer of the window, for the end of the program.
  virtual void stopTimers() = 0;

  // The scene: the controls of the client area at their places in twips. The window lays them
  // out at the rules' size when its client area holds the whole scene, and smaller by one factor
  // when it does not, and again whenever the client area, the screen or its pixel ratio changes.
  // Places `control` at `twips` (Left, Top, Width x Height).
  void place(QWidget* control, const QRect& twips);
  // The same, in `font`, whose pixel size shrinks with the scene.
  void place(QWidget* control, const QRect& twips, const QFont& font);
  // A picture at Left, Top in twips, at its own size; it is decoded now unless `load` is false.
  void placePicture(QLabel* label, std::string_view picture, Point twips, bool load = true);
  // Decodes a picture placed unloaded, or lets one go (it stays unloaded through relayouts).
  void loadPictureOf(QLabel* label);
  void dropPicture(QLabel* label);
  // Moves a placed control's top left corner to `twips`.
  void moveTo(QWidget* control, Point twips);
  // Where a placed control stands in twips; an empty rectangle for one that is not placed.
  [[nodiscard]] QRect twipsOf(const QWidget* control) const;
  // The client area's font, shrinking with the scene.
  void setSceneFont(const QFont& font);
  // The factor the scene is shown at now.
  [[nodiscard]] const Scale& scale() const { return scale_; }
  // The scene's extent at the rules' size, in logical pixels from the client area's corner.
  [[nodiscard]] QSize sceneSize() const;

  // The smallest factor at which the scene's texts can still be read: the 10 px default font is
  // drawn at 7 px, the smallest size of Liberation Sans whose small letters keep four whole
  // rows and its capitals five (at 6 px they fall to three rows, one of them dark).
  static constexpr double kReadableFactor = 0.7;
  // The room the screen's work area gives the client area: less the window's frame (a title
  // bar's worth before the frame is known) and the menu bar.
  [[nodiscard]] QSize clientRoom() const;
  // The client area of the window when it is not maximised: the scene at the rules' size, in
  // at least the rules' own restored size, where the room holds it, else the largest that fits.
  [[nodiscard]] QSize normalClientSize() const;
  // The smallest client area the window may be given: the scene at the readable factor, or the
  // whole room where even that does not fit.
  [[nodiscard]] QSize minimumClientSize() const;
  [[nodiscard]] const FocusFrame& focusFrame() const { return *focusFrame_; }

 protected:
  // The menu command: Exit unless the window has another (the intro's Skip). Exit stops every
  // timer of the program first, so the farewell is the last thing the game shows.
  virtual void onCommand();
  // Closing the window by its title bar does what its command does.
  void closeEvent(QCloseEvent* event) override;
  // A move to another screen, whose size or pixel ratio may differ, lays the scene out anew.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A window restored from maximised is kept on the work area.
  void changeEvent(QEvent* event) override;
  // Whether a click or key may be handled now: the program goes on and no box is open.
  [[nodiscard]] bool accepting() const;

  Program& program_;

 private:
  struct Placed {
    QPointer<QWidget> control;
    QRect twips;
    std::optional<QFont> font;
    std::string picture;  // empty for a control that is no picture
    QSize natural;        // a picture's own size in pixels
    bool loaded = false;
  };
  // Lays the scene out at the factor that fits the client area now, if it or the ratio changed.
  void relayout();
  // The window's sizes for the screen it is on: its least size and, while it is hidden, the
  // size it has when not maximised.
  void fitToScreen();
  // Gives a window just restored the size meant for it, within its screen's work area.
  void keepOnWorkArea();
  [[nodiscard]] QSize withMenuBar(QSize client) const;
  void layOut(Placed& placed) const;
  Placed* placedOf(const QWidget* control);
  [[nodiscard]] const Placed* placedOf(const QWidget* control) const;

  QWidget* client_;
  FocusFrame* focusFrame_;
  QAction* command_;
  QSize rulesClient_;      // the client size the rules give the window when restored
  QSize requestedClient_;  // the client size asked for when not maximised
  Text farewellTitle_;
  std::vector<Placed> placed_;
  std::optional<QFont> sceneFont_;
  Scale scale_;
  qreal ratio_;
};

}  // namespace snl::screens
