// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The die has no random number generator: its value is the counter that timer2 steps every
// millisecond, read when the roll animation ends. Players who click at random moments over a few
// seconds therefore get every face equally often, and players who click like a metronome do not.
// Whole games are played through the engine on a board with a simulated clock that behaves as
// the board screen does: the counter follows the clock while timer2 runs, and every running timer
// that has work ticks once per simulated millisecond, also while a message box waits for OK.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "box_texts.h"
#include "die.h"
#include "game.h"
#include "screen_port.h"

namespace snl {
namespace {

class ClockedBoard : public ScreenPort {
 public:
  // How long (ms) the player takes to press OK; how long to wait before the next click.
  std::function<int()> readingTime = [] { return 0; };
  std::array<long, 7> faces{};  // how often each value was announced
  long rolls = 0;
  bool ended = false;
  Game* game = nullptr;

  void turnPassed(Colour /*colour*/) override {}
  void showMessage(std::string_view text, std::string_view /*title*/,
                   const BoxSubject& /*about*/) override {
    if (text.starts_with(testing::boxes::kGotHead)) {
      ++faces[static_cast<std::size_t>(text.back() - '0')];
      ++rolls;
    }
    advance(readingTime());
  }
  void startTimer(Timer t) override {
    running_[index(t)] = true;
    due_[index(t)] = clock_ + timerIntervalMs(t);
  }
  void stopTimer(Timer t) override { running_[index(t)] = false; }
  [[nodiscard]] bool timerRunning(Timer t) const override { return running_[index(t)]; }
  void parkTimer(Timer t) override { parked_[index(t)] = true; }
  void wakeTimer(Timer t) override {
    parked_[index(t)] = false;
    due_[index(t)] = clock_ + timerIntervalMs(t);
  }
  [[nodiscard]] std::int64_t now() const override { return clock_; }
  void setEnabled(Button, bool) override {}
  void showDieFace(int) override {}
  void showPiece(Piece, int) override {}
  void hidePiece(Piece) override {}
  void endProgram() override {
    ended = true;
    running_ = {};
  }

  // Lets `ms` milliseconds pass on the clock, as the board screen does: each running timer that
  // is not parked ticks once per interval (a millisecond, the roll's frames 31), in the order in
  // which the board screen starts them; the counter's timer is parked, the counter follows the
  // clock.
  void advance(int ms) {
    for (int i = 0; i < ms && !ended; ++i) {
      if (allParked()) {  // nothing would tick: let the rest of the time pass at once
        clock_ += ms - i;
        return;
      }
      ++clock_;
      for (Timer t :
           {Timer::yellowMover, Timer::greenMover, Timer::blueMover, Timer::redMover,
            Timer::dieCounter, Timer::absentHider, Timer::startOrderCheck, Timer::rollFrames}) {
        const std::size_t i = index(t);
        if (!running_[i] || parked_[i] || due_[i] > clock_) continue;
        due_[i] += timerIntervalMs(t);
        game->tick(t);
      }
    }
  }

