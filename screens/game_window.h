// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every screen of the game shares: a maximised top-level window with a caption, a back
// colour, a client area laid out in twips, and a menu bar with one entry holding one command.
#pragma once

#include <QAction>
#include <QMainWindow>

#include "texts.h"

namespace snl::screens {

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

  // Shows the window maximised; a window that is left is only hidden.
  void enter();
  // Stops every timer of the window, for the end of the program.
  virtual void stopTimers() = 0;

 protected:
  // The menu command: Exit unless the window has another (the intro's Skip). Exit stops every
  // timer of the program first, so the farewell is the last thing the game shows.
  virtual void onCommand();
  // Closing the window by its title bar does what its command does.
  void closeEvent(QCloseEvent* event) override;
  // Whether a click or key may be handled now: the program goes on and no box is open.
  [[nodiscard]] bool accepting() const;

  Program& program_;

 private:
  QWidget* client_;
  QAction* command_;
  Text farewellTitle_;
};

}  // namespace snl::screens
