// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's drawing data: the squares follow the grid and the numbering, every anchor of the
// board screen falls in the square of its number, and the ladders and snakes are those of the rule
// table, drawn between the squares it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "board_art.h"
#include "board_geometry.h"
#include "rule_table.h"

namespace {

using snl::art::PointF;
using snl::art::RectF;
using snl::art::squareAt;
using snl::art::squareRect;

// Checks the board's geometry against grid lines written out here, with no picture loaded. The
// squares are proved first, and later tests lean on them: squareAt() turns an anchor, a ladder's
// end or a point of a snake into a square number, with 0 for a place off the grid. Anchors come in
// twips of the board screen and pass through pictureSpot() first, while ladders and snakes are
// already in picture pixels. In both units y grows downwards.
const int kLinesX[] = {1, 64, 128, 191, 254, 318, 382, 444, 508, 572, 634};
// Eleven lines bound ten rows, and the gaps are uneven, 70 then 69 pixels at the top, so a
// square's place cannot be had by multiplying.
const int kLinesY[] = {2, 72, 141, 211, 280, 350, 419, 488, 557, 627, 696};

// The cast alone would let 64.5 pass as 64, so the value must also equal its own floor. Taking the
// array by reference keeps its length for std::end.
bool onLine(double v, const int (&lines)[11]) {
  return std::find(std::begin(lines), std::end(lines), static_cast<int>(v)) != std::end(lines) &&
         v == std::floor(v);
}

// Where a twips place of the board screen falls on the picture, in its pixels.
PointF pictureSpot(snl::geometry::Point twips) {
  // The cast comes before the division, so parts of a pixel survive.
  return {static_cast<double>(twips.left - snl::geometry::kBoardPicture.left) /
              snl::geometry::kTwipsPerPixel,
          static_cast<double>(twips.top - snl::geometry::kBoardPicture.top) /
              snl::geometry::kTwipsPerPixel};
}

// Three facts together prove the tiling: the sides lie on grid lines, no two squares overlap, and
// the areas add up to the whole grid, 633 * 694 = 439302. A gap would leave the sum short.
TEST(BoardSquares, LieBetweenGridLinesAndTileTheGrid) {
  double area = 0;
  for (int n = 1; n <= 100; ++n) {
    const RectF r = squareRect(n);
    EXPECT_TRUE(onLine(r.left, kLinesX) && onLine(r.right, kLinesX)) << n;
    EXPECT_TRUE(onLine(r.top, kLinesY) && onLine(r.bottom, kLinesY)) << n;
    EXPECT_LT(r.left, r.right);
    EXPECT_LT(r.top, r.bottom);
    area += (r.right - r.left) * (r.bottom - r.top);
    for (int m = n + 1; m <= 100; ++m) {
      const RectF o = squareRect(m);
      // Equal sides count as apart, since neighbours share a line.
      const bool apart =
          o.left >= r.right || o.right <= r.left || o.top >= r.bottom || o.bottom <= r.top;
      EXPECT_TRUE(apart) << n << " overlaps " << m;
    }
  }
  EXPECT_DOUBLE_EQ(area, (634.0 - 1) * (696.0 - 2));
}

TEST(BoardSquares, RunBackAndForthFromBottomLeftToTopLeft) {
  // Each square shares a side with the next one.
  for (int n = 1; n < 100; ++n) {
    const RectF a = squareRect(n);
    const RectF b = squareRect(n + 1);
    const bool sideBySide = (a.right == b.left || a.left == b.right) && a.top == b.top;
    // Stacking is accepted upwards only, while a step sideways may go either way. The corners
    // below settle the direction, as a mirrored board would pass this loop too.
    const bool stacked = a.top == b.bottom && a.left == b.left;
    EXPECT_TRUE(sideBySide || stacked) << n;
  }
  struct Corner {
    int square;
    double left;
    double bottom;
  };
  // Square 11 stands right above 10 at 572, and 20 is back at the left line, which shows the turn
  // at a row's end.
  for (const Corner c : {Corner{1, 1, 696}, Corner{10, 572, 696}, Corner{11, 572, 627},
                         Corner{20, 1, 627}, Corner{91, 572, 72}, Corner{100, 1, 72}}) {
    EXPECT_EQ(squareRect(c.square).left, c.left) << c.square;
    EXPECT_EQ(squareRect(c.square).bottom, c.bottom) << c.square;
  }
}

TEST(BoardSquares, SquareAtFindsEachSquaresMiddleAndNothingOffTheGrid) {
  for (int n = 1; n <= 100; ++n) EXPECT_EQ(squareAt(snl::art::inSquare(n, 0.5, 0.5)), n);
  // One point beyond each side: left of 1, above 2, right of 634 and below 696.
  for (const PointF p : {PointF{0.5, 300}, PointF{300, 1}, PointF{640, 300}, PointF{300, 800}}) {
    EXPECT_EQ(squareAt(p), 0);
  }
}

TEST(BoardAnchors, EachFallsInsideTheSquareOfItsNumberWithRoomForAPiece) {
  constexpr double kPieceWidth = 27;   // the widest piece picture
  constexpr double kPieceHeight = 45;  // the tallest
  for (int n = 1; n <= 100; ++n) {
    const snl::geometry::Point anchor = snl::geometry::anchorOf(n);
    const PointF spot = pictureSpot(anchor);
    EXPECT_EQ(squareAt(spot), n) << "anchor of " << n;
    const RectF r = squareRect(n);
    // In twips: 225 to 300 right of the square's left line, 270 to 360 below its top line.
    const double right = anchor.left - (snl::geometry::kBoardPicture.left + 15 * r.left);
    const double below = anchor.top - (snl::geometry::kBoardPicture.top + 15 * r.top);
    EXPECT_GE(right, 225) << n;
    EXPECT_LE(right, 300) << n;
    EXPECT_GE(below, 270) << n;
    EXPECT_LE(below, 360) << n;
    // A piece standing there stays in the square or just touches its lower line.
    EXPECT_LE(spot.x + kPieceWidth, r.right) << n;
    // The lowest anchor allowed above is 360 twips, or 24 pixels, down; 24 + 45 = 69 is just the
    // height of the shortest rows.
    EXPECT_LE(spot.y + kPieceHeight, r.bottom + 1) << n;
  }
}

TEST(BoardAnchors, SquareSixtyFivesAnchorCommand36LiesInSquareSixtyFive) {
  // With the picture's corner at 1320, -120 this is (5400 - 1320) / 15 = 272 across and (3360 +
  // 120) / 15 = 232 down, inside 254 to 318 and 211 to 280.
  const PointF spot = pictureSpot({5400, 3360});
  EXPECT_EQ(squareAt(spot), 65);
  const RectF r = squareRect(65);
  EXPECT_EQ(1320 + 15 * r.left, 5130);
  EXPECT_EQ(1320 + 15 * r.right, 6090);
  EXPECT_EQ(-120 + 15 * r.top, 3045);
  EXPECT_EQ(-120 + 15 * r.bottom, 4080);
  EXPECT_EQ(squareAt(pictureSpot(snl::geometry::anchorOf(65))), 65);
}

// The order and repeats are lost, and a point off the grid adds 0 to the set.
std::set<int> squaresAlong(const std::vector<PointF>& points) {
  std::set<int> seen;
  for (const PointF& p : points) seen.insert(squareAt(p));
  return seen;
}

std::vector<PointF> straight(PointF a, PointF b) {
  std::vector<PointF> pts;
  // Gives 201 points with both ends included. Even across the whole grid the step stays under 5
  // pixels, far less than a square's side.
  for (int i = 0; i <= 200; ++i) {
    const double t = i / 200.0;
    pts.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
  }
  return pts;
}

TEST(BoardLaddersAndSnakes, AreExactlyThoseOfTheRuleTable) {
  // Multisets, so that a ladder or snake drawn twice fails; plain sets would hide it.
  std::multiset<std::pair<int, int>> ruleLadders, ruleSnakes, drawnLadders, drawnSnakes;
  for (const snl::RuleEntry& e : snl::ruleEntries()) {
    if (e.kind == snl::Square::ladder) ruleLadders.insert({e.from, e.to});
    if (e.kind == snl::Square::snake) ruleSnakes.insert({e.from, e.to});
  }
  for (const auto& l : snl::art::ladders()) drawnLadders.insert({l.foot, l.top});
  for (const auto& s : snl::art::snakes()) drawnSnakes.insert({s.head, s.tail});
  EXPECT_EQ(drawnLadders, ruleLadders);
  EXPECT_EQ(drawnSnakes, ruleSnakes);
  // Two empty lists would compare equal, so emptiness is ruled out separately.
  EXPECT_FALSE(drawnLadders.empty());
  EXPECT_FALSE(drawnSnakes.empty());
}

TEST(BoardLaddersAndSnakes, LaddersRiseFromTheirFootSquareToTheirTopSquare) {
  for (const auto& l : snl::art::ladders()) {
    EXPECT_EQ(squareAt(l.footPoint), l.foot);
    EXPECT_EQ(squareAt(l.topPoint), l.top);
    EXPECT_GT(l.footPoint.y, l.topPoint.y) << l.foot;
    // Both rails stay on the grid.
    const double len = std::hypot(l.topPoint.x - l.footPoint.x, l.topPoint.y - l.footPoint.y);
    // The ladder's direction turned by a right angle and scaled to half its width. For a ladder
    // going straight up by 100, nx is halfWidth and ny is 0.
    const double nx = -(l.topPoint.y - l.footPoint.y) / len * l.halfWidth;
    const double ny = (l.topPoint.x - l.footPoint.x) / len * l.halfWidth;
    for (double side : {1.0, -1.0}) {
      for (const PointF& end : {l.footPoint, l.topPoint}) {
        // Testing the rails' ends is enough: the grid is a rectangle, so a straight rail between
        // two places on it cannot leave it.
        EXPECT_NE(squareAt({end.x + side * nx, end.y + side * ny}), 0) << l.foot;
      }
    }
  }
}

TEST(BoardLaddersAndSnakes, SnakesRunUnbrokenFromHeadSquareDownToTailSquare) {
  for (const auto& s : snl::art::snakes()) {
    // Must stop the test here, as front() and back() need a spine that is not empty.
    ASSERT_GE(s.spine.size(), 10u);
    EXPECT_EQ(squareAt(s.spine.front()), s.head);
    EXPECT_EQ(squareAt(s.spine.back()), s.tail);
    // The pixel of slack allows for a snake that runs level, such as 65 to 62, whose squares share
    // a row.
    EXPECT_LT(s.spine.front().y, s.spine.back().y + 1) << s.head;
    for (std::size_t i = 1; i < s.spine.size(); ++i) {
      const PointF a = s.spine[i - 1];
      const PointF b = s.spine[i];
      EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y), 2.0) << s.head << " gap at " << i;
      EXPECT_NE(squareAt(b), 0) << s.head << " leaves the grid at " << i;
    }
  }
}

