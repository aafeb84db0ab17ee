// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on the board screen's timing is the game on the rules' own timing. Both run the same
// engine on the same simulated machine: a millisecond clock, a nested loop per message box, and
// a screen that takes time to draw. Every call that shows something (a face, a piece placed or
// hidden, a button's state, a box opened or closed) lets a seeded 0 to 3 ms pass; a handler that
// runs into a later millisecond keeps the loop until that millisecond is over, so the ticks that
// fell due meanwhile come once, late, as a real event loop delivers a QTimer's. A timer started
// or woken first ticks one interval later, as a QTimer does. The two timings differ in this:
//   rules  every running timer ticks (parking is ignored) and the counter steps on each tick of
//          timer2; timer2 steps once for every millisecond from the time of the event that
//          started it, but never inside a handler: a handler and everything it does belong to the
//          one time of its event, and to the time its box closed after that box;
//   board  a parked timer's tick is not delivered (timer2 is parked for good), and the engine
//          reads the running clock, so the counter comes from the time that passed while timer2
//          ran.
// A player clicks and presses OK: in the rules' run a seeded player chooses what to do from what
// is on the screen, and the board's run replays exactly those inputs at exactly those
// milliseconds. Drawing takes the same time in both runs as long as they draw the same things.
// The two runs must show the same messages, die faces, moves, hidden pieces, enabled buttons and
// end, each at the same millisecond.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "box_texts.h"
#include "game.h"
#include "piece_movers.h"
#include "rule_table.h"
#include "start_order.h"
#include "state_text.h"

namespace snl::testing {
namespace {

enum class Timing { rules, board };

enum class Input { ok, beg, roll, exit };

struct Delivered {
  std::int64_t ms;
  Input input;
  bool underBox;  // a box was open when it came
};

struct Event {
  std::int64_t ms;
  std::string what;
  friend bool operator==(const Event&, const Event&) = default;
};

// How the seeded player acts; the fixtures below tune it.
struct Style {
  int rapidPercent = 30;  // the next input 0 to 2 ms after the last
  int longPercent = 2;    // 10 to `longestMs` ms after; otherwise 3 to 9 ms
  int longestMs = 200;
  int exitPer10k = 2;  // Exit, when no box is open (per ten thousand inputs)
  int clickUnderBoxPercent = 10;
  // The board is made behind the "Get Ready" box, its timers running; the game's first inputs
  // come while that box is open and right after it closes.
  bool getReady = false;
  int slowestDrawMs = 3;  // each call that shows something takes 0 to this many ms
};

// The order in which the board screen's timers have their place within a millisecond: the six
// that run from the start in their starting order, then the two the game starts.
constexpr std::array<Timer, kTimerCount> kOrder{
    Timer::yellowMover, Timer::greenMover,  Timer::blueMover,       Timer::redMover,
    Timer::dieCounter,  Timer::absentHider, Timer::startOrderCheck, Timer::rollFrames};

constexpr std::int64_t kLongestGameMs = 30'000'000;

class TimedBoard : public ScreenPort {
 public:
  TimedBoard(Timing timing, std::uint64_t seed, Style style)
      : timing_(timing), rng_(seed), drawing_(seed ^ 0x5eedu), style_(style) {
    for (Timer t : kTimersFromTheStart) startTimer(t);
  }

  // The board's run replays what the player did in the rules' run, and gives up a second after
  // that run ended.
  void replay(const std::vector<Delivered>& inputs, std::int64_t endedAt) {
    script_ = &inputs;
    giveUpAt_ = endedAt + 1000;
  }

  // Plays until the win or Exit.
  void play(Game& game) {
    game_ = &game;
    planNext();
    if (style_.getReady) {
      // Confirm made the board, then says "Get Ready"; the board shows when it is closed. The
      // board's buttons take no click while the box is open.
      getReadyOpen_ = true;
      box("Get Ready");
      getReadyOpen_ = false;
    }
    run([] { return false; });
  }

