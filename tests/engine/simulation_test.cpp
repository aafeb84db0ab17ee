// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played through the engine with ticks and clicks interleaved at random, also
// while message boxes are open, checking the game's rules after every handler.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "box_texts.h"
#include "fake_board.h"
#include "piece_movers.h"
#include "rule_table.h"
#include "start_order.h"

namespace snl::testing {
namespace {

struct Coverage {
  std::set<int> entries;  // rule table places acted on
  int ties = 0;
  int games = 0;
};

class RandomGame {
 public:
  RandomGame(int players, std::uint32_t seed) : rng_(seed), table_(players), players_(players) {
    table_.board.onMessage = [this](const std::string& text) { whileOpen(text); };
    table_.board.logging = false;  // millions of calls: keep only what the checks read
  }

  // Plays until the end; returns what went wrong, or an empty text.
  std::string play(Coverage& coverage) {
    for (long events = 0; events < 5'000'000 && failure_.empty(); ++events) {
      if (table_.game.ended()) return checkEnding(coverage);
      randomEvent(coverage);
    }
    return failure_.empty() ? "the game did not end" : failure_;
  }

 private:
  void randomEvent(Coverage& coverage) {
    const int which = pick_(rng_);
    const GameState before = table_.state();
    Colour moved = Colour::none;
    switch (which) {
      case 0:
        table_.game.tick(Timer::dieCounter);
        break;
      case 1:
        table_.game.tick(Timer::rollFrames);
        break;
      case 2:
        table_.game.tick(Timer::startOrderCheck);
        break;
      case 3:
        moved = Colour::red;
        break;
      case 4:
        moved = Colour::blue;
        break;
      case 5:
        moved = Colour::yellow;
        break;
      case 6:
        moved = Colour::green;
        break;
      case 7:
        table_.game.tick(Timer::absentHider);
        break;
      case 8:
      case 9:
      case 10:
        table_.game.click(Button::roll);
        break;
      default:
        table_.game.click(Button::letsStart);
        break;
    }
    if (moved != Colour::none) {
      table_.game.tick(seatOf(moved)->mover);
      checkMove(moved, before, coverage);
    }
    check(before);
  }

  void whileOpen(const std::string& text) {
    messages_.push_back(text);
    const GameState& s = table_.state();
    if (text.find(boxes::kRolledTail) != std::string::npos) {
      const Seat* seat = seatOf(s.selected);
      if (seat == nullptr || seat->rolledMessage != text) fail("announced " + text);
    }
    if (text == kTieMessage) ++ties_;
    // Sometimes other timers tick (and clicks arrive) before the player answers.
    if (depth_ < 3 && rng_() % 3 == 0) {
      ++depth_;
      const int events = static_cast<int>(rng_() % 40);
      Coverage nested;
      for (int i = 0; i < events && !table_.game.ended(); ++i) randomEvent(nested);
      nestedEntries_.insert(nested.entries.begin(), nested.entries.end());
      --depth_;
    }
  }

  void checkMove(Colour colour, const GameState& before, Coverage& coverage) {
    const Seat& seat = *seatOf(colour);
    const int from = before.*seat.place;
    const int now = table_.state().*seat.place;
    const Effect effect = lookup(from);
    if (!table_.state().seated(colour) && now != 0) fail("an unseated colour moved");
    if (now != from) {
      if (effect.kind != Square::ladder && effect.kind != Square::snake &&
          effect.kind != Square::overshoot) {
        fail("a mover changed a plain place");
      } else if (now != effect.to) {
        fail("went from " + std::to_string(from) + " to " + std::to_string(now));
      } else {
        coverage.entries.insert(from);
      }
    }
    if (table_.game.over()) return;
    const Effect at = lookup(now);
    if (at.kind == Square::plain && now == from &&
        table_.board.square[FakeBoard::index(seat.piece)] != now) {
      fail("the " + std::string(seat.text) + " piece is not on square " + std::to_string(now) +
           " after its mover's tick");
    }
  }

  void check(const GameState& before) {
    const GameState& s = table_.state();
    // Inside a handler that waits on a box the record may be half-way through a change (the
    // contest's phase is set before red is on turn); the rules hold whenever no box is open.
    if (table_.game.openMessages() == 0) {
      if (auto broken = brokenInvariant(s)) fail(*broken);
    }
    if (s.players != players_) fail("pl changed");
    if (before.phase == 2 && before.first != Colour::none && s.phase != 2) fail("left the race");
    // No piece is ever shown on a ladder's foot or a snake's head.
    for (int square : {14, 20, 37, 38, 55, 65, 67, 73, 89}) {
      if (table_.board.squaresShown.count(square) != 0) fail("drew on " + std::to_string(square));
    }
    if (!table_.game.ended() && table_.game.openMessages() == 0) {
      const bool rolling = table_.board.timerRunning(Timer::rollFrames);
      if (table_.board.enabled[1] == rolling && s.phase != 0) fail("roll enabled while rolling");
      if (table_.board.enabled[0] != (s.phase == 0)) fail("beg enabled outside phase 0");
    }
  }

  std::string checkEnding(Coverage& coverage) {
    if (!failure_.empty()) return failure_;
    int wins = 0;
    for (const std::string& m : messages_) wins += m.find(boxes::kWonTail) != std::string::npos;
    if (wins != 1) return std::to_string(wins) + " win messages";
    if (messages_.size() < 2 || messages_.back() != kClosingMessage ||
        messages_[messages_.size() - 2].find(boxes::kWonTail) == std::string::npos) {
      std::string last;
      for (std::size_t i = messages_.size() > 5 ? messages_.size() - 5 : 0; i < messages_.size();
           ++i) {
        last += " | " + messages_[i];
      }
      return "the game did not end with the win and the closing message:" + last;
    }
    if (table_.board.endCalls != 1)
      return "the program ended " + std::to_string(table_.board.endCalls) + " times";
    const GameState& s = table_.state();
    const Seat* winner = nullptr;
    for (const Seat& seat : seats()) {
      if (s.*seat.place == kGoal) winner = &seat;
    }
    if (winner == nullptr || winner->winMessage != messages_[messages_.size() - 2]) {
      return "the win message does not name the colour on 100";
    }
    coverage.entries.insert(nestedEntries_.begin(), nestedEntries_.end());
    coverage.ties += ties_;
    ++coverage.games;
    return {};
  }

  void fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }

  std::mt19937 rng_;
  // Weighted: the die counter ticks most, then the animation, then everything else.
  std::discrete_distribution<int> pick_{6, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Table table_;
  int players_;
  int depth_ = 0;
  int ties_ = 0;
  std::set<int> nestedEntries_;
  std::vector<std::string> messages_;
  std::string failure_;
};

TEST(Simulation, RandomGamesForEveryPlayerCountEndInOneWinAndKeepTheRules) {
  Coverage coverage;
  for (int players = 2; players <= 4; ++players) {
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
      RandomGame game(players, seed * 7919U + static_cast<std::uint32_t>(players));
      const std::string failure = game.play(coverage);
      ASSERT_TRUE(failure.empty()) << players << " players, seed " << seed << ": " << failure;
    }
  }
  EXPECT_EQ(coverage.games, 450);
  // Every ladder, snake and overshoot place was met, and ties happened.
  for (const RuleEntry& e : ruleEntries()) {
    if (e.kind != Square::goal) {
      EXPECT_EQ(coverage.entries.count(e.from), 1U) << e.from;
    }
  }
  EXPECT_GT(coverage.ties, 0);
}

}  // namespace
}  // namespace snl::testing
