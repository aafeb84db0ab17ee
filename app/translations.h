// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the player's language: the desktop's locale chooses one of the translations that
// are compiled into the program, and Qt's own translation of the same language (its standard
// texts: accessibility action names, standard buttons) is loaded beside it. Any other locale, C
// and POSIX keep the game's English.
#pragma once

#include <QString>
#include <QStringList>

namespace snl::app {

// The languages the desktop asks for, most wanted first, as Qt reads them from LANGUAGE, else
// the first of LC_ALL, LC_MESSAGES and LANG that is set (QLocale::system().uiLanguages(), in
// its BCP 47 form: "de-DE", "pt-BR", "C").
QStringList wantedLanguages();

// The language of the first wanted one that the game speaks, as its translation file names it
// ("de", "pt_BR"), or an empty text for English. English stops the search; any Portuguese reads
// the one Portuguese there is; a Chinese written in Traditional characters does not read the
// Simplified Chinese.
QString languageFor(const QStringList& wanted);

// The font family a language's texts are drawn in where the game's fonts lack its letters
// (Japanese, Chinese, Arabic), or an empty text.
QString fontFamilyFor(const QString& language);

// The game's translation (a resource path) for that language, or an empty text for English.
QString translationFor(const QStringList& wanted);

// Installs the game's translation and Qt's own for the desktop's locale, the language's font
// for letters the game's fonts lack, and its direction, and tells the pictures' lettering the
// language, before any window is made.
void installTranslation();

}  // namespace snl::app
