// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardsticks: the smallest Qt Widgets program, one window, bare or with the six 1 ms timers
// that the board screen once ran all the time, here doing nothing.
//   minimal_window            shows the window and stays up (for the start-up probe)
//   minimal_window idle [s]   with six 1 ms timers: timer ticks, wake-ups and CPU time per wall
//                             second, peak resident memory
//   minimal_window bare [s]   no timer at all: wake-ups and CPU time per wall second
//   minimal_window memory     no timer: private and resident memory a second after it is shown
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "measure.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(640, 480);
  const bool bare =
      argc > 1 && (std::strcmp(argv[1], "bare") == 0 || std::strcmp(argv[1], "memory") == 0);
  std::array<std::unique_ptr<QTimer>, 6> timers;
  long ticks = 0;  // of the first timer, the one that stands for the die counter
  for (auto& timer : timers) {
    if (bare) break;
    timer = std::make_unique<QTimer>();
    timer->setInterval(1);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [] {});
    timer->start();
  }
  if (!bare) QObject::connect(timers[0].get(), &QTimer::timeout, [&ticks] { ++ticks; });
  window.show();
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
    QTimer::singleShot(1000, [seconds] {
      const bench::Cost cost = bench::idleCost(seconds);
      std::printf("bare wakeups_per_s %.1f\n", cost.wakeupsPerSecond);
      std::printf("bare cpu_per_s %.4f\n", cost.cpuPerSecond);
      QCoreApplication::exit(0);
    });
  }
  if (argc > 1 && std::strcmp(argv[1], "memory") == 0) {
    QTimer::singleShot(1000, [] {
      std::printf("bare private_kib %ld\n", bench::privateKib());
      std::printf("bare resident_kib %ld\n", bench::statusKib("VmRSS"));
      QCoreApplication::exit(0);
    });
  }
  if (argc > 1 && std::strcmp(argv[1], "idle") == 0) {
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
    QTimer::singleShot(1000, [seconds, &ticks] {
      QElapsedTimer clock;
      clock.start();
      const long before = ticks;
      const bench::Cost cost = bench::idleCost(seconds);
      std::printf(
          "minimal timer_ticks_per_s %.1f\n",
          static_cast<double>(ticks - before) / (static_cast<double>(clock.nsecsElapsed()) / 1e9));
      std::printf("minimal wakeups_per_s %.1f\n", cost.wakeupsPerSecond);
      std::printf("minimal idle_cpu_per_s %.4f\n", cost.cpuPerSecond);
      std::printf("minimal peak_rss_kib %ld\n", bench::peakResidentKib());
      QCoreApplication::exit(0);
    });
  }
  return QApplication::exec();
}
