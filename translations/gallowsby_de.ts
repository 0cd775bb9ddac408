<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Words Won (Saves)</source>
        <translation>Gewonnene Wörter (Siege)</translation>
    </message>
    <message>
        <source>Words Lost (Losses)</source>
        <translation>Verlorene Wörter (Niederlagen)</translation>
    </message>
    <message>
        <source>Rec Types</source>
        <translation>Satztypen</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Datensatztyp</translation>
    </message>
    <message>
        <source>Number of Records</source>
        <translation>Anzahl Datensätze</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>PLACE</source>
        <translation>ORT</translation>
    </message>
    <message>
        <source>THING</source>
        <translation>DING</translation>
    </message>
    <message>
        <source>PHRASE</source>
        <translation>REDEWENDUNG</translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation>PERSONEN</translation>
    </message>
    <message>
        <source>SPORTS</source>
        <translation>SPORT</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a link that another user made: nothing is written through it. Remove it, or ask whoever made it.</source>
        <translation>%1 ist ein Link, den ein anderer Benutzer angelegt hat: Durch ihn wird nichts geschrieben. Entferne ihn oder frage, wer ihn angelegt hat.</translation>
    </message>
    <message>
        <source>Gallowsby is already running for this data folder:</source>
        <translation>Gallowsby läuft bereits für diesen Datenordner:</translation>
    </message>
    <message>
        <source>Close it first; this copy ends without reading or writing anything.</source>
        <translation>Beende es zuerst; diese Instanz wird beendet, ohne etwas zu lesen oder zu schreiben.</translation>
    </message>
    <message>
        <source>Gallowsby cannot make sure it is the only copy using this data folder:</source>
        <translation>Gallowsby kann nicht sicherstellen, dass es als einzige Instanz diesen Datenordner verwendet:</translation>
    </message>
    <message>
        <source>This copy ends without reading or writing anything.</source>
        <translation>Diese Instanz wird beendet, ohne etwas zu lesen oder zu schreiben.</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Die Datei hat sich beim Lesen verändert</translation>
    </message>
    <message>
        <source>You don&apos;t have a disk in the disk drive!!</source>
        <translation>Du hast keine Diskette im Laufwerk!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Unable to save </source>
        <translation>Speichern nicht möglich: </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>too many kept copies of this file today</source>
        <translation>heute schon zu viele gesicherte Kopien dieser Datei</translation>
    </message>
    <message>
        <source>The folder cannot be written in, so the file is written in place: it was left as it was.</source>
        <translation>In den Ordner kann nicht geschrieben werden, daher wird die Datei an Ort und Stelle geschrieben: Sie blieb unverändert.</translation>
    </message>
    <message>
        <source>Gallowsby cannot make its data folder:</source>
        <translation>Gallowsby kann seinen Datenordner nicht anlegen:</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>%1 konnte nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You have played all of the games! Please upload more words from the Main screen.</source>
        <translation>Du hast alle Spiele gespielt! Bitte lade im Hauptbildschirm neue Wörter.</translation>
    </message>
    <message>
        <source>Games Completed!</source>
        <translation>Alle Spiele gespielt!</translation>
    </message>
    <message>
        <source>You have played all of the words in the category %1! Would you like a word of any category?</source>
        <translation>Du hast alle Wörter der Kategorie %1 gespielt! Möchtest du ein Wort aus allen Kategorien?</translation>
    </message>
    <message>
        <source>Category Completed!</source>
        <translation>Kategorie geschafft!</translation>
    </message>
