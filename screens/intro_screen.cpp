// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intro_screen.h"

#include "colours_and_fonts.h"
#include "message_box.h"
#include "program.h"
#include "twips.h"

namespace snl::screens {

// Plays the opening as a timer-driven sequence whose position is kept as the number in the hidden
// label lab_. begin() blocks on the greeting box, then starts the timer; step() advances the
// number on each tick. Running out of steps and the skip command both end through leave() and
// showTitle().
IntroScreen::IntroScreen(Program& program)
    : GameWindow(program, {"intr",
                           {nullptr, "BRINDOR"},
                           0x00000000,
                           10710,
                           8715,
                           "Skip",
                           texts::kSkipMenu,
                           "SKP",
                           texts::kSkip,
                           Qt::Key_F2,
                           {nullptr, nullptr}}),
      game_(new QLabel(client())),
      lab_(new QLabel(QStringLiteral("1"), client())) {
  // The large logo is decoded only when the last step shows it: the greeting comes up sooner.
  game_->setObjectName("game");
  placePicture(game_, "logo_large", {960, 1200}, false);
  game_->hide();
  lab_->setObjectName("lab");
  place(lab_, twipsRect(1680, 840, 375, 255));
  lab_->hide();
  timer_.setObjectName("Timer1");
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &IntroScreen::step);
}

void IntroScreen::begin() {
  showMessage(nullptr, texts::kGreeting.shown(), QMessageBox::Information,
              texts::kProgramTitle.shown());
  // The box runs its own event loop, so the program may have ended before showMessage() returns.
  if (program_.ended()) return;
  timer_.start();
  enter();
}

// Ticks at 1, 2, 3 and 4 s set the greys, the fourth adds the logo, and the one at 6 s leaves.
void IntroScreen::step() {
  if (program_.ended()) return;
  static constexpr unsigned kGreys[] = {0x00404040, 0x00808080, 0x00C0C0C0, 0x00E0E0E0};
  const int n = lab_->text().toInt();
  if (n >= 1 && n <= 4) {
    QPalette palette = client()->palette();
    palette.setColor(QPalette::Window, fromBgr(kGreys[n - 1]));
    client()->setPalette(palette);
    if (n == 4) {
      loadPictureOf(game_);
      game_->show();
      timer_.setInterval(2000);  // counted afresh from this tick
      // Outside 1 to 4, so the next tick skips the branch and leaves.
      lab_->setText(QStringLiteral("100"));
    } else {
      lab_->setText(QString::number(n + 1));
    }
    return;
  }
  leave();
  program_.showTitle();
  timer_.stop();
}

void IntroScreen::leave() {
  hide();
  dropPicture(game_);  // never shown again
}

// Stopped first, so no later tick can call showTitle() a second time.
void IntroScreen::onCommand() {
  timer_.stop();
  leave();
  program_.showTitle();
}

}  // namespace snl::screens
