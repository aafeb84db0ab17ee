// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures compiled into the program by the snl_art library.
#pragma once

#include <QString>
#include <string_view>

namespace snl::art {

// ":/art/<name>.jpg", or its twice-as-large rendering ":/art/<name>@2x.jpg" for a screen whose
// device pixel ratio is above 1.
QString pictureResource(std::string_view name, double devicePixelRatio = 1.0);

}  // namespace snl::art
