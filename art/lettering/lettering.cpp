// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lettering.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "board_art.h"
#include "paint_kit.h"
#include "pictures.h"

namespace snl::art {
namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Below this share of the English size one line reads worse than two lines.
constexpr double kSmallestOneLine = 0.62;

// The name split into two lines at the space that makes the longer line shortest; a name without
// a space stays one line.
QStringList twoLines(const QString& name, const QFont& font) {
  const QFontMetricsF metrics(font);
  QStringList best{name};
  double bestWidth = metrics.horizontalAdvance(name);
  for (qsizetype i = name.indexOf(u' '); i > 0; i = name.indexOf(u' ', i + 1)) {
    const QString first = name.left(i).trimmed();
    const QString second = name.mid(i + 1).trimmed();
    const double width =
        std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
    if (width < bestWidth) {
      best = QStringList{first, second};
      bestWidth = width;
    }
  }
  return best;
}

// `lines` as one outline, each line centred on x = 0, the first line's baseline at y = 0.
QPainterPath stacked(const QStringList& lines, const QFont& font, double lineStep) {
  QPainterPath all;
  const QFontMetricsF metrics(font);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QPainterPath line;
    line.addText(-metrics.horizontalAdvance(lines[i]) / 2, static_cast<double>(i) * lineStep, font,
                 lines[i]);
    all.addPath(line);
  }
  return all;
}

// A name that is not the English one, in the English lettering's letter shapes: `english` maps
// the English outline to its place, `room` is where any name must stay whole, and `anchor` the
// point of the English place that another name's lettering is centred on. The name keeps the
// English size where it fits, shrinks where it does not, and goes on two lines where one line
// would shrink below kSmallestOneLine.
QPainterPath placedLikeEnglish(const QString& name, const QFont& font, const QTransform& english,
                               const QRectF& room, QPointF anchor, double lineStep) {
  const double sx = english.m11();
  const double sy = english.m22();
  auto fit = [&](const QPainterPath& path, bool oneLine) {
    const QRectF box = path.boundingRect();
    double k =
        std::min({1.0, room.width() / (box.width() * sx), room.height() / (box.height() * sy)});
    if (oneLine && k >= kSmallestOneLine) {
      // The English baseline where the name fits it, else centred on the English lettering.
      QTransform t;
      t.translate(anchor.x(), anchor.y());
      t.scale(sx * k, sy * k);
      const QPointF englishMiddle = english.inverted().map(anchor);
      t.translate(-box.center().x(), -englishMiddle.y());
      QPainterPath placed = t.map(path);
      const QRectF ink = placed.boundingRect();
      const double down =
          std::max(0.0, room.top() - ink.top()) - std::max(0.0, ink.bottom() - room.bottom());
      return std::make_pair(placed.translated(0, down), k);
    }
    QTransform t;
    t.translate(room.center().x(), room.center().y());
    t.scale(sx * k, sy * k);
    t.translate(-box.center().x(), -box.center().y());
    return std::make_pair(t.map(path), k);
  };
  QPainterPath one;
  one.addText(0, 0, font, name);
  auto [placed, k] = fit(one, true);
  if (k >= kSmallestOneLine) return placed;
  const QStringList lines = twoLines(name, font);
  if (lines.size() < 2) return placed;
  return fit(stacked(lines, font, lineStep), false).first;
}

// The board: the band under the grid, and the English lettering's font and place in it.
const QRectF kBoardBand(8, kLetteringTop + 4, kBoardWidth - 16,
                        kLetteringBottom - kLetteringTop - 8);

QFont boardFont() {
  QFont f = namedFont(QStringLiteral("Z003"));
  f.setPixelSize(100);
  return f;
}

