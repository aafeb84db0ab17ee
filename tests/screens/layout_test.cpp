// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of every window: its name, place and size in twips, caption, colours and
// initial state, and whether its text fits its box.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <string_view>

#include "board_geometry.h"
#include "colours_and_fonts.h"
#include "focus_frame.h"
#include "harness.h"
#include "pixels.h"
#include "rules_names.h"
#include "twips.h"

using namespace snl;
using namespace snl::testing;
using screens::px;

namespace {

// A place and size in twips as logical pixels at the rules' size, each rounded on its own.
QRect rectTw(int left, int top, int width, int height) {
  // Each side goes through px by itself and QRect takes a width and height, so the right edge is
  // px(left) + px(width). That can differ by a pixel from px(left + width). Expected values have
  // to be built this way to match.
  return {px(left), px(top), px(width), px(height)};
}

struct Control {
  // The object name of the window, as windowNamed compares it. A control is found by window and
  // name together, since "Label1" stands in three of the windows.
  const char* window;
  const char* name;
  int left, top, width, height;  // twips; width 0: the picture's own size, not checked here
  // Null for pictures, which makes controls() skip the caption comparison. Other captions are read
  // as Latin-1.
  const char* caption;
  bool shown;
  bool enabled;
};

// The controls as each window shows them when it opens.
const Control kControls[] = {
    {"st", "Image2", 2160, 0, 5955, 2985, nullptr, true, true},
    {"st", "lab", 3600, 3000, 3015, 375, "Snakes And Ladder", true, true},
    {"st", "Label2", 4200, 3480, 1575, 255, "Classic Board Games", true, true},
    {"st", "com", 4080, 3840, 1815, 495, "Click Here to play Vorn", true, true},
    {"st", "Label3", 3240, 4800, 4335, 375, "A BRINDOR PRODUCTION", true, true},
    {"st", "Label1", 4200, 5280, 1815, 255, "BRINDOR mini-games", true, true},
    {"st", "Image1", 2880, 5520, 4800, 3600, nullptr, true, true},
    {"st", "Label4", 4080, 9120, 2415, 375, screens::kMakerAddress, true, true},
    {"strt", "lbl", 2520, 1800, 5775, 375, "How many players are they gonna play?", true, true},
    {"strt", "pl2", 4560, 3120, 1215, 375, "2 Players", true, true},
    {"strt", "pl3", 4560, 3720, 1215, 375, "3 Players", true, true},
    {"strt", "pl4", 4560, 4320, 1215, 375, "4 Players", true, true},
    {"strt", "Label1", 6360, 3120, 2775, 1575, screens::texts::kWarning.source, true, true},
    {"strt", "Command1", 4320, 4920, 1815, 615, "Confirm", true, true},
    {"pla", "Image1", 1320, -120, 9645, 13455, nullptr, true, true},
    {"pla", "Label1", 240, 840, 615, 255, "Players:", true, true},
    {"pla", "pl", 240, 1200, 615, 255, "3", true, true},
    {"pla", "redP", 360, 2160, 405, 660, nullptr, true, true},
    {"pla", "blueP", 360, 2880, 390, 660, nullptr, true, true},
    {"pla", "yelP", 360, 3600, 405, 660, nullptr, true, true},
    {"pla", "greP", 360, 4320, 390, 675, nullptr, false, true},  // hidden: three players
    {"pla", "beg", 120, 5760, 855, 495, "Let's Start!", true, true},
    {"pla", "roll", 120, 6360, 855, 495, "Roll the Die!", true, false},
    {"pla", "dice1", 11280, 2640, 3360, 2955, nullptr, false, true},
    {"pla", "dice2", 11280, 2760, 3345, 2835, nullptr, false, true},
    {"pla", "dice3", 11280, 2640, 3345, 2880, nullptr, false, true},
    {"pla", "dice4", 11280, 2640, 3345, 2835, nullptr, false, true},
    {"pla", "dice5", 11160, 3000, 3315, 2850, nullptr, false, true},
    {"pla", "dice6", 11040, 2760, 3315, 2820, nullptr, false, true},
};

}  // namespace

