// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QStyleFactory>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "help_layout.h"
#include "terminal_texts.h"
#include "translations.h"

namespace snl::app {
namespace {

constexpr int kUsageError = 2;

// Qt's own options (QGuiApplication, QApplication, xcb); no value name marks a switch.
struct QtOption {
  const char* name;
  screens::Text valueName;
  screens::Text description;
};
constexpr screens::Text kSwitch{};
constexpr QtOption kQtOptions[] = {
    //: A value's name in the command line's help, shown as "--platform <name>".
    {"platform", SNL_TEXT("CommandLine", "name"),
     //: The option --platform's description in the command line's help. Keep xcb, wayland and
     //: "wayland;xcb": they are what is typed.
     SNL_TEXT("CommandLine", "Qt platform(s) to use, such as xcb, wayland or \"wayland;xcb\".")},
    //: A value's name in the help, shown as "--platformpluginpath <path>".
    {"platformpluginpath", SNL_TEXT("CommandLine", "path"),
     SNL_TEXT("CommandLine", "Folder of Qt's platform plugins.")},
    {"platformtheme", SNL_TEXT("CommandLine", "name"),
     SNL_TEXT("CommandLine", "Qt platform theme to use.")},
    //: A value's name in the help, shown as "--plugin <plugin>".
    {"plugin", SNL_TEXT("CommandLine", "plugin"),
     SNL_TEXT("CommandLine", "Extra Qt plugin to load.")},
    //: A value's name in the help, shown as "--qwindowgeometry <geometry>".
    {"qwindowgeometry", SNL_TEXT("CommandLine", "geometry"),
     //: Keep WIDTHxHEIGHT+X+Y as it is or say it with the language's words for width and
     //: height; the value itself is typed as 800x600+0+0.
     SNL_TEXT("CommandLine", "Geometry of the first window, as WIDTHxHEIGHT+X+Y.")},
    //: A value's name in the help, shown as "--qwindowicon <icon>".
    {"qwindowicon", SNL_TEXT("CommandLine", "icon"),
     SNL_TEXT("CommandLine", "Icon of the windows.")},
    //: A value's name in the help, shown as "--qwindowtitle <title>".
    {"qwindowtitle", SNL_TEXT("CommandLine", "title"),
     SNL_TEXT("CommandLine", "Title of the first window.")},
    {"reverse", kSwitch, SNL_TEXT("CommandLine", "Lay out from right to left.")},
    //: A value's name in the help, shown as "--session <session>".
    {"session", SNL_TEXT("CommandLine", "session"), SNL_TEXT("CommandLine", "Session to restore.")},
    //: A value's name in the help, shown as "--style <style>".
    {"style", SNL_TEXT("CommandLine", "style"),
     //: Keep Fusion: the style's name.
     SNL_TEXT("CommandLine", "Qt widget style (default: Fusion).")},
    //: A value's name in the help, shown as "--stylesheet <file>".
    {"stylesheet", SNL_TEXT("CommandLine", "file"),
     SNL_TEXT("CommandLine", "Qt style sheet to apply.")},
    {"widgetcount", kSwitch,
     SNL_TEXT("CommandLine", "Print the number of widgets left at the end.")},
    //: A value's name in the help, shown as "--display <display>".
    {"display", SNL_TEXT("CommandLine", "display"),
     //: Keep DISPLAY: the name of an environment variable.
     SNL_TEXT("CommandLine", "X11 display to use, in place of DISPLAY.")},
    {"geometry", SNL_TEXT("CommandLine", "geometry"),
     //: Keep -qwindowgeometry: an option's name.
     SNL_TEXT("CommandLine", "X11: the same as -qwindowgeometry.")},
    {"title", SNL_TEXT("CommandLine", "title"),
     //: Keep -qwindowtitle: an option's name.
     SNL_TEXT("CommandLine", "X11: the same as -qwindowtitle.")},
    {"name", SNL_TEXT("CommandLine", "name"),
     SNL_TEXT("CommandLine", "X11: the instance name of the window class.")},
    //: A value's name in the help, shown as "--visual <id>": the number of an X11 visual.
    {"visual", SNL_TEXT("CommandLine", "id"), SNL_TEXT("CommandLine", "X11: visual to use.")},
    {"nograb", kSwitch, SNL_TEXT("CommandLine", "X11: never grab the mouse or the keyboard.")},
    {"dograb", kSwitch, SNL_TEXT("CommandLine", "X11: grab even when running under a debugger.")},
};

std::vector<HelpRow> helpRows(const std::vector<QCommandLineOption>& options) {
  std::vector<HelpRow> rows;
  for (const QCommandLineOption& option : options) {
    QStringList names;
    for (const QString& name : option.names()) {
      names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    QString shown = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) shown += QStringLiteral(" <%1>").arg(option.valueName());
    rows.push_back({shown, option.description()});
  }
  return rows;
}

// As Qt's options are written: one dash or two, the value after a blank or an equals sign.
CommandLine readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(texts::kProgramDescription.shown());
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                texts::kHelpOption.shown());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   texts::kVersionOption.shown());
  std::vector<QCommandLineOption> options{help, version};
  for (const auto& option : kQtOptions) {
    options.emplace_back(QString::fromLatin1(option.name), option.description.shown(),
                         option.valueName.shown());
  }
  for (const QCommandLineOption& option : options) parser.addOption(option);
  CommandLine line;
  if (!parser.parse(arguments)) {
    line.error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    line.error = texts::kUnexpectedArgument.shown().arg(parser.positionalArguments().first());
  } else {
    // Qt ignores a style it lacks, and the game would lose Fusion: refused. Any case matches.
    const QStringList styles = QStyleFactory::keys();
    for (const QString& style : parser.values(QStringLiteral("style"))) {
      if (!styles.contains(style, Qt::CaseInsensitive)) {
        line.error = texts::kUnknownStyle.shown().arg(style, styles.join(QStringLiteral(", ")));
        break;
      }
    }
  }
  line.usage = withOptionsTable(parser.helpText(), helpRows(options));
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
    if (option.valueName.source == nullptr) {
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

// Standard output closed when the program started: noted, and the descriptor held on /dev/null
// so that no file the program opens takes its place and receives what is meant for the terminal.
bool standardOutputClosed() {
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return false;
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0 && null != STDOUT_FILENO) close(null);
  return true;
}

