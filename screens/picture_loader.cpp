// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_loader.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "art_resources.h"
#include "game_window.h"
#include "pictures.h"
#include "twips.h"

namespace snl::screens {

QSize pictureSize(std::string_view name) {
  const auto* known = std::find_if(art::kPictures.begin(), art::kPictures.end(),
                                   [name](const art::Picture& p) { return p.name == name; });
  return known == art::kPictures.end() ? QSize(32, 32) : QSize(known->width, known->height);
}

QPixmap loadPicture(std::string_view name, qreal devicePixelRatio) {
  if (devicePixelRatio > 1.0) {
    QPixmap sharp(art::pictureResource(name, devicePixelRatio));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2.0);
      return sharp;
    }
  }
  QPixmap plain(art::pictureResource(name));
  if (!plain.isNull()) return plain;

  QPixmap grey(pictureSize(name));
  grey.fill(Qt::lightGray);
  return grey;
}

QSize devicePixelsFor(QSize logicalSize, qreal devicePixelRatio) {
  const qreal ratio = std::max<qreal>(devicePixelRatio, 1.0);
  return {static_cast<int>(std::ceil(logicalSize.width() * ratio - 1e-6)),
          static_cast<int>(std::ceil(logicalSize.height() * ratio - 1e-6))};
}

QPixmap loadPicture(std::string_view name, qreal devicePixelRatio, QSize logicalSize) {
  const qreal ratio = std::max<qreal>(devicePixelRatio, 1.0);
  const QSize device = devicePixelsFor(logicalSize, ratio);
  QImage source(art::pictureResource(name, 2.0));
  if (source.isNull()) source = QImage(art::pictureResource(name));
  QPixmap shown;
  if (source.isNull()) {
    shown = QPixmap(device);
    shown.fill(Qt::lightGray);
  } else {
    shown =
        QPixmap::fromImage(source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
