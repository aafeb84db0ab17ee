// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Twips, 15 to a logical pixel at the rules' size; only Scale maps them at a window's factor.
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
  // Nearest pixel, also for negative places.
  return twips >= 0 ? (twips + geometry::kTwipsPerPixel / 2) / geometry::kTwipsPerPixel
                    : -((-twips + geometry::kTwipsPerPixel / 2) / geometry::kTwipsPerPixel);
}
constexpr int twips(int pixels) {
  return pixels * geometry::kTwipsPerPixel;
}

// Below factor 1 fonts round down, so that a text never grows against its box.
class Scale {
 public:
  Scale() = default;
  explicit Scale(double factor) : factor_(std::clamp(factor, kSmallest, 1.0)) {}

  // Below 1 a pixel is kept spare for rounding.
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

inline QRect twipsRect(int left, int top, int width, int height) {
  return {left, top, width, height};
}

}  // namespace snl::screens
