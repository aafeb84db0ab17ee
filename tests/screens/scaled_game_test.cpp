// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board laid out smaller than the rules' size: the pieces drawn on the squares the engine
// holds through a whole game, every ladder and snake, and a window moved between screens of
// other sizes and pixel ratios and restored in the middle of a game. Each check reads the drawn
// picture: the piece is found where it is drawn, and the board picture tells which square that is.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <random>

#include "board_art.h"
#include "board_geometry.h"
#include "harness.h"
#include "pixels.h"
#include "rule_table.h"

using namespace snl;
using namespace snl::testing;

namespace {

constexpr Piece kPieces[] = {Piece::red, Piece::blue, Piece::yellow, Piece::green};
constexpr int GameState::*kPlaces[] = {&GameState::redplace, &GameState::blueplace,
                                       &GameState::yelplace, &GameState::greplace};

QLabel* boardPicture(screens::BoardScreen* board) {
  return board->client()->findChild<QLabel*>(QStringLiteral("Image1"));
}

// The square of the board picture under a point of the client area, 0 for none.
int squareUnder(screens::BoardScreen* board, QPointF at) {
  QLabel* picture = boardPicture(board);
  const double perPixel = picture->width() / double(art::kBoardWidth);
  return art::squareAt({(at.x() - picture->x()) / perPixel, (at.y() - picture->y()) / perPixel});
}

// Where a piece is drawn: the square under its top left corner, provided that its colour is seen
// there in the grab (a piece under another one on the same square is not seen, and not asked for).
QString drawnProblem(screens::BoardScreen* board, const QImage& grab, int index, int square) {
  QLabel* piece = pieceOf(*board, kPieces[index]);
  const QString name = piece->objectName();
  if (piece->isHidden()) return name + QStringLiteral(" hidden");
  const QRect g = piece->geometry();
  if (!board->client()->rect().contains(g)) return name + QStringLiteral(" cut off");
  const int under = squareUnder(board, QPointF(g.x() + 0.5, g.y() + 0.5));
  if (under != square) {
    return name + QStringLiteral(" drawn on square %1, the engine holds %2").arg(under).arg(square);
  }
  bool covered = false;
  for (Piece other : kPieces) {
    QLabel* o = pieceOf(*board, other);
    if (o != piece && !o->isHidden() && o->geometry().intersects(g)) covered = true;
  }
  if (covered) return {};
  // The piece's own picture is what the grab shows there: a pawn on its grey ground, not the
  // white of the board.
  const QImage shown = piece->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal ratio = grab.devicePixelRatio();
  const QPoint origin(qRound(g.x() * ratio), qRound(g.y() * ratio));
  double sum = 0;
  int count = 0;
  for (int y = 0; y < shown.height() && origin.y() + y < grab.height(); ++y) {
    for (int x = 0; x < shown.width() && origin.x() + x < grab.width(); ++x) {
      sum +=
          distance(QColor(shown.pixel(x, y)), QColor(grab.pixel(origin.x() + x, origin.y() + y)));
      ++count;
    }
  }
  if (count == 0 || sum / count > 12) {
    return name + QStringLiteral(" not seen at its place (%1)").arg(count == 0 ? -1 : sum / count);
  }
  return {};
}

// Every seated piece drawn on the square its colour's place names (a piece yet to move stands
// beside the board).
QStringList piecesProblems(screens::BoardScreen* board) {
  QStringList problems;
  const QImage grab = grabbed(board->client());
  const GameState& state = gameOf(*board).state();
  for (int i = 0; i < state.players; ++i) {
    const int place = state.*kPlaces[i];
    if (place < 1 || place > 100) continue;
    const QString problem = drawnProblem(board, grab, i, place);
    if (!problem.isEmpty()) problems << problem;
  }
  return problems;
}

// Whether every seated piece the engine moved stands at its square's anchor: the mover is done.
bool piecesSettled(screens::BoardScreen* board) {
  const GameState& state = gameOf(*board).state();
  for (int i = 0; i < state.players; ++i) {
    const int place = state.*kPlaces[i];
    if (place > 100) return false;
    if (place < 1) continue;
    const geometry::Point a = geometry::anchorOf(place);
    if (pieceOf(*board, kPieces[i])->pos() != board->scale().at(a)) return false;
  }
  return true;
}

// What of the scene leaves the client area.
QStringList cut(screens::GameWindow* window) {
  QStringList out;
  const QRect area = window->client()->rect();
  for (QWidget* c :
       window->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (c->isHidden()) continue;
    const bool board = c->objectName() == QLatin1String("Image1");
    if (!(board ? area.adjusted(0, -9, 0, 0) : area).contains(c->geometry()))
      out << c->objectName();
  }
  return out;
}

// Moves the window to `screen`, maximised there, and waits until it has laid its scene out anew.
bool moveTo(screens::GameWindow* window, QScreen* screen) {
  window->showNormal();
  window->windowHandle()->setScreen(screen);
  window->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
  window->showMaximized();
  return waitFor([window, screen] {
    return window->screen()->name() == screen->name() &&
           window->frameGeometry().size() == screen->availableGeometry().size() &&
           window->client()->height() > 100;
  });
}

}  // namespace

