// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where things stand on the board screen, in twips. Plain data, no widgets, so the artwork
// and the tests can use the same numbers as the window. The board's size is set here alone.
#pragma once

#include <array>
#include <string>

namespace snl::geometry {

// A place in twips, from the top left of a window's client area.
struct Point {
  int left = 0;
  int top = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr int kTwipsPerPixel = 15;

inline constexpr Point kBoardPicture{1320, -120};

// Beside the board: where each piece waits before its first move (red, blue, yellow, green),
// and the die's six faces, each picture placed where it is shown.
inline constexpr std::array<Point, 4> kPieceStarts{
    {{360, 2160}, {360, 2880}, {360, 3600}, {360, 4320}}};
inline constexpr std::array<Point, 6> kDieFaces{
    {{11280, 2640}, {11280, 2760}, {11280, 2640}, {11280, 2640}, {11160, 3000}, {11040, 2760}}};

// The board picture in its own pixels: its size, its grid lines left to right and top to
// bottom (the rows are not evenly spaced), and the band under the grid that carries the name.
// The anchors below stand inside the grid's squares; the tests of the art check that they do.
inline constexpr int kBoardWidth = 643;
inline constexpr int kBoardHeight = 897;
inline constexpr std::array<int, 11> kGridX{1, 64, 128, 191, 254, 318, 382, 444, 508, 572, 634};
inline constexpr std::array<int, 11> kGridY{2, 72, 141, 211, 280, 350, 419, 488, 557, 627, 696};
inline constexpr int kLetteringTop = 723;
inline constexpr int kLetteringBottom = 891;

// Top of each row of squares, from the bottom row (1 to 10) up.
inline constexpr std::array<int, 10> kRowTop{9600, 8520, 7560, 6480, 5400,
                                             4440, 3360, 2280, 1320, 240};

inline constexpr int kAnchorWidth = 495;
inline constexpr int kAnchorHeight = 375;

// Row 0 is the bottom row; column 0 the leftmost. Rows alternate direction.
constexpr int rowOf(int square) {
  return (square - 1) / 10;
}
constexpr int columnOf(int square) {
  const int k = (square - 1) % 10;
  return rowOf(square) % 2 == 0 ? k : 9 - k;
}

// The anchor of square 1 to 100: where a piece on it stands.
constexpr Point anchorOf(int square) {
  return {1560 + 960 * columnOf(square), kRowTop[static_cast<std::size_t>(rowOf(square))]};
}

inline std::string anchorName(int square) {
  return square == 65 ? "Command36" : "thes" + std::to_string(square);
}

}  // namespace snl::geometry
