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

inline constexpr const char* kWarning =
    "It is not recomended to play with 4 players.There's a big chance to tie while you choose "
    "who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are "
    "sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the "
    "game.";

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
