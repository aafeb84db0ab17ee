// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_screen.h"

#include "board_geometry.h"
#include "colours_and_fonts.h"
#include "message_box.h"
#include "picture_loader.h"
#include "program.h"
#include "rule_table.h"
#include "rules_names.h"
#include "twips.h"

namespace snl::screens {
namespace {

// The die faces' object names, also their pictures' names; their places are the geometry's.
constexpr std::array<const char*, 6> kFaceNames{"dice1", "dice2", "dice3",
                                                "dice4", "dice5", "dice6"};

// The caption serves as the accessible name too. The client owns the button, and only its top
// varies: unscaled, 855 by 495 twips is 57 by 33 pixels.
QPushButton* makeButton(GameWindow& window, const char* name, const QString& caption, int top,
                        const QString& description) {
  auto* button = new QPushButton(caption, window.client());
  button->setObjectName(name);
  window.place(button, twipsRect(120, top, 855, 495));
  button->setAutoDefault(true);  // Enter and space press the focused button
  button->setAccessibleName(caption);
  button->setAccessibleDescription(description);
  return button;
}

}  // namespace

// Builds the labels and buttons first, then the timers, then the game, which calls back into the
// port while it is being constructed. Whatever the port touches must therefore exist before game_
// is made.
BoardScreen::BoardScreen(Program& program, int players)
    : GameWindow(program, {"pla", texts::kProgramTitle, kGreen, 4680, 3090, "exi", texts::kExitMenu,
                           "adf", texts::kExit, Qt::Key_F3, texts::kFarewellTitle}) {
  QWidget* area = client();
  setSceneFont(defaultFont());
  auto* board = makePicture(area, "Image1", "board", geometry::kBoardPicture.left,
                            geometry::kBoardPicture.top);
  board->setAccessibleName(texts::kTheBoard.shown());

  auto* caption = new QLabel(texts::kPlayers.shown(), area);
  caption->setObjectName("Label1");
  place(caption, twipsRect(240, 840, 615, 255));

  pl_ = new QLabel(area);
  pl_->setObjectName("pl");
  place(pl_, twipsRect(240, 1200, 615, 255));
  // Without this the label leaves its background unpainted and the yellow set below would not
  // show.
  pl_->setAutoFillBackground(true);
  QPalette yellow = pl_->palette();
  yellow.setColor(QPalette::Window, fromBgr(kLightYellow));
  pl_->setPalette(yellow);
  // A label aligns by its text's direction, which digits lack: the count sides with its caption.
  pl_->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                    (caption->text().isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));

