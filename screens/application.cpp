// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include <QApplication>

#include "picture_loader.h"
#include "translations.h"
#include "twips.h"

namespace snl::screens {

// Sets application-wide state through QApplication's static setters, so one call covers windows
// opened later, and hiding them all leaves the event loop running.
void setUpApplication() {
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setFont(defaultFont());
  QApplication::setWindowIcon(windowIcon());
  QApplication::setQuitOnLastWindowClosed(false);
  installTranslation();
}

}  // namespace snl::screens
