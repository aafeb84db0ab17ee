// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "texts.h"

namespace snl::screens {
namespace {

int open = 0;
int shown = 0;
std::function<void(QMessageBox*)> observer;

// Qt aligns a button's text to its icon's side but passes that side on relative to the text's
// direction, which an Arabic text turns round: the text landed on the far edge. Kept absolute.
class KeptButtonLabel : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const bool before = inButtonLabel_;
    inButtonLabel_ = element == CE_PushButtonLabel;
    QProxyStyle::drawControl(element, option, painter, widget);
    inButtonLabel_ = before;
  }
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole) const override {
    if (inButtonLabel_) flags |= Qt::AlignAbsolute;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
  }

 private:
  mutable bool inButtonLabel_ = false;
};

QStyle* buttonStyle() {
  static QPointer<KeptButtonLabel> style;
  if (style.isNull()) {
    style = new KeptButtonLabel;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

// Kept for the next message: a new native window per message is slow, and a roll shows two.
class GameMessageBox : public QMessageBox {
 public:
  explicit GameMessageBox(QWidget* parent) : QMessageBox(parent) {
    setObjectName("message");
    setStandardButtons(QMessageBox::Ok);
    button(QMessageBox::Ok)->setStyle(buttonStyle());
    settle_.setInterval(50);
    connect(&settle_, &QTimer::timeout, this, [this] {
      placeAgainIfFramedOtherwise();
      if (++settleChecks_ >= kSettleChecks) settle_.stop();
    });
    // No minimise (comeBackSoon says why); without the customise hint Qt asks for them all.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
  }

  void setUp(const QString& text, QMessageBox::Icon icon, const QString& title) {
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    // No description: it would be read after the label, the same text twice.
    setAccessibleName(spokenForm(title));
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      label->setAccessibleName(spokenForm(text));
    }
    button(QMessageBox::Ok)->setText(texts::kOk.shown());
  }

  bool inUse = false;

  void placeAgain() {
    if (screen() == nullptr ||
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      return;
    }
    const auto* surroundings = dynamic_cast<const BoxSurroundings*>(parentWidget());
    if (surroundings != nullptr && !surroundings->keptClearOfBoxes().empty()) {
      placeBesideWhatItReports();
      return;
    }
    const QScreen* on = parentWidget() != nullptr && parentWidget()->screen() != nullptr
                            ? parentWidget()->screen()
                            : screen();
    const QRect work = on->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint at(
        std::clamp(frame.x(), work.left(), std::max(work.left(), work.right() + 1 - frame.width())),
        std::clamp(frame.y(), work.top(),
                   std::max(work.top(), work.bottom() + 1 - frame.height())));
    if (at != frame.topLeft()) move(at);
  }

 protected:
  // Widened after Qt sized the box for its text; placed here, before the window is mapped.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    widenForTitle();
    placedAgain_ = 0;
    placeBesideWhatItReports();
    // Qt learns the frame without an event: looked at for a while, and on each move and paint.
    settleChecks_ = 0;
    settle_.start();
    if (QWidget* window = waiting()) window->installEventFilter(this);
  }
  void hideEvent(QHideEvent* event) override {
    // The frame is known only while mapped.
    if (windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
      frame_ = windowHandle()->frameMargins();
    }
    settle_.stop();
    if (QWidget* window = waiting()) window->removeEventFilter(this);
    QMessageBox::hideEvent(event);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && watched == waiting() &&
        waiting()->isMinimized()) {
      comeBackSoon();
    }
    return QMessageBox::eventFilter(watched, event);
  }
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    switch (event->type()) {
      case QEvent::LayoutRequest:
      case QEvent::FontChange:
      case QEvent::StyleChange:
        if (isVisible()) {
          const QSize before = minimumSize();
          widenForTitle();
          if (minimumSize() != before) placeBesideWhatItReports();
        }
        break;
      case QEvent::WindowStateChange:
        if (isMinimized()) comeBackSoon();
        break;
      case QEvent::Move:
      case QEvent::Paint:
        placeAgainIfFramedOtherwise();
        break;
      default:
        break;
    }
    return handled;
  }

 private:
  // Framed otherwise than assumed, or placed by its own corner: placed again, a few times at most
  // a showing (a window manager may keep a box from where it is asked to go).
  void placeAgainIfFramedOtherwise() {
    if (isVisible() && placedAgain_ < kPlacingsAgain && windowHandle() != nullptr &&
        !windowHandle()->frameMargins().isNull() &&
        (windowHandle()->frameMargins() != placedWith_ || frameGeometry().topLeft() != placedAt_)) {
      ++placedAgain_;
      placeBesideWhatItReports();
    }
  }
  QTimer settle_;
  int settleChecks_ = 0;
  static constexpr int kSettleChecks = 40;  // every 50 ms: two seconds of the box's first moments

  [[nodiscard]] QWidget* waiting() const {
    return parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  }

  // Openbox and KWin minimise a box despite its hints, and the game with it: lost with no taskbar.
  void comeBackSoon() {
    if (!inUse || comingBack_) return;
    comingBack_ = true;
    // After the window manager has done minimising.
    QTimer::singleShot(0, this, [this] {
      comingBack_ = false;
      if (!inUse || !isVisible()) return;
      if (QWidget* window = waiting(); window != nullptr && window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
      }
      if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
      raise();
      activateWindow();
    });
  }
  bool comingBack_ = false;

  // Qt fixes the size from the text alone (when shown, on layout requests); a window manager cuts
  // long titles. width() may be a passing size (a new box's 100 px), so it is never the measure.
  void widenForTitle() {
    if (layout() == nullptr) return;
    const int title = std::max(fontMetrics().horizontalAdvance(windowTitle()) + kTitleRoom,
                               waylandTitleWidth(windowTitle()));
    const int needed = std::max(title, layout()->totalMinimumSize().width());
    if (minimumWidth() >= needed) return;
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(needed)
                                                     : layout()->totalMinimumSize().height();
    setFixedSize(needed, std::max(height, layout()->totalMinimumSize().height()));
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  }

  static constexpr int kTitleRoom = 200;

  // A Wayland compositor ignores a place a program asks for.
  void placeBesideWhatItReports() {
    const auto* surroundings = dynamic_cast<const BoxSurroundings*>(parentWidget());
    if (surroundings == nullptr || screen() == nullptr ||
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      return;
    }
    const std::vector<QRect> keep = surroundings->keptClearOfBoxes();
    if (keep.empty()) return;
    placedWith_ = assumedFrame();
    const QScreen* on = parentWidget()->screen() != nullptr ? parentWidget()->screen() : screen();
    // move() places the frame's corner.
    placedAt_ = boxPlace(minimumSize().grownBy(placedWith_), on->availableGeometry(), keep,
                         layoutDirection());
    move(placedAt_);
  }

  [[nodiscard]] QMargins assumedFrame() const {
    if (windowHandle() != nullptr && isVisible() && !windowHandle()->frameMargins().isNull()) {
      return windowHandle()->frameMargins();
    }
    if (!frame_.isNull()) return frame_;
    const QWindow* window =
        parentWidget() != nullptr ? parentWidget()->window()->windowHandle() : nullptr;
    const QMargins outer = window != nullptr ? window->frameMargins() : QMargins();
    return {std::max(outer.left(), kBorder), std::max(outer.top(), kTitleBar),
            std::max(outer.right(), kBorder), std::max(outer.bottom(), kBorder)};
  }
  static constexpr int kBorder = 4;
  static constexpr int kTitleBar = 32;
  QMargins frame_;
  QMargins placedWith_;
  QPoint placedAt_;
  int placedAgain_ = 0;
  static constexpr int kPlacingsAgain = 3;

  // On Wayland Qt draws the title at 14 px but centres it as if at the application's font size,
  // clipped at the buttons on the right: wide enough for its right end to clear them.
  static int waylandTitleWidth(const QString& title) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return 0;
    QFont decorationFont = QApplication::font();
    decorationFont.setPixelSize(14);
    const int drawn = QFontMetrics(decorationFont).horizontalAdvance(title);
    const int placed = QFontMetrics(QApplication::font()).horizontalAdvance(title);
    return 2 * drawn - placed + 2 * kWaylandButtonsRoom;
  }
  static constexpr int kWaylandButtonsRoom = 90;
};

