// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game. The program takes no command line: Qt's own options are not read either,
// since the game reads no file and keeps no settings.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "application_id.h"
#include "display_check.h"
#include "program.h"

int main(int argc, char** argv) {
  if (const auto problem = snl::screens::displayProblem()) {
    std::fprintf(stderr, "snakes-and-ladders: %s\n", problem->c_str());
    return 1;
  }
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  snl::screens::setUpApplication();
  QApplication::setApplicationName(QStringLiteral("Snakes And Ladders"));
  QApplication::setDesktopFileName(QStringLiteral(SNL_APPLICATION_ID));

  snl::screens::Program program;
  program.start();
  if (program.ended()) return 0;
  return QApplication::exec();
}
