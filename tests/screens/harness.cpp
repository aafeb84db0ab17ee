#include "harness.h"

#include <QRadioButton>
#include <mutex>

namespace snl::testing {
namespace {

std::mutex mutex;
QStringList recorded;
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) {
    // The offscreen platform's own notes about features it lacks are not the program's.
    if (!message.contains(QStringLiteral("This plugin does not support"))) {
      const std::lock_guard lock(mutex);
      recorded << message;
    }
  }
  if (previous != nullptr) previous(type, context, message);
}

}  // namespace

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

std::optional<int> runToTheEnd(screens::Program& program, QTimer& player, int timeoutMs) {
  bool timedOut = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    timedOut = true;
    program.end();
  });
  watchdog.start(timeoutMs);
  QTimer::singleShot(0, &program, [&] {
    player.start();
    program.start();
  });
  const int status = QCoreApplication::exec();
  player.stop();
  if (timedOut) return std::nullopt;
  return status;
}

AtBoard::AtBoard(int players, Answerer& answerer) {
  program.start();
  program.intro()->command()->trigger();
  auto* com = find<QAbstractButton>(program.title(), "com");
  com->click();
  const char* names[] = {"pl2", "pl3", "pl4"};
  find<QRadioButton>(program.playerCount(), names[players - 2])->setChecked(true);
  find<QAbstractButton>(program.playerCount(), "Command1")->click();
  board = program.board();
  (void)answerer;
}

}  // namespace snl::testing
