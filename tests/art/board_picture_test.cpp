// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board picture itself, measured from its pixels: the grid lines where the squares are, a
// number in every square, ink at the ends of every ladder and snake, and the shaded name below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board_art.h"
#include "image_probe.h"

namespace {

using namespace art_test;

const int kLinesX[] = {1, 64, 128, 191, 254, 318, 382, 444, 508, 572, 634};
const int kLinesY[] = {2, 72, 141, 211, 280, 350, 419, 488, 557, 627, 696};

bool dark(QRgb c) {
  return luminance(c) < 100;
}

// Positions (in picture pixels of the 1x picture) whose column or row is mostly dark.
std::vector<double> darkLines(const QImage& board, int scale, bool columns) {
  std::vector<double> found;
  const int from = columns ? 2 * scale : 1 * scale;
  const int to = columns ? 696 * scale : 634 * scale;
  const int count = columns ? board.width() : 700 * scale;
  for (int i = 0; i < count; ++i) {
    const double f =
        columns ? columnFraction(board, i, from, to, dark) : rowFraction(board, i, from, to, dark);
    if (f > 0.6) found.push_back(static_cast<double>(i) / scale);
  }
  return found;
}

class BoardGrid : public ::testing::TestWithParam<int> {};

TEST_P(BoardGrid, LinesAreWhereTheSquaresAreAndNowhereElse) {
  const int scale = GetParam();
  const QImage board = loadPicture("board", scale == 2);
  for (bool columns : {true, false}) {
    const auto found = darkLines(board, scale, columns);
    const auto& expected = columns ? kLinesX : kLinesY;
    for (int line : expected) {
      const bool near = std::any_of(found.begin(), found.end(),
                                    [&](double f) { return std::abs(f - line) <= 1.0; });
      EXPECT_TRUE(near) << (columns ? "x = " : "y = ") << line << " at " << scale << "x";
    }
    for (double f : found) {
      const bool expectedHere = std::any_of(std::begin(expected), std::end(expected),
                                            [&](int line) { return std::abs(f - line) <= 1.0; });
      EXPECT_TRUE(expectedHere) << "stray line at " << f << " at " << scale << "x";
    }
  }
}

// Each square shows as many separate dark digits in its lower left corner as its number has.
TEST_P(BoardGrid, EverySquareShowsItsNumberInTheLowerLeftCorner) {
  const int scale = GetParam();
  const QImage board = loadPicture("board", scale == 2);
  for (int n = 1; n <= 100; ++n) {
    const snl::art::RectF r = snl::art::squareRect(n);
    const QRect corner(static_cast<int>(r.left + 2) * scale,
                       static_cast<int>(r.bottom - 15) * scale, 26 * scale, 13 * scale);
    auto digits = blobs(board, corner, dark);
    // Ignore specks the compression leaves.
    std::erase_if(digits, [&](const Blob& b) { return b.pixels < 4 * scale * scale; });
    const std::size_t expected = std::to_string(n).size();
    EXPECT_EQ(digits.size(), expected) << "square " << n << " at " << scale << "x";
    for (const Blob& b : digits) {
      EXPECT_GE(b.box.height(), 6 * scale) << "square " << n;  // digits, not dots
    }
  }
}

// The name is appended, not prefixed: g++ 12 at -O2 reports a false -Wrestrict inside
// operator+(const char*, std::string&&).
INSTANTIATE_TEST_SUITE_P(AtBothSizes, BoardGrid, ::testing::Values(1, 2), [](const auto& info) {
  std::string name = "x";
  name += std::to_string(info.param);
  return name;
});

bool inkNear(const QImage& board, snl::art::PointF p) {
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      if (distanceFromWhite(board.pixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy)) >
          40)
        return true;
    }
  }
  return false;
}

TEST(BoardPicture, DrawsEveryLadderAndSnakeEnd) {
  const QImage board = loadPicture("board");
  for (const auto& l : snl::art::ladders()) {
    EXPECT_TRUE(inkNear(board, l.footPoint)) << "ladder foot " << l.foot;
    EXPECT_TRUE(inkNear(board, l.topPoint)) << "ladder top " << l.top;
  }
  for (const auto& s : snl::art::snakes()) {
    EXPECT_TRUE(inkNear(board, s.spine.front())) << "snake head " << s.head;
    EXPECT_TRUE(inkNear(board, s.spine.back())) << "snake tail " << s.tail;
  }
}

