// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen that changes under the game, as when a laptop leaves its dock or a projector is
// plugged in: on a real desktop (Xvfb with openbox), the X server's screen is resized with xrandr
// while the board is up, a roll under way and its "You got" box open. At every size the board
// stays maximised on the work area with its whole scene inside its client area, the die and the
// box's OK button on the screen; smaller where the scene no longer fits, back at the rules' size
// where it does.
// Environment: SNL_SHOTS, a folder for a screenshot of the whole screen at each size (optional).
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <optional>

#include "harness.h"

using namespace snl;
using namespace snl::testing;

namespace {

bool onDesktop() {
  return qEnvironmentVariable("SNL_DESKTOP") == QLatin1String("up");
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString sizeText(const QSize& s) {
  return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Runs xrandr; its output, or nothing when it failed.
std::optional<QString> xrandr(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("xrandr"), arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning("xrandr %s: %s", qPrintable(arguments.join(QLatin1Char(' '))),
             process.readAllStandardError().constData());
    return std::nullopt;
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Xvfb's one output and the modes it offers.
struct Output {
  QString name;
  QStringList modes;
};

Output queryOutput() {
  Output output;
  const QString text = xrandr({QStringLiteral("--query")}).value_or(QString());
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch connected =
        QRegularExpression(QStringLiteral("^(\\S+) connected")).match(line);
    if (connected.hasMatch() && output.name.isEmpty()) output.name = connected.captured(1);
    const QRegularExpressionMatch mode =
        QRegularExpression(QStringLiteral("^\\s+(\\d+x\\d+)\\s")).match(line);
    if (mode.hasMatch()) output.modes << mode.captured(1);
  }
  return output;
}

// A mode of that size for the output (a modeline is all Xvfb needs; the timings are made up).
bool addMode(const Output& output, const QSize& size) {
  const QString name = sizeText(size);
  if (output.modes.contains(name)) return true;
  const int w = size.width();
  const int h = size.height();
  QStringList line{QStringLiteral("--newmode"), name, QStringLiteral("60")};
  for (const int v : {w, w + 8, w + 16, w + 24, h, h + 1, h + 2, h + 3}) line << QString::number(v);
  return xrandr(line) && xrandr({QStringLiteral("--addmode"), output.name, name});
}

void screenshot(const QString& name) {
  const QString folder = qEnvironmentVariable("SNL_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QProcess::execute(QStringLiteral("import"),
                    {QStringLiteral("-window"), QStringLiteral("root"),
                     QDir(folder).filePath(name + QStringLiteral(".png"))});
}

// The window as the X server has it: its client window's place on the root and its size.
QRect serverGeometry(QWidget* window) {
  QProcess process;
  process.start(QStringLiteral("xwininfo"),
                {QStringLiteral("-id"), QString::number(window->winId())});
  if (!process.waitForFinished(10000)) return {};
  const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
  const auto value = [&text](const char* key) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(key))).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  };
  return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
          value("Height")};
}

// What is wrong with the board and its open box on a screen of that size, as they are now.
QStringList problemsNow(const QSize& size, screens::BoardScreen* board, QMessageBox* box) {
  const QString at = sizeText(size) + QStringLiteral(": ");
  if (board->screen()->geometry().size() != size) {
    return {at +
            QStringLiteral("the screen is still %1").arg(rectText(board->screen()->geometry()))};
  }
  QStringList problems;
  const QRect screen = board->screen()->geometry();
  const QRect work = board->screen()->availableGeometry();
  const QRect frame = board->frameGeometry();
  QWidget* client = board->client();
  const QRect clientOnScreen(client->mapToGlobal(QPoint(0, 0)), client->size());
  if (!board->isMaximized()) problems << at + QStringLiteral("the board is no longer maximised");
  if (!work.contains(frame)) {
    problems << at + QStringLiteral("the board's frame %1 leaves the work area %2")
                         .arg(rectText(frame), rectText(work));
  }
  const QRect server = serverGeometry(board);
  if (!screen.contains(server)) {
    problems << at + QStringLiteral("the X server has the board at %1, off the screen %2")
                         .arg(rectText(server), rectText(screen));
  }
  // The scene: every control shown inside the client area, at its right and bottom (the board's
  // picture starts above the area by design), and the client area on the screen.
  for (QWidget* control : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!control->isVisible() || control->objectName().isEmpty()) continue;
    const QRect r = control->geometry();
    if (r.right() >= client->width() || r.bottom() >= client->height()) {
      problems << at + QStringLiteral("%1 at %2 reaches past the client area of %3")
                           .arg(control->objectName(), rectText(r), sizeText(client->size()));
    }
  }
  if (!screen.contains(clientOnScreen)) {
    problems << at + QStringLiteral("the client area %1 leaves the screen")
                         .arg(rectText(clientOnScreen));
  }
  int faces = 0;
  for (int pips = 1; pips <= 6; ++pips) {
    QLabel* face = faceOf(*board, pips);
    if (!face->isVisible()) continue;
    ++faces;
    const QRect r(face->mapToGlobal(QPoint(0, 0)), face->size());
    if (!screen.contains(r)) {
      problems << at + QStringLiteral("the die %1 leaves the screen").arg(rectText(r));
    }
    // Where the screen has room beside it, the box stays off the die.
    if (size.height() >= 600 && box->frameGeometry().intersects(r)) {
      problems << at + QStringLiteral("the box %1 covers the die %2")
                           .arg(rectText(box->frameGeometry()), rectText(r));
    }
  }
  if (faces != 1) problems << at + QStringLiteral("%1 die faces shown").arg(faces);
  // Smaller only as far as needed: the scene at its factor spans the client area one way.
  const QSize scene = board->sceneSize();
  const double factor = board->scale().factor();
  const bool rulesFit = scene.width() < client->width() && scene.height() < client->height();
  if (rulesFit && factor != 1.0) {
    problems
        << at + QStringLiteral("the scene is shown at %1 where the rules' size fits").arg(factor);
  }
  if (!rulesFit && std::max(scene.width() * factor / client->width(),
                            scene.height() * factor / client->height()) < 0.97) {
    problems << at + QStringLiteral("the scene at %1 is smaller than the client area %2 needs")
                         .arg(factor)
                         .arg(sizeText(client->size()));
  }
  // The box: on the work area, its OK button on the screen.
  if (!box->isVisible()) problems << at + QStringLiteral("the box is gone");
  const QRect boxFrame = box->frameGeometry();
  if (!work.contains(boxFrame)) {
    problems << at + QStringLiteral("the box's frame %1 leaves the work area %2")
                         .arg(rectText(boxFrame), rectText(work));
  }
  const QAbstractButton* ok = box->button(QMessageBox::Ok);
  const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
  if (!screen.contains(okOnScreen)) {
    problems << at + QStringLiteral("the OK button %1 is off the screen").arg(rectText(okOnScreen));
  }
  return problems;
}

