// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard focus, drawn the same way on every screen: a ring around the focused button or
// option button, on the window's ground just outside the control, whatever the style draws (or
// leaves out) inside it.
#pragma once

#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace snl::screens {

class FocusFrame : public QObject {
 public:
  // Draws the ring on `area`, around whichever of its own buttons and option buttons holds the
  // keyboard focus.
  explicit FocusFrame(QWidget* area);

  // The ring's two lines, from the control outwards: a thin one that stands out on the
  // control's face where the other does not, and a thicker one in the colour that reads best on
  // the area's ground. Their widths in logical pixels.
  static constexpr int kInnerWidth = 1;
  static constexpr int kOuterWidth = 2;

  // The rectangle the ring covers around a control standing at `control` (area coordinates).
  [[nodiscard]] static QRect ringAround(const QRect& control);
  // Whether the ring around a control at `control` lies whole on the area. Where it does not
  // (a control at the edge of a scene that fills the area), the ring is drawn inside the
  // control, over its own edge.
  [[nodiscard]] bool fitsOutside(const QRect& control) const;
  // The control the ring is drawn around now, or nullptr.
  [[nodiscard]] QWidget* framed() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  [[nodiscard]] bool framable(const QWidget* widget) const;
  void focusMoved(QWidget* from, QWidget* to);
  void paintRing(QPainter& painter, const QRect& control) const;
  void updateAround(const QRect& control);

  QWidget* area_;
  QPointer<QWidget> watched_;  // the focused control, whose moves and resizes move the ring
};

}  // namespace snl::screens