 private:
  static constexpr std::size_t index(Timer t) { return static_cast<std::size_t>(t); }
  [[nodiscard]] bool allParked() const {
    for (std::size_t t = 0; t < running_.size(); ++t) {
      if (running_[t] && !parked_[t]) return false;
    }
    return true;
  }
  std::array<bool, kTimerCount> running_{};
  std::array<bool, kTimerCount> parked_{};
  std::array<std::int64_t, kTimerCount> due_{};
  std::int64_t clock_ = 0;
};

// The time given to a roll's frames and the movers after it: a whole number of the
// counter's rounds, so that a player who clicks at fixed intervals meets the same face again.
constexpr int kRollTimeMs = (kRollFrames * kRollFrameMs + 30 + kFaces - 1) / kFaces * kFaces;

// Plays whole games until `wanted` rolls have been announced; `pause` gives the time from one
// possible click to the next.
std::array<long, 7> play(long wanted, int players, const std::function<int()>& pause,
                         const std::function<int()>& reading) {
  std::array<long, 7> faces{};
  long rolls = 0;
  while (rolls < wanted) {
    ClockedBoard board;
    board.readingTime = reading;
    Game game(board, players);
    board.game = &game;
    for (Timer t : kTimersFromTheStart) board.startTimer(t);
    board.advance(pause());
    game.letsStartClick();
    while (!board.ended && rolls + board.rolls < wanted) {
      board.advance(pause());
      game.rollClick();
      // The animation's frames, then the movers' ladders and snakes.
      board.advance(kRollTimeMs);
    }
    for (std::size_t f = 1; f <= 6; ++f) faces[f] += board.faces[f];
    rolls += board.rolls;
  }
  return faces;
}

double chiSquare(const std::array<long, 7>& faces) {
  long total = 0;
  for (std::size_t f = 1; f <= 6; ++f) total += faces[f];
  const double expected = static_cast<double>(total) / 6.0;
  double chi = 0;
  for (std::size_t f = 1; f <= 6; ++f) {
    const double d = static_cast<double>(faces[f]) - expected;
    chi += d * d / expected;
  }
  return chi;
}

std::string describe(const std::array<long, 7>& faces) {
  std::string out;
  for (std::size_t f = 1; f <= 6; ++f)
    out += std::to_string(f) + ": " + std::to_string(faces[f]) + "  ";
  return out;
}

// The chi-square value that a uniform die exceeds with probability 1%, five degrees of freedom.
constexpr double kChiSquare1Percent5Dof = 15.086;

std::uint64_t seed() {
  const char* s = std::getenv("SNL_DIE_SEED");
  return s != nullptr && *s != '\0' ? std::strtoull(s, nullptr, 10) : 20240611u;
}

class DieFairness : public ::testing::TestWithParam<int> {};

TEST_P(DieFairness, ClicksAtRandomMomentsGiveEveryFaceEquallyOften) {
  // Five samples of 6000 rolls each. A fair die exceeds the 1% point in one sample in a hundred,
  // so in two of five about once in a thousand runs; a die that favours a face exceeds it in all.
  constexpr int kSamples = 5;
  int above = 0;
  std::string report;
  for (int sample = 0; sample < kSamples; ++sample) {
    std::mt19937_64 rng(seed() + static_cast<std::uint64_t>(GetParam() + 10 * sample));
    // Clicks spread over a few seconds; OK pressed after a human moment, the same spread.
    std::uniform_int_distribution<int> clickAfter(100, 2500);
    std::uniform_int_distribution<int> okAfter(50, 700);
    const auto faces = play(
        6000, GetParam(), [&] { return clickAfter(rng); }, [&] { return okAfter(rng); });
    long total = 0;
    for (std::size_t f = 1; f <= 6; ++f) total += faces[f];
    EXPECT_EQ(faces[0], 0);
    EXPECT_GE(total, 6000);
    const double chi = chiSquare(faces);
    above += chi >= kChiSquare1Percent5Dof;
    report += "\n  " + describe(faces) + "chi-square " + std::to_string(chi);
  }
  EXPECT_LE(above, 1) << "seed " << seed() << ", " << GetParam() << " players:" << report;
  std::printf("%d players, %d samples of 6000 rolls:%s\n", GetParam(), kSamples, report.c_str());
}

INSTANTIATE_TEST_SUITE_P(Players, DieFairness, ::testing::Values(2, 3, 4));

TEST(DieTiming, PlayersWhoClickLikeAMetronomeGetTheSameFaceNearlyEveryTime) {
  // Every click six seconds after the last possible one and every box closed at once: the
  // counter has made a whole number of rounds, so the roll repeats. This is why the spread above
  // is a property worth checking, and that the check can fail.
  const auto faces = play(
      600, 2, [] { return 6000; }, [] { return 0; });
  EXPECT_GT(chiSquare(faces), 100 * kChiSquare1Percent5Dof) << describe(faces);
}

}  // namespace
}  // namespace snl
