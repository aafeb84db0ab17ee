// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_art.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "board_geometry.h"
#include "rule_table.h"

namespace snl::art {
namespace {

// A point given by its square and where in the square it lies, so the shapes follow the grid.
struct Spot {
  int square;
  // Fractions of the square's width and height, from its left and top edges: 0.5, 0.8 is the
  // middle, near the bottom.
  double fx;
  double fy;
};

// A drawing made for one particular ladder. Foot and top must both equal a rule entry's squares
// for it to be used, so a change in the rules needs a matching change here to keep the drawing.
struct LadderShape {
  int foot;
  int top;
  Spot footSpot;
  Spot topSpot;
  double halfWidth;
};

// A snake's drawing, found by its head and tail together. The path may wander through squares that
// belong to neither end and visit one more than once; only the two end squares are compared with
// the rules.
struct SnakeShape {
  int head;
  int tail;
  SnakeLook look;
  double width;
  std::vector<Spot> path;  // head first
};

const std::vector<LadderShape>& ladderShapes() {
  // Built on the first call and kept until the program ends, so the returned reference and
  // iterators into it stay valid.
  static const std::vector<LadderShape> shapes{
      {14, 31, {14, 0.50, 0.80}, {31, 0.45, 0.30}, 10},
      {20, 39, {20, 0.50, 0.82}, {39, 0.30, 0.32}, 9},
      {37, 45, {37, 0.42, 0.80}, {45, 0.55, 0.30}, 8},
      {67, 86, {67, 0.55, 0.82}, {86, 0.45, 0.30}, 9},
      {89, 91, {89, 0.40, 0.82}, {91, 0.45, 0.38}, 8},
  };
  return shapes;
}

const std::vector<SnakeShape>& snakeShapes() {
  static const std::vector<SnakeShape> shapes{
      {38,
       3,
       SnakeLook::plain,
       11,
       {{38, 0.45, 0.35},
        {38, 0.80, 0.62},
        {37, 0.45, 0.55},
        {24, 0.55, 0.35},
        {24, 0.30, 0.75},
        {23, 0.45, 0.60},
        {17, 0.40, 0.25},
        {17, 0.55, 0.70},
        {3, 0.78, 0.22}}},
      {55,
       49,
       SnakeLook::banded,
       16,
       {{55, 0.50, 0.30},
        {55, 0.40, 0.80},
        {46, 0.40, 0.55},
        {35, 0.45, 0.40},
        {34, 0.50, 0.60},
        {47, 0.45, 0.55},
        {48, 0.50, 0.40},
        {33, 0.55, 0.55},
        {49, 0.30, 0.62},
        {49, 0.58, 0.78},
        {49, 0.78, 0.50},
        {49, 0.55, 0.30},
        {49, 0.45, 0.48}}},
      {65,
       62,
       SnakeLook::thinWavy,
       6,
       {{65, 0.55, 0.38},
        {65, 0.10, 0.60},
        {64, 0.55, 0.40},
        {64, 0.05, 0.60},
        {63, 0.55, 0.40},
        {63, 0.05, 0.60},
        {62, 0.60, 0.42},
        {62, 0.30, 0.55}}},
      {73,
       70,
       SnakeLook::spotted,
       12,
       {{73, 0.40, 0.35},
        {73, 0.70, 0.75},
        {72, 0.55, 0.80},
        {72, 0.70, 0.35},
        {69, 0.70, 0.25},
        {69, 0.35, 0.55},
        {69, 0.70, 0.82},
        {70, 0.45, 0.55},
        {70, 0.72, 0.35}}},
      {97,
       82,
       SnakeLook::diamonds,
       15,
       {{97, 0.50, 0.40},
        {84, 0.65, 0.30},
        {84, 0.55, 0.85},
        {77, 0.40, 0.50},
        {78, 0.55, 0.70},
        {78, 0.30, 0.30},
        {83, 0.55, 0.60},
        {83, 0.15, 0.45},
        {82, 0.55, 0.55}}},
  };
  return shapes;
}

PointF at(const Spot& s) {
  return inSquare(s.square, s.fx, s.fy);
}

double distance(PointF a, PointF b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A smooth curve through the points (Catmull-Rom), resampled to about one pixel between samples.
std::vector<PointF> smoothThrough(const std::vector<PointF>& pts) {
  std::vector<PointF> dense;
  const std::size_t n = pts.size();
  // The code below reads the last point, so an empty list must not get that far; a single point
  // has nothing to smooth.
  if (n < 2) return pts;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The curve between p1 and p2 also needs a neighbour on either side. At the two ends the end
    // point stands in for the missing one.
    const PointF p0 = pts[i == 0 ? 0 : i - 1];
    const PointF p1 = pts[i];
    const PointF p2 = pts[i + 1];
    const PointF p3 = pts[std::min(i + 2, n - 1)];
    // Samples well under a pixel apart, however long the segment.
    const int kSteps = std::max(24, static_cast<int>(distance(p1, p2) * 8));
    // Stops short of t = 1, since that point is the next segment's t = 0 and would appear twice.
    // The very last point is added after the loop.
    for (int s = 0; s < kSteps; ++s) {
      const double t = static_cast<double>(s) / kSteps;
      const double t2 = t * t;
      const double t3 = t2 * t;
      auto blend = [&](double a, double b, double c, double d) {
        // At t = 0 this is b and at t = 1 it is c, so the curve passes through the given points.
        // Halfway, the weights are -1/16, 9/16, 9/16 and -1/16: 0, 0, 10, 10 gives 5.
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
      };
      dense.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  dense.push_back(pts.back());

  std::vector<PointF> out{dense.front()};
  double carried = 0;
  for (std::size_t i = 1; i < dense.size(); ++i) {
    const double d = distance(dense[i - 1], dense[i]);
    carried += d;
    // Length is added up along the curve, and the overshoot is dropped at each kept sample. With
    // steps of 0.125 pixel, each eighth sample is kept. No gap is shorter than a pixel along the
    // curve, except perhaps the last.
    if (carried >= 1.0) {
      out.push_back(dense[i]);
      carried = 0;
    }
  }
  // The spine has to reach its end point exactly. The test avoids a second copy of it when the
  // last sample was already kept.
  if (distance(out.back(), dense.back()) > 1e-9) out.push_back(dense.back());
  return out;
}

}  // namespace

RectF squareRect(int square) {
  // The picture's squares follow the same rows and columns as the screen's anchors.
  const auto c = static_cast<std::size_t>(geometry::columnOf(square));
  const auto r = static_cast<std::size_t>(geometry::rowOf(square));
  // Row 0 lies between the two lowest horizontal lines.
  return {static_cast<double>(kGridX[c]), static_cast<double>(kGridY[9 - r]),
          static_cast<double>(kGridX[c + 1]), static_cast<double>(kGridY[10 - r])};
}

// Fractions outside 0 to 1 are not clamped and give a point outside the square.
PointF inSquare(int square, double fx, double fy) {
  const RectF r = squareRect(square);
  return {r.left + fx * (r.right - r.left), r.top + fy * (r.bottom - r.top)};
}

// Gives 0, which is no square's number, for a point outside the grid. The lowest number wins if
// more than one square contains the point.
int squareAt(PointF p) {
  for (int n = 1; n <= 100; ++n) {
    if (squareRect(n).contains(p)) return n;
  }
  return 0;
}

// The rules decide which ladders exist, and the drawings only how they look. The result keeps the
// rules' order, and a drawing without a rule entry is left out.
std::vector<LadderArt> ladders() {
  std::vector<LadderArt> out;
  for (const RuleEntry& e : ruleEntries()) {
    if (e.kind != Square::ladder) continue;
    const auto& shapes = ladderShapes();
    const auto it = std::find_if(shapes.begin(), shapes.end(), [&](const LadderShape& s) {
      return s.foot == e.from && s.top == e.to;
    });
    if (it != shapes.end()) {
      out.push_back({e.from, e.to, at(it->footSpot), at(it->topSpot), it->halfWidth});
    } else {
      // A ladder the artwork has no drawing for still appears, straight from foot to top.
      out.push_back({e.from, e.to, inSquare(e.from, 0.5, 0.75), inSquare(e.to, 0.5, 0.35), 9});
    }
  }
  return out;
}

// Works from the rules as ladders() does, but gives each snake a dense spine in place of two end
// points.
std::vector<SnakeArt> snakes() {
  std::vector<SnakeArt> out;
  for (const RuleEntry& e : ruleEntries()) {
    if (e.kind != Square::snake) continue;
    const auto& shapes = snakeShapes();
    const auto it = std::find_if(shapes.begin(), shapes.end(), [&](const SnakeShape& s) {
      return s.head == e.from && s.tail == e.to;
    });
    std::vector<PointF> pts;
    // The plain look and the width of 10 stay in force unless a drawing replaces them below.
    SnakeArt art{e.from, e.to, SnakeLook::plain, 10, {}};
    if (it != shapes.end()) {
      for (const Spot& s : it->path) pts.push_back(at(s));
      art.look = it->look;
      art.width = it->width;
    } else {
      // A snake the artwork has no drawing for: a plain one from head to tail.
      pts = {inSquare(e.from, 0.5, 0.4), inSquare(e.to, 0.5, 0.6)};
    }
    // Both cases pass through here. Two points alone give a straight spine, because the repeated
    // ends lie on the same line.
    art.spine = smoothThrough(pts);
    out.push_back(std::move(art));
  }
  return out;
}

}  // namespace snl::art
