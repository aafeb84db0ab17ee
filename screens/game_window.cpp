// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <cmath>

#include "message_box.h"
#include "program.h"
#include "twips.h"

namespace snl::screens {

GameWindow::GameWindow(Program& program, const WindowLook& look)
    : program_(program), client_(new QWidget(this)), farewellTitle_(look.farewellTitle) {
  setObjectName(look.name);
  setWindowTitle(look.caption.shown());
  setAccessibleName(windowTitle());

  // The client area and every control on it take the game's own colours; the menu bar and the
  // message boxes, which are no part of the screens' design, follow the desktop.
  client_->setPalette(screenPalette(fromBgr(look.backColour)));
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);

  auto* menu = menuBar()->addMenu(look.menuCaption.shown());
  menu->setObjectName(look.menuName);
  menu->setAccessibleName(menu->title());
  menu->setAccessibleDescription(QStringLiteral("%1 (%2)").arg(
      look.commandCaption.shown(), QKeySequence(look.shortcut).toString(QKeySequence::NativeText)));
  command_ = menu->addAction(look.commandCaption.shown());
  command_->setObjectName(look.commandName);
  command_->setShortcut(QKeySequence(look.shortcut));
  command_->setShortcutContext(Qt::WindowShortcut);
  addAction(command_);  // the shortcut works anywhere in the window, menu closed
  connect(command_, &QAction::triggered, this, [this] {
    if (accepting()) onCommand();
  });

  resize(px(look.restoredWidth), px(look.restoredHeight) + menuBar()->sizeHint().height());
}

QPalette screenPalette(const QColor& back) {
  // A light grey scheme built from the classic button face; black texts on it.
  const QPalette light(QColor(239, 239, 239));
  QPalette palette;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      if (r == QPalette::NoRole) continue;
      palette.setBrush(g, r, light.brush(g, r));
    }
  }
  palette.setColor(QPalette::Window, back);
  return palette;
}

QColor readableOn(const QColor& face) {
  // Contrast ratio of relative luminances: white wins on dark faces, black on light ones.
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance =
      0.2126 * channel(face.red()) + 0.7152 * channel(face.green()) + 0.0722 * channel(face.blue());
  const double withWhite = 1.05 / (luminance + 0.05);
  const double withBlack = (luminance + 0.05) / 0.05;
  return withWhite >= withBlack ? QColor(Qt::white) : QColor(Qt::black);
}

void blinkRedBlue(QWidget* widget, QPalette::ColorRole role) {
  QPalette palette = widget->palette();
  const bool red = toBgr(palette.color(role)) == kRed;
  palette.setColor(role, fromBgr(red ? kBlue : kRed));
  widget->setPalette(palette);
}

void GameWindow::enter() {
  showMaximized();
}

void GameWindow::onCommand() {
  // Once the player chooses to leave, no roll, move or message may follow: the timers stop
  // before the farewell opens, and the program ends when it is closed.
  program_.stopTimers();
  showMessage(this, texts::kFarewell.shown(), QMessageBox::NoIcon, farewellTitle_.shown());
  program_.end();
}

bool GameWindow::accepting() const {
  return !program_.ended() && openMessageBoxes() == 0;
}

void GameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (program_.ended()) return;
  // Run the command after the close event has been handled, not inside it.
  QTimer::singleShot(0, this, [this] {
    if (accepting() && isVisible()) onCommand();
  });
}

}  // namespace snl::screens
