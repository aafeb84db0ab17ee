// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pieces read as pawns of their colours on a grey ground; the die faces show their pips in
// the layouts of a die.
#include <gtest/gtest.h>

#include <algorithm>

#include "image_probe.h"

namespace {

using namespace art_test;

struct PieceCase {
  const char* name;
  int hue;  // degrees
};

class Piece : public ::testing::TestWithParam<PieceCase> {};

bool groundLike(QRgb c) {
  const QColor q(c);
  return q.hsvSaturationF() < 0.12 && q.valueF() > 0.7;
}

// How many pixels across the pawn is on a row.
int pawnWidth(const QImage& image, int y) {
  int n = 0;
  for (int x = 0; x < image.width(); ++x) n += groundLike(image.pixel(x, y)) ? 0 : 1;
  return n;
}

TEST_P(Piece, IsAPawnOfItsColourOnALightGreyGround) {
  const PieceCase c = GetParam();
  for (bool twice : {false, true}) {
    const QImage image = loadPicture(c.name, twice);
    const int w = image.width();
    const int h = image.height();
    for (const QPoint corner :
         {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h / 2), QPoint(w - 2, h / 2)}) {
      const QColor g(image.pixel(corner));
      EXPECT_LT(g.hsvSaturationF(), 0.08) << c.name;
      EXPECT_GT(g.lightness(), 180) << c.name;
      EXPECT_LT(g.lightness(), 248) << c.name;
    }
    // The body's middle is strongly of the colour.
    int matching = 0, total = 0;
    for (int y = h * 3 / 10; y < h * 8 / 10; ++y) {
      for (int x = w / 2 - w / 10; x <= w / 2 + w / 10; ++x) {
        const QColor q(image.pixel(x, y));
        ++total;
        const int diff = std::abs(((q.hsvHue() - c.hue) % 360 + 540) % 360 - 180);
        if (q.hsvSaturationF() > 0.45 && diff < 25) ++matching;
      }
    }
    EXPECT_GT(matching, total * 7 / 10) << c.name << (twice ? " at 2x" : "");
    // A flared base wider than the body, and a head wider than the neck below it.
    const int base = pawnWidth(image, h - h / 12);
    const int waist = pawnWidth(image, h * 45 / 100);
    const int head = pawnWidth(image, h * 22 / 100);
    EXPECT_GT(base, 1.8 * waist) << c.name;
    EXPECT_GT(head, waist) << c.name;
    EXPECT_GT(base, w * 3 / 4) << c.name;
  }
}

