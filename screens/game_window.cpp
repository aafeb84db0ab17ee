// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "colours_and_fonts.h"
#include "focus_frame.h"
#include "message_box.h"
#include "picture_loader.h"
#include "program.h"
#include "twips.h"

namespace snl::screens {

GameWindow::GameWindow(Program& program, const WindowLook& look)
    : program_(program),
      client_(new QWidget(this)),
      focusFrame_(new FocusFrame(client_)),
      rulesClient_(px(look.restoredWidth), px(look.restoredHeight)),
      farewellTitle_(look.farewellTitle),
      ratio_(devicePixelRatioF()) {
  setObjectName(look.name);
  setWindowTitle(look.caption.shown());
  setAccessibleName(spokenForm(windowTitle()));

  // The menu bar and the boxes, no part of the screens' design, follow the desktop.
  client_->setPalette(screenPalette(fromBgr(look.backColour)));
  // A plain child widget does not fill itself; this makes the screen's back colour appear.
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);

  auto* menu = menuBar()->addMenu(look.menuCaption.shown());
  menu->setObjectName(look.menuName);
  menu->setAccessibleName(spokenForm(menu->title()));
  // No brackets, which a screen reader would read out as words.
  menu->setAccessibleDescription(QStringLiteral("%1, %2").arg(
      look.commandCaption.shown(), QKeySequence(look.shortcut).toString(QKeySequence::NativeText)));
  command_ = menu->addAction(look.commandCaption.shown());
  command_->setObjectName(look.commandName);
  command_->setShortcut(QKeySequence(look.shortcut));
  command_->setShortcutContext(Qt::WindowShortcut);
  addAction(command_);  // the shortcut works anywhere in the window, menu closed
  // The menu and the shortcut both end here, and both are ignored while a box is open or after the
  // program has ended.
  connect(command_, &QAction::triggered, this, [this] {
    if (accepting()) onCommand();
  });

  // A first size, before anything has been placed. fitToScreen works out the real one from the
  // scene.
  resize(withMenuBar(rulesClient_));
  client_->installEventFilter(this);
  watchScreen();
}

// The twips are kept as the control's true place. Every new scale is applied to them, never to
// pixels already rounded.
void GameWindow::place(QWidget* control, const QRect& twips) {
  placed_.push_back({control, twips, std::nullopt, {}, {}, false});
  layOut(placed_.back());
}

// The font is kept unscaled for the same reason: scaling an already scaled font would add up over
// several resizes.
void GameWindow::place(QWidget* control, const QRect& twips, const QFont& font) {
  placed_.push_back({control, twips, font, {}, {}, false});
  layOut(placed_.back());
}

// The picture's natural size gives its extent in twips. With load false the label takes its place
// but stays empty until loadPictureOf.
void GameWindow::placePicture(QLabel* label, std::string_view picture, Point twips, bool load) {
  const QSize natural = pictureSize(picture);
  placed_.push_back({label,
                     QRect(twips.left, twips.top, screens::twips(natural.width()),
                           screens::twips(natural.height())),
                     std::nullopt, std::string(picture), natural, load});
  label->setAttribute(Qt::WA_OpaquePaintEvent);
  // From the corner: a rendering of whole device pixels may be a fraction of a pixel larger.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layOut(placed_.back());
}

// In a hidden window this only marks the picture as wanted, and the Show event then makes it. A
// label that was never placed is ignored.
void GameWindow::loadPictureOf(QLabel* label) {
  if (Placed* p = placedOf(label)) {
    p->loaded = true;
    layOut(*p);
  }
}

void GameWindow::dropPicture(QLabel* label) {
  // Cleared first, so that a later relayout does not bring the picture back.
  if (Placed* p = placedOf(label)) p->loaded = false;
  label->clear();
  returnFreedPictureMemory();
}

// The stored twips change along with the widget, otherwise the next relayout would put it back at
// its old place. The size is left alone.
void GameWindow::moveTo(QWidget* control, Point twips) {
  if (Placed* p = placedOf(control)) {
    p->twips.moveTopLeft(QPoint(twips.left, twips.top));
    control->move(scale_.at(twips));
  }
}

// The place as stored, unscaled, or a null rectangle for a control that was never placed.
QRect GameWindow::twipsOf(const QWidget* control) const {
  const Placed* p = placedOf(control);
  return p == nullptr ? QRect() : p->twips;
}

