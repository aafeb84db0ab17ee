<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Joueurs&#x202f;:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>C&apos;est parti&#x202f;!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Jette le dé&#x202f;!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Commencer les lancers qui décident du premier joueur</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Jeter le dé pour le joueur dont c&apos;est le tour</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Le plateau</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>pion rouge</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>pion bleu</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>pion jaune</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>pion vert</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dé</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>dé indiquant %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Joueurs&#x202f;: %1</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>au départ</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>sur la case %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Jeter le dé pour Rouge</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Jeter le dé pour Bleu</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Jeter le dé pour Jaune</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Jeter le dé pour Vert</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Rouge est sur la case %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Bleu est sur la case %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Jaune est sur la case %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Vert est sur la case %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>100 cases en rangées de dix&#x202f;: la case 1 en bas à gauche, chaque rangée dans le sens inverse de celle du dessous, la case 100 en haut à gauche. Échelles&#x202f;: %1. Serpents&#x202f;: %2. L&apos;arrivée est la case 100&#x202f;; un lancer qui la dépasse fait reculer le pion d&apos;autant de cases qu&apos;il l&apos;a dépassée.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>de %1 en montant jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>de %1 en descendant jusqu&apos;à %2</translation>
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
        <translation>Rouge jette le dé.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Bleu jette le dé.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Jaune jette le dé.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Vert jette le dé.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Tu as fait un 1.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Tu as fait un 2.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Tu as fait un 3.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Tu as fait un 4.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Tu as fait un 5.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Tu as fait un 6.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>C&apos;est parti&#x202f;! D&apos;abord, on décide qui commence. Rouge jette le dé en premier.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>Plusieurs joueurs sont à égalité&#x202f;: tout le monde relance&#x202f;!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Youpi&#x202f;! Tu as trouvé une échelle&#x202f;!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>Pas de chance, un serpent vient de te mordre&#x202f;!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Tu as dépassé l&apos;arrivée&#x202f;: tu dois reculer de quelques cases.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Youpi&#x202f;! Rouge a gagné la partie&#x202f;! Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Youpi&#x202f;! Bleu a gagné la partie&#x202f;! Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Youpi&#x202f;! Jaune a gagné la partie&#x202f;! Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Youpi&#x202f;! Vert a gagné la partie&#x202f;! Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Pour rejouer, il suffit de relancer le programme. Il va se fermer maintenant.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Appuie sur F3 pour quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Merci d&apos;avoir joué à Vorn&#x202f;!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Serpents et échelles</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Serpents et échelles</translation>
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
        <translation>Appuie sur F2 pour passer l&apos;introduction</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Passer l&apos;intro</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Une production Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Choix des joueurs</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Vous êtes combien à jouer&#x202f;?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 joueurs</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 joueurs</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Nous déconseillons de jouer à 4&#x202f;: les égalités sont fréquentes quand on lance le dé pour savoir qui commence. En cas d&apos;égalité, TOUS les joueurs relancent, pas seulement les ex æquo. Désolés pour la gêne. Et ne cliquez JAMAIS plusieurs fois sur un bouton&#x202f;: le jeu pourrait planter.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Jouer à 2</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Jouer à 3</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Jouer à 4</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Commencer la partie avec les joueurs choisis</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Préparez-vous</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>2 joueurs choisis&#x202f;: Bleu et Rouge sont prêts.</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>3 joueurs choisis&#x202f;: Bleu, Jaune et Rouge sont prêts.</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>4 joueurs choisis&#x202f;: Bleu, Jaune, Vert et Rouge sont prêts.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Serpents et échelles</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Jeux classiques</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Clique ici et joue à Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>UNE PRODUCTION BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Mini-jeux BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Lance le jeu&#x202f;: choisis le nombre de joueurs</translation>
    </message>
</context>
</TS>