  // All six faces are made once and hidden, so that showDieFace has only to switch visibility.
  // Index i is the face with i + 1 pips.
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    faces_[i] = makePicture(area, kFaceNames[i], kFaceNames[i], geometry::kDieFaces[i].left,
                            geometry::kDieFaces[i].top);
    faces_[i]->setAccessibleName(texts::kDie.shown());
    faces_[i]->setAccessibleDescription(texts::kDieShowing.shown().arg(i + 1));
    faces_[i]->hide();
  }
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    // A piece's object name, the rules' name, is also its picture's.
    const std::string_view name = pieceName(static_cast<Piece>(i));
    pieces_[i] = makePicture(area, name.data(), name, geometry::kPieceStarts[i].left,
                             geometry::kPieceStarts[i].top);
    pieces_[i]->setAccessibleName(texts::kPieces[i].shown());
    pieces_[i]->raise();
  }

  beg_ = makeButton(*this, buttonName(Button::letsStart).data(), texts::kLetsStart.shown(), 5760,
                    texts::kLetsStartDescription.shown());
  roll_ = makeButton(*this, buttonName(Button::roll).data(), texts::kRollTheDie.shown(), 6360,
                     texts::kRollTheDieDescription.shown());
  roll_->setEnabled(false);
  // game_ is still null here. Clicks arrive from the event loop, after the constructor has made
  // it. A click while a box is open or after the program has ended is dropped.
  connect(beg_, &QPushButton::clicked, this, [this] {
    if (accepting()) game_->click(Button::letsStart);
  });
  connect(roll_, &QPushButton::clicked, this, [this] {
    if (accepting()) game_->click(Button::roll);
  });

  // With 0 players the count stays blank, and the accessible name below is built from the same
  // blank text.
  pl_->setText(players == 0 ? QString() : QString::number(players));
  pl_->setAccessibleName(texts::kPlayersCount.shown().arg(pl_->text()));

  // Each timer sits at the index of its enum value, which is how timer(), running_ and parked_
  // find it.
  for (int i = 0; i < kTimerCount; ++i) {
    auto timer = std::make_unique<QTimer>();
    const auto which = static_cast<Timer>(i);
    const std::string_view name = timerName(which);
    timer->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    timer->setInterval(timerIntervalMs(which));
    timer->setTimerType(Qt::PreciseTimer);
    // The raw pointer is taken before the unique_ptr moves into timers_. It cannot outlive its
    // timer, because the connection goes when the timer is destroyed.
    connect(timer.get(), &QTimer::timeout, this, [this, which, raw = timer.get()] {
      if (program_.ended()) return;
      // After a late frame the next is due a whole frame from now.
      if (which == Timer::rollFrames) raw->start();
      game_->tick(which);
    });
    timers_[static_cast<std::size_t>(i)] = std::move(timer);
  }
  // The timers exist before the game, which parks those that have nothing to do yet.
  clock_.start();
  game_ = std::make_unique<Game>(port_, players);
  // A timer the game has parked is marked as running here but stays still until wakeTimer clears
  // its parked flag.
  for (Timer t : kTimersFromTheStart) port_.startTimer(t);
  setUpAccessibility(board);
}

// game_ is declared after timers_ and so is destroyed before them. Stopping the timers first means
// none is still active when the game goes.
BoardScreen::~BoardScreen() {
  stopTimers();
}

// The running flags are cleared as well as the QTimers stopped, otherwise a later wakeTimer would
// set a timer going again.
void BoardScreen::stopTimers() {
  running_.fill(false);
  for (auto& timer : timers_) {
    if (timer) timer->stop();
  }
}

// Brings the QTimer into line with the two flags. With restart an active timer begins its interval
// anew; without it, an active timer keeps the time it has already counted.
void BoardScreen::applyTimer(Timer t, bool restart) {
  const auto i = static_cast<std::size_t>(t);
  QTimer& qt = timer(t);
  if (!running_[i] || parked_[i]) {
    qt.stop();
  } else if (restart || !qt.isActive()) {
    qt.start();
  }
}

// The rectangles are in global coordinates, as boxes are windows of their own. The die's is the
// union of all six faces, hidden ones included, so it does not change with the face shown. Only
// the innermost box adds a piece and its squares.
std::vector<QRect> BoardScreen::keptClearOfBoxes() const {
  const auto onScreen = [this](const QRect& r) {
    return QRect(client()->mapToGlobal(r.topLeft()), r.size());
  };
  QRect die;
  for (const QLabel* face : faces_) die |= face->geometry();
  std::vector<QRect> keep{onScreen(die)};
  if (openBoxes_.empty() || !openBoxes_.back().aboutAPiece) return keep;
  const BoxSubject& about = openBoxes_.back();
  keep.push_back(onScreen(piece(about.piece)->geometry()));
  // Squares without an anchor are left out. For 0, anchorOf would give column -1 and a left of 600
  // twips, and 101 would index row 10, past the end of kRowTop.
  for (const int square : {about.from, about.to}) {
    if (square >= 1 && square <= kGoal) keep.push_back(onScreen(squareOnScreen(square)));
  }
  return keep;
}

// Starts at the anchor's corner and grows to the largest piece's width and height, since a piece
// may be bigger than the anchor. Square 14 is in row 1, column 6, so its anchor is at 7320, 8520
// twips.
QRect BoardScreen::squareOnScreen(int square) const {
  const Point at = geometry::anchorOf(square);
  const QRect anchor =
      scale().rect(twipsRect(at.left, at.top, geometry::kAnchorWidth, geometry::kAnchorHeight));
  QSize largest = anchor.size();
  for (const QLabel* p : pieces_) largest = largest.expandedTo(p->size());
  return {anchor.topLeft(), largest};
}

