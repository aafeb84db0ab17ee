// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts of the languages whose script Liberation Sans lacks (translations/languages.txt):
// every family the list names is installed under exactly that name, not stood in for by
// another; and in a run of such a language, the letters Liberation Sans lacks are drawn in that
// family on the screens and in the boxes, read back from the drawn letters.
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "harness.h"

using namespace snl;
using namespace snl::testing;

namespace {

struct FontRow {
  QString code;
  QString family;
  QString package;
};

// The rows of the list that name a font.
QList<FontRow> fontRows() {
  QFile file(QStringLiteral(SNL_LANGUAGES_LIST));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QList<FontRow> rows;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = QString::fromUtf8(line).split(u'|');
    if (fields.size() != 4 || fields[2].trimmed().isEmpty()) continue;
    rows.push_back({fields[0].trimmed(), fields[2].trimmed(), fields[3].trimmed()});
  }
  return rows;
}

// The letters of `text` that `font`'s own family has no glyph for.
QString lackedBy(const QFont& font, const QString& text) {
  QFont alone(font);
  alone.setStyleStrategy(QFont::NoFontMerging);
  const QFontMetrics metrics(alone);
  QString out;
  for (const char32_t c : text.toUcs4()) {
    if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format) continue;
    if (!metrics.inFontUcs4(c)) out += QString::fromUcs4(&c, 1);
  }
  return out;
}

// The families whose glyphs draw `text` in `font`, as Qt lays it out to draw it.
QStringList familiesDrawing(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QString name = run.rawFont().familyName();
    if (!families.contains(name)) families << name;
  }
  return families;
}

// The family alone, at the size and style of `font`: no other font for a letter it lacks.
QFont familyAlone(const QString& family, const QFont& font) {
  QFont f(family);
  f.setPixelSize(QFontInfo(font).pixelSize());
  f.setWeight(font.weight());
  f.setItalic(font.italic());
  f.setStyleStrategy(QFont::NoFontMerging);
  return f;
}

// `text` drawn black on white in each font, on canvases alike, from the same baseline.
std::pair<QImage, QImage> drawnAlike(const QFont& a, const QFont& b, const QString& text) {
  const QFontMetrics ma(a);
  const QFontMetrics mb(b);
  const int ascent = std::max(ma.ascent(), mb.ascent());
  const QSize size(std::max(ma.horizontalAdvance(text), mb.horizontalAdvance(text)) + 8,
                   ascent + std::max(ma.descent(), mb.descent()) + 8);
  const auto draw = [&](const QFont& font) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(4, 4 + ascent), text);
    return image;
  };
  return {draw(a), draw(b)};
}

}  // namespace

class LanguageFonts : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void everyNamedFamilyIsInstalledUnderItsName() {
    const QList<FontRow> rows = fontRows();
    QVERIFY2(!rows.isEmpty(), "the list of languages names no font");
    const QStringList families = QFontDatabase::families();
    QStringList missing;
    for (const FontRow& row : rows) {
      if (!families.contains(row.family, Qt::CaseSensitive)) {
        missing << QStringLiteral("%1: \"%2\" (package %3)").arg(row.code, row.family, row.package);
      }
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral("; "))));
  }

  // The player-count screen's texts, the board's buttons and the "Get Ready" box.
  void theLanguagesLettersAreDrawnInItsFamily() {
    QString family;
    for (const FontRow& row : fontRows()) {
      if (row.code == runLanguage()) family = row.family;
    }
    if (family.isEmpty()) QSKIP("this run's language is drawn in Liberation Sans alone");

    QStringList problems;
    int checked = 0;
    const auto check = [&](QWidget* control, const QString& what) {
      const QString lacked = lackedBy(control->font(), textOf(control));
      if (lacked.isEmpty()) return;
      ++checked;
      const QStringList families = familiesDrawing(control->font(), lacked);
      const auto [shown, inFamily] =
          drawnAlike(control->font(), familyAlone(family, control->font()), lacked);
      if (families != QStringList{family} || shown != inFamily) {
        problems << QStringLiteral("%1: %2 drawn in %3%4")
                        .arg(what, lacked, families.join(QStringLiteral(", ")),
                             shown == inFamily ? QString() : QStringLiteral(", not as by itself"));
      }
    };
    Answerer answerer;
    answerer.whileOpen = [&](QMessageBox* box) {
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        check(label, QStringLiteral("the box \"%1\"").arg(box->text()));
      }
    };
    screens::Program program;
    QVERIFY(skipIntro(program) != nullptr);
    screens::PlayerCountScreen* count = play(program);
    QVERIFY(count != nullptr);
    for (const char* name : {"lbl", "pl2", "pl3", "pl4", "Label1", "Command1"}) {
      QWidget* control = find(count, name);
      QVERIFY2(control != nullptr, name);
      check(control, QLatin1String(name));
    }
    screens::BoardScreen* board = confirm(program, 2);  // and its "Get Ready" box
    QVERIFY(board != nullptr);
    for (const char* name : {"Label1", "beg", "roll"}) {
      QWidget* control = find(board, name);
      QVERIFY2(control != nullptr, name);
      check(control, QLatin1String(name));
    }
    QVERIFY2(checked > 3, "too few texts with letters Liberation Sans lacks");
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("not drawn in %1: %2")
                                                .arg(family, problems.join(QStringLiteral("; ")))));
    program.end();
  }
};

SNL_SCREEN_TEST_MAIN(LanguageFonts)
#include "language_fonts_test.moc"
