// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each of the rules' names stands for its own role on the real board: the timer named for a
// colour's mover moves that colour's piece, the piece named for a colour is drawn in that colour,
// and the place field named for a colour is the one its mover reads. The names are written out
// here, not taken from the program's table of names, which is what is checked.
#include <QLabel>
#include <QTimer>
#include <array>

#include "harness.h"
#include "pixels.h"
#include "rules_names.h"

using namespace snl;
using namespace snl::testing;

namespace {

enum class Hue { red, yellow, green, blue, none };

const char* hueName(Hue hue) {
  switch (hue) {
    case Hue::red:
      return "red";
    case Hue::yellow:
      return "yellow";
    case Hue::green:
      return "green";
    case Hue::blue:
      return "blue";
    case Hue::none:
      break;
  }
  return "no colour";
}

// The hue most of a picture's strongly coloured pixels have.
Hue mainHue(const QImage& image) {
  std::array<int, 4> counts{};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.hsvSaturationF() < 0.45 || c.valueF() < 0.3) continue;
      const int h = c.hsvHue();
      if (h < 20 || h >= 335) {
        ++counts[0];
      } else if (h >= 40 && h < 75) {
        ++counts[1];
      } else if (h >= 85 && h < 165) {
        ++counts[2];
      } else if (h >= 195 && h < 265) {
        ++counts[3];
      }
    }
  }
  const auto most = std::max_element(counts.begin(), counts.end());
  if (*most == 0) return Hue::none;
  // Clearly one colour: twice any other.
  for (const int& n : counts) {
    if (&n != &*most && 2 * n > *most) return Hue::none;
  }
  return static_cast<Hue>(most - counts.begin());
}

struct Role {
  const char* mover;  // the QTimer's object name
  const char* piece;  // the piece picture's object name
  const char* place;  // the game state's field
  Hue hue;
  int square;  // a plain square, a different one for each colour
};

const Role kRoles[] = {
    {"redm", "redP", "redplace", Hue::red, 5},
    {"bluem", "blueP", "blueplace", Hue::blue, 27},
    {"yelm", "yelP", "yelplace", Hue::yellow, 44},
    {"grem", "greP", "greplace", Hue::green, 76},
};

QTimer* timerNamed(screens::BoardScreen& board, const char* name) {
  for (int t = 0; t < kTimerCount; ++t) {
    QTimer& timer = timerOf(board, static_cast<Timer>(t));
    if (timer.objectName() == QLatin1String(name)) return &timer;
  }
  return nullptr;
}

// The field of the game state that goes by `name`.
int* placeField(GameState& state, const char* name) {
  for (const Field& field : kFields) {
    if (field.name == name && field.number != nullptr) return &(state.*field.number);
  }
  return nullptr;
}

}  // namespace

class NamedRoles : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  // Red, blue, yellow and green in a game for four: each piece stands at its start spot in its
  // own colour; when the timer named for its mover ticks, with the field named for its place
  // holding a square, that piece and no other goes to the square.
  void eachMoverMovesItsOwnPieceDrawnInItsColour() {
    Answerer answerer;
    AtBoard at(4, answerer);
    QVERIFY(at.board != nullptr);
    screens::BoardScreen& board = *at.board;
    const std::size_t boxesBefore = answerer.seen.size();  // "Get Ready"

    QStringList problems;
    for (const Role& role : kRoles) {
      auto* piece = find<QLabel>(&board, role.piece);
      QVERIFY2(piece != nullptr, role.piece);
      QVERIFY2(piece->isVisible(), role.piece);
      const Hue drawn = mainHue(grabbed(piece));
      if (drawn != role.hue) {
        problems << QStringLiteral("%1 is drawn in %2, not %3")
                        .arg(QLatin1String(role.piece), QLatin1String(hueName(drawn)),
                             QLatin1String(hueName(role.hue)));
      }
    }

    for (const Role& role : kRoles) {
      QTimer* mover = timerNamed(board, role.mover);
      QVERIFY2(mover != nullptr, role.mover);
      // A place written as the after-roll step writes it; then only this timer ticks.
      int* place = placeField(stateOf(board), role.place);
      QVERIFY2(place != nullptr, role.place);
      *place = role.square;
      for (int t = 0; t < kTimerCount; ++t) timerOf(board, static_cast<Timer>(t)).stop();
      std::array<QPoint, 4> before{};
      for (std::size_t i = 0; i < before.size(); ++i) {
        before[i] = find<QLabel>(&board, kRoles[i].piece)->pos();
      }
      QVERIFY(QMetaObject::invokeMethod(mover, "timeout", Qt::DirectConnection));

      for (std::size_t i = 0; i < before.size(); ++i) {
        const Role& other = kRoles[i];
        const QPoint now = find<QLabel>(&board, other.piece)->pos();
        if (&other == &role) {
          if (now != anchorRectOf(board, role.square).topLeft()) {
            problems << QStringLiteral("%1's tick with %2 at %3 left %4 at (%5, %6)")
                            .arg(QLatin1String(role.mover), QLatin1String(role.place))
                            .arg(role.square)
                            .arg(QLatin1String(role.piece))
                            .arg(now.x())
                            .arg(now.y());
          }
        } else if (now != before[i]) {
          problems << QStringLiteral("%1's tick moved %2")
                          .arg(QLatin1String(role.mover), QLatin1String(other.piece));
        }
      }
      // Every other piece stays where it was: the next colour's place is written afresh.
      *place = 0;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    QCOMPARE(answerer.seen.size(), boxesBefore);  // plain squares: no box
    at.program.end();
  }
};

SNL_SCREEN_TEST_MAIN(NamedRoles)
#include "named_roles_test.moc"
