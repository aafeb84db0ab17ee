// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time: from starting a program to its first window being mapped on the X server.
//   startup_probe runs program [args...]
// Starts the program `runs` times; each time it watches the root window for the first map
// request or map, then ends the program. Prints every time and the median, in milliseconds.
#include <xcb/xcb.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_probe runs program [args...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x) != 0) {
    std::fprintf(stderr, "startup_probe: no X server\n");
    return 2;
  }
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
      execv(argv[2], argv + 2);
      _exit(127);
    }
    double mapped = -1;
    while (mapped < 0) {
      xcb_generic_event_t* event = xcb_wait_for_event(x);
      if (event == nullptr) break;
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) mapped = nowMs() - start;
      std::free(event);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Let the server finish with the old windows before the next start.
    usleep(200000);
    while (xcb_generic_event_t* late = xcb_poll_for_event(x)) std::free(late);
    times.push_back(mapped);
    std::printf("run %d %.1f ms\n", run + 1, mapped);
  }
  std::sort(times.begin(), times.end());
  std::printf("startup_ms_median %.1f\n", times[times.size() / 2]);
  xcb_disconnect(x);
  return 0;
}
