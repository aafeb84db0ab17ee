// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board picture's drawing data in picture pixels: the grid, the squares and the shapes of the
// ladders and snakes. Plain C++, no Qt, so the renderer and the tests read the same numbers.
#pragma once

#include <array>
#include <vector>

#include "board_geometry.h"

namespace snl::art {

struct PointF {
  double x = 0;
  double y = 0;
};

// A square between two vertical and two horizontal grid lines.
struct RectF {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  [[nodiscard]] bool contains(PointF p) const {
    return p.x > left && p.x < right && p.y > top && p.y < bottom;
  }
};

// The picture's size, grid and lettering band, set with the squares' anchors in one place.
using geometry::kBoardHeight;
using geometry::kBoardWidth;
using geometry::kGridX;
using geometry::kGridY;
using geometry::kLetteringBottom;
using geometry::kLetteringTop;

// The square of number 1 to 100, from grid line to grid line, in the row and column that
// board_geometry.h gives it.
RectF squareRect(int square);

// A point inside a square: fx, fy from 0 (left, top) to 1 (right, bottom).
PointF inSquare(int square, double fx, double fy);

// The square under a point, or 0 when the point is on no square.
int squareAt(PointF p);

struct LadderArt {
  int foot = 0;  // the square the ladder starts in (the rule's `from`)
  int top = 0;   // the square it leads to (the rule's `to`)
  PointF footPoint;
  PointF topPoint;
  double halfWidth = 9;  // half the distance between the rails
};

enum class SnakeLook { plain, banded, spotted, diamonds, thinWavy };

struct SnakeArt {
  int head = 0;  // the square of the head (the rule's `from`)
  int tail = 0;  // the square of the tail end (the rule's `to`)
  SnakeLook look = SnakeLook::plain;
  double width = 10;          // body width behind the head; it tapers to a point at the tail
  std::vector<PointF> spine;  // the body's centre line, head first, tail last, about 1 px apart
};

// One shape per ladder and per snake of the rule table, in the table's order.
std::vector<LadderArt> ladders();
std::vector<SnakeArt> snakes();

}  // namespace snl::art
