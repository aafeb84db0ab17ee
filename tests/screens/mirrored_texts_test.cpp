// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a language's texts are drawn, read back from the pixels, run once per language: the OK
// button's label centred in its button, in a right-to-left box mirrored (the icon right of the
// text); the player count on the side its caption is read from; and the italic headings drawn
// upright in the scripts that have no italic (Chinese, Japanese, Arabic), italic in the others.
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <memory>

#include "harness.h"
#include "pixels.h"

using namespace snl;
using namespace snl::testing;

namespace {

// Drawn within a couple of pixels of where they should be: the ink of a text starts a pixel or
// so inside its advance, unevenly on its two sides.
constexpr int kSlack = 2;

bool rightToLeftRun() {
  return runLanguage() == QLatin1String("ar");
}

bool uprightRun() {
  static const QStringList kWithoutItalic{QStringLiteral("ja"), QStringLiteral("zh_CN"),
                                          QStringLiteral("ar")};
  return kWithoutItalic.contains(runLanguage());
}

bool isRed(const QColor& c) {
  return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// A button's label as drawn: the box of its text's ink and of its icon (the test's red square).
struct DrawnLabel {
  QRect text;
  QRect icon;
};

DrawnLabel drawnLabel(QPushButton* button) {
  const QImage image = grabbed(button);
  // Inside the frame and the default button's ring.
  const QRect inside = button->rect().adjusted(3, 3, -3, -3);
  DrawnLabel drawn;
  QHash<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = pixelAt(image, {x, y});
      if (isRed(c)) {
        drawn.icon |= QRect(x, y, 1, 1);
      } else {
        ++counts[c.rgb()];
      }
    }
  }
  // The button's face: its most common colour but the icon's.
  QColor ground;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      ground = QColor::fromRgb(it.key());
    }
  }
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = pixelAt(image, {x, y});
      if (drawn.icon.adjusted(-1, -1, 1, 1).contains(x, y) || distance(c, ground) <= 80) continue;
      drawn.text |= QRect(x, y, 1, 1);
    }
  }
  return drawn;
}

QString described(const DrawnLabel& drawn) {
  QString where =
      QStringLiteral("text at x %1 to %2").arg(drawn.text.left()).arg(drawn.text.right());
  if (!drawn.icon.isEmpty()) {
    where += QStringLiteral(", icon at x %1 to %2").arg(drawn.icon.left()).arg(drawn.icon.right());
  }
  return where;
}

// `r` seen in a mirror the width of `width`.
QRect mirrored(const QRect& r, int width) {
  return {width - 1 - r.right(), r.top(), r.width(), r.height()};
}

bool near(const QRect& a, const QRect& b) {
  return std::abs(a.left() - b.left()) <= kSlack && std::abs(a.right() - b.right()) <= kSlack;
}

// What is wrong with where the label is drawn in its button, or an empty text. Without an icon
// the text is centred; with one, the icon comes first in the reading direction, just beside the
// text, and the label is the one the other direction draws, mirrored.
QString labelProblem(QPushButton* button) {
  const bool withIcon = !button->icon().isNull();
  const DrawnLabel drawn = drawnLabel(button);
  const QString name =
      QStringLiteral("\"%1\"%2 in a button %3 px wide: ")
          .arg(button->text(), withIcon ? QStringLiteral(" with an icon") : QString())
          .arg(button->width());
  if (drawn.text.isEmpty()) return name + QStringLiteral("no text drawn");
  if (withIcon == drawn.icon.isEmpty()) return name + QStringLiteral("the icon drawn: no");
  if (!withIcon) {
    const int left = drawn.text.left();
    const int right = button->width() - 1 - drawn.text.right();
    if (std::abs(left - right) <= kSlack) return {};
    return name + described(drawn) + QStringLiteral(": margins %1 and %2 px").arg(left).arg(right);
  }
  const bool rightToLeft = button->layoutDirection() == Qt::RightToLeft;
  const int gap = rightToLeft ? drawn.icon.left() - drawn.text.right() - 1
                              : drawn.text.left() - drawn.icon.right() - 1;
  if (gap < 0 || gap > 4 + 2 * kSlack) {
    return name + described(drawn) +
           QStringLiteral(": the icon is not just %1 of the text")
               .arg(rightToLeft ? QStringLiteral("right") : QStringLiteral("left"));
  }
  button->setLayoutDirection(rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
  const DrawnLabel other = drawnLabel(button);
  button->unsetLayoutDirection();
  if (!near(drawn.icon, mirrored(other.icon, button->width())) ||
      !near(drawn.text, mirrored(other.text, button->width()))) {
    return name + described(drawn) + QStringLiteral("; in the other direction ") +
           described(other) + QStringLiteral(": not its mirror image");
  }
  return {};
}

// The label drawn again where it is, the same but for its font's italic.
QImage drawnAgain(QLabel* label, bool italic) {
  auto copy = std::make_unique<QLabel>(label->text(), label->parentWidget());
  copy->setGeometry(label->geometry());
  copy->setPalette(label->palette());
  copy->setAutoFillBackground(label->autoFillBackground());
  copy->setAlignment(label->alignment());
  copy->setLayoutDirection(label->layoutDirection());
  QFont font = label->font();
  font.setItalic(italic);
  copy->setFont(font);
  return grabbed(copy.get());
}

// What is wrong with a heading as drawn, or an empty text: upright where the run's language has
// no italic, italic elsewhere.
QString headingProblem(QLabel* label) {
  const QImage drawn = grabbed(label);
  const double fromUpright = meanDifference(drawn, drawnAgain(label, false));
  const double fromItalic = meanDifference(drawn, drawnAgain(label, true));
  const bool upright = fromUpright < fromItalic;
  const QString name = QStringLiteral("\"%1\" (%2, %3 from upright, %4 from italic): ")
                           .arg(label->text(), label->objectName())
                           .arg(fromUpright)
                           .arg(fromItalic);
  if (std::min(fromUpright, fromItalic) > 0.01) return name + QStringLiteral("drawn neither way");
  if (upright != uprightRun()) {
    return name + (upright ? QStringLiteral("drawn upright") : QStringLiteral("drawn in italic"));
  }
  return {};
}

}  // namespace