TEST_P(Piece, IsShadedLikeASolidObject) {
  // Across the body, light falls from one side: a bright highlight and a darker far edge.
  const QImage image = loadPicture(GetParam().name, true);
  const int y = image.height() * 55 / 100;
  int brightest = 0, darkest = 255;
  for (int x = 0; x < image.width(); ++x) {
    const QRgb c = image.pixel(x, y);
    if (groundLike(c)) continue;
    brightest = std::max(brightest, QColor(c).value());
    darkest = std::min(darkest, QColor(c).value());
  }
  EXPECT_GT(brightest - darkest, 80) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(AllColours, Piece,
                         ::testing::Values(PieceCase{"redP", 0}, PieceCase{"blueP", 228},
                                           PieceCase{"yelP", 50}, PieceCase{"greP", 128}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DieCase {
  const char* name;
  int pips;
};

class DieFace : public ::testing::TestWithParam<DieCase> {};

std::vector<Blob> pipsOf(const QImage& image) {
  auto all = blobs(image, image.rect().adjusted(10, 10, -10, -10),
                   [](QRgb c) { return luminance(c) < 90; });
  std::erase_if(all, [](const Blob& b) { return b.pixels < 40; });
  return all;
}

TEST_P(DieFace, IsWhiteWithAThinBlackFrame) {
  const QImage image = loadPicture(GetParam().name);
  const int w = image.width();
  const int h = image.height();
  auto black = [](QRgb c) { return luminance(c) < 110; };
  // Each side has a dark line within the outer few pixels along most of its length.
  auto sideHasLine = [&](bool vertical, bool far) {
    for (int d = 0; d < 7; ++d) {
      const double f = vertical ? columnFraction(image, far ? w - 1 - d : d, 10, h - 11, black)
                                : rowFraction(image, far ? h - 1 - d : d, 10, w - 11, black);
      if (f > 0.5) return true;
    }
    return false;
  };
  EXPECT_TRUE(sideHasLine(true, false) && sideHasLine(true, true) && sideHasLine(false, false) &&
              sideHasLine(false, true))
      << GetParam().name;
  int white = 0;
  for (int y = 10; y < h - 10; ++y) {
    for (int x = 10; x < w - 10; ++x) white += luminance(image.pixel(x, y)) > 240 ? 1 : 0;
  }
  EXPECT_GT(white, (w - 20) * (h - 20) * 6 / 10);
}

TEST_P(DieFace, ShowsItsNumberOfRoundPips) {
  const DieCase c = GetParam();
  for (bool twice : {false, true}) {
    const auto pips = pipsOf(loadPicture(c.name, twice));
    ASSERT_EQ(static_cast<int>(pips.size()), c.pips) << c.name << (twice ? " at 2x" : "");
    for (const Blob& b : pips) {
      // Round: the blob fills most of its box, and the box is nearly square.
      const double fill = static_cast<double>(b.pixels) / (b.box.width() * b.box.height());
      EXPECT_GT(fill, 0.7) << c.name;
      const double aspect = static_cast<double>(b.box.height()) / b.box.width();
      EXPECT_GT(aspect, 0.85) << c.name;
      EXPECT_LT(aspect, 1.4) << c.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllFaces, DieFace,
                         ::testing::Values(DieCase{"dice1", 1}, DieCase{"dice2", 2},
                                           DieCase{"dice3", 3}, DieCase{"dice4", 4},
                                           DieCase{"dice5", 5}, DieCase{"dice6", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Which ninth of the face each pip is in: column and row 0 to 2.
std::vector<std::pair<int, int>> cells(const char* name) {
  const QImage image = loadPicture(name);
  std::vector<std::pair<int, int>> out;
  for (const Blob& b : pipsOf(image)) {
    out.push_back({static_cast<int>(b.centroid.x() * 3 / image.width()),
                   static_cast<int>(b.centroid.y() * 3 / image.height())});
  }
  std::sort(out.begin(), out.end());
  return out;
}

using Cells = std::vector<std::pair<int, int>>;

TEST(DieFaces, LayTheirPipsOutLikeADie) {
  struct Layout {
    const char* name;
    Cells cells;  // (column, row), sorted
  };
  const Layout layouts[] = {
      {"dice1", {{1, 1}}},
      {"dice2", {{0, 0}, {2, 2}}},
      {"dice3", {{0, 0}, {1, 1}, {2, 2}}},
      {"dice4", {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
      {"dice5", {{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}}},
  };
  for (const Layout& l : layouts) EXPECT_EQ(cells(l.name), l.cells) << l.name;

  // Six: two upright columns of three, the pips a little taller than wide.
  const QImage six = loadPicture("dice6");
  const auto pips = pipsOf(six);
  ASSERT_EQ(pips.size(), 6u);
  int left = 0;
  for (const Blob& b : pips) {
    left += b.centroid.x() < six.width() / 2.0 ? 1 : 0;
    EXPECT_GT(b.box.height(), b.box.width());
  }
  EXPECT_EQ(left, 3);
  for (bool leftColumn : {true, false}) {
    std::vector<double> xs;
    for (const Blob& b : pips) {
      if ((b.centroid.x() < six.width() / 2.0) == leftColumn) xs.push_back(b.centroid.x());
    }
    EXPECT_LT(*std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end()),
              12);
  }

  // The one pip of the one is the largest of all.
  const int single = pipsOf(loadPicture("dice1")).front().pixels;
  for (const Blob& b : pipsOf(loadPicture("dice5"))) EXPECT_GT(single, 2 * b.pixels);
}

}  // namespace