</context>
<context>
    <name>Game news</name>
    <message>
        <source>%1, right, %2: %3.</source>
        <translation>%1, richtig, %2: %3.</translation>
    </message>
    <message>
        <source>%1, wrong, %2 left.</source>
        <translation>%1, falsch, noch %2.</translation>
    </message>
    <message>
        <source>%1, right. You won! The word is %2. Press Enter for a new word.</source>
        <translation>%1, richtig. Du hast gewonnen! Das Wort ist %2. Drücke Enter für ein neues Wort.</translation>
    </message>
    <message>
        <source>%1, wrong. You lost. The word was %2. Press Enter for a new word.</source>
        <translation>%1, falsch. Du hast verloren. Das Wort war %2. Drücke Enter für ein neues Wort.</translation>
    </message>
    <message>
        <source>New word: %1, %2.</source>
        <translation>Neues Wort: %1, %2.</translation>
    </message>
    <message>
        <source>New word: %1, %2 in %3.</source>
        <translation>Neues Wort: %1, %2, verteilt auf %3.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 Buchstabe</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 Buchstaben</translation>
    </message>
    <message>
        <source>%1 wrong guess</source>
        <translation>%1 Fehlversuch</translation>
    </message>
    <message>
        <source>%1 wrong guesses</source>
        <translation>%1 Fehlversuche</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>In The Beginning</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Before you can play a game you must create a player.</source>
        <translation>Bevor du spielen kannst, musst du einen Spieler anlegen.</translation>
    </message>
    <message>
        <source>Look at Player Stats</source>
        <translation>Statistik ansehen</translation>
    </message>
    <message>
        <source>Create A Player</source>
        <translation>Spieler anlegen</translation>
    </message>
    <message>
        <source>New Player -&gt; You can enter a player name only with certain characters. Characters that are not allowed will not be displayed.</source>
        <translation>Neuer Spieler -&gt; Ein Spielername darf nur bestimmte Zeichen enthalten. Nicht erlaubte Zeichen werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>Password -&gt; Enter a password you can easily remember.</source>
        <translation>Passwort -&gt; Gib ein Passwort ein, das du dir leicht merken kannst.</translation>
    </message>
    <message>
        <source>Retire Player</source>
        <translation>Spieler pensionieren</translation>
    </message>
    <message>
        <source>Retire Player -&gt; Chose player you would like to delete.</source>
        <translation>Spieler pensionieren -&gt; Wähle den Spieler, den du löschen möchtest.</translation>
    </message>
    <message>
        <source>Password -&gt; Enter password of player or the admin password.</source>
        <translation>Passwort -&gt; Gib das Passwort des Spielers oder das Admin-Passwort ein.</translation>
    </message>
    <message>
        <source>*** Only the player that knows their password can delete themselves.</source>
        <translation>*** Nur ein Spieler, der sein Passwort kennt, kann sich selbst löschen.</translation>
    </message>
    <message>
        <source>*** Once a player is retired they cannot play a game under the retired name as well.</source>
        <translation>*** Ist ein Spieler pensioniert, kann unter seinem Namen nicht mehr gespielt werden.</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Player -&gt; Select player whose password you would like to change.</source>
        <translation>Spieler -&gt; Wähle den Spieler, dessen Passwort du ändern möchtest.</translation>
    </message>
    <message>
        <source>Old -&gt; Enter old password.</source>
        <translation>Alt -&gt; Gib das alte Passwort ein.</translation>
    </message>
    <message>
        <source>New -&gt; Enter new password.</source>
        <translation>Neu -&gt; Gib das neue Passwort ein.</translation>
    </message>
    <message>
        <source>New Again -&gt; Enter new password again for verification purposes.</source>
        <translation>Wiederholen -&gt; Gib das neue Passwort zur Bestätigung noch einmal ein.</translation>
    </message>
    <message>
        <source>*** Two players cannot have the same password.</source>
        <translation>*** Zwei Spieler können nicht dasselbe Passwort haben.</translation>
    </message>
    <message>
        <source>Save Continue</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <source>Purpose: To save all game files now, while the game is open. Most changes are saved the moment they are made: every finished word (won, lost or quit) with the player&apos;s statistics, a new player, a retirement, a password change and every change to the word list. Everything is saved once more when the game is shut down.</source>
        <translation>Zweck: Speichert alle Spieldateien sofort, während das Spiel geöffnet ist. Die meisten Änderungen werden gespeichert, sobald sie gemacht werden: jedes beendete Wort (gewonnen, verloren oder abgebrochen) mit der Statistik des Spielers, ein neuer Spieler, eine Pensionierung, eine Passwortänderung und jede Änderung an der Wortliste. Beim Beenden des Spiels wird alles noch einmal gespeichert.</translation>
    </message>
    <message>
        <source>*** When a file cannot be saved (a full disk, a folder you may not write in), the game says so and offers to try again; the change is kept and saved with the next save. Save Continue tries every file again at once.</source>
        <translation>*** Kann eine Datei nicht gespeichert werden (volle Festplatte, ein Ordner ohne Schreibrecht), meldet das Spiel das und bietet einen neuen Versuch an; die Änderung bleibt erhalten und wird beim nächsten Speichern gesichert. &quot;Speichern und weiter&quot; versucht sofort erneut, alle Dateien zu speichern.</translation>
    </message>
    <message>
        <source>Invalid URL address!</source>
        <translation>Ungültige URL-Adresse!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Unable to open file!</source>
        <translation>Datei kann nicht geöffnet werden!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>GAME MEMORY </source>
        <translation>SPIELSPEICHER </translation>
    </message>
    <message>
        <source>Word Version </source>
        <translation>Wortversion </translation>
    </message>
    <message>
        <source>Password does not correlate with player login!</source>
        <translation>Das Passwort passt nicht zum gewählten Spieler!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Player retired from play, please chose another player!</source>
        <translation>Dieser Spieler ist pensioniert, bitte wähle einen anderen Spieler!</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>&lt;Select Player&gt;</source>
        <translation>&lt;Spieler wählen&gt;</translation>
    </message>
    <message>
        <source>&lt;Choose player&gt;</source>
        <translation>&lt;Spieler auswählen&gt;</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Please enter a password that is greater than three characters!</source>
        <translation>Bitte gib ein Passwort mit mehr als drei Zeichen ein!</translation>
    </message>
    <message>
        <source>Please enter the same password twice for verification purposes!</source>
        <translation>Bitte gib zur Bestätigung zweimal dasselbe Passwort ein!</translation>
    </message>
    <message>
        <source>Invalid password. Password rejected!</source>
        <translation>Ungültiges Passwort. Passwort abgelehnt!</translation>
    </message>
    <message>
        <source>Please use only Western European characters here.</source>
        <translation>Bitte verwende hier nur westeuropäische Zeichen.</translation>
    </message>
    <message>
        <source>You have entered an invalid character! The character range available to you is: </source>
        <translation>Du hast ein ungültiges Zeichen eingegeben! Erlaubt sind folgende Zeichen: </translation>
    </message>
    <message>
        <source>0 to 9, a to z, A to Z, [backspace], [underscore], [dash]</source>
        <translation>0 bis 9, a bis z, A bis Z, [Rücktaste], [Unterstrich], [Bindestrich]</translation>
    </message>
    <message>
        <source>That name has already been used. Please enter another one!</source>
        <translation>Dieser Name ist bereits vergeben. Bitte gib einen anderen ein!</translation>
    </message>
    <message>
        <source>Please enter a valid player name!</source>
        <translation>Bitte gib einen gültigen Spielernamen ein!</translation>
    </message>
    <message>
        <source>You have been added to the roster. It is important to remember your password. </source>
        <translation>Du wurdest in die Spielerliste aufgenommen. Merk dir unbedingt dein Passwort. </translation>
    </message>
    <message>
        <source>The password is used therefore no other player can play under your name, unless you give them your password!</source>
        <translation>Das Passwort sorgt dafür, dass kein anderer Spieler unter deinem Namen spielen kann, es sei denn, du verrätst ihm dein Passwort!</translation>
    </message>
    <message>
        <source>You have entered an invalid password!</source>
        <translation>Du hast ein ungültiges Passwort eingegeben!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>New Player Added, GO PLAY!</source>
        <translation>Neuer Spieler angelegt, LOS GEHT&apos;S!</translation>
    </message>
    <message>
        <source>Your password has been updated!</source>
        <translation>Dein Passwort wurde geändert!</translation>
    </message>
    <message>
        <source>Password Change Complete!</source>
        <translation>Passwort geändert!</translation>
    </message>
    <message>
        <source>Are you sure you would like to delete this player?</source>
        <translation>Willst du diesen Spieler wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Player has been deleted. A delete is translated as an early RETIREMENT!</source>
        <translation>Der Spieler wurde gelöscht. Löschen gilt als vorzeitige PENSIONIERUNG!</translation>
    </message>
    <message>
        <source>Player Deleted!</source>
        <translation>Spieler gelöscht!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Avg WordLength: </source>
        <translation>Ø Wortlänge: </translation>
    </message>
    <message>
        <source>Avg Guesses: </source>
        <translation>Ø Versuche: </translation>
    </message>
    <message>
        <source>Avg WrongGuesses: </source>
        <translation>Ø Fehlversuche: </translation>
    </message>
    <message>
        <source>Saves: </source>
        <translation>Siege: </translation>
    </message>
    <message>
        <source>Losses: </source>
        <translation>Niederlagen: </translation>
    </message>
    <message>
        <source>Pct: </source>
        <translation>Quote: </translation>
    </message>
    <message>
        <source>Pct: %</source>
        <translation>Quote: %</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>The classroom in %1 is not set up for this connection. Please ask your teacher to run: gallowsby --setup-classroom</source>
        <translation>Das Klassenzimmer in %1 ist für diese Verbindung nicht eingerichtet. Bitte deine Lehrkraft, dies auszuführen: gallowsby --setup-classroom</translation>
    </message>
    <message>
        <source>Only the teacher&apos;s connection may change the word list or edit the records in %1. Please ask your teacher.</source>
        <translation>Nur die Verbindung der Lehrkraft darf die Wortliste ändern oder die Datensätze in %1 bearbeiten. Bitte frage deine Lehrkraft.</translation>
    </message>
    <message>
        <source>Another computer has just added a player by that name. Please choose another name!</source>
        <translation>Ein anderer Computer hat gerade einen Spieler mit diesem Namen hinzugefügt. Bitte wähle einen anderen Namen!</translation>
    </message>
    <message>
        <source>The roster in %1 is full.</source>
        <translation>Die Spielerliste in %1 ist voll.</translation>
    </message>
    <message>
        <source>The password was changed on another computer. Please log in again!</source>
        <translation>Das Passwort wurde auf einem anderen Computer geändert. Bitte melde dich erneut an!</translation>
    </message>
    <message>
        <source>The word list was changed on another computer: this word was not counted.</source>
        <translation>Die Wortliste wurde auf einem anderen Computer geändert: Dieses Wort wurde nicht gezählt.</translation>
    </message>
    <message>
        <source>The game memory of %1 is full.</source>
        <translation>Der Spielspeicher von %1 ist voll.</translation>
    </message>
    <message>
        <source>The last active player cannot retire.</source>
        <translation>Der letzte aktive Spieler kann nicht in den Ruhestand gehen.</translation>
    </message>
    <message>
        <source>%1 refused the change:</source>
        <translation>%1 hat die Änderung abgelehnt:</translation>
    </message>
    <message>
        <source>Setting up a classroom needs the connection of the owner of the records in %1.</source>
        <translation>Zum Einrichten eines Klassenzimmers braucht es die Verbindung des Eigentümers der Datensätze in %1.</translation>
    </message>
    <message>
        <source>There is no role %1 in %2. Make it first, for instance with: createuser --pwprompt %1</source>
        <translation>Es gibt keine Rolle %1 in %2. Lege sie zuerst an, zum Beispiel mit: createuser --pwprompt %1</translation>
    </message>
    <message>
        <source>The role %1 may change the records itself (it is the owner, a member of the owner, a superuser or may make roles): pupils need a role of their own.</source>
        <translation>Die Rolle %1 darf die Datensätze selbst ändern (sie ist der Eigentümer, Mitglied des Eigentümers, Superuser oder darf Rollen anlegen): Schüler brauchen eine eigene Rolle.</translation>
    </message>
    <message>
        <source>The role %1 still has rights of its own in %2 (given to PUBLIC or through another role): please take them away and run this again.</source>
        <translation>Die Rolle %1 hat in %2 noch eigene Rechte (an PUBLIC oder über eine andere Rolle vergeben): Bitte entziehe sie und führe dies erneut aus.</translation>
    </message>
    <message>
        <source>The server holds more than %1 records in one store.</source>
        <translation>Der Server hat mehr als %1 Datensätze in einer Liste.</translation>
    </message>
    <message>
        <source>The roster is full: it holds %1 players.</source>
        <translation>Die Spielerliste ist voll: Sie hat %1 Spieler.</translation>
    </message>
    <message>
        <source>Another computer has just added a player named %1. Please choose another name!</source>
        <translation>Ein anderer Computer hat gerade einen Spieler namens %1 angelegt. Bitte wähle einen anderen Namen!</translation>
    </message>
    <message>
        <source>Another player has just chosen that password on another computer. Please choose another one!</source>
        <translation>Ein anderer Spieler hat gerade auf einem anderen Computer dieses Passwort gewählt. Bitte wähle ein anderes!</translation>
    </message>
    <message>
        <source>The roster was just changed on another computer. Please enter the password again!</source>
        <translation>Die Spielerliste wurde gerade auf einem anderen Computer geändert. Bitte gib das Passwort noch einmal ein!</translation>
    </message>
    <message>
        <source>The database setting for %1 holds a password. Gallowsby keeps no database password: put it in ~/.pgpass or a service file, or use peer or certificate authentication.</source>
        <translation>Die Datenbank-Einstellung für %1 enthält ein Passwort. Gallowsby speichert kein Datenbank-Passwort: Lege es in ~/.pgpass oder einer Service-Datei ab oder nutze Peer- oder Zertifikat-Anmeldung.</translation>
    </message>
    <message>
        <source>Unable to reach %1: out of memory.</source>
        <translation>%1 ist nicht erreichbar: kein Speicher mehr.</translation>
    </message>
    <message>
        <source>Unable to reach %1:</source>
        <translation>%1 ist nicht erreichbar:</translation>
    </message>
    <message>
        <source>The records in %1 have layout %2, newer than this Gallowsby knows (layout %3). Please install the newer Gallowsby on this computer; nothing was changed.</source>
        <translation>Die Datensätze in %1 haben das Format %2, neuer als dieses Gallowsby kennt (Format %3). Bitte installiere das neuere Gallowsby auf diesem Computer; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Unable to set up the records in %1:</source>
        <translation>Die Datensätze in %1 lassen sich nicht einrichten:</translation>
    </message>
    <message>
        <source>Unable to read the records in %1:</source>
        <translation>Die Datensätze in %1 lassen sich nicht lesen:</translation>
    </message>
    <message>
        <source>Unable to save to %1:</source>
        <translation>Speichern auf %1 nicht möglich:</translation>
    </message>
    <message>
        <source>The records in %1 are not empty; an import goes into an empty database only.</source>
        <translation>Die Datensätze in %1 sind nicht leer; ein Import geht nur in eine leere Datenbank.</translation>
    </message>
    <message>
        <source>Unable to import into %1:</source>
        <translation>Import in %1 nicht möglich:</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>An error has occurred!</source>
        <translation>Ein Fehler ist aufgetreten!</translation>
    </message>