void GameWindow::setSceneFont(const QFont& font) {
  sceneFont_ = font;
  client_->setFont(scale_.font(font));
}

// Measured from the origin to the furthest edges, so a control starting above or left of it, like
// the board at top -120, adds nothing there. Adding x and width avoids QRect's right(), which is
// one less.
QSize GameWindow::sceneSize() const {
  int right = 0;
  int bottom = 0;
  for (const Placed& p : placed_) {
    right = std::max(right, p.twips.x() + p.twips.width());
    bottom = std::max(bottom, p.twips.y() + p.twips.height());
  }
  return {px(right), px(bottom)};
}

// The device pixel ratio is compared too: a window moved to a denser screen may keep its scale and
// still need other pictures. Scale and ratio are stored before the loop because layOut reads them.
void GameWindow::relayout() {
  const Scale scale(Scale::fitting(client_->size(), sceneSize()));
  const qreal ratio = devicePixelRatioF();
  if (scale == scale_ && ratio == ratio_) return;
  scale_ = scale;
  ratio_ = ratio;
  if (sceneFont_) client_->setFont(scale_.font(*sceneFont_));
  for (Placed& p : placed_) layOut(p);
}

void GameWindow::layOut(Placed& placed) const {
  QWidget* control = placed.control;
  if (control == nullptr) return;
  if (placed.font) control->setFont(scale_.font(*placed.font));
  if (placed.picture.empty()) {
    control->setGeometry(scale_.rect(placed.twips));
    return;
  }
  // The renderings fit ratios 1 and 2 at the rules' size; else made for the device pixels.
  const QSize size = scale_.whole() ? placed.natural : scale_.picture(placed.natural);
  control->setGeometry(QRect(scale_.at({placed.twips.x(), placed.twips.y()}), size));
  // A window is shown restored before it is maximised: make pictures only once it is visible.
  if (!placed.loaded || !isVisible()) return;
  // The cast holds because only placePicture records a picture name, and it takes a QLabel.
  auto* label = static_cast<QLabel*>(control);
  const bool rendered = scale_.whole() && (ratio_ == 1.0 || ratio_ == 2.0);
  // Shrinking a picture is slow: keep the one shown when it is the one wanted.
  const qreal ratio = rendered ? (ratio_ > 1.0 ? 2.0 : 1.0) : ratio_;
  // The pixmap's size in device pixels: a ready rendering of a 643 by 897 picture at ratio 2 is
  // 1286 by 1794.
  const QSize device =
      rendered ? placed.natural * static_cast<int>(ratio) : devicePixelsFor(size, ratio);
  const QPixmap shown = label->pixmap();
  // Both are compared, since the same number of device pixels at another ratio would be shown at
  // another size.
  if (!shown.isNull() && shown.size() == device && shown.devicePixelRatio() == ratio) return;
  label->setPixmap(rendered ? loadPicture(placed.picture, ratio_)
                            : loadPicture(placed.picture, ratio_, size));
}

GameWindow::Placed* GameWindow::placedOf(const QWidget* control) {
  const auto it = std::find_if(placed_.begin(), placed_.end(),
                               [control](const Placed& p) { return p.control == control; });
  return it == placed_.end() ? nullptr : &*it;
}

const GameWindow::Placed* GameWindow::placedOf(const QWidget* control) const {
  const auto it = std::find_if(placed_.begin(), placed_.end(),
                               [control](const Placed& p) { return p.control == control; });
  return it == placed_.end() ? nullptr : &*it;
}

// Uses the menu bar's size hint, which is there before the window has been laid out, unlike its
// height.
QSize GameWindow::withMenuBar(QSize client) const {
  return client + QSize(0, menuBar()->sizeHint().height());
}

// Until the window is visible and its real frame is known, the frame is guessed. A work area of
// 1920 by 1080 then leaves 1912 by 1040, less the menu bar. The result is at least 1 by 1, so
// callers never get an empty size.
QSize GameWindow::clientRoom() const {
  QMargins frame(4, 36, 4, 4);
  if (const QWindow* window = windowHandle(); window != nullptr && isVisible()) {
    if (!window->frameMargins().isNull()) frame = window->frameMargins();
  }
  const QSize work = screen()->availableGeometry().size();
  const QSize room = work - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  return (room - QSize(0, menuBar()->sizeHint().height())).expandedTo(QSize(1, 1));
}

