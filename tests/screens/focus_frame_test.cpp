// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard focus seen on every screen: each control that takes the focus (the title's
// button, the three option buttons and Confirm, "Let's Start!" and "Roll the Die!"), as drawn on
// its window, differs from itself unfocused by a line all round it that stands out from what
// was there. Read from the client area's pixels with and without the focus, under the light
// scheme and a dark one; CMakeLists runs it at 1x and 2x, and under a real desktop's dark theme.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "harness.h"
#include "pixels.h"

using namespace snl;
using namespace snl::testing;

namespace {

// A line a player sees: every pixel of it changed by a contrast of at least 3 to 1 (the
// least a focus indicator should change), at least two logical pixels thick.
constexpr double kSeen = 3.0;
constexpr int kThickness = 2;
// How far from the control's edge, inside or out, the line may run, in logical pixels.
constexpr int kReach = 5;

// What is missing of a frame around `control` (logical, in the grabs' coordinates): the
// places along each side where fewer than two logical pixels changed enough across the edge.
QString frameProblem(const QImage& focused, const QImage& unfocused, const QRect& control) {
  const qreal ratio = focused.devicePixelRatio();
  const QRect device(qRound(control.x() * ratio), qRound(control.y() * ratio),
                     qRound(control.width() * ratio), qRound(control.height() * ratio));
  const int reach = qRound(kReach * ratio);
  const int needed = qRound(kThickness * ratio);
  const auto changed = [&](int x, int y) {
    if (!focused.rect().contains(x, y)) return false;
    return contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= kSeen;
  };
  // Across the edge at one place along a side: count the changed pixels.
  const auto across = [&](int fromX, int fromY, int stepX, int stepY) {
    int count = 0;
    for (int i = -reach; i < reach; ++i) count += changed(fromX + i * stepX, fromY + i * stepY);
    return count;
  };
  QStringList gaps;
  const auto side = [&](const char* name, int length, auto at) {
    int missing = 0;
    for (int i = 0; i < length; ++i) missing += at(i) < needed;
    if (missing > 0) gaps << QStringLiteral("%1 side: %2 of %3").arg(name).arg(missing).arg(length);
  };
  side("top", device.width(), [&](int i) { return across(device.left() + i, device.top(), 0, 1); });
  side("bottom", device.width(),
       [&](int i) { return across(device.left() + i, device.bottom(), 0, -1); });
  side("left", device.height(),
       [&](int i) { return across(device.left(), device.top() + i, 1, 0); });
  side("right", device.height(),
       [&](int i) { return across(device.right(), device.top() + i, -1, 0); });
  return gaps.join(QStringLiteral(", "));
}

// A scheme such as a dark desktop theme gives the application.
QPalette darkScheme() {
  QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  return dark;
}

// The window's client area with the focus on `control`, and without it.
struct Grabs {
  QImage focused, unfocused;
};
std::optional<Grabs> grabsOf(screens::GameWindow* window, QWidget* control) {
  window->activateWindow();
  if (!waitFor([window] { return window->isActiveWindow(); })) return std::nullopt;
  control->setFocus(Qt::OtherFocusReason);
  if (!waitFor([control] { return control->hasFocus(); })) return std::nullopt;
  QCoreApplication::processEvents();
  Grabs out;
  out.focused = grabbed(window->client());
  control->clearFocus();
  QCoreApplication::processEvents();
  out.unfocused = grabbed(window->client());
  control->setFocus(Qt::OtherFocusReason);
  return out;
}

}  // namespace

class FocusFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void theFocusedControlIsFramedOnEveryScreen_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("the desktop's scheme") << false;
    QTest::newRow("a dark scheme") << true;
  }

  void theFocusedControlIsFramedOnEveryScreen() {
    QFETCH(bool, dark);
    if (qEnvironmentVariableIsSet("SNL_EXPECT_DARK_DESKTOP")) {
      QVERIFY2(QApplication::palette().color(QPalette::Window).lightnessF() < 0.4,
               "the desktop's theme gave no dark scheme");
    }
    const QPalette desktop = QApplication::palette();
    if (dark) QApplication::setPalette(darkScheme());
    Answerer answerer;
    screens::Program program;
    QStringList problems;
    const auto check = [&](screens::GameWindow* window, const char* name) {
      auto* control = find(window, name);
      if (control == nullptr) {
        problems << QStringLiteral("no %1").arg(QLatin1String(name));
        return;
      }
      const auto grabs = grabsOf(window, control);
      if (!grabs) {
        problems << QStringLiteral("%1 takes no focus").arg(QLatin1String(name));
        return;
      }
      const QString problem = frameProblem(grabs->focused, grabs->unfocused, control->geometry());
      if (!problem.isEmpty()) {
        problems << QStringLiteral("%1 on %2: no frame seen on the %3")
                        .arg(QLatin1String(name), window->objectName(), problem);
      }
    };

    screens::TitleScreen* title = skipIntro(program);
    QVERIFY(title != nullptr);
    timerOf(*title).stop();  // the face keeps its colour between the two pictures
    check(title, "com");
    auto* count = play(program);
    QVERIFY(count != nullptr);
    for (const char* name : {"pl2", "pl3", "pl4", "Command1"}) check(count, name);
    auto* board = confirm(program, 2);
    QVERIFY(board != nullptr);
    check(board, "beg");
    find<QPushButton>(board, "beg")->click();
    auto* roll = find<QPushButton>(board, "roll");
    QVERIFY(waitFor([roll] { return roll->isEnabled(); }));
    check(board, "roll");
    program.end();
    QApplication::setPalette(desktop);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

SNL_SCREEN_TEST_MAIN(FocusFrameTest)
#include "focus_frame_test.moc"
