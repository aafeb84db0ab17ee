// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the player's language, chosen from the desktop's locale: the screens show that
// language's texts (a few of each, as the compiled translation holds them), and every text of
// every screen fits its control. Run once per language, with LANGUAGE set; with none, English.
#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>

#include "harness.h"
#include "pixels.h"
#include "rule_table.h"

using namespace snl;
using namespace snl::testing;

namespace {

QString u(const char* text) {
  return QString::fromUtf8(text);
}

// What the screens should show in the run's language, read from its compiled translation by a
// translator of the test's own: the translation of a source text, the source itself in English.
// A text the translation lacks reads as empty, which no screen shows.
class Expected {
 public:
  Expected() {
    code_ = runLanguage();
    if (code_.isEmpty()) return;
    loaded_ = translator_.load(QStringLiteral(":/i18n/snakes-and-ladders_%1.qm").arg(code_));
  }
  // Whether the run's language has a translation to read.
  [[nodiscard]] bool ready() const { return code_.isEmpty() || loaded_; }
  [[nodiscard]] QString of(const char* context, const char* source) const {
    if (code_.isEmpty()) return u(source);
    return translator_.translate(context, source);
  }
  [[nodiscard]] QString of(const screens::Text& text) const {
    return of(text.context, text.source);
  }

 private:
  QString code_;
  QTranslator translator_;
  bool loaded_ = false;
};

// What a screen reader reads out as a word at its default punctuation level ("most" in Orca and
// speech-dispatcher): colon, semicolon, the middle dot and the Greek ano teleia, brackets,
// dashes, quotation marks and the typographic apostrophe, and the signs spoken at every level
// but none.
const QString kSpokenPunctuation = QStringLiteral(
    ":;\u00b7\u0387()[]{}<>\\|`~_-\u2013\u2014\"\u00ab\u00bb\u2018\u2019\u201a\u201c\u201d\u201e"
    "\u201f\u2039\u203a\u2022#$%&*+/=@^");
// Quotation marks alone: what a name made from a shown text must not keep.
const QString kQuotes =
    QStringLiteral("\"\u00ab\u00bb\u2018\u201a\u201c\u201d\u201e\u201f\u2039\u203a");

// The characters of `text` from `set` that a screen reader would say, in the language `code`.
// Greek asks with ";": a question mark ending a sentence stays.
QString spokenMarks(const QString& text, const QString& set, const QString& code) {
  QString found;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!set.contains(c)) continue;
    const bool endsSentence = i + 1 == text.size() || text[i + 1].isSpace();
    if (c == u';' && code == u"el" && endsSentence) continue;
    found += c;
  }
  return found;
}

// The accessible names and descriptions the screens give their windows, controls and menus,
// each with whether it is written for the ear (a description, or a name that is no shown text)
// or is a shown text that the screen reader also reads.
struct Spoken {
  QString where;
  QString text;
  bool written;
};

void collectSpoken(screens::GameWindow* window, std::vector<Spoken>& out) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    const QString where = window->objectName() + QLatin1Char('.') + w->objectName();
    QString shown = textOf(w);
    if (w->isWindow()) shown = w->windowTitle();  // a window's or a box's title
    if (auto* menu = qobject_cast<QMenu*>(w)) shown = menu->title();
    const QString name = w->accessibleName();
    if (!name.isEmpty()) {
      out.push_back({where, name, name != shown && name != screens::spokenForm(shown)});
    }
    if (!w->accessibleDescription().isEmpty()) {
      out.push_back({where, w->accessibleDescription(), true});
    }
  }
}

// Every label and button with a text on the window's client area that does not fit it.
QStringList unfit(screens::GameWindow* window) {
  QStringList out;
  for (QWidget* control : window->client()->findChildren<QWidget*>()) {
    if (control->isHidden() || textOf(control).isEmpty()) continue;
    if (!textFits(control)) out << window->objectName() + QLatin1Char('.') + control->objectName();
  }
  return out;
}

}  // namespace

