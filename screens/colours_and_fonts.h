// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace snl::screens {

// Colours as the screens store them: &H00BBGGRR&.
constexpr unsigned kGreen = 0x0000C000;
constexpr unsigned kBlue = 0x00FF0000;
constexpr unsigned kRed = 0x000000FF;
constexpr unsigned kLightYellow = 0x00C0FFFF;
inline QColor fromBgr(unsigned bgr) {
  return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
          static_cast<int>((bgr >> 16) & 0xFF)};
}
inline unsigned toBgr(const QColor& c) {
  return static_cast<unsigned>(c.red()) | static_cast<unsigned>(c.green()) << 8 |
         static_cast<unsigned>(c.blue()) << 16;
}

// The family every text uses: installed with the game, metrically close to the classic sans.
inline constexpr const char* kFontFamily = "Liberation Sans";

// The classic 8 point sans; this and largeFont (13.5 point) in pixels, to fit at any DPI.
inline QFont defaultFont() {
  QFont f(kFontFamily);
  f.setPixelSize(10);
  return f;
}
// False for a script without italic (Han, kana, Bopomofo, Hangul, Arabic): Qt would slant it.
inline bool italicFits(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    switch (QChar::script(c)) {
      case QChar::Script_Han:
      case QChar::Script_Hiragana:
      case QChar::Script_Katakana:
      case QChar::Script_Bopomofo:
      case QChar::Script_Hangul:
      case QChar::Script_Arabic:
        return false;
      default:
        break;
    }
  }
  return true;
}

inline QFont largeFont(bool bold, bool italic) {
  QFont f(kFontFamily);
  f.setPixelSize(18);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace snl::screens
