// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's ordering rules on real 1 ms timers and real modal boxes, and the board's timers
// parked whenever nothing is due.
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>
#include <iterator>

#include "harness.h"
#include "rule_table.h"
#include "rules_names.h"
#include "turn_cycle.h"

using namespace snl;
using namespace snl::testing;

namespace {

QPoint centreIn(QWidget* w) {
  return w->mapTo(w->window(), w->rect().center());
}

// Counts the ticks that the board's QTimers deliver, per timer.
class TickCounter {
 public:
  explicit TickCounter(screens::BoardScreen& board) {
    for (int t = 0; t < kTimerCount; ++t) {
      connections_.push_back(
          QObject::connect(&timerOf(board, static_cast<Timer>(t)), &QTimer::timeout,
                           [this, t] { ++ticks_[static_cast<std::size_t>(t)]; }));
    }
  }
  ~TickCounter() {
    for (const auto& c : connections_) QObject::disconnect(c);
  }
  TickCounter(const TickCounter&) = delete;
  TickCounter& operator=(const TickCounter&) = delete;

  void reset() { ticks_.fill(0); }
  // The timers that ticked since the last reset, with their counts; empty when none did.
  [[nodiscard]] QString ticked() const {
    QString out;
    for (int t = 0; t < kTimerCount; ++t) {
      const int n = ticks_[static_cast<std::size_t>(t)];
      if (n > 0)
        out += QStringLiteral("%1 x%2 ").arg(timerName(static_cast<Timer>(t)).data()).arg(n);
    }
    return out;
  }

 private:
  std::array<int, kTimerCount> ticks_{};
  std::vector<QMetaObject::Connection> connections_;
};

// The board's timers whose QTimer is active, by name; empty when every one is parked or stopped.
QString activeTimers(const screens::BoardScreen& board) {
  QString out;
  for (int t = 0; t < kTimerCount; ++t) {
    if (timerOf(board, static_cast<Timer>(t)).isActive())
      out += QString::fromLatin1(timerName(static_cast<Timer>(t)).data()) + ' ';
  }
  return out;
}

}  // namespace