class Languages : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void theLocaleChoosesTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("file");
    const QString de = QStringLiteral(":/i18n/snakes-and-ladders_de.qm");
    const QString pt = QStringLiteral(":/i18n/snakes-and-ladders_pt_BR.qm");
    QTest::newRow("LANGUAGE first") << "de"
                                    << "fr_FR.UTF-8"
                                    << "it_IT.UTF-8" << de;
    QTest::newRow("a list, the first known") << "xx:de:fr"
                                             << ""
                                             << "" << de;
    QTest::newRow("LC_ALL before LANG") << ""
                                        << "de_DE.UTF-8"
                                        << "fr_FR.UTF-8" << de;
    QTest::newRow("LANG with a region and modifier") << ""
                                                     << ""
                                                     << "de_AT.UTF-8@euro" << de;
    QTest::newRow("Brazilian Portuguese") << ""
                                          << ""
                                          << "pt_BR.UTF-8" << pt;
    QTest::newRow("other Portuguese") << ""
                                      << ""
                                      << "pt_PT.UTF-8" << pt;
    QTest::newRow("English stops the search") << "en:de"
                                              << ""
                                              << ""
                                              << "";
    QTest::newRow("Portuguese without a region") << "pt"
                                                 << ""
                                                 << "" << pt;
    const QString ru = QStringLiteral(":/i18n/snakes-and-ladders_ru.qm");
    const QString uk = QStringLiteral(":/i18n/snakes-and-ladders_uk.qm");
    const QString tr = QStringLiteral(":/i18n/snakes-and-ladders_tr.qm");
    const QString pl = QStringLiteral(":/i18n/snakes-and-ladders_pl.qm");
    const QString it = QStringLiteral(":/i18n/snakes-and-ladders_it.qm");
    QTest::newRow("Russian") << ""
                             << ""
                             << "ru_RU.UTF-8" << ru;
    // "uk" is Ukrainian, not the United Kingdom's English.
    QTest::newRow("Ukrainian before Russian") << "uk:ru"
                                              << ""
                                              << "" << uk;
    QTest::newRow("Russian before Ukrainian") << "ru:uk"
                                              << ""
                                              << "uk_UA.UTF-8" << ru;
    QTest::newRow("Polish without an encoding") << ""
                                                << ""
                                                << "pl_PL" << pl;
    QTest::newRow("Turkish") << ""
                             << ""
                             << "tr_TR.UTF-8" << tr;
    // Under a Turkish locale an upper-case I lowers to a dotless ı and i uppers to İ: neither
    // may change the "i" of "it" or the region of "tr_TR".
    QTest::newRow("Italian under a Turkish locale") << "it"
                                                    << "tr_TR.UTF-8"
                                                    << "" << it;
    QTest::newRow("Turkish from LC_ALL, Italian LANG") << ""
                                                       << "tr_TR.UTF-8"
                                                       << "it_IT.UTF-8" << tr;
    QTest::newRow("English") << ""
                             << ""
                             << "en_GB.UTF-8"
                             << "";
    QTest::newRow("C") << ""
                       << ""
                       << "C"
                       << "";
    QTest::newRow("POSIX") << ""
                           << "POSIX"
                           << "de_DE.UTF-8"
                           << "";
    QTest::newRow("a language we lack") << ""
                                        << ""
                                        << "ko_KR.UTF-8"
                                        << "";
    QTest::newRow("Japanese") << ""
                              << ""
                              << "ja_JP.UTF-8" << QStringLiteral(":/i18n/snakes-and-ladders_ja.qm");
    const QString zh = QStringLiteral(":/i18n/snakes-and-ladders_zh_CN.qm");
    QTest::newRow("Simplified Chinese") << ""
                                        << ""
                                        << "zh_CN.UTF-8" << zh;
    QTest::newRow("Chinese without a region") << "zh"
                                              << ""
                                              << "" << zh;
    QTest::newRow("Singapore's Chinese, Simplified too") << ""
                                                         << ""
                                                         << "zh_SG.UTF-8" << zh;
    // Traditional characters are another script: no Simplified text for their readers.
    QTest::newRow("Taiwan's Chinese") << ""
                                      << ""
                                      << "zh_TW.UTF-8"
                                      << "";
    QTest::newRow("Hong Kong's Chinese, then French") << "zh_HK:fr"
                                                      << ""
                                                      << ""
                                                      << ":/i18n/snakes-and-ladders_fr.qm";
    QTest::newRow("Arabic of Egypt")
        << ""
        << ""
        << "ar_EG.UTF-8" << QStringLiteral(":/i18n/snakes-and-ladders_ar.qm");
    QTest::newRow("none") << ""
                          << ""
                          << ""
                          << "";
  }
  // Qt reads the locale once per process: each row starts a program of its own with the row's
  // environment, which prints the translation that QLocale::system().uiLanguages() chose.
  void theLocaleChoosesTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lang);
    QFETCH(QString, file);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LC_ALL"), lcAll);
    environment.insert(QStringLiteral("LC_MESSAGES"), QString());
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess choice;
    choice.setProcessEnvironment(environment);
    choice.start(QStringLiteral(SNL_LANGUAGE_CHOICE), {});
    QVERIFY2(choice.waitForFinished(kPatienceMs), qPrintable(choice.errorString()));
    QCOMPARE(choice.exitStatus(), QProcess::NormalExit);
    QCOMPARE(choice.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(choice.readAllStandardOutput()).trimmed(), file);
  }

  void theScreensSpeakTheLanguageAndEveryTextFits() {
    const Expected expected;
    QVERIFY2(expected.ready(), qPrintable(QStringLiteral("no translation for ") + runLanguage()));
    namespace t = screens::texts;
    Answerer answerer;
    screens::Program program;
    screens::TitleScreen* title = skipIntro(program);
    QVERIFY(title != nullptr);
    QCOMPARE(title->windowTitle(), expected.of(t::kProgramTitle));
    QCOMPARE(find<QLabel>(title, "Label2")->text(), expected.of(t::kClassicGames));
    QCOMPARE(find<QPushButton>(title, "com")->text(), expected.of(t::kPlay));
    QCOMPARE(unfit(title), QStringList());

    screens::PlayerCountScreen* count = play(program);
    QVERIFY(count != nullptr);
    QCOMPARE(find<QLabel>(count, "lbl")->text(), expected.of(t::kQuestion));
    QCOMPARE(unfit(count), QStringList());

    screens::BoardScreen* board = confirm(program, 2);
    QVERIFY(board != nullptr);
    QCOMPARE(board->windowTitle(), expected.of(t::kProgramTitle));
    QCOMPARE(find<QLabel>(board, "Label1")->text(), expected.of(t::kPlayers));
    QCOMPARE(find<QPushButton>(board, "beg")->text(), expected.of(t::kLetsStart));
    QCOMPARE(find<QPushButton>(board, "roll")->text(), expected.of(t::kRollTheDie));
    QCOMPARE(unfit(board), QStringList());
    // The menus speak it too; their entries have no box of their own to fit.
    QVERIFY(!board->menuBar()->actions().front()->text().isEmpty());

    QVERIFY(answerer.seen.size() >= 2);
    const auto& ready = boxes::kReady[0];
    QCOMPARE(answerer.seen[1].text, expected.of(ready.textContext, ready.text));
    QCOMPARE(answerer.seen[1].title, expected.of(ready.titleContext, ready.title));
    program.end();
  }

  void whatAScreenReaderReadsOnTheBoardSpeaksTheLanguage() {
    const Expected expected;
    QVERIFY2(expected.ready(), qPrintable(QStringLiteral("no translation for ") + runLanguage()));
    namespace t = screens::texts;
    Answerer answerer;
    AtBoard at(2, answerer);
    screens::BoardScreen* board = at.board;
    QVERIFY(board != nullptr);
    QLabel* red = pieceOf(*board, Piece::red);
    QCOMPARE(accessibleDescription(red), expected.of(t::kAtTheStart));
    QCOMPARE(accessibleDescription(pieceOf(*board, Piece::blue)), expected.of(t::kAtTheStart));
    // The board's description lists the rules' ladders and snakes, each "from ... to ...".
    QStringList ladders;
    QStringList snakes;
    for (const RuleEntry& e : ruleEntries()) {
      const QString item = expected.of(t::kFromTo).arg(e.from).arg(e.to);
      if (e.kind == Square::ladder) ladders << item;
      if (e.kind == Square::snake) snakes << item;
    }
    const QString separator = expected.of(t::kListSeparator);
    QCOMPARE(
        accessibleDescription(find(board, "Image1")),
        expected.of(t::kBoardDescription).arg(ladders.join(separator), snakes.join(separator)));

    auto* roll = find<QPushButton>(board, "roll");
    find<QPushButton>(board, "beg")->click();
    QCOMPARE(accessibleDescription(roll), expected.of(t::kRollFor[0]));
    // Red's first roll, a 5: its piece on square 5, the turn on blue. The contest is skipped:
    // the test writes the order of play.
    GameState& state = stateOf(*board);
    state.phase = 2;
    state.first = Colour::red;
    state.second = Colour::blue;
    state.selected = Colour::blue;
    state.redplace = 5;
    portOf(*board).turnPassed(Colour::blue);
    portOf(*board).showPiece(Piece::red, 5);
    QCOMPARE(accessibleDescription(red), expected.of(t::kOnSquare).arg(5));
    QCOMPARE(accessibleDescription(roll),
             expected.of(t::kMovedTo[0]).arg(5) + QLatin1Char(' ') + expected.of(t::kRollFor[1]));
    at.program.end();
  }

  // The title button always has the focus on its screen, and draws a dotted frame for it: its
  // text, as drawn, keeps a blank pixel from the frame on either side, the room the fit tests
  // give it.
  void theTitleButtonsTextStaysClearOfItsFocusFrame() {
    Answerer answerer;
    screens::Program program;
    screens::TitleScreen* title = skipIntro(program);
    QVERIFY(title != nullptr);
    auto* face = dynamic_cast<screens::FaceButton*>(find<QPushButton>(title, "com"));
    QVERIFY(face != nullptr);
    title->activateWindow();
    QVERIFY(waitFor([&] { return face->hasFocus(); }));
    const auto inside = focusFrameInside(face);
    QVERIFY2(inside.has_value(), "no focus frame found in the drawn button");
    const QRect room = focusFrameRoom(*face);
    QCOMPARE(inside->left() + 1, room.left());
    QCOMPARE(inside->right() - 1, room.right());
    const QImage image = grabbed(face);
    const QRect ink = inkRect(image, *inside, mostCommon(image, face->rect()));
    QVERIFY2(!ink.isEmpty(), "no text drawn inside the focus frame");
    QVERIFY2(
        ink.left() >= room.left() && ink.right() <= room.right(),
        qPrintable(QStringLiteral("\"%1\" drawn from x = %2 to %3, the frame's inside is %4 to %5")
                       .arg(face->text())
                       .arg(ink.left())
                       .arg(ink.right())
                       .arg(inside->left())
                       .arg(inside->right())));
    program.end();
  }

  // What the screens write for a screen reader (descriptions, names that are no shown text)
  // holds no punctuation it would read out as a word, in every language the build lists; names
  // made from a shown text hold no quotation marks. Written once, in the English run: it loads
  // each translation itself.
  void whatIsWrittenForTheEarHasNoPunctuationAScreenReaderSays() {
    if (!runLanguage().isEmpty()) QSKIP("the English run reads every language");
    const QString stem = QStringLiteral("snakes-and-ladders_");
    QStringList codes{QString()};
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({stem + QStringLiteral("*.qm")})) {
      codes << file.mid(stem.size()).chopped(3);
    }
    QVERIFY2(codes.size() > 1, "the build lists no translation");
    QStringList problems;
    for (const QString& code : codes) {
      QTranslator translator;
      if (!code.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/") + stem + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
      }
      std::vector<Spoken> spoken;
      {
        Answerer answerer;
        AtBoard at(4, answerer);
        QVERIFY(at.board != nullptr);
        for (screens::GameWindow* window : std::initializer_list<screens::GameWindow*>{
                 at.program.intro(), at.program.title(), at.program.playerCount(), at.board}) {
          collectSpoken(window, spoken);
        }
        at.program.end();
      }
      settleAfterEnd();
      // The roll button's and a piece's descriptions after a move, for every colour.
      for (std::size_t i = 0; i < 4; ++i) {
        spoken.push_back({QStringLiteral("pla.roll"),
                          screens::texts::kMovedTo[i].shown().arg(31) + QLatin1Char(' ') +
                              screens::texts::kRollFor[(i + 1) % 4].shown(),
                          true});
      }
      spoken.push_back(
          {QStringLiteral("pla.redP"), screens::texts::kOnSquare.shown().arg(31), true});
      for (const Spoken& s : spoken) {
        const QString marks = spokenMarks(s.text, s.written ? kSpokenPunctuation : kQuotes, code);
        if (!marks.isEmpty()) {
          problems << QStringLiteral("%1: %2 \"%3\" has %4")
                          .arg(code.isEmpty() ? QStringLiteral("en") : code, s.where, s.text,
                               marks);
        }
      }
      if (!code.isEmpty()) QCoreApplication::removeTranslator(&translator);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void theBoxesButtonSpeaksTheLanguage() {
    const Expected expected;
    QVERIFY2(expected.ready(), qPrintable(QStringLiteral("no translation for ") + runLanguage()));
    QString button;
    Answerer answerer;
    answerer.whileOpen = [&](QMessageBox* box) { button = box->button(QMessageBox::Ok)->text(); };
    screens::Program program;
    program.start();
    QCOMPARE(button, expected.of(screens::texts::kOk));
    program.end();
  }
};

SNL_SCREEN_TEST_MAIN(Languages)
#include "languages_test.moc"
