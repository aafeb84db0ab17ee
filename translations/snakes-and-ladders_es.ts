<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Juegan:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>¡A jugar!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Tira el dado</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Empezar las tiradas que deciden quién juega primero</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Tirar el dado para el jugador que tiene el turno</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>El tablero</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>ficha roja</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>ficha azul</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>ficha amarilla</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>ficha verde</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>dado con un %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Jugadores: %1</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>en la salida</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>en la casilla %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Tirar el dado para Rojo</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Tirar el dado para Azul</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Tirar el dado para Amarillo</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Tirar el dado para Verde</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Rojo está en la casilla %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Azul está en la casilla %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Amarillo está en la casilla %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Verde está en la casilla %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>100 casillas en filas de diez: la casilla 1 abajo a la izquierda, cada fila en sentido contrario a la de debajo, la casilla 100 arriba a la izquierda. Escaleras: %1. Serpientes: %2. La meta es la casilla 100; quien se pasa en su tirada retrocede tantas casillas como se haya pasado.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>de la %1 sube a la %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>de la %1 baja a la %2</translation>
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
        <translation>Rojo tira el dado.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Azul tira el dado.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Amarillo tira el dado.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Verde tira el dado.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Has sacado un 1.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Has sacado un 2.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Has sacado un 3.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Has sacado un 4.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Has sacado un 5.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Has sacado un 6.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>¡Vamos allá! Primero hay que decidir quién empieza. Rojo tira primero.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>¡Empate! Dos o más jugadores han sacado lo mismo: todos vuelven a tirar.</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>¡Bien! ¡Has encontrado una escalera!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>¡Vaya! Te acaba de morder una serpiente.</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Te has pasado de la meta: ahora tienes que retroceder unas casillas.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>¡Bien! ¡Rojo ha ganado la partida! ¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>¡Bien! ¡Azul ha ganado la partida! ¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>¡Bien! ¡Amarillo ha ganado la partida! ¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>¡Bien! ¡Verde ha ganado la partida! ¡Enhorabuena!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Si queréis volver a jugar, basta con abrir el programa otra vez. Ahora se cerrará.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Pulsa F3 para salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>¡Gracias por jugar a Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Serpientes y escaleras</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Serpientes y escaleras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>Press F2 to skip the introduction</source>
        <translation>Pulsa F2 para saltar la introducción</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Saltar intro</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Una producción de Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Elección de jugadores</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>¿Cuántos vais a jugar?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 jugadores</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 jugadores</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>No recomendamos jugar con 4 jugadores: al decidir quién empieza es muy fácil empatar. Si hay empate, vuelven a tirar TODOS, no solo los empatados. Disculpad las molestias. Y NO pulséis NINGÚN botón varias veces: el juego se podría colgar.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Jugar con 2 jugadores</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Jugar con 3 jugadores</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Jugar con 4 jugadores</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Empezar la partida con los jugadores elegidos</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Preparaos</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>2 jugadores elegidos: Azul y Rojo están listos.</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>3 jugadores elegidos: Azul, Amarillo y Rojo están listos.</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>4 jugadores elegidos: Azul, Amarillo, Verde y Rojo están listos.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Serpientes y escaleras</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Juegos clásicos</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Haz clic para jugar a Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>UNA PRODUCCIÓN DE BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Minijuegos de BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Empieza el juego: elige el número de jugadores</translation>
    </message>
</context>
</TS>
