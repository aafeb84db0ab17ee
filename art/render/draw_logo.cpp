// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The maker's logo, in sepia on mottled parchment: a dark shield with a pale double-headed eagle,
// two crossed swords in front of it, points up, and the name BRINDOR across the middle.
// One design for both sizes: everything is laid out in units of the picture's height.
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "drawing_kit.h"
#include "drawings.h"
#include "paint_kit.h"

namespace snl::art {
namespace {

const QColor kParchment(238, 224, 192);
const QColor kStain(206, 180, 136);
const QColor kDarkBrown(62, 36, 18);
const QColor kBrown(110, 70, 36);
const QColor kPale(236, 218, 178);

void paintParchment(QPainter& p, QSize size, double scale) {
  QImage ground(size * scale, QImage::Format_RGB32);
  const Mottle coarse(11, 7);
  const Mottle fine(23, 36);
  const Jitter seed(5);
  (void)seed;
  for (int y = 0; y < ground.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(ground.scanLine(y));
    const double v = static_cast<double>(y) / ground.height();
    for (int x = 0; x < ground.width(); ++x) {
      const double u = static_cast<double>(x) / ground.width();
      const double edge = std::pow(std::max(std::abs(u - 0.5), std::abs(v - 0.5)) * 2, 4);
      const double t = 0.55 * coarse.at(u, v) + 0.25 * fine.at(u, v) + 0.5 * edge - 0.25;
      line[x] = mix(kParchment, kStain, t).rgb();
    }
  }
  p.save();
  p.resetTransform();
  p.drawImage(0, 0, ground);
  p.restore();
}

QPainterPath shieldPath(double s) {
  QPainterPath path(QPointF(-0.5 * s, -0.62 * s));
  path.quadTo(QPointF(0, -0.52 * s), QPointF(0.5 * s, -0.62 * s));
  path.lineTo(QPointF(0.5 * s, 0.0));
  path.cubicTo(QPointF(0.5 * s, 0.35 * s), QPointF(0.2 * s, 0.55 * s), QPointF(0, 0.68 * s));
  path.cubicTo(QPointF(-0.2 * s, 0.55 * s), QPointF(-0.5 * s, 0.35 * s), QPointF(-0.5 * s, 0.0));
  path.closeSubpath();
  return path;
}

// The right half of the eagle (seen from the front), mirrored for the left half: a raised wing
// with fingered feathers, a neck rising above it to a crowned head with a hooked beak, a tail fan
// and a leg with talons. Units of the shield's width; y grows downwards.
QPainterPath eagleHalf(double s) {
  auto P = [s](double x, double y) { return QPointF(x * s, y * s); };
  QPainterPath wing(P(0.05, -0.1));
  wing.cubicTo(P(0.12, -0.22), P(0.26, -0.3), P(0.41, -0.39));
  const double tips[][2] = {{0.43, -0.29}, {0.37, -0.26}, {0.43, -0.2}, {0.36, -0.16},
                            {0.41, -0.1},  {0.33, -0.07}, {0.36, 0.0},  {0.27, 0.0},
                            {0.28, 0.07},  {0.18, 0.05}};
  for (const auto& t : tips) wing.lineTo(P(t[0], t[1]));
  wing.lineTo(P(0.06, 0.04));
  wing.closeSubpath();

  QPainterPath neck(P(0.0, -0.08));
  neck.cubicTo(P(0.0, -0.22), P(0.06, -0.33), P(0.1, -0.4));
  neck.lineTo(P(0.16, -0.37));
  neck.cubicTo(P(0.12, -0.3), P(0.09, -0.2), P(0.08, -0.08));
  neck.closeSubpath();
  QPainterPath head;
  head.addEllipse(P(0.135, -0.42), 0.05 * s, 0.042 * s);
  QPainterPath beak(P(0.17, -0.45));
  beak.quadTo(P(0.24, -0.45), P(0.24, -0.4));
  beak.lineTo(P(0.215, -0.415));
  beak.lineTo(P(0.17, -0.4));
  beak.closeSubpath();
  QPainterPath crown(P(0.1, -0.455));
  crown.lineTo(P(0.1, -0.51));
  crown.lineTo(P(0.12, -0.48));
  crown.lineTo(P(0.135, -0.525));
  crown.lineTo(P(0.15, -0.48));
  crown.lineTo(P(0.17, -0.51));
  crown.lineTo(P(0.17, -0.455));
  crown.closeSubpath();

  QPainterPath tail(P(0.0, 0.14));
  tail.lineTo(P(0.07, 0.14));
  tail.lineTo(P(0.13, 0.33));
  tail.lineTo(P(0.08, 0.3));
  tail.lineTo(P(0.06, 0.36));
  tail.lineTo(P(0.02, 0.32));
  tail.lineTo(P(0.0, 0.37));
  tail.closeSubpath();
  QPainterPath leg(P(0.04, 0.1));
  leg.lineTo(P(0.15, 0.19));
  leg.lineTo(P(0.2, 0.17));
  leg.lineTo(P(0.19, 0.21));
  leg.lineTo(P(0.22, 0.23));
  leg.lineTo(P(0.17, 0.235));
  leg.lineTo(P(0.16, 0.26));
  leg.lineTo(P(0.13, 0.22));
  leg.lineTo(P(0.04, 0.15));
  leg.closeSubpath();
  return wing.united(neck).united(head).united(beak).united(crown).united(tail).united(leg);
}

// Dark strokes inside the right wing that mark the feathers.
QPainterPath featherLinesHalf(double s) {
  auto P = [s](double x, double y) { return QPointF(x * s, y * s); };
  QPainterPath lines;
  const double ends[][2] = {{0.37, -0.29}, {0.37, -0.19}, {0.34, -0.1}, {0.3, -0.02}, {0.22, 0.03}};
  for (const auto& e : ends) {
    lines.moveTo(P(0.1, -0.07));
    lines.quadTo(P((0.1 + e[0]) / 2, (e[1] - 0.07) / 2 - 0.03), P(e[0], e[1]));
  }
  lines.addEllipse(P(0.14, -0.425), 0.01 * s, 0.01 * s);
  return lines;
}

QPainterPath eaglePath(double s) {
  QPainterPath right = eagleHalf(s);
  QPainterPath body;
  body.addEllipse(QPointF(0, 0.02 * s), 0.08 * s, 0.16 * s);
  QPainterPath left = QTransform::fromScale(-1, 1).map(right);
  return right.united(left).united(body);
}

// A long sword from hilt to point; drawn along +y before rotation, point at negative y.
void drawSword(QPainter& p, double length, double angle) {
  const double L = length;
  p.save();
  p.rotate(angle);
  QPainterPath blade(QPointF(-0.028 * L, 0.28 * L));
  blade.lineTo(QPointF(-0.028 * L, -0.42 * L));
  blade.lineTo(QPointF(0, -0.5 * L));
  blade.lineTo(QPointF(0.028 * L, -0.42 * L));
  blade.lineTo(QPointF(0.028 * L, 0.28 * L));
  blade.closeSubpath();
  QLinearGradient steel(QPointF(-0.03 * L, 0), QPointF(0.03 * L, 0));
  steel.setColorAt(0, QColor(232, 220, 196));
  steel.setColorAt(0.5, QColor(196, 174, 140));
  steel.setColorAt(1, QColor(150, 122, 88));
  p.setPen(QPen(kDarkBrown, 0.006 * L, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(steel);
  p.drawPath(blade);
  p.setPen(QPen(QColor(120, 90, 60), 0.004 * L));
  p.drawLine(QPointF(0, 0.26 * L), QPointF(0, -0.4 * L));
  // Cross-guard, grip and pommel.
  p.setPen(QPen(kDarkBrown, 0.006 * L));
  p.setBrush(kBrown);
  p.drawRoundedRect(QRectF(-0.11 * L, 0.28 * L, 0.22 * L, 0.035 * L), 0.012 * L, 0.012 * L);
  p.setBrush(QColor(80, 50, 26));
  p.drawRect(QRectF(-0.02 * L, 0.315 * L, 0.04 * L, 0.13 * L));
  p.setBrush(kBrown);
  p.drawEllipse(QPointF(0, 0.47 * L), 0.036 * L, 0.036 * L);
  p.restore();
}

}  // namespace

void drawLogo(QPainter& p, QSize size, double scale) {
  const double w = size.width();
  const double h = size.height();
  paintParchment(p, size, scale);

  p.save();
  p.translate(w / 2, h * 0.5);
  const double s = h * 0.66;  // shield width

  // Shield: dark, with a lighter rim and an inner line.
  const QPainterPath shield = shieldPath(s);
  QRadialGradient shade(QPointF(-0.15 * s, -0.25 * s), 0.9 * s);
  shade.setColorAt(0, QColor(104, 66, 36));
  shade.setColorAt(1, kDarkBrown);
  p.setPen(QPen(QColor(150, 108, 64), 0.035 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(shade);
  p.drawPath(shield);
  p.setPen(QPen(QColor(176, 138, 92), 0.008 * s));
  p.setBrush(Qt::NoBrush);
  p.drawPath(QTransform::fromScale(0.9, 0.9).map(shield));

  // Eagle.
  p.setPen(QPen(QColor(150, 112, 70), 0.006 * s));
  p.setBrush(kPale);
  const QTransform eagleAt = QTransform::fromTranslate(0, 0.06 * s);
  p.drawPath(eagleAt.map(eaglePath(s)));
  const QPainterPath feathers = featherLinesHalf(s);
  p.setPen(QPen(QColor(120, 84, 50), 0.008 * s, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(eagleAt.map(feathers));
  p.drawPath((QTransform::fromScale(-1, 1) * eagleAt).map(feathers));

  // Swords crossed in front, points up.
  drawSword(p, h * 0.98, 36);
  drawSword(p, h * 0.98, -36);

  // The name, across shield and swords.
  QFont f = namedFont(QStringLiteral("C059"));
  f.setBold(true);
  f.setPixelSize(100);
  QPainterPath name;
  name.addText(0, 0, f, QStringLiteral("BRINDOR"));
  const QRectF box = name.boundingRect();
  const double textWidth = std::min(w * 0.9, h * 1.25);
  const double k = textWidth / box.width();
  QTransform place;
  place.scale(k, k);
  place.translate(-box.center().x(), -box.center().y());
  const QPainterPath placed = place.map(name);
  p.setPen(QPen(QColor(60, 36, 16, 90), 0.05 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(placed.translated(0.012 * s, 0.016 * s));
  p.setPen(QPen(QColor(248, 236, 206), 0.03 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(placed);
  QLinearGradient ink(0, placed.boundingRect().top(), 0, placed.boundingRect().bottom());
  ink.setColorAt(0, QColor(104, 60, 26));
  ink.setColorAt(1, QColor(58, 30, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(placed);
  p.restore();
}

}  // namespace snl::art
