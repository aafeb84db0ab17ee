// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "harness.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <mutex>

namespace snl::testing {
namespace {

// Guards `recorded`, since Qt calls a message handler on whichever thread prints the message.
std::mutex mutex;
QStringList recorded;
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) {
    // The offscreen platform's own notes about features it lacks are not the program's.
    if (!message.contains(QStringLiteral("This plugin does not support"))) {
      // The lock ends with this block, so the earlier handler below runs without the mutex held.
      const std::lock_guard lock(mutex);
      recorded << message;
    }
  }
  // Debug, info and filtered messages skip the list but are still passed on, so the earlier
  // handler keeps getting everything.
  if (previous != nullptr) previous(type, context, message);
}

}  // namespace

QString textOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return {};
}

// An object with no accessible interface gives an empty string.
QString accessibleDescription(QObject* object) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
  return node == nullptr ? QString() : node->text(QAccessible::Description);
}

// Clears the shared list, so warnings from an earlier watch don't count. Only one watch may live
// at a time: a second inside it would get `handler` back as `previous`, and the handler would then
// call itself without end.
WarningWatch::WarningWatch() {
  const std::lock_guard lock(mutex);
  recorded.clear();
  previous = qInstallMessageHandler(handler);
}

WarningWatch::~WarningWatch() {
  qInstallMessageHandler(previous);
}

QStringList WarningWatch::warnings() const {
  const std::lock_guard lock(mutex);
  return recorded;
}

void settleAfterEnd() {
  // QCoreApplication::exec() clears the quitting mark when it starts and when it returns.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

// Both a normal end and the watchdog's leave exec() through the program's end, so the status alone
// can't tell them apart; `timedOut` does.
std::optional<int> runToTheEnd(screens::Program& program, QTimer& player, int timeoutMs) {
  bool timedOut = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    timedOut = true;
    program.end();
  });
  watchdog.start(timeoutMs);
  // Queued so that the program starts inside the running loop, where its end can make exec()
  // return.
  QTimer::singleShot(0, &program, [&] {
    player.start();
    program.start();
  });
  const int status = QCoreApplication::exec();
  player.stop();
  if (timedOut) return std::nullopt;
  return status;
}

// A null or hidden window comes back untouched, so callers can pass on whatever the program holds.
screens::GameWindow* settled(screens::GameWindow* window) {
  // A window is shown at its restored size first and maximised a moment later, and lays its
  // scene out for each: let the maximised size arrive before a test looks.
  if (window != nullptr && window->isVisible()) {
    (void)QTest::qWaitForWindowExposed(window, kPatienceMs);
    QCoreApplication::processEvents();
  }
  return window;
}

screens::TitleScreen* skipIntro(screens::Program& program) {
  program.start();
  if (program.intro() == nullptr) return nullptr;
  program.intro()->command()->trigger();
  settled(program.title());
  return program.title();
}

screens::PlayerCountScreen* play(screens::Program& program) {
  // find() accepts a null window, so a missing title screen also ends in nullptr here.
  auto* com = find<QAbstractButton>(program.title(), "com");
  if (com == nullptr) return nullptr;
  com->click();
  settled(program.playerCount());
  return program.playerCount();
}

// `players` must be 2 to 4, as it is not checked: 2 picks index 0, "pl2", and 4 picks index 2,
// "pl4".
screens::BoardScreen* confirm(screens::Program& program, int players) {
  const char* names[] = {"pl2", "pl3", "pl4"};
  auto* option = find<QRadioButton>(program.playerCount(), names[players - 2]);
  auto* confirmButton = find<QAbstractButton>(program.playerCount(), "Command1");
  if (option == nullptr || confirmButton == nullptr) return nullptr;
  option->setChecked(true);
  confirmButton->click();
  settled(program.board());
  return program.board();
}

// The `||` keeps the steps in order and stops at the first that fails.
screens::BoardScreen* walkToBoard(screens::Program& program, int players) {
  if (skipIntro(program) == nullptr || play(program) == nullptr) return nullptr;
  return confirm(program, players);
}

// Made to be called repeatedly, as from a timer: each call acts on one visible screen at most, and
// does nothing while a box is open or after the end.
void pressWhatTheScreenOffers(screens::Program& program, int players,
                              const std::function<bool(screens::BoardScreen&)>& boardReady) {
  if (program.ended() || screens::openMessageBoxes() > 0) return;
  if (auto* intro = program.intro(); intro != nullptr && intro->isVisible()) {
    QTest::keyClick(intro->windowHandle(), Qt::Key_F2);
  } else if (auto* title = program.title(); title != nullptr && title->isVisible()) {
    QTest::mouseClick(find<QPushButton>(title, "com"), Qt::LeftButton);
  } else if (auto* count = program.playerCount(); count != nullptr && count->isVisible()) {
    const char* names[] = {"pl2", "pl3", "pl4"};
    QTest::mouseClick(find<QRadioButton>(count, names[players - 2]), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(count, "Command1"), Qt::LeftButton);
  } else if (auto* board = program.board(); board != nullptr && board->isVisible()) {
    if (boardReady && !boardReady(*board)) return;
    // "roll" is looked at after the click on "beg" returns, so one call presses both if that click
    // has enabled it.
    for (const char* name : {"beg", "roll"}) {
      auto* button = find<QPushButton>(board, name);
      if (button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
    }
  }
}

QString runLanguage() {
  return qEnvironmentVariable("LANGUAGE");
}

// `program` is declared before `board`, so it is already built when the walk uses it. The answerer
// goes unused, but requiring one means its observer is in place before any box opens. `board` is
// null if a step fails.
AtBoard::AtBoard(int players, Answerer& answerer) : board(walkToBoard(program, players)) {
  (void)answerer;
}

}  // namespace snl::testing
