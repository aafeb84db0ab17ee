// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The way through the screens: the intro's greeting and steps, F2, the title, the player count,
// Confirm with each option, the board, and Exit (or the title bar) on every screen.
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

#include "colours_and_fonts.h"
#include "harness.h"

using namespace snl;
using namespace snl::testing;

namespace {

// Reads the colour from the client widget's palette, not from drawn pixels, so a test can compare
// it straight after a step without waiting for a repaint.
unsigned back(screens::GameWindow* w) {
  return screens::toBgr(w->client()->palette().color(QPalette::Window));
}

// The intro is dereferenced without a null test, so call this only once the program has its intro.
// The later screens are made on the way and may still be null. The board's timers are reached by
// casting 0 to kTimerCount - 1 to Timer, so the enumerators must cover that range without gaps.
bool allTimersStopped(screens::Program& p) {
  bool stopped = !timerOf(*p.intro()).isActive();
  if (p.title() != nullptr) stopped = stopped && !timerOf(*p.title()).isActive();
  if (p.playerCount() != nullptr) stopped = stopped && !timerOf(*p.playerCount()).isActive();
  if (p.board() != nullptr) {
    for (int t = 0; t < kTimerCount; ++t) {
      stopped = stopped && !timerOf(*p.board(), static_cast<Timer>(t)).isActive();
    }
  }
  return stopped;
}

// Looks at every top-level widget of the application, message boxes included, and not just at the
// program's screens. True needs both: nothing visible and the program ended.
bool noWindowShown(screens::Program& p) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) return false;
  }
  return p.ended();
}

}  // namespace

