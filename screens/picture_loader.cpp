// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_loader.h"

#include <algorithm>

#include "art_resources.h"
#include "pictures.h"
#include "twips.h"

namespace snl::screens {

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

  const auto* known = std::find_if(art::kPictures.begin(), art::kPictures.end(),
                                   [name](const art::Picture& p) { return p.name == name; });
  QPixmap grey(known == art::kPictures.end() ? QSize(32, 32) : QSize(known->width, known->height));
  grey.fill(Qt::lightGray);
  return grey;
}

QLabel* makePicture(QWidget* parent, const char* objectName, std::string_view picture, int left,
                    int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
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