class RealTimers : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void otherTimersTickWhileABoxIsOpen() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(QTest::qWaitForWindowExposed(at.board, kPatienceMs));
    int stepsWhileOpen = 0;
    answerer.whileOpen = [&](QMessageBox*) {
      const int before = gameOf(*at.board).counter();
      stepsWhileOpen = waitFor([&] { return gameOf(*at.board).counter() != before; }) ? 1 : 0;
    };
    find<QPushButton>(at.board, "beg")->click();
    QCOMPARE(answerer.texts().back(), QString::fromLatin1(kStartMessage.data()));
    QCOMPARE(stepsWhileOpen, 1);
    at.program.end();
  }

  // "Roll the Die!" stays enabled under the box that announces the roll, as the players see it,
  // and is disabled only once that box is answered, while the die rolls.
  void theRollsAnnouncementOpensOverAnEnabledRollButton() {
    Answerer answerer;
    AtBoard at(2, answerer);
    auto* roll = find<QPushButton>(at.board, "roll");
    find<QPushButton>(at.board, "beg")->click();
    QVERIFY(waitFor([&] { return roll->isEnabled() && screens::openMessageBoxes() == 0; }));
    bool announced = false;
    bool enabledUnderIt = false;
    answerer.whileOpen = [&](QMessageBox* box) {
      if (box->text() == boxText(boxes::kRolled[0])) {
        announced = true;
        enabledUnderIt = roll->isEnabled();
      }
    };
    // The click returns once the announcement is answered and the die has begun to roll.
    roll->click();
    QVERIFY(announced);
    QVERIFY(enabledUnderIt);
    QVERIFY(!roll->isEnabled());
    QVERIFY(waitFor([&] { return roll->isEnabled(); }));
    at.program.end();
  }

  // A timer that the game wakes (a mover, when a place changes) is running again at once, not
  // an interval or more later.
  void aWokenTimerRunsAgainAtOnce() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY2(waitFor([&] { return activeTimers(*at.board).isEmpty(); }),
             qPrintable(activeTimers(*at.board)));
    stateOf(*at.board).redplace = 5;  // wakes the movers to look again
    for (Timer t : {Timer::redMover, Timer::blueMover}) {
      QVERIFY2(timerOf(*at.board, t).isActive(), timerName(t).data());
      QVERIFY(timerOf(*at.board, t).remainingTime() <= timerIntervalMs(t));
    }
    const QPoint five = anchorRectOf(*at.board, 5).topLeft();
    QVERIFY(waitFor([&] { return pieceOf(*at.board, Piece::red)->pos() == five; }));
    at.program.end();
  }

  void aMoverShowsItsMessageOnceHoweverLongTheBoxStaysOpen() {
    Answerer answerer;
    AtBoard at(2, answerer);
    answerer.delayMs = 300;  // about three hundred ticks of redm fall due meanwhile
    bool moverStillRunning = false;
    bool moverParked = false;
    answerer.whileOpen = [&](QMessageBox* box) {
      if (box->text() == QString::fromLatin1(kLadderMessage.data())) {
        // The mover runs by the rules, but its ticks would be dropped: none is delivered.
        moverStillRunning = runningOf(*at.board, Timer::redMover);
        moverParked = !timerOf(*at.board, Timer::redMover).isActive();
      }
    };
    stateOf(*at.board).redplace = 14;
    QVERIFY(waitFor([&] { return gameOf(*at.board).state().redplace == 31; }));
    QTest::qWait(50);
    QCOMPARE(answerer.texts(), QStringList()
                                   << boxText(boxes::kGreeting) << boxText(boxes::kReady[0])
                                   << QString::fromLatin1(kLadderMessage.data()));
    QVERIFY(moverStillRunning);
    QVERIFY(moverParked);
    QCOMPARE(pieceOf(*at.board, Piece::red)->pos(), anchorRectOf(*at.board, 31).topLeft());
    at.program.end();
  }

  void noClickAndNoShortcutReachTheBoardWhileABoxIsOpen() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(QTest::qWaitForWindowActive(at.board, kPatienceMs));
    auto* beg = find<QPushButton>(at.board, "beg");
    auto* roll = find<QPushButton>(at.board, "roll");
    beg->click();
    roll->click();  // red's contest roll
    QVERIFY(waitFor([&] { return roll->isEnabled() && answerer.seen.size() == 5; }));
    answerer.seen.clear();

    // Red's piece now stands on a ladder foot: its box opens with roll enabled behind it.
    answerer.delayMs = 100;
    answerer.whileOpen = [&](QMessageBox*) {
      QVERIFY(roll->isEnabled());
      QTest::mouseClick(at.board->windowHandle(), Qt::LeftButton, {}, centreIn(roll));
      QTest::keyClick(at.board->windowHandle(), Qt::Key_F3);
      roll->click();  // even a click delivered straight to the button is not a roll now
      at.board->command()->trigger();
    };
    stateOf(*at.board).redplace = 14;
    QVERIFY(waitFor([&] { return gameOf(*at.board).state().redplace == 31; }));
    QTest::qWait(50);
    QCOMPARE(answerer.texts(), QStringList() << QString::fromLatin1(kLadderMessage.data()));
    QVERIFY(!at.program.ended());
    QVERIFY(!timerOf(*at.board, Timer::rollFrames).isActive());
    at.program.end();
  }

  void thePieceThatMovedLastIsDrawnOnTopOfItsSquare() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QWidget* area = at.board->client();
    // A point inside the piece's picture where it stands on the square, at the board's scale.
    auto onTop = [&](int square) {
      const QRect anchor = anchorRectOf(*at.board, square);
      const QSize piece = pieceOf(*at.board, Piece::red)->size();
      return area->childAt(anchor.topLeft() + QPoint(piece.width() / 2, piece.height() / 2));
    };
    // Each write goes through stateOf, which wakes the movers to look again.
    stateOf(*at.board).redplace = 5;
    QVERIFY(waitFor([&] { return onTop(5) == pieceOf(*at.board, Piece::red); }));
    stateOf(*at.board).blueplace = 5;
    QVERIFY(waitFor([&] { return onTop(5) == pieceOf(*at.board, Piece::blue); }));
    stateOf(*at.board).blueplace = 12;
    QVERIFY(waitFor([&] { return onTop(12) == pieceOf(*at.board, Piece::blue); }));
    stateOf(*at.board).redplace = 12;
    QVERIFY(waitFor([&] { return onTop(12) == pieceOf(*at.board, Piece::red); }));
    at.program.end();
  }

  void theEndStopsEveryTimerAndNoHandlerRunsAfterIt() {
    Answerer answerer;
    AtBoard at(3, answerer);
    stateOf(*at.board).yelplace = 100;
    QVERIFY(waitFor([&] { return at.program.ended(); }));
    const QStringList texts = answerer.texts();
    QCOMPARE(texts.mid(texts.size() - 2),
             QStringList() << boxText(boxes::kWon[2]) << boxText(boxes::kClosing));
    for (int t = 0; t < kTimerCount; ++t) {
      QVERIFY(!timerOf(*at.board, static_cast<Timer>(t)).isActive());
      QVERIFY(!runningOf(*at.board, static_cast<Timer>(t)));
    }
    const int dice = gameOf(*at.board).counter();
    QTest::qWait(30);
    QCOMPARE(gameOf(*at.board).counter(), dice);
    QCOMPARE(answerer.seen.size(), static_cast<std::size_t>(texts.size()));
  }

  void theIdleBoardDeliversNoTickButTheCounterRuns() {
    Answerer answerer;
    AtBoard at(4, answerer);
    TickCounter ticks(*at.board);
    // timstr hides nothing with four players, but does its work once; then all is quiet.
    QVERIFY2(waitFor([&] { return activeTimers(*at.board).isEmpty(); }),
             qPrintable(activeTimers(*at.board)));
    // The screens left behind are hidden for good: their timers wake nobody either.
    QVERIFY(!timerOf(*at.program.intro()).isActive());
    QVERIFY(!timerOf(*at.program.title()).isActive());
    QVERIFY(!timerOf(*at.program.playerCount()).isActive());
    auto quietFor = [&](int ms) {
      ticks.reset();
      const int counter = gameOf(*at.board).counter();
      const GameState before = gameOf(*at.board).state();
      QTest::qWait(ms);
      QVERIFY2(ticks.ticked().isEmpty(), qPrintable(ticks.ticked()));
      QVERIFY2(activeTimers(*at.board).isEmpty(), qPrintable(activeTimers(*at.board)));
      // The counter's timer still runs by the rules, though nothing ticks: the counter is read
      // from the clock, and what it reads is a face.
      QVERIFY(runningOf(*at.board, Timer::dieCounter));
      QVERIFY(counter >= 1 && counter <= 6);
      QCOMPARE(gameOf(*at.board).state().redplace, before.redplace);
    };
    quietFor(300);  // before "Let's Start!"
    find<QPushButton>(at.board, "beg")->click();
    quietFor(300);  // the contest is open, no roll yet
    auto* roll = find<QPushButton>(at.board, "roll");
    for (int i = 0; i < 4; ++i) {
      roll->click();
      QVERIFY(waitFor([&] {
        return roll->isEnabled() && !runningOf(*at.board, Timer::rollFrames) &&
               !runningOf(*at.board, Timer::startOrderCheck);
      }));
      QVERIFY2(waitFor([&] { return activeTimers(*at.board).isEmpty(); }),
               qPrintable(activeTimers(*at.board)));
    }
    quietFor(300);  // between rolls
    at.program.end();
  }

  void aWholeGameGoesToTheWinAndTheBoardIsQuietBetweenRolls() {
    Answerer answerer;
    answerer.delayMs = 1;
    screens::Program program;
    QRandomGenerator random(1717);
    int quietChecks = 0;
    QString noisy;
    QElapsedTimer busySince;
    // A player who looks at the board before each click: by then nothing may tick any more.
    QTimer player;
    player.setSingleShot(true);
    connect(&player, &QTimer::timeout, this, [&] {
      player.start(static_cast<int>(random.bounded(2, 12)));
      pressWhatTheScreenOffers(program, 3, [&](screens::BoardScreen& board) {
        if (runningOf(board, Timer::rollFrames) || runningOf(board, Timer::startOrderCheck))
          return false;
        // The last move needs a tick or two to be drawn; then the board must fall quiet.
        if (!activeTimers(board).isEmpty()) {
          if (!busySince.isValid()) busySince.start();
          if (busySince.elapsed() > kPatienceMs) noisy = activeTimers(board);
          return false;
        }
        busySince.invalidate();
        ++quietChecks;
        return true;
      });
    });
    const std::optional<int> status = runToTheEnd(program, player);
    QVERIFY2(status.has_value(), "the game did not end in time");
    QCOMPARE(*status, 0);
    QVERIFY2(noisy.isEmpty(), qPrintable("still ticking between rolls: " + noisy));
    QVERIFY(quietChecks > 20);
    const QStringList texts = answerer.texts();
    QVERIFY(texts.size() > 20);
    QVERIFY2(std::any_of(std::begin(boxes::kWon), std::end(boxes::kWon),
                         [&](const boxes::BoxText& won) {
                           return boxText(won) == texts.at(texts.size() - 2);
                         }),
             qPrintable(texts.join('|')));
    QCOMPARE(texts.back(), boxText(boxes::kClosing));
    settleAfterEnd();
  }
};

SNL_SCREEN_TEST_MAIN(RealTimers)
#include "real_timers_test.moc"
