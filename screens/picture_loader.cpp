// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_loader.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "art_resources.h"
#include "game_window.h"
#include "lettering.h"
#include "pictures.h"
#include "texts.h"
#include "twips.h"

namespace snl::screens {
namespace {

// Shared by setLetteringLanguage, which writes it, and rendering, which reads it at each load.
// Pictures loaded before a change keep their old lettering.
QLocale& letteringLanguage() {
  static QLocale language{QString()};
  return language;
}

// `scale` is 1 or 2; the game's name in the player's language. Null when the picture is missing.
QImage rendering(std::string_view name, int scale) {
  QImage image(art::pictureResource(name, scale));
  // A missing file goes back as a null image, which the callers test to try the other scale or
  // fall back to grey.
  if (image.isNull() || art::letteringArea(name).isEmpty()) return image;
  // The English pictures carry the name; another language letters its own even if spelt alike.
  if (letteringLanguage() == QLocale::c()) return image;
  art::reletter(image, name, texts::kTitleName.shown(), letteringLanguage());
  returnFreedPictureMemory();  // the lettering's layers
  return image;
}

}  // namespace

void setLetteringLanguage(const QLocale& language) {
  letteringLanguage() = language;
}

QSize pictureSize(std::string_view name) {
  const auto* known = std::find_if(art::kPictures.begin(), art::kPictures.end(),
                                   [name](const art::Picture& p) { return p.name == name; });
  return known == art::kPictures.end() ? QSize(32, 32) : QSize(known->width, known->height);
}

QPixmap loadPicture(std::string_view name, qreal devicePixelRatio) {
  // Not QPixmap's file loading, whose cache would keep a copy after the label lets it go.
  if (devicePixelRatio > 1.0) {
    QImage sharp = rendering(name, 2);
    if (!sharp.isNull()) {
      QPixmap shown = QPixmap::fromImage(std::move(sharp));
      // Tagged with the file's own scale, not the screen's: at a ratio of 1.25 a 2x picture 200
      // pixels wide still measures 100 logical pixels.
      shown.setDevicePixelRatio(2.0);
      return shown;
    }
  }
  QImage plain = rendering(name, 1);
  if (!plain.isNull()) return QPixmap::fromImage(std::move(plain));

  QPixmap grey(pictureSize(name));
  grey.fill(Qt::lightGray);
  return grey;
}

// Without an application no event loop would run the timer, so the trim happens at once. Otherwise
// a zero timer runs it after control returns to the loop; calls made until then find `pending` set
// and share that trim.
void returnFreedPictureMemory() {
#if defined(__GLIBC__)
  static bool pending = false;
  if (QCoreApplication::instance() == nullptr) {
    malloc_trim(0);
    return;
  }
  if (pending) return;
  pending = true;
  QTimer::singleShot(0, [] {
    pending = false;
    malloc_trim(0);
  });
#endif
}

// Rounds up to cover fractions of a pixel: 101 at 1.5 gives 152. The small subtraction absorbs
// floating-point excess: 100 * 1.1 comes out slightly above 110 and would otherwise give 111.
QSize devicePixelsFor(QSize logicalSize, qreal devicePixelRatio) {
  const qreal ratio = std::max<qreal>(devicePixelRatio, 1.0);
  return {static_cast<int>(std::ceil(logicalSize.width() * ratio - 1e-6)),
          static_cast<int>(std::ceil(logicalSize.height() * ratio - 1e-6))};
}

QPixmap loadPicture(std::string_view name, qreal devicePixelRatio, QSize logicalSize) {
  const qreal ratio = std::max<qreal>(devicePixelRatio, 1.0);
  const QSize device = devicePixelsFor(logicalSize, ratio);
  QImage source = rendering(name, 2);
  if (source.isNull()) source = rendering(name, 1);
  QPixmap shown;
  if (source.isNull()) {
    shown = QPixmap(device);
    shown.fill(Qt::lightGray);
  } else {
    // Each side is rounded up separately, so the target's proportions can differ a little from the
    // source's; ignoring them fills `device` exactly. At 1.5 a logical 100 x 40 becomes 150 x 60
    // pixels, and the ratio set below makes it measure 100 x 40 again.
    QImage shrunk = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    source = QImage();  // the larger source served its shrink
    shown = QPixmap::fromImage(std::move(shrunk));
    returnFreedPictureMemory();
  }
  shown.setDevicePixelRatio(ratio);
  return shown;
}

QLabel* makePicture(QWidget* parent, const char* objectName, std::string_view picture, int left,
                    int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  if (auto* window = qobject_cast<GameWindow*>(parent->window())) {
    window->placePicture(label, picture, {left, top});
    return label;
  }
  // Outside a game window: at the rules' size.
  const QPixmap pixmap = loadPicture(picture, parent->devicePixelRatioF());
  label->setPixmap(pixmap);
  // Widget geometry is in logical pixels, so a 2x pixmap has to give half its pixel size here.
  const QSize size = pixmap.deviceIndependentSize().toSize();
  label->setGeometry(px(left), px(top), size.width(), size.height());
  label->setAttribute(Qt::WA_OpaquePaintEvent);
  return label;
}

QIcon windowIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) {
    icon.addFile(QStringLiteral(":/art/icon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace snl::screens
