// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayList>
#include <QString>
#include <optional>
#include <vector>

#include "display_check.h"

namespace snl::app {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool styleChosen = false;
  DisplayChoice display;
  // What the display check found, kept until Qt has opened the display itself.
  DisplayFound displayFound;
  // Qt's options as Qt reads them, "-name value": Qt takes no "-name=value" for most of them.
  QByteArrayList forQt;
  QString usage;
  QString error;  // empty: the command line is fine
};

// Answers help, version, a refusal or no display on the terminal: the exit status, else nullopt.
std::optional<int> answerCommandLine(int argc, char** argv, CommandLine& line);

// Qt's options as the application object's argc and argv, kept as long as it lives (Qt keeps both).
class QtArguments {
 public:
  explicit QtArguments(const CommandLine& line);
  int& count() { return count_; }
  char** values() { return values_.data(); }

 private:
  QByteArrayList arguments_;
  std::vector<char*> values_;
  int count_ = 0;
};

}  // namespace snl::app
