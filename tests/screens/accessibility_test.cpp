// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board screen as a screen reader sees it, through the accessibility interfaces: in a whole
// game with seeded rolls for two, three and four players, after every roll each seated piece's
// description names the square the engine holds, the roll button's names the colour on turn,
// the focus is on a button that can act, and every move is told by an accessibility event on
// the roll button. The board picture lists every ladder and snake of the rule table.
#include <QAccessible>
#include <QPushButton>
#include <algorithm>
#include <random>

#include "die.h"
#include "game_state.h"
#include "harness.h"
#include "rule_table.h"

using namespace snl;
using namespace snl::testing;

namespace {

struct Change {
  QObject* object;
  QString description;
};

// Every description change sent while it lives, with the description it announced.
class ChangeRecorder {
 public:
  ChangeRecorder() {
    changes_ = &changes;
    previous_ = QAccessible::installUpdateHandler(&ChangeRecorder::record);
  }
  ~ChangeRecorder() {
    QAccessible::installUpdateHandler(previous_);
    changes_ = nullptr;
  }
  ChangeRecorder(const ChangeRecorder&) = delete;
  ChangeRecorder& operator=(const ChangeRecorder&) = delete;

  std::vector<Change> changes;

 private:
  static void record(QAccessibleEvent* event) {
    if (changes_ == nullptr || event->type() != QAccessible::DescriptionChanged) return;
    QAccessibleInterface* node = event->accessibleInterface();
    changes_->push_back(
        {event->object(), node == nullptr ? QString() : node->text(QAccessible::Description)});
  }
  static inline std::vector<Change>* changes_ = nullptr;
  QAccessible::UpdateHandler previous_ = nullptr;
};

const char* const kColourNames[] = {"Red", "Blue", "Yellow", "Green"};

}  // namespace