// The problems once the window manager and the program have answered the change: none for a
// while, or those left when the time is up (a loaded machine answers late, never wrongly).
QStringList problemsAt(const QSize& size, screens::BoardScreen* board, QMessageBox* box) {
  QStringList problems;
  int clear = 0;
  waitFor(
      [&] {
        problems = problemsNow(size, board, box);
        clear = problems.isEmpty() ? clear + 1 : 0;
        return clear >= 10;
      },
      20000);
  const QWidget* client = board->client();
  qInfo("%s: work area %s, board frame %s, client %s, scene at %g, box %s",
        qPrintable(sizeText(size)), qPrintable(rectText(board->screen()->availableGeometry())),
        qPrintable(rectText(board->frameGeometry())),
        qPrintable(rectText(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()))),
        board->scale().factor(), qPrintable(rectText(box->frameGeometry())));
  screenshot(QStringLiteral("board-") + sizeText(size));
  return problems;
}

}  // namespace

class ScreenChange : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  void theBoardRefitsToEachNewScreen() {
    if (!onDesktop()) QSKIP("needs a window manager (scripts/with-desktop.sh)");
    if (QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty()) {
      QFAIL("xrandr is missing (Debian's x11-xserver-utils)");
    }
    const Output output = queryOutput();
    QVERIFY2(!output.name.isEmpty(), "xrandr shows no connected output");
    const QSize first = QGuiApplication::primaryScreen()->geometry().size();
    // A laptop leaving its dock, a projector, back at the desk, a very small screen, back.
    const QList<QSize> sizes{{800, 600}, {1366, 768}, first, {640, 480}, first};
    for (const QSize& size : sizes) QVERIFY2(addMode(output, size), qPrintable(sizeText(size)));
    const auto resize = [&output](const QSize& size) {
      return xrandr({QStringLiteral("--output"), output.name, QStringLiteral("--mode"),
                     sizeText(size)})
          .has_value();
    };

    Answerer answerer;
    QStringList problems;
    bool held = false;
    // The roll's "You got" box, held open while the screen changes under it.
    answerer.whileOpen = [&](QMessageBox* box) {
      if (held || !box->text().startsWith(shownBoxText(boxes::kGot[0]).chopped(1))) return;
      held = true;
      answerer.answer = false;
      auto* board = qobject_cast<screens::BoardScreen*>(box->parentWidget());
      if (board == nullptr) {
        problems << QStringLiteral("the box has no board behind it");
      } else if (!waitFor([box] { return box->isVisible(); })) {
        problems << QStringLiteral("the box did not show");
      } else {
        for (const QSize& size : sizes) {
          if (!resize(size)) {
            problems << QStringLiteral("xrandr could not set %1").arg(sizeText(size));
            break;
          }
          problems << problemsAt(size, board, box);
        }
      }
      answerer.answer = true;
      QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
    };

    AtBoard at(2, answerer);
    QVERIFY(at.board != nullptr);
    QVERIFY(waitFor([&] { return at.board->isMaximized() && at.board->isActiveWindow(); }, 30000));
    auto* beg = find<QPushButton>(at.board, "beg");
    auto* roll = find<QPushButton>(at.board, "roll");
    QTest::mouseClick(beg, Qt::LeftButton);
    QVERIFY(waitFor([roll] { return roll->isEnabled(); }));
    QTest::mouseClick(roll, Qt::LeftButton);
    QVERIFY2(waitFor([&] { return held && screens::openMessageBoxes() == 0; }, 120000),
             "the roll's box did not come and go");
    at.program.end();
    resize(first);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

SNL_SCREEN_TEST_MAIN(ScreenChange)
#include "screen_change_test.moc"
