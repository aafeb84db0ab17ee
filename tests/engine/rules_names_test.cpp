// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_names.h"

#include <gtest/gtest.h>

#include <set>

#include "state_text.h"

namespace snl::testing {
namespace {

// Every field of the game goes by exactly one of the rules' names: a field added without a
// name, or two names for one field, fails here.
TEST(RulesNames, EveryFieldHasOneNameOfItsOwn) {
  static_assert(sizeof(GameState) == kFields.size() * sizeof(int),
                "a field of the game has no rules' name in kFields");
  std::set<std::string_view> names;
  for (const Field& written : kFields) {
    SCOPED_TRACE(written.name);
    EXPECT_TRUE(names.insert(written.name).second) << "named twice";
    ASSERT_NE(written.number == nullptr, written.colour == nullptr);
    GameState state;
    if (written.number != nullptr) {
      state.*written.number = 7;
    } else {
      state.*written.colour = Colour::green;
    }
    for (const Field& read : kFields) {
      EXPECT_EQ(fieldText(state, read.name) != fieldText(GameState{}, read.name),
                read.name == written.name)
          << read.name;
    }
  }
}

TEST(RulesNames, TimersPiecesAndButtonsEachHaveTheirOwnName) {
  std::set<std::string_view> timers(kTimerNames.begin(), kTimerNames.end());
  EXPECT_EQ(timers.size(), kTimerNames.size());
  std::set<std::string_view> pieces(kPieceNames.begin(), kPieceNames.end());
  EXPECT_EQ(pieces.size(), kPieceNames.size());
  EXPECT_NE(buttonName(Button::letsStart), buttonName(Button::roll));
}

}  // namespace
}  // namespace snl::testing
