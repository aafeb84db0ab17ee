// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture is compiled in, decodes as an opaque JPEG of its exact size, and has a rendering
// at exactly twice that size that shows the same picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>

#include "art_resources.h"
#include "image_probe.h"

namespace {

using art_test::loadPicture;

// Checks the compiled-in art against a table of names and sizes. Each row runs through the three
// PictureResource tests: the name builds the resource path, and the size is that of the plain
// picture, doubled for the @2x one. Separate tests cover the choice between the two renderings and
// the application icon.
struct Expected {
  const char* name;
  int width;
  int height;
};

// The sizes the screens lay their picture controls out for.
const Expected kExpected[] = {
    {"board", 643, 897},      {"dice1", 224, 197},      {"dice2", 223, 189}, {"dice3", 223, 192},
    {"dice4", 223, 189},      {"dice5", 221, 190},      {"dice6", 221, 188}, {"redP", 27, 44},
    {"blueP", 26, 44},        {"yelP", 27, 44},         {"greP", 26, 45},    {"title", 397, 199},
    {"logo_small", 320, 240}, {"logo_large", 860, 595},
};

class PictureResource : public ::testing::TestWithParam<Expected> {};

// Reads through QImageReader rather than loadPicture, whose conversion to RGB32 would hide the
// file's format and any alpha channel.
TEST_P(PictureResource, IsAnOpaqueJpegOfItsExactSize) {
  const Expected e = GetParam();
  const QString path = QStringLiteral(":/art/%1.jpg").arg(e.name);
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  QImageReader reader(path);
  // Asked before read(), because format() can come back empty once the image has been read.
  EXPECT_EQ(reader.format(), "jpeg");
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(image.width(), e.width);
  EXPECT_EQ(image.height(), e.height);
  EXPECT_FALSE(image.hasAlphaChannel());
}

TEST_P(PictureResource, HasATwiceAsLargeRenderingOfTheSamePicture) {
  const Expected e = GetParam();
  const QImage one = loadPicture(e.name);
  const QImage two = loadPicture(e.name, true);
  ASSERT_FALSE(two.isNull());
  EXPECT_EQ(two.width(), 2 * e.width);
  EXPECT_EQ(two.height(), 2 * e.height);
  // Loaded again directly, since `two` has already lost any alpha in loadPicture.
  EXPECT_FALSE(QImage(QStringLiteral(":/art/%1@2x.jpg").arg(e.name)).hasAlphaChannel());

  // Shrunk back, the large one matches the small one closely: same layout, same colours.
  const QImage shrunk = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Sums the gaps of all three channels over every pixel; the sizes agree because the large
  // picture was scaled to one.size().
  double diff = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y);
      const QRgb b = shrunk.pixel(x, y);
      diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
              std::abs(qBlue(a) - qBlue(b));
    }
  }
  // The mean gap per channel, on the 0 to 255 scale. For the title, 397 x 199 x 3 is 237009
  // samples, so the sum must stay below 1896072.
  EXPECT_LT(diff / (3.0 * one.width() * one.height()), 8.0);
}

TEST_P(PictureResource, IsNotBlank) {
  const QImage image = loadPicture(GetParam().name);
  // Starting at the opposite extremes lets the first pixel set both. A flat picture gives 0, and
  // one that failed to load gives -255, so both fail.
  int darkest = 255, lightest = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int l = art_test::luminance(image.pixel(x, y));
      darkest = std::min(darkest, l);
      lightest = std::max(lightest, l);
    }
  }
  EXPECT_GT(lightest - darkest, 80);
}

// The picture's name becomes the test's suffix, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllPictures, PictureResource, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureResourcePath, ChoosesTheLargeRenderingOnlyAboveRatioOne) {
  struct Case {
    double ratio;
    const char* path;
  };
  // The switch comes just above 1: a ratio of 1.25 already takes the large rendering, while 0.5
  // stays with the plain one.
  for (const Case c : {Case{1.0, ":/art/board.jpg"}, Case{0.5, ":/art/board.jpg"},
                       Case{1.25, ":/art/board@2x.jpg"}, Case{2.0, ":/art/board@2x.jpg"}}) {
    const QString path = snl::art::pictureResource("board", c.ratio);
    EXPECT_EQ(path.toStdString(), c.path) << c.ratio;
    EXPECT_TRUE(QFile::exists(path));
  }
}

TEST(ApplicationIcon, IsInTheResourcesAsDrawingAndRaster) {
  QImageReader svg(QStringLiteral(":/art/icon.svg"));
  // Only the format is checked, not the drawing; it is reported only where Qt's SVG image plugin
  // is available.
  EXPECT_EQ(svg.format(), "svg");
  const QImage png(QStringLiteral(":/art/icon.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(256, 256));
  // Rounded corners are transparent, the middle is painted.
  EXPECT_EQ(qAlpha(png.pixel(1, 1)), 0);
  EXPECT_EQ(qAlpha(png.pixel(128, 128)), 255);
}

TEST(ApplicationIcon, IsRenderedForEveryHicolorSize) {
  for (int n : {16, 24, 32, 48, 64, 128, 256}) {
    // Both %1 marks take the same number, so 16 gives the folder 16x16.
    const QString file =
        QStringLiteral(SNL_ICON_PNG_DIR "/%1x%1/apps/" SNL_ICON_NAME ".png").arg(n);
    const QImage image(file);
    ASSERT_FALSE(image.isNull()) << file.toStdString();
    EXPECT_EQ(image.size(), QSize(n, n));
    // The centre need only be nearly opaque, unlike the 255 asked of the 256-pixel resource above.
    EXPECT_GT(qAlpha(image.pixel(n / 2, n / 2)), 200) << n;
  }
  EXPECT_TRUE(
      QFile::exists(QStringLiteral(SNL_ICON_PNG_DIR "/scalable/apps/" SNL_ICON_NAME ".svg")));
}

}  // namespace
