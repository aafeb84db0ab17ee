// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QTimer>

#include "application.h"
#include "command_line.h"
#include "program.h"
#include "start_guard.h"

int main(int argc, char** argv) {
  snl::app::setApplicationIdentity();
  snl::app::CommandLine line;
  if (const auto status = snl::app::answerCommandLine(argc, argv, line)) return *status;
  snl::app::QtArguments qtArguments(line);
  snl::app::StartGuard guard(line.displayFound);
  QApplication app(qtArguments.count(), qtArguments.values());
  // Qt has its own connection to the display now.
  line.displayFound.x11.reset();
  snl::app::setUpApplication(line.styleChosen);

  snl::screens::Program program;
  // The start opens the greeting's box and waits in it: the guard ends once that window is up.
  QTimer::singleShot(0, &app, [&guard] { guard.end(); });
  program.start();
  guard.end();
  if (program.ended()) return 0;
  return QApplication::exec();
}
