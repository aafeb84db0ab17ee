// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Listens on the X server for startup-notification messages (the freedesktop.org protocol:
// _NET_STARTUP_INFO_BEGIN and _NET_STARTUP_INFO client messages to the root window, 20 bytes
// each, a message ending at its first zero byte) and prints each whole message on a line.
// Prints "listening" once it listens; exits 0 after a message starting with "remove:", or 1 when
// none came within the seconds given.
// Usage: startup_listener SECONDS
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "startup_listener: cannot connect to the X server\n");
    return 2;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_get_input_focus_reply_t* sync =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  std::free(sync);
  std::printf("listening\n");
  std::fflush(stdout);

  std::map<xcb_window_t, std::string> pending;  // messages still arriving, by sending window
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (std::chrono::steady_clock::now() < end) {
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (event == nullptr) {
      if (xcb_connection_has_error(connection) != 0) return 2;
      poll(&fd, 1, 100);
      continue;
    }
    const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (message->format != 8 || (message->type != begin && message->type != more)) continue;
    std::string& text = pending[message->window];
    if (message->type == begin) text.clear();
    const char* bytes = reinterpret_cast<const char*>(message->data.data8);
    const size_t length = strnlen(bytes, 20);
    text.append(bytes, length);
    if (length == 20) continue;
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    const bool removed = text.starts_with("remove:");
    pending.erase(message->window);
    if (removed) return 0;
  }
  return 1;
}
