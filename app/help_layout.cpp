// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_layout.h"

#include <QChar>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace snl::app {
namespace {

// Lays out the options' table of Qt's help again, measured in terminal columns. withOptionsTable
// finds the table in the finished help by its first row and puts optionsTable's in its place;
// optionsTable sizes the names' column, has wrapped break each description to the room left, and
// joins the two. Alignment and line breaks both rest on columnsOf, so a change to its ranges moves
// both.
constexpr int kLineWidth = 79;
constexpr int kWidestNames = 50;
const QString kIndent = QStringLiteral("  ");

struct Range {
  char32_t first;
  char32_t last;
};
// East Asian wide and fullwidth: Hangul, CJK, kana, Yi, vertical, small and fullwidth forms.
constexpr Range kWide[] = {
    {0x1100, 0x115F}, {0x2329, 0x232A}, {0x2E80, 0x303E},   {0x3041, 0x33FF},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},   {0xA960, 0xA97F},
    {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// A combining accent adds nothing to its letter's column. The soft hyphen, U+00AD, is a format
// character too but is counted as one column.
int columnsOf(char32_t c) {
  const QChar::Category category = QChar::category(c);
  if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
      (category == QChar::Other_Format && c != 0x00AD)) {
    return 0;
  }
  const bool wide = std::any_of(std::begin(kWide), std::end(kWide),
                                [c](const Range& r) { return c >= r.first && c <= r.last; });
  return wide ? 2 : 1;
}

// The result is a view into the same text, valid only while that text lives.
QStringView trimmedRight(QStringView text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

// Where a line from `start` with no room for its next word ends: after what fits, one at least.
qsizetype hardBreak(const QString& text, qsizetype start, int width) {
  qsizetype end = start;
  int used = 0;
  while (end < text.size()) {
    qsizetype next = end + 1;
    char32_t c = text.at(end).unicode();
    // A surrogate pair is measured and stepped over as one character, so a break never falls
    // inside it.
    if (text.at(end).isHighSurrogate() && next < text.size() && text.at(next).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text.at(end), text.at(next));
      ++next;
    }
    used += columnsOf(c);
    // The first character is taken even if it is wider than the line; otherwise wrapped would get
    // its own start back and loop forever.
    if (used > width && end > start) break;
    end = next;
  }
  return end;
}

// Lines of at most `width` columns, broken where the language allows, in a word only if need be.
QStringList wrapped(const QString& description, int width) {
  QStringList lines;
  for (const QString& paragraph : description.split(u'\n')) {
    if (paragraph.isEmpty()) {
      lines << QString();
      continue;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
    qsizetype lineStart = 0;
    qsizetype fits = -1;
    qsizetype at = finder.toNextBoundary();
    while (at != -1) {
      // Blanks before a boundary don't count towards the width. The max() covers a line start that
      // skipped blanks past this boundary.
      const QStringView candidate = trimmedRight(
          QStringView(paragraph).mid(lineStart, std::max<qsizetype>(0, at - lineStart)));
      if (displayWidth(candidate) <= width) {
        fits = at;
        at = finder.toNextBoundary();
        continue;
      }
      // With width 10, "alpha beta gamma" has boundaries at 6, 11 and 16. Those at 6 and 11 fit,
      // 16 doesn't, so the line ends at 11; the boundary at 16 is then tried again from there, and
      // "gamma" fits.
      const qsizetype end = fits > lineStart ? fits : hardBreak(paragraph, lineStart, width);
      lines << trimmedRight(QStringView(paragraph).mid(lineStart, end - lineStart)).toString();
      lineStart = end;
      while (lineStart < paragraph.size() && paragraph.at(lineStart).isSpace()) ++lineStart;
      fits = -1;
    }
    // The loop writes a line only when the next boundary overflows, so the last one is still to be
    // added.
    const QStringView rest = trimmedRight(QStringView(paragraph).mid(lineStart));
    if (!rest.isEmpty()) lines << rest.toString();
  }
  return lines;
}

QString padded(const QString& text, int columns) {
  return text + QString(std::max(0, columns - displayWidth(text)), u' ');
}

}  // namespace

int displayWidth(QStringView text) {
  int columns = 0;
  for (const char32_t c : text.toUcs4()) columns += columnsOf(c);
  return columns;
}

QString optionsTable(const std::vector<HelpRow>& rows) {
  int widest = 0;
  for (const HelpRow& row : rows) widest = std::max(widest, displayWidth(row.names));
  // If the widest names take 30 columns, the column is 31 and the descriptions get 79 - (2 + 31 +
  // 1) = 45.
  const int column = std::min(kWidestNames, widest + 1);
  const int room = kLineWidth - (displayWidth(kIndent) + column + 1);
  const QString under = kIndent + QString(column, u' ') + u' ';
  QString table;
  for (const HelpRow& row : rows) {
    QStringList lines = wrapped(row.description, room);
    // Names too wide for their column stand on a line of their own.
    if (lines.isEmpty() || displayWidth(row.names) > column) {
      table += kIndent + row.names + u'\n';
    } else {
      // takeFirst removes the line set beside the names, leaving the loop below only the
      // continuations.
      table += kIndent + padded(row.names, column) + u' ' + lines.takeFirst() + u'\n';
    }
    for (const QString& line : lines) table += under + line + u'\n';
  }
  return table;
}

QString withOptionsTable(const QString& qtHelp, const std::vector<HelpRow>& rows) {
  if (rows.empty()) return qtHelp;
  // The newline and indent tie the match to the start of a row, so the same names elsewhere in the
  // help aren't taken for the table.
  const QString first = u'\n' + kIndent + rows.front().names;
  const qsizetype start = qtHelp.indexOf(first);
  if (start < 0) return qtHelp;
  // Qt's table ends at the first line that is neither an option's nor a continuation's.
  qsizetype end = start + 1;
  while (end < qtHelp.size() && qtHelp.mid(end, kIndent.size()) == kIndent) {
    const qsizetype newline = qtHelp.indexOf(u'\n', end);
    end = newline < 0 ? qtHelp.size() : newline + 1;
  }
  // The newline before the table is kept, and optionsTable ends its last row with its own, so the
  // text after it starts on a fresh line.
  return qtHelp.left(start + 1) + optionsTable(rows) + qtHelp.mid(end);
}

}  // namespace snl::app
