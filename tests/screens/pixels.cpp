// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "title_screen.h"

namespace snl::testing {
namespace {

QRect deviceArea(const QImage& image, const QRect& logical) {
  const qreal ratio = image.devicePixelRatio();
  const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                     qRound(logical.width() * ratio), qRound(logical.height() * ratio));
  return device.intersected(image.rect());
}

double luminance(const QColor& c) {
  auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

}  // namespace

QImage grabbed(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor pixelAt(const QImage& image, QPoint logical) {
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
}

QColor mostCommon(const QImage& image, const QRect& logicalArea) {
  QHash<QRgb, int> counts;
  const QRect area = deviceArea(image, logicalArea);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  }
  return QColor::fromRgb(best);
}

int distance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

QRect inkRect(const QImage& image, const QRect& logicalArea, const QColor& ground, int threshold) {
  const QRect area = deviceArea(image, logicalArea);
  int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1,
      bottom = area.top() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (distance(image.pixelColor(x, y), ground) <= threshold) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return {};
  const qreal ratio = image.devicePixelRatio();
  return QRect(QPoint(qFloor(left / ratio), qFloor(top / ratio)),
               QPoint(qFloor(right / ratio), qFloor(bottom / ratio)));
}

QColor strongestInk(const QImage& image, const QRect& logicalArea, const QColor& ground) {
  const QRect area = deviceArea(image, logicalArea);
  QColor strongest = ground;
  int most = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int d = distance(c, ground);
      if (d > most) {
        most = d;
        strongest = c;
      }
    }
  }
  return strongest;
}

double meanDifference(const QImage& a, const QImage& b, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * area.width() * area.height());
}

