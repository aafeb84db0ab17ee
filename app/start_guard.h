// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display check only looks: a platform may still fail as Qt opens it, and Qt then aborts
// with a core dump. Until the first window is up, this turns Qt's fatal message into the check's
// one line and status 1, and holds Qt's other messages, which then go out as usual.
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
