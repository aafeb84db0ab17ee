// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message box the game shows: its text, title and icon exactly as the game's rules word
// them, and, read back from the drawn box, the whole text on screen in a box that fits a
// 1024 x 768 screen; and what a screen reader finds in the box: its text once, with no quotation
// marks. The boxes are the ones the real program opens while it is played.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <set>
#include <tuple>

#include "harness.h"
#include "pixels.h"
#include "screen_insides.h"

using namespace snl;
using namespace snl::testing;

namespace {

using Key = std::tuple<QString, QString, int>;

// A box of the tests' table (boxes.json, written from the game's rules character for character)
// as the game shows it in the player's language: the English itself when no translation is
// installed.
Key keyOf(const boxes::BoxText& box) {
  return {shownBoxText(box), shownBoxTitle(box), int(boxIcon(box))};
}

// The quotation marks a screen reader reads out as words, of every language the game may speak.
const QString kQuotes =
    QStringLiteral("\"\u00ab\u00bb\u2018\u201a\u201c\u201d\u201e\u201f\u2039\u203a");

QString withoutQuotes(QString text) {
  text.removeIf([](QChar c) { return kQuotes.contains(c); });
  return text;
}

// Every name and description in the box's accessibility tree, the box's own first.
void collectSpoken(QAccessibleInterface* node, QStringList& out) {
  if (node == nullptr) return;
  for (auto kind : {QAccessible::Name, QAccessible::Description}) {
    const QString text = node->text(kind);
    if (!text.isEmpty()) out << text;
  }
  for (int i = 0; i < node->childCount(); ++i) collectSpoken(node->child(i), out);
}

// What is wrong with the box as a screen reader finds it, or an empty text: its title is its
// name, its text is there exactly once (a description repeating the text label would be read
// after it), and no name or description holds a quotation mark.
QString spokenProblem(QMessageBox* box) {
  QStringList spoken;
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
  collectSpoken(node, spoken);
  const QString name = QLatin1Char('"') + box->text() + QStringLiteral("\": ");
  const QString text = withoutQuotes(box->text());
  const auto times = spoken.count(text);
  if (times != 1) {
    return name + QStringLiteral("a screen reader finds its text %1 times in %2")
                      .arg(times)
                      .arg(spoken.join(QStringLiteral(" | ")));
  }
  if (node == nullptr || node->text(QAccessible::Name) != withoutQuotes(box->windowTitle())) {
    return name + QStringLiteral("its name is not its title");
  }
  for (const QString& said : spoken) {
    if (withoutQuotes(said) != said) return name + QStringLiteral("quotation marks in ") + said;
  }
  return {};
}

QPushButton* button(QWidget* window, const char* name) {
  return find<QPushButton>(window, name);
}

}  // namespace

