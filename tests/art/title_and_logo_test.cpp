// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title picture and the maker's logo show what the title screen needs of them.
#include <gtest/gtest.h>

#include "image_probe.h"

namespace {

using namespace art_test;

double share(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& is) {
  int hits = 0, all = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ++all;
      hits += is(QColor(image.pixel(x, y))) ? 1 : 0;
    }
  }
  return static_cast<double>(hits) / all;
}

bool white(const QColor& c) {
  return c.lightness() > 225 && c.hsvSaturationF() < 0.15;
}
bool blue(const QColor& c) {
  return c.hsvHue() > 200 && c.hsvHue() < 250 && c.hsvSaturationF() > 0.4;
}

TEST(TitlePicture, HasWhiteLettersOnBlueStripesCutAtTheLeftEdge) {
  const QImage title = loadPicture("title");
  const QRect band(0, 0, title.width(), 50);
  EXPECT_GT(share(title, band, blue), 0.35);
  EXPECT_GT(share(title, band, white), 0.2);
  // Stripes: along a row above the letters the blue changes shade many times.
  int changes = 0;
  for (int x = 1; x < title.width(); ++x) {
    changes +=
        std::abs(QColor(title.pixel(x, 3)).value() - QColor(title.pixel(x - 1, 3)).value()) > 25;
  }
  EXPECT_GT(changes, 30);
  // The first letter runs off the left edge.
  EXPECT_GT(share(title, QRect(0, 8, 2, 40), white), 0.2);
}

TEST(TitlePicture, ShowsAColourfulBoardUnderAYellowCurve) {
  const QImage title = loadPicture("title");
  auto yellow = [](const QColor& c) {
    return c.hsvHue() > 40 && c.hsvHue() < 65 && c.hsvSaturationF() > 0.6 && c.value() > 200;
  };
  EXPECT_GT(share(title, QRect(0, 52, title.width(), 26), yellow), 0.05);
  const QRect board(0, 90, title.width(), title.height() - 90);
  for (int hue : {55, 330, 215, 125, 3}) {  // yellow, pink, blue, green, red
    auto near = [hue](const QColor& c) {
      const int d = std::abs(((c.hsvHue() - hue) % 360 + 540) % 360 - 180);
      return c.hsvSaturationF() > 0.4 && c.value() > 150 && d < 15;
    };
    EXPECT_GT(share(title, board, near), 0.03) << "hue " << hue;
  }
}

class Logo : public ::testing::TestWithParam<const char*> {};

TEST_P(Logo, IsSepiaOnMottledParchmentWithADarkShieldInTheMiddle) {
  const QImage logo = loadPicture(GetParam());
  const int w = logo.width();
  const int h = logo.height();
  auto sepia = [](const QColor& c) {
    return c.hsvSaturationF() < 0.02 || (c.hsvHue() >= 15 && c.hsvHue() <= 50);
  };
  EXPECT_GT(share(logo, logo.rect(), sepia), 0.97);
  // Parchment: light, and not flat.
  const QRect corner(0, 0, w / 8, h / 8);
  auto light = [](const QColor& c) { return c.lightness() > 170; };
  EXPECT_GT(share(logo, corner, light), 0.95);
  int lo = 255, hi = 0;
  for (int y = 0; y < h; y += 2) {
    for (int x = 0; x < w / 6; x += 2) {
      lo = std::min(lo, QColor(logo.pixel(x, y)).lightness());
      hi = std::max(hi, QColor(logo.pixel(x, y)).lightness());
    }
  }
  EXPECT_GT(hi - lo, 12) << "mottled";
  // Dark brown fills much of the middle: the shield and the letters.
  auto darkBrown = [](const QColor& c) { return c.lightness() < 90; };
  EXPECT_GT(share(logo, QRect(w * 3 / 8, h / 4, w / 4, h / 2), darkBrown), 0.25);
  // The name runs across the middle, wider than the shield.
  const QRect nameRow(0, h / 2 - h / 40, w, h / 20);
  int first = w, last = 0;
  for (int x = 0; x < w; ++x) {
    for (int y = nameRow.top(); y <= nameRow.bottom(); ++y) {
      if (QColor(logo.pixel(x, y)).lightness() < 90) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  EXPECT_LT(first, w / 6);
  EXPECT_GT(last, w * 5 / 6);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, Logo, ::testing::Values("logo_small", "logo_large"));

}  // namespace
