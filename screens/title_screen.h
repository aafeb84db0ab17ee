// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title screen: the game's name and pictures, and the blinking button that leads on.
#pragma once

#include <QPushButton>
#include <QTimer>

#include "game_window.h"

namespace snl::testing {
struct ScreenInsides;
}

namespace snl::screens {

// A push button whose face is drawn flat in its palette's button colour, with the text in black
// or white, whichever reads better on that face.
class FaceButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

  // The dotted focus frame, drawn while the button has the focus, as the rectangle given to
  // QPainter::drawRect: its lines lie on its left and top edges and one pixel past its right
  // and bottom ones. The text must stay inside it.
  [[nodiscard]] QRect focusFrame() const { return rect().adjusted(3, 3, -4, -4); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TitleScreen : public GameWindow {
  Q_OBJECT

 public:
  explicit TitleScreen(Program& program);
  void stopTimers() override { timer_.stop(); }

  // One tick of the blink timer: the button's face turns red, or back to blue.
  void blink();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The tests\' look inside (tests/screens/screen_insides.h).
  friend struct testing::ScreenInsides;

  void play();

  QPushButton* com_;
  QTimer timer_;
};

// The maker's web address, shown on the title screen.
inline constexpr const char* kMakerAddress = "brindor.example";

}  // namespace snl::screens