class Accessibility : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Qt's accessibility goes active once it has found the accessibility bus
    // (with-accessibility-bus.sh): from then on the widgets send their events.
    QVERIFY2(waitFor([] { return QAccessible::isActive(); }),
             "Qt's accessibility did not go active on the accessibility bus");
  }
  void cleanup() { settleAfterEnd(); }

  void theBoardPictureListsEveryLadderAndSnakeOfTheRuleTable() {
    Answerer answerer;
    AtBoard at(2, answerer);
    const QString said = accessibleDescription(find(at.board, "Image1"));
    // Each list is one sentence: "The ladders go from 14 to 31, from 20 to 39."
    const auto list = [&](const QString& opening) {
      const qsizetype start = said.indexOf(opening);
      if (start < 0) return QStringList();
      const qsizetype from = start + opening.size();
      return said.mid(from, said.indexOf(QLatin1Char('.'), from) - from)
          .split(QStringLiteral(", "));
    };
    const QStringList ladderList = list(QStringLiteral("The ladders go "));
    const QStringList snakeList = list(QStringLiteral("The snakes go "));
    int ladders = 0;
    int snakes = 0;
    for (const RuleEntry& rule : ruleEntries()) {
      const QString item = QStringLiteral("from %1 to %2").arg(rule.from).arg(rule.to);
      if (rule.kind == Square::ladder) {
        ++ladders;
        QVERIFY2(ladderList.contains(item), qPrintable(said));
      } else if (rule.kind == Square::snake) {
        ++snakes;
        QVERIFY2(snakeList.contains(item), qPrintable(said));
      }
    }
    QVERIFY(ladders > 0 && snakes > 0);
    // No other ladder or snake, and the goal.
    QCOMPARE(ladderList.size(), ladders);
    QCOMPARE(snakeList.size(), snakes);
    QVERIFY(said.contains(QStringLiteral("The goal is square 100")));
    at.program.end();
  }

  // A 3 from 70 lands on the snake at 73, whose tail is 70: the piece is drawn where it was, and
  // the move is told all the same, with the turn passed on.
  void aSnakeBackToTheSquareItLeftIsToldAllTheSame() {
    Answerer answerer;
    AtBoard at(2, answerer);
    screens::BoardScreen* board = at.board;
    Game& game = gameOf(*board);
    GameState& state = stateOf(*board);
    for (int t = 0; t < kTimerCount; ++t) {
      QTimer& timer = timerOf(*board, static_cast<Timer>(t));
      timer.setInterval(1 << 30);
      if (timer.isActive()) timer.start();
    }
    auto* roll = find<QPushButton>(board, "roll");
    find<QPushButton>(board, "beg")->click();
    // The contest won by red, then red on 70.
    for (const int value : {5, 2}) {
      portOf(*board).stopTimer(Timer::dieCounter);
      state.dice = value;
      roll->click();
      for (int frame = 0; frame < kRollFrames; ++frame) game.tick(Timer::rollFrames);
    }
    game.tick(Timer::startOrderCheck);
    QCOMPARE(state.first, Colour::red);
    state.redplace = 70;
    game.tick(Timer::redMover);
    QCOMPARE(accessibleDescription(pieceOf(*board, Piece::red)), QStringLiteral("on square 70"));

    ChangeRecorder recorder;
    portOf(*board).stopTimer(Timer::dieCounter);
    state.dice = 3;
    roll->click();
    for (int frame = 0; frame < kRollFrames; ++frame) game.tick(Timer::rollFrames);
    game.tick(Timer::redMover);
    QCOMPARE(answerer.texts().last(), q(kSnakeMessage));
    QCOMPARE(state.redplace, 70);
    const QString told = QStringLiteral("Red is on square 70. Roll the die for Blue");
    QCOMPARE(accessibleDescription(roll), told);
    const bool announced = std::any_of(
        recorder.changes.begin(), recorder.changes.end(),
        [&](const Change& change) { return change.object == roll && change.description == told; });
    QVERIFY2(announced, "no accessibility event told the snake's move");
    at.program.end();
  }

  void aSeededGameIsToldWholeAfterEveryRoll_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("2 players") << 2 << 2u;
    QTest::newRow("3 players") << 3 << 3u;
    QTest::newRow("4 players") << 4 << 4u;
  }

  void aSeededGameIsToldWholeAfterEveryRoll() {
    QFETCH(int, players);
    QFETCH(unsigned, seed);
    Answerer answerer;
    AtBoard at(players, answerer);
    screens::BoardScreen* board = at.board;
    Game& game = gameOf(*board);
    GameState& state = stateOf(*board);
    auto* beg = find<QPushButton>(board, "beg");
    auto* roll = find<QPushButton>(board, "roll");
    QVERIFY(beg != nullptr && roll != nullptr);
    // The test plays every tick itself: the timers stay running, but never fall due.
    for (int t = 0; t < kTimerCount; ++t)
      timerOf(*board, static_cast<Timer>(t)).setInterval(1 << 30);
    for (int t = 0; t < kTimerCount; ++t) {
      QTimer& timer = timerOf(*board, static_cast<Timer>(t));
      if (timer.isActive()) timer.start();
    }
    ChangeRecorder recorder;
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> die(1, 6);

    // Before the start: every piece at the start, the focus on "Let's Start!".
    for (int i = 0; i < players; ++i) {
      QCOMPARE(accessibleDescription(pieceOf(*board, static_cast<Piece>(i))),
               QStringLiteral("at the start"));
    }
    QCOMPARE(board->focusWidget(), beg);
    beg->click();
    QVERIFY(!beg->isEnabled());
    QCOMPARE(board->focusWidget(), roll);

    int rolls = 0;
    int moves = 0;
    while (!at.program.ended() && rolls < 3000) {
      // Whose turn it is, as the roll button says, and where everyone stands.
      QVERIFY(roll->isEnabled());
      QCOMPARE(board->focusWidget(), roll);
      const Seat* seat = seatOf(state.selected);
      QVERIFY(seat != nullptr);
      const QString turn =
          QStringLiteral("Roll the die for %1").arg(kColourNames[static_cast<int>(seat->piece)]);
      QVERIFY2(accessibleDescription(roll).endsWith(turn),
               qPrintable(accessibleDescription(roll) + QStringLiteral(" / ") + turn));
      const int from = state.*seat->place;
      const bool race = state.phase == 2;
      const std::size_t changesBefore = recorder.changes.size();

      // The counter held on the value drawn, so that the seed decides the game; the end of the
      // roll starts it again.
      portOf(*board).stopTimer(Timer::dieCounter);
      state.dice = die(rng);
      const int value = state.dice;
      roll->click();
      for (int frame = 0; frame < kRollFrames; ++frame) game.tick(Timer::rollFrames);
      ++rolls;
      if (game.decisionPending()) game.tick(Timer::startOrderCheck);
      // A ladder, snake or overshoot takes a tick more; an overshoot onto a snake one again.
      for (int round = 0; round < 3 && !at.program.ended(); ++round) {
        game.tick(seat->mover);
      }
      if (at.program.ended()) {
        QCOMPARE(state.*seat->place, kGoal);
        QCOMPARE(accessibleDescription(pieceOf(*board, seat->piece)),
                 QStringLiteral("on square 100"));
        // The win was told before its message, too.
        const QString won =
            QStringLiteral("%1 is on square 100.").arg(kColourNames[static_cast<int>(seat->piece)]);
        bool told = false;
        for (std::size_t i = changesBefore; i < recorder.changes.size(); ++i) {
          told = told || (recorder.changes[i].object == roll &&
                          recorder.changes[i].description.startsWith(won));
        }
        QVERIFY2(told, qPrintable(won));
        break;
      }
      QVERIFY2(!game.moveUnresolved(), "a move was left undone");
      QVERIFY(!game.decisionPending());

      for (int i = 0; i < players; ++i) {
        const Seat& other = seats()[static_cast<std::size_t>(i)];
        const int place = state.*other.place;
        const QString expected =
            place == 0 ? QStringLiteral("at the start") : QStringLiteral("on square %1").arg(place);
        QCOMPARE(accessibleDescription(pieceOf(*board, other.piece)), expected);
      }
      // The focus is on a button that can act; Qt took it from "Roll the Die!" during the roll.
      QWidget* focus = board->focusWidget();
      QVERIFY(focus == roll || focus == beg);
      QVERIFY(focus->isEnabled());

      const int to = state.*seat->place;
      if (race) {
        ++moves;
        // The move was told on the roll button, where the piece ends, with the colour on turn.
        const QString moved = QStringLiteral("%1 is on square %2.")
                                  .arg(kColourNames[static_cast<int>(seat->piece)])
                                  .arg(to);
        const Seat* next = seatOf(state.selected);
        QVERIFY(next != nullptr);
        const QString nextTurn =
            QStringLiteral("Roll the die for %1").arg(kColourNames[static_cast<int>(next->piece)]);
        bool told = false;
        for (std::size_t i = changesBefore; i < recorder.changes.size(); ++i) {
          const Change& change = recorder.changes[i];
          told = told || (change.object == roll &&
                          change.description == moved + QLatin1Char(' ') + nextTurn);
        }
        QVERIFY2(told,
                 qPrintable(QStringLiteral("roll %1: %2 rolled %3 from %4, no event told '%5'")
                                .arg(rolls)
                                .arg(kColourNames[static_cast<int>(seat->piece)])
                                .arg(value)
                                .arg(from)
                                .arg(moved)));
        QCOMPARE(accessibleDescription(roll), moved + QLatin1Char(' ') + nextTurn);
      }
    }
    QVERIFY2(at.program.ended(), "the game did not end");
    QVERIFY(moves > 0);
    // The seeds are chosen so that every game meets a ladder, a snake and the overshoot.
    const QStringList boxes = answerer.texts();
    const int ladders = static_cast<int>(boxes.count(q(kLadderMessage)));
    const int snakes = static_cast<int>(boxes.count(q(kSnakeMessage)));
    const int overshoots = static_cast<int>(boxes.count(q(kOvershootMessage)));
    qInfo("%d players: %d rolls, %d moves told; %d ladders, %d snakes, %d overshoots", players,
          rolls, moves, ladders, snakes, overshoots);
    QVERIFY(ladders > 0 && snakes > 0 && overshoots > 0);
  }
};

SNL_SCREEN_TEST_MAIN(Accessibility)
#include "accessibility_test.moc"
