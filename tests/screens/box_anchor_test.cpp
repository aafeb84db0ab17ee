// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every box of the board at one place: on a real X server under a window manager
// (scripts/with-desktop.sh), a game for four with every kind of box the board shows (the start,
// the rolls, a tie, a ladder, a snake, an overshoot, the win and the closing), then the board's
// farewell. Read back from the X server as the window manager placed them: every box's OK button
// stands where the first box's stood, so that a player's hand learns where OK is, and no box
// covers the die.
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <optional>

#include "harness.h"
#include "x_tools.h"

using namespace snl;
using namespace snl::testing;

namespace {

// A window's own area on the X screen and its frame (its area grown by _NET_FRAME_EXTENTS),
// once mapped and framed.
struct XPlace {
  QRect client;
  QRect frame;
};

std::optional<XPlace> xPlace(WId id) {
  const QString wid = QStringLiteral("0x%1").arg(id, 0, 16);
  const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), wid});
  if (!info.contains(QStringLiteral("Map State: IsViewable"))) return std::nullopt;
  const auto number = [&info](const char* label) {
    return QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)))
        .match(info)
        .captured(1)
        .toInt();
  };
  const QRegularExpressionMatch e =
      QRegularExpression(
          QStringLiteral("_NET_FRAME_EXTENTS\\(CARDINAL\\) = (\\d+), (\\d+), (\\d+), (\\d+)"))
          .match(run(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), wid, QStringLiteral("_NET_FRAME_EXTENTS")}));
  if (!e.hasMatch()) return std::nullopt;
  XPlace p;
  p.client = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                   number("Width"), number("Height"));
  p.frame = p.client.adjusted(-e.captured(1).toInt(), -e.captured(3).toInt(), e.captured(2).toInt(),
                              e.captured(4).toInt());
  return p;
}

// Waits until the window manager has mapped, framed and placed the window, and it holds still.
std::optional<XPlace> settledX(QWidget* window) {
  std::optional<XPlace> last;
  int same = 0;
  const bool settled = waitFor([&] {
    const std::optional<XPlace> now = xPlace(window->winId());
    same = now && last && now->frame == last->frame ? same + 1 : 0;
    last = now;
    return same >= 2;
  });
  return settled ? last : std::nullopt;
}

// A widget's rectangle on the X screen, in its pixels, from where its window stands there.
QRect onXScreen(QWidget* widget, const QRect& inWidget, const XPlace& window) {
  const qreal ratio = widget->devicePixelRatioF();
  const QPoint at = widget->mapTo(widget->window(), inWidget.topLeft());
  return QRect(QPoint(qFloor(at.x() * ratio), qFloor(at.y() * ratio)),
               QPoint(qCeil((at.x() + inWidget.width()) * ratio) - 1,
                      qCeil((at.y() + inWidget.height()) * ratio) - 1))
      .translated(window.client.topLeft());
}

}  // namespace

class BoxAnchor : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void everyBoxOfTheBoardOpensAtOnePlaceClearOfTheDie() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "this test reads the boxes back from an X server: run it under with-desktop.sh");
    {
      Answerer answerer;
      AtBoard at(4, answerer);
      QVERIFY(at.board != nullptr);
      board_ = at.board;
      answerer.whileOpen = [this](QMessageBox* box) { look(box); };
      GameState& state = stateOf(*at.board);
      QTest::mouseClick(find<QPushButton>(at.board, "beg"), Qt::LeftButton);
      const auto roll = [&](int value) {
        portOf(*at.board).stopTimer(Timer::dieCounter);  // the counter held on `value`
        stateOf(*at.board).dice = value;
        QTest::mouseClick(find<QPushButton>(at.board, "roll"), Qt::LeftButton);
        return waitFor([&] {
          return !runningOf(*at.board, Timer::rollFrames) &&
                 !runningOf(*at.board, Timer::startOrderCheck);
        });
      };
      // Whoever takes the state wakes the movers: taken again for each move below.
      // A tie, the contest again, and a roll of the race.
      for (int value : {6, 6, 1, 2, 1, 2, 3, 4, 5}) QVERIFY(roll(value));
      QCOMPARE(state.first, Colour::green);
      stateOf(*at.board).redplace = 14;  // a ladder
      QVERIFY(waitFor([&] { return state.redplace == 31; }));
      stateOf(*at.board).blueplace = 38;  // a snake
      QVERIFY(waitFor([&] { return state.blueplace == 3; }));
      stateOf(*at.board).yelplace = 101;  // an overshoot
      QVERIFY(waitFor([&] { return state.yelplace == 99; }));
      stateOf(*at.board).greplace = 100;  // the win and the closing
      QVERIFY(waitFor([&] { return at.program.ended(); }));
    }
    settleAfterEnd();
    {
      Answerer answerer;
      AtBoard at(2, answerer);
      QVERIFY(at.board != nullptr);
      board_ = at.board;
      answerer.whileOpen = [this](QMessageBox* box) { look(box); };
      at.board->command()->trigger();
      QVERIFY(at.program.ended());
    }
    qInfo("%s", qPrintable(seen_.join(QLatin1Char('\n'))));
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    QVERIFY2(looked_ >= 25, qPrintable(QStringLiteral("only %1 boxes seen").arg(looked_)));
  }

 private:
  // Where the window manager put the box, its OK button and the die, on the X screen.
  void look(QMessageBox* box) {
    const std::optional<XPlace> boxWindow = settledX(box);
    const std::optional<XPlace> boardWindow = settledX(board_);
    if (!boxWindow || !boardWindow) {
      problems_ << QStringLiteral("\"%1\" was never mapped and framed").arg(box->text());
      return;
    }
    ++looked_;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    const QRect okOnScreen = onXScreen(ok, ok->rect(), *boxWindow);
    QRect die;
    for (int pips = 1; pips <= 6; ++pips) die |= faceOf(*board_, pips)->geometry();
    const QRect dieOnScreen = onXScreen(board_->client(), die, *boardWindow);
    seen_ << QStringLiteral("\"%1\": box %2, OK %3")
                 .arg(box->text(), describe(boxWindow->frame), describe(okOnScreen));
    if (boxWindow->frame.intersects(dieOnScreen)) {
      problems_ << QStringLiteral("\"%1\" at %2 covers the die at %3")
                       .arg(box->text(), describe(boxWindow->frame), describe(dieOnScreen));
    }
    if (!firstOk_) {
      firstOk_ = okOnScreen;
    } else if (okOnScreen != *firstOk_) {
      problems_ << QStringLiteral("\"%1\" has its OK at %2, the first box had it at %3")
                       .arg(box->text(), describe(okOnScreen), describe(*firstOk_));
    }
  }

  screens::BoardScreen* board_ = nullptr;
  std::optional<QRect> firstOk_;
  QStringList problems_;
  QStringList seen_;
  int looked_ = 0;
};

SNL_SCREEN_TEST_MAIN(BoxAnchor)
#include "box_anchor_test.moc"
