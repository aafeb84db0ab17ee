// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey: plays the real program in this process with random input from a seed, game after
// game, and after every event checks the engine's invariants and that the screen shows the state.
//
//   monkey [events] [seed]      (or SNL_MONKEY_EVENTS, SNL_MONKEY_SEED, SNL_MONKEY_MAX_PAUSE_MS)
//
// Exit status 0 when every check held, 1 on the first broken check (printed with the seed).
// The seed fixes the sequence of inputs and pauses; the real timers still make each run differ
// a little, so a failure is replayed by running its seed a few times.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "application.h"
#include "board_screen.h"
#include "box_texts.h"
#include "intro_screen.h"
#include "message_box.h"
#include "player_count_screen.h"
#include "program.h"
#include "rule_table.h"
#include "screen_insides.h"
#include "title_screen.h"
#include "twips.h"

using namespace snl;
using namespace snl::screens;
using snl::testing::anchorRectOf;
using snl::testing::gameOf;
using snl::testing::pieceOf;
using snl::testing::runningOf;
using snl::testing::timerOf;

namespace {

struct Totals {
  long events = 0;
  long programs = 0;
  long wins = 0;
  long exits = 0;  // Exit on a screen, or the window closed by its frame
  long rolls = 0;
  long boxes = 0;
  int mostBoxesOpen = 0;
  std::string boxesTogether;  // the texts of the boxes open together when the most were open
  long checks = 0;
};

long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

// One program, from its intro to its end, played by the monkey.
class Monkey : public QObject {
 public:
  Monkey(Program& program, std::mt19937_64& rng, Totals& totals, long eventBudget, int maxPauseMs)
      : program_(program), rng_(rng), totals_(totals), budget_(eventBudget), maxPause_(maxPauseMs) {
    setMessageObserver([this](QMessageBox* box) { boxOpened(box); });
    sinceVisible_.start();
  }
  ~Monkey() override { setMessageObserver({}); }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  void begin() { scheduleNext(); }

  [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }
  [[nodiscard]] bool budgetSpent() const { return used_ >= budget_; }
  [[nodiscard]] long used() const { return used_; }
  [[nodiscard]] bool won() const {
    if (program_.board() == nullptr) return false;
    const GameState& s = gameOf(*program_.board()).state();
    for (const Seat& seat : seats()) {
      if (s.seated(seat.colour) && s.*seat.place == kGoal) return true;
    }
    return false;
  }

