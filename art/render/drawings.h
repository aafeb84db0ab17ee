// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One drawing function per picture. Each paints the picture at its logical size on a painter
// that is already scaled; `scale` (1 or 2) is the device pixels per logical pixel, for the few
// effects that work on pixels (blur, mottling).
#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>

namespace snl::art {

void drawBoard(QPainter& p, double scale);
void drawDie(QPainter& p, QSize size, int pips);
void drawPawn(QPainter& p, QSize size, const QColor& colour);
void drawTitle(QPainter& p, QSize size, double scale);
void drawLogo(QPainter& p, QSize size, double scale);

// A pawn standing with its base centred on `foot`, `height` tall, without any ground.
void paintPawnFigure(QPainter& p, QPointF foot, double height, const QColor& colour);

}  // namespace snl::art