QTransform englishBoardPlace(const QRectF& box) {
  // Fill the band: the whole width, and as much of the height as the letters allow.
  const double sx = kBoardBand.width() / box.width();
  const double sy = std::min(kBoardBand.height() / box.height(), sx * 1.35);
  QTransform t;
  t.translate(kBoardBand.left(), kBoardBand.center().y() - box.height() * sy / 2);
  t.scale(sx, sy);
  t.translate(-box.left(), -box.top());
  return t;
}

// The title: its size, the English capitals' font and place.
QFont titleFont() {
  QFont f = namedFont(QStringLiteral("C059"));
  f.setBold(true);
  f.setPixelSize(40);
  return f;
}

QTransform englishTitlePlace(QSize size, const QRectF& box) {
  QTransform place;
  place.translate(-11, 10);
  place.scale((size.width() + 6) / box.width(), 38 / box.height());
  place.translate(-box.left(), -box.top());
  return place;
}

// Where another name's capitals stay whole: inside the band's stripes, with room for their
// shadow to the lower right.
QRectF titleRoom(QSize size) {
  return {5, 5, size.width() - 13.0, 44};
}

}  // namespace

QString titleCapitals(const QString& name, const QLocale& language) {
  QString text = name;
  const QLocale::Language lang = language.language();
  if (lang == QLocale::Turkish || lang == QLocale::Azerbaijani) {
    // Dotted and dotless i are two letters: i's capital is İ, ı's is I.
    text.replace(u'i', QChar(0x0130));
  }
  text = language.toUpper(text);
  if (lang == QLocale::Greek) {
    // Greek is written in capitals without its accents; the diaeresis stays.
    QString bare;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
      const char16_t u = c.unicode();
      if (u == 0x0301 || u == 0x0300 || u == 0x0342 || u == 0x0313 || u == 0x0314 || u == 0x0345) {
        continue;
      }
      bare += c;
    }
    text = bare.normalized(QString::NormalizationForm_C);
  }
  return text;
}

QPainterPath boardLetteringPath(const QString& name) {
  const QFont f = boardFont();
  QPainterPath english;
  english.addText(0, 0, f, fromView(kEnglishBoardName));
  const QTransform place = englishBoardPlace(english.boundingRect());
  if (name == fromView(kEnglishBoardName)) return place.map(english);
  const QPointF anchor = place.map(english.boundingRect()).boundingRect().center();
  return placedLikeEnglish(name, f, place, kBoardBand, anchor, QFontMetricsF(f).ascent() * 0.95);
}

