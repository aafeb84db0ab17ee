// Starts the game. The program takes no command line: Qt's own options are not read either,
// since the game reads no file and keeps no settings.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "application_id.h"
#include "display_check.h"
#include "picture_loader.h"
#include "program.h"
#include "twips.h"

int main(int argc, char** argv) {
  if (const auto problem = snl::screens::displayProblem()) {
    std::fprintf(stderr, "snakes-and-ladders: %s\n", problem->c_str());
    return 1;
  }
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setFont(snl::screens::defaultFont());
  QApplication::setWindowIcon(snl::screens::windowIcon());
  QApplication::setApplicationName(QStringLiteral("Snakes And Ladders"));
  QApplication::setDesktopFileName(QStringLiteral(SNL_APPLICATION_ID));
  // Windows are hidden as the game moves on; the program ends only by its own way out.
  QApplication::setQuitOnLastWindowClosed(false);

  snl::screens::Program program;
  program.start();
  if (program.ended()) return 0;
  return QApplication::exec();
}
