// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_guard.h"

#include <unistd.h>

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <mutex>
#include <vector>

namespace snl::app {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};

// One guard at a time, for the one start of the program; a message handler is a plain function.
std::mutex guardMutex;
const DisplayFound* guarded = nullptr;
std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;

QString firstLine(const QString& text) {
  return text.trimmed().section(QLatin1Char('\n'), 0, 0);
}

void duringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard lock(guardMutex);
  if (type != QtFatalMsg) {
    held.push_back({type, context.file, context.line, context.function, context.category, text});
    return;
  }
  // The platform's own words ("could not connect to display") say more than Qt's general ones.
  QString reason = firstLine(text);
  const QByteArray platformCategory = "qt.qpa." + QByteArray::fromStdString(guarded->platform);
  for (const auto& message : held) {
    if (message.category.startsWith(platformCategory) && message.type != QtDebugMsg) {
      reason = firstLine(message.text);
      break;
    }
  }
  const QString line =
      QStringLiteral("snakes-and-ladders: %1\n").arg(guarded->qtFailed(reason.trimmed()));
  std::fputs(line.toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
  // Qt would abort on return; nothing of the program is worth keeping at this point.
  _exit(1);
}

}  // namespace

StartGuard::StartGuard(const DisplayFound& found) {
  const std::lock_guard lock(guardMutex);
  guarded = &found;
  previous = qInstallMessageHandler(duringStart);
}

StartGuard::~StartGuard() {
  end();
}

void StartGuard::end() {
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(guardMutex);
    if (guarded == nullptr) return;
    qInstallMessageHandler(previous);
    guarded = nullptr;
    messages.swap(held);
  }
  for (const auto& message : messages) {
    const QMessageLogContext context(message.file.constData(), message.line,
                                     message.function.constData(), message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
}

}  // namespace snl::app
