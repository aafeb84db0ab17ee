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

// Counts a reused box's showings: an answer meant for one message must not close a later one.
inline constexpr const char* kShowingProperty = "showing";

// Places the open boxes of `parent` again as when shown: after its screen changed, or it moved.
void placeOpenBoxesAgain(QWidget* parent);

// Called with each box once it is on screen; a test answers it now or later.
void setMessageObserver(std::function<void(QMessageBox*)> observer);

// A window whose boxes open beside the first of these global rectangles and hide none of them.
class BoxSurroundings {
 public:
  [[nodiscard]] virtual std::vector<QRect> keptClearOfBoxes() const = 0;

 protected:
  BoxSurroundings() = default;
  ~BoxSurroundings() = default;
  BoxSurroundings(const BoxSurroundings&) = default;
  BoxSurroundings& operator=(const BoxSurroundings&) = default;
};

// The frame's top left: beside keep[0] (the die) where the widest box fits, OK's corner (bottom
// right; bottom left right to left) fixed so OK stays put; if that hides any of `keep`, or there
// is no room, where it hides the least.
QPoint boxPlace(QSize frame, const QRect& available, const std::vector<QRect>& keep,
                Qt::LayoutDirection direction = Qt::LeftToRight);

}  // namespace snl::screens
