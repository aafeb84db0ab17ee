// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures of the real game, in this process, on whatever display Qt is given (run under Xvfb).
//   game_bench screens [seconds] each screen left alone (title, player count, the four-player
//                                board before "Let's Start!", in the contest, between rolls, with
//                                a box open) and the board during a game of rolls: wake-ups and
//                                CPU time per wall second; paints of the idle board; peak memory
//   game_bench roll [rolls]      time from the click of "Roll the Die!" (and from the OK of its
//                                announcement) to the end-of-roll
//                                message, every box answered at once; median and spread
//   game_bench hold              four-player board screen before "Let's Start!", until killed
//                                (for scripts/soak.sh)
//   game_bench memory            private and resident memory at the title screen and at the
//                                four-player board after "Let's Start!", and the pixels of the
//                                board screen's pictures
// Prints figures only; it judges nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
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

void printCost(const char* where, const bench::Cost& cost) {
  std::printf("screen %s wakeups_per_s %.1f\n", where, cost.wakeupsPerSecond);
  std::printf("screen %s cpu_per_s %.4f\n", where, cost.cpuPerSecond);
}

// Clicks "Roll the Die!" whenever a roll can start, every box answered at once, until `rolls`
// rolls have ended or the game is over.
void playRolls(Program& program, BoardScreen* board, int rolls, int pauseMs) {
  auto* roll = board->findChild<QPushButton*>(QStringLiteral("roll"));
  const Game& game = gameOf(*board);
  int done = 0;
  while (done < rolls && !program.ended() && !game.over()) {
    if (!roll->isEnabled() || testing::runningOf(*board, Timer::rollFrames) ||
        testing::runningOf(*board, Timer::startOrderCheck) || game.moveUnresolved() ||
        game.decisionPending()) {
      wait(1);
      continue;
    }
    QTest::mouseClick(roll, Qt::LeftButton);
    ++done;
    if (pauseMs > 0) wait(pauseMs);
  }
}

// Each screen left alone for `seconds`, then the board during a game: wake-ups (voluntary
// context switches of every thread) and CPU seconds per wall second.
int screenFigures(double seconds) {
  answerAtOnce();
  Program program;
  QTimer::singleShot(0, [&] {
    TitleScreen* title = testing::skipIntro(program);
    if (title == nullptr || !QTest::qWaitForWindowExposed(title)) std::printf("no title\n");
    wait(500);
    printCost("title", bench::idleCost(seconds));
    testing::play(program);
    wait(500);
    printCost("player_count", bench::idleCost(seconds));
    BoardScreen* board = testing::confirm(program, 4);
    if (board == nullptr || !QTest::qWaitForWindowExposed(board)) std::printf("no board\n");
    wait(500);
    printCost("board_before_start", bench::idleCost(seconds));
    // The screens left behind are hidden for good and their timers stopped: nothing but the
    // board is measured from here on.
    if (testing::timerOf(*title).isActive()) std::printf("the hidden title still blinks\n");
    PaintCounter paints;
    board->window()->installEventFilter(&paints);
    for (QWidget* child : board->findChildren<QWidget*>()) child->installEventFilter(&paints);
    QTest::mouseClick(board->findChild<QPushButton*>(QStringLiteral("beg")), Qt::LeftButton);
    wait(500);
    paints.count = 0;
    printCost("board_contest_open", bench::idleCost(seconds));
    std::printf("screen board_idle paints_per_s %.1f\n",
                static_cast<double>(paints.count) / seconds);
    playRolls(program, board, 12, 0);
    wait(500);
    printCost("board_between_rolls", bench::idleCost(seconds));
    // A box left open: the next roll's announcement, unanswered for a while.
    setMessageObserver([&](QMessageBox* box) {
      printCost("board_box_open", bench::idleCost(seconds));
      answerAtOnce();
      box->button(QMessageBox::Ok)->click();
    });
    playRolls(program, board, 1, 0);
    wait(500);
    // A game going on: a roll every 300 ms, its boxes answered at once.
    const double cpuBefore = bench::cpuSeconds();
    const long switchesBefore = bench::voluntarySwitches();
    QElapsedTimer wall;
    wall.start();
    int rolls = 0;
    while (wall.elapsed() < static_cast<qint64>(seconds * 1000) && !gameOf(*board).over()) {
      playRolls(program, board, 1, 300);
      ++rolls;
    }
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    printCost("board_game_of_rolls",
              {static_cast<double>(bench::voluntarySwitches() - switchesBefore) / elapsed,
               (bench::cpuSeconds() - cpuBefore) / elapsed});
    std::printf("screen board_game_of_rolls rolls %d\n", rolls);
    std::printf("game peak_rss_kib %ld\n", bench::peakResidentKib());
    std::printf("game rss_kib %ld\n", bench::statusKib("VmRSS"));
    program.end();
  });
  QCoreApplication::exec();
  return 0;
}

