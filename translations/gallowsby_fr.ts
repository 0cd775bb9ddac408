<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Words Won (Saves)</source>
        <translation>Mots gagnés (sauvés)</translation>
    </message>
    <message>
        <source>Words Lost (Losses)</source>
        <translation>Mots perdus (pendus)</translation>
    </message>
    <message>
        <source>Rec Types</source>
        <translation>Types de fiche</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Type de fiche</translation>
    </message>
    <message>
        <source>Number of Records</source>
        <translation>Nombre de fiches</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>PLACE</source>
        <translation>LIEU</translation>
    </message>
    <message>
        <source>THING</source>
        <translation>OBJET</translation>
    </message>
    <message>
        <source>PHRASE</source>
        <translation>EXPRESSION</translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation>PERSONNES</translation>
    </message>
    <message>
        <source>SPORTS</source>
        <translation>SPORTS</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a link that another user made: nothing is written through it. Remove it, or ask whoever made it.</source>
        <translation>%1 est un lien créé par un autre utilisateur : rien n&apos;est écrit à travers lui. Supprimez-le, ou demandez à qui l&apos;a créé.</translation>
    </message>
    <message>
        <source>Gallowsby is already running for this data folder:</source>
        <translation>Gallowsby est déjà ouvert pour ce dossier de données :</translation>
    </message>
    <message>
        <source>Close it first; this copy ends without reading or writing anything.</source>
        <translation>Ferme-le d&apos;abord ; ce nouveau lancement s&apos;arrête sans rien lire ni écrire.</translation>
    </message>
    <message>
        <source>Gallowsby cannot make sure it is the only copy using this data folder:</source>
        <translation>Gallowsby ne peut pas vérifier qu&apos;il est le seul à utiliser ce dossier de données :</translation>
    </message>
    <message>
        <source>This copy ends without reading or writing anything.</source>
        <translation>Ce lancement s&apos;arrête sans rien lire ni écrire.</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>Le fichier a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>You don&apos;t have a disk in the disk drive!!</source>
        <translation>Il n&apos;y a pas de disque dans le lecteur !!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Unable to save </source>
        <translation>Impossible d&apos;enregistrer </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>too many kept copies of this file today</source>
        <translation>trop de copies de ce fichier conservées aujourd&apos;hui</translation>
    </message>
    <message>
        <source>The folder cannot be written in, so the file is written in place: it was left as it was.</source>
        <translation>Le dossier n&apos;est pas accessible en écriture, le fichier est donc écrit sur place : il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Gallowsby cannot make its data folder:</source>
        <translation>Gallowsby ne peut pas créer son dossier de données :</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>%1 n&apos;a pas pu être créé : %2</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You have played all of the games! Please upload more words from the Main screen.</source>
        <translation>Tu as joué toutes les parties ! Charge d&apos;autres mots depuis l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Games Completed!</source>
        <translation>Parties terminées !</translation>
    </message>
    <message>
        <source>You have played all of the words in the category %1! Would you like a word of any category?</source>
        <translation>Tu as joué tous les mots de la catégorie %1 ! Veux-tu un mot de n&apos;importe quelle catégorie ?</translation>
    </message>
    <message>
        <source>Category Completed!</source>
        <translation>Catégorie terminée !</translation>
    </message>
