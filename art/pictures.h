// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's pictures: resource name and size in pixels. Each is also built at twice the size,
// as `name@2x.jpg`, for screens with a device pixel ratio above 1.
#pragma once

#include <array>
#include <string_view>

#include "board_geometry.h"

namespace snl::art {

struct Picture {
  std::string_view name;  // file name without ".jpg"; the resource is ":/art/<name>.jpg"
  int width;
  int height;
};

inline constexpr auto kPictures = std::to_array<Picture>({
    {"board", geometry::kBoardWidth, geometry::kBoardHeight},
    {"dice1", 224, 197},
    {"dice2", 223, 189},
    {"dice3", 223, 192},
    {"dice4", 223, 189},
    {"dice5", 221, 190},
    {"dice6", 221, 188},
    {"redP", 27, 44},
    {"blueP", 26, 44},
    {"yelP", 27, 44},
    {"greP", 26, 45},
    {"title", 397, 199},
    {"logo_small", 320, 240},
    {"logo_large", 860, 595},
});

// The application icon, as drawn and as a 256 px raster.
inline constexpr std::string_view kIconSvgResource = ":/art/icon.svg";
inline constexpr std::string_view kIconPngResource = ":/art/icon.png";

}  // namespace snl::art
