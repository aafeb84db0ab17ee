<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Los geht&apos;s!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Würfeln!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Auswürfeln, wer zuerst spielt</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Für den Spieler würfeln, der an der Reihe ist</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Das Spielbrett</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>rote Spielfigur</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>blaue Spielfigur</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>gelbe Spielfigur</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>grüne Spielfigur</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>Würfel zeigt %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>am Start</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>auf Feld %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Würfeln für Rot</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Würfeln für Blau</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Würfeln für Gelb</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Würfeln für Grün</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Rot steht auf Feld %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Blau steht auf Feld %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Gelb steht auf Feld %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Grün steht auf Feld %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>100 Felder in Reihen zu zehn: Feld 1 unten links, jede Reihe läuft andersherum als die darunter, Feld 100 oben links. Leitern: %1. Schlangen: %2. Das Ziel ist Feld 100; wer darüber hinaus würfelt, muss um so viele Felder zurück, wie er zu weit gekommen ist.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>von %1 hinauf auf %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>von %1 hinunter auf %2</translation>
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
        <translation>Rot würfelt.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Blau würfelt.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Gelb würfelt.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Grün würfelt.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Du hast eine 1 gewürfelt.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Du hast eine 2 gewürfelt.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Du hast eine 3 gewürfelt.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Du hast eine 4 gewürfelt.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Du hast eine 5 gewürfelt.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Du hast eine 6 gewürfelt.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>Also gut, los geht&apos;s! Zuerst würfeln wir aus, wer anfängt. Rot würfelt als Erstes.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>Zwei oder mehr Spieler haben gleich hoch gewürfelt: Alle würfeln noch einmal!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Juhu! Du hast eine Leiter gefunden!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>So ein Pech, dich hat gerade eine Schlange gebissen!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Über das Ziel hinaus! Jetzt musst du ein paar Felder zurück.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Juhu! Rot hat gewonnen! Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Juhu! Blau hat gewonnen! Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Juhu! Gelb hat gewonnen! Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Juhu! Grün hat gewonnen! Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Wer noch einmal spielen möchte, startet das Programm einfach neu. Das Programm wird jetzt beendet.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Zum Beenden F3 drücken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Danke, dass ihr „Vorn“ gespielt habt!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Schlangen und Leitern</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Schlangen und Leitern</translation>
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
        <translation>Zum Überspringen F2 drücken</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Intro überspringen</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Eine Brindor-Produktion</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Spielerauswahl</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Wie viele Spieler machen mit?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 Spieler</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 Spieler</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Wir raten vom Spiel zu viert ab: Beim Auswürfeln, wer anfängt, gibt es leicht Gleichstand. Dann würfeln ALLE noch einmal, nicht nur die mit gleicher Zahl. Das tut uns leid. Und bitte KEINEN Knopf mehrmals anklicken, sonst kann das Spiel abstürzen.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Mit 2 Spielern spielen</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Mit 3 Spielern spielen</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Mit 4 Spielern spielen</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Das Spiel mit den gewählten Spielern starten</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Macht euch bereit</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>2 Spieler gewählt: Blau und Rot sind dabei.</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>3 Spieler gewählt: Blau, Gelb und Rot sind dabei.</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>4 Spieler gewählt: Blau, Gelb, Grün und Rot sind dabei.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Schlangen und Leitern</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Klassische Brettspiele</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Klick hier, spiel „Vorn“</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>EINE BRINDOR-PRODUKTION</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>BRINDOR-Minispiele</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Startet das Spiel: Anzahl der Spieler wählen</translation>
    </message>
</context>
</TS>
