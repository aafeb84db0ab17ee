// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours the game's screens draw, read back from their pictures: the title button's flat
// blue and red face with a readable text, the player-count question in red and blue, and every
// colour of the screens unchanged when the desktop's scheme is dark.
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "colours_and_fonts.h"
#include "harness.h"
#include "pixels.h"

using namespace snl;
using namespace snl::testing;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 192, 0);
const QColor kLightYellow(255, 255, 192);
const QColor kBlack(0, 0, 0);

// The controls stand on their window's client area. A button's edge and focus frame are left
// out, and a label's outermost pixels, which a neighbouring picture may touch.
QRect areaOf(QWidget* control) {
  const int inset = qobject_cast<QPushButton*>(control) != nullptr ? 5 : 1;
  return control->geometry().adjusted(inset, inset, -inset, -inset);
}

// The client area of a window once it is on screen at its full size.
QImage clientOf(screens::GameWindow* window) {
  (void)QTest::qWaitForWindowExposed(window, kPatienceMs);
  // An X server without a window manager maximises nothing: give the window the whole screen.
  if (window->width() < 800) window->resize(window->screen()->availableSize());
  waitFor([window] { return window->client()->width() >= 800; });
  return grabbed(window->client());
}

// The ground and the strongest ink of a control, as drawn on its window's client area.
struct Look {
  QColor ground;
  QColor ink;
};
Look lookOf(const QImage& client, QWidget* control) {
  const QRect area = areaOf(control);
  const QColor ground = mostCommon(client, area);
  return {ground, strongestInk(client, area, ground)};
}

// A scheme such as a dark desktop theme gives the application.
QPalette darkScheme() {
  QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  return dark;
}

bool isDark(const QColor& c) {
  return c.lightnessF() < 0.4;
}

// The three screens, grabbed as they open, and what the rules say of their colours.
struct Screens {
  QImage title, count, board;
  QStringList problems;
};

void expect(QStringList& problems, bool ok, const QString& what) {
  if (!ok) problems << what;
}

QString describe(const QColor& c) {
  return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

void expectLook(QStringList& problems, const QImage& client, QWidget* control, const QColor& ground,
                const QColor& ink, int tolerance = 40) {
  const Look look = lookOf(client, control);
  const QString name = control->objectName() + QStringLiteral(" on ") +
                       control->window()->objectName() + QStringLiteral(": ");
  expect(problems, distance(look.ground, ground) <= 3,
         name + QStringLiteral("ground ") + describe(look.ground) + QStringLiteral(", not ") +
             describe(ground));
  expect(problems, distance(look.ink, ink) <= tolerance,
         name + QStringLiteral("text ") + describe(look.ink) + QStringLiteral(", not ") +
             describe(ink));
}

Screens grabScreens(Answerer& answerer) {
  Screens out;
  screens::Program program;
  auto* title = skipIntro(program);
  out.title = clientOf(title);
  QStringList& p = out.problems;
  expect(p, distance(pixelAt(out.title, {2, 2}), kGreen) <= 3, QStringLiteral("title: back"));
  expectLook(p, out.title, find(title, "lab"), kGreen, kBlue);
  for (const char* name : {"Label2", "Label3", "Label1", "Label4"}) {
    // The maker's address is empty in a build without a homepage: no text to look at.
    const auto* label = qobject_cast<const QLabel*>(find(title, name));
    if (label != nullptr && label->text().isEmpty()) continue;
    expectLook(p, out.title, find(title, name), kGreen, kBlack);
  }
  expectLook(p, out.title, find(title, "com"), kBlue, Qt::white);

  auto* count = play(program);
  out.count = clientOf(count);
  expect(p, distance(pixelAt(out.count, {2, 2}), kGreen) <= 3, QStringLiteral("count: back"));
  expectLook(p, out.count, find(count, "lbl"), kGreen, kRed);
  for (const char* name : {"pl2", "pl3", "pl4"}) {
    expectLook(p, out.count, find(count, name), kLightYellow, kBlack);
  }
  const Look warning = lookOf(out.count, find(count, "Label1"));
  expect(p, !isDark(warning.ground) && distance(warning.ink, kBlack) <= 40,
         QStringLiteral("count: the warning is ") + describe(warning.ink) + QStringLiteral(" on ") +
             describe(warning.ground));
  const Look confirmation = lookOf(out.count, find(count, "Command1"));
  expect(p, !isDark(confirmation.ground) && distance(confirmation.ink, kBlack) <= 40,
         QStringLiteral("count: Confirm is ") + describe(confirmation.ink) +
             QStringLiteral(" on ") + describe(confirmation.ground));

  auto* board = confirm(program, 3);
  waitFor([&] { return find(board, "greP")->isHidden(); });
  out.board = clientOf(board);
  expectLook(p, out.board, find(board, "Label1"), kGreen, kBlack);
  expectLook(p, out.board, find(board, "pl"), kLightYellow, kBlack);
  const Look beg = lookOf(out.board, find(board, "beg"));
  expect(p, !isDark(beg.ground) && distance(beg.ink, kBlack) <= 40,
         QStringLiteral("board: Let's Start! is ") + describe(beg.ink) + QStringLiteral(" on ") +
             describe(beg.ground));
  program.end();
  settleAfterEnd();
  (void)answerer;
  return out;
}

}  // namespace