class MirroredTexts : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  // In a box as the game shows it, and with an icon on its OK button, as a desktop's theme gives.
  void theOkButtonsLabelIsCentredAndReadFromItsSide() {
    Answerer answerer;
    QStringList problems;
    int looked = 0;
    answerer.whileOpen = [&](QMessageBox* box) {
      auto* ok = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
      if (ok == nullptr) return;
      ++looked;
      const QIcon was = ok->icon();
      ok->setIcon(QIcon());
      problems << labelProblem(ok);
      QPixmap square(16, 16);
      square.fill(Qt::red);
      ok->setIcon(QIcon(square));
      ok->setIconSize(square.size());
      problems << labelProblem(ok);
      ok->setIcon(was);
    };
    AtBoard at(2, answerer);
    QVERIFY(at.board != nullptr);
    QVERIFY(looked > 0);
    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // "2" under "Players:" starts where its caption starts, and under "اللاعبون:" ends where its
  // caption ends.
  void thePlayerCountLinesUpWithItsCaption() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(at.board != nullptr);
    auto* count = find<QLabel>(at.board, "pl");
    auto* caption = find<QLabel>(at.board, "Label1");
    QVERIFY(count != nullptr && caption != nullptr);
    QCOMPARE(count->parentWidget(), caption->parentWidget());
    QCOMPARE(count->x(), caption->x());
    QCOMPARE(count->width(), caption->width());
    const QImage image = grabbed(count->parentWidget());
    const QRect countInk = inkRect(image, count->geometry(), mostCommon(image, count->geometry()));
    const QRect captionInk =
        inkRect(image, caption->geometry(), mostCommon(image, caption->geometry()));
    QVERIFY(!countInk.isEmpty() && !captionInk.isEmpty());
    const QString where = QStringLiteral("\"%1\" drawn at x %2 to %3, \"%4\" at x %5 to %6")
                              .arg(count->text())
                              .arg(countInk.left())
                              .arg(countInk.right())
                              .arg(caption->text())
                              .arg(captionInk.left())
                              .arg(captionInk.right());
    if (rightToLeftRun()) {
      QVERIFY2(std::abs(countInk.right() - captionInk.right()) <= kSlack, qPrintable(where));
    } else {
      QVERIFY2(std::abs(countInk.left() - captionInk.left()) <= kSlack, qPrintable(where));
    }
  }

  // The title's name and the player-count question.
  void theHeadingsAreItalicOnlyWhereTheScriptHasItalic() {
    Answerer answerer;
    screens::Program program;
    screens::TitleScreen* title = skipIntro(program);
    QVERIFY(title != nullptr);
    auto* name = find<QLabel>(title, "lab");
    QVERIFY(name != nullptr);
    QStringList problems{headingProblem(name)};
    screens::PlayerCountScreen* count = play(program);
    QVERIFY(count != nullptr);
    auto* question = find<QLabel>(count, "lbl");
    QVERIFY(question != nullptr);
    problems << headingProblem(question);
    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

SNL_SCREEN_TEST_MAIN(MirroredTexts)
#include "mirrored_texts_test.moc"