class Boxes : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  // The games below open every box of the table, and no other; each box shows its whole text.
  void everyBoxOfTheTableIsShownWholeAndNoOther() {
    fourPlayerGame();
    for (auto [players, seat] : {std::pair{2, 0}, {2, 1}, {3, 2}}) win(players, seat);
    for (int screen = 0; screen < 3; ++screen) farewell(screen);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));

    std::set<Key> table;
    for (const boxes::BoxText& box : boxes::kAll) table.insert(keyOf(box));
    QStringList missing, extra;
    for (const Key& k : table) {
      if (!seen_.contains(k)) missing << std::get<0>(k) + QStringLiteral(" / ") + std::get<1>(k);
    }
    for (const Key& k : seen_) {
      if (!table.contains(k)) extra << std::get<0>(k) + QStringLiteral(" / ") + std::get<1>(k);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("never shown: ") + missing.join("; ")));
    QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("not in the table: ") + extra.join("; ")));
  }

  // Exit chosen while a roll's frames run: the farewell is the last box, and nothing of the roll
  // happens behind it.
  void exitDuringARollShowsOnlyTheFarewell() {
    Answerer answerer;
    AtBoard at(2, answerer);
    button(at.board, "beg")->click();
    const auto before = answerer.seen.size();
    answerer.whileOpen = [&](QMessageBox* box) {
      if (box->text() != shownBoxText(boxes::kRolled[0])) return;
      // F3 right after OK, when the roll's first frame is due.
      connect(
          box, &QDialog::finished, at.board,
          [&] {
            answerer.delayMs = 50;  // the farewell stays open for fifty 1 ms ticks
            QTimer::singleShot(0, at.board, [&] { at.board->command()->trigger(); });
          },
          Qt::SingleShotConnection);
    };
    bool timedOut = false;
    QTimer::singleShot(0, at.board, [&] { button(at.board, "roll")->click(); });
    QTimer::singleShot(kPatienceMs, &at.program, [&] {
      timedOut = true;
      at.program.end();
    });
    const int status = QCoreApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(status, 0);
    QStringList shown;
    for (auto i = before; i < answerer.seen.size(); ++i) shown << answerer.seen[i].text;
    QCOMPARE(shown,
             QStringList() << shownBoxText(boxes::kRolled[0]) << shownBoxText(boxes::kFarewell));
    QCOMPARE(stateOf(*at.board).redstart, 0);  // the roll was never applied
  }

  // Exit on the title or the player count: under the farewell the title's button and the
  // question go on blinking, as under every box (the board's timers stop: nothing of the game
  // moves on behind the farewell, as the test above shows).
  void theTitleAndTheQuestionBlinkUnderTheFarewell() {
    for (int screen = 0; screen < 2; ++screen) {
      Answerer answerer;
      answerer.delayMs = 1600;  // the farewell stays open for three blinks and more
      screens::Program program;
      screens::GameWindow* window = skipIntro(program);
      if (screen == 1) window = play(program);
      QVERIFY(window != nullptr);
      QWidget* blinking = find(window, screen == 0 ? "com" : "lbl");
      std::set<QByteArray> drawn;
      QTimer look;
      look.setInterval(100);
      connect(&look, &QTimer::timeout, window, [&] {
        if (screens::openMessageBoxes() == 0) return;
        const QImage image = blinking->grab().toImage();
        drawn.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                static_cast<qsizetype>(image.sizeInBytes())));
      });
      look.start();
      window->command()->trigger();
      look.stop();
      QVERIFY(program.ended());
      QVERIFY2(drawn.size() >= 2,
               qPrintable(QStringLiteral("%1 drawn alike all through the farewell")
                              .arg(blinking->objectName())));
      settleAfterEnd();
    }
  }

 private:
  // Answers every box of one program, recording it and what is wrong with its picture.
  std::unique_ptr<Answerer> answering() {
    auto answerer = std::make_unique<Answerer>();
    answerer->whileOpen = [this](QMessageBox* box) {
      seen_.insert({box->text(), box->windowTitle(), int(box->icon())});
      for (const QString& problem : {boxProblem(box), spokenProblem(box)}) {
        if (!problem.isEmpty()) problems_ << problem;
      }
    };
    return answerer;
  }

  // Four players: the contest with a tie, a race roll, a ladder, a snake, an overshoot and
  // green's win, the die held on chosen values.
  void fourPlayerGame() {
    const auto answerer = answering();
    AtBoard at(4, *answerer);
    GameState& state = stateOf(*at.board);
    button(at.board, "beg")->click();
    auto roll = [&](int value) {
      portOf(*at.board).stopTimer(Timer::dieCounter);  // the counter held on `value`
      stateOf(*at.board).dice = value;
      button(at.board, "roll")->click();
      return waitFor([&] {
        return !runningOf(*at.board, Timer::rollFrames) &&
               !runningOf(*at.board, Timer::startOrderCheck);
      });
    };
    for (int value : {6, 6, 1, 2, 1, 2, 3, 4, 5}) QVERIFY(roll(value));
    QCOMPARE(state.first, Colour::green);
    stateOf(*at.board).redplace = 14;  // the movers look again
    QVERIFY(waitFor([&] { return state.redplace == 31; }));
    stateOf(*at.board).blueplace = 38;  // the movers look again
    QVERIFY(waitFor([&] { return state.blueplace == 3; }));
    stateOf(*at.board).yelplace = 101;  // the movers look again
    QVERIFY(waitFor([&] { return state.yelplace == 99; }));
    stateOf(*at.board).greplace = 100;  // the movers look again
    QVERIFY(waitFor([&] { return at.program.ended(); }));
    settleAfterEnd();
  }

  void win(int players, int seat) {
    const auto answerer = answering();
    AtBoard at(players, *answerer);
    stateOf(*at.board).*seats()[static_cast<std::size_t>(seat)].place = 100;
    QVERIFY(waitFor([&] { return at.program.ended(); }));
    settleAfterEnd();
  }

  // Exit on the title (0), player-count (1) or board screen (2).
  void farewell(int screen) {
    const auto answerer = answering();
    screens::Program program;
    screens::GameWindow* window = skipIntro(program);
    if (screen >= 1) window = play(program);
    if (screen == 2) window = confirm(program, 2);
    QVERIFY(window != nullptr);
    window->command()->trigger();
    QVERIFY(program.ended());
    settleAfterEnd();
  }

  std::set<Key> seen_;
  QStringList problems_;
};

SNL_SCREEN_TEST_MAIN(Boxes)
#include "boxes_test.moc"
