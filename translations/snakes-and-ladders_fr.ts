<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <extracomment>The label above the number of players on the board screen. A screen reader hears the number as &quot;2 players&quot;.</extracomment>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Joueurs&#x202f;:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <extracomment>A button on the board screen. A screen reader says it, &quot;push button&quot;, then its description &quot;Begin the contest that decides who plays first&quot;.</extracomment>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>C&apos;est parti&#x202f;!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <extracomment>A button on the board screen. A screen reader says it, &quot;push button&quot;, then its description: &quot;Roll the die for Red&quot;, or after a move &quot;Blue is on square 31. Roll the die for Red&quot;.</extracomment>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Jette le dé&#x202f;!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <extracomment>Never shown: a screen reader says it after the button &quot;Let&apos;s Start!&quot;.</extracomment>
        <translation>Commencer les lancers qui décident du premier joueur</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <extracomment>Never shown: a screen reader says it after the button &quot;Roll the Die!&quot; while no colour is on turn. An instruction to whoever plays now, like &quot;Roll the die for Red&quot;.</extracomment>
        <translation>Jeter le dé pour le joueur dont c&apos;est le tour</translation>
    </message>
    <message>
        <source>The board</source>
        <extracomment>Never shown: a screen reader&apos;s name for the board picture. Its description follows: &quot;100 squares in rows of ten...&quot;.</extracomment>
        <translation>Le plateau</translation>
    </message>
    <message>
        <source>red piece</source>
        <extracomment>Never shown: a screen reader&apos;s name for the red piece on the board. Its description follows: &quot;red piece, at the start&quot; or &quot;red piece, on square 31&quot;.</extracomment>
        <translation>pion rouge</translation>
    </message>
    <message>
        <source>blue piece</source>
        <extracomment>Never shown: the blue piece&apos;s name, followed by &quot;at the start&quot; or &quot;on square %1&quot;.</extracomment>
        <translation>pion bleu</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <extracomment>Never shown: the yellow piece&apos;s name, followed by &quot;at the start&quot; or &quot;on square %1&quot;.</extracomment>
        <translation>pion jaune</translation>
    </message>
    <message>
        <source>green piece</source>
        <extracomment>Never shown: the green piece&apos;s name, followed by &quot;at the start&quot; or &quot;on square %1&quot;.</extracomment>
        <translation>pion vert</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>Never shown: a screen reader&apos;s name for the die picture, followed by &quot;die showing %1&quot;.</extracomment>
        <translation>Dé</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <extracomment>Never shown: the die picture&apos;s description. %1 is the face shown, 1 to 6.</extracomment>
        <translation>dé indiquant %1</translation>
    </message>
    <message>
        <source>at the start</source>
        <extracomment>Never shown: a piece&apos;s description before its first move, heard after its name: &quot;red piece, at the start&quot;.</extracomment>
        <translation>au départ</translation>
    </message>
    <message>
        <source>on square %1</source>
        <extracomment>Never shown: a piece&apos;s description, heard after its name: &quot;red piece, on square 31&quot;. %1 is the square, 1 to 100.</extracomment>
        <translation>sur la case %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <extracomment>Never shown: the description of the button &quot;Roll the Die!&quot;, heard after it when Red is on turn. After a move it follows the moved piece&apos;s square, as one description: &quot;Blue is on square 31. Roll the die for Red&quot;. Say it as an instruction to Red, the player on turn, so that it is not heard as narration of the sentence before it.</extracomment>
        <translation>Jeter le dé pour Rouge</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <extracomment>Never shown: as &quot;Roll the die for Red&quot;, with Blue on turn: &quot;Red is on square 31. Roll the die for Blue&quot;. An instruction to Blue, not narration.</extracomment>
        <translation>Jeter le dé pour Bleu</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <extracomment>Never shown: as &quot;Roll the die for Red&quot;, with Yellow on turn: &quot;Blue is on square 31. Roll the die for Yellow&quot;. An instruction to Yellow, not narration.</extracomment>
        <translation>Jeter le dé pour Jaune</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <extracomment>Never shown: as &quot;Roll the die for Red&quot;, with Green on turn: &quot;Yellow is on square 31. Roll the die for Green&quot;. An instruction to Green, not narration.</extracomment>
        <translation>Jeter le dé pour Vert</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <extracomment>Never shown: the start of the description of the button &quot;Roll the Die!&quot; after Red&apos;s piece moved. %1 is its square, 1 to 100. It is followed by a blank and the colour now on turn: &quot;Red is on square 31. Roll the die for Blue&quot;. Keep the full stop.</extracomment>
        <translation>Rouge est sur la case %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <extracomment>Never shown: as &quot;Red is on square %1.&quot;, after Blue&apos;s move: &quot;Blue is on square 31. Roll the die for Red&quot;. %1 is the square. Keep the full stop.</extracomment>
        <translation>Bleu est sur la case %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <extracomment>Never shown: as &quot;Red is on square %1.&quot;, after Yellow&apos;s move: &quot;Yellow is on square 31. Roll the die for Green&quot;. %1 is the square. Keep the full stop.</extracomment>
        <translation>Jaune est sur la case %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <extracomment>Never shown: as &quot;Red is on square %1.&quot;, after Green&apos;s move: &quot;Green is on square 31. Roll the die for Red&quot;. %1 is the square. Keep the full stop.</extracomment>
        <translation>Vert est sur la case %1.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Never shown: joins the items of the ladders&apos; and the snakes&apos; lists in the board&apos;s description (&quot;from 14 to 31, from 20 to 39&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 players</source>
        <extracomment>Never shown: what a screen reader says for the number drawn beside &quot;Players:&quot;. %1 is the number of players, 2, 3 or 4 (never 1 or 5 and more). Written for the ear: no colon.</extracomment>
        <translation>%1 joueurs</translation>
    </message>
    <message>
        <source>The board has 100 squares in rows of ten. Square 1 is at the bottom left, each row runs the other way from the one below, and square 100 is at the top left. The ladders go %1. The snakes go %2. The goal is square 100. A roll past it sends the piece back as many squares as it went past.</source>
        <extracomment>Never shown: the board picture&apos;s description, heard after its name &quot;The board&quot;. %1 lists the ladders, %2 the snakes, each item &quot;from %1 to %2&quot; joined with &quot;, &quot;: &quot;The ladders go from 14 to 31, from 20 to 39&quot;. Written for the ear: full stops and commas only, no colon or semicolon, which a screen reader reads out as words.</extracomment>
        <translation>Le plateau compte 100 cases en rangées de dix. La case 1 est en bas à gauche, chaque rangée va dans le sens inverse de celle du dessous et la case 100 est en haut à gauche. Les échelles vont %1. Les serpents vont %2. L&apos;arrivée est la case 100. Un lancer qui la dépasse fait reculer le pion d&apos;autant de cases qu&apos;il l&apos;a dépassée.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>Never shown: one ladder or snake in the board&apos;s description. %1 is the square where it begins, %2 the square where it ends: a ladder&apos;s end is higher (&quot;from 14 to 31&quot;), a snake&apos;s lower (&quot;from 38 to 3&quot;); the words around the list say which. The items are joined with &quot;, &quot; and fill the description&apos;s %1 (ladders) and %2 (snakes).</extracomment>
        <translation>de %1 à %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>name</source>
        <extracomment>A value&apos;s name in the command line&apos;s help, shown as &quot;--platform &lt;name&gt;&quot;.</extracomment>
        <translation>nom</translation>
    </message>
    <message>
        <source>Qt platform(s) to use, such as xcb, wayland or &quot;wayland;xcb&quot;.</source>
        <extracomment>The option --platform&apos;s description in the command line&apos;s help. Keep xcb, wayland and &quot;wayland;xcb&quot;: they are what is typed.</extracomment>
        <translation>Plateforme(s) Qt à utiliser, par exemple xcb, wayland ou &quot;wayland;xcb&quot;.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--platformpluginpath &lt;path&gt;&quot;.</extracomment>
        <translation>chemin</translation>
    </message>
    <message>
        <source>Folder of Qt&apos;s platform plugins.</source>
        <translation>Dossier des modules de plateforme de Qt.</translation>
    </message>
    <message>
        <source>Qt platform theme to use.</source>
        <translation>Thème de plateforme Qt à utiliser.</translation>
    </message>
    <message>
        <source>plugin</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--plugin &lt;plugin&gt;&quot;.</extracomment>
        <translation>module</translation>
    </message>
    <message>
        <source>Extra Qt plugin to load.</source>
        <translation>Module Qt supplémentaire à charger.</translation>
    </message>
    <message>
        <source>geometry</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--qwindowgeometry &lt;geometry&gt;&quot;.</extracomment>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>Geometry of the first window, as WIDTHxHEIGHT+X+Y.</source>
        <extracomment>Keep WIDTHxHEIGHT+X+Y as it is or say it with the language&apos;s words for width and height; the value itself is typed as 800x600+0+0.</extracomment>
        <translation>Géométrie de la première fenêtre, sous la forme LARGEURxHAUTEUR+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--qwindowicon &lt;icon&gt;&quot;.</extracomment>
        <translation>icône</translation>
    </message>
    <message>
        <source>Icon of the windows.</source>
        <translation>Icône des fenêtres.</translation>
    </message>
    <message>
        <source>title</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--qwindowtitle &lt;title&gt;&quot;.</extracomment>
        <translation>titre</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>Titre de la première fenêtre.</translation>
    </message>
    <message>
        <source>Lay out from right to left.</source>
        <translation>Disposer de droite à gauche.</translation>
    </message>
    <message>
        <source>session</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--session &lt;session&gt;&quot;.</extracomment>
        <translatorcomment>As in English: the French word (--session &lt;session&gt;).</translatorcomment>
        <translation>session</translation>
    </message>
    <message>
        <source>Session to restore.</source>
        <translation>Session à restaurer.</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--style &lt;style&gt;&quot;.</extracomment>
        <translatorcomment>As in English: the French word (--style &lt;style&gt;).</translatorcomment>
        <translation>style</translation>
    </message>
    <message>
        <source>Qt widget style (default: Fusion).</source>
        <extracomment>Keep Fusion: the style&apos;s name.</extracomment>
        <translation>Style de widgets Qt (par défaut&#x202f;: Fusion).</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--stylesheet &lt;file&gt;&quot;.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Qt style sheet to apply.</source>
        <translation>Feuille de style Qt à appliquer.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Afficher à la fin le nombre de widgets restants.</translation>
    </message>
    <message>
        <source>display</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--display &lt;display&gt;&quot;.</extracomment>
        <translation>affichage</translation>
    </message>
    <message>
        <source>X11 display to use, in place of DISPLAY.</source>
        <extracomment>Keep DISPLAY: the name of an environment variable.</extracomment>
        <translation>Affichage X11 à utiliser, à la place de DISPLAY.</translation>
    </message>
    <message>
        <source>X11: the same as -qwindowgeometry.</source>
        <extracomment>Keep -qwindowgeometry: an option&apos;s name.</extracomment>
        <translation>X11&#x202f;: comme -qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: the same as -qwindowtitle.</source>
        <extracomment>Keep -qwindowtitle: an option&apos;s name.</extracomment>
        <translation>X11&#x202f;: comme -qwindowtitle.</translation>
    </message>
    <message>
        <source>X11: the instance name of the window class.</source>
        <translation>X11&#x202f;: le nom d&apos;instance de la classe de fenêtre.</translation>
    </message>
    <message>
        <source>id</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--visual &lt;id&gt;&quot;: the number of an X11 visual.</extracomment>
        <translatorcomment>As in English: a value&apos;s name in the help, the abbreviation the language uses in its terminals.</translatorcomment>
        <translation>id</translation>
    </message>
    <message>
        <source>X11: visual to use.</source>
        <translation>X11&#x202f;: visuel à utiliser.</translation>
    </message>
    <message>
        <source>X11: never grab the mouse or the keyboard.</source>
        <translation>X11&#x202f;: ne jamais capturer la souris ni le clavier.</translation>
    </message>
    <message>
        <source>X11: grab even when running under a debugger.</source>
        <translation>X11&#x202f;: capturer même sous un débogueur.</translation>
    </message>
    <message>
        <source>A board game of snakes and ladders for two to four players.</source>
        <extracomment>The second line of the command line&apos;s help, after &quot;Usage: snakes-and-ladders [options]&quot;.</extracomment>
        <translation>Un jeu de société de serpents et échelles, de deux à quatre joueurs.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>The description of the option -h, --help in the command line&apos;s help.</extracomment>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <extracomment>The description of the option -v, --version in the command line&apos;s help.</extracomment>
        <translation>Afficher le nom et la version et quitter.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot; on the terminal, followed by the help. %1 is the argument that was given where no argument is taken, as typed.</extracomment>
        <translation>Argument inattendu «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Unknown style &apos;%1&apos;; the styles are %2.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;, followed by the help. %1 is the style&apos;s name as typed after -style, %2 lists the styles Qt has, joined with &quot;, &quot; (&quot;Fusion, Windows&quot;): names, kept as they are.</extracomment>
        <translation>Style inconnu «&#x202f;%1&#x202f;»&#x202f;; les styles sont %2.</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>After &quot;snakes-and-ladders: &quot; when the help or the version could not be written out, as GNU programs say it: %1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>erreur d&apos;écriture&#x202f;: %1</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: no platform is named in &quot;%1&quot;</source>
        <extracomment>The whole line when no platform is named: %1 is the list as given (&quot;&quot; or &quot;;&quot;).</extracomment>
        <translation>impossible d&apos;ouvrir un affichage&#x202f;: aucune plateforme n&apos;est nommée dans «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>cannot open a display (%1)</source>
        <extracomment>The whole line: %1 lists each platform tried with its problem (&quot;xcb: DISPLAY is not set&quot;), joined with &quot;; &quot;.</extracomment>
        <translation>impossible d&apos;ouvrir un affichage (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One item of the list in &quot;cannot open a display (%1)&quot;: %1 is a Qt platform&apos;s name (&quot;xcb&quot;, &quot;wayland&quot;), %2 its problem (&quot;DISPLAY is not set&quot;).</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Joins the items of the list in &quot;cannot open a display (%1)&quot;.</extracomment>
        <translation>&#x202f;; </translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland)</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;wayland&quot;: &quot;wayland: Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland)&quot;. Keep the package&apos;s name.</extracomment>
        <translation>la plateforme Wayland de Qt n&apos;est pas installée (paquet Debian qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt has no platform of that name</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after a name the player typed: &quot;wyland: Qt has no platform of that name&quot;.</extracomment>
        <translation>Qt n&apos;a aucune plateforme de ce nom</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>DISPLAY is the name of an environment variable: keep it.</extracomment>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>no X server at %1 lets us in</source>
        <extracomment>%1 is the X display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation>aucun serveur X sur %1 ne nous laisse entrer</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <extracomment>WAYLAND_DISPLAY is the name of an environment variable: keep it.</extracomment>
        <translation>WAYLAND_DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>no compositor at %1</source>
        <extracomment>%1 is the path of the Wayland socket, such as &quot;/run/user/1000/wayland-0&quot;.</extracomment>
        <translation>aucun compositeur sur %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <extracomment>XDG_RUNTIME_DIR is the name of an environment variable: keep it.</extracomment>
        <translation>XDG_RUNTIME_DIR n&apos;est pas défini</translation>
    </message>
    <message>
        <source>the path %1 is too long</source>
        <extracomment>%1 is the path of the Wayland socket.</extracomment>
        <translation>le chemin %1 est trop long</translation>
    </message>
    <message>
        <source>no device to draw on at %1</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;eglfs&quot; or &quot;linuxfb&quot;: %1 is the device&apos;s path, such as &quot;/dev/fb0&quot; or &quot;/dev/dri/card*&quot; (any of the graphics cards).</extracomment>
        <translation>aucun périphérique d&apos;affichage sur %1</translation>
    </message>
    <message>
        <source>this platform shows Vulkan windows only, not the game&apos;s</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;vkkhrdisplay&quot;. Keep Vulkan: a name.</extracomment>
        <translation>cette plateforme n&apos;affiche que des fenêtres Vulkan, pas celles du jeu</translation>
    </message>
    <message>
        <source>the port %1 is already in use</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;vnc&quot;: %1 is the TCP port&apos;s number, such as 5900, on which the platform would serve the screen.</extracomment>
        <translation>le port %1 est déjà utilisé</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Red rolled the die</source>
        <extracomment>A box as Red&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Rouge jette le dé.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <extracomment>A box as Blue&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Bleu jette le dé.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <extracomment>A box as Yellow&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Jaune jette le dé.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <extracomment>A box as Green&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Vert jette le dé.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <extracomment>A box at the end of a roll: the die shows 1, and in the race the piece on turn moves 1 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Tu as fait un 1.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <extracomment>A box at the end of a roll: the die shows 2, and in the race the piece on turn moves 2 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Tu as fait un 2.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <extracomment>A box at the end of a roll: the die shows 3, and in the race the piece on turn moves 3 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Tu as fait un 3.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <extracomment>A box at the end of a roll: the die shows 4, and in the race the piece on turn moves 4 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Tu as fait un 4.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <extracomment>A box at the end of a roll: the die shows 5, and in the race the piece on turn moves 5 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Tu as fait un 5.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <extracomment>A box at the end of a roll: the die shows 6, and in the race the piece on turn moves 6 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Tu as fait un 6.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <extracomment>The box after &quot;Let&apos;s Start!&quot;: each colour rolls once to decide the order of play, Red first. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>C&apos;est parti&#x202f;! D&apos;abord, on décide qui commence. Rouge jette le dé en premier.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <extracomment>A box when two or more colours rolled the same in the contest for the order of play: everyone rolls again, Red first. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Plusieurs joueurs sont à égalité&#x202f;: tout le monde relance&#x202f;!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <extracomment>A box when a piece lands at a ladder&apos;s foot, before it climbs to the top. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Youpi&#x202f;! Tu as trouvé une échelle&#x202f;!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <extracomment>A box when a piece lands on a snake&apos;s head, before it slides down to the tail. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Pas de chance, un serpent vient de te mordre&#x202f;!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <extracomment>A box when a roll takes a piece past square 100: it goes back as many squares as it went past. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Tu as dépassé l&apos;arrivée&#x202f;: tu dois reculer de quelques cases.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <extracomment>A box when Red&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Youpi&#x202f;! Rouge a gagné la partie&#x202f;! Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <extracomment>A box when Blue&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Youpi&#x202f;! Bleu a gagné la partie&#x202f;! Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <extracomment>A box when Yellow&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Youpi&#x202f;! Jaune a gagné la partie&#x202f;! Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <extracomment>A box when Green&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Youpi&#x202f;! Vert a gagné la partie&#x202f;! Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <extracomment>The last box, after the winner&apos;s; the program ends when it is closed. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Pour rejouer, il suffit de relancer le programme. Il va se fermer maintenant.</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <extracomment>The title of every box on the board: the game&apos;s name, as the windows&apos; captions have it.</extracomment>
        <translation>Serpents et échelles</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <extracomment>The one menu of the title, player-count and board windows. A screen reader says it as the menu&apos;s name, then the menu&apos;s description &quot;Exit, F3&quot;.</extracomment>
        <translation>Appuie sur F3 pour quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The one command of the menu &quot;Press F3 to end this program&quot;. A screen reader hears the menu&apos;s description as this text, a comma and the key: &quot;Exit, F3&quot;.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <extracomment>The text of the last box, after F3 or the menu&apos;s Exit. A screen reader says the box&apos;s title (&quot; Snakes And Ladders&quot; or &quot;Snakes And Ladders&quot;), &quot;alert&quot;, then this text once.</extracomment>
        <translation>Merci d&apos;avoir joué à Vorn&#x202f;!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <extracomment>The title of the last box on the title and board screens, with its leading blank. A screen reader says it when the box opens, before &quot;Thanks for playing Vorn&quot;.</extracomment>
        <translation> Serpents et échelles</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <extracomment>The title of the title and board windows and of the board&apos;s boxes. A screen reader says it when a window or box opens (&quot;Snakes And Ladders, alert&quot;, then the box&apos;s text).</extracomment>
        <translation>Serpents et échelles</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The one button of every box. A screen reader says it after the box&apos;s text (&quot;OK, push button&quot;).</extracomment>
        <translatorcomment>As in English: the language&apos;s own word on a button.</translatorcomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>Press F2 to skip the introduction</source>
        <extracomment>The intro window&apos;s one menu. A screen reader says it as the menu&apos;s name, then the menu&apos;s description &quot;Skip Intro, F2&quot;.</extracomment>
        <translation>Appuie sur F2 pour passer l&apos;introduction</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <extracomment>The one command of the menu &quot;Press F2 to skip the introduction&quot;. A screen reader hears the menu&apos;s description as this text, a comma and the key: &quot;Skip Intro, F2&quot;.</extracomment>
        <translation>Passer l&apos;intro</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <extracomment>The text of the first box, before the intro. A screen reader says the box&apos;s title &quot;Snakes And Ladders&quot;, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Une production Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <extracomment>The player-count window&apos;s title. A screen reader says it when the window opens.</extracomment>
        <translation>Choix des joueurs</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <extracomment>The player-count screen&apos;s question, above the choices &quot;2 Players&quot; to &quot;4 Players&quot;. A screen reader reads it with the screen&apos;s other texts.</extracomment>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Vous êtes combien à jouer&#x202f;?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <extracomment>A choice on the player-count screen. A screen reader says it, &quot;radio button&quot;, then its description &quot;Play with 2 players&quot;.</extracomment>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>3 Players</source>
        <extracomment>A choice, heard before its description &quot;Play with 3 players&quot;.</extracomment>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 joueurs</translation>
    </message>
    <message>
        <source>4 Players</source>
        <extracomment>A choice, heard before its description &quot;Play with 4 players&quot;.</extracomment>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 joueurs</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <extracomment>The note beside the choices on the player-count screen, read after the question.</extracomment>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Nous déconseillons de jouer à 4&#x202f;: les égalités sont fréquentes quand on lance le dé pour savoir qui commence. En cas d&apos;égalité, TOUS les joueurs relancent, pas seulement les ex æquo. Désolés pour la gêne. Et ne cliquez JAMAIS plusieurs fois sur un bouton&#x202f;: le jeu pourrait planter.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>A button. A screen reader says it, &quot;push button&quot;, then its description &quot;Start the game with the chosen players&quot;.</extracomment>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <extracomment>Never shown: a screen reader says it after the choice &quot;2 Players&quot; (&quot;2 Players, selected radio button, Play with 2 players&quot;).</extracomment>
        <translation>Jouer à 2</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <extracomment>Never shown: a screen reader says it after the choice &quot;3 Players&quot;.</extracomment>
        <translation>Jouer à 3</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <extracomment>Never shown: a screen reader says it after the choice &quot;4 Players&quot;.</extracomment>
        <translation>Jouer à 4</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <extracomment>Never shown: a screen reader says it after the button &quot;Confirm&quot;.</extracomment>
        <translation>Commencer la partie avec les joueurs choisis</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <extracomment>The title of the box that opens after &quot;Confirm&quot;. A screen reader says it, &quot;alert&quot;, then the box&apos;s text, such as &quot;2 Players selected,Blue and Red were loaded&quot;.</extracomment>
        <translation>Préparez-vous</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <extracomment>The text of the box titled &quot;Get Ready&quot;, after two players were chosen. A screen reader says it once, after the title. The colours are the players&apos; names.</extracomment>
        <translation>2 joueurs choisis&#x202f;: Bleu et Rouge sont prêts.</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <extracomment>As the text for two players, after three were chosen.</extracomment>
        <translation>3 joueurs choisis&#x202f;: Bleu, Jaune et Rouge sont prêts.</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <extracomment>As the text for two players, after four were chosen.</extracomment>
        <translation>4 joueurs choisis&#x202f;: Bleu, Jaune, Vert et Rouge sont prêts.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The help&apos;s first line: %1 is the program as it was started (&quot;snakes-and-ladders&quot;), followed by a blank and &quot;[options]&quot;.</extracomment>
        <translation>Usage&#x202f;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>After &quot;Usage: snakes-and-ladders &quot; in the help&apos;s first line.</extracomment>
        <translatorcomment>As in English: the French word, after &quot;Usage :&quot;.</translatorcomment>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the options&apos; list in the help.</extracomment>
        <translation>Options&#x202f;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;, followed by the help. %1 is the option&apos;s name without dashes.</extracomment>
        <translation>Option inconnue «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;. %1 lists the options&apos; names without dashes, joined with &quot;, &quot;.</extracomment>
        <translation>Options inconnues&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;. %1 is the option as typed (&quot;-platform&quot;), which needs a value.</extracomment>
        <translation>Valeur manquante après «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;. %1 is the option as typed, which takes no value.</extracomment>
        <translation>Valeur inattendue après «&#x202f;%1&#x202f;».</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <extracomment>The title screen&apos;s heading and the game&apos;s name on the title and board pictures, in the language&apos;s usual name of the game. A screen reader reads it with the screen&apos;s other texts, before &quot;Classic Board Games&quot;.</extracomment>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Serpents et échelles</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <extracomment>The line under the title screen&apos;s heading, read after it.</extracomment>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Jeux classiques</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <extracomment>The title screen&apos;s one button. A screen reader says it without quotation marks, then &quot;push button&quot;, then the button&apos;s description (&quot;Starts the game and asks for the number of players&quot;).</extracomment>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Clique ici et joue à Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <extracomment>The heading above the BRINDOR logo on the title screen; BRINDOR is a name: keep it.</extracomment>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>UNE PRODUCTION BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <extracomment>The line under &quot;A BRINDOR PRODUCTION&quot;; BRINDOR is a name: keep it.</extracomment>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Mini-jeux BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game and asks for the number of players</source>
        <extracomment>Never shown: a screen reader says it after the title screen&apos;s button &quot;Click Here to play Vorn&quot;. Written for the ear: no colon or semicolon, which a screen reader reads out as a word.</extracomment>
        <translation>Lance le jeu et demande le nombre de joueurs</translation>
    </message>
</context>
</TS>