// The restored size: the rules' own if it holds the scene, otherwise the scene and its margin. If
// that does not fit the screen, the scene is scaled down to the room there is.
QSize GameWindow::normalClientSize() const {
  const QSize scene = sceneSize();
  const QSize room = clientRoom();
  // A margin right and below for the focus ring of a control at the scene's edge.
  const int margin = FocusFrame::kInnerWidth + FocusFrame::kOuterWidth + 1;
  const bool rulesHoldScene =
      rulesClient_.width() >= scene.width() && rulesClient_.height() >= scene.height();
  const QSize whole = rulesHoldScene ? rulesClient_ : scene + QSize(margin, margin);
  if (whole.width() <= room.width() && whole.height() <= room.height()) return whole;
  const double factor = Scale::fitting(room, scene);
  const QSize shown(static_cast<int>(std::ceil(scene.width() * factor)) + 1,
                    static_cast<int>(std::ceil(scene.height() * factor)) + 1);
  // The room is applied last, so it wins over the rules' size.
  return shown.expandedTo(rulesClient_).boundedTo(room);
}

QSize GameWindow::minimumClientSize() const {
  // One pixel spare, as Scale::fitting keeps it.
  const QSize scene = sceneSize();
  const QSize readable(static_cast<int>(std::ceil(scene.width() * kReadableFactor)) + 1,
                       static_cast<int>(std::ceil(scene.height() * kReadableFactor)) + 1);
  // On a small screen the room wins over readability, so the least size never exceeds what the
  // screen can show.
  return readable.boundedTo(clientRoom());
}

void GameWindow::fitToScreen() {
  setMinimumSize(withMenuBar(minimumClientSize()));
  // A window already on show is not resized here. The size asked for is remembered, so
  // keepOnWorkArea can tell whether it has been changed since.
  if (!isVisible()) {
    requestedClient_ = normalClientSize();
    resize(withMenuBar(requestedClient_));
  }
}

void GameWindow::setLeastSize() {
  QSize least = withMenuBar(minimumClientSize());
  // A window below its least size is resized, which un-maximises it: a maximised one not yet grown
  // to a larger work area keeps its size as the least until restored (which sets it again).
  if (isVisible() && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    least = least.boundedTo(size());
  }
  setMinimumSize(least);
}

void GameWindow::keepOnWorkArea() {
  if (!isVisible() || windowState() != Qt::WindowNoState) return;
  setMinimumSize(withMenuBar(minimumClientSize()));
  // The first request guessed the frame; a window the player has not resized is sized anew.
  QSize client = client_->size();
  if (client == requestedClient_) client = requestedClient_ = normalClientSize();
  const QRect work = screen()->availableGeometry();
  const QRect frame = frameGeometry();
  const QSize margins = frame.size() - size();
  // The least size is applied last and so wins over the work area. The margins are the window's
  // decorations, which frameGeometry counts and size() does not.
  const QSize size = withMenuBar(client).boundedTo(work.size() - margins).expandedTo(minimumSize());
  const QSize outer = size + margins;
  // With a work area 1920 wide starting at 0 and a window 800 wide, the left edge may lie from 0
  // to 1120. The inner max keeps the upper limit from falling below the lower, which std::clamp
  // does not allow; a window that is too large goes to the top left.
  const QPoint at(
      std::clamp(frame.x(), work.left(), std::max(work.left(), work.right() + 1 - outer.width())),
      std::clamp(frame.y(), work.top(), std::max(work.top(), work.bottom() + 1 - outer.height())));
  if (size != this->size()) resize(size);
  if (at != frame.topLeft()) move(at);
}

// Moves the four connections from the old screen to the current one. Without a screen, none are
// left and the next call tries again.
void GameWindow::watchScreen() {
  QScreen* now = screen();
  if (now == watched_) return;
  for (const QMetaObject::Connection& c : screenWatch_) disconnect(c);
  screenWatch_.clear();
  watched_ = now;
  if (now == nullptr) return;
  screenWatch_ = {
      connect(now, &QScreen::geometryChanged, this, &GameWindow::refitSoon),
      connect(now, &QScreen::availableGeometryChanged, this, &GameWindow::refitSoon),
      connect(now, &QScreen::logicalDotsPerInchChanged, this, &GameWindow::refitSoon),
      connect(now, &QScreen::physicalDotsPerInchChanged, this, &GameWindow::refitSoon),
  };
}

