// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title screen: the game's name and pictures, and the blinking button that leads on.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <string_view>

#include "game_window.h"

namespace snl::testing {
struct ScreenInsides;
}

namespace snl::screens {

// A push button in exactly its palette's button colour, flat (a style's gradient would pale it).
class FaceButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

  // As given to QPainter::drawRect; the text stays inside it.
  [[nodiscard]] QRect focusFrame() const { return rect().adjusted(3, 3, -4, -4); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TitleScreen : public GameWindow {
  Q_OBJECT

 public:
  explicit TitleScreen(Program& program);
  void stopTimers() override { timer_.stop(); }

  void blink();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  friend struct testing::ScreenInsides;

  void play();

  QPushButton* com_;
  QTimer timer_;
};

namespace detail {

constexpr char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool startsWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (lowerAscii(text[i]) != start[i]) return false;
  }
  return true;
}

constexpr bool underDomain(std::string_view host, std::string_view name) {
  if (host.size() < name.size()) return false;
  const std::string_view tail = host.substr(host.size() - name.size());
  if (!startsWithNoCase(tail, name)) return false;
  return host.size() == name.size() || host[host.size() - name.size() - 1] == '.';
}

}  // namespace detail

// As a player would type it; nothing for names reserved for examples and tests.
constexpr std::string_view shownAddress(std::string_view homepage) {
  std::string_view address = homepage;
  while (!address.empty() && (address.front() == ' ' || address.front() == '\t')) {
    address.remove_prefix(1);
  }
  while (!address.empty() && (address.back() == ' ' || address.back() == '\t')) {
    address.remove_suffix(1);
  }
  for (std::string_view scheme : {"https://", "http://"}) {
    if (detail::startsWithNoCase(address, scheme)) address.remove_prefix(scheme.size());
  }
  while (!address.empty() && address.back() == '/') address.remove_suffix(1);
  std::string_view host = address.substr(0, address.find_first_of("/:?#"));
  while (!host.empty() && host.back() == '.') host.remove_suffix(1);
  if (host.empty()) return {};
  for (std::string_view reserved :
       {"example", "test", "invalid", "localhost", "example.com", "example.net", "example.org"}) {
    if (detail::underDomain(host, reserved)) return {};
  }
  return address;
}

extern const char* const kMakerAddress;

// The large regular font, smaller where the address would not fit, down to the default size.
QFont addressFont(const QString& address, int width);

}  // namespace snl::screens