GameMessageBox* boxFor(QWidget* parent) {
  for (auto* box : parent->findChildren<GameMessageBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!box->inUse) return box;
  }
  return new GameMessageBox(parent);
}

// 0 when they touch or overlap.
qint64 gapSquared(const QRect& a, const QRect& b) {
  const qint64 dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
  const qint64 dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
  return dx * dx + dy * dy;
}

qint64 area(const QRect& r) {
  return r.isEmpty() ? 0 : qint64{r.width()} * r.height();
}

}  // namespace

namespace {

constexpr int kGap = 8;
// Qt wraps a box's text at half the screen's width, at most 500 px; a frame takes a few more.
constexpr int kWrapWidth = 500;
constexpr int kFrameRoom = 16;
// A box as narrow as its title lets it be, framed.
constexpr int kNarrowest = 320;

QPoint leastHiding(QSize frame, const QRect& available, const std::vector<QRect>& keep) {
  const QRect& subject = keep.front();
  // Beside each rectangle and the screen's edges; ties: right of keep[0], then left, above, below.
  std::vector<int> xs{subject.right() + 1 + kGap, subject.left() - kGap - frame.width(),
                      subject.center().x() - frame.width() / 2, subject.left(),
                      subject.right() + 1 - frame.width()};
  std::vector<int> ys{subject.center().y() - frame.height() / 2, subject.top(),
                      subject.bottom() + 1 - frame.height(), subject.top() - kGap - frame.height(),
                      subject.bottom() + 1 + kGap};
  for (const QRect& r : keep) {
    xs.insert(xs.end(), {r.right() + 1 + kGap, r.left() - kGap - frame.width()});
    ys.insert(ys.end(), {r.bottom() + 1 + kGap, r.top() - kGap - frame.height()});
  }
  xs.insert(xs.end(), {available.left(), available.right() + 1 - frame.width()});
  ys.insert(ys.end(), {available.top(), available.bottom() + 1 - frame.height()});

  QPoint best;
  qint64 bestHidden = -1;
  qint64 bestGap = 0;
  for (const int x : xs) {
    for (const int y : ys) {
      // A box larger than the screen keeps its top left corner on it.
      const QPoint at(
          std::max(available.left(), std::min(x, available.right() + 1 - frame.width())),
          std::max(available.top(), std::min(y, available.bottom() + 1 - frame.height())));
      const QRect box(at, frame);
      qint64 hidden = 0;
      for (const QRect& r : keep) hidden += area(box.intersected(r));
      const qint64 gap = gapSquared(box, subject);
      if (bestHidden < 0 || hidden < bestHidden || (hidden == bestHidden && gap < bestGap)) {
        best = at;
        bestHidden = hidden;
        bestGap = gap;
      }
    }
  }
  return best;
}

}  // namespace