TEST(BoardPicture, LineArtIsPaleSoTheNumbersStandOut) {
  // Along every snake and ladder, away from grid lines and numbers, nothing is near black.
  const QImage board = loadPicture("board");
  auto check = [&](snl::art::PointF p, int what) {
    const snl::art::RectF r = snl::art::squareRect(snl::art::squareAt(p));
    const bool nearLine =
        p.x - r.left < 3 || r.right - p.x < 3 || p.y - r.top < 3 || r.bottom - p.y < 3;
    const bool inCorner = p.x - r.left < 30 && r.bottom - p.y < 17;
    if (nearLine || inCorner) return;
    EXPECT_GT(luminance(board.pixel(static_cast<int>(p.x), static_cast<int>(p.y))), 110) << what;
  };
  for (const auto& s : snl::art::snakes()) {
    for (const auto& p : s.spine) check(p, s.head);
  }
  for (const auto& l : snl::art::ladders()) {
    for (int i = 0; i <= 50; ++i) {
      const double t = i / 50.0;
      check({l.footPoint.x + (l.topPoint.x - l.footPoint.x) * t,
             l.footPoint.y + (l.topPoint.y - l.footPoint.y) * t},
            l.foot);
    }
  }
}

TEST(BoardPicture, GroundIsWhite) {
  const QImage board = loadPicture("board");
  int white = 0, all = 0;
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      ++all;
      white += distanceFromWhite(board.pixel(x, y)) < 12 ? 1 : 0;
    }
  }
  EXPECT_GT(static_cast<double>(white) / all, 0.7);
}

// The mean colour of the strongest ink in a range of rows of the lettering.
QColor coreInk(const QImage& board, int y0, int y1) {
  int strongest = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = 0; x < board.width(); ++x)
      strongest = std::max(strongest, distanceFromWhite(board.pixel(x, y)));
  }
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = 0; x < board.width(); ++x) {
      const QRgb c = board.pixel(x, y);
      if (distanceFromWhite(c) < strongest * 0.9) continue;
      r += qRed(c);
      g += qGreen(c);
      b += qBlue(c);
      ++n;
    }
  }
  return n == 0 ? QColor()
                : QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

void expectNear(const QColor& got, const QColor& want, int tolerance, const char* what) {
  EXPECT_NEAR(got.red(), want.red(), tolerance) << what;
  EXPECT_NEAR(got.green(), want.green(), tolerance) << what;
  EXPECT_NEAR(got.blue(), want.blue(), tolerance) << what;
}

TEST(BoardLettering, FillsTheBandBelowTheGridShadedFromPeriwinkleToTeal) {
  const QImage board = loadPicture("board");
  auto inked = [](QRgb c) { return distanceFromWhite(c) > 60; };
  int top = -1, bottom = -1, leftmost = board.width(), rightmost = -1;
  for (int y = 697; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      if (!inked(board.pixel(x, y))) continue;
      if (top < 0) top = y;
      bottom = y;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
    }
  }
  ASSERT_GE(top, 0) << "no lettering";
  EXPECT_GE(top, snl::art::kLetteringTop);
  EXPECT_LE(bottom, snl::art::kLetteringBottom);
  EXPECT_GT(bottom - top, 90) << "large letters";
  EXPECT_LT(leftmost, 40) << "across the whole width";
  EXPECT_GT(rightmost, board.width() - 40);

  const int band = (bottom - top) / 8;
  const QColor upper = coreInk(board, top, top + band);
  const QColor lower = coreInk(board, bottom - band, bottom);
  expectNear(upper, QColor(157, 163, 241), 35, "top of the letters");
  expectNear(lower, QColor(66, 157, 164), 35, "bottom of the letters");
  // And the shading runs one way: red and blue fall from top to bottom.
  const QColor middle =
      coreInk(board, (top + bottom) / 2 - band / 2, (top + bottom) / 2 + band / 2);
  EXPECT_GT(upper.red(), middle.red());
  EXPECT_GT(middle.red(), lower.red());
  EXPECT_GT(upper.blue(), lower.blue());
}

TEST(BoardLettering, HasSoftEdges) {
  // Between the letters' cores and the white ground there are in-between shades.
  const QImage board = loadPicture("board");
  int soft = 0, strong = 0;
  for (int y = snl::art::kLetteringTop; y <= snl::art::kLetteringBottom; ++y) {
    for (int x = 0; x < board.width(); ++x) {
      const int d = distanceFromWhite(board.pixel(x, y));
      if (d > 5 && d < 40) ++soft;
      if (d > 80) ++strong;
    }
  }
  ASSERT_GT(strong, 1000);
  EXPECT_GT(soft, strong / 3);
}

}  // namespace
