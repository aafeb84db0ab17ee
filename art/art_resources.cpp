// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art_resources.h"

namespace snl::art {

QString pictureResource(std::string_view name, double devicePixelRatio) {
  const QString base = QStringLiteral(":/art/") +
                       QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  return devicePixelRatio > 1.0 ? base + QStringLiteral("@2x.jpg") : base + QStringLiteral(".jpg");
}

}  // namespace snl::art
