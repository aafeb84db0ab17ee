// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message box of the program goes through here, so tests can answer them and record them.
#pragma once

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace snl::screens {

struct MessageSeen {
  QString text;
  QString title;
  QMessageBox::Icon icon;
};

// Modal: returns on OK.
void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                 const QString& title);

int openMessageBoxes();

// Boxes are used again; this counts a box's showings, so that an answer meant for one message
// cannot close a later one.
inline constexpr const char* kShowingProperty = "showing";

// The open boxes of `parent` placed again as when shown, whole on its screen's work area: after
// the screen changed under it, or it moved.
void placeOpenBoxesAgain(QWidget* parent);

// Called with each box once it is on screen; a test answers it now or later.
void setMessageObserver(std::function<void(QMessageBox*)> observer);

// A window whose boxes open beside what they report: global rectangles the box must leave whole,
// the first of them (the die) what it opens beside.
class BoxSurroundings {
 public:
  [[nodiscard]] virtual std::vector<QRect> keptClearOfBoxes() const = 0;

 protected:
  BoxSurroundings() = default;
  ~BoxSurroundings() = default;
  BoxSurroundings(const BoxSurroundings&) = default;
  BoxSurroundings& operator=(const BoxSurroundings&) = default;
};

// The frame's top left. Every box of a screen at one place beside keep[0] (the die), on the side
// with room for the widest box, its corner by the OK button (bottom right, or bottom left right
// to left) held there, so that OK is where the last box had it; a box that would hide any of
// `keep` there, or a screen with no such room, goes where it hides the least of `keep`.
QPoint boxPlace(QSize frame, const QRect& available, const std::vector<QRect>& keep,
                Qt::LayoutDirection direction = Qt::LeftToRight);

}  // namespace snl::screens
