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
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "texts.h"

namespace snl::screens {
namespace {

int open = 0;
int shown = 0;
std::function<void(QMessageBox*)> observer;

// A box that a window keeps for its next message: making a new native window for every
// message costs milliseconds, and a roll shows two messages.
class GameMessageBox : public QMessageBox {
 public:
  explicit GameMessageBox(QWidget* parent) : QMessageBox(parent) {
    setObjectName("message");
    setStandardButtons(QMessageBox::Ok);
  }

  void setUp(const QString& text, QMessageBox::Icon icon, const QString& title) {
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    // A screen reader says the box's name and then its text label, once: a description as
    // well would be read after the label, the same text twice.
    setAccessibleName(spokenForm(title));
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      label->setAccessibleName(spokenForm(text));
    }
    button(QMessageBox::Ok)->setText(texts::kOk.shown());
  }

  bool inUse = false;

 protected:
  // The box sizes and wraps itself for its text whenever it is shown or laid out anew; only then
  // is it widened, if need be, for its title.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    widenForTitle();
  }
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    switch (event->type()) {
      case QEvent::LayoutRequest:
      case QEvent::FontChange:
      case QEvent::StyleChange:
        if (isVisible()) widenForTitle();
        break;
      default:
        break;
    }
    return handled;
  }

 private:
  // Qt leaves room for the title in its own title font only; a window manager draws it in a
  // font of its own beside its buttons, and cuts a title that does not fit.
  void widenForTitle() {
    const int needed = std::max(fontMetrics().horizontalAdvance(windowTitle()) + kTitleRoom,
                                waylandTitleWidth(windowTitle()));
    if (width() >= needed || layout() == nullptr) return;
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(needed)
                                                     : layout()->totalMinimumSize().height();
    setFixedSize(needed, height);
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  }

  static constexpr int kTitleRoom = 200;

  // On Wayland, Qt draws the title bar itself: the title in the application's font at 14 px,
  // placed as if it were as wide as in the application's own size and centred on the window,
  // clipped at the icon on the left and at the three buttons, 77 px from the right edge. The
  // box is made wide enough for the title's right end to clear the buttons, with room to spare.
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

// A box of the parent's that is free, or a new one that the parent will own.
GameMessageBox* boxFor(QWidget* parent) {
  for (auto* box : parent->findChildren<GameMessageBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!box->inUse) return box;
  }
  return new GameMessageBox(parent);
}

}  // namespace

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
}

int openMessageBoxes() {
  return open;
}

void setMessageObserver(std::function<void(QMessageBox*)> o) {
  observer = std::move(o);
}

}  // namespace snl::screens
