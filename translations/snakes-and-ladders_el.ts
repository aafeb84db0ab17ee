<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>BoardScreen</name>
    <message>
        <source>Players:</source>
        <translatorcomment>Shown in a label of 41 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Παίκτες:</translation>
    </message>
    <message>
        <source>Let&apos;s Start!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Ξεκινάμε!</translation>
    </message>
    <message>
        <source>Roll the Die!</source>
        <translatorcomment>Shown in a push button of 57 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Ρίξε το ζάρι!</translation>
    </message>
    <message>
        <source>Begin the contest that decides who plays first</source>
        <translation>Ξεκινά τις ρίψεις που αποφασίζουν ποιος παίζει πρώτος</translation>
    </message>
    <message>
        <source>Roll the die for the player on turn</source>
        <translation>Ρίχνει το ζάρι για τον παίκτη που έχει σειρά</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Το ταμπλό</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>κόκκινο πιόνι</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>μπλε πιόνι</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>κίτρινο πιόνι</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>πράσινο πιόνι</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Ζάρι</translation>
    </message>
    <message>
        <source>die showing %1</source>
        <translation>το ζάρι δείχνει %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Παίκτες: %1</translation>
    </message>
    <message>
        <source>at the start</source>
        <translation>στην αφετηρία</translation>
    </message>
    <message>
        <source>on square %1</source>
        <translation>στο τετράγωνο %1</translation>
    </message>
    <message>
        <source>Roll the die for Red</source>
        <translation>Ρίξε το ζάρι για τον Κόκκινο</translation>
    </message>
    <message>
        <source>Roll the die for Blue</source>
        <translation>Ρίξε το ζάρι για τον Μπλε</translation>
    </message>
    <message>
        <source>Roll the die for Yellow</source>
        <translation>Ρίξε το ζάρι για τον Κίτρινο</translation>
    </message>
    <message>
        <source>Roll the die for Green</source>
        <translation>Ρίξε το ζάρι για τον Πράσινο</translation>
    </message>
    <message>
        <source>Red is on square %1.</source>
        <translation>Ο Κόκκινος είναι στο τετράγωνο %1.</translation>
    </message>
    <message>
        <source>Blue is on square %1.</source>
        <translation>Ο Μπλε είναι στο τετράγωνο %1.</translation>
    </message>
    <message>
        <source>Yellow is on square %1.</source>
        <translation>Ο Κίτρινος είναι στο τετράγωνο %1.</translation>
    </message>
    <message>
        <source>Green is on square %1.</source>
        <translation>Ο Πράσινος είναι στο τετράγωνο %1.</translation>
    </message>
    <message>
        <source>100 squares in rows of ten: square 1 at the bottom left, each row running the other way from the one below, square 100 at the top left. Ladders: %1. Snakes: %2. The goal is square 100; a roll past it sends the piece back as many squares as it went past.</source>
        <translation>100 τετράγωνα σε σειρές των δέκα: το τετράγωνο 1 κάτω αριστερά, κάθε σειρά προχωρά αντίθετα από αυτήν από κάτω της, το τετράγωνο 100 πάνω αριστερά. Σκάλες: %1. Φίδια: %2. Ο τερματισμός είναι το τετράγωνο 100· όποιος τον ξεπεράσει με τη ζαριά του γυρίζει πίσω τόσα τετράγωνα όσα τον ξεπέρασε.</translation>
    </message>
    <message>
        <source>from %1 up to %2</source>
        <translation>από το %1 πάνω στο %2</translation>
    </message>
    <message>
        <source>from %1 down to %2</source>
        <translation>από το %1 κάτω στο %2</translation>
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
        <translation>Ο Κόκκινος ρίχνει το ζάρι.</translation>
    </message>
    <message>
        <source>Blue rolled the die</source>
        <translation>Ο Μπλε ρίχνει το ζάρι.</translation>
    </message>
    <message>
        <source>Yellow rolled the die</source>
        <translation>Ο Κίτρινος ρίχνει το ζάρι.</translation>
    </message>
    <message>
        <source>Green rolled the die</source>
        <translation>Ο Πράσινος ρίχνει το ζάρι.</translation>
    </message>
    <message>
        <source>You got a 1</source>
        <translation>Έφερες 1.</translation>
    </message>
    <message>
        <source>You got a 2</source>
        <translation>Έφερες 2.</translation>
    </message>
    <message>
        <source>You got a 3</source>
        <translation>Έφερες 3.</translation>
    </message>
    <message>
        <source>You got a 4</source>
        <translation>Έφερες 4.</translation>
    </message>
    <message>
        <source>You got a 5</source>
        <translation>Έφερες 5.</translation>
    </message>
    <message>
        <source>You got a 6</source>
        <translation>Έφερες 6.</translation>
    </message>
    <message>
        <source>OK,Let&apos;s start,first,we have to decide who&apos;s gonna play first.Red will roll first</source>
        <translation>Πάμε! Πρώτα πρέπει να αποφασίσουμε ποιος θα παίξει πρώτος. Πρώτος ρίχνει ο Κόκκινος.</translation>
    </message>
    <message>
        <source>2 or more players were tied in the rolls,all players must reroll!</source>
        <translation>Ισοπαλία! Δύο ή περισσότεροι παίκτες έφεραν το ίδιο, οπότε ξαναρίχνουν όλοι!</translation>
    </message>
    <message>
        <source>Yeah!You&apos;ve found a ladder!</source>
        <translation>Ζήτω! Βρήκες μια σκάλα!</translation>
    </message>
    <message>
        <source>Too bad,a snake&apos;s just bitten you!</source>
        <translation>Κρίμα, μόλις σε δάγκωσε ένα φίδι!</translation>
    </message>
    <message>
        <source>You passed the goal,you must go back some squares now</source>
        <translation>Ξεπέρασες το τέρμα, οπότε τώρα πρέπει να γυρίσεις λίγα τετραγωνάκια πίσω.</translation>
    </message>
    <message>
        <source>Yeah!Red has won this game!Congratulations!</source>
        <translation>Ζήτω! Ο Κόκκινος κέρδισε το παιχνίδι! Συγχαρητήρια!</translation>
    </message>
    <message>
        <source>Yeah!Blue has won this game!Congratulations!</source>
        <translation>Ζήτω! Ο Μπλε κέρδισε το παιχνίδι! Συγχαρητήρια!</translation>
    </message>
    <message>
        <source>Yeah!Yellow has won this game!Congratulations!</source>
        <translation>Ζήτω! Ο Κίτρινος κέρδισε το παιχνίδι! Συγχαρητήρια!</translation>
    </message>
    <message>
        <source>Yeah!Green has won this game!Congratulations!</source>
        <translation>Ζήτω! Ο Πράσινος κέρδισε το παιχνίδι! Συγχαρητήρια!</translation>
    </message>
    <message>
        <source>If you want to play again,just run this program again,this program will close now</source>
        <translation>Για να ξαναπαίξετε, απλώς ανοίξτε ξανά το πρόγραμμα. Τώρα το πρόγραμμα θα κλείσει.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Press F3 to end this program</source>
        <translation>Πάτα F3 για έξοδο</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Thanks for playing Vorn</source>
        <translation>Ευχαριστούμε που παίξατε Vorn!</translation>
    </message>
    <message>
        <source> Snakes And Ladders</source>
        <translation> Φιδάκι</translation>
    </message>
    <message>
        <source>Snakes And Ladders</source>
        <translation>Φιδάκι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>Press F2 to skip the introduction</source>
        <translation>Πάτα F2 για να παραλείψεις την εισαγωγή</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Παράλειψη εισαγωγής</translation>
    </message>
    <message>
        <source>A Brindor Production</source>
        <translation>Μια παραγωγή της Brindor</translation>
    </message>