  // ScreenPort
  void showMessage(std::string_view text, std::string_view /*title*/,
                   const BoxSubject& /*about*/) override {
    box(text);
  }
  void turnPassed(Colour /*colour*/) override {}
  void startTimer(Timer t) override {
    running_[index(t)] = true;
    // A QTimer first ticks one interval after its start; the rules' counter steps from the time
    // of the event that starts it.
    const bool counter = timing_ == Timing::rules && t == Timer::dieCounter;
    due_[index(t)] = (counter ? eventTime_ : ms_) + timerIntervalMs(t);
  }
  void stopTimer(Timer t) override { running_[index(t)] = false; }
  [[nodiscard]] bool timerRunning(Timer t) const override { return running_[index(t)]; }
  void parkTimer(Timer t) override { parked_[index(t)] = true; }
  void wakeTimer(Timer t) override {
    parked_[index(t)] = false;
    // The board starts its stopped QTimer again; by the rules the timer never stopped.
    if (timing_ == Timing::board) due_[index(t)] = ms_ + timerIntervalMs(t);
  }
  [[nodiscard]] std::int64_t now() const override { return timing_ == Timing::board ? ms_ : 0; }
  void setEnabled(Button button, bool on) override {
    enabled_[button == Button::letsStart ? 0 : 1] = on;
    shown(std::string(button == Button::letsStart ? "beg" : "roll") + (on ? " on" : " off"));
  }
  void showDieFace(int pips) override { shown("face " + std::to_string(pips)); }
  void showPiece(Piece p, int square) override {
    auto& at = squares_[static_cast<std::size_t>(p)];
    if (at == square) return;  // drawn where it stands: nothing changes on screen
    at = square;
    shown("move " + std::to_string(static_cast<int>(p)) + " to " + std::to_string(square));
  }
  void hidePiece(Piece p) override {
    auto& visible = visible_[static_cast<std::size_t>(p)];
    if (!visible) return;
    visible = false;
    shown("hide " + std::to_string(static_cast<int>(p)));
  }
  void endProgram() override {
    note("end");
    stopEverything();
  }

  std::vector<Event> trace;
  std::vector<Delivered> inputs;  // what was delivered, in order
  long ticks = 0;                 // handler calls for ticks
  std::string failure;

 private:
  static constexpr std::size_t index(Timer t) { return static_cast<std::size_t>(t); }

  void note(std::string what) { trace.push_back({ms_, std::move(what)}); }

  // Something changes on the screen: drawing it takes time.
  void shown(std::string what) {
    note(std::move(what));
    ms_ += static_cast<std::int64_t>(drawing_() % static_cast<unsigned>(style_.slowestDrawMs + 1));
  }

  // A modal box: drawn, then its own loop until OK, then taken down; what its handler does next
  // happens at the time it closed.
  void box(std::string_view text) {
    shown("msg:" + std::string(text));
    closed_.push_back(false);
    const std::size_t mine = closed_.size() - 1;
    run([this, mine] { return closed_[mine]; });
    closed_.pop_back();
    if (!over_) shown("closed");
    eventTime_ = ms_;
  }

  void stopEverything() {
    running_.fill(false);
    over_ = true;
  }

  // The event loop, the program's or a box's: the inputs due, then the timers due, until `done`.
  // A handler that let the clock run holds the loop for the rest of its last millisecond.
  template <class Done>
  void run(const Done& done) {
    for (;;) {
      const std::int64_t before = ms_;
      deliverInputs();
      if (done() || over_) return;
      if (ms_ == before) sweep();
      if (done() || over_) return;
      if (ms_ >= giveUpAt_) {
        failure = "the game did not end";
        stopEverything();
        return;
      }
      if (ms_ == before) skipQuietTime();
      ++ms_;
    }
  }

