<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Spelers:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Beginnen!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Gooien!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Gooien om te bepalen wie begint</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Gooien voor de speler die aan de beurt is</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Het speelbord</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>rode pion</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>blauwe pion</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>gele pion</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>groene pion</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dobbelsteen</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>dobbelsteen toont %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>%1 spelers doen mee</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>bij de start</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>op vak %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Rood is aan de beurt, gooi de dobbelsteen</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Blauw is aan de beurt, gooi de dobbelsteen</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Geel is aan de beurt, gooi de dobbelsteen</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Groen is aan de beurt, gooi de dobbelsteen</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Rood staat op vak %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Blauw staat op vak %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Geel staat op vak %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Groen staat op vak %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>Een bord van 100 vakken in rijen van tien. Vak 1 is linksonder, elke rij loopt de andere kant op dan de rij eronder, vak 100 is linksboven. Ladders gaan omhoog %1. Slangen gaan omlaag %2. Het doel is vak 100. Wie verder gooit, gaat net zoveel vakken terug als er over zijn.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>van %1 naar %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>van %1 naar %2</translation>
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
        <translation>Rood gooit.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Blauw gooit.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Geel gooit.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Groen gooit.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Je hebt een 1 gegooid.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Je hebt een 2 gegooid.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Je hebt een 3 gegooid.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Je hebt een 4 gegooid.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Je hebt een 5 gegooid.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Je hebt een 6 gegooid.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>Oké, we beginnen! Eerst gooien we wie er mag beginnen. Rood gooit als eerste.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>Twee of meer spelers gooiden hetzelfde, dus iedereen gooit opnieuw!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Joepie! Je hebt een ladder gevonden!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>Wat jammer, je bent net door een slang gebeten!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Je bent voorbij de finish! Nu moet je een paar vakken terug.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Joepie! Rood heeft gewonnen! Gefeliciteerd!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Joepie! Blauw heeft gewonnen! Gefeliciteerd!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Joepie! Geel heeft gewonnen! Gefeliciteerd!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Joepie! Groen heeft gewonnen! Gefeliciteerd!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Wie nog een keer wil spelen, start het programma gewoon opnieuw. Het programma sluit nu af.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Druk op F3 om te stoppen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Bedankt voor het spelen van Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Slangen en ladders</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Slangen en ladders</translation>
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
        <translation>Druk op F2 om de intro over te slaan</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Intro overslaan</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Een productie van Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Spelers kiezen</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Met hoeveel spelers spelen jullie?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 spelers</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 spelers</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 spelers</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>We raden af om met z’n vieren te spelen. Als jullie gooien wie er begint, gooien spelers al snel hetzelfde. Dan gooit IEDEREEN opnieuw, niet alleen wie gelijk gooide. Sorry daarvoor. Klik ook NIET meerdere keren op een knop, anders kan het spel vastlopen.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Met 2 spelers spelen</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Met 3 spelers spelen</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Met 4 spelers spelen</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Het spel starten met de gekozen spelers</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Klaar voor de start</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>2 spelers gekozen. Blauw en Rood doen mee!</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>3 spelers gekozen. Blauw, Geel en Rood doen mee!</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>4 spelers gekozen. Blauw, Geel, Groen en Rood doen mee!</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Slangen en ladders</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Klassieke bordspellen</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Klik hier en speel Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>EEN PRODUCTIE VAN BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>BRINDOR-minispellen</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Start het spel, daarna kies je het aantal spelers</translation>
    </message>
</context>
</TS>
