// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the player's language, chosen from the desktop's locale: the screens show that
// language's texts (a few of each, written here from the translation files), and every text of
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

using namespace snl;
using namespace snl::testing;

namespace {

struct Language {
  const char* code;
  const char* classicGames;  // title screen, Label2
  const char* play;          // title screen, com
  const char* caption;       // title and board windows
  const char* question;      // player-count screen, lbl
  const char* players;       // board screen, Label1
  const char* letsStart;     // board screen, beg
  const char* rollTheDie;    // board screen, roll
  const char* ready;         // the box for two players
  const char* readyTitle;
  const char* ok;  // every box's button
};

const Language kLanguages[] = {
    {"", "Classic Board Games", "Click Here to play Vorn", "Snakes And Ladders",
     "How many players are they gonna play?", "Players:", "Let's Start!", "Roll the Die!",
     boxes::kReady[0].text, boxes::kReady[0].title, "OK"},
    {"de", "Klassische Brettspiele", "Klick hier, spiel „Vorn“", "Schlangen und Leitern",
     "Wie viele Spieler machen mit?", "Spieler:", "Los geht's!", "Würfeln!",
     "2 Spieler gewählt: Blau und Rot sind dabei.", "Macht euch bereit", "OK"},
    {"fr", "Jeux classiques", "Clique ici et joue à Vorn", "Serpents et échelles",
     "Vous êtes combien à jouer\u202f?", "Joueurs\u202f:", "C'est parti\u202f!",
     "Jette le dé\u202f!", "2 joueurs choisis\u202f: Bleu et Rouge sont prêts.", "Préparez-vous",
     "OK"},
    {"es", "Juegos clásicos", "Haz clic y juega a Vorn", "Serpientes y escaleras",
     "¿Cuántos vais a jugar?", "Juegan:", "¡A jugar!", "Tira el dado",
     "2 jugadores elegidos: Azul y Rojo están listos.", "Preparaos", "Aceptar"},
    {"it", "Classici da tavolo", "Clicca qui e gioca a Vorn", "Scale e serpenti",
     "In quanti volete giocare?", "In gioco:", "Iniziamo!", "Tira il dado!",
     "2 giocatori scelti: Blu e Rosso sono pronti.", "Preparatevi", "OK"},
    {"pt_BR", "Clássicos de tabuleiro", "Clique aqui e jogue Vorn", "Cobras e Escadas",
     "Quantos jogadores vão jogar?", "Em jogo:", "Vamos lá!", "Role o dado",
     "2 jogadores escolhidos: Azul e Vermelho estão prontos.", "Preparem-se", "OK"},
    {"el", "Κλασικά επιτραπέζια", "Κάνε κλικ και παίξε Vorn", "Φιδάκι", "Πόσοι παίκτες θα παίξουν;",
     "Παίκτες:", "Ξεκινάμε!", "Ρίξε το ζάρι!",
     "Επιλέχθηκαν 2 παίκτες: ο Μπλε και ο Κόκκινος είναι έτοιμοι.", "Ετοιμαστείτε", "Εντάξει"},
    {"nl", "Klassieke bordspellen", "Klik hier en speel Vorn", "Slangen en ladders",
     "Met hoeveel spelers spelen jullie?", "Spelers:", "Beginnen!", "Gooien!",
     "2 spelers gekozen. Blauw en Rood doen mee!", "Klaar voor de start", "Oké"},
    {"pl", "Klasyczne planszówki", "Kliknij i zagraj w Vorn", "Węże i drabiny",
     "Ilu was będzie grać?", "Gracze:", "Gramy!", "Rzucaj!",
     "Wybrano dwóch graczy. Niebieski i Czerwony są gotowi!", "Przygotujcie się", "OK"},
    {"ru", "Настольная классика", "Нажми и играй в Vorn", "Змеи и лестницы",
     "Сколько вас будет играть?", "Игроки:", "Начнём!", "Бросай!",
     "Выбрано 2 игрока. Синий и Красный готовы!", "Приготовьтесь", "OK"},
    {"uk", "Настільна класика", "Натисни та грай у Vorn", "Змійки та драбинки",
     "Скільки вас гратиме?", "Гравці:", "Почнімо!", "Кидай!",
     "Грають 2 гравці. Синій і Червоний готові!", "Приготуйтеся", "OK"},
    {"tr", "Klasik masa oyunları", "Tıkla ve Vorn'u oyna", "Yılan ve Merdiven",
     "Kaç kişi oynayacaksınız?", "Oyuncu:", "Başla!", "Zar at!",
     "2 oyuncu seçildi. Mavi ve Kırmızı hazır!", "Hazır olun", "Tamam"},
    {"ja", "定番ボードゲーム", "クリックでVornを遊ぼう", "ヘビとはしご", "何人で遊びますか？",
     "人数：", "スタート！", "ふる！", "2人で遊びます。青と赤が参加します。", "準備はいい？", "OK"},
    {"zh_CN", "经典棋盘游戏", "点这里玩 Vorn", "蛇梯棋", "你们几个人一起玩？", "人数：", "开始！",
     "掷骰子！", "已选择两名玩家：蓝方和红方已就位。", "准备开始", "确定"},
    {"ar", "ألعاب لوحية كلاسيكية", "انقر هنا والعب Vorn", "السلم والثعبان", "كَم لاعبًا سيلعب؟",
     "اللاعبون:", "لِنَبْدَأْ", "اِرْمِ النرد", "تم اختيار لاعبين اثنين: الأزرق والأحمر جاهزان.", "استعدوا",
     "موافق"},
};

const Language* current() {
  return rowForRunLanguage(kLanguages);
}

QString u(const char* text) {
  return QString::fromUtf8(text);
}

// What a screen reader reads on the board, in each language: never drawn, so only the words.
struct SpokenTexts {
  const char* code;
  const char* atTheStart;   // a piece's description before its first move
  const char* onSquare5;    // a piece's description on square 5
  const char* rollForRed;   // the roll button's description with red on turn
  const char* redMovedTo5;  // the roll button's description after red's move to 5, blue on turn
  const char*
      firstLadder;         // the board picture's description lists the ladders, from 14 to 31 first
  const char* firstSnake;  // ... and the snakes, from 38 to 3 first
};

const SpokenTexts kSpokenTexts[] = {
    {"", "at the start", "on square 5", "Roll the die for Red",
     "Red is on square 5. Roll the die for Blue", "The ladders go from 14 to 31,",
     "The snakes go from 38 to 3,"},
    {"de", "am Start", "auf Feld 5", "Würfeln für Rot", "Rot steht auf Feld 5. Würfeln für Blau",
     "Die Leitern führen von 14 nach 31,", "Die Schlangen führen von 38 nach 3,"},
    {"fr", "au départ", "sur la case 5", "Jeter le dé pour Rouge",
     "Rouge est sur la case 5. Jeter le dé pour Bleu", "Les échelles vont de 14 à 31,",
     "Les serpents vont de 38 à 3,"},
    {"es", "en la salida", "en la casilla 5", "Tirar el dado para Rojo",
     "Rojo está en la casilla 5. Tirar el dado para Azul", "Las escaleras van de la 14 a la 31,",
     "Las serpientes van de la 38 a la 3,"},
    {"it", "alla partenza", "sulla casella 5", "Tocca a Rosso, tira il dado",
     "Rosso è sulla casella 5. Tocca a Blu, tira il dado", "Le scale vanno da 14 a 31,",
     "I serpenti vanno da 38 a 3,"},
    {"pt_BR", "na saída", "na casa 5", "Rolar o dado para Vermelho",
     "Vermelho está na casa 5. Rolar o dado para Azul", "As escadas vão da 14 até a 31,",
     "As cobras vão da 38 até a 3,"},
    {"el", "στην αφετηρία", "στο τετράγωνο 5", "Ρίξε το ζάρι για τον Κόκκινο",
     "Ο Κόκκινος είναι στο τετράγωνο 5. Ρίξε το ζάρι για τον Μπλε",
     "Οι σκάλες πάνε από το 14 στο 31,", "Τα φίδια πάνε από το 38 στο 3,"},
    {"nl", "bij de start", "op vak 5", "Rood is aan de beurt, gooi de dobbelsteen",
     "Rood staat op vak 5. Blauw is aan de beurt, gooi de dobbelsteen",
     "De ladders gaan omhoog van 14 naar 31,", "De slangen gaan omlaag van 38 naar 3,"},
    {"pl", "na starcie", "na polu 5", "Kolej Czerwonego, rzuć kostką",
     "Czerwony jest na polu 5. Kolej Niebieskiego, rzuć kostką",
     "Drabiny prowadzą w górę z pola 14 na pole 31,", "Węże prowadzą w dół z pola 38 na pole 3,"},
    {"ru", "на старте", "на клетке 5", "Ход Красного, брось кубик",
     "Красный на клетке 5. Ход Синего, брось кубик",
     "Лестницы ведут вверх с клетки 14 на клетку 31,", "Змеи ведут вниз с клетки 38 на клетку 3,"},
    {"uk", "на старті", "на клітинці 5", "Хід Червоного, кинь кубик",
     "Червоний на клітинці 5. Хід Синього, кинь кубик",
     "Драбинки ведуть угору від клітинки 14 до клітинки 31,",
     "Змійки ведуть униз від клітинки 38 до клітинки 3,"},
    {"tr", "başlangıçta", "5 numaralı karede", "Sıra Kırmızı'da, zarı at",
     "Kırmızı 5 numaralı karede. Sıra Mavi'de, zarı at", "Merdivenler 14 numaradan 31 numaraya,",
     "Yılanlar 38 numaradan 3 numaraya,"},
    {"ja", "スタートちてん", "5マスめ", "あかの ばん、サイコロを ふってね",
     "あかが 5マスめに います。 あおの ばん、サイコロを ふってね", "はしごで 14から31まで、",
     "ヘビに かまれると 38から3まで、"},
    {"zh_CN", "在起点", "在第 5 格", "轮到红方，请掷骰子", "红方在第 5 格。 轮到蓝方，请掷骰子",
     "梯子分别从第 14 格到第 31 格、", "蛇分别从第 38 格到第 3 格、"},
    {"ar", "عند نُقْطَةِ البداية", "في المربع 5", "دور الأحمر، اِرْمِ النرد",
     "الأحمر في المربع 5. دور الأزرق، اِرْمِ النرد", "السَلالِمُ تَصْعَدُ من 14 إلى 31، ",
     "الثَعابينُ تَنْزِلُ من 38 إلى 3، "},
};

const SpokenTexts* spokenTexts() {
  return rowForRunLanguage(kSpokenTexts);
}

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
    QVERIFY2(current() != nullptr, noRowForRunLanguage("kLanguages").constData());
    const Language& language = *current();
    Answerer answerer;
    screens::Program program;
    screens::TitleScreen* title = skipIntro(program);
    QVERIFY(title != nullptr);
    QCOMPARE(title->windowTitle(), u(language.caption));
    QCOMPARE(find<QLabel>(title, "Label2")->text(), u(language.classicGames));
    QCOMPARE(find<QPushButton>(title, "com")->text(), u(language.play));
    QCOMPARE(unfit(title), QStringList());

