<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words Won (Saves)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words Lost (Losses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>PLACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHRASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPORTS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Gallowsby is already running for this data folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close it first; this copy ends without reading or writing anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallowsby cannot make sure it is the only copy using this data folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy ends without reading or writing anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have a disk in the disk drive!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many kept copies of this file today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You have played all of the games! Please upload more words from the Main screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games Completed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game news</name>
    <message>
        <source>%1, right, %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, wrong, %2 left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, right. You won! The word is %2. Press Enter for a new word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, wrong. You lost. The word was %2. Press Enter for a new word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New word: %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New word: %1, %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>In The Beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before you can play a game you must create a player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at Player Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create A Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Player -&gt; You can enter a player name only with certain characters. Characters that are not allowed will not be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password -&gt; Enter a password you can easily remember.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retire Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retire Player -&gt; Chose player you would like to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password -&gt; Enter password of player or the admin password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** Only the player that knows their password can delete themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** Once a player is retired they cannot play a game under the retired name as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player -&gt; Select player whose password you would like to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old -&gt; Enter old password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New -&gt; Enter new password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Again -&gt; Enter new password again for verification purposes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** Two players cannot have the same password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** A password keeps players apart at this computer, and the access word keeps the word list tools from players. Neither protects the game&apos;s files: anyone who can read the files of this computer account can read or change them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose: To save all game files now, while the game is open. Most changes are saved the moment they are made: every finished word (won, lost or quit) with the player&apos;s statistics, a new player, a retirement, a password change and every change to the word list. Everything is saved once more when the game is shut down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** When a file cannot be saved (a full disk, a folder you may not write in), the game says so and offers to try again; the change is kept and saved with the next save. Save Continue tries every file again at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>GAME MEMORY </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password does not correlate with player login!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player retired from play, please chose another player!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>&lt;Select Player&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Choose player&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Please enter a password that is greater than three characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the same password twice for verification purposes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password. Password rejected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use only Western European characters here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have entered an invalid character! The character range available to you is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 to 9, a to z, A to Z, [backspace], [underscore], [dash]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name has already been used. Please enter another one!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid player name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been added to the roster. It is important to remember your password. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is used therefore no other player can play under your name, unless you give them your password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have entered an invalid password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Player Added, GO PLAY!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has been updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Change Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you would like to delete this player?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player has been deleted. A delete is translated as an early RETIREMENT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Avg WordLength: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Guesses: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg WrongGuesses: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pct: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pct: %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stores</name>
    <message>
        <source>Unable to save HMPL settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read HMPL settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save HMStats settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read HMStats settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save HMWL settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read HMWL settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save HMGame settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read HMGame settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A record holds text this file cannot keep; the file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 (%2), field %3: &quot;%4&quot; is no counter; it now reads 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not hold whole records. Read: %1. Skipped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file as it was is kept as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file as it was could not be kept aside: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game goes on with what was read; the next save writes only that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words Skipped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from byte %2 on, starting with a NUL byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 after record %2 that do not make a whole record of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallowsby ends now: the changes this session made to them will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot; (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the word file were skipped: they hold letters that the word list cannot hold (Western European letters only). The first is %2. The next save of the word list leaves them out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file cannot be used: %1, holds letters that the word list cannot hold (Western European letters only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Nothing was imported; the word list is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A cell cannot hold a ; (it separates the fields of the file).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cell cannot hold a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; cannot be kept in this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cell cannot be blank: the file could not give the record back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cell must hold a whole number from 0 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only Western European characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid keeps at least one row. Use &quot;Delete All Records&quot; to empty the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save did not occur!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did Not Save!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Text Documents (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file cannot be read as a word list (one word;CATEGORY pair per line). The word list is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallowsby will have to close in order to save new word file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category has to be greater than 3 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A category cannot hold a ; or a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A category has to be selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word has to be at least 3 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word cannot hold a ; or a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word list is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error- Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select word you would like to delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word &lt;%1&gt; was deleted from the list, but the word file could not be saved. Gallowsby tries again at its next save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word &lt;%1&gt; was successfully deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAbout</name>
    <message>
        <source>About Gallowsby 2003 Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some labels were made to resemble hyperlinks to duplicate internet functionality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For updates and new version please visit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallowsby website.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAdd</name>
    <message>
        <source> Add A Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAddWords</name>
    <message>
        <source>Word added to the list, but the word file could not be saved. Gallowsby tries again at its next save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWAITING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH -OR-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD WORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Words - Admin Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaiting next request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Length of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Current Cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 listed words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only Western European characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word successfully added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A category has to be selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmCommonText</name>
    <message>
        <source>Gallowsby Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmGame</name>
    <message>
        <source>New Game??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word to guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THIS CATEGORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERAGES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e also finds é</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plain letter also reveals its accented forms: e reveals é, è, ê and ë; n reveals ñ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain letters reveal accented letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound is on: click to turn it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound is off: click to turn it on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 wrong guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CATEGORY: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word %1 Out Of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Luck %1!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong letters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> You won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> You lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Averages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmMain</name>
    <message>
        <source>PLAY A GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at Player Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at Player Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create A Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retire A Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove/Retire Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load new word version (saved as text file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Gallowsby 2003 Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When game memory reaches 100% please retire most active player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Gallowsby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download more words from the Gallowsby website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Gallowsby</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmPassword</name>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type New Password again to verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmRecordManipulate</name>
    <message>
        <source>TESTING PURPOSES ONLY!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Formats - TESTING PURPOSES ONLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note, the application is not errorproofed for this type of user intervention. This model is made for testing purposes only. It is recommended to save original files before they are tampered with. Editing data could contaminate data and destroy information. Be sure you know what you are doing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   SAVE   RECORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmRemove</name>
    <message>
        <source> Retire A Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password of player or admin password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retire Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmShutdown</name>
    <message>
        <source>Gallowsby is shutting down.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the saving process is complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Error Has Occurred!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallowsby is saving records.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Player List Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Word Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Game File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmSplash</name>
    <message>
        <source>Version 1.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed on June 2003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Gallowsby developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess the hidden word one letter at a time before the gallows is built. Every player keeps a password, a history of every word played and statistics in five categories: places, things, phrases, people and sports.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallowsby::frmStats</name>
    <message>
        <source>&lt; PLAYER RETIRED &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERAGES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words Won (Saves)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words Lost (Losses)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
