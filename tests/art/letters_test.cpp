// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every letter of every translation is drawn with a glyph of its own, not as the empty box a
// font draws for a letter it lacks: in the screens' Liberation Sans and in the pictures'
// lettering fonts, with the font the game gives the language's script. Read back from the drawn
// letter, against the box drawn for a letter no font has.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <set>

#include "translations.h"

namespace {

// The translations of a .ts file, entities read.
QStringList translationsOf(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(f.readAll());
  QStringList out;
  static const QRegularExpression kTranslation(QStringLiteral("<translation>(.*?)</translation>"),
                                               QRegularExpression::DotMatchesEverythingOption);
  for (auto it = kTranslation.globalMatch(text); it.hasNext();) {
    QString t = it.next().captured(1);
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    out << t;
  }
  return out;
}

// `letter` drawn black on white in `font`, in an image of a fixed size.
QImage drawn(const QFont& font, const QString& letter) {
  QImage image(48, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, letter);
  return image;
}

// Whether the font draws the letter with a glyph of its own: no glyph 0 in its layout, and a
// drawing unlike the box of a letter that no font has.
bool hasGlyph(const QFont& font, const QString& letter, const QImage& box) {
  QTextLayout layout(letter, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    if (run.glyphIndexes().contains(0)) return false;
  }
  return drawn(font, letter) != box;
}

class Letters : public ::testing::TestWithParam<const char*> {};

TEST_P(Letters, EveryLetterOfTheTranslationHasItsGlyph) {
  const QString code = QString::fromLatin1(GetParam());
  const QStringList texts =
      translationsOf(QStringLiteral(SNL_TRANSLATIONS_DIR) + QStringLiteral("/snakes-and-ladders_") +
                     code + QStringLiteral(".ts"));
  ASSERT_FALSE(texts.isEmpty()) << code.toStdString();
  std::set<char32_t> letters;
  for (const QString& text : texts) {
    for (char32_t c : text.toUcs4()) {
      if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Format) letters.insert(c);
    }
  }
  const QString family = snl::app::fontFamilyFor(code);
  QStringList missing;
  for (const char* name : {"Liberation Sans", "Z003", "C059"}) {
    QFont font{QString::fromLatin1(name)};
    font.setPixelSize(24);
    // As the program draws it (app::installTranslation).
    QFont::removeSubstitutions(font.family());
    if (!family.isEmpty()) QFont::insertSubstitution(font.family(), family);
    const QImage box = drawn(font, QString(QChar(0xE000)));
    for (char32_t c : letters) {
      const QString letter = QString::fromUcs4(&c, 1);
      if (!hasGlyph(font, letter, box)) {
        missing << QStringLiteral("%1 U+%2 in %3")
                       .arg(letter)
                       .arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'))
                       .arg(QLatin1String(name));
      }
    }
    QFont::removeSubstitutions(font.family());
  }
  EXPECT_TRUE(missing.isEmpty()) << code.toStdString() << ": drawn as an empty box: "
                                 << missing.join(QStringLiteral(", ")).toStdString();
}

std::vector<const char*> languages() {
  static const QByteArray list(SNL_LANGUAGES);
  static const QList<QByteArray> codes = list.split(' ');
  std::vector<const char*> out;
  for (const QByteArray& code : codes) {
    if (!code.isEmpty()) out.push_back(code.constData());
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Letters, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
