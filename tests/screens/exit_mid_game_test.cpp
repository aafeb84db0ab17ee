// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exit on the real board in the middle of a turn: F3 during a roll's frames, and the Exit command
// as a move falls due and right after a box that held F3 and Exit back. The farewell is the last
// box, and while it is open and after it no die face changes, no piece moves, no box opens and no
// field of the game changes. The farewell stays open for fifteen frames' time, counted on a timer
// of its own, so that a roll or a move left running would come out under it even on a busy machine.
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "harness.h"
#include "state_text.h"

using namespace snl;
using namespace snl::testing;

namespace {

enum class Moment { rollFrames, moveDue, afterABox };

// What happened from the farewell's opening on.
struct Watch : QObject {
  bool farewellOpen = false;
  std::size_t farewellIndex = 0;  // its place among the boxes seen
  int faces = 0;
  QStringList moves;
  QStringList fields;  // the game's fields as the farewell opened

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (farewellOpen && event->type() == QEvent::Move) moves << watched->objectName();
    return false;
  }
};

QStringList fieldsOf(screens::BoardScreen& board) {
  QStringList out;
  const GameState& state = gameOf(board).state();
  for (const std::string_view name : fieldNames()) {
    out << QStringLiteral("%1=%2").arg(q(name), QString::fromStdString(*fieldText(state, name)));
  }
  return out;
}

void pressF3(screens::BoardScreen* board) {
  QTest::keyClick(board->windowHandle(), Qt::Key_F3);
}

// The board's Exit command, as its menu gives it: right after a box closes, before the window
// manager gives the board the keyboard back, a key reaches no window.
void chooseExit(screens::BoardScreen* board) {
  board->command()->trigger();
}

}  // namespace

class ExitMidGame : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void nothingOfTheGameFollowsTheFarewell_data() {
    QTest::addColumn<Moment>("moment");
    QTest::newRow("during the roll's frames") << Moment::rollFrames;
    QTest::newRow("as the move falls due") << Moment::moveDue;
    QTest::newRow("right after a box that held Exit back") << Moment::afterABox;
  }

  void nothingOfTheGameFollowsTheFarewell() {
    QFETCH(Moment, moment);
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(at.board != nullptr);
    screens::BoardScreen* board = at.board;
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
    auto* roll = find<QPushButton>(board, "roll");

    Watch watch;
    for (const char* name : {"redP", "blueP"})
      find<QLabel>(board, name)->installEventFilter(&watch);
    ScreenInsides::onFaceShown(*board, [&](int) {
      if (watch.farewellOpen) ++watch.faces;
    });
    const QString farewell = shownBoxText(boxes::kFarewell);
    const QString rolled = shownBoxText(boxes::kRolled[0]);
    bool heldBack = false;  // F3 and Exit while the box was open did nothing
    int frames = 0;
    QTimer frameTime;  // the farewell's time, in roll frames
    frameTime.setInterval(kRollFrameMs);

    answerer.whileOpen = [&](QMessageBox* box) {
      answerer.answer = true;
      if (box->text() == farewell && !watch.farewellOpen) {
        watch.farewellOpen = true;
        watch.farewellIndex = answerer.seen.size() - 1;
        watch.fields = fieldsOf(*board);
        // Answered here once fifteen frames' time has passed.
        answerer.answer = false;
        QPointer<QMessageBox> guard(box);
        connect(&frameTime, &QTimer::timeout, box, [&, guard] {
          if (++frames < 15 || !guard) return;
          frameTime.stop();
          guard->button(QMessageBox::Ok)->click();
        });
        frameTime.start();
        return;
      }
      if (watch.farewellOpen) return;
      if (moment == Moment::moveDue && box->text().startsWith(QLatin1String(boxes::kGotHead))) {
        // The roll is added once this box closes, and the mover draws it on its next tick.
        connect(
            box, &QDialog::finished, board,
            [board] { QTimer::singleShot(0, board, [board] { chooseExit(board); }); },
            Qt::SingleShotConnection);
      }
      if (moment == Moment::afterABox && box->text() == rolled) {
        // The box is modal: F3 and the Exit command do nothing while it is open;
        // once it closes, Exit is taken as the roll's frames begin.
        const std::size_t seenBefore = answerer.seen.size();
        answerer.answer = false;
        QTimer::singleShot(0, box, [&, box, seenBefore] {
          pressF3(board);
          chooseExit(board);
          heldBack = answerer.seen.size() == seenBefore && box->isVisible();
          connect(
              box, &QDialog::finished, board,
              [board] { QTimer::singleShot(0, board, [board] { chooseExit(board); }); },
              Qt::SingleShotConnection);
          box->button(QMessageBox::Ok)->click();
        });
      }
    };
    if (moment == Moment::rollFrames) {
      ScreenInsides::onFaceShown(*board, [&, shown = 0](int) mutable {
        if (watch.farewellOpen) ++watch.faces;
        // Three frames of ten shown: F3 as the fourth is due.
        if (++shown == 3) QTimer::singleShot(0, board, [board] { pressF3(board); });
      });
    }

    bool timedOut = false;
    QTimer::singleShot(0, board, [&] {
      find<QPushButton>(board, "beg")->click();
      if (moment == Moment::moveDue) {
        // The order of play decided, red on turn: this roll moves red's piece.
        GameState& state = stateOf(*board);
        state.phase = 2;
        state.first = Colour::red;
        state.second = Colour::blue;
        state.selected = Colour::red;
      }
      roll->click();
    });
    QTimer::singleShot(30000, &at.program, [&] {
      timedOut = true;
      at.program.end();
    });
    const int status = QCoreApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(status, 0);
    QVERIFY(at.program.ended());
    if (moment == Moment::afterABox)
      QVERIFY2(heldBack, "F3 or Exit was taken while a box was open");

    QVERIFY2(watch.farewellOpen, "no farewell");
    QStringList after;
    for (std::size_t i = watch.farewellIndex + 1; i < answerer.seen.size(); ++i) {
      after << answerer.seen[i].text;
    }
    QVERIFY2(after.isEmpty(),
             qPrintable(QStringLiteral("boxes after the farewell: ") + after.join(", ")));
    QVERIFY2(watch.faces == 0,
             qPrintable(QStringLiteral("%1 die faces shown under the farewell").arg(watch.faces)));
    QVERIFY2(watch.moves.isEmpty(),
             qPrintable(QStringLiteral("moved under the farewell: ") + watch.moves.join(", ")));
    QCOMPARE(fieldsOf(*board), watch.fields);
  }
};

SNL_SCREEN_TEST_MAIN(ExitMidGame)
#include "exit_mid_game_test.moc"
