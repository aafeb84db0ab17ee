// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the X tests share to read the screen as the X server has it: a tool's output (xprop,
// xwininfo), and a rectangle as a failure message writes it.
#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include "harness.h"

namespace snl::testing {

// The tool's standard output; empty when it does not finish within the tests' patience.
inline QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(kPatienceMs)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace snl::testing
