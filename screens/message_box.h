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

// Shows a modal box with the text, one OK button, the icon and the title; returns on OK.
void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                 const QString& title);

// How many boxes are open right now.
int openMessageBoxes();

// Boxes are kept and used again; this property of a box counts its showings across the program,
// so that an answer meant for one message cannot close a later one.
inline constexpr const char* kShowingProperty = "showing";

// Called with each box once it is on screen; a test answers it (box->accept()) now or later.
void setMessageObserver(std::function<void(QMessageBox*)> observer);

// A window whose boxes open beside what they report instead of over its middle. Asked each time
// one of its boxes is shown: rectangles in global coordinates that the box must leave whole, the
// first of them what the box opens beside (the die).
class BoxSurroundings {
 public:
  [[nodiscard]] virtual std::vector<QRect> keptClearOfBoxes() const = 0;

 protected:
  BoxSurroundings() = default;
  ~BoxSurroundings() = default;
  BoxSurroundings(const BoxSurroundings&) = default;
  BoxSurroundings& operator=(const BoxSurroundings&) = default;
};

// Where a box whose frame is `frame` opens within `available`: beside the first rectangle of
// `keep` and clear of all of them where there is room, else where it hides the least of them.
// The top left corner of the frame, in the coordinates of `available` and `keep`.
QPoint boxPlace(QSize frame, const QRect& available, const std::vector<QRect>& keep);

}  // namespace snl::screens
