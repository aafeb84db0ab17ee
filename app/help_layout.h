// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The options' table of --help laid out by the columns a terminal shows, not by characters: a
// Chinese or Japanese character takes two columns, a combining mark none.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace snl::app {

// The columns a terminal gives the text: two for each East Asian wide or fullwidth character,
// none for a combining mark or a format character, one for any other.
int displayWidth(QStringView text);

// One option of the table: its names as typed ("-h, --help", "--style <style>") and what it
// does.
struct HelpRow {
  QString names;
  QString description;
};

// The table as Qt lays it out (two blanks, the names in a column one wider than the widest, at
// most 50, then the description, wrapped to lines of 79), counted in display columns.
QString optionsTable(const std::vector<HelpRow>& rows);

// Qt's help text with its options' table, which starts with `rows`' first, laid out again; the
// rest of the text as Qt wrote it. Qt's text unchanged if the table is not found in it.
QString withOptionsTable(const QString& qtHelp, const std::vector<HelpRow>& rows);

}  // namespace snl::app
