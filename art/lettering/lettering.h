// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's name on the title and board pictures. The build draws the English pictures with
// these functions; the program draws another language's name onto them when it loads them, with
// the same functions, in the same lettering, size and place.
#pragma once

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>

namespace snl::art {

// The English words on the pictures.
inline constexpr std::string_view kEnglishTitleName = "SNAKES & LADDERS";
inline constexpr std::string_view kEnglishBoardName = "Snakes & Ladders";

// A name in the title band's capitals, by the rules of its language: Turkish "i" is "İ", and
// Greek capitals carry no accents ("Φιδάκι" is "ΦΙΔΑΚΙ").
QString titleCapitals(const QString& name, const QLocale& language);

// The board's lettering: `name` in soft-edged script letters across the band under the grid,
// shaded from periwinkle to teal, on a painter scaled to the picture's logical pixels; `scale`
// is the device pixels per logical pixel. The English name fills the band's width; another name
// is drawn at the same size, smaller or on two lines where it would not fit, always whole inside
// the band. The letters and their glow are made on a layer of `area` (in logical pixels) and
// laid on the picture: the lettering's area is enough, and what the program uses since it costs
// a fifth of the whole picture; the build draws the English picture on a layer of the whole
// picture, as it always has (the two differ by a level or two of a channel here and there).
void drawBoardLettering(QPainter& p, double scale, const QString& name, const QRect& area);
// The outline of that lettering, in the board picture's logical pixels.
QPainterPath boardLetteringPath(const QString& name);

// The title's band of blue stripes across the top, with its curved lower edge and yellow line.
void drawTitleBand(QPainter& p, QSize size);
// The name in white serif capitals on the band. The English name runs off the left edge and
// cuts its first letter; any other is drawn at the same size or smaller (on two lines when one
// would be too small), whole and centred.
void drawTitleName(QPainter& p, QSize size, const QString& capitals);
// The outline of those capitals, in the title picture's logical pixels.
QPainterPath titleNamePath(QSize size, const QString& capitals);

// The part of each picture that its lettering may change, in logical pixels: everything else of
// a lettered picture is the English picture's. Empty for a picture without lettering.
QRect letteringArea(std::string_view picture);

// Replaces the English name on the rendered picture `picture` ("title" or "board"; `image` is
// its rendering at any whole number of device pixels per pixel) with `name`, the game's name in
// `language` as its title heading spells it; any other picture is left as it is.
void reletter(QImage& image, std::string_view picture, const QString& name,
              const QLocale& language);

}  // namespace snl::art
