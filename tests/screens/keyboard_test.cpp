// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game for a player without a mouse and for a screen reader: every control a player uses
// has an accessible name and description, and a whole game is played with the keyboard alone,
// from the intro's greeting to the win, every box closed with Enter.
#include <QAccessible>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalSpy>

#include "game_state.h"
#include "harness.h"
#include "piece_movers.h"
#include "rule_table.h"
#include "turn_cycle.h"

using namespace snl;
using namespace snl::testing;

namespace {

bool interactive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::PopupMenu:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
      return true;
    default:
      return false;
  }
}

// Walks the accessible tree as a screen reader sees it and lists the interactive nodes that
// lack a name or a description; it returns how many interactive nodes it met.
int missingTexts(QAccessibleInterface* node, QStringList& missing, const QString& path) {
  if (node == nullptr || !node->isValid()) return 0;
  int met = 0;
  const QString here = path + QLatin1Char('/') + node->object()->objectName();
  // The square anchors are buttons only for their places: never enabled, never focused.
  const auto* widget = qobject_cast<QWidget*>(node->object());
  const bool usable =
      widget == nullptr || widget->isEnabled() || widget->focusPolicy() != Qt::NoFocus;
  if (interactive(node->role()) && usable) {
    ++met;
    if (node->text(QAccessible::Name).trimmed().isEmpty())
      missing << here + QStringLiteral(": name");
    // Qt gives a menu command a name and its shortcut key, and no description; a menu bar
    // entry has its menu as its child, which is checked in turn.
    const bool entry = node->role() == QAccessible::MenuItem && node->childCount() > 0;
    const QAccessible::Text second =
        node->role() == QAccessible::MenuItem ? QAccessible::Accelerator : QAccessible::Description;
    if (!entry && node->text(second).trimmed().isEmpty()) {
      missing << here + QStringLiteral(" (") + node->text(QAccessible::Name) +
                     QStringLiteral("): ") +
                     (second == QAccessible::Accelerator ? QStringLiteral("shortcut")
                                                         : QStringLiteral("description"));
    }
  }
  for (int i = 0; i < node->childCount(); ++i) met += missingTexts(node->child(i), missing, here);
  return met;
}

int missingTexts(QObject* object, QStringList& missing) {
  return missingTexts(QAccessible::queryAccessibleInterface(object), missing, QString());
}

QWidget* activeBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box != nullptr && box->isVisible() ? box : nullptr;
}

}  // namespace

class Keyboard : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void everyControlOfEveryScreenHasANameAndADescription() {
    Answerer answerer;
    screens::Program program;
    QVERIFY(skipIntro(program) != nullptr);
    QVERIFY(play(program) != nullptr);
    QVERIFY(confirm(program, 2) != nullptr);  // the option chosen when the screen opens

