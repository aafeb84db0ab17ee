// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player-count screen: a blinking question, two, three or four players, and Confirm.
#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "game_window.h"

namespace snl::testing {
struct ScreenInsides;
}

namespace snl::screens {

class PlayerCountScreen : public GameWindow {
  Q_OBJECT

 public:
  explicit PlayerCountScreen(Program& program);
  void stopTimers() override { timer_.stop(); }

  // One tick of the blink timer: the question turns blue, or back to red.
  void blink();
  void confirm();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The tests\' look inside (tests/screens/screen_insides.h).
  friend struct testing::ScreenInsides;

  QLabel* lbl_;
  QRadioButton* options_[3];
  QTimer timer_;
};

}  // namespace snl::screens