class Colours : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void theTitleButtonsFaceIsFlatBlueThenRedWithAReadableText() {
    Answerer answerer;
    screens::Program program;
    auto* title = skipIntro(program);
    QVERIFY(title != nullptr);
    auto* com = find<QPushButton>(title, "com");
    for (const QColor& face : {kBlue, kRed, kBlue}) {
      const QImage picture = grabbed(com);
      const QRect whole(QPoint(0, 0), com->size());
      // Inside the edge, the face is one colour: no gradient, no paling.
      const QRect inner = whole.adjusted(2, 2, -2, -2);
      for (QPoint at : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight(),
                        QPoint(inner.left(), inner.center().y())}) {
        QVERIFY2(distance(pixelAt(picture, at), face) <= 3,
                 qPrintable(describe(pixelAt(picture, at)) + QStringLiteral(" at ") +
                            QString::number(at.x()) + QLatin1Char(',') + QString::number(at.y()) +
                            QStringLiteral(" for ") + describe(face)));
      }
      const QColor ink = strongestInk(picture, whole.adjusted(5, 5, -5, -5), face);
      QVERIFY2(contrast(ink, face) >= 4.0,
               qPrintable(QStringLiteral("text ") + describe(ink) + QStringLiteral(" on ") +
                          describe(face) + QStringLiteral(": contrast ") +
                          QString::number(contrast(ink, face))));
      title->blink();
    }
    program.end();
  }

  void theQuestionIsRedThenBlue() {
    Answerer answerer;
    screens::Program program;
    skipIntro(program);
    auto* count = play(program);
    QVERIFY(count != nullptr);
    auto* lbl = find(count, "lbl");
    for (const QColor& text : {kRed, kBlue, kRed}) {
      const QImage client = clientOf(count);
      const Look look = lookOf(client, lbl);
      QVERIFY2(distance(look.ground, kGreen) <= 3, qPrintable(describe(look.ground)));
      QVERIFY2(distance(look.ink, text) <= 10,
               qPrintable(describe(look.ink) + QStringLiteral(" for ") + describe(text)));
      count->blink();
    }
    program.end();
  }

  // The desktop's scheme reaches the application before any window is made, as a platform
  // theme gives it. Under a dark desktop (the test is run once under such a theme as well) the
  // screens look as the rules say from the start; given a dark scheme here, they do not change.
  void aDarkDesktopSchemeChangesNoColourOfTheScreens() {
    if (qEnvironmentVariableIsSet("SNL_EXPECT_DARK_DESKTOP")) {
      QVERIFY2(isDark(QApplication::palette().color(QPalette::Window)),
               "the desktop's theme gave no dark scheme");
    }
    const QPalette desktop = QApplication::palette();
    Answerer answerer;
    const Screens before = grabScreens(answerer);
    QVERIFY2(before.problems.isEmpty(), qPrintable(before.problems.join(QLatin1Char('\n'))));

    QApplication::setPalette(darkScheme());
    const Screens dark = grabScreens(answerer);
    QApplication::setPalette(desktop);
    QVERIFY2(dark.problems.isEmpty(), qPrintable(dark.problems.join(QLatin1Char('\n'))));
    QVERIFY(dark.title == before.title);
    QVERIFY(dark.count == before.count);
    QVERIFY(dark.board == before.board);
  }
};

SNL_SCREEN_TEST_MAIN(Colours)
#include "colours_test.moc"