// The subject stays on the stack while the box is open, so keptClearOfBoxes can read it. A box
// opened meanwhile pushes and pops its own, leaving this one last again. The qualified call is
// needed because this method hides the free function.
void BoardScreen::Port::showMessage(std::string_view text, std::string_view title,
                                    const BoxSubject& about) {
  screen_.openBoxes_.push_back(about);
  screens::showMessage(&screen_, shownGameText(text), QMessageBox::NoIcon, shownGameText(title));
  screen_.openBoxes_.pop_back();
  if (about.kind == BoxKind::ladder || about.kind == BoxKind::snake ||
      about.kind == BoxKind::overshoot) {
    // This also records the square as described, so a later showPiece on the same square does not
    // tell the move twice.
    screen_.moveTold(about.piece, about.to);
  }
}

void BoardScreen::Port::turnPassed(Colour colour) {
  screen_.turn_ = colour;
  screen_.describeTurn();
}

// Once the program has ended no timer starts again. Starting one that is already running begins
// its interval afresh.
void BoardScreen::Port::startTimer(Timer t) {
  if (screen_.program_.ended()) return;
  screen_.running_[static_cast<std::size_t>(t)] = true;
  screen_.applyTimer(t, true);
}

void BoardScreen::Port::stopTimer(Timer t) {
  screen_.running_[static_cast<std::size_t>(t)] = false;
  screen_.applyTimer(t, false);
}

// Answers from the flag, not from the QTimer: a parked timer still counts as running.
bool BoardScreen::Port::timerRunning(Timer t) const {
  return screen_.running_[static_cast<std::size_t>(t)];
}

// The running flag is left alone, so wakeTimer can tell whether there is anything to resume.
void BoardScreen::Port::parkTimer(Timer t) {
  screen_.parked_[static_cast<std::size_t>(t)] = true;
  screen_.applyTimer(t, false);
}

// A running timer that was stopped by parking begins a whole interval. One that is not running
// stays stopped.
void BoardScreen::Port::wakeTimer(Timer t) {
  screen_.parked_[static_cast<std::size_t>(t)] = false;
  screen_.applyTimer(t, false);
}

// Milliseconds since the constructor started the clock, not the time of day.
std::int64_t BoardScreen::Port::now() const {
  return screen_.clock_.elapsed();
}

void BoardScreen::Port::setEnabled(Button button, bool enabled) {
  (button == Button::letsStart ? screen_.beg_ : screen_.roll_)->setEnabled(enabled);
  // Must follow the change: keepFocusOnAButton looks at which buttons are enabled now.
  screen_.buttonsChanged(button, enabled);
}

// Face 3 is index 2. A number outside 1 to 6 hides every face. The test in the loop is true just
// when a face's state is wrong, so unchanged faces are not touched.
void BoardScreen::Port::showDieFace(int pips) {
  for (std::size_t i = 0; i < screen_.faces_.size(); ++i) {
    QLabel* face = screen_.faces_[i];
    const bool shown = static_cast<int>(i) + 1 == pips;
    if (face->isHidden() == shown) face->setVisible(shown);
  }
  if (screen_.faceShown_) screen_.faceShown_(pips);
}

// The square must be 1 to 100, as anchorOf does not check. Places are compared in twips, which
// scaling and rounding to pixels do not affect.
void BoardScreen::Port::showPiece(Piece p, int square) {
  QLabel* label = screen_.piece(p);
  const Point where = geometry::anchorOf(square);
  // A mover redraws the same square on every tick: only a real move changes the window.
  if (screen_.twipsOf(label).topLeft() != QPoint(where.left, where.top)) {
    screen_.moveTo(label, where);
    label->raise();
  }
  screen_.pieceMoved(p, square);
}

void BoardScreen::Port::hidePiece(Piece p) {
  QLabel* label = screen_.piece(p);
  if (!label->isHidden()) label->hide();
}

void BoardScreen::Port::endProgram() {
  screen_.program_.end();
}

}  // namespace snl::screens
