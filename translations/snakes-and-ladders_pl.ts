<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Gracze:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Gramy!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Rzucaj!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Rzucić kostką, by ustalić, kto zaczyna</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Rzucić kostką za gracza, którego jest kolej</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>czerwony pionek</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>niebieski pionek</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>żółty pionek</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>zielony pionek</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Kostka</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>na kostce %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Gra %1 graczy</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>na starcie</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>na polu %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Kolej Czerwonego, rzuć kostką</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Kolej Niebieskiego, rzuć kostką</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Kolej Żółtego, rzuć kostką</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Kolej Zielonego, rzuć kostką</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Czerwony jest na polu %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Niebieski jest na polu %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Żółty jest na polu %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Zielony jest na polu %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>Plansza ma 100 pól w rzędach po dziesięć. Pole 1 jest na dole po lewej, każdy rząd biegnie w przeciwną stronę niż rząd pod nim, pole 100 jest na górze po lewej. Drabiny prowadzą w górę %1. Węże prowadzą w dół %2. Meta jest na polu 100. Kto wyrzuci za dużo, cofa się o tyle pól, o ile minął metę.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>z %1 na %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>z %1 na %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Red rolled the die</source>
        <translation>Czerwony rzuca kostką.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Niebieski rzuca kostką.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Żółty rzuca kostką.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Zielony rzuca kostką.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Wypadła ci jedynka.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Wypadła ci dwójka.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Wypadła ci trójka.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Wypadła ci czwórka.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Wypadła ci piątka.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Wypadła ci szóstka.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>No to zaczynamy! Najpierw ustalimy, kto zaczyna. Pierwszy rzuca Czerwony.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>Dwóch lub więcej graczy wyrzuciło tyle samo, więc wszyscy rzucają jeszcze raz!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Hura! Drabina zabiera cię w górę!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>Ojej, właśnie ugryzł cię wąż!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Za daleko, meta minięta! Teraz musisz cofnąć się o kilka pól.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Hura! Czerwony wygrał! Gratulacje!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Hura! Niebieski wygrał! Gratulacje!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Hura! Żółty wygrał! Gratulacje!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Hura! Zielony wygrał! Gratulacje!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Kto chce zagrać jeszcze raz, niech po prostu uruchomi grę ponownie. Teraz program się zamknie.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Naciśnij F3, aby wyjść</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Dzięki za grę w Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Węże i drabiny</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Węże i drabiny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>Press F2 to skip the introduction</source>
        <translation>Naciśnij F2, aby pominąć wstęp</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Pomiń wstęp</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Produkcja Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Wybór graczy</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Ilu was będzie grać?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 graczy</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 graczy</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 graczy</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Nie polecamy gry we czworo. Przy ustalaniu, kto zaczyna, łatwo o remis, a wtedy rzucają WSZYSCY, nie tylko ci, którzy zremisowali. Przepraszamy. I NIE klikajcie kilka razy ŻADNEGO przycisku, bo gra może się zepsuć.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Gra we dwoje</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Gra we troje</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Gra we czworo</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Rozpocząć grę z wybraną liczbą graczy</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Przygotujcie się</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>Wybrano 2 graczy. Niebieski i Czerwony są gotowi!</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>Wybrano 3 graczy. Niebieski, Żółty i Czerwony są gotowi!</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>Wybrano 4 graczy. Niebieski, Żółty, Zielony i Czerwony są gotowi!</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Węże i drabiny</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Klasyczne planszówki</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Kliknij i zagraj w Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>PRODUKCJA BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Minigry BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Rozpoczyna grę i wybór liczby graczy</translation>
    </message>
</context>
</TS>
