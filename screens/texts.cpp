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

QString spokenForm(const QString& shown) {
  // Double quotes and guillemets; single quotes stay, as the right one is also the apostrophe.
  static const QString quotes = QStringLiteral("\"\u00ab\u00bb\u201c\u201d\u201e\u201f");
  QString spoken = shown;
  spoken.removeIf([](QChar c) { return quotes.contains(c); });
  return spoken;
}

}  // namespace snl::screens
