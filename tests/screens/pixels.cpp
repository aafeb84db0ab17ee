#include "pixels.h"

#include <QHash>
#include <QWidget>
#include <cmath>

namespace snl::testing {
namespace {

QRect deviceArea(const QImage& image, const QRect& logical) {
  const qreal ratio = image.devicePixelRatio();
  const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                     qRound(logical.width() * ratio), qRound(logical.height() * ratio));
  return device.intersected(image.rect());
}

double luminance(const QColor& c) {
  auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

}  // namespace

QImage grabbed(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor pixelAt(const QImage& image, QPoint logical) {
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
}

QColor mostCommon(const QImage& image, const QRect& logicalArea) {
  QHash<QRgb, int> counts;
  const QRect area = deviceArea(image, logicalArea);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  }
  return QColor::fromRgb(best);
}

int distance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

QRect inkRect(const QImage& image, const QRect& logicalArea, const QColor& ground, int threshold) {
  const QRect area = deviceArea(image, logicalArea);
  int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1,
      bottom = area.top() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (distance(image.pixelColor(x, y), ground) <= threshold) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return {};
  const qreal ratio = image.devicePixelRatio();
  return QRect(QPoint(qFloor(left / ratio), qFloor(top / ratio)),
               QPoint(qFloor(right / ratio), qFloor(bottom / ratio)));
}

QColor strongestInk(const QImage& image, const QRect& logicalArea, const QColor& ground) {
  const QRect area = deviceArea(image, logicalArea);
  QColor strongest = ground;
  int most = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int d = distance(c, ground);
      if (d > most) {
        most = d;
        strongest = c;
      }
    }
  }
  return strongest;
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace snl::testing
