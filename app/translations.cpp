// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "picture_loader.h"

namespace snl::app {
namespace {

const QString kFolder = QStringLiteral(":/i18n/");
const QString kStem = QStringLiteral("snakes-and-ladders_");

QString fileOf(const QString& language) {
  return kFolder + kStem + language + QStringLiteral(".qm");
}

// A region is two letters or three digits ("DE", "419"); a script is four letters ("Latn").
bool isRegion(const QString& part) {
  return (part.size() == 2 && part.front().isUpper()) ||
         (part.size() == 3 && part.front().isDigit());
}

// The font of each language whose script Liberation Sans lacks (translations/languages.txt).
struct LanguageFont {
  const char* language;
  const char* family;
};
constexpr LanguageFont kLanguageFonts[] = {
#include "language_fonts.inc"
};

constexpr const char* kDrawnFamilies[] = {"Liberation Sans", "Z003", "C059"};

bool sameScript(const QString& tag, const QString& language) {
  return QLocale(tag).script() == QLocale(language).script();
}

void install(const QString& file) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(file)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

QStringList wantedLanguages() {
  return QLocale::system().uiLanguages();
}

// Not QTranslator::load(QLocale(), ...): it reads on past English ("en:de" gives German) and
// finds no file for a region the game lacks (pt-PT, zh-SG).
QString languageFor(const QStringList& wanted) {
  for (const QString& tag : wanted) {
    // "de-Latn-AT" is German in Austria; the script does not choose a file.
    const QStringList parts = QString(tag).replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
    if (parts.isEmpty()) continue;
    const QString& base = parts.front();
    if (base == u"en") return {};
    // Qt lists "C" for the C and POSIX locales, and after a language it does not know.
    if (base == u"C") continue;
    if (parts.size() > 1 && isRegion(parts.back())) {
      QString regional = base + u'_' + parts.back();
      if (QFile::exists(fileOf(regional))) return regional;
    }
    if (QFile::exists(fileOf(base))) return base;
    const QStringList regional = QDir(kFolder).entryList({kStem + base + QStringLiteral("_*.qm")});
    if (!regional.isEmpty()) {
      QString other = regional.front().mid(kStem.size()).chopped(3);
      if (sameScript(QString(tag).replace(u'_', u'-'), other)) return other;
    }
  }
  return {};
}

QString fontFamilyFor(const QString& language) {
  for (const LanguageFont& font : kLanguageFonts) {
    if (language == QLatin1String(font.language)) return QString::fromUtf8(font.family);
  }
  return {};
}

QString translationFor(const QStringList& wanted) {
  const QString language = languageFor(wanted);
  return language.isEmpty() ? QString() : fileOf(language);
}

void installTranslation() {
  const QString language = languageFor(wantedLanguages());
  screens::setLetteringLanguage(QLocale(language));
  if (language.isEmpty()) return;
  // Qt's first: the game's, installed last, is asked first. Qt lacks Greek (Debian 12) and more.
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString& name : {language, language.section(u'_', 0, 0)}) {
    const QString qt = qtFolder + QStringLiteral("/qtbase_") + name + QStringLiteral(".qm");
    if (QFile::exists(qt)) {
      install(qt);
      break;
    }
  }
  install(fileOf(language));
  // The language's font for letters ours lack, not fontconfig's (Chinese would look Japanese).
  const QString family = fontFamilyFor(language);
  if (!family.isEmpty()) {
    for (const char* drawn : kDrawnFamilies) {
      QFont::insertSubstitution(QString::fromLatin1(drawn), family);
    }
  }
  // As Qt's translation would ask (QT_LAYOUT_DIRECTION), even where it is missing; the screens'
  // controls keep their fixed places. A QCoreApplication (the command line) lays out nothing.
  if (QLocale(language).textDirection() == Qt::RightToLeft &&
      qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  }
}

}  // namespace snl::app
