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

// Drawn whole at any size, the circle scaled with its height; the whole back takes the click.
class OptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

  [[nodiscard]] QRect circle() const;
  [[nodiscard]] QRect textRoom() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  [[nodiscard]] bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class PlayerCountScreen : public GameWindow {
  Q_OBJECT

 public:
  explicit PlayerCountScreen(Program& program);
  void stopTimers() override { timer_.stop(); }

  void blink();
  void confirm();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  friend struct testing::ScreenInsides;

  QLabel* lbl_;
  QRadioButton* options_[3];
  QTimer timer_;
};

}  // namespace snl::screens
