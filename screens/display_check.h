// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt aborts with a core dump when it cannot open a display; the program looks first.
#pragma once

#include <optional>
#include <string>

namespace snl::screens {

// Why no window can be shown here, or nullopt when a display is there to use.
std::optional<std::string> displayProblem();

}  // namespace snl::screens
