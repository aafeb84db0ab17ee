// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A die face: white, a thin black frame and round black pips, a little irregular as if drawn by
// hand. The irregularity comes from a fixed seed per face, so every build draws the same face.
#include <QPainterPath>
#include <array>
#include <vector>

#include "drawing_kit.h"
#include "drawings.h"

namespace snl::art {
namespace {

struct Pip {
  double fx;  // place in the face, 0 to 1
  double fy;
};

std::vector<Pip> pipLayout(int pips) {
  switch (pips) {
    case 1:
      return {{0.49, 0.51}};
    case 2:
      return {{0.27, 0.26}, {0.73, 0.75}};
    case 3:
      return {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}};
    case 4:
      return {{0.26, 0.26}, {0.74, 0.25}, {0.25, 0.75}, {0.74, 0.74}};
    case 5:
      return {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.76}, {0.75, 0.75}};
    default:
      return {{0.3, 0.21}, {0.3, 0.5}, {0.3, 0.79}, {0.7, 0.21}, {0.7, 0.5}, {0.7, 0.79}};
  }
}

}  // namespace

void drawDie(QPainter& p, QSize size, int pips) {
  Jitter jitter(static_cast<std::uint32_t>(pips) * 7919u);
  const double w = size.width();
  const double h = size.height();
  p.fillRect(QRectF(0, 0, w, h), Qt::white);

  // The frame: four slightly uneven strokes.
  const double m = 3;
  const std::array<QPointF, 4> corner{
      QPointF(m + jitter.next() * 0.8, m + jitter.next() * 0.8),
      QPointF(w - m + jitter.next() * 0.8, m + jitter.next() * 0.8),
      QPointF(w - m + jitter.next() * 0.8, h - m + jitter.next() * 0.8),
      QPointF(m + jitter.next() * 0.8, h - m + jitter.next() * 0.8)};
  p.setPen(QPen(Qt::black, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < 4; ++i) {
    const QPointF a = corner[i];
    const QPointF b = corner[(i + 1) % 4];
    const QPointF mid = (a + b) / 2 + QPointF(jitter.next() * 1.2, jitter.next() * 1.2);
    QPainterPath side(a);
    side.quadTo(mid, b);
    p.drawPath(side);
  }

  // The pips: round, the six slightly oval and upright.
  const double inner = std::min(w, h) - 2 * m;
  const double radius = pips == 1 ? inner * 0.15 : inner * 0.095;
  const double stretch = pips == 6 ? 1.14 : 1.0;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (const Pip& pip : pipLayout(pips)) {
    const QPointF c(m + pip.fx * (w - 2 * m) + jitter.next() * 2.5,
                    m + pip.fy * (h - 2 * m) + jitter.next() * 2.5);
    const double r = radius * (1 + jitter.next() * 0.05);
    p.drawPath(wobblyEllipse(c, r / stretch, r * stretch, jitter, 0.04));
  }
}

}  // namespace snl::art
