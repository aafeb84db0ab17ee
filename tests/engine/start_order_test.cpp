// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "box_texts.h"
#include "fake_board.h"
#include "start_order.h"

namespace snl::testing {
namespace {

using C = Colour;

// `rolls` is in seat order: red, blue, yellow, green. With {3, 6, 1} blue's 6 comes first, then
// red's 3 and yellow's 1.
struct DecisionCase {
  int players;
  std::vector<int> rolls;
  std::vector<Colour> order;  // empty for a tie
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter;
// without it a failure would show the struct as raw bytes.
void PrintTo(const DecisionCase& c, std::ostream* os) {
  *os << c.players << " players rolling";
  for (int r : c.rolls) *os << " " << r;
}

// Carries the parameter for the `TEST_P` below. The plain `TEST(Decision, ...)` cases share only
// the name and do not derive from it.
class Decision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(Decision, RanksHighestFirstOrDeclaresATie) {
  const DecisionCase& c = GetParam();
  Table t(c.players);
  t.game.letsStartClick();
  for (int value : c.rolls) t.roll(value);
  std::vector<std::string> during;
  // Expected to run only for a tie. With distinct rolls no box opens and `during` stays empty,
  // which is checked below.
  t.board.onMessage = [&](const std::string& text) {
    during.push_back(text);
    // While the tie message is open the phase is already back to 1, red is not yet on turn,
    // and the decision's timer is still on: a second decision cannot start.
    EXPECT_EQ(t.state().phase, 1);
    // The turn is still with the last seat to roll, for example blue with two players. It goes
    // back to red only after the box closes.
    EXPECT_EQ(t.state().selected, seats()[static_cast<std::size_t>(c.players - 1)].colour);
    EXPECT_TRUE(t.board.timerRunning(Timer::startOrderCheck));
    // Must be dropped: a second decision would meet the same equal rolls and add another tie
    // message to `during`.
    t.game.startOrderTick();
  };
  t.game.startOrderTick();
  const GameState& s = t.state();
  EXPECT_FALSE(t.board.timerRunning(Timer::startOrderCheck));
  if (c.order.empty()) {
    EXPECT_EQ(during, std::vector<std::string>{std::string(kTieMessage)});
    EXPECT_EQ(s.phase, 1);
    EXPECT_EQ(s.selected, C::red);
    // The rolls stay until each colour rolls again.
    for (std::size_t i = 0; i < c.rolls.size(); ++i) EXPECT_EQ(s.*seats()[i].start, c.rolls[i]);
  } else {
    EXPECT_TRUE(during.empty());
    EXPECT_EQ(s.phase, 2);
    const auto all = s.order();
    // `order()` has four slots whatever the player count, so only the first `players` of them are
    // compared; the rest must be `none`.
    const std::vector<Colour> order(all.begin(), all.begin() + c.players);
    EXPECT_EQ(order, c.order);
    for (std::size_t i = static_cast<std::size_t>(c.players); i < 4; ++i) {
      EXPECT_EQ(s.order()[i], C::none);
    }
    EXPECT_EQ(s.selected, c.order.front());
  }
  EXPECT_EQ(brokenInvariant(s), std::nullopt);
}

// The ties cover equal rolls at the top, below the top and in the first and last seats. One equal
// pair is enough to void the whole contest, even when the highest roll is unique.
INSTANTIATE_TEST_SUITE_P(
    Contests, Decision,
    ::testing::Values(DecisionCase{2, {5, 3}, {C::red, C::blue}},
                      DecisionCase{2, {2, 6}, {C::blue, C::red}}, DecisionCase{2, {4, 4}, {}},
                      DecisionCase{3, {3, 6, 1}, {C::blue, C::red, C::yellow}},
                      DecisionCase{3, {1, 2, 6}, {C::yellow, C::blue, C::red}},
                      DecisionCase{3, {6, 2, 2}, {}},  // a tie below the highest roll
                      DecisionCase{3, {5, 5, 1}, {}},
                      DecisionCase{4, {2, 3, 6, 4}, {C::yellow, C::green, C::blue, C::red}},
                      DecisionCase{4, {1, 6, 5, 2}, {C::blue, C::yellow, C::green, C::red}},
                      DecisionCase{4, {6, 5, 4, 3}, {C::red, C::blue, C::yellow, C::green}},
                      DecisionCase{4, {6, 5, 1, 1}, {}}, DecisionCase{4, {3, 1, 2, 3}, {}}));

TEST(Decision, AfterATieEveryColourRollsAgainAndTheNewOrderReplacesTheOld) {
  Table t(3);
  t.game.letsStartClick();
  // Blue and yellow tie on 2, so red's 6 does not count and all three roll again.
  t.contest({6, 2, 2});
  ASSERT_EQ(t.state().phase, 1);
  std::vector<std::string> announced;
  t.board.onMessage = [&](const std::string& m) {
    if (m.find("rolled") != std::string::npos) announced.push_back(m);
  };
  t.roll(1);
  EXPECT_EQ(t.state().redstart, 1);   // overwritten
  EXPECT_EQ(t.state().bluestart, 2);  // not yet rolled again
  t.roll(4);
  t.roll(3);
  t.game.startOrderTick();
  EXPECT_EQ(announced, (std::vector<std::string>{boxes::kRolled[0].text, boxes::kRolled[1].text,
                                                 boxes::kRolled[2].text}));
  const GameState& s = t.state();
  // From the new rolls 1, 4 and 3. Had red's old 6 survived, red would be first.
  EXPECT_EQ(s.order(), (std::array<Colour, 4>{C::blue, C::yellow, C::red, C::none}));
  EXPECT_EQ(s.selected, C::blue);
}

TEST(Decision, RunsOncePerStartOfItsTimer) {
  Table t(2);
  t.game.letsStartClick();
  t.contest({5, 3});
  t.board.messages.clear();
  // With 1 against blue's 3, a decision that ran again would put blue first, so `first` staying
  // red shows that the tick did nothing.
  t.state().redstart = 1;  // a second tick would rank these differently
  t.game.startOrderTick();
  EXPECT_EQ(t.state().first, C::red);
  EXPECT_TRUE(t.board.messages.empty());
}

TEST(Decision, WithNoPlayerCountDecidesNothingAndStops) {
  Table t(0);
  // The timer and the phase are set by hand, so the tick reaches the decision without a contest.
  // It must still stop its timer, or the check would go on ticking.
  t.board.startTimer(Timer::startOrderCheck);
  t.state().phase = 2;
  t.game.startOrderTick();
  EXPECT_EQ(t.state().first, C::none);
  EXPECT_FALSE(t.board.timerRunning(Timer::startOrderCheck));
  EXPECT_TRUE(t.board.messages.empty());
}

TEST(RankStartOrder, IsTheOrderOfTheRollsForEveryDistinctContest) {
  // Every four-player contest with distinct rolls ranks by roll; every other one is a tie.
  std::array<int, 4> r{};
  // Goes through all 1296 combinations, of which 6 * 5 * 4 * 3 = 360 have four distinct rolls.
  for (r[0] = 1; r[0] <= 6; ++r[0])
    for (r[1] = 1; r[1] <= 6; ++r[1])
      for (r[2] = 1; r[2] <= 6; ++r[2])
        for (r[3] = 1; r[3] <= 6; ++r[3]) {
          const auto order = rankStartOrder(4, r);
          // Equal rolls collapse in the set: {3, 1, 2, 3} leaves three values, so no order may be
          // returned.
          std::set<int> distinct(r.begin(), r.end());
          ASSERT_EQ(order.has_value(), distinct.size() == 4);
          if (!order) continue;
          for (std::size_t i = 1; i < 4; ++i) {
            // `seatOf` points into the array behind `seats()`, so the difference is the seat's
            // index, which is also its index in `r`. With rolls {2, 3, 6, 4} yellow and green give
            // 2 and 3, and 6 > 4 holds.
            const auto prev = static_cast<std::size_t>(seatOf((*order)[i - 1]) - seats().data());
            const auto cur = static_cast<std::size_t>(seatOf((*order)[i]) - seats().data());
            ASSERT_GT(r[prev], r[cur]);
          }
        }
}

}  // namespace
}  // namespace snl::testing