class ScaledGame : public QObject {
  Q_OBJECT

 private slots:
  // On a netbook's screen: a whole game, rolled on the real button, each move checked.
  void aWholeGameOnASmallScreen() {
    Answerer answerer;
    AtBoard at(4, answerer);
    screens::BoardScreen* board = at.board;
    QVERIFY(board != nullptr);
    QVERIFY2(board->scale().factor() < 1.0, "the screen holds the board at the rules' size");
    auto* beg = find<QPushButton>(board, "beg");
    auto* roll = find<QPushButton>(board, "roll");
    beg->click();
    int moves = 0;
    int jumps = 0;
    std::mt19937 player(4);
    for (int clicks = 0; !at.program.ended() && clicks < 20000; ++clicks) {
      QVERIFY(waitFor([&] {
        return at.program.ended() ||
               (roll->isEnabled() && screens::openMessageBoxes() == 0 && piecesSettled(board));
      }));
      if (at.program.ended()) break;
      const QStringList problems = piecesProblems(board);
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
      // A player clicks a moment later each time, not on the beat of the last roll: a robot's
      // steady clicks can roll the same value again and again, and bounce off the goal forever.
      QTest::qWait(std::uniform_int_distribution<int>(0, 40)(player));
      const std::size_t before = answerer.seen.size();
      roll->click();
      if (answerer.seen.size() > before) {
        ++moves;
      } else {
        QTest::qWait(2);  // a click before the order is decided does nothing: let timcheck tick
      }
      QVERIFY(waitFor(
          [&] { return at.program.ended() || !timerOf(*board, Timer::rollFrames).isActive(); }));
      // Ladders and snakes show a message of their own beside the roll's two.
      QVERIFY(waitFor([&] { return at.program.ended() || piecesSettled(board); }));
      if (answerer.seen.size() > before + 2) ++jumps;
    }
    const GameState& state = gameOf(*board).state();
    QVERIFY2(at.program.ended(), qPrintable(QStringLiteral("%1 rolls; phase %2, places %3 %4 %5 %6")
                                                .arg(moves)
                                                .arg(state.phase)
                                                .arg(state.redplace)
                                                .arg(state.blueplace)
                                                .arg(state.yelplace)
                                                .arg(state.greplace)));
    qInfo("%d rolls, %d with a ladder, a snake or an overshoot, at %g", moves, jumps,
          board->scale().factor());
    settleAfterEnd();
  }

  // Each ladder and snake of the rule table, its end drawn where the engine puts the piece.
  void everyLadderAndSnakeEndsOnItsSquare_data() {
    QTest::addColumn<int>("from");
    for (int from : {14, 20, 37, 67, 89, 38, 55, 65, 73, 97}) {
      QTest::newRow(qPrintable(QString::number(from))) << from;
    }
  }
  void everyLadderAndSnakeEndsOnItsSquare() {
    QFETCH(int, from);
    Answerer answerer;
    AtBoard at(2, answerer);
    screens::BoardScreen* board = at.board;
    QVERIFY(board != nullptr && board->scale().factor() < 1.0);
    const Effect effect = lookup(from);
    QVERIFY(effect.kind == Square::ladder || effect.kind == Square::snake);
    stateOf(*board).redplace = from;
    QVERIFY(waitFor(
        [&] { return gameOf(*board).state().redplace == effect.to && piecesSettled(board); }));
    const QStringList problems = piecesProblems(board);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    at.program.end();
    settleAfterEnd();
  }

