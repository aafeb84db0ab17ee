// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every screen whole on the screen it is shown on: the intro, the title, the player count and the
// board, read back from their drawn pictures. The test runs once per screen of the table in
// CMakeLists.txt (laptops, netbooks, 1080p at 125 to 175 %); on 1920 x 1080 at 1x
// (SNL_EXPECT_RULES_SIZE) every screen must be the rules' layout, pixel for pixel.
#include <QLabel>
#include <QScreen>
#include <cmath>

#include "art_resources.h"
#include "board_art.h"
#include "harness.h"
#include "lettering.h"
#include "pixels.h"
#include "translations.h"

using namespace snl;
using namespace snl::testing;

namespace {

bool rulesSize() {
  return qEnvironmentVariableIsSet("SNL_EXPECT_RULES_SIZE");
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A picture's rendering (1 or 2 device pixels a pixel) with the game's name in the player's
// language, as the title and board pictures carry it.
QImage rendering(const std::string& name, double ratio) {
  QImage image(art::pictureResource(name, ratio));
  const QString gameName = screens::texts::kTitleName.shown();
  if (gameName != QString::fromUtf8(screens::texts::kTitleName.source)) {
    art::reletter(image, name, gameName, QLocale(app::languageFor(app::wantedLanguages())));
  }
  return image;
}

// A picture as drawn in a grab of the client area, and the picture it should be: its 2x source
// shrunk smoothly to the device pixels that the control covers (at the rules' size on a plain
// screen, its 1x source itself). The drawn one may sit up to a device pixel off the exact place.
struct PictureMatch {
  double difference = 1e9;
  bool exact = false;
};
PictureMatch matchPicture(const QImage& client, QLabel* label, const QString& name,
                          const QRect& part = {},
                          Qt::TransformationMode mode = Qt::SmoothTransformation) {
  const qreal ratio = client.devicePixelRatio();
  // Whole device pixels that cover the control.
  const QSize device(qCeil(label->width() * ratio - 1e-6), qCeil(label->height() * ratio - 1e-6));
  QImage reference;
  if (ratio == 1.0 && label->width() == QImage(art::pictureResource(name.toStdString())).width()) {
    reference = rendering(name.toStdString(), 1.0);
  } else {
    reference = rendering(name.toStdString(), 2.0).scaled(device, Qt::IgnoreAspectRatio, mode);
  }
  reference = reference.convertToFormat(QImage::Format_RGB32);
  // The part of the picture to compare, in the picture's device pixels: by default all of it
  // that lies in the client area (the board's top grid line lies above it, as the rules place it).
  const QPoint origin(qRound(label->x() * ratio), qRound(label->y() * ratio));
  const QRect seen = client.rect().adjusted(1, 1, -1, -1).translated(-origin);
  const QRect inPicture =
      (part.isEmpty() ? reference.rect() : part.intersected(reference.rect())).intersected(seen);
  const QImage want = reference.copy(inPicture);
  PictureMatch best;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QRect at(origin + inPicture.topLeft() + QPoint(dx, dy), inPicture.size());
      if (!client.rect().contains(at)) continue;
      const QImage drawn = client.copy(at);
      const double d = meanDifference(drawn, want);
      if (d < best.difference) best = {d, drawn == want};
    }
  }
  return best;
}

// What a player sees of one window: every problem found in its drawn picture.
QStringList problemsOf(screens::GameWindow* window, const QStringList& pictureNames) {
  QStringList problems;
  QWidget* client = window->client();
  const QImage grab = grabbed(client);
  const QRect area = client->rect();
  const QString name = window->objectName() + QLatin1Char('.');

  // The client area lies on the screen, and the scene in the client area.
  const QRect onScreen(client->mapToGlobal(QPoint(0, 0)), client->size());
  if (!window->screen()->availableGeometry().contains(onScreen)) {
    problems << name +
                    QStringLiteral("client area %1 leaves the screen %2")
                        .arg(rectText(onScreen), rectText(window->screen()->availableGeometry()));
  }
  int right = 0;
  int bottom = 0;
  for (QWidget* control : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QRect g = control->geometry();
    right = std::max(right, g.x() + g.width());
    bottom = std::max(bottom, g.y() + g.height());
    if (control->isHidden()) continue;
    // Only the board picture starts above the client area: its top grid line is not seen.
    const bool board = window->objectName() == QLatin1String("pla") &&
                       control->objectName() == QLatin1String("Image1");
    const QRect allowed = board ? area.adjusted(0, -9, 0, 0) : area;
    if (!allowed.contains(g)) {
      problems << name + control->objectName() + QStringLiteral(" at ") + rectText(g) +
                      QStringLiteral(" is cut by the client area ") + rectText(area);
    }
    // Every text fits its control and is drawn there.
    const QString text = textOf(control);
    if (text.isEmpty()) continue;
    if (!textFits(control)) problems << name + control->objectName() + QStringLiteral(" unfit");
    const QRect ink = inkRect(grab, g, mostCommon(grab, g), 60);
    if (ink.isEmpty() || !g.adjusted(-1, -1, 1, 1).contains(ink)) {
      problems << name + control->objectName() + QStringLiteral(" text not drawn inside: ") +
                      rectText(ink) + QStringLiteral(" in ") + rectText(g);
    }
  }
  // The factor is the largest that fits: below the rules' size, the scene fills the client
  // area's width or its height.
  if (window->scale().factor() < 1.0 && right < area.width() - 3 && bottom < area.height() - 3) {
    problems << name + QStringLiteral("scene %1x%2 is smaller than it need be in %3x%4")
                           .arg(right)
                           .arg(bottom)
                           .arg(area.width())
                           .arg(area.height());
  }
  if (rulesSize() && window->scale().factor() != 1.0) {
    problems << name +
                    QStringLiteral("scaled by %1 on a large screen").arg(window->scale().factor());
  }
  // Each picture is its source, shrunk smoothly to the size it is shown at.
  for (const QString& picture : pictureNames) {
    const QStringList parts = picture.split(QLatin1Char('='));
    auto* label = client->findChild<QLabel*>(parts.front());
    if (label == nullptr || label->isHidden()) {
      problems << name + parts.front() + QStringLiteral(" not shown");
      continue;
    }
    const PictureMatch match = matchPicture(grab, label, parts.back());
    // Where a logical pixel is no whole number of device pixels, drawing places the picture a
    // fraction of a pixel off; it must still be nearer the smooth shrink than a plain one.
    const bool whole = grab.devicePixelRatio() == std::floor(grab.devicePixelRatio());
    const PictureMatch plain = matchPicture(grab, label, parts.back(), {}, Qt::FastTransformation);
    const bool smooth = whole ? match.difference <= 2.0
                              : match.difference <= 8.0 && match.difference < plain.difference;
    qInfo("%s: %.2f from the smooth shrink, %.2f from a plain one",
          qPrintable(name + parts.front()), match.difference, plain.difference);
    if (!smooth || (rulesSize() && !match.exact)) {
      problems << name + parts.front() +
                      QStringLiteral(" differs from its source by %1 (%2 from a plain shrink)")
                          .arg(match.difference)
                          .arg(plain.difference);
    }
  }
  return problems;
}

