// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

namespace snl::screens {
namespace {

// Turns the locale variables of the environment into one installed Qt translator, or none.
// installTranslation passes the list from wantedLanguages to translationFor, which stops at the
// first entry that means English or has a .qm resource. An empty path leaves the built-in English
// in place.
const QString kFolder = QStringLiteral(":/i18n/");
const QString kStem = QStringLiteral("snakes-and-ladders_");

QString fileOf(const QString& language) {
  return kFolder + kStem + language + QStringLiteral(".qm");
}

}  // namespace

QStringList wantedLanguages() {
  QStringList wanted = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
  if (wanted.isEmpty()) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const QString value = qEnvironmentVariable(name);
      if (!value.isEmpty()) {
        wanted << value;
        break;
      }
    }
  }
  return wanted;
}

QString translationFor(const QStringList& wanted) {
  for (QString language : wanted) {
    // de_DE.UTF-8@euro names the language de_DE.
    language = language.section(u'.', 0, 0).section(u'@', 0, 0);
    if (language == u"C" || language == u"POSIX") return {};
    // English ends the search instead of being passed over: "en_GB:de" stays English although
    // German comes next.
    if (language.startsWith(u"en")) return {};
    if (QFile::exists(fileOf(language))) return fileOf(language);
    // Without a file for de_AT itself, the plain de file serves.
    const QString base = language.section(u'_', 0, 0);
    if (QFile::exists(fileOf(base))) return fileOf(base);
    // pt_PT or pt still read Portuguese, from the one Portuguese there is.
    const QStringList regional = QDir(kFolder).entryList({kStem + base + QStringLiteral("_*.qm")});
    if (!regional.isEmpty()) return kFolder + regional.front();
  }
  return {};
}

void installTranslation() {
  const QString file = translationFor(wantedLanguages());
  if (file.isEmpty()) return;
  // The application must already exist, as it becomes the parent; installTranslator takes no
  // ownership.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(file)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace snl::screens
