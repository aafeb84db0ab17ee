// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The software centre's point on the ladders and snakes ("Five ladders lift a piece up the board,
// five snakes send it down") says, in every language, as many of each as the rules' table has.
// Each language's words for the numbers are in its .store (numbers=); the point is read from the
// metainfo the build composed, as a store shows it.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "rule_table.h"

namespace {

// The first number the words stand for: "one" is also the article ("eine Figur", "un pion").
constexpr int kFirstNumber = 2;
const char* const kEnglishNumbers = "two;three;four;five;six;seven;eight;nine;ten";

int countOf(snl::Square kind) {
  const auto entries = snl::ruleEntries();
  return static_cast<int>(std::count_if(
      entries.begin(), entries.end(), [kind](const snl::RuleEntry& e) { return e.kind == kind; }));
}

// The first point of each language's list in the metainfo's description, by language ("" for
// English): the ladders' point, which the build writes first.
QMap<QString, QString> laddersPoints(const QString& path) {
  QFile file(path);
  QMap<QString, QString> points;
  if (!file.open(QIODevice::ReadOnly)) return points;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"li") continue;
    const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
    const QString text = xml.readElementText();
    if (!points.contains(language)) points.insert(language, text);
  }
  return points;
}

QString storeValue(const QString& language, const QString& key) {
  QFile file(QStringLiteral(SNL_TRANSLATIONS_DIR "/snakes-and-ladders_%1.store").arg(language));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const QString prefix = key + QLatin1Char('=');
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(prefix)) return line.mid(prefix.size());
  }
  return {};
}

// The numbers `text` says, from the language's words for them, in ascending order. A number word
// stands on its own: between letters ("fünfzehn" is no "fünf"), or in a language written without
// blanks (Japanese "5本", Chinese "五架"), between other numerals.
std::vector<int> numbersIn(const QString& text, const QString& words) {
  const QStringList numbers = words.split(QLatin1Char(';'));
  QString numerals = QStringLiteral("0-9");
  QString letters = words;
  letters.remove(QLatin1Char(';')).remove(QLatin1Char('|'));
  for (const QChar c : letters) {
    numerals += QRegularExpression::escape(QString(c));
  }
  const QString edge = text.contains(QLatin1Char(' ')) ? QStringLiteral("\\p{L}\\p{N}") : numerals;
  std::vector<int> found;
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    QStringList forms = numbers[i].split(QLatin1Char('|'));
    for (QString& form : forms) form = QRegularExpression::escape(form);
    const QRegularExpression word(
        QStringLiteral("(?<![%1])(?:%2)(?![%1])").arg(edge, forms.join(QLatin1Char('|'))),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = word.globalMatch(text); it.hasNext(); it.next()) {
      found.push_back(kFirstNumber + static_cast<int>(i));
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(SoftwareCentreTexts, SayAsManyLaddersAndSnakesAsTheRules) {
  const int ladders = countOf(snl::Square::ladder);
  const int snakes = countOf(snl::Square::snake);
  std::vector<int> expected{ladders, snakes};
  std::sort(expected.begin(), expected.end());
  const QMap<QString, QString> points = laddersPoints(QStringLiteral(SNL_METAINFO));
  ASSERT_FALSE(points.isEmpty()) << "no <li> read from " SNL_METAINFO;

  QStringList languages = QString::fromUtf8(SNL_LANGUAGES).split(QLatin1Char(' '));
  languages.prepend(QString());
  for (const QString& language : languages) {
    const QString name = language.isEmpty() ? QStringLiteral("en") : language;
    const QString words = language.isEmpty() ? QString::fromUtf8(kEnglishNumbers)
                                             : storeValue(language, QStringLiteral("numbers"));
    ASSERT_EQ(words.count(QLatin1Char(';')), 10 - kFirstNumber)
        << qPrintable(name) << ": its .store needs numbers= with the words for 2 to 10";
    const QString text = points.value(language);
    EXPECT_FALSE(text.isEmpty()) << qPrintable(name) << ": no ladders' point in the metainfo";
    EXPECT_EQ(numbersIn(text, words), expected)
        << qPrintable(name) << ": \"" << qPrintable(text) << "\" should say " << ladders
        << " ladders and " << snakes << " snakes, the rules' table";
  }
}

// The reading itself, on texts whose numbers are known.
TEST(SoftwareCentreTexts, NumberWordsAreReadOnTheirOwn) {
  const QString de = QStringLiteral("zwei;drei;vier;fünf;sechs;sieben;acht;neun;zehn");
  EXPECT_EQ(numbersIn(QStringLiteral("Fünf Leitern, fünfzehn Schlangen"), de), std::vector{5});
  EXPECT_EQ(numbersIn(QStringLiteral("Sechs Leitern, fünf Schlangen"), de), (std::vector{5, 6}));
  const QString ja = QStringLiteral("2;3;4;5;6;7;8;9;10");
  EXPECT_EQ(numbersIn(QStringLiteral("5本のはしご、15匹のヘビ"), ja), std::vector{5});
  const QString zh = QStringLiteral("两|二;三;四;五;六;七;八;九;十");
  EXPECT_EQ(numbersIn(QStringLiteral("五架梯子，六条蛇"), zh), (std::vector{5, 6}));
  EXPECT_EQ(numbersIn(QStringLiteral("十五架梯子"), zh), std::vector<int>{});
}

}  // namespace