// One program is walked to the board once and shared by all the tests, which Qt runs in the order
// they are declared. The order matters: controls() expects redP at 360, 2160, its place when the
// board opens, while anchors() later moves that same piece onto squares. A test that moves or
// shows pieces therefore belongs after controls().
class Layout : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    title_ = skipIntro(program_);
    count_ = play(program_);
    // Three players is what the table counts on: "pl" reads "3" and greP, the fourth piece, is
    // hidden.
    board_ = confirm(program_, 3);
    QVERIFY(board_ != nullptr);
    // The green piece may still be showing just after the board opens. Waiting here keeps
    // controls() from reading greP too early.
    QVERIFY(waitFor([this] { return pieceOf(*board_, Piece::green)->isHidden(); }));
    // The two earlier windows are left: hidden, not closed, and they stay hidden.
    QVERIFY(title_->isHidden());
    QVERIFY(count_->isHidden());
    QVERIFY(program_.intro()->isHidden());
  }

  // The row carries only an index into kControls, as an int needs no meta-type registration while
  // Control would. Rows are named window and control, such as "pla.greP", so a failure tells which
  // one it was.
  void controls_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(kControls)); ++i) {
      QTest::newRow(QByteArray(kControls[i].window) + "." + kControls[i].name) << i;
    }
  }

  void controls() {
    QFETCH(int, index);
    const Control& c = kControls[index];
    QWidget* window = windowNamed(c.window);
    auto* w = find(window, c.name);
    QVERIFY2(w != nullptr, c.name);
    // geometry() is relative to the parent widget, so the table's places are too. A negative top,
    // as in the board's Image1 at -120, is a picture that starts above its parent's edge.
    QCOMPARE(w->geometry(), rectTw(c.left, c.top, c.width, c.height));
    if (c.caption != nullptr) QCOMPARE(textOf(w), QString::fromLatin1(c.caption));
    // isHidden() tells whether the control itself was hidden, whatever its window's state.
    // isVisible() would not do: the title and player-count windows are hidden by now, and it would
    // be false for all their controls.
    QCOMPARE(!w->isHidden(), c.shown);
    QCOMPARE(w->isEnabled(), c.enabled);
    QVERIFY2(textFits(w), qPrintable(textOf(w) + " does not fit its box"));
  }

  void windows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("commandName");
    QTest::addColumn<QKeySequence>("key");
    // The client area's size before maximising, without the menu bar. It is only the first choice:
    // windows() expects another size where the scene does not fit in it.
    QTest::addColumn<QSize>("restored");
    QTest::addColumn<unsigned>("back");
    QTest::newRow("intro") << "intr"
                           << "BRINDOR"
                           << "Press F2 to skip the introduction"
                           << "Skip Intro"
                           << "SKP" << QKeySequence(Qt::Key_F2) << QSize(px(10710), px(8715))
                           << 0x000000U;  // skipped before its first step
    QTest::newRow("title") << "st"
                           << "Snakes And Ladders"
                           << "Press F3 to end this program"
                           << "Exit"
                           << "AGJS" << QKeySequence(Qt::Key_F3) << QSize(px(13110), px(9495))
                           << 0x00C000U;
    QTest::newRow("count") << "strt"
                           << "Player Selection"
                           << "Press F3 to end this program"
                           << "Exit"
                           << "dja" << QKeySequence(Qt::Key_F3) << QSize(px(4680), px(3090))
                           << 0x00C000U;
    // The size is far smaller than what the window holds: dice1 alone reaches 11280 + 3360 = 14640
    // twips across, against 4680. The player-count window is alike, its Label1 ending at 9135. A
    // scene that covers its controls thus takes the second branch of the size check in windows().
    QTest::newRow("board") << "pla"
                           << "Snakes And Ladders"
                           << "Press F3 to end this program"
                           << "Exit"
                           << "adf" << QKeySequence(Qt::Key_F3) << QSize(px(4680), px(3090))
                           << 0x00C000U;
  }

  void windows() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, menu);
    QFETCH(QString, command);
    QFETCH(QString, commandName);
    QFETCH(QKeySequence, key);
    QFETCH(QSize, restored);
    QFETCH(unsigned, back);
    // The cast gives null both when no window has the name and when the window is no GameWindow,
    // so the next check covers both.
    auto* window = qobject_cast<screens::GameWindow*>(windowNamed(qPrintable(name)));
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), caption);
    const QList<QAction*> entries = window->menuBar()->actions();
    // A failed QCOMPARE returns from the test, so front() below is never called on an empty list.
    // The same holds for the menu's own actions.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.front()->text(), menu);
    QCOMPARE(entries.front()->menu()->actions().size(), 1);
    QAction* action = entries.front()->menu()->actions().front();
    // It has to be the very same action and not just one with equal text, because cleanupTestCase
    // ends the program through command().
    QCOMPARE(action, window->command());
    QCOMPARE(action->text(), command);
    QCOMPARE(action->objectName(), commandName);
    QCOMPARE(action->shortcut(), key);
    // The client area the window had before it was maximised: the rules' size where it holds
    // the scene, else the whole scene at its own size with a margin for the focus frame.
    const QSize restoredClient =
        window->normalGeometry().size() - QSize(0, window->menuBar()->sizeHint().height());
    const QSize scene = window->sceneSize();
    // Both sides must hold the scene. If only one is too small, the whole size comes from the
    // scene, not just that side.
    if (restored.width() >= scene.width() && restored.height() >= scene.height()) {
      QCOMPARE(restoredClient, restored);
    } else {
      // The margin is added once to the width and once to the height, not for each of the four
      // edges.
      const int margin = screens::FocusFrame::kInnerWidth + screens::FocusFrame::kOuterWidth + 1;
      QCOMPARE(restoredClient, scene + QSize(margin, margin));
    }
    // A bit test, since the state can carry other flags beside the maximised one.
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QCOMPARE(screens::toBgr(window->client()->palette().color(QPalette::Window)), back);
  }

  void colours() {
    // Reads the colour set in the palette, not the pixels drawn, so it works for the hidden
    // windows as well.
    auto colour = [](QWidget* w, QPalette::ColorRole role) {
      return screens::toBgr(w->palette().color(role));
    };
    QCOMPARE(colour(find(title_, "lab"), QPalette::WindowText), screens::kBlue);
    QCOMPARE(colour(find(count_, "pl2"), QPalette::Window), screens::kLightYellow);
    QCOMPARE(colour(find(board_, "pl"), QPalette::Window), screens::kLightYellow);
    // A label paints its Window colour only when it fills its background. Without this the palette
    // could be right and the yellow never seen.
    QVERIFY(find(board_, "pl")->autoFillBackground());
    QFont lab = find(title_, "lab")->font();
    QVERIFY(lab.bold() && lab.italic());
    QVERIFY(find(count_, "lbl")->font().bold() && find(count_, "lbl")->font().italic());
    QVERIFY(find(title_, "Label3")->font().bold());
    QVERIFY(!find(title_, "Label4")->font().bold());
  }

  // The rows are picked where the numbering turns. Squares 1 to 10 run left to right, 11 stands
  // above 10 at the same left of 10200, and 20 comes back above 1 at 1560. Rows are not evenly
  // spaced: 9600 to 8520 is 1080 twips, but 8520 to 7560 is 960, so the tops cannot be worked out
  // from a single step.
  void anchors_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << "thes1" << 1560 << 9600;
    QTest::newRow("10") << 10 << "thes10" << 10200 << 9600;
    QTest::newRow("11") << 11 << "thes11" << 10200 << 8520;
    QTest::newRow("20") << 20 << "thes20" << 1560 << 8520;
    QTest::newRow("21") << 21 << "thes21" << 1560 << 7560;
    QTest::newRow("64") << 64 << "thes64" << 4440 << 3360;
    // The one row whose name breaks the "thes" pattern. Its place is regular: 4440, 5400 and 6360
    // for squares 64 to 66, a step of 960.
    QTest::newRow("65") << 65 << "Command36" << 5400 << 3360;
    QTest::newRow("66") << 66 << "thes66" << 6360 << 3360;
    QTest::newRow("100") << 100 << "thes100" << 1560 << 240;
  }

  void anchors() {
    // A piece shown on a square stands at the square's anchor, under the anchor's name.
    QFETCH(int, square);
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(int, top);
    QCOMPARE(QString::fromStdString(geometry::anchorName(square)), name);
    QCOMPARE(geometry::anchorOf(square), (geometry::Point{left, top}));
    for (Piece p : {Piece::red, Piece::green}) {
      portOf(*board_).showPiece(p, square);
      // Only the top left corners are compared, so the 495 by 375 has no effect on the result. The
      // pieces have sizes of their own, redP being 405 by 660.
      QCOMPARE(pieceOf(*board_, p)->geometry().topLeft(), rectTw(left, top, 495, 375).topLeft());
    }
  }

  void theAnchorsAreNoWidgets() {
    // The squares' anchors are the geometry's table: no hidden control for each, which would
    // cost memory and an accessible object a square. The board's only buttons are its two.
    QVERIFY(board_->findChild<QWidget*>("thes1") == nullptr);
    QVERIFY(board_->findChild<QWidget*>("Command36") == nullptr);
    // findChildren searches at every depth, so a button added inside a nested widget would be
    // counted too.
    QCOMPARE(board_->findChildren<QPushButton*>().size(), 2);
    for (int square = 1; square <= 100; ++square) {
      portOf(*board_).showPiece(Piece::blue, square);
      // The expected place comes from the same table the geometry uses, so this loop shows that
      // the piece follows the table on all hundred squares. The table's own numbers are held to
      // fixed values in anchors().
      const geometry::Point at = geometry::anchorOf(square);
      QCOMPARE(pieceOf(*board_, Piece::blue)->geometry().topLeft(),
               rectTw(at.left, at.top, 495, 375).topLeft());
    }
  }

  void theBoardHasItsEightTimers() {
    // Running or stopped as the rules have them; a running timer with nothing to do is parked.
    // Every timer ticks each millisecond but the roll's frames, 31 ms each, so that they are seen.
    const char* running[] = {"redm", "bluem", "yelm", "grem", "timer2", "timstr"};
    const char* stopped[] = {"timcheck", "rollit"};
    for (const char* name : running) {
      auto* timer = board_->findChild<QTimer*>(name);
      if (timer == nullptr) timer = timerNamed(name);
      // A running timer may be parked, so its isActive() is not asked for; runningOf tells whether
      // it counts as running. The stopped timers below must be off in both ways.
      QVERIFY2(timer != nullptr && timer->interval() == 1 && runningOf(*board_, timerCalled(name)),
               name);
    }
    for (const char* name : stopped) {
      auto* timer = timerNamed(name);
      // The string_view makes this a comparison of characters; == on two plain char pointers would
      // compare addresses.
      const int interval = std::string_view(name) == "rollit" ? 31 : 1;
      QVERIFY2(timer != nullptr && !timer->isActive() && timer->interval() == interval &&
                   !runningOf(*board_, timerCalled(name)),
               name);
    }
  }

  void cleanupTestCase() {
    Answerer answerer;
    // The same action the F3 shortcut is tied to, so the program ends here as it does for a
    // player.
    program_.board()->command()->trigger();
    QVERIFY(program_.ended());
    settleAfterEnd();
  }

 private:
  // Reads the name of each window in turn, so all four pointers must be set: it can be used only
  // once initTestCase has passed. The casts give the braced list one common type.
  QWidget* windowNamed(const char* name) {
    for (QWidget* w : {static_cast<QWidget*>(program_.intro()), static_cast<QWidget*>(title_),
                       static_cast<QWidget*>(count_), static_cast<QWidget*>(board_)}) {
      if (w->objectName() == QLatin1String(name)) return w;
    }
    return nullptr;
  }
  static Timer timerCalled(const char* name) {
    // Walks the enum by number, which relies on its values running from 0 to kTimerCount - 1
    // without gaps.
    for (int t = 0; t < kTimerCount; ++t) {
      if (timerName(static_cast<Timer>(t)) == name) return static_cast<Timer>(t);
    }
    // A name that matches nothing also ends here, so the result alone does not show that the name
    // was found.
    return Timer::absentHider;
  }
  QTimer* timerNamed(const char* name) {
    for (int t = 0; t < kTimerCount; ++t) {
      QTimer& timer = timerOf(*board_, static_cast<Timer>(t));
      if (timer.objectName() == QLatin1String(name)) return &timer;
    }
    return nullptr;
  }

  // Declared before program_, so it is constructed first and destroyed last, and is there for the
  // program's whole life.
  Answerer answerer_;
  screens::Program program_;
  // Null until initTestCase fills them in; this class uses the windows but never deletes them.
  screens::TitleScreen* title_ = nullptr;
  screens::PlayerCountScreen* count_ = nullptr;
  screens::BoardScreen* board_ = nullptr;
};

SNL_SCREEN_TEST_MAIN(Layout)
#include "layout_test.moc"