  // What must hold once the program has ended: no window is left on screen.
  void checkEnd() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && qobject_cast<QMessageBox*>(w) == nullptr) {
        fail("a window is still shown after the end: " + w->objectName().toStdString());
      }
    }
  }

 private:
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  void fail(const std::string& what) {
    if (failure_) return;
    failure_ = what;
    if (!program_.ended()) program_.end();
  }

  void scheduleNext() {
    if (program_.ended() || failure_) return;
    if (used_ >= budget_) {
      program_.end();
      return;
    }
    // Mostly quick input, now and then a player who stops to think.
    int pause = uniform(0, maxPause_);
    if (chance(0.01)) pause = uniform(20, 200);
    QTimer::singleShot(pause, Qt::PreciseTimer, this, [this] { step(); });
  }

  // Each event is scheduled before the current one runs, so input keeps coming while a handler
  // of this event waits in a message box.
  void step() {
    if (program_.ended() || failure_) return;
    ++used_;
    ++totals_.events;
    scheduleNext();
    checkNow("before event");
    act();
    if (!program_.ended()) checkNow("after event");
  }

  QWidget* pickWindow() {
    QList<QWidget*> shown;
    QWidget* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->windowHandle() == nullptr) continue;
      shown << w;
      if (qobject_cast<QMessageBox*>(w) != nullptr) box = w;
    }
    if (shown.isEmpty()) return nullptr;
    // A player looks at the box on top most of the time, but clicks behind it too.
    if (box != nullptr && chance(0.6)) return box;
    return shown[uniform(0, static_cast<int>(shown.size()) - 1)];
  }

  QPoint randomPoint(QWidget* w) {
    return {uniform(0, w->width() - 1), uniform(0, w->height() - 1)};
  }

  std::optional<QPoint> randomButton(QWidget* w) {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
      if (b->isVisible()) buttons << b;
    }
    if (buttons.isEmpty()) return std::nullopt;
    QAbstractButton* b = buttons[uniform(0, static_cast<int>(buttons.size()) - 1)];
    return b->mapTo(w, QPoint(uniform(1, b->width() - 2), uniform(1, b->height() - 2)));
  }

  QWindow* keyTarget() {
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    QWidget* w = pickWindow();
    return w == nullptr ? nullptr : w->windowHandle();
  }

  void act() {
    const int what = uniform(0, 999);
    if (what < 560) {
      QWidget* w = pickWindow();
      if (w == nullptr) return;
      QPointer<QWidget> guard(w);
      std::optional<QPoint> at = chance(0.75) ? randomButton(w) : std::nullopt;
      const QPoint where = at.value_or(randomPoint(w));
      QWindow* handle = w->windowHandle();
      const int clicks = uniform(0, 9);
      if (clicks < 7) {
        QTest::mouseClick(handle, Qt::LeftButton, {}, where);
      } else if (clicks < 9) {
        QTest::mouseDClick(handle, Qt::LeftButton, {}, where);
      } else {
        QTest::mouseDClick(handle, Qt::LeftButton, {}, where);
        if (guard && guard->isVisible() && guard->windowHandle() == handle) {
          QTest::mouseClick(handle, Qt::LeftButton, {}, where);
        }
      }
      return;
    }
    QWindow* target = keyTarget();
    if (target == nullptr) return;
    if (what < 700) {
      QTest::keyClick(target, Qt::Key_Return);
    } else if (what < 800) {
      QTest::keyClick(target, Qt::Key_Space);
    } else if (what < 870) {
      QTest::keyClick(target, Qt::Key_Tab);
    } else if (what < 920) {
      QTest::keyClick(target, Qt::Key_Escape);
    } else if (what < 960) {
      // A held Enter key: presses that the keyboard repeats, then one release.
      const int repeats = uniform(2, 8);
      QPointer<QWindow> guard(target);
      qt_handleKeyEvent(target, QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"));
      for (int i = 0; i < repeats && guard && guard->isVisible(); ++i) {
        qt_handleKeyEvent(target, QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"), true);
      }
      if (guard)
        qt_handleKeyEvent(target, QEvent::KeyRelease, Qt::Key_Return, {}, QStringLiteral("\r"));
    } else if (what < 985) {
      QTest::keyClick(target, Qt::Key_F2);
    } else if (what < 995) {
      QTest::keyClick(target, Qt::Key_F4, Qt::AltModifier);
    } else if (what < 998) {
      QTest::keyClick(target, Qt::Key_F3);
    } else {
      // The window's own close button; the window manager keeps it from a window behind a box.
      if (openMessageBoxes() == 0) {
        if (QWidget* w = pickWindow()) w->windowHandle()->close();
      }
    }
  }

  void boxOpened(QMessageBox* box) {
    ++totals_.boxes;
    if (box->text().startsWith(QString::fromUtf8(snl::testing::boxes::kGotHead))) ++totals_.rolls;
    if (openMessageBoxes() > totals_.mostBoxesOpen) {
      totals_.mostBoxesOpen = openMessageBoxes();
      // Which boxes were open together, for the report.
      totals_.boxesTogether.clear();
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* open = qobject_cast<QMessageBox*>(w); open != nullptr && open->isVisible()) {
          totals_.boxesTogether += " \"" + open->text().toStdString() + "\"";
        }
      }
      if (!box->isVisible()) totals_.boxesTogether += " \"" + box->text().toStdString() + "\"";
    }
    // The player reads it for a while; the monkey's own input may close it earlier.
    int delay = uniform(0, 15);
    if (chance(0.05)) delay = uniform(30, 250);
    QPointer<QMessageBox> guard(box);
    const QVariant showing = box->property(screens::kShowingProperty);
    QTimer::singleShot(delay, box, [guard, showing] {
      if (guard && guard->isVisible() && guard->property(screens::kShowingProperty) == showing) {
        guard->button(QMessageBox::Ok)->click();
      }
    });
  }

  void watchBoard(BoardScreen* board) {
    watched_ = board;
    for (QLabel* piece : {pieceOf(*board, Piece::red), pieceOf(*board, Piece::blue),
                          pieceOf(*board, Piece::yellow), pieceOf(*board, Piece::green)}) {
      startSpots_.push_back(board->twipsOf(piece).topLeft());  // in twips: the scale may change
    }
    // Runs after the game's own handler of the same tick.
    for (const Seat& seat : seats()) {
      connect(&timerOf(*board, seat.mover), &QTimer::timeout, this,
              [this, &seat] { moverTicked(seat); });
    }
    connect(&timerOf(*board, Timer::absentHider), &QTimer::timeout, this,
            [this] { ++absentHiderTicks_; });
  }

  // Right after a mover's tick a piece on a plain square stands on that square's anchor.
  void moverTicked(const Seat& seat) {
    if (program_.ended() || failure_ || watched_ == nullptr) return;
    const Game& game = gameOf(*watched_);
    if (game.over()) return;
    const int place = game.state().*seat.place;
    const QPoint at = pieceOf(*watched_, seat.piece)->pos();
    ++totals_.checks;
    if (place == 0) {
      const QPoint spot = watched_->twipsOf(pieceOf(*watched_, seat.piece)).topLeft();
      if (spot != startSpots_[static_cast<std::size_t>(seat.piece)]) {
        fail(std::string(seat.text) + " has not moved but its piece left its start spot");
      }
      return;
    }
    if (lookup(place).kind != Square::plain) return;
    if (at != anchorRectOf(*watched_, place).topLeft()) {
      fail(std::string(seat.text) + " is on square " + std::to_string(place) +
           " but its piece is not on that square's anchor");
    }
  }

  void checkNow(const char* when) {
    if (program_.ended() || failure_) return;
    ++totals_.checks;
    const std::string at = std::string(" (") + when + ")";

    bool anyShown = false;
    for (QWidget* w : QApplication::topLevelWidgets()) anyShown = anyShown || w->isVisible();
    // No window for 3 s, and in a hundred checks in a row: a busy machine that holds the
    // monkey back for seconds may bring its next check in the moment between two screens.
    if (anyShown || openMessageBoxes() > 0) {
      sinceVisible_.restart();
      checksWithoutWindow_ = 0;
    } else if (++checksWithoutWindow_ > 100 && sinceVisible_.elapsed() > 3000) {
      return fail("the program runs with no window to show" + at);
    }

    BoardScreen* board = program_.board();
    if (board == nullptr) return;
    if (board != watched_) watchBoard(board);
    const Game& game = gameOf(*board);
    if (game.over()) return;
    const GameState& s = game.state();
    auto* beg = board->findChild<QPushButton*>(QStringLiteral("beg"));
    auto* roll = board->findChild<QPushButton*>(QStringLiteral("roll"));

    if (runningOf(*board, Timer::rollFrames) && roll->isEnabled()) {
      return fail("roll is enabled while the roll animation runs" + at);
    }
    if (beg->isEnabled() != game.enabled(Button::letsStart) ||
        roll->isEnabled() != game.enabled(Button::roll)) {
      return fail("a button's enabled state differs from the game's" + at);
    }
    if (game.openMessages() != 0 || openMessageBoxes() != 0) return;

    if (const auto broken = brokenInvariant(s)) return fail("invariant: " + *broken + at);
    if (beg->isEnabled() != (s.phase == 0)) {
      return fail("beg is " + std::string(beg->isEnabled() ? "enabled" : "disabled") +
                  " in phase " + std::to_string(s.phase) + at);
    }
    if (absentHiderTicks_ > 0) {
      for (const Seat& seat : seats()) {
        const bool shown = !pieceOf(*board, seat.piece)->isHidden();
        if (shown != s.seated(seat.colour)) {
          return fail(std::string(seat.text) + " piece is " + (shown ? "shown" : "hidden") +
                      " with " + std::to_string(s.players) + " players" + at);
        }
      }
    }
  }

  Program& program_;
  std::mt19937_64& rng_;
  Totals& totals_;
  long budget_;
  int maxPause_;
  long used_ = 0;
  std::optional<std::string> failure_;
  QElapsedTimer sinceVisible_;
  int checksWithoutWindow_ = 0;
  BoardScreen* watched_ = nullptr;
  std::vector<QPoint> startSpots_;
  long absentHiderTicks_ = 0;
};

}  // namespace

