// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts follow the player's language beside the game's: the name a screen reader gives
// the press action of the game's buttons, and Qt's standard button texts. Run once per language,
// with LANGUAGE set; with none, English. Qt ships no Greek translation (Debian 12), so Greek
// keeps Qt's English.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialogButtonBox>
#include <QPushButton>

#include "harness.h"

using namespace snl;
using namespace snl::testing;

namespace {

struct QtTexts {
  const char* code;
  const char* press;   // the press action of a button
  const char* cancel;  // the standard Cancel button
};

const QtTexts kLanguages[] = {
    {"", "Press", "Cancel"},
    {"de", "Drücken", "Abbrechen"},
    {"fr", "Appuyer", "Annuler"},
    {"es", "Pulsar", "Cancelar"},
    {"it", "Premi", "Annulla"},
    {"pt_BR", "Pressionar", "Cancelar"},
    {"el", "Press", "Cancel"},
    {"nl", "Indrukken", "Annuleren"},
    {"pl", "Wciśnij", "Anuluj"},
    {"ru", "Нажать", "Отмена"},
    {"uk", "Натиснути", "Скасувати"},
    {"tr", "Bas", "İptal"},
    {"ja", "押す", "キャンセル"},
    {"zh_CN", "按下", "取消"},
    {"ar", "انقر", "ألغِ"},
};

// The row for the language this run is for (the one LANGUAGE names, or English); a language the
// table lacks fails the run by its name.
const QtTexts& current() {
  const QtTexts* row = rowForRunLanguage(kLanguages);
  if (row == nullptr) qFatal("qt_texts_test's %s", noRowForRunLanguage("table").constData());
  return *row;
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
    QCOMPARE(actions->localizedActionName(press), QString::fromUtf8(current().press));
    program.end();
  }

  void qtsStandardButtonsSpeakTheLanguage() {
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
             QString::fromUtf8(current().cancel));
  }
};

SNL_SCREEN_TEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