</context>
<context>
    <name>Stores</name>
    <message>
        <source>Unable to save HMPL settings!</source>
        <translation>HMPL-Einstellungen können nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Unable to read HMPL settings!</source>
        <translation>HMPL-Einstellungen können nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Unable to save HMStats settings!</source>
        <translation>HMStats-Einstellungen können nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Unable to read HMStats settings!</source>
        <translation>HMStats-Einstellungen können nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Unable to save HMWL settings!</source>
        <translation>HMWL-Einstellungen können nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Unable to read HMWL settings!</source>
        <translation>HMWL-Einstellungen können nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Unable to save HMGame settings!</source>
        <translation>HMGame-Einstellungen können nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Unable to read HMGame settings!</source>
        <translation>HMGame-Einstellungen können nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>A record holds text this file cannot keep; the file was not changed.</source>
        <translation>Ein Datensatz enthält Text, den diese Datei nicht speichern kann; die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>record %1 (%2), field %3: &quot;%4&quot; is no counter; it now reads 0</source>
        <translation>Datensatz %1 (%2), Feld %3: &quot;%4&quot; ist kein Zählerwert; dort steht jetzt 0</translation>
    </message>
    <message>
        <source>does not hold whole records. Read: %1. Skipped:</source>
        <translation>besteht nicht nur aus vollständigen Datensätzen. Gelesen: %1. Übersprungen:</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation>- und %1 weitere</translation>
    </message>
    <message>
        <source>The file as it was is kept as</source>
        <translation>Die ursprüngliche Datei wurde gesichert als</translation>
    </message>
    <message>
        <source>The file as it was could not be kept aside: </source>
        <translation>Die ursprüngliche Datei konnte nicht gesichert werden: </translation>
    </message>
    <message>
        <source>The game goes on with what was read; the next save writes only that.</source>
        <translation>Das Spiel läuft mit den gelesenen Daten weiter; beim nächsten Speichern werden nur diese geschrieben.</translation>
    </message>
    <message>
        <source>Damaged File!</source>
        <translation>Beschädigte Datei!</translation>
    </message>
    <message>
        <source>Words Skipped!</source>
        <translation>Wörter übersprungen!</translation>
    </message>
    <message>
        <source>%1 from byte %2 on, starting with a NUL byte</source>
        <translation>%1 ab Byte %2, beginnend mit einem NUL-Byte</translation>
    </message>
    <message>
        <source>%1 after record %2 that do not make a whole record of %3</source>
        <translation>%1 nach Datensatz %2, die keinen vollständigen Datensatz aus %3 Feldern ergeben</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>Diese Dateien konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Gallowsby ends now: the changes this session made to them will be lost.</source>
        <translation>Gallowsby wird jetzt beendet: Die Änderungen dieser Sitzung an diesen Dateien gehen verloren.</translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot; (</source>
        <translation>Zeile %1, &quot;%2&quot; (</translation>
    </message>
    <message>
        <source>%1 of the word file were skipped: they hold letters that the word list cannot hold (Western European letters only). The first is %2. The next save of the word list leaves them out.</source>
        <translation>Aus der Wortdatei übersprungen: %1 mit Buchstaben, die die Wortliste nicht aufnehmen kann (nur westeuropäische Buchstaben). Die erste: %2. Beim nächsten Speichern der Wortliste fallen diese Zeilen weg.</translation>
    </message>
    <message>
        <source>That file cannot be used: %1, holds letters that the word list cannot hold (Western European letters only)</source>
        <translation>Diese Datei kann nicht verwendet werden: %1 enthält Buchstaben, die die Wortliste nicht aufnehmen kann (nur westeuropäische Buchstaben)</translation>
    </message>
    <message>
        <source>. Nothing was imported; the word list is unchanged.</source>
        <translation>. Es wurde nichts importiert; die Wortliste bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 Datensatz</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>%1 Feld</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>, as do %1 other line</source>
        <translation>, ebenso %1 weitere Zeile</translation>
    </message>
    <message>
        <source>, as do %1 other lines</source>
        <translation>, ebenso %1 weitere Zeilen</translation>
    </message>
    <message>
        <source>These changes could not be sent to %1.</source>
        <translation>Diese Änderungen konnten nicht an %1 gesendet werden.</translation>
    </message>
    <message>
        <source>Gallowsby ends now: they will be lost.</source>
        <translation>Gallowsby wird jetzt beendet: Sie gehen verloren.</translation>
    </message>
    <message>
        <source>No whole record was read, so the game goes on with the %1 it held before; the next save writes those.</source>
        <translation>Kein vollständiger Datensatz wurde gelesen: Das Spiel behält, was es vorher hatte (%1); die nächste Speicherung schreibt das.</translation>
    </message>
    <message>
        <source>No whole record was read, so the game goes on with the %1 it held before, with what was read (%2) at the start of the first; the next save writes those.</source>
        <translation>Kein vollständiger Datensatz wurde gelesen: Das Spiel behält, was es vorher hatte (%1), mit dem Gelesenen (%2) am Anfang des ersten; die nächste Speicherung schreibt das.</translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot;: a line without a category</source>
        <translation>Zeile %1, &quot;%2&quot;: eine Zeile ohne Kategorie</translation>
    </message>
    <message>
        <source>That file cannot be used: line %1, &quot;%2&quot;, does not hold exactly one word and one category (word;CATEGORY). Nothing was imported; the word list is unchanged.</source>
        <translation>Diese Datei kann nicht verwendet werden: Zeile %1, &quot;%2&quot;, enthält nicht genau ein Wort und eine Kategorie (Wort;KATEGORIE). Nichts wurde importiert; die Wortliste ist unverändert.</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A cell cannot hold a ; (it separates the fields of the file).</source>
        <translation>Eine Zelle darf kein ; enthalten (es trennt die Felder der Datei).</translation>
    </message>
    <message>
        <source>A cell cannot hold a line break.</source>
        <translation>Eine Zelle darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; cannot be kept in this file.</source>
        <translation>Das Zeichen &apos;%1&apos; kann in dieser Datei nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The %1 cell cannot be blank: the file could not give the record back.</source>
        <translation>Die Zelle %1 darf nicht leer sein: Die Datei könnte den Datensatz sonst nicht wiedergeben.</translation>
    </message>
    <message>
        <source>The %1 cell must hold a whole number from 0 to %2.</source>
        <translation>Die Zelle %1 muss eine ganze Zahl von 0 bis %2 enthalten.</translation>
    </message>
    <message>
        <source>Use only Western European characters.</source>
        <translation>Verwende nur westeuropäische Zeichen.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>The grid keeps at least one row. Use &quot;Delete All Records&quot; to empty the table.</source>
        <translation>Die Tabelle behält mindestens eine Zeile. Mit &quot;Alle Datensätze löschen&quot; leerst du die Tabelle.</translation>
    </message>
    <message>
        <source>A save did not occur!</source>
        <translation>Es wurde nicht gespeichert!</translation>
    </message>
    <message>
        <source>Did Not Save!</source>
        <translation>Nicht gespeichert!</translation>
    </message>
    <message>
        <source>Record Saved!</source>
        <translation>Datensatz gespeichert!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gespeichert!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Text Documents (*.txt)</source>
        <translation>Textdokumente (*.txt)</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>That file cannot be read as a word list (one word;CATEGORY pair per line). The word list is unchanged.</source>
        <translation>Diese Datei kann nicht als Wortliste gelesen werden (ein Paar Wort;KATEGORIE pro Zeile). Die Wortliste bleibt unverändert.</translation>
    </message>
    <message>
        <source>Gallowsby will have to close in order to save new word file!</source>
        <translation>Gallowsby muss beendet werden, um die neue Wortdatei zu speichern!</translation>
    </message>
    <message>
        <source>Save Changes!</source>
        <translation>Änderungen speichern!</translation>
    </message>
    <message>
        <source>Category has to be greater than 3 characters</source>
        <translation>Die Kategorie muss mehr als 3 Zeichen haben</translation>
    </message>
    <message>
        <source>A category cannot hold a ; or a line break</source>
        <translation>Eine Kategorie darf kein ; und keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>A category has to be selected</source>
        <translation>Es muss eine Kategorie ausgewählt sein</translation>
    </message>
    <message>
        <source>Word has to be at least 3 characters</source>
        <translation>Das Wort muss mindestens 3 Zeichen haben</translation>
    </message>
    <message>
        <source>A word cannot hold a ; or a line break</source>
        <translation>Ein Wort darf kein ; und keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>Word already exists</source>
        <translation>Das Wort ist schon vorhanden</translation>
    </message>
    <message>
        <source>The word list is full</source>
        <translation>Die Wortliste ist voll</translation>
    </message>
    <message>
        <source>Category already exists!</source>
        <translation>Die Kategorie ist schon vorhanden!</translation>
    </message>
    <message>
        <source>Error- Failure!</source>
        <translation>Fehler- Fehlschlag!</translation>
    </message>
    <message>
        <source>Category added!</source>
        <translation>Kategorie hinzugefügt!</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Please select word you would like to delete!</source>
        <translation>Bitte wähle das Wort, das du löschen möchtest!</translation>
    </message>
    <message>
        <source>Word &lt;%1&gt; was deleted from the list, but the word file could not be saved. Gallowsby tries again at its next save.</source>
        <translation>Das Wort &lt;%1&gt; wurde aus der Liste gelöscht, aber die Wortdatei konnte nicht gespeichert werden. Gallowsby versucht es beim nächsten Speichern erneut.</translation>
    </message>
    <message>
        <source>Word &lt;%1&gt; was successfully deleted!</source>
        <translation>Das Wort &lt;%1&gt; wurde erfolgreich gelöscht!</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAbout</name>
    <message>
        <source>About Gallowsby 2003 Version</source>
        <translation>Über Gallowsby Version 2003</translation>
    </message>
    <message>
        <source>Version 1.0.0</source>
        <translation>Version 1.0.0</translation>
    </message>
    <message>
        <source>Some labels were made to resemble hyperlinks to duplicate internet functionality.</source>
        <translation>Manche Texte sehen wie Links aus und bilden Internetfunktionen nach.</translation>
    </message>
    <message>
        <source>For updates and new version please visit </source>
        <translation>Neue Versionen und Updates auf der </translation>
    </message>
    <message>
        <source>Gallowsby website.</source>
        <translation>Gallowsby-Website.</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAdd</name>
    <message>
        <source> Add A Player</source>
        <translation> Spieler anlegen</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password Again</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAddWords</name>
    <message>
        <source>Word added to the list, but the word file could not be saved. Gallowsby tries again at its next save.</source>
        <translation>Das Wort wurde in die Liste aufgenommen, aber die Wortdatei konnte nicht gespeichert werden. Gallowsby versucht es beim nächsten Speichern erneut.</translation>
    </message>
    <message>
        <source>AWAITING</source>
        <translation>WARTE AUF</translation>
    </message>
    <message>
        <source>SEARCH -OR-</source>
        <translation>SUCHE ODER</translation>
    </message>
    <message>
        <source>ADD WORD</source>
        <translation>NEUES WORT</translation>
    </message>
    <message>
        <source>FOUND</source>
        <translation>GEFUNDEN</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NICHT DA</translation>
    </message>
    <message>
        <source>FAILURE</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Add Words - Admin Control</source>
        <translation>Wörter hinzufügen - Verwaltung</translation>
    </message>
    <message>
        <source>Awaiting next request</source>
        <translation>Warte auf nächste Aktion</translation>
    </message>
    <message>
        <source>Word Length of %1</source>
        <translation>Wortlänge: %1</translation>
    </message>
    <message>
        <source>Delete Cat</source>
        <translation>Kat. entf.</translation>
    </message>
    <message>
        <source>Add Cat</source>
        <translation>Kat. neu</translation>
    </message>
    <message>
        <source>Show Current Cat</source>
        <translation>Diese Kat. zeigen</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Wort löschen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>%1 total words</source>
        <translation>%1 Wörter gesamt</translation>
    </message>
    <message>
        <source>%1 categories</source>
        <translation>%1 Kategorien</translation>
    </message>
    <message>
        <source>%1 listed words</source>
        <translation>%1 Wörter gelistet</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Use only Western European characters</source>
        <translation>Verwende nur westeuropäische Zeichen</translation>
    </message>
    <message>
        <source>Word successfully added</source>
        <translation>Wort erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>A category has to be selected</source>
        <translation>Es muss eine Kategorie ausgewählt sein</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmCommonText</name>
    <message>
        <source>Gallowsby Help</source>
        <translation>Gallowsby-Hilfe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmGame</name>
    <message>
        <source>Any category</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>Category to practise:</source>
        <translation>Kategorie zum Üben:</translation>
    </message>
    <message>
        <source>The category of the next word</source>
        <translation>Die Kategorie des nächsten Worts</translation>
    </message>
    <message>
        <source>New Game??</source>
        <translation>Neues Spiel??</translation>
    </message>
    <message>
        <source>The word to guess</source>
        <translation>Das gesuchte Wort</translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>THIS CATEGORY</source>
        <translation>DIESE KATEGORIE</translation>
    </message>
    <message>
        <source>AVERAGES</source>
        <translation>DURCHSCHNITT</translation>
    </message>
    <message>
        <source>e also finds é</source>
        <translation>e findet auch é</translation>
    </message>
    <message>
        <source>A plain letter also reveals its accented forms: e reveals é, è, ê and ë; n reveals ñ</source>
        <translation>Ein einfacher Buchstabe deckt auch seine Formen mit Akzent auf: e deckt é, è, ê und ë auf; n deckt ñ auf</translation>
    </message>
    <message>
        <source>Plain letters reveal accented letters</source>
        <translation>Einfache Buchstaben decken Buchstaben mit Akzent auf</translation>
    </message>
    <message>
        <source>Sound is on: click to turn it off</source>
        <translation>Ton ist an: Klicke, um ihn auszuschalten</translation>
    </message>
    <message>
        <source>Sound is off: click to turn it on</source>
        <translation>Ton ist aus: Klicke, um ihn einzuschalten</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1 of %2 wrong guesses</source>
        <translation>%1 von %2 Fehlversuchen</translation>
    </message>
    <message>
        <source>CATEGORY: </source>
        <translation>KATEGORIE: </translation>
    </message>
    <message>
        <source>Word %1 Out Of %2</source>
        <translation>Wort %1 von %2</translation>
    </message>
    <message>
        <source>Good Luck %1!!!</source>
        <translation>Viel Glück, %1!!!</translation>
    </message>
    <message>
        <source>Wrong letters: </source>
        <translation>Falsche Buchstaben: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>No game</source>
        <translation>Kein Spiel</translation>
    </message>
    <message>
        <source> You won.</source>
        <translation> Du hast gewonnen.</translation>
    </message>
    <message>
        <source> You lost.</source>
        <translation> Du hast verloren.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>This category</source>
        <translation>Diese Kategorie</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>WRONG LETTERS</source>
        <translation>FALSCHE BUCHSTABEN</translation>
    </message>
    <message>
        <source>YOU WON!!!</source>
        <translation>GEWONNEN!!!</translation>
    </message>
    <message>
        <source>YOU LOST!!!</source>
        <translation>VERLOREN!!!</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Gallowsby 2003 Version</source>
        <translation>Gallowsby Version 2003</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmMain</name>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>The class at a glance: every player&apos;s results, saved as CSV on request</source>
        <translation>Die Klasse auf einen Blick: die Ergebnisse aller Spieler, auf Wunsch als CSV gespeichert</translation>
    </message>
    <message>
        <source>PLAY A GAME</source>
        <translation>SPIEL STARTEN</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Look at Player Stats</source>
        <translation>Statistik ansehen</translation>
    </message>
    <message>
        <source>Look at Player Statistics</source>
        <translation>Spielerstatistik ansehen</translation>
    </message>
    <message>
        <source>Create A Player</source>
        <translation>Spieler anlegen</translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation>Neuen Spieler anlegen</translation>
    </message>
    <message>
        <source>Retire A Player</source>
        <translation>Spieler pensionieren</translation>
    </message>
    <message>
        <source>Remove/Retire Player</source>
        <translation>Spieler entfernen/pensionieren</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort eines Spielers ändern</translation>
    </message>
    <message>
        <source>Load Words</source>
        <translation>Wörter laden</translation>
    </message>
    <message>
        <source>Load new word version (saved as text file)</source>
        <translation>Neue Wortversion laden (als Textdatei gespeichert)</translation>
    </message>
    <message>
        <source> Gallowsby 2003 Version</source>
        <translation> Gallowsby Version 2003</translation>
    </message>
    <message>
        <source>Select Player</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Galgen</translation>
    </message>
    <message>
        <source>When game memory reaches 100% please retire most active player</source>
        <translation>Wenn der Spielspeicher 100% erreicht, pensioniere bitte den aktivsten Spieler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Gallowsby</source>
        <translation>Über Gallowsby</translation>
    </message>
    <message>
        <source>Download Words</source>
        <translation>Wörter herunterladen</translation>
    </message>
    <message>
        <source>Download more words from the Gallowsby website</source>
        <translation>Weitere Wörter von der Gallowsby-Website herunterladen</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Add Words</source>
        <translation>Wörter hinzufügen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <source>Save Gallowsby</source>
        <translation>Gallowsby speichern</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmPassword</name>
    <message>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>New Again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Type New Password again to verify</source>
        <translation>Gib das neue Passwort zur Bestätigung noch einmal ein</translation>
    </message>
    <message>
        <source> Change Password</source>
        <translation> Passwort ändern</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmRecordManipulate</name>
    <message>
        <source>TESTING PURPOSES ONLY!!!</source>
        <translation>NUR FÜR TESTZWECKE!!!</translation>
    </message>
    <message>
        <source>Data Formats - TESTING PURPOSES ONLY</source>
        <translation>Datenformate - NUR FÜR TESTZWECKE</translation>
    </message>
    <message>
        <source>Please note, the application is not errorproofed for this type of user intervention. This model is made for testing purposes only. It is recommended to save original files before they are tampered with. Editing data could contaminate data and destroy information. Be sure you know what you are doing.</source>
        <translation>Bitte beachte: Das Programm ist gegen solche Eingriffe nicht abgesichert. Dieses Modul dient nur zu Testzwecken. Sichere am besten die Originaldateien, bevor du sie veränderst. Das Bearbeiten kann Daten verfälschen und Informationen zerstören. Sei dir sicher, dass du weißt, was du tust.</translation>
    </message>
    <message>
        <source>Rec Types</source>
        <translation>Satztypen</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Datensatztyp</translation>
    </message>
    <message>
        <source>Number of Records</source>
        <translation>Anzahl Datensätze</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation>Zellentext</translation>
    </message>
    <message>
        <source>Save To Grid</source>
        <translation>In Tabelle übernehmen</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Alle Datensätze löschen</translation>
    </message>
    <message>
        <source>   SAVE   RECORD</source>
        <translation>   DATENSATZ   SPEICHERN</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Datei: </translation>
    </message>
</context>
<context>
    <name>gallowsby::frmRemove</name>
    <message>
        <source> Retire A Player</source>
        <translation> Spieler pensionieren</translation>
    </message>
    <message>
        <source>Enter password of player or admin password</source>
        <translation>Passwort des Spielers oder Admin-Passwort eingeben</translation>
    </message>
    <message>
        <source>Retire Player</source>
        <translation>Spieler pensionieren</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Retire</source>
        <translation>Pensionieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmShutdown</name>
    <message>
        <source>Gallowsby is shutting down.....</source>
        <translation>Gallowsby wird beendet.....</translation>
    </message>
    <message>
        <source>Please wait until the saving process is complete</source>
        <translation>Bitte warte, bis das Speichern abgeschlossen ist</translation>
    </message>
    <message>
        <source>An Error Has Occurred!!!</source>
        <translation>Ein Fehler ist aufgetreten!!!</translation>
    </message>
    <message>
        <source>Gallowsby is saving records.....</source>
        <translation>Gallowsby speichert Datensätze.....</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Saving Player List Records</source>
        <translation>Spielerliste wird gespeichert</translation>
    </message>
    <message>
        <source>Saving Statistics</source>
        <translation>Statistik wird gespeichert</translation>
    </message>
    <message>
        <source>Saving Word Profile</source>
        <translation>Wortprofil wird gespeichert</translation>
    </message>
    <message>
        <source>Saving Game File</source>
        <translation>Spieldatei wird gespeichert</translation>
    </message>
    <message>
        <source>Saving to the server</source>
        <translation>Speichern auf dem Server</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmSplash</name>
    <message>
        <source>Version 1.0.0</source>
        <translation>Version 1.0.0</translation>
    </message>
    <message>
        <source>Developed on June 2003</source>
        <translation>Entwickelt im Juni 2003</translation>
    </message>
    <message>
        <source>Made by the Gallowsby developers</source>
        <translation>Von den Gallowsby-Entwicklern</translation>
    </message>
    <message>
        <source>Guess the hidden word one letter at a time before the gallows is built. Every player keeps a password, a history of every word played and statistics in five categories: places, things, phrases, people and sports.</source>
        <translation>Errate das versteckte Wort Buchstabe für Buchstabe, bevor der Galgen steht. Jeder Spieler hat ein eigenes Passwort, einen Verlauf aller gespielten Wörter und eine Statistik in fünf Kategorien: Orte, Dinge, Redewendungen, Personen und Sport.</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmStats</name>
    <message>
        <source>&lt; PLAYER RETIRED &gt;</source>
        <translation>&lt; SPIELER PENSIONIERT &gt;</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>AVERAGES</source>
        <translation>DURCHSCHNITT</translation>
    </message>
    <message>
        <source>Words Won (Saves)</source>
        <translation>Gewonnene Wörter (Siege)</translation>
    </message>
    <message>
        <source>Words Lost (Losses)</source>
        <translation>Verlorene Wörter (Niederlagen)</translation>
    </message>
    <message>
        <source>Gallowsby 2003 Version</source>
        <translation>Gallowsby Version 2003</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmProgress</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Woche ab</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Share won</source>
        <translation>Anteil gewonnen</translation>
    </message>
    <message>
        <source>Games by week</source>
        <translation>Spiele pro Woche</translation>
    </message>
    <message>
        <source>Share won per category</source>
        <translation>Anteil gewonnen je Kategorie</translation>
    </message>
    <message>
        <source>Games with no readable date or result, not counted by week: %1</source>
        <translation>Spiele ohne lesbares Datum oder Ergebnis, nicht nach Woche gezählt: %1</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Noch keine Spiele gespielt.</translation>
    </message>
</context>
<context>
    <name>gallowsby::ClassReportModel</name>
    <message>
        <source>Retired</source>
        <translation>Im Ruhestand</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>Won %</source>
        <translation>% gewonnen</translation>
    </message>
    <message>
        <source>Best at</source>
        <translation>Am besten in</translation>
    </message>
    <message>
        <source>Worst at</source>
        <translation>Am schwächsten in</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmClassReport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The Class at a Glance</source>
        <translation>Die Klasse auf einen Blick</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Players: %1 (retired ones included). Click a column&apos;s heading to sort by it.</source>
        <translation>Spieler: %1 (auch die im Ruhestand). Klicke auf eine Spaltenüberschrift, um danach zu sortieren.</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>%1 is one of the game&apos;s own files: the class report is not written over it. Choose another file.</source>
        <translation>%1 ist eine der Dateien des Spiels: Der Klassenbericht wird nicht darüber geschrieben. Wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>Did Not Save!</source>
        <translation>Nicht gespeichert!</translation>
    </message>
    <message>
        <source>The class report was saved as %1.</source>
        <translation>Der Klassenbericht wurde als %1 gespeichert.</translation>
    </message>
</context>
</TS>
