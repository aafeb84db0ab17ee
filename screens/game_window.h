// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every screen shares: a maximised window, caption, back colour, twips layout, one command.
#pragma once

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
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
  const char* menuName;
  Text menuCaption;
  const char* commandName;
  Text commandCaption;
  Qt::Key shortcut;
  Text farewellTitle;  // the Exit box's title; its source is nullptr where the command is not Exit
};

// Every role set, light: a dark desktop scheme cannot recolour what the rules colour.
QPalette screenPalette(const QColor& back);

QColor readableOn(const QColor& face);

// Exactly red turns blue, any other colour turns red.
void blinkRedBlue(QWidget* widget, QPalette::ColorRole role);

class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  GameWindow(Program& program, const WindowLook& look);

  [[nodiscard]] QWidget* client() const { return client_; }
  [[nodiscard]] QAction* command() const { return command_; }

  // A window that is left is only hidden.
  void enter();
  virtual void stopTimers() = 0;

  // In twips: at the rules' size where the client area holds the scene, else smaller (Scale).
  void place(QWidget* control, const QRect& twips);
  void place(QWidget* control, const QRect& twips, const QFont& font);
  void placePicture(QLabel* label, std::string_view picture, Point twips, bool load = true);
  // A dropped picture stays unloaded through relayouts.
  void loadPictureOf(QLabel* label);
  void dropPicture(QLabel* label);
  void moveTo(QWidget* control, Point twips);
  // An empty rectangle for a control that is not placed.
  [[nodiscard]] QRect twipsOf(const QWidget* control) const;
  void setSceneFont(const QFont& font);
  [[nodiscard]] const Scale& scale() const { return scale_; }
  [[nodiscard]] QSize sceneSize() const;

  // 10 px drawn at 7 px: the smallest Liberation Sans whose letters keep their rows (6 px merge).
  static constexpr double kReadableFactor = 0.7;
  // The work area less the frame (a title bar's worth before the frame is known) and menu bar.
  [[nodiscard]] QSize clientRoom() const;
  // The scene at the rules' size, at least the rules' restored size, else the largest that fits.
  [[nodiscard]] QSize normalClientSize() const;
  // The scene at the readable factor, or the whole room where even that does not fit.
  [[nodiscard]] QSize minimumClientSize() const;
  [[nodiscard]] const FocusFrame& focusFrame() const { return *focusFrame_; }

 protected:
  // Exit (F3): the farewell, then the end of the program; the title bar's close does the same.
  virtual void onCommand();
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The program goes on and no box is open.
  [[nodiscard]] bool accepting() const;

  Program& program_;

 private:
  struct Placed {
    QPointer<QWidget> control;
    QRect twips;
    std::optional<QFont> font;
    std::string picture;  // empty for a control that is no picture
    QSize natural;
    bool loaded = false;
  };
  void relayout();
  // The least size and, while hidden, the size when not maximised.
  void fitToScreen();
  void keepOnWorkArea();
  void setLeastSize();
  // Another screen, or its size, work area or scale changed: fitted anew, its boxes placed again.
  void watchScreen();
  void refitSoon();
  void refit();
  [[nodiscard]] QSize withMenuBar(QSize client) const;
  void layOut(Placed& placed) const;
  Placed* placedOf(const QWidget* control);
  [[nodiscard]] const Placed* placedOf(const QWidget* control) const;

  QWidget* client_;
  FocusFrame* focusFrame_;
  QAction* command_;
  QSize rulesClient_;
  QSize requestedClient_;  // when not maximised
  Text farewellTitle_;
  std::vector<Placed> placed_;
  std::optional<QFont> sceneFont_;
  Scale scale_;
  qreal ratio_;
  QPointer<QScreen> watched_;
  std::vector<QMetaObject::Connection> screenWatch_;
  bool refitPending_ = false;
};

}  // namespace snl::screens
