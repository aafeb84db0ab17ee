// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting tools only the drawings use: the hand-made wobble and mottling, and colour mixing.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <vector>

namespace snl::art {

// A fixed pseudo-random sequence: the same seed draws the same "hand-made" wobble on every build.
class Jitter {
 public:
  explicit Jitter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  // A value in [-1, 1).
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_ % 20000u) / 10000.0 - 1.0;
  }
  double between(double lo, double hi) { return lo + (next() + 1.0) * 0.5 * (hi - lo); }

 private:
  std::uint32_t state_;
};

// A closed outline that wobbles a little around an ellipse, for hand-drawn round shapes.
QPainterPath wobblyEllipse(QPointF centre, double rx, double ry, Jitter& jitter, double amount);

// Smooth mottling: a grid of random values, interpolated; values 0 to 1, `cells` across the width.
class Mottle {
 public:
  Mottle(std::uint32_t seed, int cells);
  double at(double u, double v) const;  // u, v from 0 to 1

 private:
  int cells_;
  std::vector<double> values_;
};

QColor mix(const QColor& a, const QColor& b, double t);

}  // namespace snl::art
