// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's boxes on a real X server under a real window manager (scripts/with-desktop.sh),
// read back from the X server as the window manager placed and framed them: every box leaves
// the die whole, and a ladder's, snake's or overshoot's box the square its piece stands on and
// the one it goes to as well, on the work area of the screen; no box can be minimised or
// maximised, each is a dialog of the board with its title; and a board minimised with a box
// open comes back with it.
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <optional>

#include "die.h"
#include "harness.h"
#include "rule_table.h"
#include "start_order.h"
#include "turn_cycle.h"
#include "x_tools.h"

using namespace snl;
using namespace snl::testing;

namespace {

// A window as the X server has it: its frame (its own area grown by the frame the window
// manager drew, _NET_FRAME_EXTENTS), whether it is viewable, and its properties.
struct XWindow {
  QRect frame;
  bool viewable = false;
  bool framed = false;
  QString properties;
};

XWindow xWindow(WId id) {
  const QString wid = QStringLiteral("0x%1").arg(id, 0, 16);
  const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), wid});
  const auto number = [&info](const char* label) {
    const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
    return re.match(info).captured(1).toInt();
  };
  XWindow w;
  w.viewable = info.contains(QStringLiteral("Map State: IsViewable"));
  w.properties = run(QStringLiteral("xprop"), {QStringLiteral("-id"), wid});
  QRect client(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
               number("Height"));
  const QRegularExpressionMatch extents =
      QRegularExpression(
          QStringLiteral("_NET_FRAME_EXTENTS\\(CARDINAL\\) = (\\d+), (\\d+), (\\d+), "
                         "(\\d+)"))
          .match(w.properties);
  w.framed = extents.hasMatch();
  if (w.framed) {
    client.adjust(-extents.captured(1).toInt(), -extents.captured(3).toInt(),
                  extents.captured(2).toInt(), extents.captured(4).toInt());
  }
  w.frame = client;
  return w;
}

