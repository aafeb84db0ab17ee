// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game: answers the command line on the terminal, then opens the first screen.
#include <QApplication>

#include "application.h"
#include "command_line.h"
#include "program.h"

int main(int argc, char** argv) {
  snl::app::setApplicationIdentity();
  snl::app::CommandLine line;
  if (const auto status = snl::app::answerCommandLine(argc, argv, line)) return *status;
  snl::app::QtArguments qtArguments(line);
  QApplication app(qtArguments.count(), qtArguments.values());
  snl::app::setUpApplication(line.styleChosen);

  snl::screens::Program program;
  program.start();
  if (program.ended()) return 0;
  return QApplication::exec();
}