int printAnswer(const QString& text, bool closed) {
  int error = EBADF;
  if (!closed) {
    print(stdout, text);
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    error = errno;
  }
  print(stderr,
        QStringLiteral("snakes-and-ladders: %1\n")
            .arg(texts::kWriteError.shown().arg(QString::fromLocal8Bit(std::strerror(error)))));
  return 1;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv, CommandLine& line) {
  const bool closed = standardOutputClosed();
  // An application object without a display, for the translations and the command line only.
  int coreArgc = argc;
  const QCoreApplication core(coreArgc, argv);
  installTranslation();
  line = readCommandLine(QCoreApplication::arguments());
  if (!line.error.isEmpty()) {
    print(stderr, QStringLiteral("snakes-and-ladders: %1\n").arg(line.error));
    print(stderr, line.usage);
    return kUsageError;
  }
  if (line.help) return printAnswer(line.usage, closed);
  if (line.version) {
    return printAnswer(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                     QCoreApplication::applicationVersion()),
                       closed);
  }
  line.displayFound = checkDisplay(line.display);
  if (const auto& problem = line.displayFound.problem) {
    print(stderr, QStringLiteral("snakes-and-ladders: %1\n").arg(*problem));
    return 1;
  }
  for (qsizetype i = line.forQt.indexOf("-platform"); i >= 0; i = line.forQt.indexOf("-platform")) {
    line.forQt.remove(i, 2);
  }
  line.forQt << "-platform" << QByteArray::fromStdString(line.displayFound.entry);
  return std::nullopt;
}

QtArguments::QtArguments(const CommandLine& line)
    : arguments_(line.forQt), count_(static_cast<int>(line.forQt.size())) {
  for (QByteArray& argument : arguments_) values_.push_back(argument.data());
  values_.push_back(nullptr);
}

}  // namespace snl::app
