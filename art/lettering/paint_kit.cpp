// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_kit.h"

#include <QFontInfo>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace snl::art {
namespace {

// One horizontal then one vertical running-sum pass over premultiplied ARGB. Each pixel becomes
// the mean of the 2r + 1 pixels around it along the line, those beyond the image counting as
// transparent.
void boxBlur(QImage& img, int r) {
  const int w = img.width();
  const int h = img.height();
  auto* bits = reinterpret_cast<QRgb*>(img.bits());
  const auto stride = static_cast<std::ptrdiff_t>(img.bytesPerLine() / 4);
  std::vector<QRgb> line(static_cast<std::size_t>(std::max(w, h)));
  const int n = 2 * r + 1;
  // The means of every sum a line can hold, looked up: four divisions a pixel would cost more
  // than the rest of the pass.
  std::vector<int> mean(static_cast<std::size_t>(255 * n + 1));
  for (std::size_t sum = 0; sum < mean.size(); ++sum) mean[sum] = static_cast<int>(sum) / n;
  auto m = [&](int sum) { return mean[static_cast<std::size_t>(sum)]; };
  // `count` lines of `length` pixels, the first line starting at `bits`, `across` apart, and
  // the pixels of a line `along` apart.
  auto pass = [&](int count, int length, std::ptrdiff_t across, std::ptrdiff_t along) {
    for (int i = 0; i < count; ++i) {
      QRgb* first = bits + i * across;
      for (int j = 0; j < length; ++j) line[static_cast<std::size_t>(j)] = first[j * along];
      int s[4] = {0, 0, 0, 0};
      auto add = [&](int j, int sign) {
        if (j < 0 || j >= length) return;
        const QRgb p = line[static_cast<std::size_t>(j)];
        s[0] += sign * qAlpha(p);
        s[1] += sign * qRed(p);
        s[2] += sign * qGreen(p);
        s[3] += sign * qBlue(p);
      };
      for (int j = -r; j <= r; ++j) add(j, 1);
      for (int j = 0; j < length; ++j) {
        first[j * along] = qRgba(m(s[1]), m(s[2]), m(s[3]), m(s[0]));
        add(j - r, -1);
        add(j + r + 1, 1);
      }
    }
  };
  pass(h, w, stride, 1);
  pass(w, h, 1, stride);
}

}  // namespace

QImage blurred(const QImage& image, int radius, int passes) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int r = std::max(1, radius);
  for (int i = 0; i < passes; ++i) boxBlur(out, r);
  return out;
}

QPainterPath wobblyEllipse(QPointF centre, double rx, double ry, Jitter& jitter, double amount) {
  constexpr int kPoints = 28;
  std::vector<double> bump(kPoints);
  for (double& b : bump) b = 1.0 + amount * jitter.next();
  QPainterPath path;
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
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double sx = smooth(fx);
  const double sy = smooth(fy);
  const double top = val(ix, iy) * (1 - sx) + val(ix + 1, iy) * sx;
  const double bottom = val(ix, iy + 1) * (1 - sx) + val(ix + 1, iy + 1) * sx;
  return top * (1 - sy) + bottom * sy;
}

QColor mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                          static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                          static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t),
                          static_cast<float>(a.alphaF() * (1 - t) + b.alphaF() * t));
}

QFont namedFont(const QString& family) {
  QFont font(family);
  // Families installed by several foundries come back as "Name [foundry]".
  if (!QFontInfo(font).family().startsWith(family)) {
    std::fprintf(stderr, "warning: font \"%s\" is not installed; drawing with \"%s\"\n",
                 qPrintable(family), qPrintable(QFontInfo(font).family()));
  }
  return font;
}

}  // namespace snl::art
