// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's locale chooses one of the compiled-in translations, and Qt's own of the same
// language is loaded beside it; any other locale, C and POSIX keep the game's English.
#pragma once

#include <QString>
#include <QStringList>

namespace snl::app {

// Most wanted first, as BCP 47 tags ("de-DE", "pt-BR", "C").
QStringList wantedLanguages();

// As the translation file names it ("de", "pt_BR"), empty for English. English stops the
// search; any Portuguese reads the one there is; Traditional Chinese does not read Simplified.
QString languageFor(const QStringList& wanted);

// The family for letters the game's fonts lack (Japanese, Chinese, Arabic), or empty.
QString fontFamilyFor(const QString& language);

// A resource path, or empty for English.
QString translationFor(const QStringList& wanted);

// Also sets the language's font, its direction and the pictures' lettering language: call it
// before any window is made.
void installTranslation();

}  // namespace snl::app