void drawBoardLettering(QPainter& p, double scale, const QString& name, const QRect& area) {
  const QPainterPath placed = boardLetteringPath(name);
  const QRectF ink = placed.boundingRect();

  // The letters and their glow are drawn on a layer of `area`, blurred, then laid on the picture.
  QImage layer(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
  auto paintText = [&](const QBrush& brush, double outline) {
    layer.fill(Qt::transparent);
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.scale(scale, scale);
    lp.translate(-area.left(), -area.top());
    lp.setPen(outline > 0 ? QPen(brush, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                          : QPen(Qt::NoPen));
    lp.setBrush(brush);
    lp.drawPath(placed);
  };
  QLinearGradient shade(0, ink.top(), 0, ink.bottom());
  shade.setColorAt(0, QColor(157, 163, 241));
  shade.setColorAt(1, QColor(66, 157, 164));

  const QPoint corner = (QPointF(area.topLeft()) * scale).toPoint();
  p.save();
  p.resetTransform();
  // A faint glow of the same colours around the letters, then the letters with softened edges.
  paintText(shade, 2);
  QImage glow = blurred(layer, static_cast<int>(2 * scale));
  {
    QPainter gp(&glow);
    gp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    gp.fillRect(glow.rect(), QColor(0, 0, 0, 120));
  }
  p.drawImage(corner, glow);
  paintText(shade, 0);
  p.drawImage(corner, blurred(layer, static_cast<int>(scale), 1));
  p.restore();
}

void drawTitleBand(QPainter& p, QSize size) {
  const double w = size.width();
  const double h = size.height();
  // The band of stripes with its curved lower edge.
  QPainterPath band(QPointF(0, 0));
  band.lineTo(w, 0);
  band.lineTo(w, 58);
  band.quadTo(w / 2, 80, 0, 60);
  band.closeSubpath();
  p.save();
  // Within any clip the painter has: a name drawn anew repaints only its own area.
  p.setClipPath(band, Qt::IntersectClip);
  for (int x = 0; x < w; x += 12) {
    p.fillRect(QRectF(x, 0, 6, h), QColor(28, 70, 180));
    p.fillRect(QRectF(x + 6, 0, 6, h), QColor(60, 118, 222));
  }
  p.restore();
  QPainterPath curve(QPointF(-2, 61));
  curve.quadTo(w / 2, 81, w + 2, 59);
  p.setPen(QPen(QColor(255, 214, 20), 4.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
}

QPainterPath titleNamePath(QSize size, const QString& capitals) {
  const QFont f = titleFont();
  QPainterPath english;
  english.addText(0, 0, f, fromView(kEnglishTitleName));
  const QTransform place = englishTitlePlace(size, english.boundingRect());
  if (capitals == fromView(kEnglishTitleName)) return place.map(english);
  // Centred across the picture, at the height of the English capitals.
  const QPointF anchor(titleRoom(size).center().x(),
                       place.map(english.boundingRect()).boundingRect().center().y());
  return placedLikeEnglish(capitals, f, place, titleRoom(size), anchor,
                           QFontMetricsF(f).capHeight() * 1.25);
}

void drawTitleName(QPainter& p, QSize size, const QString& capitals) {
  // The English name's left edge runs off the picture and cuts the first letter.
  const QPainterPath placed = titleNamePath(size, capitals);
  p.setPen(QPen(QColor(10, 30, 100), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(placed.translated(1.5, 1.5));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(placed);
}

QRect letteringArea(std::string_view picture) {
  // Both start and end on a row where the JPEG's blocks of 16 pixels meet at 1x and 2x, where
  // they can.
  if (picture == "board") {
    // From the first block row below the grid's last line (704 on the rules' board).
    const int top = (kGridY.back() / 16 + 1) * 16;
    return {0, top, kBoardWidth, kBoardHeight - top};
  }
  // The title's stripes above its curve.
  if (picture == "title") return {0, 0, 397, 56};
  return {};
}

namespace {

// The lettering of `name` painted over the picture's own, on a rendering of `scale` device pixels
// a pixel whose painter adds no scale of its own.
void paintLettering(QImage& image, std::string_view picture, QSize size, double scale,
                    const QString& name, const QLocale& language) {
  const QRect area = letteringArea(picture);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(scale, scale);
  p.setClipRect(area);
  if (picture == "board") {
    p.fillRect(area, Qt::white);
    drawBoardLettering(p, scale, name, area);
  } else {
    drawTitleBand(p, size);
    drawTitleName(p, size, titleCapitals(name, language));
  }
}

}  // namespace

void reletter(QImage& image, std::string_view picture, const QString& name,
              const QLocale& language) {
  const QRect area = letteringArea(picture);
  if (area.isEmpty() || image.isNull()) return;
  const auto* known = std::find_if(kPictures.begin(), kPictures.end(),
                                   [picture](const Picture& p) { return p.name == picture; });
  const QSize size(known->width, known->height);
  const double scale = static_cast<double>(image.width()) / size.width();
  if (image.format() != QImage::Format_RGB32 &&
      image.format() != QImage::Format_ARGB32_Premultiplied) {
    image.convertTo(QImage::Format_RGB32);
  }
  // A rendering read from a "@2x" file says it has two device pixels a pixel, which a painter
  // would apply on top of the scale below.
  const qreal ratio = image.devicePixelRatio();
  image.setDevicePixelRatio(1.0);
  paintLettering(image, picture, size, scale, name, language);
  image.setDevicePixelRatio(ratio);
}

}  // namespace snl::art
