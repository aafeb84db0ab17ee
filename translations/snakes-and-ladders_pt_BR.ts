<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <extracomment>The label above the number of players on the board screen. A screen reader hears the number as &quot;2 players&quot;.</extracomment>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Em jogo:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <extracomment>A button on the board screen. A screen reader says it, &quot;push button&quot;, then its description &quot;Begin the contest that decides who plays first&quot;.</extracomment>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Vamos lá!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <extracomment>A button on the board screen. A screen reader says it, &quot;push button&quot;, then its description: &quot;Roll the die for Red&quot;, or after a move &quot;Blue is on square 31. Roll the die for Red&quot;.</extracomment>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Role o dado</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <extracomment>Never shown: a screen reader says it after the button &quot;Let&apos;s Start!&quot;.</extracomment>
        <translation>Começar a disputa que decide quem joga primeiro</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <extracomment>Never shown: a screen reader says it after the button &quot;Roll the Die!&quot; while no colour is on turn. An instruction to whoever plays now, like &quot;Roll the die for Red&quot;.</extracomment>
        <translation>Rolar o dado para o jogador da vez</translation>
    </message>
    <message>
        <source>The board</source>
        <extracomment>Never shown: a screen reader&apos;s name for the board picture. Its description follows: &quot;100 squares in rows of ten...&quot;.</extracomment>
        <translation>O tabuleiro</translation>
    </message>
    <message>
        <source>red piece</source>
        <extracomment>Never shown: a screen reader&apos;s name for the red piece on the board. Its description follows: &quot;red piece, at the start&quot; or &quot;red piece, on square 31&quot;.</extracomment>
        <translation>peça vermelha</translation>
    </message>
    <message>
        <source>blue piece</source>
        <extracomment>Never shown: the blue piece&apos;s name, followed by &quot;at the start&quot; or &quot;on square %1&quot;.</extracomment>
        <translation>peça azul</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <extracomment>Never shown: the yellow piece&apos;s name, followed by &quot;at the start&quot; or &quot;on square %1&quot;.</extracomment>
        <translation>peça amarela</translation>
    </message>
    <message>
        <source>green piece</source>
        <extracomment>Never shown: the green piece&apos;s name, followed by &quot;at the start&quot; or &quot;on square %1&quot;.</extracomment>
        <translation>peça verde</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>Never shown: a screen reader&apos;s name for the die picture, followed by &quot;die showing %1&quot;.</extracomment>
        <translation>Dado</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <extracomment>Never shown: the die picture&apos;s description. %1 is the face shown, 1 to 6.</extracomment>
        <translation>dado mostrando %1</translation>
    </message>
    <message>
        <source>at the start</source>
        <extracomment>Never shown: a piece&apos;s description before its first move, heard after its name: &quot;red piece, at the start&quot;.</extracomment>
        <translation>na saída</translation>
    </message>
    <message>
        <source>on square %1</source>
        <extracomment>Never shown: a piece&apos;s description, heard after its name: &quot;red piece, on square 31&quot;. %1 is the square, 1 to 100.</extracomment>
        <translation>na casa %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <extracomment>Never shown: the description of the button &quot;Roll the Die!&quot;, heard after it when Red is on turn. After a move it follows the moved piece&apos;s square, as one description: &quot;Blue is on square 31. Roll the die for Red&quot;. Say it as an instruction to Red, the player on turn, so that it is not heard as narration of the sentence before it.</extracomment>
        <translation>Rolar o dado para Vermelho</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <extracomment>Never shown: as &quot;Roll the die for Red&quot;, with Blue on turn: &quot;Red is on square 31. Roll the die for Blue&quot;. An instruction to Blue, not narration.</extracomment>
        <translation>Rolar o dado para Azul</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <extracomment>Never shown: as &quot;Roll the die for Red&quot;, with Yellow on turn: &quot;Blue is on square 31. Roll the die for Yellow&quot;. An instruction to Yellow, not narration.</extracomment>
        <translation>Rolar o dado para Amarelo</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <extracomment>Never shown: as &quot;Roll the die for Red&quot;, with Green on turn: &quot;Yellow is on square 31. Roll the die for Green&quot;. An instruction to Green, not narration.</extracomment>
        <translation>Rolar o dado para Verde</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <extracomment>Never shown: the start of the description of the button &quot;Roll the Die!&quot; after Red&apos;s piece moved. %1 is its square, 1 to 100. It is followed by a blank and the colour now on turn: &quot;Red is on square 31. Roll the die for Blue&quot;. Keep the full stop.</extracomment>
        <translation>Vermelho está na casa %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <extracomment>Never shown: as &quot;Red is on square %1.&quot;, after Blue&apos;s move: &quot;Blue is on square 31. Roll the die for Red&quot;. %1 is the square. Keep the full stop.</extracomment>
        <translation>Azul está na casa %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <extracomment>Never shown: as &quot;Red is on square %1.&quot;, after Yellow&apos;s move: &quot;Yellow is on square 31. Roll the die for Green&quot;. %1 is the square. Keep the full stop.</extracomment>
        <translation>Amarelo está na casa %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <extracomment>Never shown: as &quot;Red is on square %1.&quot;, after Green&apos;s move: &quot;Green is on square 31. Roll the die for Red&quot;. %1 is the square. Keep the full stop.</extracomment>
        <translation>Verde está na casa %1.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Never shown: joins the items of the ladders&apos; and the snakes&apos; lists in the board&apos;s description (&quot;from 14 to 31, from 20 to 39&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 players</source>
        <extracomment>Never shown: what a screen reader says for the number drawn beside &quot;Players:&quot;. %1 is the number of players, 2, 3 or 4 (never 1 or 5 and more). Written for the ear: no colon.</extracomment>
        <translation>%1 jogadores</translation>
    </message>
    <message>
        <source>The board has 100 squares in rows of ten. Square 1 is at the bottom left, each row runs the other way from the one below, and square 100 is at the top left. The ladders go %1. The snakes go %2. The goal is square 100. A roll past it sends the piece back as many squares as it went past.</source>
        <extracomment>Never shown: the board picture&apos;s description, heard after its name &quot;The board&quot;. %1 lists the ladders, %2 the snakes, each item &quot;from %1 to %2&quot; joined with &quot;, &quot;: &quot;The ladders go from 14 to 31, from 20 to 39&quot;. Written for the ear: full stops and commas only, no colon or semicolon, which a screen reader reads out as words.</extracomment>
        <translation>O tabuleiro tem 100 casas em fileiras de dez. A casa 1 fica embaixo à esquerda, cada fileira segue no sentido contrário ao da fileira de baixo e a casa 100 fica em cima à esquerda. As escadas vão %1. As cobras vão %2. A chegada é a casa 100. Quem passa dela na jogada volta tantas casas quantas passou.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>Never shown: one ladder or snake in the board&apos;s description. %1 is the square where it begins, %2 the square where it ends: a ladder&apos;s end is higher (&quot;from 14 to 31&quot;), a snake&apos;s lower (&quot;from 38 to 3&quot;); the words around the list say which. The items are joined with &quot;, &quot; and fill the description&apos;s %1 (ladders) and %2 (snakes).</extracomment>
        <translation>da %1 até a %2</translation>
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
        <translation>Plataforma(s) do Qt a usar, como xcb, wayland ou &quot;wayland;xcb&quot;.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--platformpluginpath &lt;path&gt;&quot;.</extracomment>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Folder of Qt&apos;s platform plugins.</source>
        <translation>Pasta dos plugins de plataforma do Qt.</translation>
    </message>
    <message>
        <source>Qt platform theme to use.</source>
        <translation>Tema de plataforma do Qt a usar.</translation>
    </message>
    <message>
        <source>plugin</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--plugin &lt;plugin&gt;&quot;.</extracomment>
        <translatorcomment>As in English: the word the language&apos;s terminals use.</translatorcomment>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Extra Qt plugin to load.</source>
        <translation>Plugin extra do Qt a carregar.</translation>
    </message>
    <message>
        <source>geometry</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--qwindowgeometry &lt;geometry&gt;&quot;.</extracomment>
        <translation>geometria</translation>
    </message>
    <message>
        <source>Geometry of the first window, as WIDTHxHEIGHT+X+Y.</source>
        <extracomment>Keep WIDTHxHEIGHT+X+Y as it is or say it with the language&apos;s words for width and height; the value itself is typed as 800x600+0+0.</extracomment>
        <translation>Geometria da primeira janela, como LARGURAxALTURA+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--qwindowicon &lt;icon&gt;&quot;.</extracomment>
        <translation>ícone</translation>
    </message>
    <message>
        <source>Icon of the windows.</source>
        <translation>Ícone das janelas.</translation>
    </message>
    <message>
        <source>title</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--qwindowtitle &lt;title&gt;&quot;.</extracomment>
        <translation>título</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>Título da primeira janela.</translation>
    </message>
    <message>
        <source>Lay out from right to left.</source>
        <translation>Dispõe da direita para a esquerda.</translation>
    </message>
    <message>
        <source>session</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--session &lt;session&gt;&quot;.</extracomment>
        <translation>sessão</translation>
    </message>
    <message>
        <source>Session to restore.</source>
        <translation>Sessão a restaurar.</translation>
    </message>
    <message>
        <source>style</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--style &lt;style&gt;&quot;.</extracomment>
        <translation>estilo</translation>
    </message>
    <message>
        <source>Qt widget style (default: Fusion).</source>
        <extracomment>Keep Fusion: the style&apos;s name.</extracomment>
        <translation>Estilo de widgets do Qt (padrão: Fusion).</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--stylesheet &lt;file&gt;&quot;.</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Qt style sheet to apply.</source>
        <translation>Folha de estilo do Qt a aplicar.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Mostra no fim o número de widgets que sobraram.</translation>
    </message>
    <message>
        <source>display</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--display &lt;display&gt;&quot;.</extracomment>
        <translation>tela</translation>
    </message>
    <message>
        <source>X11 display to use, in place of DISPLAY.</source>
        <extracomment>Keep DISPLAY: the name of an environment variable.</extracomment>
        <translation>Tela X11 a usar, no lugar de DISPLAY.</translation>
    </message>
    <message>
        <source>X11: the same as -qwindowgeometry.</source>
        <extracomment>Keep -qwindowgeometry: an option&apos;s name.</extracomment>
        <translation>X11: o mesmo que -qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: the same as -qwindowtitle.</source>
        <extracomment>Keep -qwindowtitle: an option&apos;s name.</extracomment>
        <translation>X11: o mesmo que -qwindowtitle.</translation>
    </message>
    <message>
        <source>X11: the instance name of the window class.</source>
        <translation>X11: o nome de instância da classe da janela.</translation>
    </message>
    <message>
        <source>id</source>
        <extracomment>A value&apos;s name in the help, shown as &quot;--visual &lt;id&gt;&quot;: the number of an X11 visual.</extracomment>
        <translatorcomment>As in English: a value&apos;s name in the help, the abbreviation the language uses in its terminals.</translatorcomment>
        <translation>id</translation>
    </message>
    <message>
        <source>X11: visual to use.</source>
        <translation>X11: visual a usar.</translation>
    </message>
    <message>
        <source>X11: never grab the mouse or the keyboard.</source>
        <translation>X11: nunca captura o mouse nem o teclado.</translation>
    </message>
    <message>
        <source>X11: grab even when running under a debugger.</source>
        <translation>X11: captura mesmo sob um depurador.</translation>
    </message>
    <message>
        <source>A board game of snakes and ladders for two to four players.</source>
        <extracomment>The second line of the command line&apos;s help, after &quot;Usage: snakes-and-ladders [options]&quot;.</extracomment>
        <translation>Um jogo de tabuleiro de cobras e escadas, de dois a quatro jogadores.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>The description of the option -h, --help in the command line&apos;s help.</extracomment>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <extracomment>The description of the option -v, --version in the command line&apos;s help.</extracomment>
        <translation>Mostra o nome e a versão e sai.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot; on the terminal, followed by the help. %1 is the argument that was given where no argument is taken, as typed.</extracomment>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Unknown style &apos;%1&apos;; the styles are %2.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;, followed by the help. %1 is the style&apos;s name as typed after -style, %2 lists the styles Qt has, joined with &quot;, &quot; (&quot;Fusion, Windows&quot;): names, kept as they are.</extracomment>
        <translation>Estilo desconhecido “%1”; os estilos são %2.</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>After &quot;snakes-and-ladders: &quot; when the help or the version could not be written out, as GNU programs say it: %1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>erro de escrita: %1</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: no platform is named in &quot;%1&quot;</source>
        <extracomment>The whole line when no platform is named: %1 is the list as given (&quot;&quot; or &quot;;&quot;).</extracomment>
        <translation>não é possível abrir uma tela: nenhuma plataforma é indicada em “%1”</translation>
    </message>
    <message>
        <source>cannot open a display (%1)</source>
        <extracomment>The whole line: %1 lists each platform tried with its problem (&quot;xcb: DISPLAY is not set&quot;), joined with &quot;; &quot;.</extracomment>
        <translation>não é possível abrir uma tela (%1)</translation>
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
        <translation>a plataforma Wayland do Qt não está instalada (pacote Debian qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt has no platform of that name</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after a name the player typed: &quot;wyland: Qt has no platform of that name&quot;.</extracomment>
        <translation>o Qt não tem nenhuma plataforma com esse nome</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>DISPLAY is the name of an environment variable: keep it.</extracomment>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>no X server at %1 lets us in</source>
        <extracomment>%1 is the X display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation>nenhum servidor X em %1 nos deixa entrar</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <extracomment>WAYLAND_DISPLAY is the name of an environment variable: keep it.</extracomment>
        <translation>WAYLAND_DISPLAY não está definida</translation>
    </message>
    <message>
        <source>no compositor at %1</source>
        <extracomment>%1 is the path of the Wayland socket, such as &quot;/run/user/1000/wayland-0&quot;.</extracomment>
        <translation>nenhum compositor em %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <extracomment>XDG_RUNTIME_DIR is the name of an environment variable: keep it.</extracomment>
        <translation>XDG_RUNTIME_DIR não está definida</translation>
    </message>
    <message>
        <source>the path %1 is too long</source>
        <extracomment>%1 is the path of the Wayland socket.</extracomment>
        <translation>o caminho %1 é longo demais</translation>
    </message>
    <message>
        <source>no device to draw on at %1</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;eglfs&quot; or &quot;linuxfb&quot;: %1 is the device&apos;s path, such as &quot;/dev/fb0&quot; or &quot;/dev/dri/card*&quot; (any of the graphics cards).</extracomment>
        <translation>nenhum dispositivo para desenhar em %1</translation>
    </message>
    <message>
        <source>this platform shows Vulkan windows only, not the game&apos;s</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;vkkhrdisplay&quot;. Keep Vulkan: a name.</extracomment>
        <translation>esta plataforma mostra só janelas Vulkan, não as do jogo</translation>
    </message>
    <message>
        <source>the port %1 is already in use</source>
        <extracomment>A platform&apos;s problem, %2 in &quot;%1: %2&quot; after the name &quot;vnc&quot;: %1 is the TCP port&apos;s number, such as 5900, on which the platform would serve the screen.</extracomment>
        <translation>a porta %1 já está em uso</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Red rolled the die</source>
        <extracomment>A box as Red&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Vermelho rola o dado.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <extracomment>A box as Blue&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Azul rola o dado.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <extracomment>A box as Yellow&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Amarelo rola o dado.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <extracomment>A box as Green&apos;s roll begins: OK starts the die rolling. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Verde rola o dado.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <extracomment>A box at the end of a roll: the die shows 1, and in the race the piece on turn moves 1 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Você tirou 1.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <extracomment>A box at the end of a roll: the die shows 2, and in the race the piece on turn moves 2 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Você tirou 2.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <extracomment>A box at the end of a roll: the die shows 3, and in the race the piece on turn moves 3 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Você tirou 3.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <extracomment>A box at the end of a roll: the die shows 4, and in the race the piece on turn moves 4 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Você tirou 4.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <extracomment>A box at the end of a roll: the die shows 5, and in the race the piece on turn moves 5 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Você tirou 5.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <extracomment>A box at the end of a roll: the die shows 6, and in the race the piece on turn moves 6 on. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Você tirou 6.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <extracomment>The box after &quot;Let&apos;s Start!&quot;: each colour rolls once to decide the order of play, Red first. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Vamos lá! Primeiro, vamos decidir quem começa. Vermelho rola o dado primeiro.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <extracomment>A box when two or more colours rolled the same in the contest for the order of play: everyone rolls again, Red first. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Dois ou mais jogadores empataram: todos rolam o dado de novo!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <extracomment>A box when a piece lands at a ladder&apos;s foot, before it climbs to the top. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Oba! Você achou uma escada!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <extracomment>A box when a piece lands on a snake&apos;s head, before it slides down to the tail. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Que pena, uma cobra acabou de te morder!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <extracomment>A box when a roll takes a piece past square 100: it goes back as many squares as it went past. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Você passou da chegada: agora precisa voltar algumas casas.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <extracomment>A box when Red&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Oba! Vermelho venceu a partida! Parabéns!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <extracomment>A box when Blue&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Oba! Azul venceu a partida! Parabéns!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <extracomment>A box when Yellow&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Oba! Amarelo venceu a partida! Parabéns!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <extracomment>A box when Green&apos;s piece reaches square 100, before the closing box. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Oba! Verde venceu a partida! Parabéns!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <extracomment>The last box, after the winner&apos;s; the program ends when it is closed. A screen reader says the box&apos;s title, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Para jogar de novo, é só abrir o programa outra vez. Agora ele vai fechar.</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <extracomment>The title of every box on the board: the game&apos;s name, as the windows&apos; captions have it.</extracomment>
        <translation>Cobras e Escadas</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <extracomment>The one menu of the title, player-count and board windows. A screen reader says it as the menu&apos;s name, then the menu&apos;s description &quot;Exit, F3&quot;.</extracomment>
        <translation>Aperte F3 para sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The one command of the menu &quot;Press F3 to end this program&quot;. A screen reader hears the menu&apos;s description as this text, a comma and the key: &quot;Exit, F3&quot;.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <extracomment>The text of the last box, after F3 or the menu&apos;s Exit. A screen reader says the box&apos;s title (&quot; Snakes And Ladders&quot; or &quot;Snakes And Ladders&quot;), &quot;alert&quot;, then this text once.</extracomment>
        <translation>Obrigado por jogar Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <extracomment>The title of the last box on the title and board screens, with its leading blank. A screen reader says it when the box opens, before &quot;Thanks for playing Vorn&quot;.</extracomment>
        <translation> Cobras e Escadas</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <extracomment>The title of the title and board windows and of the board&apos;s boxes. A screen reader says it when a window or box opens (&quot;Snakes And Ladders, alert&quot;, then the box&apos;s text).</extracomment>
        <translation>Cobras e Escadas</translation>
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
        <translation>Aperte F2 para pular a introdução</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <extracomment>The one command of the menu &quot;Press F2 to skip the introduction&quot;. A screen reader hears the menu&apos;s description as this text, a comma and the key: &quot;Skip Intro, F2&quot;.</extracomment>
        <translation>Pular introdução</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <extracomment>The text of the first box, before the intro. A screen reader says the box&apos;s title &quot;Snakes And Ladders&quot;, &quot;alert&quot;, then this text once.</extracomment>
        <translation>Uma produção Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <extracomment>The player-count window&apos;s title. A screen reader says it when the window opens.</extracomment>
        <translation>Escolha dos jogadores</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <extracomment>The player-count screen&apos;s question, above the choices &quot;2 Players&quot; to &quot;4 Players&quot;. A screen reader reads it with the screen&apos;s other texts.</extracomment>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Quantos jogadores vão jogar?</translation>
    </message>
    <message>
        <source>2 Players</source>
        <extracomment>A choice on the player-count screen. A screen reader says it, &quot;radio button&quot;, then its description &quot;Play with 2 players&quot;.</extracomment>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>3 Players</source>
        <extracomment>A choice, heard before its description &quot;Play with 3 players&quot;.</extracomment>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 jogadores</translation>
    </message>
    <message>
        <source>4 Players</source>
        <extracomment>A choice, heard before its description &quot;Play with 4 players&quot;.</extracomment>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 jogadores</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <extracomment>The note beside the choices on the player-count screen, read after the question.</extracomment>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Não recomendamos jogar com 4 jogadores: na hora de decidir quem começa, é fácil dar empate. Se empatar, TODOS jogam de novo, não só quem empatou. Desculpem o transtorno. E NÃO cliquem várias vezes em NENHUM botão, senão o jogo pode travar.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>A button. A screen reader says it, &quot;push button&quot;, then its description &quot;Start the game with the chosen players&quot;.</extracomment>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <extracomment>Never shown: a screen reader says it after the choice &quot;2 Players&quot; (&quot;2 Players, selected radio button, Play with 2 players&quot;).</extracomment>
        <translation>Jogar com 2 jogadores</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <extracomment>Never shown: a screen reader says it after the choice &quot;3 Players&quot;.</extracomment>
        <translation>Jogar com 3 jogadores</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <extracomment>Never shown: a screen reader says it after the choice &quot;4 Players&quot;.</extracomment>
        <translation>Jogar com 4 jogadores</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <extracomment>Never shown: a screen reader says it after the button &quot;Confirm&quot;.</extracomment>
        <translation>Começar a partida com os jogadores escolhidos</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <extracomment>The title of the box that opens after &quot;Confirm&quot;. A screen reader says it, &quot;alert&quot;, then the box&apos;s text, such as &quot;2 Players selected,Blue and Red were loaded&quot;.</extracomment>
        <translation>Preparem-se</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <extracomment>The text of the box titled &quot;Get Ready&quot;, after two players were chosen. A screen reader says it once, after the title. The colours are the players&apos; names.</extracomment>
        <translation>2 jogadores escolhidos: Azul e Vermelho estão prontos.</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <extracomment>As the text for two players, after three were chosen.</extracomment>
        <translation>3 jogadores escolhidos: Azul, Amarelo e Vermelho estão prontos.</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <extracomment>As the text for two players, after four were chosen.</extracomment>
        <translation>4 jogadores escolhidos: Azul, Amarelo, Verde e Vermelho estão prontos.</translation>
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
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the options&apos; list in the help.</extracomment>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;, followed by the help. %1 is the option&apos;s name without dashes.</extracomment>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;. %1 lists the options&apos; names without dashes, joined with &quot;, &quot;.</extracomment>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;. %1 is the option as typed (&quot;-platform&quot;), which needs a value.</extracomment>
        <translation>Falta o valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>After &quot;snakes-and-ladders: &quot;. %1 is the option as typed, which takes no value.</extracomment>
        <translation>Valor inesperado depois de “%1”.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <extracomment>The title screen&apos;s heading and the game&apos;s name on the title and board pictures, in the language&apos;s usual name of the game. A screen reader reads it with the screen&apos;s other texts, before &quot;Classic Board Games&quot;.</extracomment>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Cobras e Escadas</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <extracomment>The line under the title screen&apos;s heading, read after it.</extracomment>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Clássicos de tabuleiro</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <extracomment>The title screen&apos;s one button. A screen reader says it without quotation marks, then &quot;push button&quot;, then the button&apos;s description (&quot;Starts the game and asks for the number of players&quot;).</extracomment>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Clique aqui e jogue Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <extracomment>The heading above the BRINDOR logo on the title screen; BRINDOR is a name: keep it.</extracomment>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>UMA PRODUÇÃO BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <extracomment>The line under &quot;A BRINDOR PRODUCTION&quot;; BRINDOR is a name: keep it.</extracomment>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Minijogos BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game and asks for the number of players</source>
        <extracomment>Never shown: a screen reader says it after the title screen&apos;s button &quot;Click Here to play Vorn&quot;. Written for the ear: no colon or semicolon, which a screen reader reads out as a word.</extracomment>
        <translation>Inicia o jogo e pergunta o número de jogadores</translation>
    </message>
</context>
</TS>
