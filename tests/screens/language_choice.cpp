// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the translation that the locale of its environment chooses, or nothing for English.
// Qt reads the locale once per process, so the languages test starts this once per locale.
#include <QCoreApplication>
#include <cstdio>

#include "translations.h"

int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  const QString file = snl::app::translationFor(snl::app::wantedLanguages());
  std::puts(file.toUtf8().constData());
  return 0;
}
