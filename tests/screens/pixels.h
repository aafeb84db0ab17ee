// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading back what a widget drew: its picture, the extent of its text's ink, its colours.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace snl::screens {
class FaceButton;
}

namespace snl::testing {

// The widget as it is drawn, in device pixels (its device pixel ratio kept in the image).
QImage grabbed(QWidget* widget);

// The pixel at a logical point of the grab.
QColor pixelAt(const QImage& image, QPoint logical);

// The colour that covers most of a logical area of the grab: the ground behind a text.
QColor mostCommon(const QImage& image, const QRect& logicalArea);

// The largest difference of one channel between two colours.
int distance(const QColor& a, const QColor& b);

// The logical bounding box of the pixels in the area that differ from the ground by more than
// `threshold` in some channel: where a text left ink. Empty when nothing was drawn there.
QRect inkRect(const QImage& image, const QRect& logicalArea, const QColor& ground,
              int threshold = 80);

// The ink pixel that differs most from the ground: the colour a text was drawn in.
QColor strongestInk(const QImage& image, const QRect& logicalArea, const QColor& ground);

// The mean difference of the channels of two images over `area` (image pixels, inside both), 0
// to 255; over the whole of the first image when no area is given.
double meanDifference(const QImage& a, const QImage& b, const QRect& area);
double meanDifference(const QImage& a, const QImage& b);

// The contrast ratio of two colours (1 to 21), from their relative luminances.
double contrast(const QColor& a, const QColor& b);

// What is wrong with a message box as drawn, or an empty text: the box must fit its screen, one
// of at least 1024 x 600, and its text must be drawn whole, every line of it, read back from its
// picture.
QString boxProblem(QMessageBox* box);

// The inside of the focus frame a button draws while it has the focus, found in its drawn
// picture (logical coordinates, the frame's lines excluded), or nullopt when it has no focus or
// no frame is drawn.
std::optional<QRect> focusFrameInside(QAbstractButton* button);

// The room for the title button's text: inside its focus frame, a blank pixel clear of the
// frame's sides.
QRect focusFrameRoom(const screens::FaceButton& button);

// Whether a label's or a button's text fits the room its control gives it, in its own font: for
// the title button, inside its focus frame with a blank pixel to spare on either side.
bool textFits(QWidget* control);

}  // namespace snl::testing
