<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Em jogo:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Vamos lá!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Role o dado</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Começar a disputa que decide quem joga primeiro</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Rolar o dado para o jogador da vez</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>O tabuleiro</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>peça vermelha</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>peça azul</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>peça amarela</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>peça verde</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>dado mostrando %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Jogadores: %1</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>na saída</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>na casa %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Rolar o dado para Vermelho</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Rolar o dado para Azul</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Rolar o dado para Amarelo</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Rolar o dado para Verde</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Vermelho está na casa %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Azul está na casa %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Amarelo está na casa %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Verde está na casa %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>100 casas em fileiras de dez: a casa 1 embaixo à esquerda, cada fileira no sentido contrário ao da fileira de baixo, a casa 100 em cima à esquerda. Escadas: %1. Cobras: %2. A chegada é a casa 100; quem passa dela na jogada volta tantas casas quantas passou.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>da %1 sobe até a %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>da %1 desce até a %2</translation>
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
        <translation>Vermelho rola o dado.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Azul rola o dado.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Amarelo rola o dado.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Verde rola o dado.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Você tirou 1.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Você tirou 2.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Você tirou 3.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Você tirou 4.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Você tirou 5.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Você tirou 6.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>Vamos lá! Primeiro, vamos decidir quem começa. Vermelho rola o dado primeiro.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>Dois ou mais jogadores empataram: todos rolam o dado de novo!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Oba! Você achou uma escada!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>Que pena, uma cobra acabou de te morder!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Você passou da chegada: agora precisa voltar algumas casas.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Oba! Vermelho venceu a partida! Parabéns!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Oba! Azul venceu a partida! Parabéns!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Oba! Amarelo venceu a partida! Parabéns!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Oba! Verde venceu a partida! Parabéns!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Para jogar de novo, é só abrir o programa outra vez. Agora ele vai fechar.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Aperte F3 para sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Obrigado por jogar Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Cobras e Escadas</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Cobras e Escadas</translation>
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
        <translation>Aperte F2 para pular a introdução</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Pular introdução</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Uma produção Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Escolha dos jogadores</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Quantos jogadores vão jogar?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 jogadores</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 jogadores</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Não recomendamos jogar com 4 jogadores: na hora de decidir quem começa, é fácil dar empate. Se empatar, TODOS jogam de novo, não só quem empatou. Desculpem o transtorno. E NÃO cliquem várias vezes em NENHUM botão, senão o jogo pode travar.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Jogar com 2 jogadores</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Jogar com 3 jogadores</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Jogar com 4 jogadores</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Começar a partida com os jogadores escolhidos</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Preparem-se</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>2 jogadores escolhidos: Azul e Vermelho estão prontos.</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>3 jogadores escolhidos: Azul, Amarelo e Vermelho estão prontos.</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>4 jogadores escolhidos: Azul, Amarelo, Verde e Vermelho estão prontos.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Cobras e Escadas</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Clássicos de tabuleiro</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Clique aqui e jogue Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>UMA PRODUÇÃO BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Minijogos BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Inicia o jogo: escolha o número de jogadores</translation>
    </message>
</context>
</TS>