// Qt Test runs the private slots one by one. Each test builds its own Answerer and Program, so no
// screen or message carries over. The Answerer comes first because start() opens a box at once,
// and reverse destruction keeps it alive until the Program is gone.
class Sequence : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each test and each data row, also when a failed check has left the
  // test early.
  void cleanup() { settleAfterEnd(); }

  void theIntroGreetsBeforeItsWindowShowsThenStepsToTheTitle() {
    Answerer answerer;
    screens::Program program;
    // Starts false, so the check further down also fails if the hook never runs.
    bool hiddenWhileGreeting = false;
    answerer.whileOpen = [&](QMessageBox*) {
      hiddenWhileGreeting = program.intro() != nullptr && program.intro()->isHidden() &&
                            !timerOf(*program.intro()).isActive();
    };
    program.start();
    // The size is checked before seen[0] is read: a failing QCOMPARE returns from the test, so an
    // empty list is never indexed.
    QCOMPARE(answerer.seen.size(), 1U);
    QCOMPARE(answerer.seen[0].text, boxText(boxes::kGreeting));
    QCOMPARE(answerer.seen[0].title, boxTitle(boxes::kGreeting));
    QCOMPARE(answerer.seen[0].icon, boxIcon(boxes::kGreeting));
    QVERIFY(hiddenWhileGreeting);

    screens::IntroScreen* intro = program.intro();
    QVERIFY(intro->isVisible());
    QVERIFY(timerOf(*intro).isActive());
    QCOMPARE(timerOf(*intro).interval(), 1000);
    QCOMPARE(back(intro), 0x000000U);
    auto* game = find(intro, "game");
    auto* lab = find<QLabel>(intro, "lab");
    QVERIFY(game->isHidden());
    QVERIFY(lab->isHidden());

    const unsigned greys[] = {0x404040, 0x808080, 0xC0C0C0, 0xE0E0E0};
    const char* labs[] = {"2", "3", "4", "100"};
    // Steps by hand instead of waiting for the timer. The first call gives 0x404040 and "2", the
    // fourth 0xE0E0E0 and "100", and only that one shows the game's name widget.
    for (int i = 0; i < 4; ++i) {
      intro->step();
      QCOMPARE(back(intro), greys[i]);
      QCOMPARE(lab->text(), QString::fromLatin1(labs[i]));
      QCOMPARE(!game->isHidden(), i == 3);
    }
    // The fourth step lengthens the pause; the title must not exist until the fifth.
    QCOMPARE(timerOf(*intro).interval(), 2000);
    QVERIFY(program.title() == nullptr);
    intro->step();
    QVERIFY(intro->isHidden());
    QVERIFY(!timerOf(*intro).isActive());
    QVERIFY(program.title() != nullptr && program.title()->isVisible());
    // Masked rather than compared, since the state can hold other flags, such as the active one,
    // beside the maximised one.
    QVERIFY(program.title()->windowState() & Qt::WindowMaximized);
    QCOMPARE(answerer.seen.size(), 1U);
    program.end();
  }

  void theIntroTimerReachesTheTitleByItself() {
    Answerer answerer;
    screens::Program program;
    program.start();
    // By the intervals read in the test above, this takes about 4 x 1000 + 2000 ms, so the
    // patience of waitFor must be longer than six seconds.
    QVERIFY(waitFor([&] { return program.title() != nullptr; }));
    QVERIFY(program.intro()->isHidden());
    program.end();
  }

  void f2SkipsTheIntroAndClosingItDoesTheSame_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F2") << true;
    QTest::newRow("title bar") << false;
  }

  void f2SkipsTheIntroAndClosingItDoesTheSame() {
    QFETCH(bool, byKey);
    Answerer answerer;
    screens::Program program;
    program.start();
    screens::IntroScreen* intro = program.intro();
    // The key below is sent to windowHandle(), which is null until the native window exists.
    QVERIFY(QTest::qWaitForWindowExposed(intro, kPatienceMs));
    if (byKey) {
      QTest::keyClick(intro->windowHandle(), Qt::Key_F2);
    } else {
      intro->close();
    }
    QVERIFY(waitFor([&] { return program.title() != nullptr; }));
    QVERIFY(intro->isHidden());
    QVERIFY(!timerOf(*intro).isActive());
    QCOMPARE(answerer.seen.size(), 1U);  // skipping says nothing
    program.end();
  }

  void theTitleButtonBlinksAndEnterOrSpacePressesIt_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
  }

  void theTitleButtonBlinksAndEnterOrSpacePressesIt() {
    QFETCH(int, key);
    Answerer answerer;
    screens::Program program;
    screens::TitleScreen* title = skipIntro(program);
    auto* com = find<QPushButton>(title, "com");
    auto face = [com] { return screens::toBgr(com->palette().color(QPalette::Button)); };
    QCOMPARE(face(), screens::kBlue);
    QVERIFY(timerOf(*title).isActive());
    QCOMPARE(timerOf(*title).interval(), 500);
    // Called directly, so no 500 ms pass. The second call proves that the colour alternates and
    // does not merely change once.
    title->blink();
    QCOMPARE(face(), screens::kRed);
    title->blink();
    QCOMPARE(face(), screens::kBlue);

    // Qt reports a focus widget only while one of the application's windows is active, so this
    // wait must precede the focus check.
    QVERIFY(QTest::qWaitForWindowActive(title, kPatienceMs));
    QCOMPARE(QApplication::focusWidget(), com);
    QTest::keyClick(com, static_cast<Qt::Key>(key));
    QVERIFY(waitFor([&] { return program.playerCount() != nullptr; }));
    QVERIFY(title->isHidden());
    QVERIFY(program.playerCount()->isVisible());
    program.end();
  }

  void thePlayerCountOpensOnTwoAndItsQuestionBlinks() {
    Answerer answerer;
    screens::Program program;
    skipIntro(program);
    screens::PlayerCountScreen* count = play(program);
    QVERIFY(QTest::qWaitForWindowActive(count, kPatienceMs));
    auto* pl2 = find<QRadioButton>(count, "pl2");
    QVERIFY(pl2->isChecked());
    QCOMPARE(QApplication::focusWidget(), pl2);
    QVERIFY(!find<QRadioButton>(count, "pl3")->isChecked());
    auto* lbl = find<QLabel>(count, "lbl");
    auto colour = [lbl] { return screens::toBgr(lbl->palette().color(QPalette::WindowText)); };
    QCOMPARE(colour(), screens::kRed);
    count->blink();
    QCOMPARE(colour(), screens::kBlue);
    count->blink();
    QCOMPARE(colour(), screens::kRed);
    QCOMPARE(timerOf(*count).interval(), 500);
    // Choosing one option clears the others.
    find<QRadioButton>(count, "pl4")->click();
    QVERIFY(!pl2->isChecked());
    program.end();
  }

  // Both the message and the option's name are found at players - 2: three players give kReady[1]
  // and "pl3". The visible list holds true for the first players entries, in the order of Piece.
  void confirmWritesTheCountGreetsAndOpensTheBoard_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<bool>>("visible");
    QTest::newRow("2") << 2 << boxText(boxes::kReady[0]) << QList<bool>{true, true, false, false};
    QTest::newRow("3") << 3 << boxText(boxes::kReady[1]) << QList<bool>{true, true, true, false};
    QTest::newRow("4") << 4 << boxText(boxes::kReady[2]) << QList<bool>{true, true, true, true};
  }

  void confirmWritesTheCountGreetsAndOpensTheBoard() {
    QFETCH(int, players);
    QFETCH(QString, message);
    QFETCH(QList<bool>, visible);
    Answerer answerer;
    screens::Program program;
    skipIntro(program);
    screens::PlayerCountScreen* count = play(program);
    const char* names[] = {"pl2", "pl3", "pl4"};
    find<QRadioButton>(count, names[players - 2])->click();

    // A QVERIFY that fails inside the hook returns from the lambda only, not from the test. The
    // flag is set on the hook's last line, so any failure there leaves it false and stops the test
    // after the click.
    bool checked = false;
    answerer.whileOpen = [&](QMessageBox*) {
      // The count is written first: the board exists, hidden, and its timers run.
      screens::BoardScreen* board = program.board();
      QVERIFY(board != nullptr);
      QCOMPARE(gameOf(*board).state().players, players);
      QVERIFY(board->isHidden());
      QVERIFY(count->isVisible());
      QVERIFY(runningOf(*board, Timer::dieCounter));
      // The counter has to change while the box is still open, which shows that the board's timer
      // ticks behind it and is not just marked active.
      const int dice = gameOf(*board).counter();
      QVERIFY(waitFor([&] { return gameOf(*board).counter() != dice; }));
      checked = true;
    };
    find<QAbstractButton>(count, "Command1")->click();
    QVERIFY(checked);
    // The greeting is the first message, the one for the chosen count the second.
    QCOMPARE(answerer.seen.size(), 2U);
    QCOMPARE(answerer.seen[1].text, message);
    QCOMPARE(answerer.seen[1].title, boxTitle(boxes::kReady[players - 2]));
    QCOMPARE(answerer.seen[1].icon, boxIcon(boxes::kReady[players - 2]));
    screens::BoardScreen* board = program.board();
    QVERIFY(count->isHidden());
    QVERIFY(!timerOf(*count).isActive());
    QVERIFY(board->isVisible());
    QVERIFY(board->windowState() & Qt::WindowMaximized);
    QCOMPARE(find<QLabel>(board, "pl")->text(), QString::number(players));
    QVERIFY(waitFor([&] {
      for (int i = 0; i < 4; ++i) {
        // Equality means a mismatch here: hidden although expected visible, or the reverse. The
        // pieces need not be right at once, so the whole set is polled until all four agree.
        if (pieceOf(*board, static_cast<Piece>(i))->isHidden() == visible[i]) return false;
      }
      return true;
    }));
    // No way leads back: the earlier screens stay hidden.
    QTest::qWait(50);
    QVERIFY(program.title()->isHidden());
    QVERIFY(count->isHidden());
    QVERIFY(program.intro()->isHidden());
    program.end();
  }

  // The screen column says how far to walk: 0 stops at the title, 1 at the player count, 2 at the
  // board. With two ways to leave, that makes six rows.
  void exitThanksThePlayersAndEndsEverything_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // The title and board screens' farewell, and the player-count screen's (another title).
    const boxes::BoxText& other = boxes::kFarewell;
    const boxes::BoxText& count = boxes::kFarewellOnCount;
    for (const bool byKey : {true, false}) {
      const char* how = byKey ? "F3" : "title bar";
      QTest::addRow("title, %s", how) << 0 << byKey << boxText(other) << boxTitle(other);
      QTest::addRow("count, %s", how) << 1 << byKey << boxText(count) << boxTitle(count);
      QTest::addRow("board, %s", how) << 2 << byKey << boxText(other) << boxTitle(other);
    }
  }

  void exitThanksThePlayersAndEndsEverything() {
    QFETCH(int, screen);
    QFETCH(bool, byKey);
    QFETCH(QString, text);
    QFETCH(QString, title);
    WarningWatch warnings;
    Answerer answerer;
    screens::Program program;
    // Connected before the first screen opens, so a signal sent too early or twice would also be
    // counted.
    QSignalSpy finished(&program, &screens::Program::finished);
    screens::GameWindow* window = skipIntro(program);
    // The walk is cumulative: for the board both conditions hold, and window ends as the last
    // screen reached.
    if (screen >= 1) window = play(program);
    if (screen == 2) window = confirm(program, 2);
    QVERIFY(QTest::qWaitForWindowActive(window, kPatienceMs));
    // Drops the greeting and, on the board's rows, the message after Confirm. Without this the
    // count below would be 2 or 3 instead of 1.
    answerer.seen.clear();
    if (byKey) {
      QTest::keyClick(window->windowHandle(), Qt::Key_F3);
    } else {
      window->close();
    }
    QVERIFY(waitFor([&] { return program.ended(); }));
    QCOMPARE(answerer.seen.size(), 1U);
    QCOMPARE(answerer.seen[0].text, text);
    QCOMPARE(answerer.seen[0].title, title);
    QCOMPARE(answerer.seen[0].icon, QMessageBox::NoIcon);
    QCOMPARE(finished.count(), 1);
    QVERIFY(noWindowShown(program));
    QVERIFY(allTimersStopped(program));
    // Nothing happens afterwards.
    QTest::qWait(30);
    // A timer left running or a second close request would have had time to open another box by
    // now.
    QCOMPARE(answerer.seen.size(), 1U);
    QVERIFY(warnings.warnings().isEmpty());
  }
};

// The class with Q_OBJECT is defined in this .cpp file, so its generated moc code is included at
// the end, where Sequence is complete.
SNL_SCREEN_TEST_MAIN(Sequence)
#include "sequence_test.moc"
