// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// No box can take the game away: on a real X server under a real window manager
// (with-window-manager.sh: openbox, KWin or xfwm4), a box of the board is minimised as its
// title bar's button does (xdotool windowminimize: WM_CHANGE_STATE IconicState), then the board
// while the box is open. Some window managers offer the button whatever the box's hints say, and
// minimise the board with the box; a desktop without a taskbar has nothing to bring them back.
// Each time, the box and the board are back on the screen at once, as the X server has them
// (mapped, WM_STATE Normal), and stay there.
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "harness.h"
#include "x_tools.h"

using namespace snl;
using namespace snl::testing;

namespace {

QString wid(const QWidget* window) {
  return QStringLiteral("0x%1").arg(window->winId(), 0, 16);
}

// On the screen as the X server has it: mapped and viewable, and in the window manager's
// normal state (not iconic).
bool onScreen(const QWidget* window) {
  const QString id = wid(window);
  return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
             .contains(QStringLiteral("Map State: IsViewable")) &&
         run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_STATE")})
             .contains(QStringLiteral("window state: Normal"));
}

}  // namespace

class BoxMinimise : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void aMinimisedBoxOrBoardComesBackAtOnce() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "this test minimises windows on an X server: run it under with-window-manager.sh");
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(at.board != nullptr);
    answerer.answer = false;  // the board's box is answered below
    QStringList problems;
    bool looked = false;
    answerer.whileOpen = [&](QMessageBox* box) {
      looked = true;
      const auto both = [&] { return onScreen(box) && onScreen(at.board); };
      if (!waitFor(both)) {
        problems << QStringLiteral("the box and the board were never on the screen together");
      }
      // What the window manager offers on the box, for the log.
      qInfo("%s",
            qPrintable(run(QStringLiteral("xprop"), {QStringLiteral("-id"), wid(box),
                                                     QStringLiteral("_NET_WM_ALLOWED_ACTIONS")})
                           .trimmed()));
      for (QWidget* minimised : {static_cast<QWidget*>(box), static_cast<QWidget*>(at.board)}) {
        if (!problems.isEmpty()) break;
        const QString what =
            minimised == box ? QStringLiteral("the box") : QStringLiteral("the board");
        run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), wid(minimised)});
        // Back at once (a busy machine's "at once" given room), and staying back.
        if (!waitFor(both)) {
          problems << QStringLiteral("%1 minimised: the box %2, the board %3")
                          .arg(
                              what, onScreen(box) ? QStringLiteral("back") : QStringLiteral("gone"),
                              onScreen(at.board) ? QStringLiteral("back") : QStringLiteral("gone"));
        } else {
          QTest::qWait(500);
          if (!both()) problems << what + QStringLiteral(" minimised: back, then gone again");
        }
      }
      box->button(QMessageBox::Ok)->click();
    };
    QTest::mouseClick(find<QPushButton>(at.board, "beg"), Qt::LeftButton);
    QVERIFY(waitFor([&] { return looked && screens::openMessageBoxes() == 0; }, 60000));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The game goes on: the box answered, the board takes the next roll.
    QVERIFY(find<QPushButton>(at.board, "roll")->isEnabled());
    at.program.end();
  }
};

SNL_SCREEN_TEST_MAIN(BoxMinimise)
#include "box_minimise_test.moc"
