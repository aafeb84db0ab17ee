// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen tests share: message boxes answered and recorded, waiting on real timers,
// finding controls by their names, the walk to the board, and a watch on the program's own
// warnings.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "application.h"
#include "board_screen.h"
#include "box_texts.h"
#include "intro_screen.h"
#include "message_box.h"
#include "player_count_screen.h"
#include "program.h"
#include "screen_insides.h"
#include "title_screen.h"

// QTEST_MAIN with the program's own application set-up (app/application.h) before the test
// object exists: the style, the font, the icon, and no quitting when the last window closes.
#define SNL_SCREEN_TEST_MAIN(TestObject)               \
  int main(int argc, char** argv) {                    \
    QApplication app(argc, argv);                      \
    QApplication::setAttribute(Qt::AA_Use96Dpi, true); \
    snl::app::setUpApplication();                      \
    TestObject tc;                                     \
    QTEST_SET_MAIN_SOURCE_PATH                         \
    return QTest::qExec(&tc, argc, argv);              \
  }

namespace snl::testing {

struct Seen {
  QString text;
  QString title;
  QMessageBox::Icon icon;
};

// Answers every box with OK after `delayMs`, first running `whileOpen` (if set) on it.
class Answerer {
 public:
  Answerer() {
    screens::setMessageObserver([this](QMessageBox* box) { opened(box); });
  }
  ~Answerer() { screens::setMessageObserver({}); }
  Answerer(const Answerer&) = delete;
  Answerer& operator=(const Answerer&) = delete;

  std::vector<Seen> seen;
  std::function<void(QMessageBox*)> whileOpen;
  int delayMs = 0;
  bool answer = true;

  [[nodiscard]] QStringList texts() const {
    QStringList out;
    for (const Seen& s : seen) out << s.text;
    return out;
  }

 private:
  void opened(QMessageBox* box) {
    seen.push_back({box->text(), box->windowTitle(), box->icon()});
    if (whileOpen) whileOpen(box);
    if (!answer) return;
    QPointer<QMessageBox> guard(box);
    const QVariant showing = box->property(screens::kShowingProperty);
    QTimer::singleShot(delayMs, box, [guard, showing] {
      if (guard && guard->isVisible() && guard->property(screens::kShowingProperty) == showing) {
        guard->button(QMessageBox::Ok)->click();
      }
    });
  }
};

// The text a label or a button shows (empty for any other control).
QString textOf(QWidget* w);
// What a screen reader reads as the object's description.
QString accessibleDescription(QObject* object);
// A text of the engine's, as a QString.
inline QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A box of the tests' table (box_texts.h): its text and title in the game's English, and as
// the game shows them in the player's language (the English when no translation is installed).
inline QString boxText(const boxes::BoxText& box) {
  return QString::fromUtf8(box.text);
}
inline QString boxTitle(const boxes::BoxText& box) {
  return QString::fromUtf8(box.title);
}
inline QString shownBoxText(const boxes::BoxText& box) {
  return QCoreApplication::translate(box.textContext, box.text);
}
inline QString shownBoxTitle(const boxes::BoxText& box) {
  return QCoreApplication::translate(box.titleContext, box.title);
}
inline QMessageBox::Icon boxIcon(const boxes::BoxText& box) {
  return box.information ? QMessageBox::Information : QMessageBox::NoIcon;
}

template <class T = QWidget>
T* find(QWidget* window, const char* name) {
  return window == nullptr ? nullptr : window->findChild<T*>(QString::fromLatin1(name));
}

// How long a test waits for what must happen soon before it gives up: far above what a busy
// machine can hold anything back (so it fails only for what never happens), and well under
// every screen test's CTest TIMEOUT (120 s or more).
inline constexpr int kPatienceMs = 60000;

// Waits on the real event loop until `done` holds; false after `timeoutMs`.
template <class Done>
bool waitFor(Done done, int timeoutMs = kPatienceMs) {
  return QTest::qWaitFor(done, timeoutMs);
}

// The program's end leaves every event loop and marks the application as quitting, so that no
// further loop would run; a test calls this after an end to let the next program run.
void settleAfterEnd();

// Runs the program in the application's own event loop, as main() does, with `player` started
// beside it, until the program ends. Returns exec()'s status, or nullopt if it had to be ended
// after `timeoutMs`: a whole game takes half a minute under the sanitizers, and the tests that
// play three have a TIMEOUT of 900 s.
std::optional<int> runToTheEnd(screens::Program& program, QTimer& player, int timeoutMs = 240000);

// Records warnings that Qt or the program print while a test runs.
class WarningWatch {
 public:
  WarningWatch();
  ~WarningWatch();
  [[nodiscard]] QStringList warnings() const;
};

// Waits until a window that was just shown has its final size and has laid its scene out.
screens::GameWindow* settled(screens::GameWindow* window);

// The ordinary way through the screens, one step each; a step returns the screen it reaches,
// or nullptr when the screen it starts from or reaches does not exist.
// Starts the program and skips the intro with its command: the title screen.
screens::TitleScreen* skipIntro(screens::Program& program);
// Clicks "Click Here to play Vorn": the player-count screen.
screens::PlayerCountScreen* play(screens::Program& program);
// Chooses `players` (2 to 4) and confirms: the board screen.
screens::BoardScreen* confirm(screens::Program& program, int players);
// All three: the board screen for `players`.
screens::BoardScreen* walkToBoard(screens::Program& program, int players);

// One step of a player at the mouse, once no box is open: F2 on the intro, the title's button,
// `players` and Confirm on the player count, and on the board a click on whichever of "Let's
// Start!" and "Roll the Die!" is enabled, when `boardReady` (if set) says the board may be played.
void pressWhatTheScreenOffers(screens::Program& program, int players,
                              const std::function<bool(screens::BoardScreen&)>& boardReady = {});

// The language a run of a test is for: the one LANGUAGE names, or empty for English.
QString runLanguage();

// A program already at its board screen, by the ordinary way: skip, play, choose, confirm.
struct AtBoard {
  explicit AtBoard(int players, Answerer& answerer);
  screens::Program program;
  screens::BoardScreen* board = nullptr;
};

}  // namespace snl::testing
