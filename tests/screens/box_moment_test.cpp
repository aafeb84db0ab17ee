// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every box whole whatever the moment it opens. The program is walked its ordinary way, and as
// soon as each window shows (a moment of a few to a few hundred milliseconds after, different
// each round), every box of that window is opened on it, all open together: the first as the
// game opens it ("Let's Start!" clicked on the board), each further one while the others are
// open, and so a new box, sized for the first time. Then again a moment later, when the boxes
// are used again. Each box's text is read back whole from its drawn picture. The greeting and
// "Get Ready" are read as the program opens them. SNL_BOX_ROUNDS (default 10) says how many
// rounds: a window manager answers a new window at moments of its own, other ones each time.
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "harness.h"
#include "pixels.h"

using namespace snl;
using namespace snl::testing;

namespace {

int rounds() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("SNL_BOX_ROUNDS", &ok);
  return ok && n > 0 ? n : 10;
}

}  // namespace

class BoxMoment : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    screens::setMessageObserver({});
    settleAfterEnd();
  }

  // A round a row, each with the test function's time of its own.
  void everyBoxIsWholeOpenedAtOnceAfterItsWindowShowsAndLater_data() {
    QTest::addColumn<int>("round");
    for (int round = 0; round < rounds(); ++round) {
      QTest::addRow("round %d", round) << round;
    }
  }

  void everyBoxIsWholeOpenedAtOnceAfterItsWindowShowsAndLater() {
    QFETCH(int, round);
    problems_.clear();
    checked_ = 0;
    {
      // Soon after a window shows: 0 to 390 ms, a step of 30 ms a round.
      const int soon = 30 * (round % 14);
      screens::Program program;
      // The boxes the program opens on its way: read back, then answered.
      screens::setMessageObserver([&](QMessageBox* box) {
        readBack({box}, QStringLiteral("on the way"));
        box->button(QMessageBox::Ok)->click();
      });
      screens::TitleScreen* title = skipIntro(program);
      QVERIFY(title != nullptr);
      QTest::qWait(soon);
      openTogether(title, {boxes::kFarewellOnCount}, QStringLiteral("title, soon"));

      screens::PlayerCountScreen* count = play(program);
      QVERIFY(count != nullptr);
      std::vector<boxes::BoxText> ofCount(std::begin(boxes::kReady), std::end(boxes::kReady));
      ofCount.push_back(boxes::kFarewellOnCount);
      QTest::qWait(soon);
      openTogether(count, ofCount, QStringLiteral("player count, soon"));

      screens::setMessageObserver([&](QMessageBox* box) {
        readBack({box}, QStringLiteral("on the way"));
        box->button(QMessageBox::Ok)->click();
      });
      screens::BoardScreen* board = confirm(program, 4);
      QVERIFY(board != nullptr);
      // The board's own boxes, the first of them the one "Let's Start!" opens.
      std::vector<boxes::BoxText> ofBoard{boxes::kStart};
      for (const boxes::BoxText& b : boxes::kAll) {
        if (QLatin1String(b.textContext) == QLatin1String("Game") &&
            QLatin1String(b.text) != QLatin1String(boxes::kStart.text)) {
          ofBoard.push_back(b);
        }
      }
      ofBoard.push_back(boxes::kFarewell);
      QTest::qWait(soon);
      openTogether(board, ofBoard, QStringLiteral("board, soon"),
                   [board] { QTest::mouseClick(find<QPushButton>(board, "beg"), Qt::LeftButton); });

      // Later: the windows settled, their boxes used again and new ones beside them.
      QTest::qWait(200);
      openTogether(board, ofBoard, QStringLiteral("board, later"));
      openTogether(count, ofCount, QStringLiteral("player count, later"));
      screens::setMessageObserver({});
      program.end();
      settleAfterEnd();
    }
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    QVERIFY(checked_ >= 50);
  }

 private:
  // Opens the boxes of `texts` on `window` one inside the other, so that all are open together,
  // the first by `first` if given; once the last is open reads each back, then closes them, the
  // last first.
  void openTogether(QWidget* window, const std::vector<boxes::BoxText>& texts,
                    const QString& moment, const std::function<void()>& first = {}) {
    std::vector<QPointer<QMessageBox>> open;
    std::size_t next = 0;
    const auto openNext = [&] {
      const boxes::BoxText& b = texts[next++];
      screens::showMessage(window, shownBoxText(b), boxIcon(b), shownBoxTitle(b));
    };
    screens::setMessageObserver([&](QMessageBox* box) {
      open.emplace_back(box);
      if (next < texts.size()) {
        openNext();
      } else {
        readBack(open, moment);
      }
      box->button(QMessageBox::Ok)->click();
    });
    if (first) {
      ++next;
      first();
    } else {
      openNext();
    }
    screens::setMessageObserver({});
    if (open.size() != texts.size()) {
      problems_ << QStringLiteral("%1: %2 boxes of %3 opened")
                       .arg(moment)
                       .arg(open.size())
                       .arg(texts.size());
    }
  }

  // Each box once on the screen and the window manager's first answers in: read back whole.
  void readBack(const std::vector<QPointer<QMessageBox>>& open, const QString& moment) {
    for (const auto& box : open) {
      if (box) (void)QTest::qWaitForWindowExposed(box);
    }
    QTest::qWait(50);
    // Offscreen no window manager answers: its passing answer is given here. The box's window
    // is resized to a new window's first size and a layout request comes in meanwhile; then
    // the window manager gives the box the size it asks for.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
      for (const auto& box : open) {
        if (!box) continue;
        box->windowHandle()->resize(100, 30);
        QCoreApplication::processEvents();
        QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
        QCoreApplication::sendPostedEvents(box, QEvent::LayoutRequest);
        box->windowHandle()->resize(box->minimumSize());
        QCoreApplication::processEvents();
      }
    }
    for (const auto& box : open) {
      if (!box) continue;
      ++checked_;
      const QString problem = boxProblem(box);
      if (!problem.isEmpty()) {
        problems_ << QStringLiteral("%1: %2 (a box of %3 x %4)")
                         .arg(moment, problem)
                         .arg(box->width())
                         .arg(box->height());
      }
    }
  }

  QStringList problems_;
  int checked_ = 0;
};

SNL_SCREEN_TEST_MAIN(BoxMoment)
#include "box_moment_test.moc"
