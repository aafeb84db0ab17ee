// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include <QApplication>

#include "colours_and_fonts.h"
#include "picture_loader.h"
#include "translations.h"

namespace snl::app {

// Gives the application its identity, then its look, quitting rule and translation; the identity
// setters are static and run again within setUpApplication, so calling both is harmless.
void setApplicationIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral(SNL_APPLICATION_NAME));
  QCoreApplication::setApplicationVersion(QStringLiteral(SNL_APPLICATION_VERSION));
  QCoreApplication::setOrganizationDomain(QStringLiteral(SNL_ORGANIZATION_DOMAIN));
  QGuiApplication::setDesktopFileName(QStringLiteral(SNL_DESKTOP_FILE_NAME));
}

void setUpApplication(bool styleChosen) {
  setApplicationIdentity();
  // QApplication's constructor has already applied a style from the command line; setting Fusion
  // here would replace it.
  if (!styleChosen) QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setFont(screens::defaultFont());
  QApplication::setWindowIcon(screens::windowIcon());
  QApplication::setQuitOnLastWindowClosed(false);
  installTranslation();
}

}  // namespace snl::app
