// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures of the real game, in this process, on whatever display Qt is given (run under Xvfb).
//   game_bench board [seconds]   four-player board screen before "Let's Start!": die counter
//                                steps per second, CPU time per wall second, peak resident memory
//   game_bench roll [rolls]      time from the click of "Roll the Die!" to the end-of-roll
//                                message, every box answered at once; median and spread
//   game_bench hold              four-player board screen before "Let's Start!", until killed
//                                (for scripts/soak.sh)
// Prints figures only; it judges nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "application.h"
#include "board_screen.h"
#include "harness.h"
#include "intro_screen.h"
#include "measure.h"
#include "message_box.h"
#include "player_count_screen.h"
#include "program.h"
#include "title_screen.h"
#include "twips.h"

using namespace snl;
using namespace snl::screens;
using snl::testing::gameOf;
using snl::testing::timerOf;

namespace {

// Counts the paint events of the widgets it watches: an idle board should have none.
struct PaintCounter : QObject {
  long count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return QObject::eventFilter(watched, event);
  }
};

void answerAtOnce() {
  setMessageObserver([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
}

void wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

int boardFigures(double seconds) {
  answerAtOnce();
  Program program;
  QTimer::singleShot(0, [&] {
    BoardScreen* board = testing::walkToBoard(program, 4);
    if (!QTest::qWaitForWindowExposed(board)) std::printf("game board_not_exposed 1\n");
    wait(1000);
    long steps = 0;
    auto counting =
        QObject::connect(&timerOf(*board, Timer::timer2), &QTimer::timeout, [&] { ++steps; });
    const int before = gameOf(*board).state().dice;
    QElapsedTimer clock;
    clock.start();
    wait(static_cast<int>(seconds * 1000));
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    QObject::disconnect(counting);
    // Each step moves the counter on by one: the count and the counter must agree.
    const bool agrees = (before - 1 + steps) % 6 + 1 == gameOf(*board).state().dice;
    std::printf("game die_steps_per_s %.1f%s\n", static_cast<double>(steps) / elapsed,
                agrees ? "" : " (counter disagrees with the count!)");
    PaintCounter paints;
    board->window()->installEventFilter(&paints);
    for (QWidget* child : board->findChildren<QWidget*>()) child->installEventFilter(&paints);
    std::printf("game idle_cpu_per_s %.4f\n", bench::cpuPerWallSecond(seconds));
    std::printf("game idle_paints_per_s %.1f\n", static_cast<double>(paints.count) / seconds);
    std::printf("game peak_rss_kib %ld\n", bench::peakResidentKib());
    std::printf("game rss_kib %ld\n", bench::statusKib("VmRSS"));
    program.end();
  });
  QCoreApplication::exec();
  return 0;
}

int rollFigures(int wanted) {
  std::vector<double> times;
  std::vector<double> firstBox;  // from the click to the first box on screen
  QElapsedTimer clock;
  bool inFlight = false;
  setMessageObserver([&](QMessageBox* box) {
    if (inFlight && box->text().startsWith(QStringLiteral("You got a "))) {
      times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
      inFlight = false;
    } else if (inFlight && box->text().endsWith(QStringLiteral("rolled the die"))) {
      firstBox.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    box->button(QMessageBox::Ok)->click();
  });
  while (static_cast<int>(times.size()) < wanted) {
    Program program;
    QTimer poll;
    poll.setInterval(1);
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      BoardScreen* board = program.board();
      if (program.ended() || board == nullptr || inFlight || openMessageBoxes() > 0) return;
      if (static_cast<int>(times.size()) >= wanted) return program.end();
      const Game& game = gameOf(*board);
      auto* beg = board->findChild<QPushButton*>(QStringLiteral("beg"));
      auto* roll = board->findChild<QPushButton*>(QStringLiteral("roll"));
      if (beg->isEnabled()) return QTest::mouseClick(beg, Qt::LeftButton);
      if (!roll->isEnabled() || game.moveUnresolved() || game.decisionPending()) return;
      inFlight = true;
      clock.start();
      QTest::mouseClick(roll, Qt::LeftButton);
    });
    QTimer::singleShot(0, [&] {
      testing::walkToBoard(program, 2);
      poll.start();
    });
    QCoreApplication::exec();
    inFlight = false;
  }
  std::sort(times.begin(), times.end());
  const auto at = [&](double q) {
    return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))];
  };
  std::printf("game roll_ms_median %.2f\n", at(0.5));
  std::printf("game roll_ms_min %.2f\n", times.front());
  std::printf("game roll_ms_p90 %.2f\n", at(0.9));
  std::printf("game roll_ms_max %.2f\n", times.back());
  std::printf("game rolls %zu\n", times.size());
  std::sort(firstBox.begin(), firstBox.end());
  if (!firstBox.empty()) {
    std::printf("game roll_first_box_ms_median %.2f\n", firstBox[firstBox.size() / 2]);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  setUpApplication();
  const char* what = argc > 1 ? argv[1] : "board";
  if (std::strcmp(what, "hold") == 0) {
    answerAtOnce();
    Program program;
    QTimer::singleShot(0, [&] { testing::walkToBoard(program, 4); });
    return QApplication::exec();
  }
  if (std::strcmp(what, "roll") == 0) return rollFigures(argc > 2 ? std::atoi(argv[2]) : 100);
  return boardFigures(argc > 2 ? std::atof(argv[2]) : 5.0);
}
