<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Oyuncu:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Başla!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Zar at!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Kimin önce oynayacağını belirlemek için zar at</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Sırası gelen oyuncu için zar at</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>kırmızı piyon</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>mavi piyon</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>sarı piyon</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>yeşil piyon</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Zar</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>zar %1 gösteriyor</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>%1 oyuncu oynuyor</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>başlangıçta</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>%1. karede</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Sıra Kırmızı&apos;da, zarı at</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Sıra Mavi&apos;de, zarı at</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Sıra Sarı&apos;da, zarı at</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Sıra Yeşil&apos;de, zarı at</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Kırmızı %1. karede.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Mavi %1. karede.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Sarı %1. karede.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Yeşil %1. karede.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>Tahtada onar karelik on sıra halinde 100 kare var. 1. kare sol altta, her sıra altındaki sıranın ters yönüne gider, 100. kare sol üstte. Merdivenler %1 çıkarır. Yılanlar %2 indirir. Hedef 100. kare. Zar fazla gelirse piyon, fazla gelen sayı kadar kare geri gider.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>%1. kareden %2. kareye</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>%1. kareden %2. kareye</translation>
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
        <translation>Kırmızı zar atıyor.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Mavi zar atıyor.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Sarı zar atıyor.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Yeşil zar atıyor.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>1 attın.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>2 attın.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>3 attın.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>4 attın.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>5 attın.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>6 attın.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>Tamam, başlayalım! Önce kimin ilk oynayacağına karar vermeliyiz. İlk zarı Kırmızı atacak.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>İki ya da daha fazla oyuncu aynı sayıyı attı, herkes yeniden zar atmalı!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Yaşasın! Bir merdiven buldun!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>Eyvah, seni bir yılan soktu!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Hedefi geçtin, şimdi birkaç kare geri gitmelisin.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Yaşasın! Kırmızı kazandı! Tebrikler!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Yaşasın! Mavi kazandı! Tebrikler!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Yaşasın! Sarı kazandı! Tebrikler!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Yaşasın! Yeşil kazandı! Tebrikler!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Yeniden oynamak isterseniz programı yeniden başlatmanız yeterli. Program şimdi kapanacak.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Çıkmak için F3&apos;e bas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Vorn&apos;u oynadığınız için teşekkürler!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Yılan ve Merdiven</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Yılan ve Merdiven</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>Press F2 to skip the introduction</source>
        <translation>Girişi atlamak için F2&apos;ye bas</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Girişi atla</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Bir Brindor yapımı</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Oyuncu seçimi</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Kaç kişi oynayacaksınız?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 oyuncu</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 oyuncu</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 oyuncu</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 oyuncuyla oynamanızı önermiyoruz. Kimin önce başlayacağı belirlenirken berabere kalmak çok kolay. O zaman yalnızca berabere kalanlar değil, HERKES yeniden atar. Kusura bakmayın. Ayrıca HİÇBİR düğmeye birden çok kez tıklamayın, oyun çökebilir.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>2 oyuncuyla oyna</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>3 oyuncuyla oyna</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>4 oyuncuyla oyna</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Oyunu seçilen oyuncularla başlat</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Hazır olun</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>2 oyuncu seçildi. Mavi ve Kırmızı hazır!</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>3 oyuncu seçildi. Mavi, Sarı ve Kırmızı hazır!</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>4 oyuncu seçildi. Mavi, Sarı, Yeşil ve Kırmızı hazır!</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Yılan ve Merdiven</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Klasik masa oyunları</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Tıkla ve Vorn&apos;u oyna</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>BİR BRINDOR YAPIMI</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>BRINDOR mini oyunları</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Oyunu başlat ve oyuncu sayısını seç</translation>
    </message>
</context>
</TS>
