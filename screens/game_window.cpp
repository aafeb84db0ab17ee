#include "game_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

#include "message_box.h"
#include "program.h"
#include "twips.h"

namespace snl::screens {

GameWindow::GameWindow(Program& program, const WindowLook& look)
    : program_(program), client_(new QWidget(this)) {
  setObjectName(look.name);
  setWindowTitle(look.caption);
  setAccessibleName(look.caption);

  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, fromBgr(look.backColour));
  client_->setPalette(palette);
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);

  auto* menu = menuBar()->addMenu(look.menuCaption);
  menu->setObjectName(look.menuName);
  menu->setAccessibleName(look.menuCaption);
  menu->setAccessibleDescription(QStringLiteral("%1 (%2)").arg(
      look.commandCaption, QKeySequence(look.shortcut).toString(QKeySequence::NativeText)));
  command_ = menu->addAction(look.commandCaption);
  command_->setObjectName(look.commandName);
  command_->setShortcut(QKeySequence(look.shortcut));
  command_->setShortcutContext(Qt::WindowShortcut);
  addAction(command_);  // the shortcut works anywhere in the window, menu closed
  connect(command_, &QAction::triggered, this, [this] {
    if (accepting()) onCommand();
  });

  resize(px(look.restoredWidth), px(look.restoredHeight) + menuBar()->sizeHint().height());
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
