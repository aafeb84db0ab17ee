// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing_kit.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace snl::art {

// Takes 28 values from `jitter` per call, so the outline depends on what was drawn from that
// sequence before, and changing the point count shifts every later shape sharing it.
QPainterPath wobblyEllipse(QPointF centre, double rx, double ry, Jitter& jitter, double amount) {
  constexpr int kPoints = 28;
  std::vector<double> bump(kPoints);
  // With `amount` 0.05 each factor lies from 0.95 to just under 1.05.
  for (double& b : bump) b = 1.0 + amount * jitter.next();
  QPainterPath path;
  // The loop includes kPoints itself: at i = 28 the modulo picks bump 0 again, so the outline
  // returns to its starting point without a jump.
  for (int i = 0; i <= kPoints; ++i) {
    const double a = 2 * M_PI * i / kPoints;
    // Average neighbours so the wobble stays smooth.
    const double k = (bump[static_cast<std::size_t>(i % kPoints)] * 2 +
                      bump[static_cast<std::size_t>((i + 1) % kPoints)] +
                      bump[static_cast<std::size_t>((i + kPoints - 1) % kPoints)]) /
                     4.0;
    const QPointF p(centre.x() + rx * k * std::cos(a), centre.y() + ry * k * std::sin(a));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

Mottle::Mottle(std::uint32_t seed, int cells) : cells_(cells) {
  Jitter j(seed);
  // Rows hold two values more than `cells`: with 8 cells, u = 1 gives ix = 8 in at(), which also
  // reads ix + 1 = 9, the last index of a row of 10.
  values_.resize(static_cast<std::size_t>((cells + 2) * (cells + 2)));
  for (double& v : values_) v = (j.next() + 1.0) * 0.5;
}

double Mottle::at(double u, double v) const {
  const double x = std::clamp(u, 0.0, 1.0) * cells_;
  const double y = std::clamp(v, 0.0, 1.0) * cells_;
  const int ix = static_cast<int>(x);
  const int iy = static_cast<int>(y);
  const double fx = x - ix;
  const double fy = y - iy;
  auto val = [&](int a, int b) { return values_[static_cast<std::size_t>(b * (cells_ + 2) + a)]; };
  // The curve is flat at 0 and 1, so no crease shows where cells meet; 0.25 becomes 0.15625.
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double sx = smooth(fx);
  const double sy = smooth(fy);
  const double top = val(ix, iy) * (1 - sx) + val(ix + 1, iy) * sx;
  const double bottom = val(ix, iy + 1) * (1 - sx) + val(ix + 1, iy + 1) * sx;
  return top * (1 - sy) + bottom * sy;
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // Keeps each channel between those of `a` and `b`, within the range fromRgbF accepts.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                          static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                          static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t),
                          static_cast<float>(a.alphaF() * (1 - t) + b.alphaF() * t));
}

}  // namespace snl::art
