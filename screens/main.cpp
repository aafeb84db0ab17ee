// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game. The command line has --help and --version, which need no display, and Qt's
// own options, which go on to Qt; anything else is refused before a window opens.
#include <QApplication>
#include <QByteArrayList>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "application.h"
#include "display_check.h"
#include "program.h"

namespace {

constexpr int kUsageError = 2;

struct CommandLine {
  bool help = false;
  bool version = false;
  bool styleChosen = false;
  snl::screens::DisplayChoice display;
  // Qt's options as Qt reads them, "-name value": Qt takes no "-name=value" for most of them.
  QByteArrayList forQt;
  QString usage;
  QString error;  // empty: the command line is fine
};

// Qt's own options, as QGuiApplication, QApplication and the X11 platform read them, with the
// name of their value; an empty value name marks a switch.
struct QtOption {
  const char* name;
  const char* valueName;
  const char* description;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "name", "Qt platform(s) to use, such as xcb, wayland or \"wayland;xcb\"."},
    {"platformpluginpath", "path", "Folder of Qt's platform plugins."},
    {"platformtheme", "name", "Qt platform theme to use."},
    {"plugin", "plugin", "Extra Qt plugin to load."},
    {"qwindowgeometry", "geometry", "Geometry of the first window, as WIDTHxHEIGHT+X+Y."},
    {"qwindowicon", "icon", "Icon of the windows."},
    {"qwindowtitle", "title", "Title of the first window."},
    {"reverse", "", "Lay out from right to left."},
    {"session", "session", "Session to restore."},
    {"style", "style", "Qt widget style (default: Fusion)."},
    {"stylesheet", "file", "Qt style sheet to apply."},
    {"widgetcount", "", "Print the number of widgets left at the end."},
    {"display", "display", "X11 display to use, in place of DISPLAY."},
    {"geometry", "geometry", "X11: the same as -qwindowgeometry."},
    {"title", "title", "X11: the same as -qwindowtitle."},
    {"name", "name", "X11: the instance name of the window class."},
    {"visual", "id", "X11: visual to use."},
    {"nograb", "", "X11: never grab the mouse or the keyboard."},
    {"dograb", "", "X11: grab even when running under a debugger."},
};

// Reads the command line as Qt's options are written: one dash or two, a value after a space or
// an equals sign.
CommandLine readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A board game of snakes and ladders for two to four players."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the name and version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  for (const auto& option : kQtOptions) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(option.name),
                                        QString::fromLatin1(option.description),
                                        QString::fromLatin1(option.valueName)));
  }
  CommandLine line;
  if (!parser.parse(arguments)) {
    line.error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    line.error =
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  }
  line.usage = parser.helpText();
  if (!line.error.isEmpty()) return line;
  line.help = parser.isSet(help);
  line.version = parser.isSet(version);
  line.styleChosen = parser.isSet(QStringLiteral("style"));
  line.display.platform = parser.value(QStringLiteral("platform")).toStdString();
  line.display.platformPluginPath =
      parser.value(QStringLiteral("platformpluginpath")).toStdString();
  line.display.x11Display = parser.value(QStringLiteral("display")).toStdString();
  line.forQt << arguments.value(0).toLocal8Bit();
  for (const auto& option : kQtOptions) {
    const QString name = QString::fromLatin1(option.name);
    if (!parser.isSet(name)) continue;
    if (*option.valueName == '\0') {
      line.forQt << QByteArray("-") + option.name;
      continue;
    }
    for (const QString& value : parser.values(name)) {
      line.forQt << QByteArray("-") + option.name << value.toLocal8Bit();
    }
  }
  return line;
}

void print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  snl::screens::setApplicationIdentity();
  CommandLine line;
  {
    // An application object without a display, for reading the command line only.
    int coreArgc = argc;
    const QCoreApplication core(coreArgc, argv);
    line = readCommandLine(QCoreApplication::arguments());
  }
  if (!line.error.isEmpty()) {
    print(stderr, QStringLiteral("snakes-and-ladders: %1\n").arg(line.error));
    print(stderr, line.usage);
    return kUsageError;
  }
  if (line.help) {
    print(stdout, line.usage);
    return 0;
  }
  if (line.version) {
    print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion()));
    return 0;
  }
  if (const auto problem = snl::screens::displayProblem(line.display)) {
    std::fprintf(stderr, "snakes-and-ladders: %s\n", problem->c_str());
    return 1;
  }
  std::vector<char*> qtArgv;
  for (QByteArray& argument : line.forQt) qtArgv.push_back(argument.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(line.forQt.size());
  QApplication app(qtArgc, qtArgv.data());
  snl::screens::setUpApplication(line.styleChosen);

  snl::screens::Program program;
  program.start();
  if (program.ended()) return 0;
  return QApplication::exec();
}