  // Moved from a large screen to a netbook's, restored, to a screen of twice the pixels and
  // back, during a game: the pieces stay on their squares and nothing is cut.
  void aWindowMovedBetweenScreensKeepsItsPieces() {
    QList<QScreen*> screens;
    for (const char* name : {"large", "netbook", "hidpi"}) {
      for (QScreen* s : QGuiApplication::screens()) {
        if (s->name() == QLatin1String(name)) screens << s;
      }
    }
    QVERIFY2(screens.size() == 3, "the test needs its three screens (screen-two.json)");
    Answerer answerer;
    AtBoard at(3, answerer);
    screens::BoardScreen* board = at.board;
    QVERIFY(board != nullptr);
    QCOMPARE(board->screen()->name(), screens[0]->name());
    QCOMPARE(board->scale().factor(), 1.0);
    const auto layout = [board] {
      QMap<QString, QRect> places;  // every control but the pieces, which the game moves
      for (QWidget* c :
           board->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!c->objectName().endsWith(QLatin1Char('P'))) places[c->objectName()] = c->geometry();
      }
      return places;
    };
    const QMap<QString, QRect> rulesLayout = layout();
    // The layout holds every control the board placed, wherever it sits among the widgets.
    QStringList placed;
    for (QWidget* c : board->client()->findChildren<QWidget*>()) {
      if (!board->twipsOf(c).isNull() && !c->objectName().endsWith(QLatin1Char('P'))) {
        placed << c->objectName();
      }
    }
    placed.sort();
    QVERIFY(!placed.isEmpty());
    QCOMPARE(rulesLayout.keys(), placed);

    GameState& state = stateOf(*board);
    state.redplace = 23;
    state.blueplace = 57;
    state.yelplace = 100 - 9;
    QVERIFY(waitFor([&] { return piecesSettled(board); }));
    QVERIFY(piecesProblems(board).isEmpty());

    struct Step {
      const char* what;
      int screen;
      bool restore;
    };
    for (const Step& step :
         {Step{"to the netbook", 1, false}, Step{"restored", 1, true},
          Step{"to a screen of twice the pixels", 2, false}, Step{"back", 0, false}}) {
      if (step.restore) {
        // Restored, the window takes the largest size the netbook's work area holds.
        const QSize maximised = board->client()->size();
        board->showNormal();
        QVERIFY(waitFor([&] {
          return !(board->windowState() & Qt::WindowMaximized) &&
                 board->client()->height() <= maximised.height() &&
                 board->client()->width() <= maximised.width();
        }));
      } else {
        QVERIFY2(moveTo(board, screens[step.screen]), step.what);
      }
      QVERIFY(waitFor([&] { return piecesSettled(board); }));
      const QStringList problems = piecesProblems(board) + cut(board);
      QVERIFY2(problems.isEmpty(),
               qPrintable(QString::fromLatin1(step.what) + QStringLiteral(": ") +
                          problems.join(QLatin1Char('\n'))));
      QVERIFY2(step.screen == 0 ? board->scale().factor() == 1.0 : board->scale().factor() < 1.0,
               step.what);
      // A piece that moves now lands on its square at the new scale (written through stateOf,
      // which wakes the movers as a roll would).
      stateOf(*board).redplace += 1;
      QVERIFY(waitFor([&] { return piecesSettled(board); }));
      QVERIFY2(piecesProblems(board).isEmpty(), step.what);
      // The pictures are made for the screen's device pixels.
      const qreal ratio = boardPicture(board)->pixmap().devicePixelRatio();
      QCOMPARE(ratio, board->devicePixelRatioF());
      QCOMPARE(ratio, step.screen == 2 ? 2.0 : 1.0);
    }
    // Back on the large screen, the rules' layout once more, pixel for pixel.
    QCOMPARE(layout(), rulesLayout);
    at.program.end();
    settleAfterEnd();
  }
};

SNL_SCREEN_TEST_MAIN(ScaledGame)
#include "scaled_game_test.moc"
