// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measuring pictures: loading them from the resources, and finding ink and blobs in them.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace art_test {

QImage loadPicture(const QString& name, bool twice = false);  // ":/art/<name>[@2x].jpg"

int luminance(QRgb c);
// How far a colour is from white, 0 to 255 (the largest channel gap).
int distanceFromWhite(QRgb c);

struct Blob {
  int pixels = 0;
  QRect box;
  QPointF centroid;
};

// Connected groups (8-neighbour) of the pixels in `area` that satisfy `ink`.
std::vector<Blob> blobs(const QImage& image, const QRect& area,
                        const std::function<bool(QRgb)>& ink);

// The fraction of pixels along a column (or row) range that satisfy `ink`.
double columnFraction(const QImage& image, int x, int y0, int y1,
                      const std::function<bool(QRgb)>& ink);
double rowFraction(const QImage& image, int y, int x0, int x1,
                   const std::function<bool(QRgb)>& ink);

}  // namespace art_test
