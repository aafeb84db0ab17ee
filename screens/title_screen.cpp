// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_screen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "colours_and_fonts.h"
#include "message_box.h"
#include "picture_loader.h"
#include "program.h"
#include "twips.h"

#ifndef SNL_HOMEPAGE
// Builds the opening window from labels, two pictures and one button, then hands over to the
// player count when the button is clicked. The home page text is trimmed while compiling and set
// as the window's last label, in a font shrunk to fit its box. A timer recolours the button
// through its palette, which the button's own painting reads for its face. The click stops that
// timer and drops the pictures, so the window cannot simply be shown again afterwards.
#define SNL_HOMEPAGE ""
#endif

namespace snl::screens {
namespace {

struct ShownHomepage {
  // Trimming can only shorten the text and the array starts as zeros, so the copy always ends in a
  // terminator.
  char text[sizeof(SNL_HOMEPAGE)] = {};
};
constexpr ShownHomepage shownHomepage() {
  ShownHomepage shown;
  // The view may stop short of the literal's end, where no terminator stands, hence the copy.
  const std::string_view address = shownAddress(SNL_HOMEPAGE);
  for (std::size_t i = 0; i < address.size(); ++i) shown.text[i] = address[i];
  return shown;
}
constexpr ShownHomepage kShownHomepage = shownHomepage();

QLabel* makeLabel(GameWindow& window, const char* name, const QString& text, const QRect& twips,
                  const QFont& font) {
  auto* label = new QLabel(text, window.client());
  label->setObjectName(name);
  window.place(label, twips, font);
  return label;
}

}  // namespace

const char* const kMakerAddress = kShownHomepage.text;

QFont addressFont(const QString& address, int width) {
  QFont font = largeFont(false, false);
  const int smallest = defaultFont().pixelSize();
  // Measured afresh at each size, as metrics belong to one font. At the default size it stops,
  // even if the address is still too wide.
  while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(address) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

void FaceButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor face = palette().color(QPalette::Button);
  const QColor ink = readableOn(face);
  const QRect area = rect();
  painter.fillRect(area, face);
  painter.setPen(isDown() ? ink : QColor(Qt::black));
  // A one pixel outline reaches a pixel past the given width and height, so unshrunk its right and
  // bottom sides would be cut off.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  painter.setPen(ink);
  painter.setFont(font());
  painter.drawText(isDown() ? area.translated(1, 1) : area, Qt::AlignCenter, text());
  if (hasFocus()) {
    QPen dotted(ink, 1, Qt::DotLine);
    painter.setPen(dotted);
    painter.drawRect(focusFrame());
  }
}

TitleScreen::TitleScreen(Program& program)
    : GameWindow(program, {"st", texts::kProgramTitle, kGreen, 13110, 9495, "exi", texts::kExitMenu,
                           "AGJS", texts::kExit, Qt::Key_F3, texts::kFarewellTitle}) {
  QWidget* area = client();
  // play() finds both pictures by these object names.
  makePicture(area, "Image2", "title", 2160, 0);
  const QString name = texts::kTitleName.shown();
  auto* lab = makeLabel(*this, "lab", name, twipsRect(3600, 3000, 3015, 375),
                        largeFont(true, italicFits(name)));
  QPalette blueText = lab->palette();
  blueText.setColor(QPalette::WindowText, fromBgr(kBlue));
  lab->setPalette(blueText);
  makeLabel(*this, "Label2", texts::kClassicGames.shown(), twipsRect(4200, 3480, 1575, 255),
            defaultFont());

  com_ = new FaceButton(texts::kPlay.shown(), area);
  com_->setObjectName("com");
  place(com_, twipsRect(4080, 3840, 1815, 495), defaultFont());
  com_->setAutoDefault(true);  // Enter presses it while it has the focus
  com_->setAccessibleName(spokenForm(com_->text()));
  com_->setAccessibleDescription(texts::kPlayDescription.shown());
  QPalette face = com_->palette();
  face.setColor(QPalette::Button, fromBgr(kBlue));
  com_->setPalette(face);
  connect(com_, &QPushButton::clicked, this, &TitleScreen::play);

  makeLabel(*this, "Label3", texts::kProduction.shown(), twipsRect(3240, 4800, 4335, 375),
            largeFont(true, false));
  makeLabel(*this, "Label1", texts::kMiniGames.shown(), twipsRect(4200, 5280, 1815, 255),
            defaultFont());
  makePicture(area, "Image1", "logo_small", 2880, 5520);
  const QString address = QString::fromUtf8(kMakerAddress);
  // The font is fitted to the label's own width, 2415 / 15 = 161 pixels, so change both numbers
  // together.
  makeLabel(*this, "Label4", address, twipsRect(4080, 9120, 2415, 375),
            addressFont(address, px(2415)));

  timer_.setObjectName("Timer1");
  timer_.setInterval(500);
  connect(&timer_, &QTimer::timeout, this, &TitleScreen::blink);
  timer_.start();
}

void TitleScreen::showEvent(QShowEvent* event) {
  GameWindow::showEvent(event);
  com_->setFocus();  // the one control that takes the focus
}

void TitleScreen::blink() {
  // A tick after the program has ended changes nothing. Button is the role paintEvent() takes the
  // face from.
  if (!program_.ended()) blinkRedBlue(com_, QPalette::Button);
}

void TitleScreen::play() {
  if (!accepting()) return;
  // Hidden first, so that the pictures are not seen to vanish.
  hide();
  // Never shown again: a running blink would wake the processor, its pictures need not stay.
  timer_.stop();
  for (auto* picture : {findChild<QLabel*>("Image2"), findChild<QLabel*>("Image1")}) {
    dropPicture(picture);
  }
  program_.showPlayerCount();
}

}  // namespace snl::screens
