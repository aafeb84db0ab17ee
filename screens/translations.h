// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the player's language: the desktop's locale chooses one of the translations that
// are compiled into the program; any other locale, C and POSIX, keep the game's English.
#pragma once

#include <QString>
#include <QStringList>

namespace snl::screens {

// The languages the desktop asks for, most wanted first, as the usual variables name them:
// LANGUAGE (a list), else the first of LC_ALL, LC_MESSAGES and LANG that is set.
QStringList wantedLanguages();

// The translation (a resource path) for the first wanted language that has one, or an empty
// text for English.
QString translationFor(const QStringList& wanted);

// Installs the translation the desktop's locale asks for, before any window is made.
void installTranslation();

}  // namespace snl::screens
