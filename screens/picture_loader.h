// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures are compiled into the program; this picks the 2x rendering on HiDPI screens.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <string_view>

namespace snl::screens {

// The picture `name` (board, dice1, redP ...) for a screen of the given pixel ratio. Its logical
// size is always the picture's own; a picture that is missing gives a grey one of that size.
QPixmap loadPicture(std::string_view name, qreal devicePixelRatio);

// The picture shown at `logicalSize`, smaller than its own: shrunk from the 2x rendering with
// smooth filtering to the screen's device pixels, so that it stays sharp at every scale.
QPixmap loadPicture(std::string_view name, qreal devicePixelRatio, QSize logicalSize);

// Hands the memory of pictures let go back to the system. The C library keeps freed blocks for
// its next allocations, and pictures are the program's only large ones: the larger source of a
// shrink, the pictures of a window hidden for good. Done once the event loop runs again, for
// all the pictures let go until then.
void returnFreedPictureMemory();

// The language whose rules the game's name on the title and board pictures follows (its
// capitals: Turkish "İ"), given by the program's start with the translation it installs; the C
// locale until then, as for English.
void setLetteringLanguage(const QLocale& language);

// The whole device pixels that cover `logicalSize` on a screen of the given ratio: the size of
// a picture made for that screen.
QSize devicePixelsFor(QSize logicalSize, qreal devicePixelRatio);

// A picture's own size in pixels (32 x 32 for a name that is not one of the game's).
QSize pictureSize(std::string_view name);

// A label in `parent`, the client area of a game window, that shows a picture opaque at its
// natural size (or smaller with the window's scene), placed at Left, Top in twips.
QLabel* makePicture(QWidget* parent, const char* objectName, std::string_view picture, int left,
                    int top);

// The window icon at the sizes desktops ask for, from rasters rendered with the pictures: they
// need no image plugin and no scaling at start, and a 256 px icon would be too large for an X
// window property.
QIcon windowIcon();

}  // namespace snl::screens