  // Every running timer that is due by now ticks once, in the board's order; the rules' counter
  // takes every step it is due. Stops at a handler that let time pass: the timers still due tick
  // when the loop is free again.
  void sweep() {
    for (Timer t : kOrder) {
      const std::size_t i = index(t);
      const bool catchUp = timing_ == Timing::rules && t == Timer::dieCounter;
      while (running_[i] && due_[i] <= ms_ && !over_) {
        if (timing_ == Timing::board && parked_[i]) break;  // its QTimer is stopped
        const std::int64_t at = ms_;
        // As a QTimer: the next tick one interval on, or one interval after now when late. The
        // board starts its roll's timer again at every frame, so that each frame stays up a whole
        // frame.
        due_[i] += timerIntervalMs(t);
        if (!catchUp && due_[i] <= at) due_[i] = at + timerIntervalMs(t);
        if (timing_ == Timing::board && t == Timer::rollFrames) due_[i] = at + timerIntervalMs(t);
        eventTime_ = at;
        ++ticks;
        game_->tick(t);
        if (ms_ != at) return;
        if (!catchUp) break;
      }
      if (over_) return;
    }
  }

  // On the board's timing nothing happens until the next input or the next tick of a timer that
  // is not parked: the clock jumps to the millisecond before it.
  void skipQuietTime() {
    if (timing_ != Timing::board || script_ == nullptr) return;
    std::int64_t next = next_ < script_->size() ? (*script_)[next_].ms : giveUpAt_;
    for (std::size_t i = 0; i < running_.size(); ++i) {
      if (running_[i] && !parked_[i]) next = std::min(next, due_[i]);
    }
    if (next - 1 > ms_) ms_ = next - 1;
  }

  // The inputs due by now, until one closes a box (that box's loop ends before anything else).
  void deliverInputs() {
    while (!over_) {
      Input input{};
      if (script_ != nullptr) {
        if (next_ >= script_->size() || (*script_)[next_].ms > ms_) return;
        const Delivered& d = (*script_)[next_++];
        if (d.ms != ms_) note("input of ms " + std::to_string(d.ms) + " came late");
        input = d.input;
      } else {
        if (nextAt_ > ms_) return;
        input = choose();
        planNext();
      }
      const bool underBox = !closed_.empty();
      inputs.push_back({ms_, input, underBox});
      eventTime_ = ms_;
      const std::int64_t at = ms_;
      if (apply(input) || ms_ != at) return;
    }
  }

  // Returns whether the input closed a box.
  bool apply(Input input) {
    switch (input) {
      case Input::ok:
        if (closed_.empty() || closed_.back()) return false;
        closed_.back() = true;
        return true;
      case Input::beg:
      case Input::roll:
        if (getReadyOpen_) return false;  // the board is not on screen yet
        game_->click(input == Input::beg ? Button::letsStart : Button::roll);
        return false;
      case Input::exit:
        // The menu takes no key while a box is open. Exit stops the board's timers, says farewell
        // and ends the program; the game is not told.
        if (!closed_.empty()) return false;
        note("exit");
        stopEverything();
        return false;
    }
    return false;
  }

  // The seeded player's next move, from what the screen shows.
  Input choose() {
    const int r = percent_(rng_);
    if (!closed_.empty()) {
      if (r < style_.clickUnderBoxPercent) return r % 2 == 0 ? Input::roll : Input::beg;
      return Input::ok;
    }
    if (per10k_(rng_) < style_.exitPer10k) return Input::exit;
    if (enabled_[0] && r < 80) return Input::beg;
    if (r < 88) return Input::roll;
    if (r < 94) return Input::beg;
    return Input::ok;  // a click on nothing
  }

  void planNext() {
    const int r = percent_(rng_);
    std::int64_t gap = 0;
    const bool waiting = closed_.empty() && !enabled_[0] && !enabled_[1];
    if (waiting && r >= style_.rapidPercent) {
      // Nothing to press while the die rolls: most players wait, some click on anyway.
      gap = 10 + static_cast<std::int64_t>(rng_() % 60);
    } else if (r < style_.rapidPercent) {
      gap = static_cast<std::int64_t>(rng_() % 3);
    } else if (r < style_.rapidPercent + style_.longPercent) {
      gap = 10 + static_cast<std::int64_t>(rng_() % static_cast<unsigned>(style_.longestMs - 9));
    } else {
      gap = 3 + static_cast<std::int64_t>(rng_() % 7);
    }
    nextAt_ = ms_ + gap;
  }

