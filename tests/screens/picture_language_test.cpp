// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title and board pictures as the player sees them, in the player's language: the game's
// name they carry is read back from the drawn screens by comparing their lettering with each
// language's name lettered alone; the rest of each picture is the English one; in English they
// are the compiled-in pictures pixel for pixel. Run once per language (LANGUAGE), at 1x, at 2x
// and on a small screen where the scenes are shrunk. With SNL_SAVE_GRABS=folder the title and
// board screens are saved there as PNGs.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <cmath>

#include "art_resources.h"
#include "harness.h"
#include "lettering.h"
#include "pictures.h"
#include "pixels.h"

using namespace snl;
using namespace snl::testing;

namespace {

// The game's name as each language's title heading spells it, read from the languages'
// compiled translations, by language code.
QMap<QString, QString> namesByLanguage() {
  QMap<QString, QString> names;
  const QString stem = QStringLiteral("snakes-and-ladders_");
  for (const QString& file :
       QDir(QStringLiteral(":/i18n")).entryList({stem + QStringLiteral("*.qm")})) {
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/i18n/") + file)) continue;
    names.insert(file.mid(stem.size()).chopped(3),
                 translator.translate(screens::texts::kTitleName.context,
                                      screens::texts::kTitleName.source));
  }
  return names;
}

const QMap<QString, QString>& languageNames() {
  static const QMap<QString, QString> names = namesByLanguage();
  return names;
}

// The name this run's language gives the game; empty in English, and null for a language whose
// translation lacks it.
QString expectedName() {
  if (runLanguage().isEmpty()) return QStringLiteral("");
  const QString name = languageNames().value(runLanguage());
  return name.isEmpty() ? QString() : name;
}

QSize natural(const char* picture) {
  for (const art::Picture& p : art::kPictures) {
    if (p.name == picture) return {p.width, p.height};
  }
  return {};
}

// The picture for `device` pixels as the program makes it: its 1x or 2x rendering, else the 2x
// one shrunk smoothly; lettered with `name` unless that is empty (English).
QImage reference(const char* picture, QSize device, const QString& name, const QString& code) {
  const QSize size = natural(picture);
  const bool plain = device == size;
  QImage image(art::pictureResource(picture, plain ? 1.0 : 2.0));
  image.convertTo(QImage::Format_RGB32);
  if (!name.isEmpty()) art::reletter(image, picture, name, QLocale(code));
  if (!plain && device != size * 2) {
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

// The lettering's area in a picture drawn at `device` pixels, and the same area grown by a
// pixel each way where a shrink blends the pixels across its edge.
QRect deviceArea(const char* picture, QSize device, int grow) {
  const QRectF a = art::letteringArea(picture);
  const double k = static_cast<double>(device.width()) / natural(picture).width();
  const QRect r(
      QPoint(static_cast<int>(std::floor(a.left() * k)), static_cast<int>(std::floor(a.top() * k))),
      QPoint(static_cast<int>(std::ceil(a.right() * k + k)) - 1,
             static_cast<int>(std::ceil(a.bottom() * k + k)) - 1));
  return r.adjusted(-grow, -grow, grow, grow).intersected(QRect(QPoint(0, 0), device));
}

// The largest channel difference of two images outside `area`.
int largestDifferenceOutside(const QImage& a, const QImage& b, const QRect& area) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (area.contains(x, y)) continue;
      most = std::max(most, distance(a.pixelColor(x, y), b.pixelColor(x, y)));
    }
  }
  return most;
}

void save(QWidget* window, const char* what) {
  const QString folder = qEnvironmentVariable("SNL_SAVE_GRABS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString code = runLanguage().isEmpty() ? QStringLiteral("en") : runLanguage();
  window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, code, QLatin1String(what)));
}