double meanDifference(const QImage& a, const QImage& b) {
  return meanDifference(a, b, a.rect());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString boxProblem(QMessageBox* box) {
  const QString name = QLatin1Char('"') + box->text() + QStringLiteral("\": ");
  const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || !label->isVisible()) return name + QStringLiteral("no text label");
  const QRect screen = box->screen()->availableGeometry();
  if (box->frameGeometry().width() > screen.width() ||
      box->frameGeometry().height() > screen.height())
    return name + QStringLiteral("the box is %1 x %2 on a screen of %3 x %4")
                      .arg(box->frameGeometry().width())
                      .arg(box->frameGeometry().height())
                      .arg(screen.width())
                      .arg(screen.height());
  if (screen.width() < 1024 || screen.height() < 600)
    return name + QStringLiteral("the test screen is smaller than 1024 x 600");

  const QImage image = grabbed(box);
  const QRect area(label->mapTo(box, QPoint(0, 0)), label->size());
  const QRect contents = label->contentsRect().translated(area.topLeft());
  const QFontMetrics metrics(label->font());
  // Aligned as drawn: a label aligns its text by the text's own direction, not by the window's,
  // so an Arabic text is drawn from the right and an English one (not yet translated) from the
  // left, in an Arabic box too.
  const Qt::LayoutDirection direction =
      label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int flags = int(QStyle::visualAlignment(direction, label->alignment())) |
                    (label->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect needed = metrics.boundingRect(contents, flags, label->text());
  if (!contents.adjusted(-1, -1, 1, 1).contains(needed)) {
    return name + QStringLiteral("the text needs %1 x %2 px, its label shows %3 x %4")
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(contents.width())
                      .arg(contents.height());
  }
  const QRect ink = inkRect(image, area, mostCommon(image, area));
  if (ink.isEmpty()) return name + QStringLiteral("nothing drawn");
  // The drawn text spans the text's whole width and every one of its lines.
  const int lines = qRound(needed.height() / double(metrics.lineSpacing()));
  // Full-width punctuation (Chinese and Japanese) inks only part of its cell: a line that ends
  // with one ends short of its advance.
  static const QString kPartlyInked = QStringLiteral(
      "\u3001\u3002\uFF0C\uFF01\uFF1F\uFF1A\uFF1B"
      "\uFF09\u300D\u300F\uFF08\u300C\u300E");
  const bool partly = std::any_of(kPartlyInked.begin(), kPartlyInked.end(),
                                  [&](QChar c) { return label->text().contains(c); });
  const int slack = partly ? metrics.horizontalAdvance(QChar(0x3002)) : 0;
  const bool wide =
      ink.left() <= needed.left() + 3 + slack && ink.right() >= needed.right() - 4 - slack;
  const bool tall = ink.height() >= (lines - 1) * metrics.lineSpacing() + metrics.ascent() / 2;
  const bool inside = needed.adjusted(-2, -2, 2, 2).contains(ink);
  if (!wide || !tall || !inside) {
    return name + QStringLiteral("drawn text at %1,%2 %3 x %4, the whole text takes %5,%6 %7 x %8")
                      .arg(ink.x())
                      .arg(ink.y())
                      .arg(ink.width())
                      .arg(ink.height())
                      .arg(needed.x())
                      .arg(needed.y())
                      .arg(needed.width())
                      .arg(needed.height());
  }
  return {};
}

std::optional<QRect> focusFrameInside(QAbstractButton* button) {
  if (!button->hasFocus()) return std::nullopt;
  const QImage image = grabbed(button);
  const qreal ratio = image.devicePixelRatio();
  const QColor face = mostCommon(image, button->rect());
  // A line of the frame: ink on at least a fifth of the middle half of the line (a dotted line
  // inks one pixel in three), after the button's own border, which is inked all the way.
  // Searched from the edge inwards, within the outer sixth (or third, across the button's low
  // height): the frame is met before the text.
  const auto coverage = [&](int at, bool column) {
    const int length = column ? image.height() : image.width();
    int inked = 0;
    for (int i = length / 4; i < length * 3 / 4; ++i) {
      const QColor c = column ? image.pixelColor(at, i) : image.pixelColor(i, at);
      if (distance(c, face) > 80) ++inked;
    }
    return inked / double(length * 3 / 4 - length / 4);
  };
  const auto line = [&](int from, int step, bool column) -> std::optional<int> {
    const int limit = column ? image.width() / 6 : image.height() / 3;
    int at = from;
    while (std::abs(at - from) < limit && coverage(at, column) > 0.9) at += step;  // the border
    for (; std::abs(at - from) < limit; at += step) {
      if (coverage(at, column) >= 0.2) return at;
    }
    return std::nullopt;
  };
  const auto left = line(0, 1, true);
  const auto right = line(image.width() - 1, -1, true);
  const auto top = line(0, 1, false);
  const auto bottom = line(image.height() - 1, -1, false);
  if (!left || !right || !top || !bottom) return std::nullopt;
  // The first and last logical pixels clear of the lines (found at their outer device pixel).
  const auto logical = [&](int line) { return qFloor(line / ratio); };
  return QRect(QPoint(logical(*left) + 1, logical(*top) + 1),
               QPoint(logical(*right) - 1, logical(*bottom) - 1));
}

QRect focusFrameRoom(const screens::FaceButton& button) {
  const QRect frame = button.focusFrame();
  const QRect inside(frame.left() + 1, frame.top() + 1, frame.width() - 1, frame.height() - 1);
  return inside.adjusted(1, 0, -1, 0);
}

bool textFits(QWidget* w) {
  const QFontMetrics metrics(w->font());
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->wordWrap()) {
      const QRect needed =
          metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
      return needed.height() <= label->contentsRect().height() &&
             needed.width() <= label->contentsRect().width();
    }
    return metrics.horizontalAdvance(label->text()) <= label->contentsRect().width() &&
           metrics.height() <= label->contentsRect().height();
  }
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (button == nullptr) return true;
  // The title button draws a dotted focus frame while it has the focus, which it always has on
  // its screen: its text must stay clear of the frame, a blank pixel between them on either
  // side. (theTitleButtonsTextStaysClearOfItsFocusFrame, languages_test, checks the drawn frame
  // and ink against the same room.)
  if (auto* face = dynamic_cast<screens::FaceButton*>(button)) {
    const QRect room = focusFrameRoom(*face);
    return metrics.horizontalAdvance(button->text()) <= room.width() &&
           metrics.height() <= room.height();
  }
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
  const QRect room = button->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
  return metrics.horizontalAdvance(button->text()) <= room.width() &&
         metrics.height() <= room.height();
}

}  // namespace snl::testing
