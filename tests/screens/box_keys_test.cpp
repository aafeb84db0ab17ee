// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// No key lost after a box: a player closes "You got a N" with Enter and presses the space bar
// as soon as the box is gone, as the next player does to roll; the space reaches a button of the
// board, on a real
// display whose keyboard the keys come through (an X server, or a Wayland compositor run on
// one: wayland_keys_test.sh). The keys are typed with xdotool on the X display that
// SNL_KEYS_DISPLAY names, or DISPLAY.
#include <QAbstractButton>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>

#include "harness.h"

using namespace snl;
using namespace snl::testing;

namespace {

// Notes every press of the space bar that reaches a button of `window`.
class SpaceWatch : public QObject {
 public:
  explicit SpaceWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~SpaceWatch() override { qApp->removeEventFilter(this); }
  SpaceWatch(const SpaceWatch&) = delete;
  SpaceWatch& operator=(const SpaceWatch&) = delete;
  int atButtons = 0;
  int released = 0;
  QStringList elsewhere;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat() && watched->isWidgetType()) {
      if (!press) {
        ++released;
      } else if (qobject_cast<QAbstractButton*>(watched) != nullptr &&
                 static_cast<QWidget*>(watched)->window() == window_) {
        ++atButtons;
      } else {
        // Where the focus was, for the report.
        const QWidget* focus = window_->focusWidget();
        elsewhere << QStringLiteral("%1, the board's focus on %2, %3 active, roll %4")
                         .arg(watched->objectName(),
                              focus != nullptr ? focus->objectName() : QStringLiteral("nothing"),
                              QApplication::activeWindow() != nullptr
                                  ? QApplication::activeWindow()->objectName()
                                  : QStringLiteral("no window"),
                              find<QWidget>(window_, "roll")->isEnabled()
                                  ? QStringLiteral("enabled")
                                  : QStringLiteral("disabled"));
      }
    }
    return false;
  }

 private:
  QWidget* window_;
};

bool type(const QStringList& keys) {
  QProcess xdotool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString display = qEnvironmentVariable("SNL_KEYS_DISPLAY");
  if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
  xdotool.setProcessEnvironment(environment);
  xdotool.start(
      QStringLiteral("xdotool"),
      QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("10")} + keys);
  return xdotool.waitForFinished(kPatienceMs) && xdotool.exitCode() == 0;
}

}  // namespace

class BoxKeys : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { settleAfterEnd(); }

  // Four times a space follows as soon as a box is gone, the board has the keyboard again and
  // "Roll the Die!" can be pressed, and reaches a button of the board, which rolls for the next
  // colour: after the box that opens the contest for the order, after each colour's "You got a
  // N" of the contest, and after the first roll of the race, once its piece has moved.
  void aKeyPressedAsABoxClosesIsNotLost() {
    Answerer answerer;
    AtBoard at(2, answerer);
    QVERIFY(at.board != nullptr);
    answerer.answer = false;
    SpaceWatch spaces(at.board);
    auto* roll = find<QPushButton>(at.board, "roll");
    int typed = 0;
    bool typingFailed = false;
    // Every box is answered as a player answers it, once it holds the keyboard (the display
    // gave it the focus): "You got a N" with Enter typed on the keyboard, the others with a
    // press of OK. After the contest's opening box and after each Enter, a space is due.
    QString unfocused;
    QPointer<QMessageBox> box;
    bool answered = false;
    bool spaceDue = true;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (box && box->isVisible()) {
        if (answered || QApplication::activeWindow() != box.data() ||
            QApplication::focusWidget() != box->button(QMessageBox::Ok)) {
          return;
        }
        answered = true;
        if (box->text().startsWith(QString::fromUtf8(boxes::kGotHead)) && typed < 4) {
          spaceDue = true;
          typingFailed = typingFailed || !type({QStringLiteral("Return")});
        } else {
          box->button(QMessageBox::Ok)->click();
        }
        return;
      }
      // The board's focus is back on its button as soon as the box is gone, before the display
      // has given the board the keyboard: a key that comes first goes to that button.
      if (spaceDue && screens::openMessageBoxes() == 0 && roll->isEnabled() &&
          at.board->focusWidget() != roll && unfocused.isEmpty()) {
        const QWidget* focus = at.board->focusWidget();
        unfocused = QStringLiteral("after box %1 the board's focus was on %2")
                        .arg(typed + 1)
                        .arg(focus != nullptr ? focus->objectName() : QStringLiteral("nothing"));
      }
      // Once the display has given the board the keyboard back, as it gave it to the box: a key
      // typed earlier goes to the box's window that the display has not yet seen go (a
      // compositor under load takes a while), never to the game.
      if (!spaceDue || screens::openMessageBoxes() > 0 || !roll->isEnabled() ||
          QApplication::activeWindow() != at.board) {
        return;
      }
      spaceDue = false;
      ++typed;
      typingFailed = typingFailed || !type({QStringLiteral("space")});
    });
    answerer.whileOpen = [&](QMessageBox* opened) {
      qInfo("\"%s\" opens", qPrintable(opened->text()));
      box = opened;
      answered = false;
    };
    poll.start();
    QTest::mouseClick(find<QPushButton>(at.board, "beg"), Qt::LeftButton);
    for (int key = 1; key <= 4; ++key) {
      const bool letGo =
          waitFor([&] { return typingFailed || (typed >= key && spaces.released >= key); });
      QVERIFY2(!typingFailed, "xdotool could not type");
      QVERIFY2(letGo,
               qPrintable(QStringLiteral("space %1 was not typed or not let go: %2 typed, "
                                         "%3 let go, a space %4, the box %5, %6 boxes "
                                         "open, %7 active, roll %8")
                              .arg(key)
                              .arg(typed)
                              .arg(spaces.released)
                              .arg(spaceDue ? "due" : "not due")
                              .arg(box && box->isVisible() ? box->text() : QStringLiteral("gone"))
                              .arg(screens::openMessageBoxes())
                              .arg(QApplication::activeWindow() != nullptr
                                       ? QApplication::activeWindow()->objectName()
                                       : QStringLiteral("no window"))
                              .arg(roll->isEnabled() ? "enabled" : "disabled")));
      QVERIFY2(
          spaces.atButtons >= key,
          qPrintable(
              QStringLiteral("the space typed after Enter on box %1 was lost%2")
                  .arg(key)
                  .arg(spaces.elsewhere.isEmpty()
                           ? QString()
                           : QStringLiteral(" (it reached %1)").arg(spaces.elsewhere.join(' ')))));
    }
    poll.stop();
    QVERIFY2(unfocused.isEmpty(), qPrintable(unfocused));
    at.program.end();
  }
};

SNL_SCREEN_TEST_MAIN(BoxKeys)
#include "box_keys_test.moc"
