// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard focus on every screen: a ring just outside the focused button, whatever the style.
#pragma once

#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace snl::screens {

class FocusFrame : public QObject {
 public:
  explicit FocusFrame(QWidget* area);

  // Two lines, black and white, so that one stands out on any face; the outer on the area's ground.
  static constexpr int kInnerWidth = 1;
  static constexpr int kOuterWidth = 2;

  [[nodiscard]] static QRect ringAround(const QRect& control);
  // Else the ring is drawn over the control's own edge.
  [[nodiscard]] bool fitsOutside(const QRect& control) const;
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
