// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

#include <QByteArray>

#include "translatable.h"

namespace snl::screens {

QString shownGameText(std::string_view text) {
  const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
  return QCoreApplication::translate(kTextContext, source.constData());
}

}  // namespace snl::screens