</context>
<context>
    <name>Game news</name>
    <message>
        <source>%1, right, %2: %3.</source>
        <translation>%1, juste, %2 : %3.</translation>
    </message>
    <message>
        <source>%1, wrong, %2 left.</source>
        <translation>%1, faux, il te reste %2.</translation>
    </message>
    <message>
        <source>%1, right. You won! The word is %2. Press Enter for a new word.</source>
        <translation>%1, juste. Tu as gagné ! Le mot est %2. Appuie sur Entrée pour un nouveau mot.</translation>
    </message>
    <message>
        <source>%1, wrong. You lost. The word was %2. Press Enter for a new word.</source>
        <translation>%1, faux. Tu as perdu. Le mot était %2. Appuie sur Entrée pour un nouveau mot.</translation>
    </message>
    <message>
        <source>New word: %1, %2.</source>
        <translation>Nouveau mot : %1, %2.</translation>
    </message>
    <message>
        <source>New word: %1, %2 in %3.</source>
        <translation>Nouveau mot : %1, %2 en %3.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 lettre</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 lettres</translation>
    </message>
    <message>
        <source>%1 wrong guess</source>
        <translation>%1 erreur</translation>
    </message>
    <message>
        <source>%1 wrong guesses</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 mot</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>In The Beginning</source>
        <translation>Pour commencer</translation>
    </message>
    <message>
        <source>Before you can play a game you must create a player.</source>
        <translation>Avant de jouer, tu dois créer un joueur.</translation>
    </message>
    <message>
        <source>Look at Player Stats</source>
        <translation>Voir les stats du joueur</translation>
    </message>
    <message>
        <source>Create A Player</source>
        <translation>Créer un joueur</translation>
    </message>
    <message>
        <source>New Player -&gt; You can enter a player name only with certain characters. Characters that are not allowed will not be displayed.</source>
        <translation>Nouveau joueur -&gt; Le nom du joueur n&apos;accepte que certains caractères. Les caractères non autorisés ne s&apos;affichent pas.</translation>
    </message>
    <message>
        <source>Password -&gt; Enter a password you can easily remember.</source>
        <translation>Mot de passe -&gt; Saisis un mot de passe facile à retenir.</translation>
    </message>
    <message>
        <source>Retire Player</source>
        <translation>Retirer un joueur</translation>
    </message>
    <message>
        <source>Retire Player -&gt; Chose player you would like to delete.</source>
        <translation>Joueur à retirer -&gt; Choisis le joueur que tu veux supprimer.</translation>
    </message>
    <message>
        <source>Password -&gt; Enter password of player or the admin password.</source>
        <translation>Mot de passe -&gt; Saisis le mot de passe du joueur ou celui de l&apos;administrateur.</translation>
    </message>
    <message>
        <source>*** Only the player that knows their password can delete themselves.</source>
        <translation>*** Un joueur ne peut se supprimer lui-même que s&apos;il connaît son mot de passe.</translation>
    </message>
    <message>
        <source>*** Once a player is retired they cannot play a game under the retired name as well.</source>
        <translation>*** Une fois retiré, un joueur ne peut plus jouer sous ce nom.</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Player -&gt; Select player whose password you would like to change.</source>
        <translation>Joueur -&gt; Choisis le joueur dont tu veux changer le mot de passe.</translation>
    </message>
    <message>
        <source>Old -&gt; Enter old password.</source>
        <translation>Ancien -&gt; Saisis l&apos;ancien mot de passe.</translation>
    </message>
    <message>
        <source>New -&gt; Enter new password.</source>
        <translation>Nouveau -&gt; Saisis le nouveau mot de passe.</translation>
    </message>
    <message>
        <source>New Again -&gt; Enter new password again for verification purposes.</source>
        <translation>Confirmation -&gt; Saisis encore une fois le nouveau mot de passe pour vérification.</translation>
    </message>
    <message>
        <source>*** Two players cannot have the same password.</source>
        <translation>*** Deux joueurs ne peuvent pas avoir le même mot de passe.</translation>
    </message>
    <message>
        <source>Save Continue</source>
        <translation>Enregistrer et continuer</translation>
    </message>
    <message>
        <source>Purpose: To save all game files now, while the game is open. Most changes are saved the moment they are made: every finished word (won, lost or quit) with the player&apos;s statistics, a new player, a retirement, a password change and every change to the word list. Everything is saved once more when the game is shut down.</source>
        <translation>But : enregistrer tout de suite tous les fichiers du jeu, sans le fermer. La plupart des changements sont enregistrés dès qu&apos;ils sont faits : chaque mot terminé (gagné, perdu ou abandonné) avec les statistiques du joueur, un nouveau joueur, un joueur retiré, un changement de mot de passe et chaque modification de la liste de mots. Tout est enregistré une dernière fois à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>*** When a file cannot be saved (a full disk, a folder you may not write in), the game says so and offers to try again; the change is kept and saved with the next save. Save Continue tries every file again at once.</source>
        <translation>*** Quand un fichier ne peut pas être enregistré (disque plein, dossier où tu n&apos;as pas le droit d&apos;écrire), le jeu te le signale et propose de réessayer ; le changement est conservé et sera enregistré au prochain enregistrement. &quot;Enregistrer et continuer&quot; réessaie aussitôt tous les fichiers.</translation>
    </message>
    <message>
        <source>Invalid URL address!</source>
        <translation>Adresse URL non valide !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Unable to open file!</source>
        <translation>Impossible d&apos;ouvrir le fichier !</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>GAME MEMORY </source>
        <translation>MÉMOIRE DU JEU </translation>
    </message>
    <message>
        <source>Word Version </source>
        <translation>Version des mots </translation>
    </message>
    <message>
        <source>Password does not correlate with player login!</source>
        <translation>Le mot de passe ne correspond pas à ce joueur !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Player retired from play, please chose another player!</source>
        <translation>Ce joueur est retiré du jeu, choisis un autre joueur !</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>&lt;Select Player&gt;</source>
        <translation>&lt;Choisis un joueur&gt;</translation>
    </message>
    <message>
        <source>&lt;Choose player&gt;</source>
        <translation>&lt;Choisis un joueur&gt;</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Please enter a password that is greater than three characters!</source>
        <translation>Saisis un mot de passe de plus de trois caractères !</translation>
    </message>
    <message>
        <source>Please enter the same password twice for verification purposes!</source>
        <translation>Saisis deux fois le même mot de passe pour vérification !</translation>
    </message>
    <message>
        <source>Invalid password. Password rejected!</source>
        <translation>Mot de passe non valide. Mot de passe refusé !</translation>
    </message>
    <message>
        <source>Please use only Western European characters here.</source>
        <translation>Utilise uniquement des caractères d&apos;Europe occidentale ici.</translation>
    </message>
    <message>
        <source>You have entered an invalid character! The character range available to you is: </source>
        <translation>Tu as saisi un caractère non autorisé ! Les caractères autorisés sont : </translation>
    </message>
    <message>
        <source>0 to 9, a to z, A to Z, [backspace], [underscore], [dash]</source>
        <translation>0 à 9, a à z, A à Z, [retour arrière], [tiret bas], [tiret]</translation>
    </message>
    <message>
        <source>That name has already been used. Please enter another one!</source>
        <translation>Ce nom est déjà pris. Choisis-en un autre !</translation>
    </message>
    <message>
        <source>Please enter a valid player name!</source>
        <translation>Saisis un nom de joueur valide !</translation>
    </message>
    <message>
        <source>You have been added to the roster. It is important to remember your password. </source>
        <translation>Ton nom a été ajouté à la liste des joueurs. Retiens bien ton mot de passe. </translation>
    </message>
    <message>
        <source>The password is used therefore no other player can play under your name, unless you give them your password!</source>
        <translation>Ton mot de passe empêche les autres joueurs de jouer sous ton nom, sauf si tu le leur donnes !</translation>
    </message>
    <message>
        <source>You have entered an invalid password!</source>
        <translation>Tu as saisi un mot de passe non valide !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>New Player Added, GO PLAY!</source>
        <translation>Nouveau joueur ajouté, À TOI DE JOUER !</translation>
    </message>
    <message>
        <source>Your password has been updated!</source>
        <translation>Ton mot de passe a été modifié !</translation>
    </message>
    <message>
        <source>Password Change Complete!</source>
        <translation>Mot de passe changé !</translation>
    </message>
    <message>
        <source>Are you sure you would like to delete this player?</source>
        <translation>Veux-tu vraiment supprimer ce joueur ?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Player has been deleted. A delete is translated as an early RETIREMENT!</source>
        <translation>Le joueur a été supprimé. Une suppression compte comme une RETRAITE anticipée !</translation>
    </message>
    <message>
        <source>Player Deleted!</source>
        <translation>Joueur supprimé !</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Avg WordLength: </source>
        <translation>Long. moy. : </translation>
    </message>
    <message>
        <source>Avg Guesses: </source>
        <translation>Essais moy. : </translation>
    </message>
    <message>
        <source>Avg WrongGuesses: </source>
        <translation>Erreurs moy. : </translation>
    </message>
    <message>
        <source>Saves: </source>
        <translation>Sauvés : </translation>
    </message>
    <message>
        <source>Losses: </source>
        <translation>Pendus : </translation>
    </message>
    <message>
        <source>Pct: </source>
        <translation>Taux : </translation>
    </message>
    <message>
        <source>Pct: %</source>
        <translation>Taux : %</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>The classroom in %1 is not set up for this connection. Please ask your teacher to run: gallowsby --setup-classroom</source>
        <translation>La classe de %1 n&apos;est pas préparée pour cette connexion. Demandez à votre professeur de lancer : gallowsby --setup-classroom</translation>
    </message>
    <message>
        <source>Only the teacher&apos;s connection may change the word list or edit the records in %1. Please ask your teacher.</source>
        <translation>Seule la connexion du professeur peut changer la liste de mots ou modifier les fiches de %1. Demandez à votre professeur.</translation>
    </message>
    <message>
        <source>Another computer has just added a player by that name. Please choose another name!</source>
        <translation>Un autre ordinateur vient d&apos;ajouter un joueur de ce nom. Choisissez un autre nom !</translation>
    </message>
    <message>
        <source>The roster in %1 is full.</source>
        <translation>La liste des joueurs de %1 est pleine.</translation>
    </message>
    <message>
        <source>The password was changed on another computer. Please log in again!</source>
        <translation>Le mot de passe a été changé sur un autre ordinateur. Reconnectez-vous !</translation>
    </message>
    <message>
        <source>The word list was changed on another computer: this word was not counted.</source>
        <translation>La liste de mots a été changée sur un autre ordinateur : ce mot n&apos;a pas été compté.</translation>
    </message>
    <message>
        <source>The game memory of %1 is full.</source>
        <translation>La mémoire des parties de %1 est pleine.</translation>
    </message>
    <message>
        <source>The last active player cannot retire.</source>
        <translation>Le dernier joueur actif ne peut pas se retirer.</translation>
    </message>
    <message>
        <source>%1 refused the change:</source>
        <translation>%1 a refusé la modification :</translation>
    </message>
    <message>
        <source>Setting up a classroom needs the connection of the owner of the records in %1.</source>
        <translation>Préparer une classe demande la connexion du propriétaire des fiches de %1.</translation>
    </message>
    <message>
        <source>There is no role %1 in %2. Make it first, for instance with: createuser --pwprompt %1</source>
        <translation>Il n&apos;y a pas de rôle %1 dans %2. Créez-le d&apos;abord, par exemple avec : createuser --pwprompt %1</translation>
    </message>
    <message>
        <source>The role %1 may change the records itself (it is the owner, a member of the owner, a superuser or may make roles): pupils need a role of their own.</source>
        <translation>Le rôle %1 peut modifier les fiches lui-même (il en est le propriétaire, membre du propriétaire, superutilisateur ou peut créer des rôles) : les élèves ont besoin d&apos;un rôle à eux.</translation>
    </message>
    <message>
        <source>The role %1 still has rights of its own in %2 (given to PUBLIC or through another role): please take them away and run this again.</source>
        <translation>Le rôle %1 a encore des droits propres dans %2 (donnés à PUBLIC ou par un autre rôle) : retirez-les et relancez.</translation>
    </message>
    <message>
        <source>The server holds more than %1 records in one store.</source>
        <translation>Le serveur contient plus de %1 fiches dans une même liste.</translation>
    </message>
    <message>
        <source>The roster is full: it holds %1 players.</source>
        <translation>La liste des joueurs est pleine : elle compte %1 joueurs.</translation>
    </message>
    <message>
        <source>Another computer has just added a player named %1. Please choose another name!</source>
        <translation>Un autre ordinateur vient d&apos;ajouter un joueur nommé %1. Choisis un autre nom !</translation>
    </message>
    <message>
        <source>Another player has just chosen that password on another computer. Please choose another one!</source>
        <translation>Un autre joueur vient de choisir ce mot de passe sur un autre ordinateur. Choisis-en un autre !</translation>
    </message>
    <message>
        <source>The roster was just changed on another computer. Please enter the password again!</source>
        <translation>La liste des joueurs vient de changer sur un autre ordinateur. Saisis de nouveau le mot de passe !</translation>
    </message>
    <message>
        <source>The database setting for %1 holds a password. Gallowsby keeps no database password: put it in ~/.pgpass or a service file, or use peer or certificate authentication.</source>
        <translation>Le réglage de base de données pour %1 contient un mot de passe. Gallowsby ne garde aucun mot de passe de base de données : mets-le dans ~/.pgpass ou dans un fichier de service, ou utilise l&apos;authentification par pair ou par certificat.</translation>
    </message>
    <message>
        <source>Unable to reach %1: out of memory.</source>
        <translation>Impossible de joindre %1 : mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Unable to reach %1:</source>
        <translation>Impossible de joindre %1 :</translation>
    </message>
    <message>
        <source>The records in %1 have layout %2, newer than this Gallowsby knows (layout %3). Please install the newer Gallowsby on this computer; nothing was changed.</source>
        <translation>Les fiches de %1 sont au format %2, plus récent que ce que connaît ce Gallowsby (format %3). Installe la version plus récente de Gallowsby sur cet ordinateur ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Unable to set up the records in %1:</source>
        <translation>Impossible de préparer les fiches de %1 :</translation>
    </message>
    <message>
        <source>Unable to read the records in %1:</source>
        <translation>Impossible de lire les fiches de %1 :</translation>
    </message>
    <message>
        <source>Unable to save to %1:</source>
        <translation>Impossible d&apos;enregistrer sur %1 :</translation>
    </message>
    <message>
        <source>The records in %1 are not empty; an import goes into an empty database only.</source>
        <translation>Les fiches de %1 ne sont pas vides ; une importation se fait uniquement dans une base vide.</translation>
    </message>
    <message>
        <source>Unable to import into %1:</source>
        <translation>Impossible d&apos;importer dans %1 :</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>An error has occurred!</source>
        <translation>Une erreur s&apos;est produite !</translation>
    </message>