// Every square's number, found in the drawn board: dark digits in the square's lower left
// corner, matching the same corner of the board picture.
QStringList numbersMissing(screens::BoardScreen* board) {
  QStringList missing;
  const QImage grab = grabbed(board->client());
  auto* picture = board->client()->findChild<QLabel*>(QStringLiteral("Image1"));
  const qreal ratio = grab.devicePixelRatio();
  const double scale = picture->width() * ratio / art::kBoardWidth;  // device pixels a pixel
  for (int n = 1; n <= 100; ++n) {
    const art::RectF r = art::squareRect(n);
    const QRect corner(static_cast<int>(std::floor((r.left + 2) * scale)),
                       static_cast<int>(std::floor((r.bottom - 14) * scale)),
                       static_cast<int>(std::ceil(20 * scale)),
                       static_cast<int>(std::ceil(12 * scale)));
    const PictureMatch match = matchPicture(grab, picture, QStringLiteral("board"), corner);
    const QRect drawn =
        corner.translated(qRound(picture->x() * ratio), qRound(picture->y() * ratio));
    int darkest = 255;
    for (int y = std::max(0, drawn.top()); y <= std::min(grab.height() - 1, drawn.bottom()); ++y) {
      for (int x = std::max(0, drawn.left()); x <= std::min(grab.width() - 1, drawn.right()); ++x) {
        darkest = std::min(darkest, qGray(grab.pixel(x, y)));
      }
    }
    if (match.difference > 3.0 || darkest > 140) {
      missing << QStringLiteral("%1 (difference %2, darkest %3)")
                     .arg(n)
                     .arg(match.difference)
                     .arg(darkest);
    }
  }
  return missing;
}

}  // namespace

class Scaling : public QObject {
  Q_OBJECT

 private slots:
  void everyScreenIsWholeAndSharp() {
    Answerer answerer;
    screens::Program program;
    qInfo("screen %s, %g logical pixels a device pixel",
          qPrintable(rectText(QGuiApplication::primaryScreen()->availableGeometry())),
          QGuiApplication::primaryScreen()->devicePixelRatio());

    program.start();
    screens::IntroScreen* intro = program.intro();
    QVERIFY(intro != nullptr);
    timerOf(*intro).stop();
    settled(intro);
    for (int i = 0; i < 4; ++i) intro->step();  // the fourth step shows the logo
    QStringList problems = problemsOf(intro, {QStringLiteral("game=logo_large")});
    qInfo("intr at %g", intro->scale().factor());

    intro->command()->trigger();
    auto* title = program.title();
    settled(title);
    problems << problemsOf(title,
                           {QStringLiteral("Image2=title"), QStringLiteral("Image1=logo_small")});
    qInfo("st at %g", title->scale().factor());

    auto* count = play(program);
    QVERIFY(count != nullptr);
    problems << problemsOf(count, {});
    qInfo("strt at %g", count->scale().factor());

    auto* board = confirm(program, 4);
    QVERIFY(board != nullptr);
    problems << problemsOf(board,
                           {"Image1=board", "redP=redP", "blueP=blueP", "yelP=yelP", "greP=greP"});
    qInfo("pla at %g", board->scale().factor());
    for (int pips = 1; pips <= 6; ++pips) {
      portOf(*board).showDieFace(pips);
      const QString face = QStringLiteral("dice%1").arg(pips);
      problems << problemsOf(board, {face + QLatin1Char('=') + face});
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    const QStringList missing = numbersMissing(board);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("numbers not drawn: ") +
                                           missing.join(QStringLiteral(", "))));
    // The lettering below the grid is on the screen.
    auto* picture = board->client()->findChild<QLabel*>(QStringLiteral("Image1"));
    const int letteringBottom =
        picture->y() + qCeil(art::kLetteringBottom * picture->width() / double(art::kBoardWidth));
    QVERIFY(letteringBottom <= board->client()->height());
    program.end();
    settleAfterEnd();
  }
};

SNL_SCREEN_TEST_MAIN(Scaling)
#include "scaling_test.moc"
