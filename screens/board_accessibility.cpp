// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board for a screen reader: the roll button's description tells the turn and last move.
#include <QStringList>

#include "board_screen.h"
#include "rule_table.h"
#include "texts.h"

namespace snl::screens {
namespace {

QString ruleList(Square kind) {
  QStringList items;
  for (const RuleEntry& rule : ruleEntries()) {
    if (rule.kind == kind) items << texts::kFromTo.shown().arg(rule.from).arg(rule.to);
  }
  return items.join(texts::kListSeparator.shown());
}

QString squareDescription(int square) {
  return square == 0 ? texts::kAtTheStart.shown() : texts::kOnSquare.shown().arg(square);
}

// Only a change, which the screen reader speaks.
void describe(QWidget* widget, const QString& description) {
  if (widget->accessibleDescription() == description) return;
  widget->setAccessibleDescription(description);
}

}  // namespace

void BoardScreen::setUpAccessibility(QLabel* board) {
  board->setAccessibleDescription(
      texts::kBoardDescription.shown().arg(ruleList(Square::ladder), ruleList(Square::snake)));
  for (QLabel* p : pieces_) p->setAccessibleDescription(squareDescription(0));
  describeTurn();
  keepFocusOnAButton();
}

void BoardScreen::buttonsChanged(Button button, bool enabled) {
  // A new roll: the last move has been heard.
  if (button == Button::roll && !enabled) lastMove_.clear();
  keepFocusOnAButton();
  describeTurn();
}

void BoardScreen::keepFocusOnAButton() {
  // Qt takes the focus off a disabled button; done under a box too: the keyboard comes back here.
  QWidget* focus = focusWidget();
  if (focus != nullptr && focus != beg_ && focus != roll_) return;
  if (focus != nullptr && focus->isEnabled()) return;
  QPushButton* other = roll_->isEnabled() ? roll_ : (beg_->isEnabled() ? beg_ : nullptr);
  if (other != nullptr) other->setFocus(Qt::OtherFocusReason);
}

void BoardScreen::pieceMoved(Piece p, int square) {
  if (describedSquares_[static_cast<std::size_t>(p)] == square) return;
  moveTold(p, square);
}

void BoardScreen::moveTold(Piece p, int square) {
  const auto i = static_cast<std::size_t>(p);
  describedSquares_[i] = square;
  describe(pieces_[i], squareDescription(square));
  lastMove_ = texts::kMovedTo[i].shown().arg(square);
  describeTurn();
}

void BoardScreen::describeTurn() {
  const Seat* seat = seatOf(turn_);
  QString turn = texts::kRollTheDieDescription.shown();
  if (seat != nullptr) turn = texts::kRollFor[static_cast<std::size_t>(seat->piece)].shown();
  describe(roll_, lastMove_.isEmpty() ? turn : lastMove_ + QLatin1Char(' ') + turn);
}

}  // namespace snl::screens