void GameWindow::refitSoon() {
  // The size, the work area and the scale often change together: one refit for them all.
  if (refitPending_) return;
  refitPending_ = true;
  // Runs once the event loop is reached again, and not at all if the window is destroyed first.
  QTimer::singleShot(0, this, &GameWindow::refit);
}

void GameWindow::refit() {
  // Cleared before the work, so a change arriving during the refit asks for another.
  refitPending_ = false;
  relayout();
  if (!isVisible()) {
    fitToScreen();
    return;
  }
  setLeastSize();
  if (windowState() == Qt::WindowNoState) keepOnWorkArea();
  // Comes last, because the boxes are placed by where the window and its scene now are.
  placeOpenBoxesAgain(this);
}

void GameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(event)->oldState();
  // After the window manager restores the old size, keep the window on this screen's work area.
  if ((was & (Qt::WindowMaximized | Qt::WindowFullScreen)) && windowState() == Qt::WindowNoState) {
    QTimer::singleShot(0, this, &GameWindow::keepOnWorkArea);
  }
}

bool GameWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // The scale and least size are put right at once. The refit follows later, when the new screen's
  // other changes may have arrived too.
  if (event->type() == QEvent::ScreenChangeInternal) {
    relayout();
    setLeastSize();
    watchScreen();
    refitSoon();
  }
  // The window now counts as visible, so layOut makes the pictures it held back while the window
  // was hidden.
  if (event->type() == QEvent::Show) {
    for (Placed& p : placed_) layOut(p);
  }
  return handled;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  // The scene is scaled to the client's size, so any resize of the client may change the scale.
  // The event itself is passed on.
  if (watched == client_ && event->type() == QEvent::Resize) {
    relayout();
    // What an open box reports has moved with the scene.
    if (isVisible() && openMessageBoxes() > 0) placeOpenBoxesAgain(this);
  }
  return QMainWindow::eventFilter(watched, event);
}

QPalette screenPalette(const QColor& back) {
  // The classic button face.
  const QPalette light(QColor(239, 239, 239));
  QPalette palette;
  // Setting every role in every group keeps a dark desktop's colours from showing through, as a
  // role left unset would be taken from the application's palette.
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      if (r == QPalette::NoRole) continue;
      palette.setBrush(g, r, light.brush(g, r));
    }
  }
  // Must follow the loop, which sets the Window role as well.
  palette.setColor(QPalette::Window, back);
  return palette;
}

// Picks whichever of white and black has the higher contrast ratio with the face, white on a tie.
// For kGreen the luminance is about 0.377, giving white about 2.5 and black about 8.5, so black is
// chosen.
QColor readableOn(const QColor& face) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance =
      0.2126 * channel(face.red()) + 0.7152 * channel(face.green()) + 0.0722 * channel(face.blue());
  const double withWhite = 1.05 / (luminance + 0.05);
  const double withBlack = (luminance + 0.05) / 0.05;
  return withWhite >= withBlack ? QColor(Qt::white) : QColor(Qt::black);
}

// The palette itself holds the state: red turns blue, and any other colour turns red, so the first
// call need not start from either.
void blinkRedBlue(QWidget* widget, QPalette::ColorRole role) {
  QPalette palette = widget->palette();
  const bool red = toBgr(palette.color(role)) == kRed;
  palette.setColor(role, fromBgr(red ? kBlue : kRed));
  widget->setPalette(palette);
}

void GameWindow::enter() {
  // Done while the window is still hidden, so that the size is there to return to when it is no
  // longer maximised.
  fitToScreen();
  showMaximized();
}

// The game is stopped before the farewell opens, and the program ends once the box has been
// answered.
void GameWindow::onCommand() {
  program_.stopTheGame();
  showMessage(this, texts::kFarewell.shown(), QMessageBox::NoIcon, farewellTitle_.shown());
  program_.end();
}

bool GameWindow::accepting() const {
  return !program_.ended() && openMessageBoxes() == 0;
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // Qt is never allowed to close the window itself. A close request takes the same way out as the
  // menu command, with the farewell.
  event->ignore();
  if (program_.ended()) return;
  // Not inside the close event.
  QTimer::singleShot(0, this, [this] {
    // Checked again, since a box may have opened or the window been hidden between the request and
    // this call.
    if (accepting() && isVisible()) onCommand();
  });
}

}  // namespace snl::screens
