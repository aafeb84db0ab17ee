// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts follow the player's language beside the game's: the name a screen reader gives
// the press action of the game's buttons, and Qt's standard button texts. Run once per language,
// with LANGUAGE set; with none, English. What Qt says is read from Qt's own translation for the
// language (qtbase_CODE.qm, or the language without its country), found here apart from the
// program; where Qt has none (Greek on Debian 12), Qt's English stays.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include "harness.h"

using namespace snl;
using namespace snl::testing;

namespace {

// Qt's text for `source` in this run's language: its translation in Qt's file, or the English
// where Qt has no file for the language. A file that lacks the text fails the test: the check
// would compare English with English.
QString qtText(const char* context, const char* source) {
  const QString code = runLanguage();
  if (code.isEmpty()) return QString::fromLatin1(source);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString& name : {code, code.section(u'_', 0, 0)}) {
    const QString file = folder + QStringLiteral("/qtbase_") + name + QStringLiteral(".qm");
    if (!QFile::exists(file)) continue;
    QTranslator qt;
    if (!qt.load(file)) qFatal("cannot read %s", qPrintable(file));
    const QString text = qt.translate(context, source);
    if (text.isEmpty()) qFatal("%s has no %s \"%s\"", qPrintable(file), context, source);
    return text;
  }
  return QString::fromLatin1(source);
}

}  // namespace

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  // What a screen reader says for the title button's action: Qt's text, in the language.
  void theButtonsPressActionIsNamedInTheLanguage() {
    Answerer answerer;
    screens::Program program;
    screens::TitleScreen* title = skipIntro(program);
    QVERIFY(title != nullptr);
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(find<QPushButton>(title, "com"));
    QVERIFY(button != nullptr);
    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions != nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(actions->actionNames().contains(press));
    QCOMPARE(actions->localizedActionName(press), qtText("QAccessibleActionInterface", "Press"));
    program.end();
  }

  void qtsStandardButtonsSpeakTheLanguage() {
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
             qtText("QPlatformTheme", "Cancel").remove(u'&'));
  }
};

SNL_SCREEN_TEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
