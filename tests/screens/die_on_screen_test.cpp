// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The die as the players see it, on the real board with its real timers and clock: the face left
// on the screen is the value announced and moved, however long drawing a face takes, and every
// frame of a roll is drawn and stays up long enough to be seen.
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <vector>

#include "die.h"
#include "harness.h"
#include "pixels.h"
#include "rule_table.h"

using namespace snl;
using namespace snl::testing;

namespace {

// The face the board shows, read back from its pixels: the one face picture that is drawn
// whole where its control stands (0 when none is).
int faceDrawn(screens::BoardScreen& board) {
  QRect area;
  for (int pips = 1; pips <= 6; ++pips) area |= faceOf(board, pips)->geometry();
  const QImage grab = board.client()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  const qreal ratio = grab.devicePixelRatio();
  int best = 0;
  double bestDifference = 1e9;
  for (int pips = 1; pips <= 6; ++pips) {
    QLabel* face = faceOf(board, pips);
    const QRect at = face->geometry().translated(-area.topLeft());
    const QRect device(qRound(at.x() * ratio), qRound(at.y() * ratio), qRound(at.width() * ratio),
                       qRound(at.height() * ratio));
    const QImage picture =
        face->pixmap()
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < device.height(); y += 2) {
      for (int x = 0; x < device.width(); x += 2) {
        difference +=
            distance(grab.pixelColor(device.x() + x, device.y() + y), picture.pixelColor(x, y));
      }
    }
    difference /= (device.width() / 2.0) * (device.height() / 2.0);
    if (difference < bestDifference) {
      bestDifference = difference;
      best = pips;
    }
  }
  return bestDifference < 12 ? best : 0;
}

// Where a piece that starts a move on `place` ends it: ladders, snakes and overshoots applied.
int settledSquare(int place) {
  for (;;) {
    const Effect effect = lookup(place);
    if (effect.kind == Square::none || effect.kind == Square::plain || effect.kind == Square::goal)
      return place;
    place = effect.to;
  }
}

// Where a piece on `square` is drawn: its square's anchor, at the scale the scene is shown at
// (smaller on a screen too small for it).
QPoint drawnAt(screens::BoardScreen& board, int square) {
  return anchorRectOf(board, square).topLeft();
}

// Keeps the handler busy after a face is shown, as a slow screen or a busy machine would.
void drawSlowly(int) {
  QElapsedTimer busy;
  busy.start();
  while (busy.nsecsElapsed() < 1'600'000) {
  }
}

int envInt(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// The game's state at a moment when a click of "Roll the Die!" starts a roll.
bool readyToRoll(screens::BoardScreen& board) {
  Game& game = gameOf(board);
  return find<QPushButton>(&board, "roll")->isEnabled() && game.openMessages() == 0 &&
         !game.decisionPending() && !game.moveUnresolved() && !game.over();
}

int placeOf(const GameState& state, Colour colour) {
  return state.*seatOf(colour)->place;
}

// Notes the time of every paint of the die's faces.
class PaintWatch : public QObject {
 public:
  struct Paint {
    qint64 ms;
    int pips;
  };
  PaintWatch(screens::BoardScreen& board, const QElapsedTimer& clock) : clock_(clock) {
    for (int pips = 1; pips <= 6; ++pips) {
      faceOf(board, pips)->installEventFilter(this);
      faces_[static_cast<std::size_t>(pips - 1)] = faceOf(board, pips);
    }
  }
  std::vector<Paint> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i] == watched) paints.push_back({clock_.elapsed(), static_cast<int>(i) + 1});
      }
    }
    return false;
  }

 private:
  const QElapsedTimer& clock_;
  std::array<QObject*, 6> faces_{};
};