// The bytes of the pictures a window's labels hold, in KiB.
long pictureKib(QWidget* window) {
  qint64 bytes = 0;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    const QPixmap pixmap = label->pixmap();
    if (!pixmap.isNull()) bytes += qint64{pixmap.width()} * pixmap.height() * pixmap.depth() / 8;
  }
  return static_cast<long>(bytes / 1024);
}

void printMemory(const char* where) {
  std::printf("memory %s private_kib %ld\n", where, bench::privateKib());
  std::printf("memory %s resident_kib %ld\n", where, bench::statusKib("VmRSS"));
}

int memoryFigures() {
  answerAtOnce();
  Program program;
  QTimer::singleShot(0, [&] {
    TitleScreen* title = testing::skipIntro(program);
    if (title == nullptr || !QTest::qWaitForWindowExposed(title)) std::printf("no title\n");
    wait(1000);
    printMemory("title");
    std::printf("memory title pictures_kib %ld\n", pictureKib(title));
    testing::play(program);
    BoardScreen* board = testing::confirm(program, 4);
    if (board == nullptr || !QTest::qWaitForWindowExposed(board)) std::printf("no board\n");
    wait(500);
    QTest::mouseClick(board->findChild<QPushButton*>(QStringLiteral("beg")), Qt::LeftButton);
    wait(1000);
    printMemory("board");
    std::printf("memory board pictures_kib %ld\n", pictureKib(board));
    std::printf("memory board device_pixel_ratio %.2f\n", board->devicePixelRatioF());
    std::printf("memory peak_resident_kib %ld\n", bench::peakResidentKib());
    program.end();
  });
  QCoreApplication::exec();
  return 0;
}

int rollFigures(int wanted) {
  std::vector<double> times;
  std::vector<double> firstBox;  // from the click to the first box on screen
  std::vector<double> fromOk;    // from the OK of "<Colour> rolled the die" to "You got a N"
  double okAt = 0;
  QElapsedTimer clock;
  bool inFlight = false;
  setMessageObserver([&](QMessageBox* box) {
    if (inFlight && box->text().startsWith(QStringLiteral("You got a "))) {
      times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
      fromOk.push_back(times.back() - okAt);
      inFlight = false;
    } else if (inFlight && box->text().endsWith(QStringLiteral("rolled the die"))) {
      firstBox.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
      okAt = static_cast<double>(clock.nsecsElapsed()) / 1e6;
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
  std::sort(fromOk.begin(), fromOk.end());
  if (!fromOk.empty()) {
    std::printf("game roll_from_ok_ms_median %.2f\n", fromOk[fromOk.size() / 2]);
    std::printf("game roll_from_ok_ms_min %.2f\n", fromOk.front());
    std::printf("game roll_from_ok_ms_max %.2f\n", fromOk.back());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  app::setUpApplication();
  const char* what = argc > 1 ? argv[1] : "board";
  if (std::strcmp(what, "hold") == 0) {
    answerAtOnce();
    Program program;
    QTimer::singleShot(0, [&] { testing::walkToBoard(program, 4); });
    return QApplication::exec();
  }
  if (std::strcmp(what, "memory") == 0) return memoryFigures();
  if (std::strcmp(what, "roll") == 0) return rollFigures(argc > 2 ? std::atoi(argv[2]) : 100);
  return screenFigures(argc > 2 ? std::atof(argv[2]) : 5.0);
}
