<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <extracomment>The label above the number of players on the board screen. A screen reader hears the number as &quot;2 players&quot;.</extracomment>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>In gioco:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <extracomment>A button on the board screen. A screen reader says it, &quot;push button&quot;, then its description &quot;Begin the contest that decides who plays first&quot;.</extracomment>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Iniziamo!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <extracomment>A button on the board screen. A screen reader says it, &quot;push button&quot;, then its description: &quot;Roll the die for Red&quot;, or after a move &quot;Blue is on square 31. Roll the die for Red&quot;.</extracomment>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Tira il dado!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <extracomment>Never shown: a screen reader says it after the button &quot;Let&apos;s Start!&quot;.</extracomment>
        <translation>Inizia la sfida che decide chi gioca per primo</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <extracomment>Never shown: a screen reader says it after the button &quot;Roll the Die!&quot; while no colour is on turn. An instruction to whoever plays now, like &quot;Roll the die for Red&quot;.</extracomment>
        <translation>Tira il dado per il giocatore di turno</translation>
    </message>
    <message>
        <source>The board</source>
        <extracomment>Never shown: a screen reader&apos;s name for the board picture. Its description follows: &quot;100 squares in rows of ten...&quot;.</extracomment>
        <translation>Il tabellone</translation>
    </message>
    <message>
        <source>red piece</source>
        <extracomment>Never shown: a screen reader&apos;s name for the red piece on the board. Its description follows: &quot;red piece, at the start&quot; or &quot;red piece, on square 31&quot;.</extracomment>
        <translation>pedina rossa</translation>
    </message>
    <message>
        <source>blue piece</source>
        <extracomment>Never shown: the blue piece&apos;s name, followed by &quot;at the start&quot; or &quot;on square %1&quot;.</extracomment>
        <translation>pedina blu</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <extracomment>Never shown: the yellow piece&apos;s name, followed by &quot;at the start&quot; or &quot;on square %1&quot;.</extracomment>
        <translation>pedina gialla</translation>
    </message>
    <message>
        <source>green piece</source>
        <extracomment>Never shown: the green piece&apos;s name, followed by &quot;at the start&quot; or &quot;on square %1&quot;.</extracomment>
        <translation>pedina verde</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>Never shown: a screen reader&apos;s name for the die picture, followed by &quot;die showing %1&quot;.</extracomment>
        <translation>Dado</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <extracomment>Never shown: the die picture&apos;s description. %1 is the face shown, 1 to 6.</extracomment>
        <translation>dado che mostra %1</translation>
    </message>
    <message>
        <source>at the start</source>
        <extracomment>Never shown: a piece&apos;s description before its first move, heard after its name: &quot;red piece, at the start&quot;.</extracomment>
        <translation>alla partenza</translation>
    </message>
    <message>
        <source>on square %1</source>
        <extracomment>Never shown: a piece&apos;s description, heard after its name: &quot;red piece, on square 31&quot;. %1 is the square, 1 to 100.</extracomment>
        <translation>sulla casella %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <extracomment>Never shown: the description of the button &quot;Roll the Die!&quot;, heard after it when Red is on turn. After a move it follows the moved piece&apos;s square, as one description: &quot;Blue is on square 31. Roll the die for Red&quot;. Say it as an instruction to Red, the player on turn, so that it is not heard as narration of the sentence before it.</extracomment>
        <translation>Tocca a Rosso, tira il dado</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <extracomment>Never shown: as &quot;Roll the die for Red&quot;, with Blue on turn: &quot;Red is on square 31. Roll the die for Blue&quot;. An instruction to Blue, not narration.</extracomment>
        <translation>Tocca a Blu, tira il dado</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <extracomment>Never shown: as &quot;Roll the die for Red&quot;, with Yellow on turn: &quot;Blue is on square 31. Roll the die for Yellow&quot;. An instruction to Yellow, not narration.</extracomment>
        <translation>Tocca a Giallo, tira il dado</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <extracomment>Never shown: as &quot;Roll the die for Red&quot;, with Green on turn: &quot;Yellow is on square 31. Roll the die for Green&quot;. An instruction to Green, not narration.</extracomment>
        <translation>Tocca a Verde, tira il dado</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <extracomment>Never shown: the start of the description of the button &quot;Roll the Die!&quot; after Red&apos;s piece moved. %1 is its square, 1 to 100. It is followed by a blank and the colour now on turn: &quot;Red is on square 31. Roll the die for Blue&quot;. Keep the full stop.</extracomment>
        <translation>Rosso è sulla casella %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <extracomment>Never shown: as &quot;Red is on square %1.&quot;, after Blue&apos;s move: &quot;Blue is on square 31. Roll the die for Red&quot;. %1 is the square. Keep the full stop.</extracomment>
        <translation>Blu è sulla casella %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <extracomment>Never shown: as &quot;Red is on square %1.&quot;, after Yellow&apos;s move: &quot;Yellow is on square 31. Roll the die for Green&quot;. %1 is the square. Keep the full stop.</extracomment>
        <translation>Giallo è sulla casella %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <extracomment>Never shown: as &quot;Red is on square %1.&quot;, after Green&apos;s move: &quot;Green is on square 31. Roll the die for Red&quot;. %1 is the square. Keep the full stop.</extracomment>
        <translation>Verde è sulla casella %1.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Never shown: joins the items of the ladders&apos; and the snakes&apos; lists in the board&apos;s description (&quot;from 14 to 31, from 20 to 39&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 players</source>
        <extracomment>Never shown: what a screen reader says for the number drawn beside &quot;Players:&quot;. %1 is the number of players, 2, 3 or 4 (never 1 or 5 and more). Written for the ear: no colon.</extracomment>
        <translation>%1 giocatori</translation>
    </message>
    <message>
        <source>The board has 100 squares in rows of ten. Square 1 is at the bottom left, each row runs the other way from the one below, and square 100 is at the top left. The ladders go %1. The snakes go %2. The goal is square 100. A roll past it sends the piece back as many squares as it went past.</source>
        <extracomment>Never shown: the board picture&apos;s description, heard after its name &quot;The board&quot;. %1 lists the ladders, %2 the snakes, each item &quot;from %1 to %2&quot; joined with &quot;, &quot;: &quot;The ladders go from 14 to 31, from 20 to 39&quot;. Written for the ear: full stops and commas only, no colon or semicolon, which a screen reader reads out as words.</extracomment>
        <translation>Il tabellone ha 100 caselle in file da dieci. La casella 1 è in basso a sinistra, ogni fila va nel verso opposto a quella sotto e la casella 100 è in alto a sinistra. Le scale vanno %1. I serpenti vanno %2. Il traguardo è la casella 100. Chi lo supera con il tiro torna indietro di tante caselle quante ne ha in più.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>Never shown: one ladder or snake in the board&apos;s description. %1 is the square where it begins, %2 the square where it ends: a ladder&apos;s end is higher (&quot;from 14 to 31&quot;), a snake&apos;s lower (&quot;from 38 to 3&quot;); the words around the list say which. The items are joined with &quot;, &quot; and fill the description&apos;s %1 (ladders) and %2 (snakes).</extracomment>
        <translation>da %1 a %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>name</source>
        <extracomment>A value&apos;s name in the command line&apos;s help, shown as &quot;--platform &lt;name&gt;&quot;.</extracomment>
        <translation>nome</translation>
    </message>
    <message>
        <source>Qt platform(s) to use, such as xcb, wayland or &quot;wayland;xcb&quot;.</source>
        <extracomment>The option --platform&apos;s description in the command line&apos;s help. Keep xcb, wayland and &quot;wayland;xcb&quot;: they are what is typed.</extracomment>
        <translation>Piattaforma o piattaforme Qt da usare, come xcb, wayland o &quot;wayland;xcb&quot;.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--platformpluginpath &lt;path&gt;&quot;.</extracomment>
        <translation>percorso</translation>
    </message>
    <message>
        <source>Folder of Qt&apos;s platform plugins.</source>
        <translation>Cartella dei plugin di piattaforma di Qt.</translation>
    </message>
    <message>
        <source>Qt platform theme to use.</source>
        <translation>Tema di piattaforma Qt da usare.</translation>
    </message>
    <message>
        <source>plugin</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--plugin &lt;plugin&gt;&quot;.</extracomment>
        <translatorcomment>As in English: the word the language&apos;s terminals use.</translatorcomment>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Extra Qt plugin to load.</source>
        <translation>Plugin Qt aggiuntivo da caricare.</translation>
    </message>
    <message>
        <source>geometry</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--qwindowgeometry &lt;geometry&gt;&quot;.</extracomment>
        <translation>geometria</translation>
    </message>
    <message>
        <source>Geometry of the first window, as WIDTHxHEIGHT+X+Y.</source>
        <extracomment>Keep WIDTHxHEIGHT+X+Y as it is or say it with the language&apos;s words for width and height; the value itself is typed as 800x600+0+0.</extracomment>
        <translation>Geometria della prima finestra, come LARGHEZZAxALTEZZA+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--qwindowicon &lt;icon&gt;&quot;.</extracomment>
        <translation>icona</translation>
    </message>
    <message>
        <source>Icon of the windows.</source>
        <translation>Icona delle finestre.</translation>
    </message>
    <message>
        <source>title</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--qwindowtitle &lt;title&gt;&quot;.</extracomment>
        <translation>titolo</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>Titolo della prima finestra.</translation>
    </message>
    <message>
        <source>Lay out from right to left.</source>
        <translation>Dispone da destra a sinistra.</translation>
    </message>
    <message>
        <source>session</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--session &lt;session&gt;&quot;.</extracomment>
        <translation>sessione</translation>
    </message>
    <message>
        <source>Session to restore.</source>
        <translation>Sessione da ripristinare.</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--style &lt;style&gt;&quot;.</extracomment>
        <translation>stile</translation>
    </message>
    <message>
        <source>Qt widget style (default: Fusion).</source>
        <extracomment>Keep Fusion: the style&apos;s name.</extracomment>
        <translation>Stile dei widget Qt (predefinito: Fusion).</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--stylesheet &lt;file&gt;&quot;.</extracomment>
        <translatorcomment>As in English: the Italian word (--stylesheet &lt;file&gt;).</translatorcomment>
        <translation>file</translation>
    </message>
    <message>
        <source>Qt style sheet to apply.</source>
        <translation>Foglio di stile Qt da applicare.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Alla fine stampa il numero di widget rimasti.</translation>
    </message>
    <message>
        <source>display</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--display &lt;display&gt;&quot;.</extracomment>
        <translatorcomment>As in English: the Italian word (--display &lt;display&gt;).</translatorcomment>
        <translation>display</translation>
    </message>
    <message>
        <source>X11 display to use, in place of DISPLAY.</source>
        <extracomment>Keep DISPLAY: the name of an environment variable.</extracomment>
        <translation>Display X11 da usare, al posto di DISPLAY.</translation>
    </message>
    <message>
        <source>X11: the same as -qwindowgeometry.</source>
        <extracomment>Keep -qwindowgeometry: an option&apos;s name.</extracomment>
        <translation>X11: come -qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: the same as -qwindowtitle.</source>
        <extracomment>Keep -qwindowtitle: an option&apos;s name.</extracomment>
        <translation>X11: come -qwindowtitle.</translation>
    </message>
    <message>
        <source>X11: the instance name of the window class.</source>
        <translation>X11: il nome d&apos;istanza della classe della finestra.</translation>
    </message>
    <message>
        <source>id</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--visual &lt;id&gt;&quot;: the number of an X11 visual.</extracomment>
        <translatorcomment>As in English: a value&apos;s name in the help, the abbreviation the language uses in its terminals.</translatorcomment>
        <translation>id</translation>
    </message>
    <message>
        <source>X11: visual to use.</source>
        <translation>X11: visual da usare.</translation>
    </message>
    <message>
        <source>X11: never grab the mouse or the keyboard.</source>
        <translation>X11: non cattura mai il mouse né la tastiera.</translation>
    </message>
    <message>
        <source>X11: grab even when running under a debugger.</source>
        <translation>X11: cattura anche sotto un debugger.</translation>
    </message>
    <message>
        <source>A board game of snakes and ladders for two to four players.</source>
        <extracomment>The second line of the command line&apos;s help, after &quot;Usage: snakes-and-ladders [options]&quot;.</extracomment>
        <translation>Un gioco da tavolo di scale e serpenti, da due a quattro giocatori.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>The description of the option -h, --help in the command line&apos;s help.</extracomment>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <extracomment>The description of the option -v, --version in the command line&apos;s help.</extracomment>
        <translation>Mostra il nome e la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot; on the terminal, followed by the help. %1 is the argument that was given where no argument is taken, as typed.</extracomment>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Unknown style &apos;%1&apos;; the styles are %2.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;, followed by the help. %1 is the style&apos;s name as typed after -style, %2 lists the styles Qt has, joined with &quot;, &quot; (&quot;Fusion, Windows&quot;): names, kept as they are.</extracomment>
        <translation>Stile sconosciuto «%1»; gli stili sono %2.</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>After &quot;snakes-and-ladders: &quot; when the help or the version could not be written out, as GNU programs say it: %1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>errore di scrittura: %1</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: no platform is named in &quot;%1&quot;</source>
        <extracomment>The whole line when no platform is named: %1 is the list as given (&quot;&quot; or &quot;;&quot;).</extracomment>
        <translation>impossibile aprire un display: nessuna piattaforma indicata in «%1»</translation>
    </message>
    <message>
        <source>cannot open a display (%1)</source>
        <extracomment>The whole line: %1 lists each platform tried with its problem (&quot;xcb: DISPLAY is not set&quot;), joined with &quot;; &quot;.</extracomment>
        <translation>impossibile aprire un display (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One item of the list in &quot;cannot open a display (%1)&quot;: %1 is a Qt platform&apos;s name (&quot;xcb&quot;, &quot;wayland&quot;), %2 its problem (&quot;DISPLAY is not set&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Joins the items of the list in &quot;cannot open a display (%1)&quot;.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland)</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;wayland&quot;: &quot;wayland: Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland)&quot;. Keep the package&apos;s name.</extracomment>
        <translation>la piattaforma Wayland di Qt non è installata (pacchetto Debian qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt has no platform of that name</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after a name the player typed: &quot;wyland: Qt has no platform of that name&quot;.</extracomment>
        <translation>Qt non ha una piattaforma con quel nome</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>DISPLAY is the name of an environment variable: keep it.</extracomment>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>no X server at %1 lets us in</source>
        <extracomment>%1 is the X display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation>nessun server X su %1 ci fa entrare</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <extracomment>WAYLAND_DISPLAY is the name of an environment variable: keep it.</extracomment>
        <translation>WAYLAND_DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>no compositor at %1</source>
        <extracomment>%1 is the path of the Wayland socket, such as &quot;/run/user/1000/wayland-0&quot;.</extracomment>
        <translation>nessun compositor su %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <extracomment>XDG_RUNTIME_DIR is the name of an environment variable: keep it.</extracomment>
        <translation>XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <source>the path %1 is too long</source>
        <extracomment>%1 is the path of the Wayland socket.</extracomment>
        <translation>il percorso %1 è troppo lungo</translation>
    </message>
    <message>
        <source>no device to draw on at %1</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;eglfs&quot; or &quot;linuxfb&quot;: %1 is the device&apos;s path, such as &quot;/dev/fb0&quot; or &quot;/dev/dri/card*&quot; (any of the graphics cards).</extracomment>
        <translation>nessun dispositivo su cui disegnare in %1</translation>
    </message>
    <message>
        <source>this platform shows Vulkan windows only, not the game&apos;s</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;vkkhrdisplay&quot;. Keep Vulkan: a name.</extracomment>
        <translation>questa piattaforma mostra solo finestre Vulkan, non quelle del gioco</translation>
    </message>
    <message>
        <source>the port %1 is already in use</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;vnc&quot;: %1 is the TCP port&apos;s number, such as 5900, on which the platform would serve the screen.</extracomment>
        <translation>la porta %1 è già in uso</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Red rolled the die</source>
        <extracomment>A box as Red&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Rosso tira il dado.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <extracomment>A box as Blue&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Blu tira il dado.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <extracomment>A box as Yellow&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Giallo tira il dado.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <extracomment>A box as Green&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Verde tira il dado.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <extracomment>A box at the end of a roll: the die shows 1, and in the race the piece on turn moves 1 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Ti è uscito un 1.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <extracomment>A box at the end of a roll: the die shows 2, and in the race the piece on turn moves 2 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Ti è uscito un 2.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <extracomment>A box at the end of a roll: the die shows 3, and in the race the piece on turn moves 3 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Ti è uscito un 3.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <extracomment>A box at the end of a roll: the die shows 4, and in the race the piece on turn moves 4 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Ti è uscito un 4.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <extracomment>A box at the end of a roll: the die shows 5, and in the race the piece on turn moves 5 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Ti è uscito un 5.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <extracomment>A box at the end of a roll: the die shows 6, and in the race the piece on turn moves 6 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Ti è uscito un 6.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <extracomment>The box after &quot;Let&apos;s Start!&quot;: each colour rolls once to decide the order of play, Red first. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Si comincia! Prima decidiamo chi inizia: il primo a tirare è Rosso.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <extracomment>A box when two or more colours rolled the same in the contest for the order of play: everyone rolls again, Red first. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Due o più giocatori hanno fatto lo stesso numero: tirano di nuovo tutti!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <extracomment>A box when a piece lands at a ladder&apos;s foot, before it climbs to the top. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Evviva! Hai trovato una scala!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <extracomment>A box when a piece lands on a snake&apos;s head, before it slides down to the tail. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Peccato, ti ha appena morso un serpente!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <extracomment>A box when a roll takes a piece past square 100: it goes back as many squares as it went past. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Hai superato il traguardo: ora devi tornare indietro di qualche casella.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <extracomment>A box when Red&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Evviva! Rosso ha vinto la partita! Complimenti!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <extracomment>A box when Blue&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Evviva! Blu ha vinto la partita! Complimenti!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <extracomment>A box when Yellow&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Evviva! Giallo ha vinto la partita! Complimenti!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <extracomment>A box when Green&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Evviva! Verde ha vinto la partita! Complimenti!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <extracomment>The last box, after the winner&apos;s; the program ends when it is closed. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Per giocare ancora, basta riavviare il programma. Ora il programma si chiuderà.</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <extracomment>The title of every box on the board: the game&apos;s name, as the windows&apos; captions have it.</extracomment>
        <translation>Scale e serpenti</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <extracomment>The one menu of the title, player-count and board windows. A screen reader says it as the menu&apos;s name, then the menu&apos;s description &quot;Exit, F3&quot;.</extracomment>
        <translation>Premi F3 per uscire</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The one command of the menu &quot;Press F3 to end this program&quot;. A screen reader hears the menu&apos;s description as this text, a comma and the key: &quot;Exit, F3&quot;.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <extracomment>The text of the last box, after F3 or the menu&apos;s Exit. A screen reader says the box&apos;s title (&quot; Snakes And Ladders&quot; or &quot;Snakes And Ladders&quot;), &quot;alert&quot;, then this text once.</extracomment>
        <translation>Grazie per aver giocato a Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <extracomment>The title of the last box on the title and board screens, with its leading blank. A screen reader says it when the box opens, before &quot;Thanks for playing Vorn&quot;.</extracomment>
        <translation> Scale e serpenti</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <extracomment>The title of the title and board windows and of the board&apos;s boxes. A screen reader says it when a window or box opens (&quot;Snakes And Ladders, alert&quot;, then the box&apos;s text).</extracomment>
        <translation>Scale e serpenti</translation>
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
        <translation>Premi F2 per saltare l&apos;introduzione</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <extracomment>The one command of the menu &quot;Press F2 to skip the introduction&quot;. A screen reader hears the menu&apos;s description as this text, a comma and the key: &quot;Skip Intro, F2&quot;.</extracomment>
        <translation>Salta l&apos;intro</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <extracomment>The text of the first box, before the intro. A screen reader says the box&apos;s title &quot;Snakes And Ladders&quot;, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Una produzione Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <extracomment>The player-count window&apos;s title. A screen reader says it when the window opens.</extracomment>
        <translation>Scelta dei giocatori</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <extracomment>The player-count screen&apos;s question, above the choices &quot;2 Players&quot; to &quot;4 Players&quot;. A screen reader reads it with the screen&apos;s other texts.</extracomment>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>In quanti volete giocare?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <extracomment>A choice on the player-count screen. A screen reader says it, &quot;radio button&quot;, then its description &quot;Play with 2 players&quot;.</extracomment>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 giocatori</translation>
    </message>
    <message>
        <source>3 Players</source>
        <extracomment>A choice, heard before its description &quot;Play with 3 players&quot;.</extracomment>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 giocatori</translation>
    </message>
    <message>
        <source>4 Players</source>
        <extracomment>A choice, heard before its description &quot;Play with 4 players&quot;.</extracomment>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 giocatori</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <extracomment>The note beside the choices on the player-count screen, read after the question.</extracomment>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Sconsigliamo di giocare in 4: quando si decide chi inizia, è facile pareggiare. In caso di parità tirano di nuovo TUTTI, non solo chi ha pareggiato. Ci scusiamo per il disagio. E non cliccate più volte NESSUN pulsante: il gioco potrebbe bloccarsi.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>A button. A screen reader says it, &quot;push button&quot;, then its description &quot;Start the game with the chosen players&quot;.</extracomment>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <extracomment>Never shown: a screen reader says it after the choice &quot;2 Players&quot; (&quot;2 Players, selected radio button, Play with 2 players&quot;).</extracomment>
        <translation>Gioca in 2</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <extracomment>Never shown: a screen reader says it after the choice &quot;3 Players&quot;.</extracomment>
        <translation>Gioca in 3</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <extracomment>Never shown: a screen reader says it after the choice &quot;4 Players&quot;.</extracomment>
        <translation>Gioca in 4</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <extracomment>Never shown: a screen reader says it after the button &quot;Confirm&quot;.</extracomment>
        <translation>Inizia la partita con i giocatori scelti</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <extracomment>The title of the box that opens after &quot;Confirm&quot;. A screen reader says it, &quot;alert&quot;, then the box&apos;s text, such as &quot;2 Players selected,Blue and Red were loaded&quot;.</extracomment>
        <translation>Preparatevi</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <extracomment>The text of the box titled &quot;Get Ready&quot;, after two players were chosen. A screen reader says it once, after the title. The colours are the players&apos; names.</extracomment>
        <translation>2 giocatori scelti: Blu e Rosso sono pronti.</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <extracomment>As the text for two players, after three were chosen.</extracomment>
        <translation>3 giocatori scelti: Blu, Giallo e Rosso sono pronti.</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <extracomment>As the text for two players, after four were chosen.</extracomment>
        <translation>4 giocatori scelti: Blu, Giallo, Verde e Rosso sono pronti.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The help&apos;s first line: %1 is the program as it was started (&quot;snakes-and-ladders&quot;), followed by a blank and &quot;[options]&quot;.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>After &quot;Usage: snakes-and-ladders &quot; in the help&apos;s first line.</extracomment>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the options&apos; list in the help.</extracomment>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;, followed by the help. %1 is the option&apos;s name without dashes.</extracomment>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;. %1 lists the options&apos; names without dashes, joined with &quot;, &quot;.</extracomment>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;. %1 is the option as typed (&quot;-platform&quot;), which needs a value.</extracomment>
        <translation>Manca il valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;. %1 is the option as typed, which takes no value.</extracomment>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <extracomment>The title screen&apos;s heading and the game&apos;s name on the title and board pictures, in the language&apos;s usual name of the game. A screen reader reads it with the screen&apos;s other texts, before &quot;Classic Board Games&quot;.</extracomment>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Scale e serpenti</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <extracomment>The line under the title screen&apos;s heading, read after it.</extracomment>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Classici da tavolo</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <extracomment>The title screen&apos;s one button. A screen reader says it without quotation marks, then &quot;push button&quot;, then the button&apos;s description (&quot;Starts the game and asks for the number of players&quot;).</extracomment>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Clicca qui e gioca a Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <extracomment>The heading above the BRINDOR logo on the title screen; BRINDOR is a name: keep it.</extracomment>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>UNA PRODUZIONE BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <extracomment>The line under &quot;A BRINDOR PRODUCTION&quot;; BRINDOR is a name: keep it.</extracomment>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Minigiochi BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game and asks for the number of players</source>
        <extracomment>Never shown: a screen reader says it after the title screen&apos;s button &quot;Click Here to play Vorn&quot;. Written for the ear: no colon or semicolon, which a screen reader reads out as a word.</extracomment>
        <translation>Avvia il gioco e chiede il numero di giocatori</translation>
    </message>
</context>
</TS>
