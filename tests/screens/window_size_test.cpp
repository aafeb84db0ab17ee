// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window no longer maximised can be read: on a real desktop (Xvfb with openbox), each game
// window (the intro, the title, the player count, the board), maximised, is restored by a double
// click on its title bar, as a player does, and shows its scene at the rules' size where the work
// area holds it, else as large as fits, its texts drawn at a readable height; shrunk by the window
// manager, it stops at the readable size. And the option buttons are drawn whole, their circles
// inside their backs and clear of their texts, at the smallest size a window allows and at twice
// the pixels.
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "harness.h"
#include "pixels.h"

using namespace snl;
using namespace snl::testing;

namespace {

// The least height of the ink of a text as drawn: capitals of the smallest readable font.
constexpr int kReadableInk = 5;

bool onDesktop() {
  return qEnvironmentVariable("SNL_DESKTOP") == QLatin1String("up");
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool xdotool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QString devicePixels(int logical, const QWidget* window) {
  return QString::number(qRound(logical * window->devicePixelRatioF()));
}

// Double-clicks the middle of the window's title bar, in the X server's pixels.
bool doubleClickTitleBar(QWidget* window) {
  const QRect frame = window->frameGeometry();
  const int titleBar = window->geometry().top() - frame.top();
  if (titleBar < 4) return false;
  return xdotool({QStringLiteral("mousemove"), devicePixels(frame.center().x(), window),
                  devicePixels(frame.top() + titleBar / 2, window), QStringLiteral("click"),
                  QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                  QStringLiteral("80"), QStringLiteral("1")});
}

// Waits until the window's size has held still for a while.
bool sizeSettles(QWidget* window) {
  QSize last = window->frameGeometry().size();
  int still = 0;
  return waitFor([&] {
    const QSize now = window->frameGeometry().size();
    still = now == last ? still + 1 : 0;
    last = now;
    return still >= 20;
  });
}

// The height of the ink that a control's text leaves in the client area's picture.
int inkHeight(screens::GameWindow* window, const char* name) {
  QWidget* control = find(window, name);
  const QImage client = grabbed(window->client());
  const QRect at = control->geometry().adjusted(1, 1, -1, -1);
  return inkRect(client, at, mostCommon(client, at), 60).height();
}

// What is wrong with an option button as drawn: its circle must lie inside its back, a pixel of
// the back all round it, and clear of its text, a column of the back between them.
QString optionProblem(QRadioButton* option) {
  const QImage image = grabbed(option);
  const QColor back = option->palette().color(QPalette::Window);
  const auto inked = [&](int x, int y) { return distance(image.pixelColor(x, y), back) > 40; };
  const auto columnInked = [&](int x) {
    for (int y = 0; y < image.height(); ++y) {
      if (inked(x, y)) return true;
    }
    return false;
  };
  int left = 0;
  while (left < image.width() && !columnInked(left)) ++left;
  int right = left;
  while (right < image.width() && columnInked(right)) ++right;  // one past the circle
  const QString name = option->objectName() + QStringLiteral(" at ") +
                       QString::number(option->width()) + QLatin1Char('x') +
                       QString::number(option->height()) + QStringLiteral(": ");
  if (left >= image.width()) return name + QStringLiteral("nothing drawn");
  if (left == 0) return name + QStringLiteral("the circle touches the back's left edge");
  int top = image.height();
  int bottom = -1;
  for (int x = left; x < right; ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (!inked(x, y)) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (top == 0 || bottom == image.height() - 1) {
    return name + QStringLiteral("the circle (rows %1 to %2) leaves its back of %3 rows")
                      .arg(top)
                      .arg(bottom)
                      .arg(image.height());
  }
  const int width = right - left;
  const int height = bottom - top + 1;
  if (std::abs(width - height) > 1 || height < image.height() / 3) {
    return name + QStringLiteral("the circle is drawn %1 x %2 device pixels in a back %3 high")
                      .arg(width)
                      .arg(height)
                      .arg(image.height());
  }
  int text = right;
  while (text < image.width() && !columnInked(text)) ++text;
  if (text >= image.width() || text == right) {
    return name + QStringLiteral("no text clear of the circle");
  }
  return {};
}

}  // namespace

class WindowSize : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  // Each window, maximised, then restored by its title bar and shrunk by the window manager.
  void aRestoredWindowCanBeRead() {
    if (!onDesktop()) QSKIP("needs a window manager (scripts/with-desktop.sh)");
    Answerer answerer;
    screens::Program program;
    program.start();
    screens::IntroScreen* intro = program.intro();
    QVERIFY(intro != nullptr);
    timerOf(*intro).stop();  // the intro stays up while it is looked at
    const QRect work = intro->screen()->availableGeometry();
    qInfo("work area %s, %g device pixels a pixel", qPrintable(rectText(work)),
          intro->devicePixelRatioF());
    QStringList problems;
    const auto check = [&](screens::GameWindow* window, std::initializer_list<const char*> texts) {
      const QString name = window->objectName() + QStringLiteral(": ");
      if (!waitFor([window] { return window->isMaximized() && window->isActiveWindow(); })) {
        problems << name + QStringLiteral("not maximised");
        return;
      }
      if (!doubleClickTitleBar(window) || !waitFor([window] { return !window->isMaximized(); }) ||
          !sizeSettles(window)) {
        problems << name + QStringLiteral("not restored by its title bar");
        return;
      }
      const QRect frame = window->frameGeometry();
      const QSize scene = window->sceneSize();
      const QSize outside = frame.size() - window->client()->size();  // frame and menu bar
      qInfo("%s restored: frame %s, client %dx%d, scene at %g", qPrintable(window->objectName()),
            qPrintable(rectText(frame)), window->client()->width(), window->client()->height(),
            window->scale().factor());
      if (!work.contains(frame)) {
        problems << name + QStringLiteral("frame %1 leaves the work area").arg(rectText(frame));
      }
      const double readable = screens::GameWindow::kReadableFactor;
      const QSize atReadable(qCeil(scene.width() * readable), qCeil(scene.height() * readable));
      if ((scene + outside).width() <= work.width() &&
          (scene + outside).height() <= work.height()) {
        if (window->scale().factor() != 1.0) {
          problems << name + QStringLiteral("at %1 where the rules' size fits")
                                 .arg(window->scale().factor());
        }
      } else if ((atReadable + outside).width() < work.width() &&
                 (atReadable + outside).height() < work.height()) {
        if (window->scale().factor() < readable) {
          problems << name + QStringLiteral("at %1, below the readable size that fits")
                                 .arg(window->scale().factor());
        }
        // As large as fits: the window spans the work area's width or height, but for an
        // allowance for the frame made before the frame was known.
        if (frame.width() < work.width() - 40 && frame.height() < work.height() - 40) {
          problems << name +
                          QStringLiteral("frame %1 smaller than it need be").arg(rectText(frame));
        }
      }
      for (const char* text : texts) {
        const int height = inkHeight(window, text);
        if (height < kReadableInk) {
          problems << name + QStringLiteral("%1's text is drawn %2 px high")
                                 .arg(QLatin1String(text))
                                 .arg(height);
        }
      }
      for (QRadioButton* option : window->client()->findChildren<QRadioButton*>()) {
        const QString problem = optionProblem(option);
        if (!problem.isEmpty()) problems << name + problem;
      }
      // Shrunk as far as the window manager lets a player, it keeps its readable size.
      const QString id = QString::number(window->winId());
      xdotool({QStringLiteral("windowsize"), id, QStringLiteral("200"), QStringLiteral("150")});
      (void)sizeSettles(window);
      if (window->scale().factor() < readable && (atReadable + outside).width() < work.width() &&
          (atReadable + outside).height() < work.height()) {
        problems << name + QStringLiteral("shrunk to a client of %1x%2, the scene at %3")
                               .arg(window->client()->width())
                               .arg(window->client()->height())
                               .arg(window->scale().factor());
      }
    };
    check(intro, {});
    intro->command()->trigger();
    screens::TitleScreen* title = program.title();
    QVERIFY(title != nullptr);
    timerOf(*title).stop();
    check(title, {"Label2", "Label1"});
    auto* count = play(program);
    QVERIFY(count != nullptr);
    check(count, {"pl2", "Command1"});
    auto* board = confirm(program, 2);
    QVERIFY(board != nullptr);
    check(board, {"Label1", "beg"});
    program.end();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // The option buttons at the rules' size and at the smallest size their window takes.
  void theOptionButtonsStayWhole() {
    Answerer answerer;
    screens::Program program;
    skipIntro(program);
    screens::PlayerCountScreen* count = play(program);
    QVERIFY(count != nullptr);
    QStringList problems;
    const auto checkAll = [&] {
      for (QRadioButton* option : count->client()->findChildren<QRadioButton*>()) {
        const QString problem = optionProblem(option);
        if (!problem.isEmpty()) problems << problem;
      }
    };
    checkAll();
    count->showNormal();
    count->resize(1, 1);  // held at its least size
    QVERIFY(waitFor([count] { return count->scale().factor() < 1.0; }));
    qInfo("least client %dx%d, scene at %g", count->client()->width(), count->client()->height(),
          count->scale().factor());
    QVERIFY(count->scale().factor() >= screens::GameWindow::kReadableFactor);
    checkAll();
    program.end();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

SNL_SCREEN_TEST_MAIN(WindowSize)
#include "window_size_test.moc"