</context>
<context>
    <name>Stores</name>
    <message>
        <source>Unable to save HMPL settings!</source>
        <translation>Impossible d&apos;enregistrer les paramètres HMPL !</translation>
    </message>
    <message>
        <source>Unable to read HMPL settings!</source>
        <translation>Impossible de lire les paramètres HMPL !</translation>
    </message>
    <message>
        <source>Unable to save HMStats settings!</source>
        <translation>Impossible d&apos;enregistrer les paramètres HMStats !</translation>
    </message>
    <message>
        <source>Unable to read HMStats settings!</source>
        <translation>Impossible de lire les paramètres HMStats !</translation>
    </message>
    <message>
        <source>Unable to save HMWL settings!</source>
        <translation>Impossible d&apos;enregistrer les paramètres HMWL !</translation>
    </message>
    <message>
        <source>Unable to read HMWL settings!</source>
        <translation>Impossible de lire les paramètres HMWL !</translation>
    </message>
    <message>
        <source>Unable to save HMGame settings!</source>
        <translation>Impossible d&apos;enregistrer les paramètres HMGame !</translation>
    </message>
    <message>
        <source>Unable to read HMGame settings!</source>
        <translation>Impossible de lire les paramètres HMGame !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>A record holds text this file cannot keep; the file was not changed.</source>
        <translation>Une fiche contient du texte que ce fichier ne peut pas garder ; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>record %1 (%2), field %3: &quot;%4&quot; is no counter; it now reads 0</source>
        <translation>fiche %1 (%2), champ %3 : &quot;%4&quot; n&apos;est pas un compteur ; il est remis à 0</translation>
    </message>
    <message>
        <source>does not hold whole records. Read: %1. Skipped:</source>
        <translation>ne contient pas que des fiches complètes. Lu : %1. Ignoré :</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation>- et encore %1</translation>
    </message>
    <message>
        <source>The file as it was is kept as</source>
        <translation>Le fichier d&apos;origine est conservé sous le nom</translation>
    </message>
    <message>
        <source>The file as it was could not be kept aside: </source>
        <translation>Le fichier d&apos;origine n&apos;a pas pu être mis de côté : </translation>
    </message>
    <message>
        <source>The game goes on with what was read; the next save writes only that.</source>
        <translation>Le jeu continue avec ce qui a été lu ; le prochain enregistrement n&apos;écrira que cela.</translation>
    </message>
    <message>
        <source>Damaged File!</source>
        <translation>Fichier endommagé !</translation>
    </message>
    <message>
        <source>Words Skipped!</source>
        <translation>Mots ignorés !</translation>
    </message>
    <message>
        <source>%1 from byte %2 on, starting with a NUL byte</source>
        <translation>%1 à partir de l&apos;octet %2, en commençant par un octet NUL</translation>
    </message>
    <message>
        <source>%1 after record %2 that do not make a whole record of %3</source>
        <translation>%1 après la fiche %2, sans former une fiche complète de %3 champs</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>Ces fichiers n&apos;ont pas pu être enregistrés :</translation>
    </message>
    <message>
        <source>Gallowsby ends now: the changes this session made to them will be lost.</source>
        <translation>Gallowsby se ferme maintenant : les changements apportés à ces fichiers pendant cette session seront perdus.</translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot; (</source>
        <translation>ligne %1, &quot;%2&quot; (</translation>
    </message>
    <message>
        <source>%1 of the word file were skipped: they hold letters that the word list cannot hold (Western European letters only). The first is %2. The next save of the word list leaves them out.</source>
        <translation>Le jeu a ignoré %1 du fichier de mots à cause de lettres que la liste de mots ne peut pas garder (lettres d&apos;Europe occidentale uniquement). La première est la %2. Le prochain enregistrement de la liste de mots les laissera de côté.</translation>
    </message>
    <message>
        <source>That file cannot be used: %1, holds letters that the word list cannot hold (Western European letters only)</source>
        <translation>Ce fichier est inutilisable : la %1, contient des lettres que la liste de mots ne peut pas garder (lettres d&apos;Europe occidentale uniquement)</translation>
    </message>
    <message>
        <source>. Nothing was imported; the word list is unchanged.</source>
        <translation>. Rien n&apos;a été importé ; la liste de mots n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 fiche</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 fiches</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>%1 champ</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 champs</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>, as do %1 other line</source>
        <translation>, tout comme %1 autre ligne</translation>
    </message>
    <message>
        <source>, as do %1 other lines</source>
        <translation>, tout comme %1 autres lignes</translation>
    </message>
    <message>
        <source>These changes could not be sent to %1.</source>
        <translation>Ces modifications n&apos;ont pas pu être envoyées à %1.</translation>
    </message>
    <message>
        <source>Gallowsby ends now: they will be lost.</source>
        <translation>Gallowsby se ferme maintenant : elles seront perdues.</translation>
    </message>
    <message>
        <source>No whole record was read, so the game goes on with the %1 it held before; the next save writes those.</source>
        <translation>Aucun enregistrement complet n&apos;a été lu : le jeu garde ce qu&apos;il avait avant (%1) ; le prochain enregistrement écrit cela.</translation>
    </message>
    <message>
        <source>No whole record was read, so the game goes on with the %1 it held before, with what was read (%2) at the start of the first; the next save writes those.</source>
        <translation>Aucun enregistrement complet n&apos;a été lu : le jeu garde ce qu&apos;il avait avant (%1), avec ce qui a été lu (%2) au début du premier ; le prochain enregistrement écrit cela.</translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot;: a line without a category</source>
        <translation>ligne %1, &quot;%2&quot; : une ligne sans catégorie</translation>
    </message>
    <message>
        <source>That file cannot be used: line %1, &quot;%2&quot;, does not hold exactly one word and one category (word;CATEGORY). Nothing was imported; the word list is unchanged.</source>
        <translation>Ce fichier ne peut pas être utilisé : la ligne %1, &quot;%2&quot;, ne contient pas exactement un mot et une catégorie (mot;CATÉGORIE). Rien n&apos;a été importé ; la liste de mots est inchangée.</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A cell cannot hold a ; (it separates the fields of the file).</source>
        <translation>Une cellule ne peut pas contenir de ; (il sépare les champs du fichier).</translation>
    </message>
    <message>
        <source>A cell cannot hold a line break.</source>
        <translation>Une cellule ne peut pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; cannot be kept in this file.</source>
        <translation>Le caractère &apos;%1&apos; ne peut pas être gardé dans ce fichier.</translation>
    </message>
    <message>
        <source>The %1 cell cannot be blank: the file could not give the record back.</source>
        <translation>La cellule %1 ne peut pas être vide : le fichier ne pourrait pas restituer la fiche.</translation>
    </message>
    <message>
        <source>The %1 cell must hold a whole number from 0 to %2.</source>
        <translation>La cellule %1 doit contenir un nombre entier de 0 à %2.</translation>
    </message>
    <message>
        <source>Use only Western European characters.</source>
        <translation>Utilise uniquement des caractères d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>The grid keeps at least one row. Use &quot;Delete All Records&quot; to empty the table.</source>
        <translation>La grille garde au moins une ligne. Utilise &quot;Supprimer toutes les fiches&quot; pour vider le tableau.</translation>
    </message>
    <message>
        <source>A save did not occur!</source>
        <translation>L&apos;enregistrement n&apos;a pas eu lieu !</translation>
    </message>
    <message>
        <source>Did Not Save!</source>
        <translation>Non enregistré !</translation>
    </message>
    <message>
        <source>Record Saved!</source>
        <translation>Fiche enregistrée !</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Enregistré !</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Text Documents (*.txt)</source>
        <translation>Documents texte (*.txt)</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>That file cannot be read as a word list (one word;CATEGORY pair per line). The word list is unchanged.</source>
        <translation>Ce fichier ne peut pas être lu comme une liste de mots (une paire mot;CATÉGORIE par ligne). La liste de mots n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>Gallowsby will have to close in order to save new word file!</source>
        <translation>Gallowsby doit se fermer pour enregistrer le nouveau fichier de mots !</translation>
    </message>
    <message>
        <source>Save Changes!</source>
        <translation>Enregistrer les changements !</translation>
    </message>
    <message>
        <source>Category has to be greater than 3 characters</source>
        <translation>La catégorie doit faire plus de 3 caractères</translation>
    </message>
    <message>
        <source>A category cannot hold a ; or a line break</source>
        <translation>Une catégorie ne peut pas contenir de ; ni de saut de ligne</translation>
    </message>
    <message>
        <source>A category has to be selected</source>
        <translation>Tu dois choisir une catégorie</translation>
    </message>
    <message>
        <source>Word has to be at least 3 characters</source>
        <translation>Le mot doit faire au moins 3 caractères</translation>
    </message>
    <message>
        <source>A word cannot hold a ; or a line break</source>
        <translation>Un mot ne peut pas contenir de ; ni de saut de ligne</translation>
    </message>
    <message>
        <source>Word already exists</source>
        <translation>Ce mot existe déjà</translation>
    </message>
    <message>
        <source>The word list is full</source>
        <translation>La liste de mots est pleine</translation>
    </message>
    <message>
        <source>Category already exists!</source>
        <translation>Cette catégorie existe déjà !</translation>
    </message>
    <message>
        <source>Error- Failure!</source>
        <translation>Erreur - Échec !</translation>
    </message>
    <message>
        <source>Category added!</source>
        <translation>Catégorie ajoutée !</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Please select word you would like to delete!</source>
        <translation>Choisis le mot que tu veux supprimer !</translation>
    </message>
    <message>
        <source>Word &lt;%1&gt; was deleted from the list, but the word file could not be saved. Gallowsby tries again at its next save.</source>
        <translation>Le mot &lt;%1&gt; a été supprimé de la liste, mais le fichier de mots n&apos;a pas pu être enregistré. Gallowsby réessaiera au prochain enregistrement.</translation>
    </message>
    <message>
        <source>Word &lt;%1&gt; was successfully deleted!</source>
        <translation>Le mot &lt;%1&gt; a bien été supprimé !</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAbout</name>
    <message>
        <source>About Gallowsby 2003 Version</source>
        <translation>À propos de Gallowsby version 2003</translation>
    </message>
    <message>
        <source>Version 1.0.0</source>
        <translation>Version 1.0.0</translation>
    </message>
    <message>
        <source>Some labels were made to resemble hyperlinks to duplicate internet functionality.</source>
        <translation>Certains libellés ressemblent à des liens hypertexte pour imiter une page web.</translation>
    </message>
    <message>
        <source>For updates and new version please visit </source>
        <translation>Mises à jour et nouvelles versions sur le </translation>
    </message>
    <message>
        <source>Gallowsby website.</source>
        <translation>site web de Gallowsby.</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAdd</name>
    <message>
        <source> Add A Player</source>
        <translation> Ajouter un joueur</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password Again</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAddWords</name>
    <message>
        <source>Word added to the list, but the word file could not be saved. Gallowsby tries again at its next save.</source>
        <translation>Mot ajouté à la liste, mais le fichier de mots n&apos;a pas pu être enregistré. Gallowsby réessaiera au prochain enregistrement.</translation>
    </message>
    <message>
        <source>AWAITING</source>
        <translation>EN ATTENTE</translation>
    </message>
    <message>
        <source>SEARCH -OR-</source>
        <translation>VÉRIFIE -OU-</translation>
    </message>
    <message>
        <source>ADD WORD</source>
        <translation>AJOUTE MOT</translation>
    </message>
    <message>
        <source>FOUND</source>
        <translation>TROUVÉ</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NON TROUVÉ</translation>
    </message>
    <message>
        <source>FAILURE</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>RÉUSSI</translation>
    </message>
    <message>
        <source>Add Words - Admin Control</source>
        <translation>Ajout de mots - Administration</translation>
    </message>
    <message>
        <source>Awaiting next request</source>
        <translation>En attente de la prochaine demande</translation>
    </message>
    <message>
        <source>Word Length of %1</source>
        <translation>Longueur du mot : %1</translation>
    </message>
    <message>
        <source>Delete Cat</source>
        <translation>Suppr. cat.</translation>
    </message>
    <message>
        <source>Add Cat</source>
        <translation>Ajout cat.</translation>
    </message>
    <message>
        <source>Show Current Cat</source>
        <translation>Voir cat. actuelle</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Suppr. mot</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Voir tout</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Ajout mot</translation>
    </message>
    <message>
        <source>%1 total words</source>
        <translation>%1 mots au total</translation>
    </message>
    <message>
        <source>%1 categories</source>
        <translation>%1 catégories</translation>
    </message>
    <message>
        <source>%1 listed words</source>
        <translation>%1 mots affichés</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Statut : </translation>
    </message>
    <message>
        <source>Use only Western European characters</source>
        <translation>Utilise uniquement des caractères d&apos;Europe occidentale</translation>
    </message>
    <message>
        <source>Word successfully added</source>
        <translation>Mot ajouté avec succès</translation>
    </message>
    <message>
        <source>A category has to be selected</source>
        <translation>Tu dois choisir une catégorie</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmCommonText</name>
    <message>
        <source>Gallowsby Help</source>
        <translation>Aide de Gallowsby</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmGame</name>
    <message>
        <source>Any category</source>
        <translation>Toutes catégories</translation>
    </message>
    <message>
        <source>Category to practise:</source>
        <translation>Catégorie à travailler :</translation>
    </message>
    <message>
        <source>The category of the next word</source>
        <translation>La catégorie du prochain mot</translation>
    </message>
    <message>
        <source>New Game??</source>
        <translation>Rejouer ??</translation>
    </message>
    <message>
        <source>The word to guess</source>
        <translation>Le mot à deviner</translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation>GLOBAL</translation>
    </message>
    <message>
        <source>THIS CATEGORY</source>
        <translation>CETTE CATÉGORIE</translation>
    </message>
    <message>
        <source>AVERAGES</source>
        <translation>MOYENNES</translation>
    </message>
    <message>
        <source>e also finds é</source>
        <translation>e trouve aussi é</translation>
    </message>
    <message>
        <source>A plain letter also reveals its accented forms: e reveals é, è, ê and ë; n reveals ñ</source>
        <translation>Une lettre simple révèle aussi ses formes accentuées : e révèle é, è, ê et ë ; n révèle ñ</translation>
    </message>
    <message>
        <source>Plain letters reveal accented letters</source>
        <translation>Les lettres simples révèlent les lettres accentuées</translation>
    </message>
    <message>
        <source>Sound is on: click to turn it off</source>
        <translation>Son activé : clique pour le couper</translation>
    </message>
    <message>
        <source>Sound is off: click to turn it on</source>
        <translation>Son coupé : clique pour l&apos;activer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>coupé</translation>
    </message>
    <message>
        <source>%1 of %2 wrong guesses</source>
        <translation>Erreurs : %1 sur %2</translation>
    </message>
    <message>
        <source>CATEGORY: </source>
        <translation>CATÉGORIE : </translation>
    </message>
    <message>
        <source>Word %1 Out Of %2</source>
        <translation>Mot %1 sur %2</translation>
    </message>
    <message>
        <source>Good Luck %1!!!</source>
        <translation>Bonne chance %1 !!!</translation>
    </message>
    <message>
        <source>Wrong letters: </source>
        <translation>Mauvaises lettres : </translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>No game</source>
        <translation>Pas de partie</translation>
    </message>
    <message>
        <source> You won.</source>
        <translation> Tu as gagné.</translation>
    </message>
    <message>
        <source> You lost.</source>
        <translation> Tu as perdu.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>This category</source>
        <translation>Cette catégorie</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Moyennes</translation>
    </message>
    <message>
        <source>WRONG LETTERS</source>
        <translation>LETTRES FAUSSES</translation>
    </message>
    <message>
        <source>YOU WON!!!</source>
        <translation>GAGNÉ !!!</translation>
    </message>
    <message>
        <source>YOU LOST!!!</source>
        <translation>PERDU !!!</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>Gallowsby 2003 Version</source>
        <translation>Gallowsby version 2003</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmMain</name>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>The class at a glance: every player&apos;s results, saved as CSV on request</source>
        <translation>La classe en un coup d&apos;œil : les résultats de chaque joueur, enregistrables en CSV</translation>
    </message>
    <message>
        <source>PLAY A GAME</source>
        <translation>JOUER UNE PARTIE</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jouer une partie</translation>
    </message>
    <message>
        <source>Look at Player Stats</source>
        <translation>Voir les stats du joueur</translation>
    </message>
    <message>
        <source>Look at Player Statistics</source>
        <translation>Voir les statistiques du joueur</translation>
    </message>
    <message>
        <source>Create A Player</source>
        <translation>Créer un joueur</translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Retire A Player</source>
        <translation>Retirer un joueur</translation>
    </message>
    <message>
        <source>Remove/Retire Player</source>
        <translation>Supprimer/retirer un joueur</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Load Words</source>
        <translation>Charger des mots</translation>
    </message>
    <message>
        <source>Load new word version (saved as text file)</source>
        <translation>Charger une nouvelle version des mots (fichier texte)</translation>
    </message>
    <message>
        <source> Gallowsby 2003 Version</source>
        <translation> Gallowsby version 2003</translation>
    </message>
    <message>
        <source>Select Player</source>
        <translation>Choisis un joueur</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisis ton mot de passe</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Potence</translation>
    </message>
    <message>
        <source>When game memory reaches 100% please retire most active player</source>
        <translation>Quand la mémoire du jeu atteint 100 %, retire le joueur le plus actif</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Gallowsby</source>
        <translation>À propos de Gallowsby</translation>
    </message>
    <message>
        <source>Download Words</source>
        <translation>Télécharger des mots</translation>
    </message>
    <message>
        <source>Download more words from the Gallowsby website</source>
        <translation>Télécharger d&apos;autres mots depuis le site web de Gallowsby</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Add Words</source>
        <translation>Ajouter des mots</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Enregistrer et continuer</translation>
    </message>
    <message>
        <source>Save Gallowsby</source>
        <translation>Enregistrer le jeu</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmPassword</name>
    <message>
        <source>Old</source>
        <translation>Ancien</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>New Again</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Type New Password again to verify</source>
        <translation>Retape le nouveau mot de passe pour vérifier</translation>
    </message>
    <message>
        <source> Change Password</source>
        <translation> Changer le mot de passe</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmRecordManipulate</name>
    <message>
        <source>TESTING PURPOSES ONLY!!!</source>
        <translation>RÉSERVÉ AUX TESTS !!!</translation>
    </message>
    <message>
        <source>Data Formats - TESTING PURPOSES ONLY</source>
        <translation>Formats de données - RÉSERVÉ AUX TESTS</translation>
    </message>
    <message>
        <source>Please note, the application is not errorproofed for this type of user intervention. This model is made for testing purposes only. It is recommended to save original files before they are tampered with. Editing data could contaminate data and destroy information. Be sure you know what you are doing.</source>
        <translation>Attention : l&apos;application n&apos;est pas protégée contre ce genre d&apos;intervention. Cet outil sert uniquement aux tests. Il est conseillé de sauvegarder les fichiers d&apos;origine avant d&apos;y toucher. Modifier les données peut les corrompre et détruire des informations. Assure-toi de savoir ce que tu fais.</translation>
    </message>
    <message>
        <source>Rec Types</source>
        <translation>Types de fiche</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Type de fiche</translation>
    </message>
    <message>
        <source>Number of Records</source>
        <translation>Nombre de fiches</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation>Texte de la cellule</translation>
    </message>
    <message>
        <source>Save To Grid</source>
        <translation>Mettre dans la grille</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Supprimer la fiche</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Supprimer toutes les fiches</translation>
    </message>
    <message>
        <source>   SAVE   RECORD</source>
        <translation>   ENREGISTRER   LA FICHE</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Fichier : </translation>
    </message>
</context>
<context>
    <name>gallowsby::frmRemove</name>
    <message>
        <source> Retire A Player</source>
        <translation> Retirer un joueur</translation>
    </message>
    <message>
        <source>Enter password of player or admin password</source>
        <translation>Saisis le mot de passe du joueur ou celui de l&apos;administrateur</translation>
    </message>
    <message>
        <source>Retire Player</source>
        <translation>Joueur à retirer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Retire</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmShutdown</name>
    <message>
        <source>Gallowsby is shutting down.....</source>
        <translation>Gallowsby se ferme.....</translation>
    </message>
    <message>
        <source>Please wait until the saving process is complete</source>
        <translation>Patiente jusqu&apos;à la fin de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>An Error Has Occurred!!!</source>
        <translation>Une erreur s&apos;est produite !!!</translation>
    </message>
    <message>
        <source>Gallowsby is saving records.....</source>
        <translation>Gallowsby enregistre les données.....</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Saving Player List Records</source>
        <translation>Enregistrement de la liste des joueurs</translation>
    </message>
    <message>
        <source>Saving Statistics</source>
        <translation>Enregistrement des statistiques</translation>
    </message>
    <message>
        <source>Saving Word Profile</source>
        <translation>Enregistrement de la liste de mots</translation>
    </message>
    <message>
        <source>Saving Game File</source>
        <translation>Enregistrement du fichier de parties</translation>
    </message>
    <message>
        <source>Saving to the server</source>
        <translation>Enregistrement sur le serveur</translation>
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
        <translation>Développé en juin 2003</translation>
    </message>
    <message>
        <source>Made by the Gallowsby developers</source>
        <translation>Créé par les développeurs de Gallowsby</translation>
    </message>
    <message>
        <source>Guess the hidden word one letter at a time before the gallows is built. Every player keeps a password, a history of every word played and statistics in five categories: places, things, phrases, people and sports.</source>
        <translation>Devine le mot caché lettre par lettre avant que la potence soit construite. Chaque joueur a son mot de passe, l&apos;historique de tous les mots joués et des statistiques dans cinq catégories : lieux, objets, expressions, personnes et sports.</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmStats</name>
    <message>
        <source>&lt; PLAYER RETIRED &gt;</source>
        <translation>&lt; JOUEUR RETIRÉ &gt;</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation>GLOBAL</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATÉGORIE</translation>
    </message>
    <message>
        <source>AVERAGES</source>
        <translation>MOYENNES</translation>
    </message>
    <message>
        <source>Words Won (Saves)</source>
        <translation>Mots gagnés (sauvés)</translation>
    </message>
    <message>
        <source>Words Lost (Losses)</source>
        <translation>Mots perdus (pendus)</translation>
    </message>
    <message>
        <source>Gallowsby 2003 Version</source>
        <translation>Gallowsby version 2003</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Semaine du</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnés</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdus</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abandonnés</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Share won</source>
        <translation>Part gagnée</translation>
    </message>
    <message>
        <source>Games by week</source>
        <translation>Parties par semaine</translation>
    </message>
    <message>
        <source>Share won per category</source>
        <translation>Part gagnée par catégorie</translation>
    </message>
    <message>
        <source>Games with no readable date or result, not counted by week: %1</source>
        <translation>Parties sans date ou résultat lisible, non comptées par semaine : %1</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Aucune partie jouée pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>gallowsby::ClassReportModel</name>
    <message>
        <source>Retired</source>
        <translation>Retraité</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abandonnées</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Won %</source>
        <translation>% gagnées</translation>
    </message>
    <message>
        <source>Best at</source>
        <translation>Meilleur en</translation>
    </message>
    <message>
        <source>Worst at</source>
        <translation>Moins bon en</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière partie</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmClassReport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The Class at a Glance</source>
        <translation>La classe en un coup d&apos;œil</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Players: %1 (retired ones included). Click a column&apos;s heading to sort by it.</source>
        <translation>Joueurs : %1 (retraités compris). Clique sur le titre d&apos;une colonne pour trier selon elle.</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>%1 is one of the game&apos;s own files: the class report is not written over it. Choose another file.</source>
        <translation>%1 est un des fichiers du jeu : le bilan de la classe n&apos;est pas écrit dessus. Choisis un autre fichier.</translation>
    </message>
    <message>
        <source>Did Not Save!</source>
        <translation>Pas enregistré !</translation>
    </message>
    <message>
        <source>The class report was saved as %1.</source>
        <translation>Le bilan de la classe a été enregistré sous %1.</translation>
    </message>
</context>
</TS>
