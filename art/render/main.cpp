// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every picture of the game as an opaque JPEG at its size and at twice its size, and the
// application icon as PNGs. Run by the build:
//   snl_art_render <picture dir> <icon.svg> <icon dir>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "drawings.h"
#include "pictures.h"

namespace {

using Draw = std::function<void(QPainter&, QSize, double)>;

// The keys must cover every name in kPictures: main looks each one up and stops with exit code 1
// when it finds none.
std::map<std::string, Draw> drawingsByName() {
  using namespace snl::art;
  // The inner lambda copies `pips`, because it is stored in the map and called long after this
  // call has returned.
  auto die = [](int pips) { return [pips](QPainter& p, QSize s, double) { drawDie(p, s, pips); }; };
  auto pawn = [](QColor c) { return [c](QPainter& p, QSize s, double) { drawPawn(p, s, c); }; };
  return {
      {"board", [](QPainter& p, QSize, double scale) { drawBoard(p, scale); }},
      {"dice1", die(1)},
      {"dice2", die(2)},
      {"dice3", die(3)},
      {"dice4", die(4)},
      {"dice5", die(5)},
      {"dice6", die(6)},
      {"redP", pawn(QColor(208, 28, 30))},
      {"blueP", pawn(QColor(30, 70, 200))},
      {"yelP", pawn(QColor(242, 200, 20))},
      {"greP", pawn(QColor(30, 160, 50))},
      {"title", drawTitle},
      {"logo_small", drawLogo},
      {"logo_large", drawLogo},
  };
}

// `size` is logical: a 100 by 50 picture at scale 2 becomes 200 by 100 pixels, while the drawing
// still works in 100 by 50 coordinates.
bool writePicture(const Draw& draw, QSize size, int scale, const QString& file) {
  QImage image(size * scale, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, and the format has no alpha, so whatever the drawing
  // leaves uncovered comes out white.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    draw(p, size, scale);
  }
  return image.save(file, "JPG", 94);
}

// Stops at the first failure, leaving the sizes already written in place.
bool writeIcons(const QString& svgFile, const QString& iconDir) {
  QSvgRenderer svg(svgFile);
  if (!svg.isValid()) return false;
  for (int n : {16, 24, 32, 48, 64, 128, 256}) {
    // Both %2 marks take the same number, so 16 gives a folder 16x16/apps under `iconDir`.
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(iconDir).arg(n);
    if (!QDir().mkpath(dir)) return false;
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    // Clears the uninitialised pixels, so areas the SVG leaves empty stay see-through in the PNG.
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      svg.render(&p);
    }
    // SNL_ICON_NAME has to be a string literal, since it is joined to its neighbours at compile
    // time.
    if (!image.save(dir + "/" SNL_ICON_NAME ".png", "PNG")) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <picture dir> <icon.svg> <icon dir>\n", argv[0]);
    return 2;
  }
  // Drawing needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform is chosen during this construction, so the variable above has to be set first.
  QGuiApplication app(argc, argv);

  const QString outDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outDir);
  const auto drawings = drawingsByName();
  for (const auto& pic : snl::art::kPictures) {
    const std::string name(pic.name);
    const auto it = drawings.find(name);
    if (it == drawings.end()) {
      std::fprintf(stderr, "no drawing for %s\n", name.c_str());
      return 1;
    }
    const QSize size(pic.width, pic.height);
    const QString base = outDir + "/" + QString::fromStdString(name);
    // When the normal size fails, the double size is not attempted.
    if (!writePicture(it->second, size, 1, base + ".jpg") ||
        !writePicture(it->second, size, 2, base + "@2x.jpg")) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      return 1;
    }
  }
  if (!writeIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]))) {
    std::fprintf(stderr, "cannot render the icon\n");
    return 1;
  }
  return 0;
}
