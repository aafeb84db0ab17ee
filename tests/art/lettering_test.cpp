// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's name on the title and board pictures, in every language: the English lettering the
// program draws is the pictures', each language's name whole inside its picture at the English
// lettering's size or smaller, the rest of each picture untouched, and the capitals of the title
// band by each language's rules.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTranslator>
#include <algorithm>

#include "board_art.h"
#include "image_probe.h"
#include "lettering.h"
#include "pixels.h"

namespace {

using namespace art_test;
using snl::art::letteringArea;
using snl::testing::meanDifference;

QString u(const char* text) {
  return QString::fromUtf8(text);
}

QString english(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The game's name as a language's title heading spells it ("Snakes And Ladder" in the
// TitleScreen's texts), read from the language's compiled translation.
QString nameIn(const char* code) {
  QTranslator translator;
  if (!translator.load(QStringLiteral(SNL_QM_DIR "/snakes-and-ladders_%1.qm").arg(u(code)))) {
    return {};
  }
  return translator.translate("TitleScreen", "Snakes And Ladder");
}

// The languages the build lists.
std::vector<std::string> listedLanguages() {
  std::vector<std::string> codes;
  for (const QString& code : QString::fromLatin1(SNL_LANGUAGES).split(u' ', Qt::SkipEmptyParts)) {
    codes.push_back(code.toStdString());
  }
  return codes;
}

// The capitals each language's rules make of its name on the title band: a fact of the
// language, not of its translation. A language without a row is lettered and checked all the
// same below; its row would check its capitals.
struct Capitals {
  const char* code;
  const char* capitals;
};

const Capitals kCapitals[] = {
    {"de", "SCHLANGEN UND LEITERN"},
    // The accents go, the diaeresis would stay (below).
    {"el", "ΦΙΔΑΚΙ"},
    {"es", "SERPIENTES Y ESCALERAS"},
    {"fr", "SERPENTS ET ÉCHELLES"},
    {"it", "SCALE E SERPENTI"},
    {"pt_BR", "COBRAS E ESCADAS"},
    {"nl", "SLANGEN EN LADDERS"},
    {"pl", "WĘŻE I DRABINY"},
    {"ru", "ЗМЕИ И ЛЕСТНИЦЫ"},
    {"uk", "ЗМІЙКИ ТА ДРАБИНКИ"},
    // The dotted capital İ.
    {"tr", "YILAN VE MERDİVEN"},
    // Scripts without capitals keep their letters.
    {"ja", "ヘビとはしご"},
    {"zh_CN", "蛇梯棋"},
    {"ar", "السلم والثعبان"},
};

TEST(TitleCapitals, FollowEachLanguagesRules) {
  for (const Capitals& n : kCapitals) {
    const QString name = nameIn(n.code);
    ASSERT_FALSE(name.isEmpty()) << n.code << ": no title in its translation";
    EXPECT_EQ(snl::art::titleCapitals(name, QLocale(u(n.code))), u(n.capitals)) << n.code;
  }
  // The Greek diaeresis stays where the accents go; a Turkish dotless i stays dotless.
  EXPECT_EQ(snl::art::titleCapitals(u("Προϊόν"), QLocale(QLocale::Greek)), u("ΠΡΟΪΟΝ"));
  EXPECT_EQ(snl::art::titleCapitals(u("ılık iyi"), QLocale(QLocale::Turkish)), u("ILIK İYİ"));
  EXPECT_EQ(snl::art::titleCapitals(u("iyi"), QLocale(QLocale::German)), u("IYI"));
}

QRect scaled(const QRect& r, int scale) {
  return {r.topLeft() * scale, r.size() * scale};
}

// Whether the two images are the same outside `area`.
bool sameOutside(const QImage& a, const QImage& b, const QRect& area) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!area.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

// The box of the pixels in `area` that `ink` picks.
QRect inkBox(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& ink) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (ink(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

bool boardInk(QRgb c) {
  return distanceFromWhite(c) > 24;
}
bool titleInk(QRgb c) {
  return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225;
}

// The English lettering drawn by the program reproduces the compiled-in picture's: the same
// letters in the same place and colours, within the JPEG's noise, and far nearer than the same
// lettering one pixel to the side.
TEST(Lettering, DrawnByTheProgramInEnglishIsThePictures) {
  for (int scale : {1, 2}) {
    for (const char* picture : {"board", "title"}) {
      const bool board = picture == std::string_view("board");
      const QString name =
          english(board ? snl::art::kEnglishBoardName : snl::art::kEnglishTitleName);
      const QImage built = loadPicture(u(picture), scale == 2);
      QImage drawn = built;
      snl::art::reletter(drawn, picture, name, QLocale::c());
      const QRect area = scaled(letteringArea(picture), scale);
      EXPECT_TRUE(sameOutside(built, drawn, area)) << picture;

      // The same lettering a pixel to the right.
      QImage aside = drawn;
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left() + scale; x <= area.right(); ++x) {
          aside.setPixel(x, y, drawn.pixel(x - scale, y));
        }
      }
      const double same = meanDifference(built, drawn, area);
      const double moved = meanDifference(built, aside, area);
      EXPECT_LT(same, board ? 1.0 : 5.0) << picture << " at " << scale << "x";
      EXPECT_LT(same * 2, moved) << picture << " at " << scale << "x";
    }
  }
}

class EveryLanguage : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

// On the board: the name inside the band under the grid, not cut, at least as large as the
// smallest one-line lettering, and nothing else of the picture changed.
TEST_P(EveryLanguage, BoardLetteringIsTheNameWholeInTheBand) {
  const auto& [code, scale] = GetParam();
  const QImage englishBoard = loadPicture(QStringLiteral("board"), scale == 2);
  QImage board = englishBoard;
  snl::art::reletter(board, "board", nameIn(code.c_str()), QLocale(u(code.c_str())));
  const QRect area = scaled(letteringArea("board"), scale);
  EXPECT_TRUE(sameOutside(board, englishBoard, area));

  const QRect ink = inkBox(board, area, boardInk);
  const QRect englishInk = inkBox(englishBoard, area, boardInk);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.top(), snl::art::kLetteringTop * scale);
  EXPECT_LE(ink.bottom(), snl::art::kLetteringBottom * scale);
  EXPECT_GT(ink.left(), area.left() + 1);
  EXPECT_LT(ink.right(), area.right() - 1);
  EXPECT_GT(ink.height(), englishInk.height() * 0.55);
  // Centred across the picture.
  EXPECT_NEAR(ink.center().x(), area.center().x(), 4 * scale);
  // Another language's lettering is not the English one.
  EXPECT_GT(meanDifference(board, englishBoard, area), 3.0);
}

// On the title: the capitals whole on the stripes (the English name alone runs off the left
// edge), and nothing else of the picture changed.
TEST_P(EveryLanguage, TitleNameIsTheCapitalsWholeOnTheStripes) {
  const auto& [code, scale] = GetParam();
  const QImage englishTitle = loadPicture(QStringLiteral("title"), scale == 2);
  QImage title = englishTitle;
  snl::art::reletter(title, "title", nameIn(code.c_str()), QLocale(u(code.c_str())));
  const QRect area = scaled(letteringArea("title"), scale);
  EXPECT_TRUE(sameOutside(title, englishTitle, area));

  const QRect ink = inkBox(title, area, titleInk);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(ink.left(), 2 * scale);
  EXPECT_LT(ink.right(), area.right() - 2 * scale);
  EXPECT_GT(ink.top(), 1 * scale);
  EXPECT_GT(ink.height(), 18 * scale);
  EXPECT_NEAR(ink.center().x(), area.center().x(), 6 * scale);
  // The English capitals cut at the left edge are gone.
  EXPECT_EQ(inkBox(title, QRect(0, 8 * scale, 2 * scale, 40 * scale), titleInk), QRect());
}

INSTANTIATE_TEST_SUITE_P(AtBothSizes, EveryLanguage,
                         ::testing::Combine(::testing::ValuesIn(listedLanguages()),
                                            ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_at" +
                                  std::to_string(std::get<1>(info.param)) + "x";
                         });

// Reading the lettering back: each language's picture is nearer its own name lettered alone
// than any other language's name spelt otherwise.
TEST(Lettering, ReadsBackAsItsOwnName) {
  for (const char* picture : {"board", "title"}) {
    const QImage base = loadPicture(u(picture));
    const QRect area = letteringArea(picture);
    const std::vector<std::string> codes = listedLanguages();
    std::vector<QImage> lettered;
    for (const std::string& code : codes) {
      QImage image = base;
      snl::art::reletter(image, picture, nameIn(code.c_str()), QLocale(u(code.c_str())));
      lettered.push_back(image);
    }
    for (std::size_t i = 0; i < lettered.size(); ++i) {
      for (std::size_t j = 0; j < lettered.size(); ++j) {
        // Two languages may well call the game the same.
        if (i == j || nameIn(codes[i].c_str()) == nameIn(codes[j].c_str())) continue;
        EXPECT_GT(meanDifference(lettered[i], lettered[j], area), 2.0)
            << picture << ": " << codes[i] << " against " << codes[j];
      }
    }
  }
}

// A name that fits keeps the English size: the English words in another order are drawn as
// tall as the English lettering.
TEST(Lettering, KeepsTheEnglishSizeWhereTheNameFits) {
  const QRectF englishBox =
      snl::art::boardLetteringPath(english(snl::art::kEnglishBoardName)).boundingRect();
  const QRectF swapped = snl::art::boardLetteringPath(u("Ladders & Snakes")).boundingRect();
  EXPECT_NEAR(swapped.height(), englishBox.height(), 1.0);
  EXPECT_NEAR(swapped.center().y(), englishBox.center().y(), 1.0);

  const QSize title(397, 199);
  const QRectF capitals =
      snl::art::titleNamePath(title, english(snl::art::kEnglishTitleName)).boundingRect();
  const QRectF shortName = snl::art::titleNamePath(title, u("SNAKES")).boundingRect();
  EXPECT_NEAR(shortName.height(), capitals.height(), 1.0);
  EXPECT_NEAR(shortName.top(), capitals.top(), 1.0);
}

// A name far longer than any language's goes on two lines rather than shrink out of reading;
// one without a space shrinks on one line; either stays whole in its place.
TEST(Lettering, GoesOnTwoLinesWhereOneWouldBeTooSmall) {
  // The band, and half a pixel for the rounding of a lettering that fills it.
  const QRectF band(7.5, snl::art::kLetteringTop - 0.5, snl::art::kBoardWidth - 15,
                    snl::art::kLetteringBottom - snl::art::kLetteringTop + 1);
  const QRectF englishBox =
      snl::art::boardLetteringPath(english(snl::art::kEnglishBoardName)).boundingRect();
  const QRectF two =
      snl::art::boardLetteringPath(u("Schlangen und Leitern und noch mehr Leitern")).boundingRect();
  EXPECT_TRUE(band.contains(two)) << two.top() << " " << two.bottom();
  EXPECT_GT(two.height(), englishBox.height() * 0.9);  // two lines, each more than half as tall
  const QRectF one =
      snl::art::boardLetteringPath(u("Schlangenundleiternundleitern")).boundingRect();
  EXPECT_TRUE(band.contains(one));

  const QSize size(397, 199);
  const QRectF stripes(0, 0, 397, 56);
  const QRectF capitals =
      snl::art::titleNamePath(size, u("SCHLANGEN UND LEITERN UND NOCH MEHR LEITERN"))
          .boundingRect();
  EXPECT_TRUE(stripes.contains(capitals.adjusted(-1, -1, 3, 3)));
  EXPECT_GT(capitals.height(), 30);
}

}  // namespace
