// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>

#include "game_window.h"

namespace snl::screens {
namespace {

// Four filled rectangles: whole pixels at any pixel ratio.
void fillBand(QPainter& painter, const QRect& outline, int width, const QColor& colour) {
  // The side bars leave out the top and bottom bands, so no corner is painted twice: an outline 10
  // high with a band of 2 has sides of 6.
  const int inside = outline.height() - 2 * width;
  painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), width), colour);
  // QRect's bottom is the last row inside it, hence the + 1: from top 0 and height 10, a band of 2
  // covers rows 8 and 9.
  painter.fillRect(QRect(outline.left(), outline.bottom() - width + 1, outline.width(), width),
                   colour);
  painter.fillRect(QRect(outline.left(), outline.top() + width, width, inside), colour);
  painter.fillRect(QRect(outline.right() - width + 1, outline.top() + width, width, inside),
                   colour);
}

}  // namespace

// As a child of the area, the frame is deleted with it.
FocusFrame::FocusFrame(QWidget* area) : QObject(area), area_(area) {
  area_->installEventFilter(this);
  // Also told when a focused button is disabled and when a box takes the activation.
  connect(qApp, &QApplication::focusChanged, this, &FocusFrame::focusMoved);
}

QRect FocusFrame::ringAround(const QRect& control) {
  const int width = kInnerWidth + kOuterWidth;
  return control.adjusted(-width, -width, width, width);
}

// False for a control nearer than three pixels to an edge of the area, where part of the ring
// would be cut off.
bool FocusFrame::fitsOutside(const QRect& control) const {
  return area_->rect().contains(ringAround(control));
}

// The control must be a direct child, because its geometry is then in the area's own coordinates,
// in which the ring is drawn.
bool FocusFrame::framable(const QWidget* widget) const {
  return widget != nullptr && widget->parentWidget() == area_ &&
         qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

QWidget* FocusFrame::framed() const {
  QWidget* focus = QApplication::focusWidget();
  if (!framable(focus) || !focus->isVisible() || !focus->hasFocus()) return nullptr;
  return focus;
}

// Either widget may be null. The old control loses its filter, so watched_ may go on naming it
// without any more of its events arriving here.
void FocusFrame::focusMoved(QWidget* from, QWidget* to) {
  if (framable(from)) {
    from->removeEventFilter(this);
    updateAround(from->geometry());
  }
  if (framable(to)) {
    to->installEventFilter(this);
    watched_ = to;
    updateAround(to->geometry());
  }
}

void FocusFrame::updateAround(const QRect& control) {
  area_->update(ringAround(control));
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_) {
    // Children paint after the area, each inside its own rectangle: a ring outside one stays seen.
    if (event->type() == QEvent::Paint) {
      QWidget* control = framed();
      if (control != nullptr && fitsOutside(control->geometry())) {
        QPainter painter(area_);
        paintRing(painter, control->geometry());
      }
    }
    // The event goes on to the area, whose background Qt has already filled. A plain QWidget
    // paints nothing further, so the ring remains.
    return false;
  }
  if (watched == watched_) {
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Paint:
        // The control draws itself first, then the ring goes over its edge.
        if (control == framed() && !fitsOutside(control->geometry())) {
          // Calling event() directly bypasses the event filters, so this one is not entered again.
          // The cast is needed because QWidget's event() is protected. Returning true below
          // prevents a second paint, which would cover the ring.
          static_cast<QObject*>(control)->event(event);
          QPainter painter(control);
          const int width = kInnerWidth + kOuterWidth;
          // Shrunk by the ring's three pixels, so that the ring grows back to the control's edge:
          // a 57 by 33 button is passed as 51 by 27.
          paintRing(painter, control->rect().adjusted(width, width, -width, -width));
          return true;
        }
        break;
      case QEvent::Move:
        // The control has already moved, so the old place comes from the event. Both places need
        // painting, or the old ring would remain.
        updateAround(QRect(static_cast<QMoveEvent*>(event)->oldPos(), control->size()));
        updateAround(control->geometry());
        break;
      case QEvent::Resize:
        updateAround(QRect(control->pos(), static_cast<QResizeEvent*>(event)->oldSize()));
        updateAround(control->geometry());
        break;
      case QEvent::Show:
      case QEvent::Hide:
        updateAround(control->geometry());
        break;
      default:
        break;
    }
  }
  return false;
}

// readableOn gives black or white for the ground, and the inner line takes the other one. The
// inner line lies one pixel out and the outer covers the next two, so they touch without
// overlapping.
void FocusFrame::paintRing(QPainter& painter, const QRect& control) const {
  const QColor ground = area_->palette().color(QPalette::Window);
  const QColor outer = readableOn(ground);
  const QColor inner = outer == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
  const QRect innerRing = control.adjusted(-kInnerWidth, -kInnerWidth, kInnerWidth, kInnerWidth);
  fillBand(painter, innerRing, kInnerWidth, inner);
  fillBand(painter, ringAround(control), kOuterWidth, outer);
}

}  // namespace snl::screens