</context>
<context>
    <name>PlayerCountScreen</name>
    <message>
        <source>Player Selection</source>
        <translation>Επιλογή παικτών</translation>
    </message>
    <message>
        <source>How many players are they gonna play?</source>
        <translatorcomment>Shown in a label of 385 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Πόσοι παίκτες θα παίξουν;</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>2 παίκτες</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>3 παίκτες</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translatorcomment>Shown in a radio button of 81 x 25 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>4 παίκτες</translation>
    </message>
    <message>
        <source>It is not recomended to play with 4 players.There&apos;s a big chance to tie while you choose who goes first.If you tie,ALL players will roll again,not just the ones who tied.We are sorry for the inconvenience.Also do NOT click multiple times ANY button,you may crush the game.</source>
        <translatorcomment>Shown in a label with word wrap of 185 x 105 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Δεν συνιστάται να παίξετε με 4 παίκτες: όταν αποφασίζετε ποιος ξεκινά, οι ισοπαλίες είναι συχνές. Σε ισοπαλία ξαναρίχνουν ΟΛΟΙ, όχι μόνο όσοι ήρθαν ισοπαλία. Ζητούμε συγγνώμη για την ταλαιπωρία. Επίσης ΜΗΝ πατάτε ΚΑΝΕΝΑ κουμπί πολλές φορές, γιατί το παιχνίδι μπορεί να κολλήσει.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>Shown in a push button of 121 x 41 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Play with 2 players</source>
        <translation>Παιχνίδι με 2 παίκτες</translation>
    </message>
    <message>
        <source>Play with 3 players</source>
        <translation>Παιχνίδι με 3 παίκτες</translation>
    </message>
    <message>
        <source>Play with 4 players</source>
        <translation>Παιχνίδι με 4 παίκτες</translation>
    </message>
    <message>
        <source>Start the game with the chosen players</source>
        <translation>Ξεκινά το παιχνίδι με τους παίκτες που διαλέξατε</translation>
    </message>
    <message>
        <source>Get Ready</source>
        <translation>Ετοιμαστείτε</translation>
    </message>
    <message>
        <source>2 Players selected,Blue and Red were loaded</source>
        <translation>Επιλέχθηκαν 2 παίκτες: ο Μπλε και ο Κόκκινος είναι έτοιμοι.</translation>
    </message>
    <message>
        <source>3 Players selected,Blue,Yellow and Red were loaded</source>
        <translation>Επιλέχθηκαν 3 παίκτες: ο Μπλε, ο Κίτρινος και ο Κόκκινος είναι έτοιμοι.</translation>
    </message>
    <message>
        <source>4 Players selected,Blue,Yellow,Green and Red were loaded</source>
        <translation>Επιλέχθηκαν 4 παίκτες: ο Μπλε, ο Κίτρινος, ο Πράσινος και ο Κόκκινος είναι έτοιμοι.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Snakes And Ladder</source>
        <translatorcomment>Shown in a label of 201 x 25 px, Liberation Sans 18 px bold italic: the translation must fit it.</translatorcomment>
        <translation>Φιδάκι</translation>
    </message>
    <message>
        <source>Classic Board Games</source>
        <translatorcomment>Shown in a label of 105 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Κλασικά επιτραπέζια</translation>
    </message>
    <message>
        <source>Click Here to play Vorn</source>
        <translatorcomment>Shown in a push button of 121 x 33 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Κάνε κλικ και παίξε Vorn</translation>
    </message>
    <message>
        <source>A BRINDOR PRODUCTION</source>
        <translatorcomment>Shown in a label of 289 x 25 px, Liberation Sans 18 px bold: the translation must fit it.</translatorcomment>
        <translation>ΜΙΑ ΠΑΡΑΓΩΓΗ ΤΗΣ BRINDOR</translation>
    </message>
    <message>
        <source>BRINDOR mini-games</source>
        <translatorcomment>Shown in a label of 121 x 17 px, Liberation Sans 10 px regular: the translation must fit it.</translatorcomment>
        <translation>Μίνι παιχνίδια BRINDOR</translation>
    </message>
    <message>
        <source>Starts the game: choose the number of players</source>
        <translation>Ξεκινά το παιχνίδι: διάλεξε πόσοι θα παίξουν</translation>
    </message>
</context>
</TS>