// Counts the ticks of a QTimer as they are delivered, and notes when the last one came.
class TickWatch : public QObject {
 public:
  TickWatch(QTimer& timer, const QElapsedTimer& clock) : timer_(timer), clock_(clock) {
    timer.installEventFilter(this);
  }
  int ticks = 0;
  qint64 lastNs = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Only the event of the timer's current id is a tick (emits timeout).
    if (event->type() == QEvent::Timer &&
        static_cast<QTimerEvent*>(event)->timerId() == timer_.timerId()) {
      ++ticks;
      lastNs = clock_.nsecsElapsed();
    }
    return false;
  }

 private:
  QTimer& timer_;
  const QElapsedTimer& clock_;
};

}  // namespace

class DieOnScreen : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  // Rolls whose every drawn face takes more than a millisecond: every roll's last face, read from
  // the pixels, is the value the box announces, and in the race the piece lands that many squares
  // on (ladders and snakes applied).
  void theFaceLeftIsTheValueAnnouncedAndMovedOnASlowScreen() {
    const int wanted = envInt("SNL_ROLLS", 250);
    const int players = envInt("SNL_PLAYERS", 2);
    Answerer answerer;
    std::unique_ptr<AtBoard> at;
    int rolls = 0;
    int moves = 0;
    int games = 0;
    int announced = 0;
    int seen = 0;
    std::mt19937 player(static_cast<std::mt19937::result_type>(players));
    answerer.whileOpen = [&](QMessageBox* box) {
      if (!box->text().startsWith(QString::fromUtf8(boxes::kGotHead))) return;
      announced = box->text().back().digitValue();
      seen = faceDrawn(*at->board);
    };
    // At least `wanted` rolls, more than half of them moves of the race: on a busy machine the
    // clicks may fall on the same beat of the counter and tie contest after contest, so the
    // rolls go on (up to four times as many) until the race has had its share.
    while (rolls < wanted || (moves <= wanted / 2 && rolls < 4 * wanted)) {
      if (!at || at->program.ended()) {
        at.reset();
        settleAfterEnd();
        at = std::make_unique<AtBoard>(players, answerer);
        QVERIFY(at->board != nullptr);
        ++games;
        ScreenInsides::onFaceShown(*at->board, drawSlowly);
        QTest::mouseClick(find<QPushButton>(at->board, "beg"), Qt::LeftButton);
      }
      screens::BoardScreen& board = *at->board;
      QVERIFY2(waitFor([&] { return at->program.ended() || readyToRoll(board); }),
               "the board never became ready for a roll");
      if (at->program.ended()) continue;
      // A player clicks a moment later each time, not on the beat of the last roll: a robot's
      // steady clicks would roll the same value again and again, and tie every contest.
      QTest::qWait(std::uniform_int_distribution<int>(0, 40)(player));
      if (!readyToRoll(board)) continue;
      const GameState before = gameOf(board).state();
      announced = 0;
      seen = 0;
      QTest::mouseClick(find<QPushButton>(&board, "roll"), Qt::LeftButton);
      QVERIFY2(waitFor([&] { return announced != 0; }), "no end-of-roll box");
      ++rolls;
      QVERIFY2(seen == announced,
               qPrintable(QStringLiteral("roll %1: the box says %2, the die shows %3")
                              .arg(rolls)
                              .arg(announced)
                              .arg(seen)));
      if (before.phase != 2) continue;  // a contest roll moves no piece
      // The race: the colour on turn moves by the value, then its mover applies the square.
      const Colour colour = before.selected;
      const int square = settledSquare(placeOf(before, colour) + announced);
      QLabel* piece = pieceOf(board, seatOf(colour)->piece);
      QVERIFY2(waitFor([&] {
                 return at->program.ended() ||
                        (!gameOf(board).moveUnresolved() && piece->pos() == drawnAt(board, square));
               }),
               qPrintable(QStringLiteral("roll %1: %2 from %3 by %4 should stand on %5")
                              .arg(rolls)
                              .arg(q(colourText(colour)))
                              .arg(placeOf(before, colour))
                              .arg(announced)
                              .arg(square)));
      if (!at->program.ended()) QCOMPARE(placeOf(gameOf(board).state(), colour), square);
      ++moves;
    }
    qInfo("%d rolls in %d games, %d of them moves", rolls, games, moves);
    QVERIFY2(moves > wanted / 2, qPrintable(QStringLiteral("%1 rolls in %2 games, %3 of them moves")
                                                .arg(rolls)
                                                .arg(games)
                                                .arg(moves)));
    if (at) at->program.end();
  }

  // Every roll draws all its frames: each face is painted before the next frame replaces it,
  // each frame comes in a tick of the roll's timer of its own, the frames keep to a pace of at
  // most one per 30 ms (two refreshes of a 60 Hz screen), and the faces run on one by one, 1, 2,
  // 3 ..., in at least nine rolls of ten. A busy machine may hold the event loop, or the
  // compositor its next frame, for longer than a frame: then nothing is painted while a face is
  // up and its paint merges with the next one's. That is the machine's doing, and allowed, but
  // never a paint of another face while a face is up, and never for most frames.
  // The pace is held on the ticks, not on the moments the faces are shown: a busy machine may
  // hold a tick's handler before it shows its face, and a timer that keeps to its schedule brings
  // the tick after a late one on time, so two faces may be shown closer than a frame apart
  // without any fault of the game. A timer never ticks before it is due, though: the k-th tick
  // of a roll comes at least k frames after the roll began, however busy the machine.
  void everyFrameIsPaintedAndStaysUpToBeSeen() {
    struct Frame {
      qint64 ms;
      int pips;
      int tick;       // how many ticks of the roll's timer had come when it was shown
      qint64 tickNs;  // when the last of them came
    };
    constexpr qint64 kFrameNs = 30'000'000;
    QElapsedTimer clock;
    clock.start();
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(at.board != nullptr);
    PaintWatch watch(*at.board, clock);
    int firstFace = 0;  // the face up before the first roll
    for (int pips = 1; pips <= 6; ++pips) {
      if (faceOf(*at.board, pips)->isVisible()) firstFace = pips;
    }
    TickWatch ticks(timerOf(*at.board, Timer::rollFrames), clock);
    std::vector<std::vector<Frame>> rolls(1);
    // When each roll began at the latest: the click, or the answer to the box the click opened
    // (in the race a box says who rolls before the frames start). No box closes while a roll
    // runs but its last one, after its frames.
    std::vector<qint64> rollBeganNs;
    qint64 lastActionNs = 0;
    std::vector<qint64> boxesAt;
    ScreenInsides::onFaceShown(*at.board, [&](int pips) {
      if (rolls.back().empty()) rollBeganNs.push_back(lastActionNs);
      rolls.back().push_back({clock.elapsed(), pips, ticks.ticks, ticks.lastNs});
    });
    answerer.whileOpen = [&](QMessageBox* box) {
      connect(box, &QDialog::finished, &ticks, [&] { lastActionNs = clock.nsecsElapsed(); });
      if (!box->text().startsWith(QString::fromUtf8(boxes::kGotHead))) return;
      boxesAt.push_back(clock.elapsed());
      rolls.emplace_back();
    };
    QTest::mouseClick(find<QPushButton>(at.board, "beg"), Qt::LeftButton);
    constexpr int kRolls = 20;
    while (rolls.size() <= kRolls && !at.program.ended()) {
      QVERIFY(waitFor([&] { return at.program.ended() || readyToRoll(*at.board); }));
      if (at.program.ended()) break;
      const std::size_t before = rolls.size();
      lastActionNs = clock.nsecsElapsed();
      QTest::mouseClick(find<QPushButton>(at.board, "roll"), Qt::LeftButton);
      QVERIFY(waitFor([&] { return rolls.size() > before; }));
    }
    QTest::qWait(50);  // the last face's paint
    rolls.pop_back();  // the frames after the last box: none
    QVERIFY(rolls.size() >= 10);
    int oneByOne = 0;
    int frameCount = 0;
    int mergedCount = 0;
    QStringList report;
    for (std::size_t r = 0; r < rolls.size(); ++r) {
      const std::vector<Frame>& frames = rolls[r];
      QCOMPARE(frames.size(), static_cast<std::size_t>(kRollFrames));
      bool successive = true;
      QString faces;
      for (std::size_t i = 0; i < frames.size(); ++i) {
        faces += QString::number(frames[i].pips);
        if (i > 0 && frames[i].tick == frames[i - 1].tick) {
          QFAIL(qPrintable(QStringLiteral("roll %1: frames %2 and %3 came in one tick of the "
                                          "roll's timer (shown %4 ms apart)")
                               .arg(r + 1)
                               .arg(i)
                               .arg(i + 1)
                               .arg(frames[i].ms - frames[i - 1].ms)));
        }
        const qint64 sinceBegan = frames[i].tickNs - rollBeganNs[r];
        QVERIFY2(sinceBegan >= static_cast<qint64>(i + 1) * kFrameNs,
                 qPrintable(QStringLiteral("roll %1: frame %2 came %3 ms after the roll began, "
                                           "faster than a frame every 30 ms")
                                .arg(r + 1)
                                .arg(i + 1)
                                .arg(static_cast<double>(sinceBegan) / 1e6, 0, 'f', 1)));
        const qint64 replaced = i + 1 < frames.size()  ? frames[i + 1].ms
                                : r + 1 < rolls.size() ? rolls[r + 1].front().ms
                                                       : clock.elapsed();
        // A face that is already up (the last roll's last face, say) needs no new paint.
        const int shownBefore = i > 0   ? frames[i - 1].pips
                                : r > 0 ? rolls[r - 1].back().pips
                                        : firstFace;
        const bool unchanged = shownBefore == frames[i].pips;
        const bool painted = std::any_of(watch.paints.begin(), watch.paints.end(), [&](auto p) {
          return p.pips == frames[i].pips && p.ms >= frames[i].ms && p.ms <= replaced;
        });
        // Another face painted while this one was up, in the milliseconds between its showing
        // and its replacement (a paint in the same millisecond as either may be the neighbour's).
        const auto other = std::find_if(watch.paints.begin(), watch.paints.end(), [&](auto p) {
          return p.pips != frames[i].pips && p.ms > frames[i].ms && p.ms < replaced;
        });
        const bool merged = other == watch.paints.end();
        if (!painted && !unchanged && !merged) {
          QFAIL(qPrintable(QStringLiteral("roll %1, frame %2 (face %3, up from %4 to %5 ms) was "
                                          "never painted, but face %6 was, at %7 ms")
                               .arg(r + 1)
                               .arg(i + 1)
                               .arg(frames[i].pips)
                               .arg(frames[i].ms)
                               .arg(replaced)
                               .arg(other->pips)
                               .arg(other->ms)));
        }
        ++frameCount;
        if (!painted && !unchanged) ++mergedCount;
        if (i + 1 < frames.size()) {
          successive = successive && frames[i + 1].pips == frames[i].pips % 6 + 1;
        }
      }
      oneByOne += successive;
      report << faces;
    }
    qInfo("faces of each roll: %s; %d of %d frames merged with the next one's paint",
          qPrintable(report.join(QLatin1Char(' '))), mergedCount, frameCount);
    QVERIFY2(
        mergedCount * 2 <= frameCount,
        qPrintable(
            QStringLiteral("%1 of %2 frames were never painted").arg(mergedCount).arg(frameCount)));
    QVERIFY2(oneByOne * 10 >= static_cast<int>(rolls.size()) * 9,
             qPrintable(report.join(QLatin1Char(' '))));
    at.program.end();
  }
};

SNL_SCREEN_TEST_MAIN(DieOnScreen)
#include "die_on_screen_test.moc"
