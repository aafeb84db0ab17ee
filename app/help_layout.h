// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace snl::app {

// The text's columns on a terminal: two per East Asian wide character, none per mark or format.
int displayWidth(QStringView text);

// One option: its names as typed ("-h, --help", "--style <style>") and what it does.
struct HelpRow {
  QString names;
  QString description;
};

// The table as Qt lays it out (names' column one wider than the widest, at most 50; lines of 79),
// but counted in a terminal's columns, not in characters.
QString optionsTable(const std::vector<HelpRow>& rows);

// Qt's help with its options' table (from `rows`' first) laid out again; as it is if not found.
QString withOptionsTable(const QString& qtHelp, const std::vector<HelpRow>& rows);

}  // namespace snl::app