// What the label `label` shows of `picture`, read back from its drawn pixels: the picture's
// pixels outside its lettering are the English picture's, and its lettering is the one of this
// run's language, nearer to it than to any other language's and whole inside the picture.
QStringList problemsOf(QLabel* label, const char* picture, bool title) {
  QStringList problems;
  const QImage drawn = grabbed(label);
  const QSize device = label->pixmap().size();
  if (drawn.width() < device.width() || drawn.height() < device.height()) {
    return {QStringLiteral("drawn %1x%2, smaller than its picture")
                .arg(drawn.width())
                .arg(drawn.height())};
  }
  const QImage shown = drawn.copy(QRect(QPoint(0, 0), device));
  const QString want = expectedName();
  if (want.isNull()) {
    return {QStringLiteral("the translation of %1 has no title").arg(runLanguage())};
  }
  const QImage english = reference(picture, device, {}, {});
  const bool whole = device == natural(picture) || device == natural(picture) * 2;
  const QRect area = deviceArea(picture, device, 0);
  // Outside the lettering: the English picture, pixel for pixel (a shrink blends one pixel).
  const int outside =
      largestDifferenceOutside(shown, english, deviceArea(picture, device, whole ? 0 : 1));
  if (outside > 0)
    problems << QStringLiteral("%1 outside its lettering differs from the English by %2")
                    .arg(picture)
                    .arg(outside);
  if (want.isEmpty()) {
    if (shown != english) problems << QStringLiteral("%1 is not the English picture").arg(picture);
    return problems;
  }
  // The lettering: nearest to this language's name of all names, and all but equal to it (the
  // fallback fonts of Chinese and Arabic antialias a glyph's edges a shade differently from one
  // drawing to the next; another name, or another font, is a difference of whole units).
  double own = meanDifference(shown, reference(picture, device, want, runLanguage()), area);
  double nearestOther = meanDifference(shown, english, area);
  QString nearestName = QStringLiteral("the English");
  for (auto n = languageNames().begin(); n != languageNames().end(); ++n) {
    const QString& other = n.value();
    if (other == want) continue;
    const double d = meanDifference(shown, reference(picture, device, other, n.key()), area);
    if (d < nearestOther) {
      nearestOther = d;
      nearestName = other;
    }
  }
  qInfo("%s: %.2f from \"%s\", %.2f from the nearest other (%s)", picture, own, qPrintable(want),
        nearestOther, qPrintable(nearestName));
  if (own > 0.1 || nearestOther < 2.0) {
    problems << QStringLiteral("%1's lettering reads %2 from \"%3\" and %4 from %5")
                    .arg(picture)
                    .arg(own)
                    .arg(want)
                    .arg(nearestOther)
                    .arg(nearestName);
  }
  // Whole inside the picture: no letter reaches the edge of the lettering's area.
  auto ink = [&](QRgb c) {
    if (title) return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225;  // white capitals
    return 255 - std::min({qRed(c), qGreen(c), qBlue(c)}) > 24;            // shaded script
  };
  int atEdge = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const bool edge = x <= area.left() + 1 || x >= area.right() - 1 ||
                        (!title && (y <= area.top() + 1 || y >= area.bottom() - 1));
      if (edge && ink(shown.pixel(x, y))) ++atEdge;
    }
  }
  if (atEdge > 0)
    problems
        << QStringLiteral("%1's lettering reaches its edge in %2 pixels").arg(picture).arg(atEdge);
  return problems;
}

}  // namespace

class PictureLanguage : public QObject {
  Q_OBJECT

 private slots:
  void theTitleAndTheBoardCarryTheGameNameOfThePlayersLanguage() {
    Answerer answerer;
    screens::Program program;
    screens::TitleScreen* title = skipIntro(program);
    QVERIFY(title != nullptr);
    QStringList problems = problemsOf(find<QLabel>(title, "Image2"), "title", true);
    save(title, "title");
    QVERIFY(play(program) != nullptr);
    screens::BoardScreen* board = confirm(program, 4);
    QVERIFY(board != nullptr);
    problems << problemsOf(find<QLabel>(board, "Image1"), "board", false);
    save(board, "board");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    program.end();
    settleAfterEnd();
  }

  // Every picture on the board is held once, at the device pixels it is drawn at; the screens
  // left behind hold none.
  void picturesAreHeldAtTheSizeShownAndTheScreensLeftHoldNone() {
    Answerer answerer;
    screens::Program program;
    QVERIFY(walkToBoard(program, 4) != nullptr);
    screens::BoardScreen* board = program.board();
    QTest::mouseClick(find<QPushButton>(board, "beg"), Qt::LeftButton);
    QStringList problems;
    const qreal ratio = board->devicePixelRatioF();
    int pictures = 0;
    for (QLabel* label :
         board->client()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QPixmap pixmap = label->pixmap();
      if (pixmap.isNull()) continue;
      ++pictures;
      const QSize drawn(qCeil(label->width() * ratio - 1e-6),
                        qCeil(label->height() * ratio - 1e-6));
      if (pixmap.size() != drawn) {
        problems << QStringLiteral("%1 holds %2x%3 device pixels, drawn at %4x%5")
                        .arg(label->objectName())
                        .arg(pixmap.width())
                        .arg(pixmap.height())
                        .arg(drawn.width())
                        .arg(drawn.height());
      }
    }
    QCOMPARE(pictures, 11);  // the board, six die faces, four pieces
    // The pictures of their client areas (the boxes they keep show Qt's own icons).
    for (screens::GameWindow* left : std::initializer_list<screens::GameWindow*>{
             program.intro(), program.title(), program.playerCount()}) {
      QVERIFY(left != nullptr && !left->isVisible());
      for (QLabel* label :
           left->client()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->pixmap().isNull()) {
          problems << left->objectName() + QLatin1Char('.') + label->objectName() +
                          QStringLiteral(" still holds its picture");
        }
      }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    program.end();
    settleAfterEnd();
  }
};

SNL_SCREEN_TEST_MAIN(PictureLanguage)
#include "picture_language_test.moc"
