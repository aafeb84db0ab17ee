// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_kit.h"

#include <QFontInfo>
#include <algorithm>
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
