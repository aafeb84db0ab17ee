// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game_state.h"
#include "state_text.h"

namespace snl {
namespace {

using testing::fieldNames;
using testing::fieldText;

// Checks the game state as plain data, without a board or a running game: its initial values,
// their text form by field name, the colour texts, who is seated, and what brokenInvariant accepts
// or reports.
TEST(GameState, StartsWithTheInitialTexts) {
  GameState s;
  const std::vector<std::pair<std::string, std::string>> expected{
      {"pl", ""},         {"phase", "0"},    {"selected", ""},  {"redplace", "0"},
      {"blueplace", "0"}, {"yelplace", "0"}, {"greplace", "0"}, {"redstart", "0"},
      {"bluestart", "0"}, {"yelstart", "0"}, {"grestart", "0"}, {"fir", ""},
      {"sec", ""},        {"thi", ""},       {"fort", ""},      {"scnds", "0"},
      {"dice", "1"}};
  // Equal sizes together with the lookups below catch a field that was added to the state text but
  // not to this list.
  ASSERT_EQ(fieldNames().size(), expected.size());
  for (const auto& [name, text] : expected) EXPECT_EQ(fieldText(s, name), text) << name;
  EXPECT_EQ(fieldText(s, "nosuchfield"), std::nullopt);
  EXPECT_EQ(brokenInvariant(s), std::nullopt);
}

TEST(GameState, FieldsReadBackAsPlainDigitsAndColourTexts) {
  GameState s;
  s.players = 4;
  s.yelplace = 105;
  s.greplace = 17;
  s.fourth = Colour::green;
  s.selected = Colour::yellow;
  EXPECT_EQ(fieldText(s, "pl"), "4");
  EXPECT_EQ(fieldText(s, "yelplace"), "105");
  EXPECT_EQ(fieldText(s, "greplace"), "17");
  EXPECT_EQ(fieldText(s, "fort"), "green");
  EXPECT_EQ(fieldText(s, "selected"), "yellow");
}

TEST(Colours, MatchOnlyTheExactLowerCaseTexts) {
  EXPECT_EQ(colourFromText("red"), Colour::red);
  EXPECT_EQ(colourFromText("yellow"), Colour::yellow);
  for (const char* text : {"", "Red", "RED", "yel", " red", "purple"}) {
    EXPECT_EQ(colourFromText(text), Colour::none) << text;
  }
  // Every seat's colour must survive the way to text and back.
  for (const Seat& seat : seats()) EXPECT_EQ(colourFromText(colourText(seat.colour)), seat.colour);
}

TEST(Colours, SeatedAreTheFirstSeatsByPlayerCount) {
  GameState s;
  for (Colour c : {Colour::red, Colour::blue, Colour::yellow, Colour::green}) {
    EXPECT_FALSE(s.seated(c));  // no count yet
  }
  // Seats fill in the order red, blue, yellow, green, so three players leave only green out.
  // Colour::none is never seated.
  s.players = 3;
  EXPECT_TRUE(s.seated(Colour::red));
  EXPECT_TRUE(s.seated(Colour::yellow));
  EXPECT_FALSE(s.seated(Colour::green));
  EXPECT_FALSE(s.seated(Colour::none));
}

TEST(Invariants, CatchBrokenStates) {
  struct Case {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*breakIt)(GameState&);
  };
  const Case cases[] = {
      {"counter out of range", [](GameState& s) { s.dice = 7; }},
      {"unseated colour moved", [](GameState& s) { s.greplace = 4; }},
      {"unseated colour rolled", [](GameState& s) { s.grestart = 4; }},
      {"unused order field", [](GameState& s) { s.fourth = Colour::red; }},
      {"colour twice in order", [](GameState& s) { s.second = Colour::blue; }},
      {"turn outside order", [](GameState& s) { s.selected = Colour::green; }},
      {"decided but contest phase", [](GameState& s) { s.phase = 1; }},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh valid state for three players in which blue, with the highest
    // roll of 6, goes first. One change then breaks it: setting second to blue, for example, lists
    // blue twice and leaves red out.
    GameState s;
    s.players = 3;
    s.phase = 2;
    s.first = Colour::blue;
    s.second = Colour::red;
    s.third = Colour::yellow;
    s.selected = Colour::red;
    s.redstart = 4;
    s.bluestart = 6;
    s.yelstart = 1;
    // Without this check a flaw in the starting position would make all the cases pass, whatever
    // their own change did.
    ASSERT_EQ(brokenInvariant(s), std::nullopt);
    c.breakIt(s);
    EXPECT_NE(brokenInvariant(s), std::nullopt) << c.what;
  }
}

}  // namespace
}  // namespace snl
