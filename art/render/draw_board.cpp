// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board: white ground, the numbered grid, the ladders and snakes of the rule table in pale line
// art, some decoration, and the game's name underneath.
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "board_art.h"
#include "drawings.h"
#include "lettering.h"
#include "paint_kit.h"

namespace snl::art {
namespace {

const QColor kInk(150, 150, 150);       // the pale grey of the line art
const QColor kPaleFill(246, 246, 246);  // bodies and faces
const QColor kPattern(206, 206, 206);   // bands, spots and diamonds
const QColor kPaleBlue(202, 220, 246);  // clothes of the figures
const QColor kShadow(0, 0, 0, 34);

QPointF qp(PointF p) {
  return {p.x, p.y};
}

QPointF unit(QPointF v) {
  const double len = std::hypot(v.x(), v.y());
  return len > 0 ? v / len : QPointF(1, 0);
}

void drawGrid(QPainter& p) {
  // Filled one-pixel strips land exactly on the listed pixels, at 1x and 2x alike.
  const QColor line(40, 40, 40);
  for (int x : kGridX)
    p.fillRect(QRectF(x, kGridY.front(), 1, kGridY.back() - kGridY.front() + 1), line);
  for (int y : kGridY)
    p.fillRect(QRectF(kGridX.front(), y, kGridX.back() - kGridX.front() + 1, 1), line);
}

void drawShadow(QPainter& p, QPointF centre, double rx, double ry) {
  QRadialGradient g(centre, rx);
  g.setColorAt(0, kShadow);
  g.setColorAt(0.7, QColor(0, 0, 0, 22));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  p.save();
  p.translate(centre);
  p.scale(1, ry / rx);
  p.translate(-centre);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, rx, rx);
  p.restore();
}

void drawLadder(QPainter& p, const LadderArt& l) {
  const QPointF foot = qp(l.footPoint);
  const QPointF top = qp(l.topPoint);
  const QPointF u = unit(top - foot);
  const QPointF n(-u.y(), u.x());
  const double length = std::hypot(top.x() - foot.x(), top.y() - foot.y());
  const QPointF railStart = foot - u * 3;
  const QPointF railEnd = top + u * 5;

  // Rungs first, so the rails lie over their ends.
  p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
  const int rungs = std::max(2, static_cast<int>(length / 13));
  for (int i = 0; i <= rungs; ++i) {
    const QPointF c = foot + u * (length * (i + 0.35) / (rungs + 0.7));
    p.drawLine(c + n * l.halfWidth, c - n * l.halfWidth);
  }
  p.setPen(QPen(kPaleFill, 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i <= rungs; ++i) {
    const QPointF c = foot + u * (length * (i + 0.35) / (rungs + 0.7));
    p.drawLine(c + n * (l.halfWidth - 1), c - n * (l.halfWidth - 1));
  }
  for (double side : {1.0, -1.0}) {
    p.setPen(QPen(kInk, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(railStart + n * side * l.halfWidth, railEnd + n * side * l.halfWidth);
    p.setPen(QPen(kPaleFill, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(railStart + n * side * l.halfWidth, railEnd + n * side * l.halfWidth);
  }
}

double bodyWidth(const SnakeArt& s, double t) {
  if (t < 0.08) return s.width * (0.72 + 0.28 * t / 0.08);
  const double k = (t - 0.08) / 0.92;
  return std::max(0.8, s.width * std::pow(1.0 - k, 0.75));
}

void drawSnake(QPainter& p, const SnakeArt& s) {
  const auto& spine = s.spine;
  const int count = static_cast<int>(spine.size());
  if (count < 4) return;
  std::vector<QPointF> left(spine.size()), right(spine.size()), centre(spine.size());
  std::vector<double> width(spine.size());
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const QPointF a = qp(spine[static_cast<std::size_t>(std::max(0, i - 2))]);
    const QPointF b = qp(spine[static_cast<std::size_t>(std::min(count - 1, i + 2))]);
    const QPointF u = unit(b - a);
    const QPointF n(-u.y(), u.x());
    centre[k] = qp(spine[k]);
    width[k] = bodyWidth(s, static_cast<double>(i) / (count - 1));
    left[k] = centre[k] + n * width[k] / 2;
    right[k] = centre[k] - n * width[k] / 2;
  }

  // Short pieces from the tail to the head, so where the body crosses itself the part nearer
  // the head lies on top.
  constexpr int kPiece = 5;
  const QPen edge(kInk, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (int start = ((count - 2) / kPiece) * kPiece; start >= 0; start -= kPiece) {
    const int end = std::min(count - 1, start + kPiece + 1);
    QPolygonF piece;
    for (int i = start; i <= end; ++i) piece << left[static_cast<std::size_t>(i)];
    for (int i = end; i >= start; --i) piece << right[static_cast<std::size_t>(i)];
    p.setPen(Qt::NoPen);
    p.setBrush(kPaleFill);
    p.drawPolygon(piece);

    p.save();
    p.setClipPath([&] {
      QPainterPath clip;
      clip.addPolygon(piece);
      return clip;
    }());
    p.setBrush(kPattern);
    for (int i = start; i < end; ++i) {
      const auto k = static_cast<std::size_t>(i);
      switch (s.look) {
        case SnakeLook::banded:
          // One polygon per band: quads side by side would leave seams.
          if (i % 14 == 0 && i > 10 && i + 6 < count) {
            QPolygonF band;
            for (auto j = k; j <= k + 6; ++j) band << left[j];
            for (auto j = k + 7; j-- > k;) band << right[j];
            p.save();
            p.setClipping(false);
            p.drawPolygon(band);
            p.restore();
          }
          break;
        case SnakeLook::spotted:
          if (i % 8 == 0 && i > 8) {
            const QPointF off = (left[k] - centre[k]) * ((i / 8) % 2 == 0 ? 0.35 : -0.35);
            p.drawEllipse(centre[k] + off, width[k] * 0.2, width[k] * 0.2);
          }
          break;
        case SnakeLook::diamonds:
          if (i % 10 == 0 && i > 8 && i + 10 < count) {
            const auto m = k + 5;
            const auto e = k + 10;
            const QPointF l = (left[m] - centre[m]) * 0.78;
            // Clipped to its own stretch of body, not to the piece, so it stays whole.
            QPolygonF stretch;
            for (auto j = k; j <= e; ++j) stretch << left[j];
            for (auto j = e + 1; j-- > k;) stretch << right[j];
            p.save();
            p.setClipPath([&] {
              QPainterPath c;
              c.addPolygon(stretch);
              return c;
            }());
            p.setPen(QPen(kInk, 0.9));
            p.drawPolygon(QPolygonF{centre[k], centre[m] + l, centre[e], centre[m] - l});
            p.restore();
          }
          break;
        case SnakeLook::plain:
          if (i % 7 == 0 && i > 8) {
            p.setPen(QPen(kPattern, 1.1));
            const QPointF back = centre[std::min(k + 4, spine.size() - 1)];
            p.drawLine(left[k] * 0.4 + centre[k] * 0.6, back);
            p.drawLine(right[k] * 0.4 + centre[k] * 0.6, back);
            p.setPen(Qt::NoPen);
          }
          break;
        case SnakeLook::thinWavy:
          break;
      }
    }
    p.restore();

    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    QPolygonF l, r;
    for (int i = start; i <= end; ++i) {
      l << left[static_cast<std::size_t>(i)];
      r << right[static_cast<std::size_t>(i)];
    }
    p.drawPolyline(l);
    p.drawPolyline(r);
  }

  // The head, pointing away from the body.
  const QPointF neck = centre[0];
  const QPointF forward = unit(neck - centre[std::min<std::size_t>(8, spine.size() - 1)]);
  const double w = s.width;
  const QPointF headCentre = neck + forward * w * 0.35;
  const double angle = qRadiansToDegrees(std::atan2(forward.y(), forward.x()));
  p.save();
  p.translate(headCentre);
  p.rotate(angle);
  // Tongue.
  p.setPen(QPen(QColor(226, 120, 120), std::max(1.0, w * 0.09), Qt::SolidLine, Qt::RoundCap));
  const double tip = w * 0.85;
  p.drawLine(QPointF(tip * 0.9, 0), QPointF(tip + w * 0.45, 0));
  p.drawLine(QPointF(tip + w * 0.45, 0), QPointF(tip + w * 0.7, -w * 0.18));
  p.drawLine(QPointF(tip + w * 0.45, 0), QPointF(tip + w * 0.7, w * 0.18));
  // Head.
  QPainterPath head;
  head.moveTo(-w * 0.5, -w * 0.45);
  head.cubicTo(w * 0.2, -w * 0.85, w * 0.95, -w * 0.45, w * 0.95, 0);
  head.cubicTo(w * 0.95, w * 0.45, w * 0.2, w * 0.85, -w * 0.5, w * 0.45);
  head.closeSubpath();
  p.setPen(edge);
  p.setBrush(kPaleFill);
  p.drawPath(head);
  // Eyes.
  for (double side : {-1.0, 1.0}) {
    const QPointF eye(w * 0.3, side * w * 0.33);
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(eye, w * 0.17, w * 0.17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(eye + QPointF(w * 0.04, 0), w * 0.08, w * 0.08);
  }
  // Nostrils.
  p.setBrush(kInk);
  p.drawEllipse(QPointF(w * 0.8, -w * 0.12), w * 0.04, w * 0.04);
  p.drawEllipse(QPointF(w * 0.8, w * 0.12), w * 0.04, w * 0.04);
  p.restore();
}

// The figures: simple people in the line art, their clothes pale blue.
void setLine(QPainter& p, double width = 1.4) {
  p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawHead(QPainter& p, QPointF c, double r) {
  setLine(p);
  p.setBrush(kPaleFill);
  p.drawEllipse(c, r, r);
}

// A girl in a dress, feet at `foot`.
void drawGirl(QPainter& p, QPointF foot, double h) {
  const double s = h / 80.0;
  auto at = [&](double x, double y) { return foot + QPointF(x * s, -y * s); };
  setLine(p);
  p.drawLine(at(-4, 0), at(-3, 22));
  p.drawLine(at(4, 0), at(3, 22));
  p.drawLine(at(-6, 0), at(-3, 0));
  p.drawLine(at(6, 0), at(3, 0));
  // Arms, one waving.
  p.drawLine(at(-5, 52), at(-14, 38));
  p.drawLine(at(5, 52), at(15, 66));
  QPainterPath dress;
  dress.moveTo(at(-4, 58));
  dress.lineTo(at(4, 58));
  dress.cubicTo(at(7, 45), at(14, 30), at(16, 20));
  dress.quadTo(at(0, 16), at(-16, 20));
  dress.cubicTo(at(-14, 30), at(-7, 45), at(-4, 58));
  p.setBrush(kPaleBlue);
  p.drawPath(dress);
  drawHead(p, at(0, 66), 8 * s);
  // Hair.
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(at(-9, 76), at(9, 58)), 20 * 16, 140 * 16);
  p.drawLine(at(-8, 68), at(-11, 58));
  p.drawLine(at(8, 68), at(11, 58));
}

// A small figure with its arms spread wide.
void drawSpreadFigure(QPainter& p, QPointF foot, double h) {
  const double s = h / 60.0;
  auto at = [&](double x, double y) { return foot + QPointF(x * s, -y * s); };
  setLine(p);
  p.drawLine(at(-8, 0), at(-3, 24));
  p.drawLine(at(8, 0), at(3, 24));
  p.drawLine(at(-4, 38), at(-26, 44));
  p.drawLine(at(4, 38), at(26, 44));
  QPainterPath body;
  body.addRoundedRect(QRectF(at(-6, 42), at(6, 20)), 3 * s, 3 * s);
  p.setBrush(kPaleBlue);
  p.drawPath(body);
  drawHead(p, at(0, 50), 7 * s);
}

// A figure with both arms reaching up.
void drawReachingFigure(QPainter& p, QPointF foot, double h) {
  const double s = h / 90.0;
  auto at = [&](double x, double y) { return foot + QPointF(x * s, -y * s); };
  setLine(p);
  p.drawLine(at(-5, 0), at(-3, 30));
  p.drawLine(at(5, 0), at(3, 30));
  p.drawLine(at(-5, 52), at(-14, 88));
  p.drawLine(at(5, 52), at(12, 90));
  QPainterPath body;
  body.addRoundedRect(QRectF(at(-7, 56), at(7, 26)), 3 * s, 3 * s);
  p.setBrush(kPaleBlue);
  p.drawPath(body);
  drawHead(p, at(0, 64), 7 * s);
}

// A figure sitting, leaning back, legs stretched out to the right.
void drawRestingFigure(QPainter& p, QPointF seat, double h) {
  const double s = h / 40.0;
  auto at = [&](double x, double y) { return seat + QPointF(x * s, -y * s); };
  setLine(p);
  p.drawLine(at(2, 0), at(24, 2));
  p.drawLine(at(2, 3), at(22, 8));
  p.drawLine(at(-2, 20), at(-10, 6));
  QPainterPath body;
  body.moveTo(at(-4, 24));
  body.lineTo(at(4, 26));
  body.lineTo(at(6, 0));
  body.lineTo(at(-4, 0));
  body.closeSubpath();
  p.setBrush(kPaleBlue);
  p.drawPath(body);
  drawHead(p, at(-1, 31), 6 * s);
}

// A man lying on his back, head to the left.
void drawLyingMan(QPainter& p, QPointF head, double length) {
  const double s = length / 100.0;
  auto at = [&](double x, double y) { return head + QPointF(x * s, -y * s); };
  setLine(p);
  p.drawLine(at(60, 2), at(96, 0));
  p.drawLine(at(60, -2), at(94, 8));
  p.drawLine(at(96, 0), at(98, 7));
  p.drawLine(at(94, 8), at(95, 14));
  p.drawLine(at(20, 4), at(38, 14));
  p.drawLine(at(24, -4), at(44, -8));
  QPainterPath body;
  body.addRoundedRect(QRectF(at(10, 8), at(62, -7)), 6 * s, 6 * s);
  p.setBrush(kPaleBlue);
  p.drawPath(body);
  drawHead(p, at(0, 0), 8.5 * s);
}

void drawNumbers(QPainter& p, double scale) {
  QFont f = namedFont(QStringLiteral("Liberation Sans"));
  f.setPixelSize(10);
  // Crisp, fully black digits: at 1x smoothing would turn strokes this thin into grey.
  if (scale < 1.5) f.setStyleStrategy(QFont::NoAntialias);
  p.setFont(f);
  p.setPen(Qt::black);
  const QFontMetricsF metrics(f);
  for (int n = 1; n <= 100; ++n) {
    const RectF r = squareRect(n);
    // Digit by digit, with a pixel between them so they never run together.
    double x = r.left + 3;
    for (const QChar digit : QString::number(n)) {
      p.drawText(QPointF(x, r.bottom - 3), QString(digit));
      x += std::ceil(metrics.horizontalAdvance(digit)) + 1;
    }
  }
}

}  // namespace

void drawBoard(QPainter& p, double scale) {
  p.fillRect(QRectF(0, 0, kBoardWidth, kBoardHeight), Qt::white);
  drawGrid(p);

  // Shadows on the ground: at the ladders' feet and under the lying man.
  for (const LadderArt& l : ladders()) {
    const RectF foot = squareRect(l.foot);
    // The shadow falls to the right of the foot, or to the left in the rightmost column.
    const double dir = foot.right > kGridX[9] ? -1 : 1;
    drawShadow(p, qp(l.footPoint) + QPointF(dir * 20, 4), 30, 9);
  }
  drawShadow(p, qp(inSquare(9, 0.3, 0.18)) + QPointF(-20, 0), 62, 10);

  drawLyingMan(p, qp(inSquare(13, 0.2, 0.98)), 108);
  for (const LadderArt& l : ladders()) drawLadder(p, l);

  drawGirl(p, qp(inSquare(39, 0.68, 0.55)), 78);
  drawSpreadFigure(p, qp(inSquare(57, 1.0, 0.78)), 48);
  drawReachingFigure(p, qp(inSquare(86, 0.72, 0.35)), 76);
  drawRestingFigure(p, qp(inSquare(91, 0.55, 0.92)), 40);

  const auto all = snakes();
  for (const SnakeArt& s : all) drawSnake(p, s);

  drawNumbers(p, scale);
  drawBoardLettering(p, scale,
                     QString::fromLatin1(kEnglishBoardName.data(),
                                         static_cast<qsizetype>(kEnglishBoardName.size())),
                     QRect(0, 0, kBoardWidth, kBoardHeight));
}

}  // namespace snl::art