    screens::PlayerCountScreen* count = play(program);
    QVERIFY(count != nullptr);
    QCOMPARE(find<QLabel>(count, "lbl")->text(), u(language.question));
    QCOMPARE(unfit(count), QStringList());

    screens::BoardScreen* board = confirm(program, 2);
    QVERIFY(board != nullptr);
    QCOMPARE(board->windowTitle(), u(language.caption));
    QCOMPARE(find<QLabel>(board, "Label1")->text(), u(language.players));
    QCOMPARE(find<QPushButton>(board, "beg")->text(), u(language.letsStart));
    QCOMPARE(find<QPushButton>(board, "roll")->text(), u(language.rollTheDie));
    QCOMPARE(unfit(board), QStringList());
    // The menus speak it too; their entries have no box of their own to fit.
    QVERIFY(!board->menuBar()->actions().front()->text().isEmpty());

    QVERIFY(answerer.seen.size() >= 2);
    QCOMPARE(answerer.seen[1].text, u(language.ready));
    QCOMPARE(answerer.seen[1].title, u(language.readyTitle));
    program.end();
  }

  void whatAScreenReaderReadsOnTheBoardSpeaksTheLanguage() {
    QVERIFY2(spokenTexts() != nullptr, noRowForRunLanguage("kSpokenTexts").constData());
    const SpokenTexts& spoken = *spokenTexts();
    Answerer answerer;
    AtBoard at(2, answerer);
    screens::BoardScreen* board = at.board;
    QVERIFY(board != nullptr);
    QLabel* red = pieceOf(*board, Piece::red);
    QCOMPARE(accessibleDescription(red), u(spoken.atTheStart));
    QCOMPARE(accessibleDescription(pieceOf(*board, Piece::blue)), u(spoken.atTheStart));
    const QString said = accessibleDescription(find(board, "Image1"));
    QVERIFY2(said.contains(u(spoken.firstLadder)), qPrintable(said));
    QVERIFY2(said.contains(u(spoken.firstSnake)), qPrintable(said));

    auto* roll = find<QPushButton>(board, "roll");
    find<QPushButton>(board, "beg")->click();
    QCOMPARE(accessibleDescription(roll), u(spoken.rollForRed));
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
    QCOMPARE(accessibleDescription(red), u(spoken.onSquare5));
    QCOMPARE(accessibleDescription(roll), u(spoken.redMovedTo5));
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
    QVERIFY2(current() != nullptr, noRowForRunLanguage("kLanguages").constData());
    const Language& language = *current();
    QString button;
    Answerer answerer;
    answerer.whileOpen = [&](QMessageBox* box) { button = box->button(QMessageBox::Ok)->text(); };
    screens::Program program;
    program.start();
    QCOMPARE(button, u(language.ok));
    program.end();
  }
};

SNL_SCREEN_TEST_MAIN(Languages)
#include "languages_test.moc"
