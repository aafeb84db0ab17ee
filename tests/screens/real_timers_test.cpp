// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's ordering rules on real 1 ms timers and real modal boxes.
#include <QPushButton>

#include "harness.h"
#include "rule_table.h"
#include "turn_cycle.h"
#include "twips.h"

using namespace snl;
using namespace snl::testing;

namespace {

QPoint centreIn(QWidget* w) {
  return w->mapTo(w->window(), w->rect().center());
}

}  // namespace

class RealTimers : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void otherTimersTickWhileABoxIsOpen() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(QTest::qWaitForWindowExposed(at.board));
    int stepsWhileOpen = 0;
    answerer.whileOpen = [&](QMessageBox*) {
      const int before = gameOf(*at.board).state().dice;
      stepsWhileOpen = waitFor([&] { return gameOf(*at.board).state().dice != before; }) ? 1 : 0;
    };
    find<QPushButton>(at.board, "beg")->click();
    QCOMPARE(answerer.texts().back(), QString::fromLatin1(kStartMessage.data()));
    QCOMPARE(stepsWhileOpen, 1);
    at.program.end();
  }

  void aMoverShowsItsMessageOnceHoweverLongTheBoxStaysOpen() {
    Answerer answerer;
    AtBoard at(2, answerer);
    answerer.delayMs = 300;  // about three hundred ticks of redm fall due meanwhile
    bool moverStillRunning = false;
    answerer.whileOpen = [&](QMessageBox* box) {
      if (box->text() == QString::fromLatin1(kLadderMessage.data())) {
        moverStillRunning = timerOf(*at.board, Timer::redm).isActive();
      }
    };
    stateOf(*at.board).redplace = 14;
    QVERIFY(waitFor([&] { return gameOf(*at.board).state().redplace == 31; }));
    QTest::qWait(50);
    QCOMPARE(answerer.texts(), QStringList() << "A Brindor Production"
                                             << "2 Players selected,Blue and Red were loaded"
                                             << QString::fromLatin1(kLadderMessage.data()));
    QVERIFY(moverStillRunning);
    QCOMPARE(
        pieceOf(*at.board, Piece::redP)->pos(),
        QPoint(screens::px(geometry::anchorOf(31).left), screens::px(geometry::anchorOf(31).top)));
    at.program.end();
  }

  void noClickAndNoShortcutReachTheBoardWhileABoxIsOpen() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(QTest::qWaitForWindowActive(at.board));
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
    QVERIFY(!timerOf(*at.board, Timer::rollit).isActive());
    at.program.end();
  }

  void thePieceThatMovedLastIsDrawnOnTopOfItsSquare() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QWidget* area = at.board->client();
    auto onTop = [&](int square) {
      const Point a = geometry::anchorOf(square);
      return area->childAt(screens::px(a.left) + 12, screens::px(a.top) + 20);
    };
    GameState& state = stateOf(*at.board);
    state.redplace = 5;
    QVERIFY(waitFor([&] { return onTop(5) == pieceOf(*at.board, Piece::redP); }));
    state.blueplace = 5;
    QVERIFY(waitFor([&] { return onTop(5) == pieceOf(*at.board, Piece::blueP); }));
    state.blueplace = 12;
    QVERIFY(waitFor([&] { return onTop(12) == pieceOf(*at.board, Piece::blueP); }));
    state.redplace = 12;
    QVERIFY(waitFor([&] { return onTop(12) == pieceOf(*at.board, Piece::redP); }));
    at.program.end();
  }

  void theEndStopsEveryTimerAndNoHandlerRunsAfterIt() {
    Answerer answerer;
    AtBoard at(3, answerer);
    stateOf(*at.board).yelplace = 100;
    QVERIFY(waitFor([&] { return at.program.ended(); }));
    const QStringList texts = answerer.texts();
    QCOMPARE(texts.mid(texts.size() - 2),
             QStringList() << "Yeah!Yellow has won this game!Congratulations!"
                           << "If you want to play again,just run this program again,this "
                              "program will close now");
    for (int t = 0; t < kTimerCount; ++t) {
      QVERIFY(!timerOf(*at.board, static_cast<Timer>(t)).isActive());
    }
    const int dice = gameOf(*at.board).state().dice;
    QTest::qWait(30);
    QCOMPARE(gameOf(*at.board).state().dice, dice);
    QCOMPARE(answerer.seen.size(), static_cast<std::size_t>(texts.size()));
  }
};

SNL_SCREEN_TEST_MAIN(RealTimers)
#include "real_timers_test.moc"
