// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small measuring helpers the benchmark programs share.
#pragma once

#include <dirent.h>
#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace bench {

inline double cpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Voluntary context switches of every thread of this process so far: each is a wake-up after the
// thread slept (in poll, on a timer or an event), read from /proc/self/task/*/status.
inline long voluntarySwitches() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return -1;
  long total = 0;
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    char path[300];
    std::snprintf(path, sizeof path, "/proc/self/task/%s/status", task->d_name);
    std::FILE* f = std::fopen(path, "r");
    if (f == nullptr) continue;
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      if (std::strncmp(line, "voluntary_ctxt_switches:", 24) == 0) total += std::atol(line + 24);
    }
    std::fclose(f);
  }
  closedir(tasks);
  return total;
}

struct Cost {
  double wakeupsPerSecond;
  double cpuPerSecond;
};

// Runs the event loop for `seconds` of wall time: wake-ups and CPU seconds per wall second. The
// one timer that ends the wait adds a single wake-up.
inline Cost idleCost(double seconds) {
  QElapsedTimer wall;
  const double cpuBefore = cpuSeconds();
  const long switchesBefore = voluntarySwitches();
  wall.start();
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
  const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  return {static_cast<double>(voluntarySwitches() - switchesBefore) / elapsed,
          (cpuSeconds() - cpuBefore) / elapsed};
}

// A field of /proc/self/status in KiB (VmHWM is the peak resident memory, VmRSS the current).
inline long statusKib(const char* field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long kib = -1;
  const std::size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, field, n) == 0 && line[n] == ':') kib = std::atol(line + n + 1);
  }
  std::fclose(f);
  return kib;
}

// The process's peak resident memory (VmHWM) in KiB.
inline long peakResidentKib() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atol(line + 6);
  }
  std::fclose(f);
  return kib;
}

// The process's private memory in KiB: the pages it wrote that no other process shares
// (Private_Dirty of /proc/self/smaps_rollup): its heap, its pictures, its own data. Clean pages of
// the libraries are left out: whether another program maps them at the moment is chance.
inline long privateKib() {
  std::FILE* f = std::fopen("/proc/self/smaps_rollup", "r");
  if (f == nullptr) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "Private_Dirty:", 14) == 0) kib = std::atol(line + 14);
  }
  std::fclose(f);
  return kib;
}

}  // namespace bench
