<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Гравці:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Почнімо!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Кидай!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Кинути кубик, щоб вирішити, хто ходить першим</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Кинути кубик за гравця, чий зараз хід</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>червона фішка</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>синя фішка</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>жовта фішка</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>зелена фішка</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Кубик</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>на кубику %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Грають %1 гравці</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>на старті</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>на клітинці %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Хід Червоного, кинь кубик</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Хід Синього, кинь кубик</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Хід Жовтого, кинь кубик</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Хід Зеленого, кинь кубик</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Червоний на клітинці %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Синій на клітинці %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Жовтий на клітинці %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Зелений на клітинці %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>Поле зі 100 клітинок, по десять у ряду. Клітинка 1 внизу ліворуч, кожен ряд іде в інший бік, ніж ряд під ним, клітинка 100 угорі ліворуч. Драбинки ведуть угору %1. Змійки ведуть униз %2. Фініш на клітинці 100. Якщо випало більше, ніж треба, фішка відступає назад на зайві клітинки.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>з %1 на %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>з %1 на %2</translation>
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
        <translation>Червоний кидає кубик.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Синій кидає кубик.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Жовтий кидає кубик.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Зелений кидає кубик.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Тобі випала одиниця.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Тобі випала двійка.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Тобі випала трійка.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Тобі випала четвірка.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Тобі випала п’ятірка.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Тобі випала шістка.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>Отже, починаємо! Спершу вирішимо, хто ходить першим. Першим кидає Червоний.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>Двоє чи більше гравців викинули однаково, тож усі кидають ще раз!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Ура! Драбинка піднімає тебе вгору!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>От халепа, тебе вкусила змійка!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Переліт через фініш! Тепер доведеться повернутися на кілька клітинок назад.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Ура! Червоний переміг! Вітаємо!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Ура! Синій переміг! Вітаємо!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Ура! Жовтий переміг! Вітаємо!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Ура! Зелений переміг! Вітаємо!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Щоб зіграти ще раз, просто запустіть гру знову. Зараз програма закриється.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Натисни F3, щоб вийти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Дякуємо, що грали в Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Змійки та драбинки</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Змійки та драбинки</translation>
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
        <translation>Натисни F2, щоб пропустити заставку</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Пропустити заставку</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Виробництво Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Вибір гравців</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Скільки вас гратиме?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 гравці</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 гравці</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 гравці</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Грати вчотирьох не радимо. Коли вирішуєте, хто ходить першим, легко викинути однаково, і тоді кидають УСІ, а не лише ті, в кого однаково. Просимо вибачення. І НЕ натискайте ЖОДНУ кнопку по кілька разів, бо гра може зламатися.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Грати вдвох</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Грати втрьох</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Грати вчотирьох</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Почати гру з вибраною кількістю гравців</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Приготуйтеся</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>Вибрано 2 гравці. Синій і Червоний готові!</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>Вибрано 3 гравці. Синій, Жовтий і Червоний готові!</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>Вибрано 4 гравці. Синій, Жовтий, Зелений і Червоний готові!</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Змійки та драбинки</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Настільна класика</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Натисни й грай у Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>ВИРОБНИЦТВО BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Міні-ігри BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Почати гру й вибрати кількість гравців</translation>
    </message>
</context>
</TS>
