<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Игроки:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Начнём!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Бросай!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Бросить кубик, чтобы решить, кто ходит первым</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Бросить кубик за игрока, чей сейчас ход</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>красная фишка</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>синяя фишка</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>жёлтая фишка</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>зелёная фишка</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Кубик</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>на кубике %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Играют %1 игрока</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>на старте</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>на клетке %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Ход Красного, брось кубик</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Ход Синего, брось кубик</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Ход Жёлтого, брось кубик</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Ход Зелёного, брось кубик</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Красный на клетке %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Синий на клетке %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Жёлтый на клетке %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Зелёный на клетке %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>Поле из 100 клеток, по десять в ряду. Клетка 1 внизу слева, каждый ряд идёт в другую сторону, чем ряд под ним, клетка 100 вверху слева. Лестницы ведут вверх %1. Змеи ведут вниз %2. Финиш на клетке 100. Если выпало больше, чем нужно, фишка отходит назад на лишние клетки.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>с %1 на %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>с %1 на %2</translation>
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
        <translation>Красный бросает кубик.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Синий бросает кубик.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Жёлтый бросает кубик.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Зелёный бросает кубик.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Тебе выпала единица.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Тебе выпала двойка.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Тебе выпала тройка.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Тебе выпала четвёрка.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Тебе выпала пятёрка.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Тебе выпала шестёрка.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>Итак, начинаем! Сначала решим, кто ходит первым. Первым бросает Красный.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>У двух или больше игроков выпало поровну, поэтому все бросают заново!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Ура! Лестница поднимает тебя наверх!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>Вот незадача, тебя укусила змея!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Перелёт через финиш! Теперь нужно вернуться на несколько клеток назад.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Ура! Красный победил! Поздравляем!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Ура! Синий победил! Поздравляем!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Ура! Жёлтый победил! Поздравляем!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Ура! Зелёный победил! Поздравляем!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Чтобы сыграть ещё раз, просто запустите игру снова. Сейчас программа закроется.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Нажми F3, чтобы выйти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Спасибо, что играли в Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Змеи и лестницы</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Змеи и лестницы</translation>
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
        <translation>Нажми F2, чтобы пропустить заставку</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Пропустить заставку</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Производство Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Выбор игроков</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Сколько вас будет играть?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 игрока</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 игрока</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 игрока</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Играть вчетвером не советуем. Когда решаете, кто ходит первым, легко выбросить поровну, и тогда бросают ВСЕ, а не только те, у кого поровну. Просим прощения. И НЕ нажимайте по нескольку раз НИ НА ОДНУ кнопку, иначе игра может сломаться.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Играть вдвоём</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Играть втроём</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Играть вчетвером</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Начать игру с выбранным числом игроков</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Приготовьтесь</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>Выбрано 2 игрока. Синий и Красный готовы!</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>Выбрано 3 игрока. Синий, Жёлтый и Красный готовы!</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>Выбрано 4 игрока. Синий, Жёлтый, Зелёный и Красный готовы!</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Змеи и лестницы</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Настольная классика</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Нажми и играй в Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>ПРОИЗВОДСТВО BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Мини-игры BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Начать игру и выбрать число игроков</translation>
    </message>
</context>
</TS>