    const std::pair<screens::GameWindow*, int> windows[] = {
        // Controls besides the menu entry and its command: none, com, three options and
        // Confirm, beg and roll.
        {program.intro(), 0},
        {program.title(), 1},
        {program.playerCount(), 4},
        {program.board(), 2}};
    for (const auto& [window, controls] : windows) {
      QStringList missing;
      // The window, its controls and its menu bar with its entry.
      int met = missingTexts(window, missing);
      // The menu itself, opened from the bar: its one command.
      auto* menu = window->menuBar()->findChild<QMenu*>(
          window == program.intro() ? QStringLiteral("Skip") : QStringLiteral("exi"));
      QVERIFY(menu != nullptr);
      met += missingTexts(menu, missing);
      QVERIFY2(missing.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") +
                                             missing.join(QStringLiteral(", "))));
      // The menu entry and the command are met once each at least, besides the controls.
      QVERIFY2(met >= controls + 2,
               qPrintable(
                   QStringLiteral("%1: %2 interactive nodes").arg(window->objectName()).arg(met)));
    }
    program.end();
  }

  void theDieFaceOnShowIsDescribedByItsPips() {
    Answerer answerer;
    AtBoard at(2, answerer);
    for (int pips = 1; pips <= 6; ++pips) {
      portOf(*at.board).showDieFace(pips);
      int shown = 0;
      for (int face = 1; face <= 6; ++face) {
        auto* label = find(at.board, qPrintable(QStringLiteral("dice%1").arg(face)));
        QVERIFY(label != nullptr);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
        if (node->state().invisible) continue;
        ++shown;
        QCOMPARE(node->text(QAccessible::Description), QStringLiteral("die showing %1").arg(pips));
        QVERIFY(!node->text(QAccessible::Name).isEmpty());
      }
      QCOMPARE(shown, 1);
    }
    at.program.end();
  }

  void tabMovesBetweenTheBoardsEnabledButtonsOnlyAndEnterOrSpacePressThem() {
    Answerer answerer;
    AtBoard at(2, answerer);
    screens::BoardScreen* board = at.board;
    auto* beg = find<QPushButton>(board, "beg");
    auto* roll = find<QPushButton>(board, "roll");
    board->activateWindow();
    QVERIFY(waitFor([&] { return board->isActiveWindow(); }));
    beg->setFocus();
    QCOMPARE(QApplication::focusWidget(), beg);

    // "Roll the Die!" is disabled at first: Tab either way stays on "Let's Start!".
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
      QTest::keyClick(board->windowHandle(), key);
      QCOMPARE(QApplication::focusWidget(), beg);
    }
    // With both enabled, Tab and Backtab go from one to the other and to nothing else.
    portOf(*board).setEnabled(Button::roll, true);
    const std::pair<Qt::Key, QPushButton*> steps[] = {
        {Qt::Key_Tab, roll}, {Qt::Key_Tab, beg}, {Qt::Key_Backtab, roll}, {Qt::Key_Backtab, beg}};
    for (const auto& [key, expected] : steps) {
      QTest::keyClick(board->windowHandle(), key);
      QCOMPARE(QApplication::focusWidget(), expected);
    }
    portOf(*board).setEnabled(Button::roll, false);

    // Space on the focused "Let's Start!" begins the contest: its message, then the die for red.
    QSignalSpy letsStartClicks(beg, &QPushButton::clicked);
    QTest::keyClick(board->windowHandle(), Qt::Key_Space);
    QCOMPARE(letsStartClicks.size(), 1);
    QVERIFY(!beg->isEnabled());
    QVERIFY(roll->isEnabled());
    QVERIFY(answerer.seen.size() >= 2);
    QCOMPARE(answerer.seen[answerer.seen.size() - 1].text, q(kStartMessage));
    // Enter on the focused "Roll the Die!" rolls for red. (The closed box gives the activation
    // back to the board on a desktop; offscreen, the test asks for it.)
    board->activateWindow();
    QVERIFY(waitFor([&] { return board->isActiveWindow(); }));
    roll->setFocus();
    QSignalSpy rollClicks(roll, &QPushButton::clicked);
    QTest::keyClick(board->windowHandle(), Qt::Key_Return);
    QCOMPARE(rollClicks.size(), 1);
    QVERIFY(answerer.texts().contains(q(seatOf(Colour::red)->rolledMessage)));
    at.program.end();
  }

  void aWholeGameForTwoIsPlayedWithTheKeyboardAlone() {
    WarningWatch warnings;
    Answerer answerer;
    answerer.answer = false;  // the player below answers every box with Enter
    screens::Program program;
    QStringList faults;
    int boxesClosed = 0;
    int boardPresses = 0;
    int tabs = 0;
    bool pressWithSpace = false;

    auto fault = [&](const QString& what) {
      if (faults.size() < 20) faults << what;
    };
    // The focus on the board is on one of its two buttons or on nothing; never on an anchor,
    // never on a disabled button.
    auto checkBoardFocus = [&](screens::BoardScreen* board) {
      QWidget* focus = board->focusWidget();
      if (focus == nullptr) return;
      const QString name = focus->objectName();
      if (name != QStringLiteral("beg") && name != QStringLiteral("roll")) {
        fault(QStringLiteral("the focus is on '%1'").arg(name));
      } else if (!focus->isEnabled() && QApplication::focusWidget() == focus) {
        fault(QStringLiteral("the focus is on disabled '%1'").arg(name));
      }
    };

    // A key is pressed from its own event, so that a handler which waits in a box does not
    // hold up the player; the next key waits until the last one has arrived.
    bool keyOnItsWay = false;
    auto press = [&](QWidget* window, Qt::Key key) {
      keyOnItsWay = true;
      QTimer::singleShot(0, window, [&keyOnItsWay, window, key] {
        keyOnItsWay = false;
        QTest::keyClick(window->windowHandle(), key);
      });
    };

    // Keys at uneven moments, as a player's: steady ones can fall on one beat of the die's
    // counter and roll one value again and again.
    QRandomGenerator hand(31);
    QTimer player;
    player.setInterval(3);
    connect(&player, &QTimer::timeout, this, [&] {
      player.setInterval(static_cast<int>(hand.bounded(1, 8)));
      if (program.ended() || keyOnItsWay) return;
      if (QWidget* box = activeBox()) {
        // One Enter per box, once it is recorded; a box that stays open after it is a fault.
        if (static_cast<std::size_t>(boxesClosed) >= answerer.seen.size()) return;
        press(box, Qt::Key_Return);
        ++boxesClosed;
        return;
      }
      if (screens::openMessageBoxes() > 0) return;  // a box is on its way up
      // Keys go to the active window; a window just shown is activated a moment later. When a
      // box closes, a desktop's window manager gives the activation back to the window behind
      // it; the offscreen platform has none, so the player asks for it.
      QWidget* active = QApplication::activeWindow();
      if (active == nullptr) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          if (window->isVisible() && qobject_cast<screens::GameWindow*>(window) != nullptr) {
            window->activateWindow();
          }
        }
        return;
      }
      if (!active->isVisible()) return;
      if (auto* intro = program.intro(); intro == active) {
        press(intro, Qt::Key_F2);
      } else if (auto* title = program.title(); title == active) {
        if (QApplication::focusWidget() != find(title, "com")) {
          fault(QStringLiteral("the title screen's button has no focus"));
        }
        press(title, Qt::Key_Return);
      } else if (auto* count = program.playerCount(); count == active) {
        // "2 Players" holds the focus and is chosen; Tab leaves the group for Confirm.
        QWidget* focus = QApplication::focusWidget();
        if (focus == find(count, "pl2")) {
          press(count, Qt::Key_Tab);
        } else if (focus == find(count, "Command1")) {
          press(count, Qt::Key_Return);
        } else {
          fault(QStringLiteral("the focus on the player count is on '%1'")
                    .arg(focus == nullptr ? QStringLiteral("nothing") : focus->objectName()));
          program.end();
        }
      } else if (auto* board = program.board(); board == active) {
        checkBoardFocus(board);
        auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (focus != nullptr && focus->window() == board && focus->isEnabled()) {
          // Enter and space both press a focused button; take turns with them.
          press(board, pressWithSpace ? Qt::Key_Space : Qt::Key_Return);
          pressWithSpace = !pressWithSpace;
          ++boardPresses;
        } else if (find<QPushButton>(board, "beg")->isEnabled() ||
                   find<QPushButton>(board, "roll")->isEnabled()) {
          press(board, Qt::Key_Tab);
          ++tabs;
        }
      }
    });
    const std::optional<int> status = runToTheEnd(program, player);

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(status.has_value(), "the game did not end in time");
    QCOMPARE(*status, 0);
    QVERIFY(program.ended());
    // Every box was closed by Enter: the greeting, Get Ready, the game's own, the last two.
    QCOMPARE(static_cast<std::size_t>(boxesClosed), answerer.seen.size());
    QVERIFY(answerer.seen.size() >= 2);
    QCOMPARE(answerer.seen.front().text, boxText(boxes::kGreeting));
    QCOMPARE(answerer.seen[1].text, boxText(boxes::kReady[0]));
    // The winner is the colour on the goal, and its win and the closing words are the last.
    const GameState& state = gameOf(*program.board()).state();
    const Seat* winner = state.redplace == kGoal ? seatOf(Colour::red) : seatOf(Colour::blue);
    QCOMPARE(state.*winner->place, kGoal);
    QCOMPARE(answerer.seen[answerer.seen.size() - 2].text, q(winner->winMessage));
    QCOMPARE(answerer.seen.back().text, q(kClosingMessage));
    QVERIFY(boardPresses >= 4);  // beg, two contest rolls, a roll of the race at least
    QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join('\n')));
    qInfo("%zu boxes, %d presses on the board, %d tabs", answerer.seen.size(), boardPresses, tabs);
  }
};

SNL_SCREEN_TEST_MAIN(Keyboard)
#include "keyboard_test.moc"
