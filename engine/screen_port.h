// What the engine asks of the board screen, and nothing more.
#pragma once

#include <string_view>

namespace snl {

// The board screen's eight timers, under their own names.
enum class Timer { redm, bluem, yelm, grem, timcheck, rollit, timer2, timstr };
inline constexpr int kTimerCount = 8;

enum class Button { beg, roll };

// The four piece pictures.
enum class Piece { redP, blueP, yelP, greP };

// A place on the board screen in twips, from the top left of the client area.
struct Point {
  int left = 0;
  int top = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

class Board {
 public:
  virtual ~Board() = default;

  // A modal box with the text, an OK button, no icon and the program's title; returns on OK.
  virtual void showMessage(std::string_view text) = 0;

  virtual void startTimer(Timer timer) = 0;
  virtual void stopTimer(Timer timer) = 0;
  [[nodiscard]] virtual bool timerRunning(Timer timer) const = 0;

  virtual void setEnabled(Button button, bool enabled) = 0;

  // Shows the face picture with `pips` pips (1 to 6) and hides the other five.
  virtual void showDieFace(int pips) = 0;

  // The Left and Top of square `square`'s anchor (1 to 100).
  [[nodiscard]] virtual Point anchor(int square) const = 0;

  // Sets the piece's Top, then its Left.
  virtual void placePiece(Piece piece, Point where) = 0;
  virtual void hidePiece(Piece piece) = 0;

  // Ends the program at once: every window closes and no handler runs afterwards.
  virtual void endProgram() = 0;
};

}  // namespace snl
