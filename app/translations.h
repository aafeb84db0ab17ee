// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The locale's translation, with Qt's own beside it; other locales, C and POSIX keep English.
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

// Also sets the font, the direction and the pictures' lettering: call it before any window.
void installTranslation();

}  // namespace snl::app
