// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the screens show, translated where shown: a language set at start reaches them all.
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

  // A text without a context is a name, never translated.
  [[nodiscard]] QString shown() const {
    return context == nullptr ? QString::fromUtf8(source)
                              : QCoreApplication::translate(context, source);
  }
};

QString shownGameText(std::string_view text);

// Without quotation marks („Vorn“, «Vorn»), which a screen reader would read out as words.
QString spokenForm(const QString& shown);

namespace texts {

//: The title of the title and board windows and of the board's boxes. A screen reader says it
//: when a window or box opens ("Snakes And Ladders, alert", then the box's text).
inline constexpr Text kProgramTitle = SNL_TEXT("GameWindow", "Snakes And Ladders");
//: The one menu of the title, player-count and board windows. A screen reader says it as the
//: menu's name, then the menu's description "Exit, F3".
inline constexpr Text kExitMenu = SNL_TEXT("GameWindow", "Press F3 to end this program");
//: The one command of the menu "Press F3 to end this program". A screen reader hears the menu's
//: description as this text, a comma and the key: "Exit, F3".
inline constexpr Text kExit = SNL_TEXT("GameWindow", "Exit");
//: The text of the last box, after F3 or the menu's Exit. A screen reader says the box's title
//: (" Snakes And Ladders" or "Snakes And Ladders"), "alert", then this text once.
inline constexpr Text kFarewell = SNL_TEXT("GameWindow", "Thanks for playing Vorn");
//: The title of the last box on the title and board screens, with its leading blank. A screen
//: reader says it when the box opens, before "Thanks for playing Vorn".
inline constexpr Text kFarewellTitle = SNL_TEXT("GameWindow", " Snakes And Ladders");
//: The one button of every box. A screen reader says it after the box's text ("OK, push
//: button").
inline constexpr Text kOk = SNL_TEXT("GameWindow", "OK");

//: The intro window's one menu. A screen reader says it as the menu's name, then the menu's
//: description "Skip Intro, F2".
inline constexpr Text kSkipMenu = SNL_TEXT("IntroScreen", "Press F2 to skip the introduction");
//: The one command of the menu "Press F2 to skip the introduction". A screen reader hears the
//: menu's description as this text, a comma and the key: "Skip Intro, F2".
inline constexpr Text kSkip = SNL_TEXT("IntroScreen", "Skip Intro");
//: The text of the first box, before the intro. A screen reader says the box's title "Snakes
//: And Ladders", "alert", then this text once.
inline constexpr Text kGreeting = SNL_TEXT("IntroScreen", "A Brindor Production");

//: The title screen's heading and the game's name on the title and board pictures, in
//: the language's usual name of the game. A screen reader reads it with the screen's other
//: texts, before "Classic Board Games".
inline constexpr Text kTitleName = SNL_TEXT("TitleScreen", "Snakes And Ladder");
//: The line under the title screen's heading, read after it.
inline constexpr Text kClassicGames = SNL_TEXT("TitleScreen", "Classic Board Games");
//: The title screen's one button. A screen reader says it without quotation marks, then
//: "push button", then the button's description ("Starts the game and asks for the number of
//: players").
inline constexpr Text kPlay = SNL_TEXT("TitleScreen", "Click Here to play Vorn");
//: Never shown: a screen reader says it after the title screen's button "Click Here to play
//: Vorn". Written for the ear: no colon or semicolon, which a screen reader reads out as a word.
inline constexpr Text kPlayDescription =
    SNL_TEXT("TitleScreen", "Starts the game and asks for the number of players");
//: The heading above the BRINDOR logo on the title screen; BRINDOR is a name: keep it.
inline constexpr Text kProduction = SNL_TEXT("TitleScreen", "A BRINDOR PRODUCTION");
//: The line under "A BRINDOR PRODUCTION"; BRINDOR is a name: keep it.
inline constexpr Text kMiniGames = SNL_TEXT("TitleScreen", "BRINDOR mini-games");

//: The player-count window's title. A screen reader says it when the window opens.
inline constexpr Text kPlayerSelection = SNL_TEXT("PlayerCountScreen", "Player Selection");
//: The player-count screen's question, above the choices "2 Players" to "4 Players". A screen
//: reader reads it with the screen's other texts.
inline constexpr Text kQuestion =
    SNL_TEXT("PlayerCountScreen", "How many players are they gonna play?");
inline constexpr Text kOptions[3] = {
    //: A choice on the player-count screen. A screen reader says it, "radio button", then its
    //: description "Play with 2 players".
    SNL_TEXT("PlayerCountScreen", "2 Players"),
    //: A choice, heard before its description "Play with 3 players".
    SNL_TEXT("PlayerCountScreen", "3 Players"),
    //: A choice, heard before its description "Play with 4 players".
    SNL_TEXT("PlayerCountScreen", "4 Players")};
inline constexpr Text kOptionDescriptions[3] = {
    //: Never shown: a screen reader says it after the choice "2 Players" ("2 Players, selected
    //: radio button, Play with 2 players").
    SNL_TEXT("PlayerCountScreen", "Play with 2 players"),
    //: Never shown: a screen reader says it after the choice "3 Players".
    SNL_TEXT("PlayerCountScreen", "Play with 3 players"),
    //: Never shown: a screen reader says it after the choice "4 Players".
    SNL_TEXT("PlayerCountScreen", "Play with 4 players")};
//: The note beside the choices on the player-count screen, read after the question.
inline constexpr Text kWarning = SNL_TEXT(
    "PlayerCountScreen",
    "It is not recomended to play with 4 players.There's a big chance to tie while you choose "
    "who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are "
    "sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the "
    "game.");
//: A button. A screen reader says it, "push button", then its description "Start the game with
//: the chosen players".
inline constexpr Text kConfirm = SNL_TEXT("PlayerCountScreen", "Confirm");
//: Never shown: a screen reader says it after the button "Confirm".
inline constexpr Text kConfirmDescription =
    SNL_TEXT("PlayerCountScreen", "Start the game with the chosen players");
//: The title of the box that opens after "Confirm". A screen reader says it, "alert", then the
//: box's text, such as "2 Players selected,Blue and Red were loaded".
inline constexpr Text kGetReady = SNL_TEXT("PlayerCountScreen", "Get Ready");
inline constexpr Text kLoaded[3] = {
    //: The text of the box titled "Get Ready", after two players were chosen. A screen reader
    //: says it once, after the title. The colours are the players' names.
    SNL_TEXT("PlayerCountScreen", "2 Players selected,Blue and Red were loaded"),
    //: As the text for two players, after three were chosen.
    SNL_TEXT("PlayerCountScreen", "3 Players selected,Blue,Yellow and Red were loaded"),
    //: As the text for two players, after four were chosen.
    SNL_TEXT("PlayerCountScreen", "4 Players selected,Blue,Yellow,Green and Red were loaded")};

//: The label above the number of players on the board screen. A screen reader hears the
//: number as "2 players".
inline constexpr Text kPlayers = SNL_TEXT("BoardScreen", "Players:");
//: Never shown: what a screen reader says for the number drawn beside "Players:". %1 is the
//: number of players, 2, 3 or 4 (never 1 or 5 and more). Written for the ear: no colon.
inline constexpr Text kPlayersCount = SNL_TEXT("BoardScreen", "%1 players");
//: A button on the board screen. A screen reader says it, "push button", then its description
//: "Begin the contest that decides who plays first".
inline constexpr Text kLetsStart = SNL_TEXT("BoardScreen", "Let's Start!");
//: Never shown: a screen reader says it after the button "Let's Start!".
inline constexpr Text kLetsStartDescription =
    SNL_TEXT("BoardScreen", "Begin the contest that decides who plays first");
//: A button on the board screen. A screen reader says it, "push button", then its description:
//: "Roll the die for Red", or after a move "Blue is on square 31. Roll the die for Red".
inline constexpr Text kRollTheDie = SNL_TEXT("BoardScreen", "Roll the Die!");
//: Never shown: a screen reader says it after the button "Roll the Die!" while no colour is on
//: turn. An instruction to whoever plays now, like "Roll the die for Red".
inline constexpr Text kRollTheDieDescription =
    SNL_TEXT("BoardScreen", "Roll the die for the player on turn");
//: Never shown: a screen reader's name for the board picture. Its description follows: "100
//: squares in rows of ten...".
inline constexpr Text kTheBoard = SNL_TEXT("BoardScreen", "The board");
inline constexpr Text kPieces[4] = {
    //: Never shown: a screen reader's name for the red piece on the board. Its description
    //: follows: "red piece, at the start" or "red piece, on square 31".
    SNL_TEXT("BoardScreen", "red piece"),
    //: Never shown: the blue piece's name, followed by "at the start" or "on square %1".
    SNL_TEXT("BoardScreen", "blue piece"),
    //: Never shown: the yellow piece's name, followed by "at the start" or "on square %1".
    SNL_TEXT("BoardScreen", "yellow piece"),
    //: Never shown: the green piece's name, followed by "at the start" or "on square %1".
    SNL_TEXT("BoardScreen", "green piece")};
//: Never shown: a screen reader's name for the die picture, followed by "die showing %1".
inline constexpr Text kDie = SNL_TEXT("BoardScreen", "Die");
//: Never shown: the die picture's description. %1 is the face shown, 1 to 6.
inline constexpr Text kDieShowing = SNL_TEXT("BoardScreen", "die showing %1");

//: Never shown: a piece's description before its first move, heard after its name: "red
//: piece, at the start".
inline constexpr Text kAtTheStart = SNL_TEXT("BoardScreen", "at the start");
//: Never shown: a piece's description, heard after its name: "red piece, on square 31". %1 is
//: the square, 1 to 100.
inline constexpr Text kOnSquare = SNL_TEXT("BoardScreen", "on square %1");
// In seat order: red, blue, yellow, green.
inline constexpr Text kRollFor[4] = {
    //: Never shown: the description of the button "Roll the Die!", heard after it when Red is on
    //: turn. After a move it follows the moved piece's square, as one description: "Blue is on
    //: square 31. Roll the die for Red". Say it as an instruction to Red, the player on turn, so
    //: that it is not heard as narration of the sentence before it.
    SNL_TEXT("BoardScreen", "Roll the die for Red"),
    //: Never shown: as "Roll the die for Red", with Blue on turn: "Red is on square 31. Roll the
    //: die for Blue". An instruction to Blue, not narration.
    SNL_TEXT("BoardScreen", "Roll the die for Blue"),
    //: Never shown: as "Roll the die for Red", with Yellow on turn: "Blue is on square 31. Roll
    //: the die for Yellow". An instruction to Yellow, not narration.
    SNL_TEXT("BoardScreen", "Roll the die for Yellow"),
    //: Never shown: as "Roll the die for Red", with Green on turn: "Yellow is on square 31. Roll
    //: the die for Green". An instruction to Green, not narration.
    SNL_TEXT("BoardScreen", "Roll the die for Green")};
inline constexpr Text kMovedTo[4] = {
    //: Never shown: the start of the description of the button "Roll the Die!" after Red's piece
    //: moved. %1 is its square, 1 to 100. It is followed by a blank and the colour now on turn:
    //: "Red is on square 31. Roll the die for Blue". Keep the full stop.
    SNL_TEXT("BoardScreen", "Red is on square %1."),
    //: Never shown: as "Red is on square %1.", after Blue's move: "Blue is on square 31. Roll
    //: the die for Red". %1 is the square. Keep the full stop.
    SNL_TEXT("BoardScreen", "Blue is on square %1."),
    //: Never shown: as "Red is on square %1.", after Yellow's move: "Yellow is on square 31.
    //: Roll the die for Green". %1 is the square. Keep the full stop.
    SNL_TEXT("BoardScreen", "Yellow is on square %1."),
    //: Never shown: as "Red is on square %1.", after Green's move: "Green is on square 31. Roll
    //: the die for Red". %1 is the square. Keep the full stop.
    SNL_TEXT("BoardScreen", "Green is on square %1.")};
//: Never shown: the board picture's description, heard after its name "The board". %1 lists
//: the ladders, %2 the snakes, each item "from %1 to %2" joined with ", ": "The ladders go from
//: 14 to 31, from 20 to 39". Written for the ear: full stops and commas only, no colon or
//: semicolon, which a screen reader reads out as words.
inline constexpr Text kBoardDescription = SNL_TEXT(
    "BoardScreen",
    "The board has 100 squares in rows of ten. Square 1 is at the bottom left, each row runs the "
    "other way from the one below, and square 100 is at the top left. The ladders go %1. The "
    "snakes go %2. The goal is square 100. A roll past it sends the piece back as many squares "
    "as it went past.");
//: Never shown: one ladder or snake in the board's description. %1 is the square where it
//: begins, %2 the square where it ends: a ladder's end is higher ("from 14 to 31"), a snake's
//: lower ("from 38 to 3"); the words around the list say which. The items are joined with ", "
//: and fill the description's %1 (ladders) and %2 (snakes).
inline constexpr Text kFromTo = SNL_TEXT("BoardScreen", "from %1 to %2");
//: Never shown: joins the items of the ladders' and the snakes' lists in the board's
//: description ("from 14 to 31, from 20 to 39").
inline constexpr Text kListSeparator = SNL_TEXT("BoardScreen", ", ");

}  // namespace texts
}  // namespace snl::screens
