// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus frame follows the focus on the board as the window holds it: after "Let's Start!"
// the one frame is around "Roll the Die!" and none is left around the disabled "Let's Start!".
// Read from what the window itself holds (the screen's grab of the window: the backing store
// offscreen, the X server's pixels on X11), not from a fresh rendering of the widgets, which
// would draw every pixel anew and hide a place that was never repainted.
#include <QBackingStore>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "focus_frame.h"
#include "harness.h"
#include "pixels.h"

using namespace snl;
using namespace snl::testing;
using screens::FocusFrame;

namespace {

// What the window holds, in device pixels, with its ratio: the screen's grab of the window, or
// where that is not the whole window (the offscreen platform when scaled grabs a logical-sized
// part), the backing store's own picture.
QImage heldBy(QWidget* window) {
  const qreal ratio = window->devicePixelRatioF();
  const QSize device = (QSizeF(window->size()) * ratio).toSize();
  QImage image = window->screen()->grabWindow(window->winId()).toImage();
  if (image.size() != device) {
    if (auto* store = dynamic_cast<QImage*>(window->backingStore()->paintDevice())) {
      image = store->copy(QRect(QPoint(0, 0), device));
    }
  }
  image.setDevicePixelRatio(ratio);
  return image;
}

// The device pixels of a logical rectangle of the window.
QRect devicePixels(const QRect& logical, qreal ratio) {
  return {qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
          qRound(logical.height() * ratio)};
}

// The pixels of the frame's outer line around a control (window coordinates), device pixels.
QList<QPoint> outerLine(const QRect& control, qreal ratio) {
  const QRect outside = devicePixels(FocusFrame::ringAround(control), ratio);
  const int width = qRound(FocusFrame::kOuterWidth * ratio);
  const QRect inside = outside.adjusted(width, width, -width, -width);
  QList<QPoint> out;
  for (int y = outside.top(); y <= outside.bottom(); ++y) {
    for (int x = outside.left(); x <= outside.right(); ++x) {
      if (!inside.contains(x, y)) out << QPoint(x, y);
    }
  }
  return out;
}

// How many pixels of the outer line around `control` are drawn in the frame's colour.
int framePixels(const QImage& image, const QRect& control, const QColor& frame) {
  int count = 0;
  for (const QPoint& p : outerLine(control, image.devicePixelRatio())) {
    if (image.rect().contains(p) && distance(image.pixelColor(p), frame) < 60) ++count;
  }
  return count;
}

}  // namespace

class FocusFrameMoves : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void afterLetsStartTheOnlyFrameIsAroundRollTheDie() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(at.board != nullptr);
    screens::BoardScreen* board = at.board;
    auto* beg = find<QPushButton>(board, "beg");
    auto* roll = find<QPushButton>(board, "roll");
    QVERIFY(beg != nullptr && roll != nullptr);
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
    QVERIFY(waitFor([beg] { return beg->hasFocus(); }));

    QWidget* area = board->client();
    const QColor frame = screens::readableOn(area->palette().color(QPalette::Window));
    const auto inWindow = [&](QWidget* control) {
      return QRect(control->mapTo(board, QPoint(0, 0)), control->size());
    };
    QVERIFY(board->focusFrame().fitsOutside(beg->geometry()));
    QVERIFY(board->focusFrame().fitsOutside(roll->geometry()));
    const qsizetype line = outerLine(inWindow(beg), board->devicePixelRatioF()).size();

    // Before: the window holds the frame around "Let's Start!", and none around "Roll the Die!".
    QVERIFY2(waitFor([&] { return framePixels(heldBy(board), inWindow(beg), frame) == line; }),
             "no whole frame around Let's Start! while it has the focus");
    QCOMPARE(framePixels(heldBy(board), inWindow(roll), frame), 0);

    // The player presses "Let's Start!" with the space bar; its box is answered; the focus goes
    // to "Roll the Die!".
    QTest::keyClick(beg, Qt::Key_Space);
    QVERIFY(waitFor([&] { return screens::openMessageBoxes() == 0 && roll->hasFocus(); }));
    QVERIFY(!beg->isEnabled());
    // Once the new frame is held, every earlier repaint has reached the window too.
    QVERIFY2(waitFor([&] { return framePixels(heldBy(board), inWindow(roll), frame) == line; }),
             "no whole frame around Roll the Die! once it has the focus");
    QCoreApplication::processEvents();
    const QImage held = heldBy(board);
    const int stale = framePixels(held, inWindow(beg), frame);
    const QString picture = QDir::temp().filePath(QStringLiteral("focus_frame_moves.png"));
    if (stale != 0) held.save(picture);
    QVERIFY2(stale == 0, qPrintable(QStringLiteral("%1 of the %2 pixels of a frame are still held "
                                                   "around the disabled Let's Start! (the "
                                                   "window's picture: %3)")
                                        .arg(stale)
                                        .arg(line)
                                        .arg(picture)));
    // And around it the window holds what it draws now, pixel for pixel.
    const QImage drawn = grabbed(board);
    const QRect around =
        devicePixels(FocusFrame::ringAround(inWindow(beg)), board->devicePixelRatioF());
    QCOMPARE(meanDifference(held, drawn, around), 0.0);
    at.program.end();
  }
};

SNL_SCREEN_TEST_MAIN(FocusFrameMoves)
#include "focus_frame_moves_test.moc"
