// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_probe.h"

#include <algorithm>

namespace art_test {

// Loads the compiled-in pictures and measures them for the tests. A picture is turned into RGB32
// on loading, so alpha is dropped before a pixel is read. The measuring functions take a caller's
// `ink` test, which luminance and distanceFromWhite help to write, and count or group the pixels
// that pass it.
QImage loadPicture(const QString& name, bool twice) {
  QImage image(QStringLiteral(":/art/") + name + (twice ? "@2x.jpg" : ".jpg"));
  return image.convertToFormat(QImage::Format_RGB32);
}

// The weights add up to 1000, so a grey keeps its own value; pure red gives 76245 / 1000, cut to
// 76.
int luminance(QRgb c) {
  return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

int distanceFromWhite(QRgb c) {
  return 255 - std::min({qRed(c), qGreen(c), qBlue(c)});
}

std::vector<Blob> blobs(const QImage& image, const QRect& area,
                        const std::function<bool(QRgb)>& ink) {
  // Clipping keeps every pixel read inside the image; with no overlap the loops do not run and the
  // result is empty.
  const QRect r = area.intersected(image.rect());
  std::vector<int> label(static_cast<std::size_t>(r.width() * r.height()), -1);
  auto index = [&](int x, int y) {
    return static_cast<std::size_t>((y - r.top()) * r.width() + (x - r.left()));
  };
  std::vector<Blob> found;
  std::vector<QPoint> stack;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (label[index(x, y)] != -1 || !ink(image.pixel(x, y))) continue;
      Blob b;
      double sx = 0, sy = 0;
      const int id = static_cast<int>(found.size());
      stack.push_back({x, y});
      label[index(x, y)] = id;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        ++b.pixels;
        sx += p.x();
        sy += p.y();
        b.box = b.box.isNull() ? QRect(p, p) : b.box.united(QRect(p, p));
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (!r.contains(q) || label[index(q.x(), q.y())] != -1) continue;
            if (!ink(image.pixel(q))) continue;
            // Labelled when pushed, not when popped, so a pixel with several inked neighbours is
            // stacked and counted once.
            label[index(q.x(), q.y())] = id;
            stack.push_back(q);
          }
        }
      }
      b.centroid = QPointF(sx / b.pixels, sy / b.pixels);
      found.push_back(b);
    }
  }
  return found;
}

// Both ends count: 10 to 19 is ten pixels, and six hits give 0.6. Nothing is clipped here, so the
// range must lie inside the image and hold at least one pixel.
double columnFraction(const QImage& image, int x, int y0, int y1,
                      const std::function<bool(QRgb)>& ink) {
  int hits = 0;
  for (int y = y0; y <= y1; ++y) hits += ink(image.pixel(x, y)) ? 1 : 0;
  return static_cast<double>(hits) / (y1 - y0 + 1);
}

double rowFraction(const QImage& image, int y, int x0, int x1,
                   const std::function<bool(QRgb)>& ink) {
  int hits = 0;
  for (int x = x0; x <= x1; ++x) hits += ink(image.pixel(x, y)) ? 1 : 0;
  return static_cast<double>(hits) / (x1 - x0 + 1);
}

}  // namespace art_test
