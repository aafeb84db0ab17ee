// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games from the intro to the win, played on the real buttons inside the program's own
// event loop, with every box answered; the messages are checked against the game's rules.
#include <QRandomGenerator>

#include "die.h"
#include "harness.h"
#include "piece_movers.h"
#include "rule_table.h"
#include "start_order.h"
#include "turn_cycle.h"

using namespace snl;
using namespace snl::testing;

namespace {

// A text of the game as the player reads it: the rules' English words, or their translation
// when a language is installed.
QString q(std::string_view s, const char* context = "Game") {
  const QByteArray source(s.data(), static_cast<qsizetype>(s.size()));
  return QCoreApplication::translate(context, source.constData());
}

// Reads the messages in order and checks each against what the rules say must come next.
class Referee {
 public:
  Referee(const std::vector<Seen>& seen, int players) : seen_(seen), players_(players) {}

  QString check() {
    for (const boxes::BoxText& box : {boxes::kGreeting, boxes::kReady[players_ - 2]}) {
      expect(shownBoxText(box), shownBoxTitle(box), boxIcon(box));
    }
    expectGame(q(kStartMessage));
    std::optional<std::array<Colour, 4>> order;
    while (failure_.isEmpty() && !order) {
      std::array<int, 4> rolls{};
      for (int i = 0; i < players_ && failure_.isEmpty(); ++i) {
        rolls[static_cast<std::size_t>(i)] = roll(seats()[static_cast<std::size_t>(i)]);
      }
      order = rankStartOrder(players_, rolls);
      if (!order) {
        expectGame(q(kTieMessage));
        ++ties;
      }
    }
    std::array<int, 4> place{};
    for (int turn = 0; failure_.isEmpty(); ++turn) {
      const Seat& seat = *seatOf((*order)[static_cast<std::size_t>(turn % players_)]);
      int& p = place[static_cast<std::size_t>(seat.colour) - 1];
      p += roll(seat);
      ++rolls_;
      for (Effect e = lookup(p); failure_.isEmpty(); e = lookup(p)) {
        if (e.kind == Square::goal) {
          expectGame(q(seat.winMessage));
          expectGame(q(kClosingMessage));
          if (next_ != seen_.size()) failure_ = QStringLiteral("a message after the closing one");
          winner = seat.colour;
          return failure_;
        }
        if (e.kind == Square::plain) break;
        expectGame(q(e.message));
        p = e.to;
      }
    }
    return failure_;
  }

  int ties = 0;
  Colour winner = Colour::none;

 private:
  int roll(const Seat& seat) {
    expectGame(q(seat.rolledMessage));
    if (next_ >= seen_.size()) return fail("the messages end before a roll's value"), 0;
    const QString got = seen_[next_].text;
    for (int value = 1; value <= 6; ++value) {
      if (got == q(endOfRollMessage(value))) {
        expectGame(got);
        return value;
      }
    }
    return fail("expected a value, got " + got), 0;
  }
  void expectGame(const QString& text) {
    expect(text, q("Snakes And Ladders", "GameWindow"), QMessageBox::NoIcon);
  }
  void expect(const QString& text, const QString& title, QMessageBox::Icon icon) {
    if (!failure_.isEmpty()) return;
    if (next_ >= seen_.size()) return fail("missing: " + text);
    const Seen& s = seen_[next_++];
    if (s.text != text || s.title != title || s.icon != icon) {
      fail(QStringLiteral("message %1: expected \"%2\" (%3), got \"%4\" (%5)")
               .arg(next_)
               .arg(text, title, s.text, s.title));
    }
  }
  void fail(const QString& what) {
    if (failure_.isEmpty()) failure_ = what;
  }

  const std::vector<Seen>& seen_;
  int players_;
  std::size_t next_ = 0;
  int rolls_ = 0;
  QString failure_;
};

}  // namespace

class WholeGame : public QObject {
  Q_OBJECT

 private slots:
  void aWholeGameFromTheIntroToTheWin_data() {
    QTest::addColumn<int>("players");
    QTest::newRow("2 players") << 2;
    QTest::newRow("3 players") << 3;
    QTest::newRow("4 players") << 4;
  }

  void aWholeGameFromTheIntroToTheWin() {
    QFETCH(int, players);
    WarningWatch warnings;
    Answerer answerer;
    screens::Program program;

    // A player at the mouse: presses whatever the screen offers once no box is open, at uneven
    // moments: steady presses can fall on one beat of the die's counter, roll one value again
    // and again and bounce off the goal for ever.
    QRandomGenerator hand(static_cast<quint32>(players));
    QTimer player;
    player.setInterval(3);
    connect(&player, &QTimer::timeout, this, [&] {
      player.setInterval(static_cast<int>(hand.bounded(1, 8)));
      pressWhatTheScreenOffers(program, players);
    });
    const std::optional<int> status = runToTheEnd(program, player);

    QVERIFY2(status.has_value(), "the game did not end in time");
    QCOMPARE(*status, 0);
    QVERIFY(program.ended());
    Referee referee(answerer.seen, players);
    const QString failure = referee.check();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const GameState& state = gameOf(*program.board()).state();
    QCOMPARE(state.*seatOf(referee.winner)->place, kGoal);
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());
    QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join('\n')));
    qInfo("%d players: %zu messages, %d tied contests", players, answerer.seen.size(),
          referee.ties);
  }
};

SNL_SCREEN_TEST_MAIN(WholeGame)
#include "whole_game_test.moc"
