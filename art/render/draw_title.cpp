// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title picture: the game's name in white capitals on blue stripes, a yellow curve, and a
// colourful board in perspective with snakes, ladders, pawns and a die.
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cmath>

#include "drawings.h"
#include "lettering.h"
#include "paint_kit.h"

namespace snl::art {
namespace {

// The grid that is drawn, 8 squares across and 5 deep. The corners in boardToPicture and the loops
// in drawBoardSquares both follow these two, but the ladder, snake and pawn positions in drawTitle
// are fixed numbers and would have to be moved by hand.
constexpr int kCols = 8;
constexpr int kRows = 5;

// Board space: squares of size 1, (0,0) at the far left corner.
QTransform boardToPicture() {
  QTransform t;
  // Corners pair up by position, so both lists must run far left, far right, near right, near
  // left. The far edge is 290 pixels wide and the near one 522, which gives the perspective; the
  // near left corner lies outside the picture at x = -70.
  const QPolygonF square{QPointF(0, 0), QPointF(kCols, 0), QPointF(kCols, kRows),
                         QPointF(0, kRows)};
  const QPolygonF seen{QPointF(62, 84), QPointF(352, 80), QPointF(452, 214), QPointF(-70, 220)};
  QTransform::quadToQuad(square, seen, t);
  return t;
}

void drawBoardSquares(QPainter& p, const QTransform& t) {
  const std::array<QColor, 6> colours{QColor(255, 222, 40), QColor(250, 120, 180),
                                      QColor(70, 150, 240), QColor(80, 200, 90),
                                      QColor(235, 60, 50),  QColor(255, 255, 255)};
  QFont f = namedFont(QStringLiteral("Liberation Sans"));
  f.setBold(true);
  f.setPixelSize(1);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const QRectF cell(c, r, 1, 1);
      p.setPen(QPen(QColor(40, 40, 90), 1.0));
      // Two steps per column and five per row, modulo six, keep squares that share an edge
      // different: row 0 runs 0, 2, 4 and row 1 runs 5, 1, 3.
      p.setBrush(colours[static_cast<std::size_t>((r * 5 + c * 2) % 6)]);
      p.drawPolygon(t.map(QPolygonF(cell)));
      // Odd rows count the other way, as the track winds: row 0 runs from 100 down to 93, row 1
      // from 83 up to 90, left to right.
      const int number = 100 - (r * 10 + (r % 2 == 0 ? c : kCols - 1 - c));
      p.save();
      // Read left to right: shrink the text, move it to the middle of the square, then apply the
      // perspective. The font is 1 unit high, so digits take about 0.42 of a square and shrink
      // with distance. The final true keeps the transform the painter already had.
      p.setTransform(QTransform().translate(c + 0.5, r + 0.5).scale(0.42, 0.42) * t, true);
      p.setPen(QColor(20, 50, 170));
      p.setFont(f);
      p.drawText(QRectF(-1, -0.7, 2, 1.4), Qt::AlignCenter, QString::number(number));
      p.restore();
    }
  }
}

