// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every box of the game on a Wayland compositor, where Qt draws the title bar itself: each box
// is shown alone, the compositor's screen is taken with weston-screenshooter, and the title's
// drawn ink is measured between the window icon and the three buttons. A cut title ends at the
// buttons' edge and is narrower than the whole title drawn in the title bar's font.
// Then the screens one after another, from the intro to the board: each maximised, no control
// cut by the smaller client area; their screenshots are kept to be looked at.
// Usage: wayland_box_titles OUTPUT_DIR   (on weston started with --debug, QT_QPA_PLATFORM=wayland)
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "board_screen.h"
#include "game_window.h"
#include "intro_screen.h"
#include "message_box.h"
#include "player_count_screen.h"
#include "program.h"
#include "texts.h"
#include "title_screen.h"

namespace {

namespace screens = snl::screens;
namespace texts = snl::screens::texts;

// Qt's title bar on Wayland, as drawn around the window: 3 px borders, a 30 px bar, the icon
// 22 px wide 5 px in from the border, the minimise button's left 72 px from the right edge.
constexpr int kBorder = 3;
constexpr int kBar = 30;
constexpr int kIconEnd = kBorder + 5 + 22;
constexpr int kButtonsFromRight = 72;

struct Measure {
  bool found = false;
  QRect window;
  int inkLeft = -1;
  int inkRight = -1;
};

void wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The one window on the screen is the only thing of the window colour: its extent is the
// decorated window's.
Measure measure(const QImage& shot, QRgb background) {
  Measure m;
  int left = shot.width(), right = -1, top = shot.height(), bottom = -1;
  for (int y = 0; y < shot.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < shot.width(); ++x) {
      if ((line[x] & 0xffffff) != (background & 0xffffff)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return m;
  m.found = true;
  m.window = QRect(QPoint(left, top), QPoint(right, bottom));
  // Ink of the title: between the icon and the minimise button, in the bar's middle rows.
  const int from = left + kIconEnd + 1;
  const int to = left + m.window.width() - kButtonsFromRight - 1;
  for (int y = top + 5; y < top + kBar - 4; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = from; x <= to; ++x) {
      if (near(line[x], background, 24)) continue;
      if (m.inkLeft < 0 || x < m.inkLeft) m.inkLeft = x;
      m.inkRight = std::max(m.inkRight, x);
    }
  }
  return m;
}

QImage screenshot(const QDir& folder) {
  QDir shots(folder.filePath(QStringLiteral("shot")));
  shots.removeRecursively();
  folder.mkpath(QStringLiteral("shot"));
  QProcess process;
  process.setWorkingDirectory(shots.path());
  process.start(QStringLiteral("weston-screenshooter"), {});
  process.waitForFinished(60000);
  const auto files = shots.entryList({QStringLiteral("*.png")}, QDir::Files);
  if (files.isEmpty()) return {};
  return QImage(shots.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
}

int failures = 0;

void check(QMessageBox* box, const QDir& folder, const QString& name) {
  const QString title = box->windowTitle();
  QFont barFont = QApplication::font();
  barFont.setPixelSize(14);
  const int wholeInk = QFontMetrics(barFont).tightBoundingRect(title.trimmed()).width();
  const QRgb background = QPalette().color(QPalette::Active, QPalette::Window).rgb();
  Measure m;
  QImage shot;
  // The compositor shows the box a few frames after it is mapped: look until it is there with
  // its title drawn.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60000) {
    wait(300);
    shot = screenshot(folder);
    if (shot.isNull()) continue;
    m = measure(shot, background);
    if (m.found && m.inkLeft >= 0 && m.window.width() >= box->width()) break;
  }
  shot.save(folder.filePath(name + QStringLiteral(".png")));
  const int clipRight = m.window.left() + m.window.width() - kButtonsFromRight - 5;
  std::printf(
      "%s: title \"%s\", box %d px wide, window %d px at %d,%d; title ink %d..%d (%d px, "
      "whole title %d px), buttons' edge at %d\n",
      qPrintable(name), qPrintable(title), box->width(), m.window.width(), m.window.x(),
      m.window.y(), m.inkLeft, m.inkRight, m.inkRight - m.inkLeft + 1, wholeInk, clipRight);
  if (!m.found || m.inkLeft < 0) {
    std::printf("FAIL %s: the box's title bar is not on the screen\n", qPrintable(name));
    ++failures;
    return;
  }
  if (m.inkRight >= clipRight - 1) {
    std::printf("FAIL %s: the title runs into the buttons\n", qPrintable(name));
    ++failures;
  }
  if (m.inkRight - m.inkLeft + 1 < wholeInk - 3) {
    std::printf("FAIL %s: the title is drawn %d px wide, the whole title is %d px\n",
                qPrintable(name), m.inkRight - m.inkLeft + 1, wholeInk);
    ++failures;
  }
  if (m.inkLeft <= m.window.left() + kIconEnd + 1) {
    std::printf("FAIL %s: the title runs into the icon\n", qPrintable(name));
    ++failures;
  }
}

// A screen maximised under the title bar, no control cut at the client area's right or bottom,
// and the screenshot kept.
void checkScreen(screens::GameWindow* window, const QDir& folder, const QString& name) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60000 && !(window->isVisible() && window->isMaximized())) wait(100);
  wait(500);
  const QImage shot = screenshot(folder);
  shot.save(folder.filePath(name + QStringLiteral(".png")));
  const QRect controls = window->client()->childrenRect();
  const QSize area = window->client()->size();
  std::printf("%s: window %dx%d, client area %dx%d, controls within %d,%d %dx%d\n",
              qPrintable(name), window->width(), window->height(), area.width(), area.height(),
              controls.x(), controls.y(), controls.width(), controls.height());
  if (!window->isMaximized()) {
    std::printf("FAIL %s: the window is not maximised\n", qPrintable(name));
    ++failures;
  }
  // Controls may start above or left of the area by design; none may be cut at its right or
  // bottom, where the title bar and borders take their room.
  if (controls.isValid() &&
      (controls.right() >= area.width() || controls.bottom() >= area.height())) {
    std::printf("FAIL %s: controls reach past the client area\n", qPrintable(name));
    ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: wayland_box_titles OUTPUT_DIR\n");
    return 2;
  }
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    std::fprintf(stderr, "not on Wayland but on %s\n", qPrintable(QGuiApplication::platformName()));
    return 2;
  }
  snl::app::setUpApplication();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString language = qEnvironmentVariable("LANGUAGE", QStringLiteral("en"));

  // The boxes of the game: the greeting, the engine's messages, the player count's and the
  // farewell, each with its own title.
  struct Box {
    const char* name;
    QString text;
    QMessageBox::Icon icon;
    QString title;
  };
  const Box boxes[] = {
      {"greeting", texts::kGreeting.shown(), QMessageBox::Information,
       texts::kProgramTitle.shown()},
      {"game", screens::shownGameText("Red rolled the die"), QMessageBox::NoIcon,
       texts::kProgramTitle.shown()},
      {"get-ready", texts::kLoaded[2].shown(), QMessageBox::Information, texts::kGetReady.shown()},
      {"farewell", texts::kFarewell.shown(), QMessageBox::NoIcon, texts::kFarewellTitle.shown()},
  };
  QString current;
  screens::setMessageObserver([&](QMessageBox* box) {
    check(box, folder, current);
    box->accept();
  });
  for (const auto& box : boxes) {
    current = language + QLatin1Char('-') + QString::fromLatin1(box.name);
    screens::showMessage(nullptr, box.text, box.icon, box.title);
  }

  // The screens, with their boxes answered as they come.
  screens::setMessageObserver([](QMessageBox* box) { box->accept(); });
  screens::Program program;
  program.start();
  checkScreen(program.intro(), folder, language + QStringLiteral("-screen-intro"));
  program.showTitle();
  checkScreen(program.title(), folder, language + QStringLiteral("-screen-title"));
  program.showPlayerCount();
  checkScreen(program.playerCount(), folder, language + QStringLiteral("-screen-player-count"));
  auto* four = program.playerCount()->findChild<QAbstractButton*>(QStringLiteral("pl4"));
  if (four != nullptr) four->setChecked(true);
  if (auto* confirm =
          program.playerCount()->findChild<QAbstractButton*>(QStringLiteral("Command1"))) {
    confirm->click();
  }
  if (program.board() == nullptr) {
    std::printf("FAIL: Confirm did not lead to the board\n");
    return 1;
  }
  checkScreen(program.board(), folder, language + QStringLiteral("-screen-board"));
  program.end();
  return failures == 0 ? 0 : 1;
}