QPoint boxPlace(QSize frame, const QRect& available, const std::vector<QRect>& keep,
                Qt::LayoutDirection direction) {
  if (keep.empty()) return available.center() - QPoint(frame.width() / 2, frame.height() / 2);
  const QRect& die = keep.front();
  const int widest = std::min(available.width() / 2, kWrapWidth) + kFrameRoom;
  const int right = available.right() - die.right() - kGap;
  const int left = die.left() - kGap - available.left();
  if (right >= kNarrowest || left >= kNarrowest) {
    const int room = std::min(widest, right >= kNarrowest ? right : left);
    const int roomLeft = right >= kNarrowest ? die.right() + 1 + kGap : die.left() - kGap - room;
    const int x = direction == Qt::RightToLeft ? roomLeft : roomLeft + room - frame.width();
    const int y = die.bottom() + 1 - frame.height();
    const QPoint at(
        std::max(available.left(), std::min(x, available.right() + 1 - frame.width())),
        std::max(available.top(), std::min(y, available.bottom() + 1 - frame.height())));
    const QRect box(at, frame);
    if (std::none_of(keep.begin(), keep.end(), [&](const QRect& r) { return box.intersects(r); }))
      return at;
  }
  return leastHiding(frame, available, keep);
}

void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                 const QString& title) {
  std::unique_ptr<GameMessageBox> own;
  GameMessageBox* box = nullptr;
  if (parent != nullptr) {
    box = boxFor(parent);
  } else {
    own = std::make_unique<GameMessageBox>(nullptr);
    box = own.get();
  }
  box->setUp(text, icon, title);
  box->inUse = true;
  box->setProperty(kShowingProperty, ++shown);
  if (observer) {
    QTimer::singleShot(0, box, [box] {
      if (observer && box->inUse) observer(box);
    });
  }
  ++open;
  box->exec();
  --open;
  box->inUse = false;
  // An X window manager may leave the keyboard with no window once the box is gone. Not on Wayland:
  // the compositor does it, and Qt 6.4 asks via the hidden box, crashing (KWin, xdg-activation).
  if (parent != nullptr && open == 0 && parent->isVisible() && !parent->isMinimized() &&
      QGuiApplication::applicationState() == Qt::ApplicationActive &&
      !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    parent->activateWindow();
  }
}

void placeOpenBoxesAgain(QWidget* parent) {
  for (auto* box : parent->findChildren<GameMessageBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (box->inUse && box->isVisible()) box->placeAgain();
  }
}

int openMessageBoxes() {
  return open;
}

void setMessageObserver(std::function<void(QMessageBox*)> o) {
  observer = std::move(o);
}

}  // namespace snl::screens