void drawCartoonLadder(QPainter& p, const QTransform& t, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  // Half the ladder's width, at right angles to its run: the rails stand 0.44 of a square apart.
  // The ends must differ, because the length is a divisor.
  const QPointF n(-d.y() / len * 0.22, d.x() / len * 0.22);
  const QColor wood(170, 100, 40);
  p.setPen(QPen(wood.darker(160), 2.2, Qt::SolidLine, Qt::RoundCap));
  // Starting at 1 leaves both ends free of rungs. A ladder 3.32 squares long gives 8 steps and so
  // 7 rungs. They go down before the rails, which cover their ends.
  const int rungs = static_cast<int>(len * 2.5);
  for (int i = 1; i < rungs; ++i) {
    const QPointF c = a + d * (static_cast<double>(i) / rungs);
    p.drawLine(t.map(c + n), t.map(c - n));
  }
  for (double s : {1.0, -1.0}) {
    p.setPen(QPen(wood.darker(160), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(t.map(a + n * s), t.map(b + n * s));
    p.setPen(QPen(wood.lighter(130), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(t.map(a + n * s), t.map(b + n * s));
  }
}

// A fat cartoon snake along a curve in board space, with big eyes at the head.
void drawCartoonSnake(QPainter& p, const QTransform& t, const QPainterPath& spine,
                      const QColor& colour, double width) {
  // Mapping the path before stroking keeps the pen width in picture pixels, so the body does not
  // thin with distance and each caller picks a width to suit.
  const QPainterPath seen = t.map(spine);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour.darker(190), width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(seen);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(seen);
  p.setPen(QPen(colour.lighter(150), width * 0.3, Qt::DotLine, Qt::RoundCap));
  p.drawPath(seen);

  const QPointF head = seen.pointAtPercent(0);
  // The spine must start at the head. The direction from a point 4% along back to the start is the
  // way the snake faces, and becomes +x after the rotation.
  const QPointF toward = head - seen.pointAtPercent(0.04);
  const double angle = std::atan2(toward.y(), toward.x()) * 180 / M_PI;
  p.save();
  p.translate(head);
  p.rotate(angle);
  p.setPen(QPen(QColor(200, 20, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
  // The tongue is drawn before the head, whose ellipse reaches 1.15 widths forward and hides the
  // tongue's root at 0.9.
  p.drawLine(QPointF(width * 0.9, 0), QPointF(width * 1.5, 0));
  p.drawLine(QPointF(width * 1.5, 0), QPointF(width * 1.8, -width * 0.25));
  p.drawLine(QPointF(width * 1.5, 0), QPointF(width * 1.8, width * 0.25));
  p.setPen(QPen(colour.darker(190), 1.5));
  p.setBrush(colour);
  p.drawEllipse(QPointF(width * 0.2, 0), width * 0.95, width * 0.75);
  p.restore();
  // The eyes look at the viewer, so they are drawn upright.
  for (double side : {-1.0, 1.0}) {
    const QPointF eye = head + QPointF(side * width * 0.42, -width * 0.45);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(eye, width * 0.36, width * 0.42);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(eye + QPointF(side * width * 0.06, width * 0.1), width * 0.17, width * 0.2);
    p.setBrush(Qt::white);
    p.drawEllipse(eye + QPointF(side * width * 0.02, width * 0.02), width * 0.06, width * 0.06);
  }
}

void drawCube(QPainter& p, QPointF topCorner, double s) {
  const QPointF up(0, -s * 0.55);
  const QPointF right(s * 0.86, s * 0.32);
  const QPointF left(-s * 0.86, s * 0.32);
  const QPointF down(0, s);
  const QPointF c = topCorner;
  // Corner order matters to pipOn: corner 0 is the origin of a face, corner 1 ends its u edge and
  // corner 3 its v edge.
  const QPolygonF top{c, c + right, c + right + left, c + left};
  const QPolygonF front{c + left, c + left + right, c + left + right + down, c + left + down};
  const QPolygonF side{c + right, c + right + left, c + right + left + down, c + right + down};
  (void)up;
  p.setPen(QPen(QColor(60, 60, 60), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 255, 255));
  p.drawPolygon(top);
  p.setBrush(QColor(232, 232, 236));
  p.drawPolygon(front);
  p.setBrush(QColor(205, 205, 212));
  p.drawPolygon(side);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  auto pipOn = [&](const QPolygonF& face, double u, double v, double r) {
    const QPointF o = face[0];
    const QPointF eu = face[1] - face[0];
    const QPointF ev = face[3] - face[0];
    const QPointF at = o + eu * u + ev * v;
    p.drawEllipse(at, r, r * 0.7);
  };
  pipOn(top, 0.5, 0.5, s * 0.1);
  pipOn(front, 0.25, 0.25, s * 0.08);
  pipOn(front, 0.75, 0.75, s * 0.08);
  pipOn(side, 0.25, 0.25, s * 0.08);
  pipOn(side, 0.5, 0.5, s * 0.08);
  pipOn(side, 0.75, 0.75, s * 0.08);
}

}  // namespace

void drawTitle(QPainter& p, QSize size, double) {
  const double w = size.width();
  const double h = size.height();

  // Table top behind the board.
  QLinearGradient table(0, 60, 0, h);
  table.setColorAt(0, QColor(120, 200, 240));
  table.setColorAt(1, QColor(60, 150, 215));
  p.fillRect(QRectF(0, 0, w, h), table);

  const QTransform t = boardToPicture();
  // Later calls paint over earlier ones, so the board comes first and the lettering last.
  drawBoardSquares(p, t);
  drawCartoonLadder(p, t, QPointF(1.5, 4.6), QPointF(2.4, 1.4));
  drawCartoonLadder(p, t, QPointF(6.3, 4.4), QPointF(5.6, 0.5));

  QPainterPath green(QPointF(4.2, 0.5));
  green.cubicTo(QPointF(5.5, 1.2), QPointF(3.0, 2.0), QPointF(4.3, 2.8));
  green.cubicTo(QPointF(5.4, 3.5), QPointF(3.6, 4.2), QPointF(4.6, 4.8));
  drawCartoonSnake(p, t, green, QColor(60, 180, 60), 9);
  QPainterPath orange(QPointF(7.3, 2.2));
  orange.cubicTo(QPointF(7.9, 3.0), QPointF(6.9, 3.5), QPointF(7.6, 4.7));
  drawCartoonSnake(p, t, orange, QColor(240, 140, 30), 8);
  QPainterPath purple(QPointF(0.6, 1.0));
  purple.cubicTo(QPointF(1.4, 1.9), QPointF(0.2, 2.5), QPointF(0.9, 3.4));
  drawCartoonSnake(p, t, purple, QColor(150, 70, 200), 7);

  // Only the foot goes through the board transform; the figure stands upright in picture pixels.
  // Its height is therefore chosen by hand, from 34 near the viewer down to 22 far back.
  paintPawnFigure(p, t.map(QPointF(3.2, 3.7)), 34, QColor(210, 30, 30));
  paintPawnFigure(p, t.map(QPointF(5.2, 2.3)), 27, QColor(30, 80, 210));
  paintPawnFigure(p, t.map(QPointF(2.6, 1.6)), 24, QColor(30, 160, 50));
  paintPawnFigure(p, t.map(QPointF(6.5, 1.2)), 22, QColor(245, 205, 20));
  drawCube(p, QPointF(330, 148), 26);

  drawTitleBand(p, size);
  drawTitleName(p, size,
                QString::fromLatin1(kEnglishTitleName.data(),
                                    static_cast<qsizetype>(kEnglishTitleName.size())));
}

}  // namespace snl::art
