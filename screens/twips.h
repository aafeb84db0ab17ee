// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Window places and sizes are given in twips; 15 twips make one logical pixel at the rules' size.
// A window whose client area cannot hold its scene shows it smaller, by one factor: Scale maps
// twips to pixels at that factor, and is the only place that does.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "board_geometry.h"

namespace snl::screens {

using geometry::Point;

constexpr int px(int twips) {
  // Round to the nearest pixel, also for negative places.
  return twips >= 0 ? (twips + geometry::kTwipsPerPixel / 2) / geometry::kTwipsPerPixel
                    : -((-twips + geometry::kTwipsPerPixel / 2) / geometry::kTwipsPerPixel);
}
constexpr int twips(int pixels) {
  return pixels * geometry::kTwipsPerPixel;
}

// Twips to logical pixels at a window's factor. At factor 1 every place, size and font is the
// rules' own, pixel for pixel; below 1 each shrinks by the factor, rounded to the nearest pixel
// (fonts rounded down, so that a text never grows against its box).
class Scale {
 public:
  Scale() = default;
  explicit Scale(double factor) : factor_(std::clamp(factor, kSmallest, 1.0)) {}

  // The largest factor at which a scene of `scene` logical pixels (at factor 1) fits `room`,
  // never above 1. A pixel is kept spare below 1, for the rounding of places and sizes.
  static double fitting(QSize room, QSize scene) {
    if (scene.width() <= room.width() && scene.height() <= room.height()) return 1.0;
    if (scene.isEmpty() || room.isEmpty()) return kSmallest;
    return std::min((room.width() - 1) / double(scene.width()),
                    (room.height() - 1) / double(scene.height()));
  }

  [[nodiscard]] double factor() const { return factor_; }
  [[nodiscard]] bool whole() const { return factor_ == 1.0; }

  [[nodiscard]] int px(int twips) const {
    if (whole()) return screens::px(twips);
    return static_cast<int>(std::lround(twips * factor_ / geometry::kTwipsPerPixel));
  }
  [[nodiscard]] QPoint at(Point twips) const { return {px(twips.left), px(twips.top)}; }
  [[nodiscard]] QRect rect(const QRect& twips) const {
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
  }
  // A picture of `pixels` at the rules' size (15 twips a pixel).
  [[nodiscard]] QSize picture(QSize pixels) const {
    return {px(twips(pixels.width())), px(twips(pixels.height()))};
  }
  [[nodiscard]] QFont font(QFont base) const {
    if (whole() || base.pixelSize() <= 0) return base;
    base.setPixelSize(std::max(1, static_cast<int>(std::floor(base.pixelSize() * factor_ + 1e-9))));
    return base;
  }

  friend bool operator==(const Scale&, const Scale&) = default;

 private:
  static constexpr double kSmallest = 0.05;  // a window too small for anything still lays out
  double factor_ = 1.0;
};

// A place and size in twips, as the rules give them.
inline QRect twipsRect(int left, int top, int width, int height) {
  return {left, top, width, height};
}

}  // namespace snl::screens
