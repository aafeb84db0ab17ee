// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A plastic pawn of one colour on a light grey ground, shaded so it reads like a photograph:
// a flared base, a tapering body, a collar and a ball head, lit from the upper left.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "drawing_kit.h"
#include "drawings.h"

namespace snl::art {

void paintPawnFigure(QPainter& p, QPointF foot, double height, const QColor& colour) {
  const double H = height;
  const double cx = foot.x();
  const double by = foot.y();
  auto pt = [&](double x, double y) { return QPointF(cx + x * H, by - y * H); };
  const QColor dark = colour.darker(230);
  const QColor light = mix(colour, Qt::white, 0.55);

  // Contact shadow on the ground.
  QRadialGradient shadow(pt(0.04, 0.0), 0.36 * H);
  shadow.setColorAt(0, QColor(0, 0, 0, 90));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.save();
  p.translate(pt(0.04, 0.0));
  p.scale(1, 0.25);
  p.translate(-pt(0.04, 0.0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(pt(0.04, 0.0), 0.36 * H, 0.36 * H);
  p.restore();

  QLinearGradient side(pt(-0.3, 0), pt(0.3, 0));
  side.setColorAt(0.0, colour.darker(150));
  side.setColorAt(0.22, light);
  side.setColorAt(0.36, colour);
  side.setColorAt(0.75, colour.darker(140));
  side.setColorAt(1.0, dark);

  // Base and body as one profile, mirrored.
  QPainterPath body;
  body.moveTo(pt(-0.2, 0.0));
  body.cubicTo(pt(-0.32, 0.0), pt(-0.33, 0.09), pt(-0.25, 0.12));
  body.cubicTo(pt(-0.2, 0.14), pt(-0.18, 0.18), pt(-0.17, 0.22));
  body.cubicTo(pt(-0.12, 0.38), pt(-0.085, 0.5), pt(-0.08, 0.63));
  body.lineTo(pt(0.08, 0.63));
  body.cubicTo(pt(0.085, 0.5), pt(0.12, 0.38), pt(0.17, 0.22));
  body.cubicTo(pt(0.18, 0.18), pt(0.2, 0.14), pt(0.25, 0.12));
  body.cubicTo(pt(0.33, 0.09), pt(0.32, 0.0), pt(0.2, 0.0));
  body.closeSubpath();
  p.setPen(QPen(dark, 0.02 * H));
  p.setBrush(side);
  p.drawPath(body);

  // The top rim of the base catches the light.
  p.setPen(QPen(mix(light, Qt::white, 0.3), 0.02 * H));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(pt(-0.24, 0.15), pt(0.24, 0.09)), 20 * 16, 140 * 16);

  // Collar.
  p.setPen(QPen(dark, 0.02 * H));
  p.setBrush(side);
  p.drawEllipse(QRectF(pt(-0.17, 0.69), pt(0.17, 0.6)));

  // Ball head.
  const QPointF head = pt(0.0, 0.82);
  const double r = 0.165 * H;
  QRadialGradient ball(head, r * 1.05, head + QPointF(-r * 0.4, -r * 0.45));
  ball.setColorAt(0.0, mix(light, Qt::white, 0.6));
  ball.setColorAt(0.3, colour.lighter(115));
  ball.setColorAt(0.8, colour.darker(140));
  ball.setColorAt(1.0, dark);
  p.setPen(QPen(dark, 0.02 * H));
  p.setBrush(ball);
  p.drawEllipse(head, r, r);

  // Specular highlights: a spot on the head, a streak down the body.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(head + QPointF(-r * 0.38, -r * 0.42), r * 0.22, r * 0.16);
  QPainterPath streak;
  streak.moveTo(pt(-0.1, 0.26));
  streak.cubicTo(pt(-0.07, 0.4), pt(-0.055, 0.5), pt(-0.05, 0.58));
  streak.lineTo(pt(-0.035, 0.58));
  streak.cubicTo(pt(-0.04, 0.48), pt(-0.055, 0.38), pt(-0.075, 0.26));
  streak.closeSubpath();
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawPath(streak);
}

void drawPawn(QPainter& p, QSize size, const QColor& colour) {
  const double w = size.width();
  const double h = size.height();
  QLinearGradient ground(0, 0, 0, h);
  ground.setColorAt(0, QColor(226, 226, 224));
  ground.setColorAt(1, QColor(204, 204, 202));
  p.fillRect(QRectF(0, 0, w, h), ground);
  const double height = std::min(h - 4, (w - 2) / 0.64);
  paintPawnFigure(p, QPointF(w / 2, h - 2.5), height, colour);
}

}  // namespace snl::art
