// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player_count_screen.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "board_screen.h"
#include "colours_and_fonts.h"
#include "message_box.h"
#include "program.h"
#include "twips.h"

namespace snl::screens {

// The diameter is at least 3 and the margin at least 1, however low the button. At a height of 25
// the margin is 3 and the top 6; right to left, visualRect mirrors the result.
QRect OptionButton::circle() const {
  // Half the height, as the classic 13 px circle on its 25 px back.
  const int h = height();
  const int diameter = std::max(3, std::min(h - 2, (h + 1) / 2));
  const int margin = std::max(1, (h - diameter) / 4);
  return QStyle::visualRect(layoutDirection(), rect(),
                            QRect(margin, (h - diameter) / 2, diameter, diameter));
}

// circle() is already mirrored for right to left; a second visualRect undoes that, so the sum is
// done left to right and mirrored once at the end. At a height of 25 the circle ends at x = 15,
// the gap is 4 and the text starts at 20. A button narrower than that gets a width of 0, not a
// negative one.
QRect OptionButton::textRoom() const {
  const QRect c = QStyle::visualRect(layoutDirection(), rect(), circle());
  const int left = c.right() + 1 + std::max(2, c.width() / 3);
  return QStyle::visualRect(layoutDirection(), rect(),
                            QRect(left, 0, std::max(0, width() - left), height()));
}

// The base class's painting is not called, so whatever the button shows, its pressed and chosen
// states included, has to be drawn here.
void OptionButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel inside, so that the outline is drawn whole.
  const QRectF c = QRectF(circle()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(QColor(Qt::black), 1));
  painter.setBrush(isDown() ? QColor(224, 224, 224) : QColor(Qt::white));
  painter.drawEllipse(c);
  if (isChecked()) {
    // A radius: a 13 px circle is 12 wide after the inset, so the dot gets 3 and spans half of it.
    const qreal dot = std::max<qreal>(1.5, c.width() / 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::black));
    painter.drawEllipse(c.center(), dot, dot);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QColor(Qt::black));
  painter.setFont(font());
  painter.drawText(textRoom(),
                   static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft)) |
                       Qt::AlignVCenter | Qt::TextSingleLine,
                   text());
}

PlayerCountScreen::PlayerCountScreen(Program& program)
    : GameWindow(program,
                 {"strt", texts::kPlayerSelection, kGreen, 4680, 3090, "exi", texts::kExitMenu,
                  "dja", texts::kExit, Qt::Key_F3, texts::kProgramTitle}) {
  QWidget* area = client();
  lbl_ = new QLabel(texts::kQuestion.shown(), area);
  lbl_->setObjectName("lbl");
  place(lbl_, twipsRect(2520, 1800, 5775, 375), largeFont(true, italicFits(lbl_->text())));
  QPalette redText = lbl_->palette();
  redText.setColor(QPalette::WindowText, fromBgr(kRed));
  lbl_->setPalette(redText);

  // Exclusive by default, so choosing one option clears the others. The ids are the player counts
  // 2 to 4, but confirm() goes by the index in options_ and adds 2 itself.
  auto* group = new QButtonGroup(this);
  static constexpr const char* kNames[] = {"pl2", "pl3", "pl4"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new OptionButton(texts::kOptions[i].shown(), area);
    option->setObjectName(kNames[i]);
    place(option, twipsRect(4560, 3120 + 600 * i, 1215, 375), defaultFont());
    option->setAutoFillBackground(true);
    option->setBackgroundRole(QPalette::Window);
    QPalette yellow = option->palette();
    yellow.setColor(QPalette::Window, fromBgr(kLightYellow));
    option->setPalette(yellow);
    option->setAccessibleName(option->text());
    option->setAccessibleDescription(texts::kOptionDescriptions[i].shown());
    group->addButton(option, i + 2);
    options_[i] = option;
  }

  auto* confirmButton = new QPushButton(texts::kConfirm.shown(), area);
  confirmButton->setObjectName("Command1");
  place(confirmButton, twipsRect(4320, 4920, 1815, 615), defaultFont());
  confirmButton->setAutoDefault(true);
  confirmButton->setAccessibleName(confirmButton->text());
  confirmButton->setAccessibleDescription(texts::kConfirmDescription.shown());
  connect(confirmButton, &QPushButton::clicked, this, &PlayerCountScreen::confirm);

  auto* warning = new QLabel(texts::kWarning.shown(), area);
  warning->setObjectName("Label1");
  place(warning, twipsRect(6360, 3120, 2775, 1575), defaultFont());
  warning->setWordWrap(true);
  warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  warning->setAutoFillBackground(true);
  QPalette grey = warning->palette();
  grey.setColor(QPalette::Window, grey.color(QPalette::Button));
  grey.setColor(QPalette::WindowText, Qt::black);
  warning->setPalette(grey);

  setTabOrder(options_[0], options_[1]);
  setTabOrder(options_[1], options_[2]);
  setTabOrder(options_[2], confirmButton);

  // Runs from construction on, even before the screen is shown, until confirm() or stopTimers()
  // stops it.
  timer_.setObjectName("Timer1");
  timer_.setInterval(500);
  connect(&timer_, &QTimer::timeout, this, &PlayerCountScreen::blink);
  timer_.start();
  // The focus opens on the first option, and an option that takes the focus is chosen.
  options_[0]->setChecked(true);
}

void PlayerCountScreen::showEvent(QShowEvent* event) {
  GameWindow::showEvent(event);
  options_[0]->setFocus();
}

// A timeout that arrives once the program has ended leaves the label as it is.
void PlayerCountScreen::blink() {
  if (!program_.ended()) blinkRedBlue(lbl_, QPalette::WindowText);
}

// The index of the checked option picks the loaded text, and adding 2 gives the player count: the
// third option has index 2 and creates a board for 4. With nothing checked, createBoard gets 0 and
// no box opens. The board is created before the box but entered only after it closes.
void PlayerCountScreen::confirm() {
  if (!accepting()) return;
  int chosen = -1;
  for (int i = 0; i < 3 && chosen < 0; ++i) {
    if (options_[i]->isChecked()) chosen = i;
  }
  BoardScreen& board = program_.createBoard(chosen < 0 ? 0 : chosen + 2);
  if (chosen >= 0) {
    showMessage(this, texts::kLoaded[chosen].shown(), QMessageBox::Information,
                texts::kGetReady.shown());
    // The modal box lets other events run, so the program may have ended meanwhile; the board must
    // not be entered then.
    if (program_.ended()) return;
  }
  hide();
  board.enter();
  // Stopped only here, so the timer keeps running while the box is open.
  timer_.stop();
}

}  // namespace snl::screens
