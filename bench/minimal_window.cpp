// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick: the smallest Qt Widgets program that does what the board screen does while it
// waits, one window and six 1 ms timers, here doing nothing.
//   minimal_window            shows the window and stays up (for the start-up probe)
//   minimal_window idle [s]   also prints its CPU time per wall second and peak resident memory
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
  std::array<std::unique_ptr<QTimer>, 6> timers;
  long ticks = 0;  // of the first timer, the one that stands for the die counter
  for (auto& timer : timers) {
    timer = std::make_unique<QTimer>();
    timer->setInterval(1);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [] {});
    timer->start();
  }
  QObject::connect(timers[0].get(), &QTimer::timeout, [&ticks] { ++ticks; });
  window.show();
  if (argc > 1 && std::strcmp(argv[1], "idle") == 0) {
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
    QTimer::singleShot(1000, [seconds, &ticks] {
      QElapsedTimer clock;
      clock.start();
      const long before = ticks;
      const double cpu = bench::cpuPerWallSecond(seconds);
      std::printf(
          "minimal timer_ticks_per_s %.1f\n",
          static_cast<double>(ticks - before) / (static_cast<double>(clock.nsecsElapsed()) / 1e9));
      std::printf("minimal idle_cpu_per_s %.4f\n", cpu);
      std::printf("minimal peak_rss_kib %ld\n", bench::peakResidentKib());
      QCoreApplication::exit(0);
    });
  }
  return QApplication::exec();
}
