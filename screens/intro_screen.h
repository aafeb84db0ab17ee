// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The maker's greeting, four greys a second apart, the logo, then the title screen (F2: at once).
#pragma once

#include <QLabel>
#include <QTimer>

#include "game_window.h"

namespace snl::testing {
struct ScreenInsides;
}

namespace snl::screens {

class IntroScreen : public GameWindow {
  Q_OBJECT

 public:
  explicit IntroScreen(Program& program);

  void begin();
  void stopTimers() override { timer_.stop(); }

  void step();

 protected:
  void onCommand() override;  // Skip Intro

 private:
  friend struct testing::ScreenInsides;

  void leave();

  QLabel* game_;
  QLabel* lab_;
  QTimer timer_;
};

}  // namespace snl::screens
