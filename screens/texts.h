// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the screens show, in the game's own English words, each in its translation
// context. A text is translated where it is shown (`shown()`), so a language installed at start
// reaches every window; the engine's texts are translated at the one place that shows them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string_view>

// Marks a text for the translation tools, which are told that it works as QT_TRANSLATE_NOOP.
#define SNL_TEXT(context, source) \
  ::snl::screens::Text {          \
    context, source               \
  }

namespace snl::screens {

struct Text {
  const char* context;
  const char* source;

  // The text in the player's language; a text without a context is a name, never translated.
  [[nodiscard]] QString shown() const {
    return context == nullptr ? QString::fromUtf8(source)
                              : QCoreApplication::translate(context, source);
  }
};

// A text that the engine hands to the screens, in the player's language.
QString shownGameText(std::string_view text);

namespace texts {

// Shared by the windows.
inline constexpr Text kProgramTitle = SNL_TEXT("GameWindow", "Snakes And Ladders");
inline constexpr Text kExitMenu = SNL_TEXT("GameWindow", "Press F3 to end this program");
inline constexpr Text kExit = SNL_TEXT("GameWindow", "Exit");
inline constexpr Text kFarewell = SNL_TEXT("GameWindow", "Thanks for playing Vorn");
inline constexpr Text kFarewellTitle = SNL_TEXT("GameWindow", " Snakes And Ladders");
inline constexpr Text kOk = SNL_TEXT("GameWindow", "OK");

// The intro.
inline constexpr Text kSkipMenu = SNL_TEXT("IntroScreen", "Press F2 to skip the introduction");
inline constexpr Text kSkip = SNL_TEXT("IntroScreen", "Skip Intro");
inline constexpr Text kGreeting = SNL_TEXT("IntroScreen", "A Brindor Production");

// The title screen.
inline constexpr Text kTitleName = SNL_TEXT("TitleScreen", "Snakes And Ladder");
inline constexpr Text kClassicGames = SNL_TEXT("TitleScreen", "Classic Board Games");
inline constexpr Text kPlay = SNL_TEXT("TitleScreen", "Click Here to play Vorn");
inline constexpr Text kPlayDescription =
    SNL_TEXT("TitleScreen", "Starts the game: choose the number of players");
inline constexpr Text kProduction = SNL_TEXT("TitleScreen", "A BRINDOR PRODUCTION");
inline constexpr Text kMiniGames = SNL_TEXT("TitleScreen", "BRINDOR mini-games");

// The player-count screen.
inline constexpr Text kPlayerSelection = SNL_TEXT("PlayerCountScreen", "Player Selection");
inline constexpr Text kQuestion =
    SNL_TEXT("PlayerCountScreen", "How many players are they gonna play?");
inline constexpr Text kOptions[3] = {SNL_TEXT("PlayerCountScreen", "2 Players"),
                                     SNL_TEXT("PlayerCountScreen", "3 Players"),
                                     SNL_TEXT("PlayerCountScreen", "4 Players")};
inline constexpr Text kOptionDescriptions[3] = {
    SNL_TEXT("PlayerCountScreen", "Play with 2 players"),
    SNL_TEXT("PlayerCountScreen", "Play with 3 players"),
    SNL_TEXT("PlayerCountScreen", "Play with 4 players")};
inline constexpr Text kWarning = SNL_TEXT(
    "PlayerCountScreen",
    "It is not recomended to play with 4 players.There's a big chance to tie while you choose "
    "who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are "
    "sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the "
    "game.");
inline constexpr Text kConfirm = SNL_TEXT("PlayerCountScreen", "Confirm");
inline constexpr Text kConfirmDescription =
    SNL_TEXT("PlayerCountScreen", "Start the game with the chosen players");
inline constexpr Text kGetReady = SNL_TEXT("PlayerCountScreen", "Get Ready");
inline constexpr Text kLoaded[3] = {
    SNL_TEXT("PlayerCountScreen", "2 Players selected,Blue and Red were loaded"),
    SNL_TEXT("PlayerCountScreen", "3 Players selected,Blue,Yellow and Red were loaded"),
    SNL_TEXT("PlayerCountScreen", "4 Players selected,Blue,Yellow,Green and Red were loaded")};

// The board screen.
inline constexpr Text kPlayers = SNL_TEXT("BoardScreen", "Players:");
inline constexpr Text kPlayersCount = SNL_TEXT("BoardScreen", "Players: %1");
inline constexpr Text kLetsStart = SNL_TEXT("BoardScreen", "Let's Start!");
inline constexpr Text kLetsStartDescription =
    SNL_TEXT("BoardScreen", "Begin the contest that decides who plays first");
inline constexpr Text kRollTheDie = SNL_TEXT("BoardScreen", "Roll the Die!");
inline constexpr Text kRollTheDieDescription =
    SNL_TEXT("BoardScreen", "Roll the die for the player on turn");
inline constexpr Text kTheBoard = SNL_TEXT("BoardScreen", "The board");
inline constexpr Text kPieces[4] = {
    SNL_TEXT("BoardScreen", "red piece"), SNL_TEXT("BoardScreen", "blue piece"),
    SNL_TEXT("BoardScreen", "yellow piece"), SNL_TEXT("BoardScreen", "green piece")};
inline constexpr Text kDie = SNL_TEXT("BoardScreen", "Die");
inline constexpr Text kDieShowing = SNL_TEXT("BoardScreen", "die showing %1");

// What a screen reader tells of the board: where each piece stands, whose turn it is, the last
// move, and the board itself. Never drawn.
inline constexpr Text kAtTheStart = SNL_TEXT("BoardScreen", "at the start");
inline constexpr Text kOnSquare = SNL_TEXT("BoardScreen", "on square %1");
// In seat order: red, blue, yellow, green.
inline constexpr Text kRollFor[4] = {SNL_TEXT("BoardScreen", "Roll the die for Red"),
                                     SNL_TEXT("BoardScreen", "Roll the die for Blue"),
                                     SNL_TEXT("BoardScreen", "Roll the die for Yellow"),
                                     SNL_TEXT("BoardScreen", "Roll the die for Green")};
inline constexpr Text kMovedTo[4] = {SNL_TEXT("BoardScreen", "Red is on square %1."),
                                     SNL_TEXT("BoardScreen", "Blue is on square %1."),
                                     SNL_TEXT("BoardScreen", "Yellow is on square %1."),
                                     SNL_TEXT("BoardScreen", "Green is on square %1.")};
// The board picture's description: %1 lists the ladders, %2 the snakes.
inline constexpr Text kBoardDescription = SNL_TEXT(
    "BoardScreen",
    "100 squares in rows of ten: square 1 at the bottom left, each row running the other way "
    "from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square "
    "100; a roll past it sends the piece back as many squares as it went past.");
inline constexpr Text kLadderFromTo = SNL_TEXT("BoardScreen", "from %1 up to %2");
inline constexpr Text kSnakeFromTo = SNL_TEXT("BoardScreen", "from %1 down to %2");
inline constexpr Text kListSeparator = SNL_TEXT("BoardScreen", ", ");

}  // namespace texts
}  // namespace snl::screens