// Where the board's ladders and snakes pass, as the players know the board.
TEST(BoardLaddersAndSnakes, PassOverTheSquaresTheBoardIsKnownFor) {
  struct Route {
    int from;
    int to;
    // Squares that must be passed; others on the way are allowed.
    std::set<int> over;
  };
  const Route routes[] = {
      {14, 31, {28, 29}},         {67, 86, {74, 75}},
      {38, 3, {37, 24, 23, 17}},  {55, 49, {46, 47, 48, 33, 34, 35}},
      {65, 62, {64, 63}},         {73, 70, {72, 69}},
      {97, 82, {83, 84, 77, 78}},
  };
  for (const Route& r : routes) {
    // Stays empty if no ladder or snake joins the two squares, and then each square listed is
    // reported as missed.
    std::set<int> seen;
    for (const auto& l : snl::art::ladders()) {
      if (l.foot == r.from && l.top == r.to) seen = squaresAlong(straight(l.footPoint, l.topPoint));
    }
    for (const auto& s : snl::art::snakes()) {
      if (s.head == r.from && s.tail == r.to) seen = squaresAlong(s.spine);
    }
    for (int square : r.over) EXPECT_TRUE(seen.count(square)) << r.from << " misses " << square;
  }
}

TEST(BoardLaddersAndSnakes, EachSnakeHasItsOwnLook) {
  using snl::art::SnakeLook;
  struct Look {
    int head;
    SnakeLook look;
  };
  for (const Look l : {Look{55, SnakeLook::banded}, Look{65, SnakeLook::thinWavy},
                       Look{73, SnakeLook::spotted}, Look{97, SnakeLook::diamonds}}) {
    // Held in one variable so that the iterators compared below come from the same container.
    const auto all = snl::art::snakes();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.head == l.head; });
    ASSERT_NE(it, all.end());
    EXPECT_EQ(it->look, l.look) << l.head;
  }
  // The wavy snake is much thinner than the others.
  const auto all = snl::art::snakes();
  const auto wavy = std::find_if(all.begin(), all.end(),
                                 [](const auto& s) { return s.look == SnakeLook::thinWavy; });
  ASSERT_NE(wavy, all.end());
  for (const auto& s : all) {
    if (s.look != SnakeLook::thinWavy) {
      // A wavy snake of width 4 would need the others to be wider than 6. It is skipped itself, as
      // it could not pass its own limit.
      EXPECT_GT(s.width, 1.5 * wavy->width) << s.head;
    }
  }
}

}  // namespace
