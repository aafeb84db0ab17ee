// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display check can only look: a platform may still fail when Qt opens it (a device that
// will not draw, a server gone meanwhile), and Qt then aborts with a core dump and several
// lines. While Qt opens the display and the first window, this turns Qt's fatal message into
// the check's one line and status 1; the warnings before it go with it. Once the first window
// is up, the warnings held go out as usual and Qt's messages take their usual way again.
#pragma once

#include "display_check.h"

namespace snl::app {

class StartGuard {
 public:
  explicit StartGuard(const DisplayFound& found);
  ~StartGuard();
  StartGuard(const StartGuard&) = delete;
  StartGuard& operator=(const StartGuard&) = delete;
  StartGuard(StartGuard&&) = delete;
  StartGuard& operator=(StartGuard&&) = delete;

  // The first window is up; safe to call more than once.
  void end();
};

}  // namespace snl::app
