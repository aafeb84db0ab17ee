// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules' names: the board's objects carry them, the tests name the game's fields by them.
//   code                    rules          code                  rules
//   Timer::redMover         redm           GameState::players    pl
//   Timer::blueMover        bluem          GameState::first      fir
//   Timer::yellowMover      yelm           GameState::second     sec
//   Timer::greenMover       grem           GameState::third      thi
//   Timer::startOrderCheck  timcheck       GameState::fourth     fort
//   Timer::rollFrames       rollit         GameState::framesShown scnds
//   Timer::dieCounter       timer2         Button::letsStart     beg
//   Timer::absentHider      timstr         Piece::red ...        redP ...
// Square 65's anchor is Command36, others thes1 to thes100 (board_geometry.h); board's Exit: adf.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game_state.h"
#include "screen_port.h"

namespace snl {

inline constexpr std::array<std::string_view, kTimerCount> kTimerNames{
    "redm", "bluem", "yelm", "grem", "timcheck", "rollit", "timer2", "timstr"};
constexpr std::string_view timerName(Timer timer) {
  return kTimerNames[static_cast<std::size_t>(timer)];
}

constexpr std::string_view buttonName(Button button) {
  return button == Button::letsStart ? "beg" : "roll";
}

inline constexpr std::array<std::string_view, 4> kPieceNames{"redP", "blueP", "yelP", "greP"};
constexpr std::string_view pieceName(Piece piece) {
  return kPieceNames[static_cast<std::size_t>(piece)];
}

struct Field {
  std::string_view name;
  int GameState::*number = nullptr;
  Colour GameState::*colour = nullptr;
};
inline constexpr auto kFields = std::to_array<Field>({
    {"pl", &GameState::players},
    {"phase", &GameState::phase},
    {"selected", nullptr, &GameState::selected},
    {"redplace", &GameState::redplace},
    {"blueplace", &GameState::blueplace},
    {"yelplace", &GameState::yelplace},
    {"greplace", &GameState::greplace},
    {"redstart", &GameState::redstart},
    {"bluestart", &GameState::bluestart},
    {"yelstart", &GameState::yelstart},
    {"grestart", &GameState::grestart},
    {"fir", nullptr, &GameState::first},
    {"sec", nullptr, &GameState::second},
    {"thi", nullptr, &GameState::third},
    {"fort", nullptr, &GameState::fourth},
    {"scnds", &GameState::framesShown},
    {"dice", &GameState::dice},
});

}  // namespace snl