  Timing timing_;
  std::mt19937_64 rng_;
  std::mt19937_64 drawing_;  // how long each drawing takes: the same in both runs
  Style style_;
  std::uniform_int_distribution<int> percent_{0, 99};
  std::uniform_int_distribution<int> per10k_{0, 9999};
  Game* game_ = nullptr;
  const std::vector<Delivered>* script_ = nullptr;
  std::size_t next_ = 0;
  std::int64_t nextAt_ = 0;
  std::int64_t ms_ = 0;
  // When the event being handled came: an input, a tick, or the closing of its box.
  std::int64_t eventTime_ = 0;
  std::int64_t giveUpAt_ = kLongestGameMs;
  bool over_ = false;
  bool getReadyOpen_ = false;
  std::vector<bool> closed_;  // the open boxes, innermost last: closed by OK
  std::array<bool, kTimerCount> running_{};
  std::array<bool, kTimerCount> parked_{};
  std::array<std::int64_t, kTimerCount> due_{};
  std::array<bool, 2> enabled_{true, false};
  std::array<int, 4> squares_{};  // 0: at the start
  std::array<bool, 4> visible_{true, true, true, true};
};

struct Played {
  std::vector<Event> trace;
  std::vector<Delivered> inputs;
  GameState state;
  long ticks = 0;
  std::string failure;
};

Played playOne(Timing timing, int players, std::uint64_t seed, const Style& style,
               const std::vector<Delivered>* script, std::int64_t endedAt = 0) {
  TimedBoard board(timing, seed, style);
  if (script != nullptr) board.replay(*script, endedAt);
  Game game(board, players);
  board.play(game);
  return {std::move(board.trace), std::move(board.inputs), game.state(), board.ticks,
          board.failure};
}

// The board's run of a game played on the rules' timing: the same inputs at the same
// milliseconds, until the rules' run ended.
Played replayOnBoard(const Played& rules, int players, std::uint64_t seed, const Style& style) {
  const std::int64_t endedAt = rules.trace.empty() ? 0 : rules.trace.back().ms;
  return playOne(Timing::board, players, seed, style, &rules.inputs, endedAt);
}

std::string show(const std::vector<Event>& trace, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < std::min(to, trace.size()); ++i) {
    out += "\n    " + std::to_string(i) + " @" + std::to_string(trace[i].ms) + " " + trace[i].what;
  }
  return out;
}

// The first difference between the two runs, or an empty text.
std::string difference(const Played& rules, const Played& board) {
  if (!rules.failure.empty()) return "rules' run: " + rules.failure;
  const std::size_t n = std::min(rules.trace.size(), board.trace.size());
  std::size_t i = 0;
  while (i < n && rules.trace[i] == board.trace[i]) ++i;
  if (i < n || rules.trace.size() != board.trace.size()) {
    const std::size_t from = i >= 3 ? i - 3 : 0;
    return "first difference at event " + std::to_string(i) +
           "\n  rules:" + show(rules.trace, from, i + 2) +
           "\n  board:" + show(board.trace, from, i + 2);
  }
  if (!board.failure.empty()) return "board's run: " + board.failure;
  for (std::string_view field : fieldNames()) {
    if (field == "dice") continue;  // read from the clock only when the game needs it
    const std::string name(field);
    if (fieldText(rules.state, name) != fieldText(board.state, name)) {
      return "at the end " + name + " is " + *fieldText(rules.state, name) + " by the rules, " +
             *fieldText(board.state, name) + " on the board";
    }
  }
  return {};
}

struct Pair {
  Played rules;
  Played board;
  std::string difference;
};

Pair playBoth(int players, std::uint64_t seed, const Style& style = {}) {
  Pair pair;
  pair.rules = playOne(Timing::rules, players, seed, style, nullptr);
  pair.board = replayOnBoard(pair.rules, players, seed, style);
  pair.difference = difference(pair.rules, pair.board);
  return pair;
}

bool has(const Played& run, std::string_view text) {
  return std::any_of(run.trace.begin(), run.trace.end(),
                     [&](const Event& e) { return e.what.find(text) != std::string::npos; });
}

std::uint64_t baseSeed() {
  const char* s = std::getenv("SNL_TIMING_SEED");
  return s != nullptr && *s != '\0' ? std::strtoull(s, nullptr, 10) : 17u;
}

// The table: ten parts of a thousand games each (CTest runs the parts side by side).
constexpr int kParts = 10;
int gamesPerPart() {
  const char* s = std::getenv("SNL_TIMING_GAMES");
  return s != nullptr && *s != '\0' ? std::atoi(s) : 1000;
}

class SeededGames : public ::testing::TestWithParam<int> {};

TEST_P(SeededGames, AreTheSameOnTheBoardsTimingAsOnTheRules) {
  struct Seen {
    long games = 0, wins = 0, exits = 0, ties = 0, ladders = 0, snakes = 0, overshoots = 0;
    long rapidClicks = 0, clicksUnderBoxes = 0, okWithoutBox = 0;
    long rulesTicks = 0, boardTicks = 0;
  } seen;
  const std::string tie = "msg:" + std::string(kTieMessage);
  const std::string ladder = "msg:" + std::string(kLadderMessage);
  const std::string snake = "msg:" + std::string(kSnakeMessage);
  const std::string overshoot = "msg:" + std::string(kOvershootMessage);
  const std::uint64_t base = baseSeed();
  const int games = gamesPerPart();
  for (int g = GetParam() * games; g < (GetParam() + 1) * games; ++g) {
    const std::uint64_t seed = base * 1'000'003u + static_cast<std::uint64_t>(g);
    const int players = 2 + g % 3;
    Style style;
    style.getReady = g % 2 == 1;
    const Pair pair = playBoth(players, seed, style);
    ASSERT_TRUE(pair.difference.empty())
        << "seed " << seed << " (SNL_TIMING_SEED=" << base << ", game " << g << "), " << players
        << " players: " << pair.difference;
    const Played& r = pair.rules;
    ++seen.games;
    seen.wins += has(r, boxes::kWonTail);
    seen.exits += has(r, "exit");
    for (const Event& e : r.trace) {
      seen.ties += e.what == tie;
      seen.ladders += e.what == ladder;
      seen.snakes += e.what == snake;
      seen.overshoots += e.what == overshoot;
    }
    for (std::size_t i = 0; i < r.inputs.size(); ++i) {
      const Delivered& d = r.inputs[i];
      const bool click = d.input == Input::roll || d.input == Input::beg;
      seen.clicksUnderBoxes += click && d.underBox;
      seen.okWithoutBox += d.input == Input::ok && !d.underBox;
      seen.rapidClicks += click && i > 0 && d.ms - r.inputs[i - 1].ms <= 2;
    }
    seen.rulesTicks += r.ticks;
    seen.boardTicks += pair.board.ticks;
  }
  // The table met every case it is meant to: wins and Exits, ties, every kind of square, rapid
  // clicks and clicks under boxes.
  EXPECT_GT(seen.wins, games / 2);
  EXPECT_GT(seen.exits, games / 20);
  EXPECT_GT(seen.ties, games / 10);
  EXPECT_GT(seen.ladders, games);
  EXPECT_GT(seen.snakes, games);
  EXPECT_GT(seen.overshoots, games / 10);
  EXPECT_GT(seen.rapidClicks, games);
  EXPECT_GT(seen.clicksUnderBoxes, games);
  EXPECT_GT(seen.okWithoutBox, games);
  // The point of the board's timing: far fewer ticks for the same game.
  EXPECT_LT(seen.boardTicks * 10, seen.rulesTicks);
  std::printf(
      "%ld games: %ld won, %ld left by Exit, %ld ties, %ld ladders, %ld snakes, %ld overshoots, "
      "%ld rapid clicks, %ld clicks under boxes; ticks delivered: rules %ld, board %ld\n",
      seen.games, seen.wins, seen.exits, seen.ties, seen.ladders, seen.snakes, seen.overshoots,
      seen.rapidClicks, seen.clicksUnderBoxes, seen.rulesTicks, seen.boardTicks);
}

INSTANTIATE_TEST_SUITE_P(TenThousand, SeededGames, ::testing::Range(0, kParts));

// Players who leave the board alone for seconds to minutes, boxes open or not: the counter runs
// on through every wait.
class PatientGames : public ::testing::TestWithParam<int> {};

TEST_P(PatientGames, AreTheSameOnTheBoardsTimingAsOnTheRules) {
  Style style;
  style.longPercent = 1;
  style.longestMs = 150'000;
  style.getReady = true;
  style.exitPer10k = 0;
  const std::uint64_t base = baseSeed();
  long longWaits = 0;
  long wins = 0;
  constexpr int kGames = 20;
  for (int g = GetParam() * kGames; g < (GetParam() + 1) * kGames; ++g) {
    const std::uint64_t seed = base * 7'000'003u + static_cast<std::uint64_t>(g);
    const int players = 2 + g % 3;
    const Pair pair = playBoth(players, seed, style);
    ASSERT_TRUE(pair.difference.empty())
        << "seed " << seed << " (SNL_TIMING_SEED=" << base << ", patient game " << g << "), "
        << players << " players: " << pair.difference;
    const auto& in = pair.rules.inputs;
    for (std::size_t i = 1; i < in.size(); ++i) longWaits += in[i].ms - in[i - 1].ms >= 10'000;
    wins += has(pair.rules, boxes::kWonTail);
  }
  EXPECT_GT(longWaits, kGames);
  EXPECT_EQ(wins, kGames);
}

INSTANTIATE_TEST_SUITE_P(SecondsToMinutes, PatientGames, ::testing::Range(0, 4));

// The index of the first event at or after `from` whose text starts with `text`, or npos.
std::size_t find(const Played& run, std::string_view text, std::size_t from = 0) {
  for (std::size_t i = from; i < run.trace.size(); ++i) {
    if (run.trace[i].what.starts_with(text)) return i;
  }
  return std::string::npos;
}

std::string msg(std::string_view text) {
  return "msg:" + std::string(text);
}

std::string moveTo(int square) {
  return " to " + std::to_string(square);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// An overshoot to `place` (101 to 105): 101 and 102 warn first, then move back; 103 to 105 move
// back, then warn; 103 lands on the snake's head at 97, which the next tick applies.
bool overshootTo(const Played& r, int place) {
  const int back = 200 - place;
  for (std::size_t i = find(r, msg(kOvershootMessage)); i != std::string::npos;
       i = find(r, msg(kOvershootMessage), i + 1)) {
    if (place <= 102) {
      if (i + 2 < r.trace.size() && endsWith(r.trace[i + 2].what, moveTo(back))) return true;
    } else if (i > 0 && endsWith(r.trace[i - 1].what, moveTo(back))) {
      if (place != 103) return true;
      const std::size_t snake = find(r, msg(kSnakeMessage), i);
      return snake != std::string::npos && snake + 2 < r.trace.size() &&
             endsWith(r.trace[snake + 2].what, moveTo(82));
    }
  }
  return false;
}

// An input of this kind `after` ms after an event starting with `text`.
bool inputAfter(const Played& r, Input input, std::string_view text, int after, bool underBox) {
  for (const Delivered& d : r.inputs) {
    if (d.input != input || d.underBox != underBox) continue;
    for (const Event& e : r.trace) {
      if (e.ms + after == d.ms && e.what.starts_with(text)) return true;
    }
  }
  return false;
}

// A box whose text starts with `text` stayed open `ms` or more (the next event comes after OK).
bool openFor(const Played& r, std::string_view text, int ms) {
  for (std::size_t i = find(r, text); i != std::string::npos && i + 1 < r.trace.size();
       i = find(r, text, i + 1)) {
    if (r.trace[i + 1].ms - r.trace[i].ms >= ms) return true;
  }
  return false;
}

// An input of this kind came while a box whose text starts with `text` was open.
bool inputUnder(const Played& r, Input input, std::string_view text) {
  for (std::size_t i = find(r, text); i != std::string::npos && i + 1 < r.trace.size();
       i = find(r, text, i + 1)) {
    for (const Delivered& d : r.inputs) {
      if (d.input == input && d.underBox && d.ms >= r.trace[i].ms && d.ms <= r.trace[i + 1].ms)
        return true;
    }
  }
  return false;
}

struct Fixture {
  const char* name;
  int players;
  Style style;
  std::function<bool(const Played&)> shows;
};

void PrintTo(const Fixture& f, std::ostream* os) {
  *os << f.name;
}

Style rapid() {
  Style s;
  s.rapidPercent = 90;
  s.longPercent = 0;
  return s;
}

Style slowToAnswer() {
  Style s;
  s.rapidPercent = 5;
  s.longPercent = 60;
  s.longestMs = 700;
  s.clickUnderBoxPercent = 30;
  return s;
}

Style leaving() {
  Style s;
  s.exitPer10k = 400;
  return s;
}

// Players who leave now and then, some the moment a move is drawn.
Style leavingNowAndThen() {
  Style s;
  s.exitPer10k = 50;
  return s;
}

Style gettingReady() {
  Style s = rapid();
  s.getReady = true;
  s.clickUnderBoxPercent = 40;
  return s;
}

// An input `after` ms after the "Get Ready" box closed.
bool afterGetReady(const Played& r, Input input, int after) {
  const std::size_t box = find(r, "msg:Get Ready");
  if (box == std::string::npos || box + 1 >= r.trace.size()) return false;
  const std::int64_t shown = r.trace[box + 1].ms;  // closed: the board shows
  return std::any_of(r.inputs.begin(), r.inputs.end(), [&](const Delivered& d) {
    return d.input == input && !d.underBox && d.ms == shown + after;
  });
}

const Fixture kFixtures[] = {
    {"a click on the board while \"Get Ready\" is open (not taken)", 2, gettingReady(),
     [](const Played& r) { return inputUnder(r, Input::beg, "msg:Get Ready"); }},
    {"\"Let's Start!\" clicked in the millisecond the board shows", 3, gettingReady(),
     [](const Played& r) { return afterGetReady(r, Input::beg, 0); }},
    {"\"Let's Start!\" clicked a millisecond after the board shows", 4, gettingReady(),
     [](const Played& r) { return afterGetReady(r, Input::beg, 1); }},
    {"a roll after a wait of a minute and more",
     2,
     {0, 3, 120'000, 0, 10, false, 3},
     [](const Played& r) {
       for (std::size_t i = 1; i < r.inputs.size(); ++i) {
         if (r.inputs[i].input == Input::roll && !r.inputs[i].underBox &&
             r.inputs[i].ms - r.inputs[i - 1].ms >= 60'000)
           return true;
       }
       return false;
     }},
    {"a ladder's box open for 300 ms and more, the others ticking under it", 3, slowToAnswer(),
     [](const Played& r) { return openFor(r, msg(kLadderMessage), 300); }},
    {"a snake's box open for 300 ms and more", 2, slowToAnswer(),
     [](const Played& r) { return openFor(r, msg(kSnakeMessage), 300); }},
    {"an overshoot to 101: warned on the old square, then back to 99",
     2,
     {},
     [](const Played& r) { return overshootTo(r, 101); }},
    {"an overshoot to 102: warned, then back to 98",
     2,
     {},
     [](const Played& r) { return overshootTo(r, 102); }},
    {"an overshoot to 103: back to 97, warned, then the snake to 82",
     2,
     {},
     [](const Played& r) { return overshootTo(r, 103); }},
    {"an overshoot to 104: back to 96, then warned",
     3,
     {},
     [](const Played& r) { return overshootTo(r, 104); }},
    {"an overshoot to 105: back to 95, then warned",
     4,
     {},
     [](const Played& r) { return overshootTo(r, 105); }},
    {"a tied contest, the tie's box open while the counter runs", 4, slowToAnswer(),
     [](const Played& r) { return find(r, msg(kTieMessage)) != std::string::npos; }},
    {"two tied contests in a row",
     4,
     {},
     [](const Played& r) {
       const std::size_t first = find(r, msg(kTieMessage));
       if (first == std::string::npos) return false;
       const std::size_t second = find(r, msg(kTieMessage), first + 1);
       return second != std::string::npos && second - first < 90;
     }},
    {"a roll clicked in the millisecond after the last roll's piece moved", 2, rapid(),
     [](const Played& r) { return inputAfter(r, Input::roll, "move", 1, false); }},
    {"a roll clicked while a ladder's box is open (not a roll)", 2, slowToAnswer(),
     [](const Played& r) { return inputUnder(r, Input::roll, msg(kLadderMessage)); }},
    {"a roll clicked while the end-of-roll box is open (not a roll)",
     2,
     {},
     [](const Played& r) {
       return inputUnder(r, Input::roll, std::string("msg:") + boxes::kGotHead);
     }},
    {"\"Let's Start!\" clicked while the tie's box is open", 4, slowToAnswer(),
     [](const Played& r) { return inputUnder(r, Input::beg, msg(kTieMessage)); }},
    {"OK pressed in the millisecond the box opens", 2, rapid(),
     [](const Played& r) { return inputAfter(r, Input::ok, "msg:", 0, true); }},
    {"Exit before \"Let's Start!\"", 2, leaving(),
     [](const Played& r) {
       return find(r, "exit") != std::string::npos && find(r, "beg off") > find(r, "exit");
     }},
    {"Exit during the roll's ten frames", 3, leaving(),
     [](const Played& r) {
       const std::size_t e = find(r, "exit");
       return e != std::string::npos && e > 0 && r.trace[e - 1].what.starts_with("face");
     }},
    {"Exit in the millisecond after a race roll's piece moved", 2, leavingNowAndThen(),
     [](const Played& r) {
       const std::size_t e = find(r, "exit");
       if (e == std::string::npos || e < 2 || !r.trace[e - 1].what.starts_with("move"))
         return false;
       return r.trace[e - 2].what == "roll on" && r.trace[e].ms - r.trace[e - 1].ms <= 1;
     }},
    {"the win, then the closing message, then the end and nothing after",
     4,
     {},
     [](const Played& r) {
       const std::size_t n = r.trace.size();
       return n >= 6 && endsWith(r.trace[n - 6].what, moveTo(kGoal)) &&
              r.trace[n - 5].what.find(boxes::kWonTail) != std::string::npos &&
              r.trace[n - 4].what == "closed" && r.trace[n - 3].what == msg(kClosingMessage) &&
              r.trace[n - 2].what == "closed" && r.trace[n - 1].what == "end";
     }},
};

class SpecialCases : public ::testing::TestWithParam<Fixture> {};

TEST_P(SpecialCases, AreTheSameOnTheBoardsTimingAsOnTheRules) {
  const Fixture& f = GetParam();
  // The first seeded game that shows the case.
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    const Played rules = playOne(Timing::rules, f.players, seed, f.style, nullptr);
    if (!f.shows(rules)) continue;
    const Played board = replayOnBoard(rules, f.players, seed, f.style);
    const std::string diff = difference(rules, board);
    EXPECT_TRUE(diff.empty()) << "seed " << seed << ": " << diff;
    EXPECT_TRUE(f.shows(board));
    return;
  }
  ADD_FAILURE() << "no seeded game shows " << f.name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SpecialCases, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<Fixture>& info) {
                           // The description up to its first comma, colon or bracket, in
                           // CamelCase: AnOvershootTo103, ExitDuringTheRollsTenFrames.
                           std::string name;
                           bool capital = true;
                           for (const char* c = info.param.name; *c != '\0'; ++c) {
                             if (*c == ',' || *c == ':' || *c == '(') break;
                             if (*c == ' ' || *c == '-') capital = true;
                             if (std::isalnum(static_cast<unsigned char>(*c)) == 0) continue;
                             name += capital ? static_cast<char>(std::toupper(*c)) : *c;
                             capital = false;
                           }
                           return name;
                         });

}  // namespace
}  // namespace snl::testing
