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

// A missing picture gives a grey one of the same size.
QPixmap loadPicture(std::string_view name, qreal devicePixelRatio);

// Shrunk from the 2x rendering with smooth filtering, so it stays sharp at every scale.
QPixmap loadPicture(std::string_view name, qreal devicePixelRatio, QSize logicalSize);

// The C library keeps freed blocks, and pictures are the only large ones; one trim per loop turn.
void returnFreedPictureMemory();

// The capitals of the game's name follow the language (Turkish "İ"); the C locale until set.
void setLetteringLanguage(const QLocale& language);

QSize devicePixelsFor(QSize logicalSize, qreal devicePixelRatio);

// 32 x 32 for a name that is not one of the game's.
QSize pictureSize(std::string_view name);

QLabel* makePicture(QWidget* parent, const char* objectName, std::string_view picture, int left,
                    int top);

// Prerendered: no image plugin or scaling at start; 256 px is too large for an X property.
QIcon windowIcon();

}  // namespace snl::screens