// The root window's work area: the screen less the desktop's bars.
QRect workArea() {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
          .match(run(QStringLiteral("xprop"),
                     {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
  return m.hasMatch() ? QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                              m.captured(4).toInt())
                      : QRect();
}

// The window manager's name, as it announces itself.
QString windowManager() {
  const QString check = run(QStringLiteral("xprop"),
                            {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  const QString id =
      QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(check).captured(1);
  return QRegularExpression(QStringLiteral("= \"([^\"]*)\""))
      .match(
          run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")}))
      .captured(1);
}

// Waits until the window manager has framed and placed a window that is mapped, and it no longer
// moves.
std::optional<XWindow> settledX(QWidget* window) {
  std::optional<XWindow> last;
  int same = 0;
  const bool settled = waitFor([&] {
    const XWindow now = xWindow(window->winId());
    if (!now.viewable || !now.framed) {
      same = 0;
      return false;
    }
    same = last && last->frame == now.frame ? same + 1 : 0;
    last = now;
    return same >= 2;
  });
  if (!settled) return std::nullopt;
  return last;
}

// A rectangle of the board's client area on the X screen, in the screen's pixels.
QRect onXScreen(screens::BoardScreen& board, const XWindow& boardWindow, const QRect& inClient) {
  const qreal ratio = board.devicePixelRatioF();
  // The board's own area: its frame less the frame's extents, as xWindow grew it.
  const XWindow plain = [&] {
    XWindow w = boardWindow;
    const QRegularExpressionMatch e =
        QRegularExpression(QStringLiteral("_NET_FRAME_EXTENTS\\(CARDINAL\\) = (\\d+), (\\d+), "
                                          "(\\d+), (\\d+)"))
            .match(w.properties);
    w.frame.adjust(e.captured(1).toInt(), e.captured(3).toInt(), -e.captured(2).toInt(),
                   -e.captured(4).toInt());
    return w;
  }();
  const QPoint at = board.client()->mapTo(&board, inClient.topLeft());
  const QPoint topLeft(qFloor(at.x() * ratio), qFloor(at.y() * ratio));
  const QPoint bottomRight(qCeil((at.x() + inClient.width()) * ratio) - 1,
                           qCeil((at.y() + inClient.height()) * ratio) - 1);
  return QRect(topLeft, bottomRight).translated(plain.frame.topLeft());
}

QString text(std::string_view s) {
  return q(s);
}

}  // namespace

class BoxPlacement : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  // A game's beginning, a few rolls of the race, then a ladder, a snake and an overshoot of
  // each kind set up for red: every box, checked as the X server has it.
  void everyBoxOfTheBoardLeavesTheDieAndThePieceWhole() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "this test reads the boxes back from an X server: run it under with-desktop.sh");
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(at.board != nullptr);
    board_ = at.board;
    // The window manager announces its work area a moment after it has started: on a busy
    // machine, later than the board opens.
    QRect work;
    QVERIFY2(waitFor([&] {
               work = workArea();
               return work.isValid();
             }),
             "the window manager announces no work area");
    // Each box is checked while it is open, then answered.
    std::optional<Piece> about;
    answerer.whileOpen = [&](QMessageBox* box) { checkBox(box, about, work); };
    const auto ready = [&] {
      Game& game = gameOf(*board_);
      return find<QPushButton>(board_, "roll")->isEnabled() && game.openMessages() == 0 &&
             !game.decisionPending() && !game.moveUnresolved();
    };

    QTest::mouseClick(find<QPushButton>(board_, "beg"), Qt::LeftButton);
    QVERIFY(waitFor(ready));
    // The contest, then two rolls of the race (a ladder or snake that a roll finds is checked
    // as the moving piece's).
    int raceRolls = 0;
    for (int roll = 0; roll < 16 && raceRolls < 2 && problems_.isEmpty(); ++roll) {
      const GameState before = gameOf(*board_).state();
      about = before.phase == 2 ? std::optional(seatOf(before.selected)->piece) : std::nullopt;
      QTest::mouseClick(find<QPushButton>(board_, "roll"), Qt::LeftButton);
      QVERIFY(waitFor(ready));
      raceRolls += before.phase == 2 ? 1 : 0;
    }
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    QCOMPARE(raceRolls, 2);

    // Red stands on the first square, then is put on the second: a ladder, a snake or an
    // overshoot, near the die and far from it.
    struct Move {
      int from;
      int to;
    };
    about = Piece::red;
    QLabel* red = pieceOf(*board_, Piece::red);
    for (const Move move :
         {Move{71, 73}, Move{90, 89}, Move{12, 14}, Move{99, 101}, Move{98, 103}}) {
      stateOf(*board_).redplace = move.from;
      QVERIFY(waitFor(
          [&] { return red->pos() == anchorRectOf(*board_, move.from).topLeft() && ready(); }));
      stateOf(*board_).redplace = move.to;
      QVERIFY(waitFor([&] { return ready(); }));
      QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    }
    qInfo("%s", qPrintable(seen_.join(QLatin1Char('\n'))));
    QVERIFY2(endOfRoll_ >= 4, "fewer than four end-of-roll boxes");
    QVERIFY2(ladders_ >= 2 && snakes_ >= 2 && overshoots_ >= 2,
             "not every kind of box of a move was seen");
    QVERIFY2(minimised_, "no box was seen through a minimised board");
    at.program.end();
  }

 private:
  // Checks one open box: where the window manager put it, its hints, and, the first time a
  // box of a move is open, that a minimised board comes back with it.
  void checkBox(QMessageBox* box, std::optional<Piece> about, const QRect& work) {
    const std::optional<XWindow> boxWindow = settledX(box);
    const std::optional<XWindow> boardWindow = settledX(board_);
    if (!boxWindow || !boardWindow) {
      problems_ << QStringLiteral("\"%1\" was never mapped and framed").arg(box->text());
      return;
    }
    const QString what = box->text();
    const bool ofAMove = what == text(kLadderMessage) || what == text(kSnakeMessage) ||
                         what == text(kOvershootMessage);
    if (what.startsWith(QString::fromUtf8(boxes::kGotHead))) ++endOfRoll_;
    ladders_ += what == text(kLadderMessage) ? 1 : 0;
    snakes_ += what == text(kSnakeMessage) ? 1 : 0;
    overshoots_ += what == text(kOvershootMessage) ? 1 : 0;

    QRect die;
    for (int pips = 1; pips <= 6; ++pips) die |= faceOf(*board_, pips)->geometry();
    std::vector<std::pair<QString, QRect>> kept{{QStringLiteral("the die"), die}};
    if (ofAMove && about) {
      QLabel* piece = pieceOf(*board_, *about);
      kept.emplace_back(QStringLiteral("the piece"), piece->geometry());
      const int place = gameOf(*board_).state().*seats()[static_cast<std::size_t>(*about)].place;
      if (place >= 1 && place <= kGoal) {
        const QRect anchor = anchorRectOf(*board_, place);
        kept.emplace_back(QStringLiteral("square %1").arg(place),
                          QRect(anchor.topLeft(), anchor.size().expandedTo(piece->size())));
      }
    }
    const QRect frame = boxWindow->frame;
    seen_ << QStringLiteral("%1 at %2").arg(what, describe(frame));
    for (const auto& [name, rect] : kept) {
      const QRect onScreen = onXScreen(*board_, *boardWindow, rect);
      if (frame.intersects(onScreen)) {
        problems_ << QStringLiteral("\"%1\" at %2 covers %3 at %4")
                         .arg(what, describe(frame), name, describe(onScreen));
      }
    }
    if (!work.contains(frame)) {
      problems_ << QStringLiteral("\"%1\" at %2 is not on the work area %3")
                       .arg(what, describe(frame), describe(work));
    }

    // A dialog of the board, with its title, that can be closed and neither minimised nor
    // maximised: no such function in its Motif hints (flags, functions, decorations), and none
    // in the actions the window manager allows. Openbox alone offers minimise on every dialog
    // whatever its hints say (it never reads those two functions of the Motif hints), and
    // minimises the window the dialog belongs to with it.
    const QString& p = boxWindow->properties;
    const QRegularExpressionMatch motif =
        QRegularExpression(QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = (0x[0-9a-f]+), "
                                          "(0x[0-9a-f]+), (0x[0-9a-f]+)"))
            .match(p);
    constexpr uint kFunctions = 1;
    constexpr uint kDecorations = 2;
    constexpr uint kAll = 0x01;
    constexpr uint kMinimiseFunction = 0x08;
    constexpr uint kMaximiseFunction = 0x10;
    constexpr uint kMinimiseButton = 0x20;
    constexpr uint kMaximiseButton = 0x40;
    const auto hex = [&motif](int i) { return motif.captured(i).toUInt(nullptr, 16); };
    if (!motif.hasMatch() ||
        (hex(1) & (kFunctions | kDecorations)) != (kFunctions | kDecorations) ||
        (hex(2) & (kAll | kMinimiseFunction | kMaximiseFunction)) != 0 ||
        (hex(3) & (kAll | kMinimiseButton | kMaximiseButton)) != 0) {
      problems_ << QStringLiteral("\"%1\" has the Motif hints %2").arg(what, motif.captured(0));
    }
    const QString actions =
        QRegularExpression(QStringLiteral("_NET_WM_ALLOWED_ACTIONS\\(ATOM\\) = ([^\\n]*)"))
            .match(p)
            .captured(1);
    const bool minimiseAlways = windowManager() == QLatin1String("Openbox");
    if (actions.isEmpty() || (actions.contains(QStringLiteral("MINIMIZE")) && !minimiseAlways) ||
        actions.contains(QStringLiteral("MAXIMIZE")) ||
        !actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) {
      problems_ << QStringLiteral("\"%1\" allows: %2").arg(what, actions);
    }
    if (!p.contains(QStringLiteral("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG")) ||
        !p.contains(QStringLiteral("WM_TRANSIENT_FOR(WINDOW): window id # 0x%1")
                        .arg(board_->winId(), 0, 16)) ||
        !p.contains(QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(box->windowTitle())) ||
        !box->isModal()) {
      problems_ << QStringLiteral("\"%1\" is no modal dialog of the board titled \"%2\":\n%3")
                       .arg(what, box->windowTitle(), p);
    }
    if (ofAMove && !minimised_ && problems_.isEmpty()) minimiseAndRestore(box);
  }

  // The board minimised while the box is open: both come back (at once: box_minimise_test), the
  // box where it was.
  void minimiseAndRestore(QMessageBox* box) {
    minimised_ = true;
    const XWindow before = *settledX(box);
    const QString board = QString::number(board_->winId());
    run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), board});
    const std::optional<XWindow> after = settledX(box);
    if (!after || !xWindow(board_->winId()).viewable) {
      problems_ << QStringLiteral("the board came back without its box \"%1\"").arg(box->text());
    } else if (after->frame != before.frame) {
      problems_ << QStringLiteral("the box came back at %1, not at %2")
                       .arg(describe(after->frame), describe(before.frame));
    }
  }

  screens::BoardScreen* board_ = nullptr;
  QStringList problems_;
  QStringList seen_;
  int endOfRoll_ = 0;
  int ladders_ = 0;
  int snakes_ = 0;
  int overshoots_ = 0;
  bool minimised_ = false;
};

SNL_SCREEN_TEST_MAIN(BoxPlacement)
#include "box_placement_test.moc"