// The offscreen platform's notes about features it lacks would drown the monkey's report.
QtMessageHandler standardHandler = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("This plugin does not support"))) return;
  if (standardHandler != nullptr) {
    standardHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

int main(int argc, char** argv) {
  const long events =
      argc > 1 ? std::strtol(argv[1], nullptr, 10) : envNumber("SNL_MONKEY_EVENTS", 3000);
  std::random_device device;
  const auto seed = static_cast<std::uint64_t>(
      argc > 2 ? std::strtoull(argv[2], nullptr, 10)
               : static_cast<unsigned long long>(
                     envNumber("SNL_MONKEY_SEED", static_cast<long>(device() & 0x7fffffff))));
  const int maxPause = static_cast<int>(envNumber("SNL_MONKEY_MAX_PAUSE_MS", 4));

  standardHandler = qInstallMessageHandler(quietPlatform);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  app::setUpApplication();
  std::printf("monkey: seed %llu, %ld events\n", static_cast<unsigned long long>(seed), events);
  std::fflush(stdout);

  std::mt19937_64 rng(seed);
  Totals totals;
  std::optional<std::string> failure;
  QElapsedTimer clock;
  clock.start();
  while (!failure && totals.events < events) {
    Program program;
    Monkey monkey(program, rng, totals, events - totals.events, maxPause);
    ++totals.programs;
    QTimer::singleShot(0, &monkey, [&] {
      monkey.begin();
      program.start();
    });
    QCoreApplication::exec();
    if (!program.ended()) program.end();
    monkey.checkEnd();
    failure = monkey.failure();
    if (!failure && !monkey.budgetSpent()) {
      if (monkey.won()) {
        ++totals.wins;
      } else {
        ++totals.exits;
      }
    }
  }

  std::printf(
      "monkey: %ld events in %.1f s, %ld programs, %ld games won, %ld ended by Exit or close, "
      "%ld rolls, %ld boxes (at most %d open at once), %ld checks\n",
      totals.events, static_cast<double>(clock.elapsed()) / 1000.0, totals.programs, totals.wins,
      totals.exits, totals.rolls, totals.boxes, totals.mostBoxesOpen, totals.checks);
  if (totals.mostBoxesOpen > 1)
    std::printf("monkey: boxes open together:%s\n", totals.boxesTogether.c_str());
  if (failure) {
    std::printf("monkey: FAILED at event %ld, seed %llu: %s\n", totals.events,
                static_cast<unsigned long long>(seed), failure->c_str());
    return 1;
  }
  std::printf("monkey: passed, seed %llu\n", static_cast<unsigned long long>(seed));
  return 0;
}
