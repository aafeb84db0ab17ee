<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>In gioco:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Iniziamo!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Tira il dado!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Inizia la sfida che decide chi gioca per primo</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Tira il dado per il giocatore di turno</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Il tabellone</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>pedina rossa</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>pedina blu</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>pedina gialla</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>pedina verde</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>dado che mostra %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Giocatori: %1</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>alla partenza</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>sulla casella %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Tira il dado per Rosso</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Tira il dado per Blu</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Tira il dado per Giallo</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Tira il dado per Verde</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Rosso è sulla casella %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Blu è sulla casella %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Giallo è sulla casella %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Verde è sulla casella %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>100 caselle in file da dieci: la casella 1 in basso a sinistra, ogni fila nel verso opposto a quella sotto, la casella 100 in alto a sinistra. Scale: %1. Serpenti: %2. L&apos;arrivo è la casella 100; chi lo supera con il tiro torna indietro di tante caselle quante sono quelle in più.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>da %1 su fino a %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>da %1 giù fino a %2</translation>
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
        <translation>Rosso tira il dado.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Blu tira il dado.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Giallo tira il dado.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Verde tira il dado.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Ti è uscito un 1.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Ti è uscito un 2.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Ti è uscito un 3.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Ti è uscito un 4.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Ti è uscito un 5.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Ti è uscito un 6.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>Si comincia! Prima decidiamo chi inizia: il primo a tirare è Rosso.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>Due o più giocatori hanno fatto lo stesso numero: tirano di nuovo tutti!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Evviva! Hai trovato una scala!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>Peccato, ti ha appena morso un serpente!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Hai superato il traguardo: ora devi tornare indietro di qualche casella.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Evviva! Rosso ha vinto la partita! Complimenti!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Evviva! Blu ha vinto la partita! Complimenti!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Evviva! Giallo ha vinto la partita! Complimenti!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Evviva! Verde ha vinto la partita! Complimenti!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Per giocare ancora, basta riavviare il programma. Ora il programma si chiuderà.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Premi F3 per uscire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Grazie per aver giocato a Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Scale e serpenti</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Scale e serpenti</translation>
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
        <translation>Premi F2 per saltare l&apos;introduzione</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Salta l&apos;intro</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Una produzione Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Scelta dei giocatori</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>In quanti volete giocare?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 giocatori</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 giocatori</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 giocatori</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Sconsigliamo di giocare in 4: quando si decide chi inizia, è facile pareggiare. In caso di parità tirano di nuovo TUTTI, non solo chi ha pareggiato. Ci scusiamo per il disagio. E NON cliccate più volte NESSUN pulsante: il gioco potrebbe bloccarsi.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Gioca in 2</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Gioca in 3</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Gioca in 4</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Inizia la partita con i giocatori scelti</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Preparatevi</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>2 giocatori scelti: Blu e Rosso sono pronti.</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>3 giocatori scelti: Blu, Giallo e Rosso sono pronti.</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>4 giocatori scelti: Blu, Giallo, Verde e Rosso sono pronti.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Scale e serpenti</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Classici da tavolo</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Clicca qui e gioca a Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>UNA PRODUZIONE BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Minigiochi BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Avvia il gioco: scegli il numero di giocatori</translation>
    </message>
</context>
</TS>
