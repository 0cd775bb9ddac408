<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Words Won (Saves)</source>
        <translation>Palabras acertadas (salvadas)</translation>
    </message>
    <message>
        <source>Words Lost (Losses)</source>
        <translation>Palabras falladas (perdidas)</translation>
    </message>
    <message>
        <source>Rec Types</source>
        <translation>Tipos de registro</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Tipo de registro</translation>
    </message>
    <message>
        <source>Number of Records</source>
        <translation>Número de registros</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>PLACE</source>
        <translation>LUGAR</translation>
    </message>
    <message>
        <source>THING</source>
        <translation>COSA</translation>
    </message>
    <message>
        <source>PHRASE</source>
        <translation>FRASE</translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation>PERSONAJES</translation>
    </message>
    <message>
        <source>SPORTS</source>
        <translation>DEPORTES</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a link that another user made: nothing is written through it. Remove it, or ask whoever made it.</source>
        <translation>%1 es un enlace que creó otro usuario: no se escribe nada a través de él. Elimínalo o pregunta a quien lo creó.</translation>
    </message>
    <message>
        <source>Gallowsby is already running for this data folder:</source>
        <translation>Gallowsby ya se está ejecutando con esta carpeta de datos:</translation>
    </message>
    <message>
        <source>Close it first; this copy ends without reading or writing anything.</source>
        <translation>Ciérralo primero; esta copia se cierra sin leer ni escribir nada.</translation>
    </message>
    <message>
        <source>Gallowsby cannot make sure it is the only copy using this data folder:</source>
        <translation>Gallowsby no puede asegurarse de ser la única copia que usa esta carpeta de datos:</translation>
    </message>
    <message>
        <source>This copy ends without reading or writing anything.</source>
        <translation>Esta copia se cierra sin leer ni escribir nada.</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file changed while it was read</source>
        <translation>El archivo cambió mientras se leía</translation>
    </message>
    <message>
        <source>You don&apos;t have a disk in the disk drive!!</source>
        <translation>¡¡No hay ningún disco en la unidad!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>No se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Unable to save </source>
        <translation>No se puede guardar </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>too many kept copies of this file today</source>
        <translation>demasiadas copias guardadas de este archivo hoy</translation>
    </message>
    <message>
        <source>The folder cannot be written in, so the file is written in place: it was left as it was.</source>
        <translation>No se puede escribir en la carpeta, así que el archivo se escribe en su sitio: se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Gallowsby cannot make its data folder:</source>
        <translation>Gallowsby no puede crear su carpeta de datos:</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>No se pudo crear %1: %2</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You have played all of the games! Please upload more words from the Main screen.</source>
        <translation>¡Has jugado todas las partidas! Carga más palabras desde la pantalla principal.</translation>
    </message>
    <message>
        <source>Games Completed!</source>
        <translation>¡Partidas completadas!</translation>
    </message>
    <message>
        <source>You have played all of the words in the category %1! Would you like a word of any category?</source>
        <translation>¡Has jugado todas las palabras de la categoría %1! ¿Quieres una palabra de cualquier categoría?</translation>
    </message>
    <message>
        <source>Category Completed!</source>
        <translation>¡Categoría completada!</translation>
    </message>
</context>
<context>
    <name>Game news</name>
    <message>
        <source>%1, right, %2: %3.</source>
        <translation>%1, acierto, %2: %3.</translation>
    </message>
    <message>
        <source>%1, wrong, %2 left.</source>
        <translation>%1, fallo, quedan %2.</translation>
    </message>
    <message>
        <source>%1, right. You won! The word is %2. Press Enter for a new word.</source>
        <translation>%1, acierto. ¡Has ganado! La palabra es %2. Pulsa Intro para jugar otra palabra.</translation>
    </message>
    <message>
        <source>%1, wrong. You lost. The word was %2. Press Enter for a new word.</source>
        <translation>%1, fallo. Has perdido. La palabra era %2. Pulsa Intro para jugar otra palabra.</translation>
    </message>
    <message>
        <source>New word: %1, %2.</source>
        <translation>Nueva palabra: %1, %2.</translation>
    </message>
    <message>
        <source>New word: %1, %2 in %3.</source>
        <translation>Nueva palabra: %1, %2 en %3.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 letra</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 letras</translation>
    </message>
    <message>
        <source>%1 wrong guess</source>
        <translation>%1 fallo</translation>
    </message>
    <message>
        <source>%1 wrong guesses</source>
        <translation>%1 fallos</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 palabra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>In The Beginning</source>
        <translation>Para empezar</translation>
    </message>
    <message>
        <source>Before you can play a game you must create a player.</source>
        <translation>Antes de jugar una partida tienes que crear un jugador.</translation>
    </message>
    <message>
        <source>Look at Player Stats</source>
        <translation>Ver estadísticas</translation>
    </message>
    <message>
        <source>Create A Player</source>
        <translation>Crear un jugador</translation>
    </message>
    <message>
        <source>New Player -&gt; You can enter a player name only with certain characters. Characters that are not allowed will not be displayed.</source>
        <translation>Nuevo jugador -&gt; El nombre del jugador solo admite ciertos caracteres. Los caracteres no permitidos no se mostrarán.</translation>
    </message>
    <message>
        <source>Password -&gt; Enter a password you can easily remember.</source>
        <translation>Contraseña -&gt; Escribe una contraseña que puedas recordar fácilmente.</translation>
    </message>
    <message>
        <source>Retire Player</source>
        <translation>Retirar jugador</translation>
    </message>
    <message>
        <source>Retire Player -&gt; Chose player you would like to delete.</source>
        <translation>Retirar jugador -&gt; Elige el jugador que quieres eliminar.</translation>
    </message>
    <message>
        <source>Password -&gt; Enter password of player or the admin password.</source>
        <translation>Contraseña -&gt; Escribe la contraseña del jugador o la del administrador.</translation>
    </message>
    <message>
        <source>*** Only the player that knows their password can delete themselves.</source>
        <translation>*** Solo el jugador que conoce su contraseña puede eliminarse a sí mismo.</translation>
    </message>
    <message>
        <source>*** Once a player is retired they cannot play a game under the retired name as well.</source>
        <translation>*** Una vez retirado, un jugador ya no puede jugar con ese nombre.</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>Cambio de contraseña</translation>
    </message>
    <message>
        <source>Player -&gt; Select player whose password you would like to change.</source>
        <translation>Jugador -&gt; Elige el jugador cuya contraseña quieres cambiar.</translation>
    </message>
    <message>
        <source>Old -&gt; Enter old password.</source>
        <translation>Actual -&gt; Escribe la contraseña actual.</translation>
    </message>
    <message>
        <source>New -&gt; Enter new password.</source>
        <translation>Nueva -&gt; Escribe la nueva contraseña.</translation>
    </message>
    <message>
        <source>New Again -&gt; Enter new password again for verification purposes.</source>
        <translation>Repetir -&gt; Escribe otra vez la nueva contraseña para confirmarla.</translation>
    </message>
    <message>
        <source>*** Two players cannot have the same password.</source>
        <translation>*** Dos jugadores no pueden tener la misma contraseña.</translation>
    </message>
    <message>
        <source>Save Continue</source>
        <translation>Guardar y seguir</translation>
    </message>
    <message>
        <source>Purpose: To save all game files now, while the game is open. Most changes are saved the moment they are made: every finished word (won, lost or quit) with the player&apos;s statistics, a new player, a retirement, a password change and every change to the word list. Everything is saved once more when the game is shut down.</source>
        <translation>Para qué sirve: guarda ahora todos los archivos del juego, sin cerrarlo. La mayoría de los cambios se guardan en el momento en que se hacen: cada palabra terminada (ganada, perdida o abandonada) con las estadísticas del jugador, un jugador nuevo, una retirada, un cambio de contraseña y cada cambio en la lista de palabras. Al cerrar el juego, todo se guarda una vez más.</translation>
    </message>
    <message>
        <source>*** When a file cannot be saved (a full disk, a folder you may not write in), the game says so and offers to try again; the change is kept and saved with the next save. Save Continue tries every file again at once.</source>
        <translation>*** Cuando no se puede guardar un archivo (disco lleno, una carpeta en la que no puedes escribir), el juego te avisa y te ofrece volver a intentarlo; el cambio se conserva y se guarda la próxima vez que se guarde. Guardar y seguir vuelve a intentarlo con todos los archivos a la vez.</translation>
    </message>
    <message>
        <source>Invalid URL address!</source>
        <translation>¡Dirección URL no válida!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Unable to open file!</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>GAME MEMORY </source>
        <translation>MEMORIA DEL JUEGO </translation>
    </message>
    <message>
        <source>Word Version </source>
        <translation>Versión de palabras </translation>
    </message>
    <message>
        <source>Password does not correlate with player login!</source>
        <translation>¡La contraseña no corresponde a este jugador!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Player retired from play, please chose another player!</source>
        <translation>Este jugador se ha retirado. ¡Elige otro jugador!</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>&lt;Select Player&gt;</source>
        <translation>&lt;Elige jugador&gt;</translation>
    </message>
    <message>
        <source>&lt;Choose player&gt;</source>
        <translation>&lt;Elige un jugador&gt;</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Please enter a password that is greater than three characters!</source>
        <translation>¡Escribe una contraseña de más de tres caracteres!</translation>
    </message>
    <message>
        <source>Please enter the same password twice for verification purposes!</source>
        <translation>¡Escribe la misma contraseña dos veces para confirmarla!</translation>
    </message>
    <message>
        <source>Invalid password. Password rejected!</source>
        <translation>Contraseña no válida. ¡Contraseña rechazada!</translation>
    </message>
    <message>
        <source>Please use only Western European characters here.</source>
        <translation>Aquí solo puedes usar caracteres de Europa occidental.</translation>
    </message>
    <message>
        <source>You have entered an invalid character! The character range available to you is: </source>
        <translation>¡Has escrito un carácter no válido! Los caracteres que puedes usar son: </translation>
    </message>
    <message>
        <source>0 to 9, a to z, A to Z, [backspace], [underscore], [dash]</source>
        <translation>de 0 a 9, de a a z, de A a Z, [retroceso], [guion bajo], [guion]</translation>
    </message>
    <message>
        <source>That name has already been used. Please enter another one!</source>
        <translation>Ese nombre ya está en uso. ¡Escribe otro!</translation>
    </message>
    <message>
        <source>Please enter a valid player name!</source>
        <translation>¡Escribe un nombre de jugador válido!</translation>
    </message>
    <message>
        <source>You have been added to the roster. It is important to remember your password. </source>
        <translation>Ya estás en la lista de jugadores. Es importante que recuerdes tu contraseña. </translation>
    </message>
    <message>
        <source>The password is used therefore no other player can play under your name, unless you give them your password!</source>
        <translation>La contraseña sirve para que ningún otro jugador pueda jugar con tu nombre, ¡a menos que le des tu contraseña!</translation>
    </message>
    <message>
        <source>You have entered an invalid password!</source>
        <translation>¡Has escrito una contraseña no válida!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>New Player Added, GO PLAY!</source>
        <translation>Jugador añadido. ¡A JUGAR!</translation>
    </message>
    <message>
        <source>Your password has been updated!</source>
        <translation>¡Tu contraseña se ha actualizado!</translation>
    </message>
    <message>
        <source>Password Change Complete!</source>
        <translation>¡Contraseña cambiada!</translation>
    </message>
    <message>
        <source>Are you sure you would like to delete this player?</source>
        <translation>¿Seguro que quieres eliminar a este jugador?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Player has been deleted. A delete is translated as an early RETIREMENT!</source>
        <translation>Se ha eliminado al jugador. ¡Eliminar a un jugador equivale a una RETIRADA anticipada!</translation>
    </message>
    <message>
        <source>Player Deleted!</source>
        <translation>¡Jugador eliminado!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Avg WordLength: </source>
        <translation>Long. media: </translation>
    </message>
    <message>
        <source>Avg Guesses: </source>
        <translation>Intentos medios: </translation>
    </message>
    <message>
        <source>Avg WrongGuesses: </source>
        <translation>Fallos medios: </translation>
    </message>
    <message>
        <source>Saves: </source>
        <translation>Salvadas: </translation>
    </message>
    <message>
        <source>Losses: </source>
        <translation>Perdidas: </translation>
    </message>
    <message>
        <source>Pct: </source>
        <translation>Porc.: </translation>
    </message>
    <message>
        <source>Pct: %</source>
        <translation>Porc.: %</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>The classroom in %1 is not set up for this connection. Please ask your teacher to run: gallowsby --setup-classroom</source>
        <translation>El aula de %1 no está preparada para esta conexión. Pide a tu profesor que ejecute: gallowsby --setup-classroom</translation>
    </message>
    <message>
        <source>Only the teacher&apos;s connection may change the word list or edit the records in %1. Please ask your teacher.</source>
        <translation>Solo la conexión del profesor puede cambiar la lista de palabras o editar los registros de %1. Pregunta a tu profesor.</translation>
    </message>
    <message>
        <source>Another computer has just added a player by that name. Please choose another name!</source>
        <translation>Otro ordenador acaba de añadir un jugador con ese nombre. ¡Elige otro nombre!</translation>
    </message>
    <message>
        <source>The roster in %1 is full.</source>
        <translation>La lista de jugadores de %1 está llena.</translation>
    </message>
    <message>
        <source>The password was changed on another computer. Please log in again!</source>
        <translation>La contraseña se cambió en otro ordenador. ¡Vuelve a iniciar sesión!</translation>
    </message>
    <message>
        <source>The word list was changed on another computer: this word was not counted.</source>
        <translation>La lista de palabras se cambió en otro ordenador: esta palabra no se ha contado.</translation>
    </message>
    <message>
        <source>The game memory of %1 is full.</source>
        <translation>La memoria de partidas de %1 está llena.</translation>
    </message>
    <message>
        <source>The last active player cannot retire.</source>
        <translation>El último jugador activo no puede retirarse.</translation>
    </message>
    <message>
        <source>%1 refused the change:</source>
        <translation>%1 ha rechazado el cambio:</translation>
    </message>
    <message>
        <source>Setting up a classroom needs the connection of the owner of the records in %1.</source>
        <translation>Preparar un aula requiere la conexión del propietario de los registros de %1.</translation>
    </message>
    <message>
        <source>There is no role %1 in %2. Make it first, for instance with: createuser --pwprompt %1</source>
        <translation>No hay ningún rol %1 en %2. Créalo primero, por ejemplo con: createuser --pwprompt %1</translation>
    </message>
    <message>
        <source>The role %1 may change the records itself (it is the owner, a member of the owner, a superuser or may make roles): pupils need a role of their own.</source>
        <translation>El rol %1 puede cambiar los registros por sí mismo (es el propietario, miembro del propietario, superusuario o puede crear roles): los alumnos necesitan un rol propio.</translation>
    </message>
    <message>
        <source>The role %1 still has rights of its own in %2 (given to PUBLIC or through another role): please take them away and run this again.</source>
        <translation>El rol %1 aún tiene derechos propios en %2 (dados a PUBLIC o mediante otro rol): quítalos y vuelve a ejecutar esto.</translation>
    </message>
    <message>
        <source>The server holds more than %1 records in one store.</source>
        <translation>El servidor tiene más de %1 registros en una misma lista.</translation>
    </message>
    <message>
        <source>The roster is full: it holds %1 players.</source>
        <translation>La lista de jugadores está llena: tiene %1 jugadores.</translation>
    </message>
    <message>
        <source>Another computer has just added a player named %1. Please choose another name!</source>
        <translation>Otro ordenador acaba de añadir un jugador llamado %1. ¡Elige otro nombre!</translation>
    </message>
    <message>
        <source>Another player has just chosen that password on another computer. Please choose another one!</source>
        <translation>Otro jugador acaba de elegir esa contraseña en otro ordenador. ¡Elige otra!</translation>
    </message>
    <message>
        <source>The roster was just changed on another computer. Please enter the password again!</source>
        <translation>La lista de jugadores acaba de cambiar en otro ordenador. ¡Escribe la contraseña otra vez!</translation>
    </message>
    <message>
        <source>The database setting for %1 holds a password. Gallowsby keeps no database password: put it in ~/.pgpass or a service file, or use peer or certificate authentication.</source>
        <translation>La configuración de la base de datos para %1 contiene una contraseña. Gallowsby no guarda ninguna contraseña de base de datos: ponla en ~/.pgpass o en un archivo de servicio, o usa autenticación por par o por certificado.</translation>
    </message>
    <message>
        <source>Unable to reach %1: out of memory.</source>
        <translation>No se puede acceder a %1: no queda memoria.</translation>
    </message>
    <message>
        <source>Unable to reach %1:</source>
        <translation>No se puede acceder a %1:</translation>
    </message>
    <message>
        <source>The records in %1 have layout %2, newer than this Gallowsby knows (layout %3). Please install the newer Gallowsby on this computer; nothing was changed.</source>
        <translation>Los registros de %1 tienen el formato %2, más reciente del que conoce este Gallowsby (formato %3). Instala el Gallowsby más reciente en este ordenador; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Unable to set up the records in %1:</source>
        <translation>No se pueden preparar los registros de %1:</translation>
    </message>
    <message>
        <source>Unable to read the records in %1:</source>
        <translation>No se pueden leer los registros de %1:</translation>
    </message>
    <message>
        <source>Unable to save to %1:</source>
        <translation>No se puede guardar en %1:</translation>
    </message>
    <message>
        <source>The records in %1 are not empty; an import goes into an empty database only.</source>
        <translation>Los registros de %1 no están vacíos; solo se importa a una base de datos vacía.</translation>
    </message>
    <message>
        <source>Unable to import into %1:</source>
        <translation>No se puede importar a %1:</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>An error has occurred!</source>
        <translation>¡Se ha producido un error!</translation>
    </message>
</context>
<context>
    <name>Stores</name>
    <message>
        <source>Unable to save HMPL settings!</source>
        <translation>¡No se puede guardar la configuración de HMPL!</translation>
    </message>
    <message>
        <source>Unable to read HMPL settings!</source>
        <translation>¡No se puede leer la configuración de HMPL!</translation>
    </message>
    <message>
        <source>Unable to save HMStats settings!</source>
        <translation>¡No se puede guardar la configuración de HMStats!</translation>
    </message>
    <message>
        <source>Unable to read HMStats settings!</source>
        <translation>¡No se puede leer la configuración de HMStats!</translation>
    </message>
    <message>
        <source>Unable to save HMWL settings!</source>
        <translation>¡No se puede guardar la configuración de HMWL!</translation>
    </message>
    <message>
        <source>Unable to read HMWL settings!</source>
        <translation>¡No se puede leer la configuración de HMWL!</translation>
    </message>
    <message>
        <source>Unable to save HMGame settings!</source>
        <translation>¡No se puede guardar la configuración de HMGame!</translation>
    </message>
    <message>
        <source>Unable to read HMGame settings!</source>
        <translation>¡No se puede leer la configuración de HMGame!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>A record holds text this file cannot keep; the file was not changed.</source>
        <translation>Un registro contiene texto que este archivo no puede guardar; el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>record %1 (%2), field %3: &quot;%4&quot; is no counter; it now reads 0</source>
        <translation>registro %1 (%2), campo %3: &quot;%4&quot; no es un contador; ahora vale 0</translation>
    </message>
    <message>
        <source>does not hold whole records. Read: %1. Skipped:</source>
        <translation>no contiene registros completos. Leído: %1. Omitido:</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation>- y %1 más</translation>
    </message>
    <message>
        <source>The file as it was is kept as</source>
        <translation>El archivo original se ha guardado como</translation>
    </message>
    <message>
        <source>The file as it was could not be kept aside: </source>
        <translation>No se pudo guardar aparte el archivo original: </translation>
    </message>
    <message>
        <source>The game goes on with what was read; the next save writes only that.</source>
        <translation>El juego continúa con lo que se ha leído; el próximo guardado escribirá solo eso.</translation>
    </message>
    <message>
        <source>Damaged File!</source>
        <translation>¡Archivo dañado!</translation>
    </message>
    <message>
        <source>Words Skipped!</source>
        <translation>¡Palabras omitidas!</translation>
    </message>
    <message>
        <source>%1 from byte %2 on, starting with a NUL byte</source>
        <translation>%1 desde el byte %2, empezando por un byte NUL</translation>
    </message>
    <message>
        <source>%1 after record %2 that do not make a whole record of %3</source>
        <translation>%1 tras el registro %2 que no forman un registro completo de %3</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>No se pudieron guardar estos archivos:</translation>
    </message>
    <message>
        <source>Gallowsby ends now: the changes this session made to them will be lost.</source>
        <translation>Gallowsby se cierra ahora: se perderán los cambios que esta sesión hizo en ellos.</translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot; (</source>
        <translation>línea %1, &quot;%2&quot; (</translation>
    </message>
    <message>
        <source>%1 of the word file were skipped: they hold letters that the word list cannot hold (Western European letters only). The first is %2. The next save of the word list leaves them out.</source>
        <translation>Se han omitido %1 del archivo de palabras: contienen letras que la lista de palabras no admite (solo letras de Europa occidental). La primera es %2. El próximo guardado de la lista de palabras las dejará fuera.</translation>
    </message>
    <message>
        <source>That file cannot be used: %1, holds letters that the word list cannot hold (Western European letters only)</source>
        <translation>No se puede usar ese archivo: %1 contiene letras que la lista de palabras no admite (solo letras de Europa occidental)</translation>
    </message>
    <message>
        <source>. Nothing was imported; the word list is unchanged.</source>
        <translation>. No se ha importado nada; la lista de palabras no ha cambiado.</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 registro</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>%1 campo</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 campos</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>, as do %1 other line</source>
        <translation>, igual que %1 línea más</translation>
    </message>
    <message>
        <source>, as do %1 other lines</source>
        <translation>, igual que otras %1 líneas</translation>
    </message>
    <message>
        <source>These changes could not be sent to %1.</source>
        <translation>Estos cambios no se han podido enviar a %1.</translation>
    </message>
    <message>
        <source>Gallowsby ends now: they will be lost.</source>
        <translation>Gallowsby se cierra ahora: se perderán.</translation>
    </message>
    <message>
        <source>No whole record was read, so the game goes on with the %1 it held before; the next save writes those.</source>
        <translation>No se leyó ningún registro completo: el juego sigue con lo que tenía antes (%1); el próximo guardado escribe eso.</translation>
    </message>
    <message>
        <source>No whole record was read, so the game goes on with the %1 it held before, with what was read (%2) at the start of the first; the next save writes those.</source>
        <translation>No se leyó ningún registro completo: el juego sigue con lo que tenía antes (%1), con lo leído (%2) al principio del primero; el próximo guardado escribe eso.</translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot;: a line without a category</source>
        <translation>línea %1, &quot;%2&quot;: una línea sin categoría</translation>
    </message>
    <message>
        <source>That file cannot be used: line %1, &quot;%2&quot;, does not hold exactly one word and one category (word;CATEGORY). Nothing was imported; the word list is unchanged.</source>
        <translation>Ese archivo no se puede usar: la línea %1, &quot;%2&quot;, no contiene exactamente una palabra y una categoría (palabra;CATEGORÍA). No se ha importado nada; la lista de palabras no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A cell cannot hold a ; (it separates the fields of the file).</source>
        <translation>Una celda no puede contener un ; (separa los campos del archivo).</translation>
    </message>
    <message>
        <source>A cell cannot hold a line break.</source>
        <translation>Una celda no puede contener un salto de línea.</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; cannot be kept in this file.</source>
        <translation>El carácter &apos;%1&apos; no se puede guardar en este archivo.</translation>
    </message>
    <message>
        <source>The %1 cell cannot be blank: the file could not give the record back.</source>
        <translation>La celda %1 no puede estar vacía: el archivo no podría devolver el registro.</translation>
    </message>
    <message>
        <source>The %1 cell must hold a whole number from 0 to %2.</source>
        <translation>La celda %1 debe contener un número entero de 0 a %2.</translation>
    </message>
    <message>
        <source>Use only Western European characters.</source>
        <translation>Usa solo caracteres de Europa occidental.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>The grid keeps at least one row. Use &quot;Delete All Records&quot; to empty the table.</source>
        <translation>La tabla conserva al menos una fila. Usa &quot;Borrar todos los registros&quot; para vaciarla.</translation>
    </message>
    <message>
        <source>A save did not occur!</source>
        <translation>¡No se ha guardado nada!</translation>
    </message>
    <message>
        <source>Did Not Save!</source>
        <translation>¡No guardado!</translation>
    </message>
    <message>
        <source>Record Saved!</source>
        <translation>¡Registro guardado!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Text Documents (*.txt)</source>
        <translation>Documentos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>That file cannot be read as a word list (one word;CATEGORY pair per line). The word list is unchanged.</source>
        <translation>Ese archivo no se puede leer como lista de palabras (un par palabra;CATEGORÍA por línea). La lista de palabras no ha cambiado.</translation>
    </message>
    <message>
        <source>Gallowsby will have to close in order to save new word file!</source>
        <translation>¡Gallowsby tendrá que cerrarse para guardar el nuevo archivo de palabras!</translation>
    </message>
    <message>
        <source>Save Changes!</source>
        <translation>¡Guardar cambios!</translation>
    </message>
    <message>
        <source>Category has to be greater than 3 characters</source>
        <translation>La categoría debe tener más de 3 caracteres</translation>
    </message>
    <message>
        <source>A category cannot hold a ; or a line break</source>
        <translation>Una categoría no puede contener ; ni saltos de línea</translation>
    </message>
    <message>
        <source>A category has to be selected</source>
        <translation>Tienes que elegir una categoría</translation>
    </message>
    <message>
        <source>Word has to be at least 3 characters</source>
        <translation>La palabra debe tener al menos 3 caracteres</translation>
    </message>
    <message>
        <source>A word cannot hold a ; or a line break</source>
        <translation>Una palabra no puede contener ; ni saltos de línea</translation>
    </message>
    <message>
        <source>Word already exists</source>
        <translation>La palabra ya existe</translation>
    </message>
    <message>
        <source>The word list is full</source>
        <translation>La lista de palabras está llena</translation>
    </message>
    <message>
        <source>Category already exists!</source>
        <translation>¡La categoría ya existe!</translation>
    </message>
    <message>
        <source>Error- Failure!</source>
        <translation>Error- ¡Fallo!</translation>
    </message>
    <message>
        <source>Category added!</source>
        <translation>¡Categoría añadida!</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Please select word you would like to delete!</source>
        <translation>¡Elige la palabra que quieres borrar!</translation>
    </message>
    <message>
        <source>Word &lt;%1&gt; was deleted from the list, but the word file could not be saved. Gallowsby tries again at its next save.</source>
        <translation>La palabra &lt;%1&gt; se ha borrado de la lista, pero no se pudo guardar el archivo de palabras. Gallowsby lo volverá a intentar en el próximo guardado.</translation>
    </message>
    <message>
        <source>Word &lt;%1&gt; was successfully deleted!</source>
        <translation>¡La palabra &lt;%1&gt; se ha borrado correctamente!</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Borrada</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAbout</name>
    <message>
        <source>About Gallowsby 2003 Version</source>
        <translation>Acerca de Gallowsby versión 2003</translation>
    </message>
    <message>
        <source>Version 1.0.0</source>
        <translation>Versión 1.0.0</translation>
    </message>
    <message>
        <source>Some labels were made to resemble hyperlinks to duplicate internet functionality.</source>
        <translation>Algunas etiquetas imitan enlaces para reproducir el funcionamiento de internet.</translation>
    </message>
    <message>
        <source>For updates and new version please visit </source>
        <translation>Para novedades y versiones nuevas, visita </translation>
    </message>
    <message>
        <source>Gallowsby website.</source>
        <translation>la web de Gallowsby.</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAdd</name>
    <message>
        <source> Add A Player</source>
        <translation> Añadir un jugador</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuevo jugador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password Again</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmAddWords</name>
    <message>
        <source>Word added to the list, but the word file could not be saved. Gallowsby tries again at its next save.</source>
        <translation>Palabra añadida a la lista, pero no se pudo guardar el archivo de palabras. Gallowsby lo volverá a intentar en el próximo guardado.</translation>
    </message>
    <message>
        <source>AWAITING</source>
        <translation>ESPERANDO</translation>
    </message>
    <message>
        <source>SEARCH -OR-</source>
        <translation>BUSCAR -O-</translation>
    </message>
    <message>
        <source>ADD WORD</source>
        <translation>AÑADIR</translation>
    </message>
    <message>
        <source>FOUND</source>
        <translation>HALLADA</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NO HALLADA</translation>
    </message>
    <message>
        <source>FAILURE</source>
        <translation>FALLO</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Add Words - Admin Control</source>
        <translation>Añadir palabras - Administración</translation>
    </message>
    <message>
        <source>Awaiting next request</source>
        <translation>Esperando la siguiente orden</translation>
    </message>
    <message>
        <source>Word Length of %1</source>
        <translation>Longitud de palabra: %1</translation>
    </message>
    <message>
        <source>Delete Cat</source>
        <translation>Borrar cat.</translation>
    </message>
    <message>
        <source>Add Cat</source>
        <translation>Crear cat.</translation>
    </message>
    <message>
        <source>Show Current Cat</source>
        <translation>Ver cat. actual</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Borrar palabra</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Ver todas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>%1 total words</source>
        <translation>Total: %1 palabras</translation>
    </message>
    <message>
        <source>%1 categories</source>
        <translation>%1 categorías</translation>
    </message>
    <message>
        <source>%1 listed words</source>
        <translation>%1 en la lista</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Use only Western European characters</source>
        <translation>Usa solo caracteres de Europa occidental</translation>
    </message>
    <message>
        <source>Word successfully added</source>
        <translation>Palabra añadida correctamente</translation>
    </message>
    <message>
        <source>A category has to be selected</source>
        <translation>Tienes que elegir una categoría</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmCommonText</name>
    <message>
        <source>Gallowsby Help</source>
        <translation>Ayuda de Gallowsby</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmGame</name>
    <message>
        <source>Any category</source>
        <translation>Cualquier categoría</translation>
    </message>
    <message>
        <source>Category to practise:</source>
        <translation>Categoría a practicar:</translation>
    </message>
    <message>
        <source>The category of the next word</source>
        <translation>La categoría de la próxima palabra</translation>
    </message>
    <message>
        <source>New Game??</source>
        <translation>¿¿Otra más??</translation>
    </message>
    <message>
        <source>The word to guess</source>
        <translation>La palabra que hay que adivinar</translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>THIS CATEGORY</source>
        <translation>ESTA CATEGORÍA</translation>
    </message>
    <message>
        <source>AVERAGES</source>
        <translation>MEDIAS</translation>
    </message>
    <message>
        <source>e also finds é</source>
        <translation>e también halla é</translation>
    </message>
    <message>
        <source>A plain letter also reveals its accented forms: e reveals é, è, ê and ë; n reveals ñ</source>
        <translation>Una letra simple también descubre sus formas con acento o tilde: la e descubre é, è, ê y ë; la n descubre ñ</translation>
    </message>
    <message>
        <source>Plain letters reveal accented letters</source>
        <translation>Las letras simples descubren las acentuadas</translation>
    </message>
    <message>
        <source>Sound is on: click to turn it off</source>
        <translation>Sonido activado: haz clic para desactivarlo</translation>
    </message>
    <message>
        <source>Sound is off: click to turn it on</source>
        <translation>Sonido desactivado: haz clic para activarlo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>%1 of %2 wrong guesses</source>
        <translation>%1 de %2 fallos</translation>
    </message>
    <message>
        <source>CATEGORY: </source>
        <translation>CATEGORÍA: </translation>
    </message>
    <message>
        <source>Word %1 Out Of %2</source>
        <translation>Palabra %1 de %2</translation>
    </message>
    <message>
        <source>Good Luck %1!!!</source>
        <translation>¡¡¡Suerte, %1!!!</translation>
    </message>
    <message>
        <source>Wrong letters: </source>
        <translation>Letras falladas: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>No game</source>
        <translation>Sin partida</translation>
    </message>
    <message>
        <source> You won.</source>
        <translation> Has ganado.</translation>
    </message>
    <message>
        <source> You lost.</source>
        <translation> Has perdido.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>General</translation>
    </message>
    <message>
        <source>This category</source>
        <translation>Esta categoría</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Medias</translation>
    </message>
    <message>
        <source>WRONG LETTERS</source>
        <translation>LETRAS FALLADAS</translation>
    </message>
    <message>
        <source>YOU WON!!!</source>
        <translation>¡¡¡GANASTE!!!</translation>
    </message>
    <message>
        <source>YOU LOST!!!</source>
        <translation>¡¡¡PERDISTE!!!</translation>
    </message>
    <message>
        <source>right</source>
        <translation>acierto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fallo</translation>
    </message>
    <message>
        <source>Gallowsby 2003 Version</source>
        <translation>Gallowsby versión 2003</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmMain</name>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>The class at a glance: every player&apos;s results, saved as CSV on request</source>
        <translation>La clase de un vistazo: los resultados de cada jugador, que se pueden guardar en CSV</translation>
    </message>
    <message>
        <source>PLAY A GAME</source>
        <translation>JUGAR UNA PARTIDA</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jugar una partida</translation>
    </message>
    <message>
        <source>Look at Player Stats</source>
        <translation>Ver estadísticas</translation>
    </message>
    <message>
        <source>Look at Player Statistics</source>
        <translation>Ver las estadísticas de un jugador</translation>
    </message>
    <message>
        <source>Create A Player</source>
        <translation>Crear un jugador</translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation>Añadir un jugador</translation>
    </message>
    <message>
        <source>Retire A Player</source>
        <translation>Retirar un jugador</translation>
    </message>
    <message>
        <source>Remove/Retire Player</source>
        <translation>Eliminar/retirar un jugador</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>Cambio de contraseña</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <source>Load Words</source>
        <translation>Cargar palabras</translation>
    </message>
    <message>
        <source>Load new word version (saved as text file)</source>
        <translation>Cargar una nueva versión de palabras (guardada como archivo de texto)</translation>
    </message>
    <message>
        <source> Gallowsby 2003 Version</source>
        <translation> Gallowsby versión 2003</translation>
    </message>
    <message>
        <source>Select Player</source>
        <translation>Elige un jugador</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Escribe la contraseña</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Horca</translation>
    </message>
    <message>
        <source>When game memory reaches 100% please retire most active player</source>
        <translation>Cuando la memoria del juego llegue al 100%, retira al jugador más activo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Gallowsby</source>
        <translation>Acerca de Gallowsby</translation>
    </message>
    <message>
        <source>Download Words</source>
        <translation>Descargar palabras</translation>
    </message>
    <message>
        <source>Download more words from the Gallowsby website</source>
        <translation>Descarga más palabras de la web de Gallowsby</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Add Words</source>
        <translation>Añadir palabras</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Guardar y seguir</translation>
    </message>
    <message>
        <source>Save Gallowsby</source>
        <translation>Guardar Gallowsby</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmPassword</name>
    <message>
        <source>Old</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>New Again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Type New Password again to verify</source>
        <translation>Escribe otra vez la nueva contraseña para confirmarla</translation>
    </message>
    <message>
        <source> Change Password</source>
        <translation> Cambiar contraseña</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmRecordManipulate</name>
    <message>
        <source>TESTING PURPOSES ONLY!!!</source>
        <translation>¡¡¡SOLO PARA PRUEBAS!!!</translation>
    </message>
    <message>
        <source>Data Formats - TESTING PURPOSES ONLY</source>
        <translation>Formatos de datos - SOLO PARA PRUEBAS</translation>
    </message>
    <message>
        <source>Please note, the application is not errorproofed for this type of user intervention. This model is made for testing purposes only. It is recommended to save original files before they are tampered with. Editing data could contaminate data and destroy information. Be sure you know what you are doing.</source>
        <translation>Atención: la aplicación no está protegida contra errores en este tipo de intervención del usuario. Esta herramienta está pensada solo para pruebas. Se recomienda guardar una copia de los archivos originales antes de modificarlos. Editar los datos puede corromperlos y destruir información. Asegúrate de saber lo que haces.</translation>
    </message>
    <message>
        <source>Rec Types</source>
        <translation>Tipos de registro</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Tipo de registro</translation>
    </message>
    <message>
        <source>Number of Records</source>
        <translation>Número de registros</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation>Texto de la celda</translation>
    </message>
    <message>
        <source>Save To Grid</source>
        <translation>Guardar en tabla</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Borrar todos los registros</translation>
    </message>
    <message>
        <source>   SAVE   RECORD</source>
        <translation>   GUARDAR   REGISTRO</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Archivo: </translation>
    </message>
</context>
<context>
    <name>gallowsby::frmRemove</name>
    <message>
        <source> Retire A Player</source>
        <translation> Retirar un jugador</translation>
    </message>
    <message>
        <source>Enter password of player or admin password</source>
        <translation>Escribe la contraseña del jugador o la del administrador</translation>
    </message>
    <message>
        <source>Retire Player</source>
        <translation>Retirar jugador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Retire</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmShutdown</name>
    <message>
        <source>Gallowsby is shutting down.....</source>
        <translation>Gallowsby se está cerrando.....</translation>
    </message>
    <message>
        <source>Please wait until the saving process is complete</source>
        <translation>Espera a que termine el guardado</translation>
    </message>
    <message>
        <source>An Error Has Occurred!!!</source>
        <translation>¡¡¡Se ha producido un error!!!</translation>
    </message>
    <message>
        <source>Gallowsby is saving records.....</source>
        <translation>Gallowsby guarda los registros.....</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>Saving Player List Records</source>
        <translation>Guardando la lista de jugadores</translation>
    </message>
    <message>
        <source>Saving Statistics</source>
        <translation>Guardando las estadísticas</translation>
    </message>
    <message>
        <source>Saving Word Profile</source>
        <translation>Guardando el perfil de palabras</translation>
    </message>
    <message>
        <source>Saving Game File</source>
        <translation>Guardando el archivo de partidas</translation>
    </message>
    <message>
        <source>Saving to the server</source>
        <translation>Guardando en el servidor</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmSplash</name>
    <message>
        <source>Version 1.0.0</source>
        <translation>Versión 1.0.0</translation>
    </message>
    <message>
        <source>Developed on June 2003</source>
        <translation>Desarrollado en junio de 2003</translation>
    </message>
    <message>
        <source>Made by the Gallowsby developers</source>
        <translation>Creado por los desarrolladores de Gallowsby</translation>
    </message>
    <message>
        <source>Guess the hidden word one letter at a time before the gallows is built. Every player keeps a password, a history of every word played and statistics in five categories: places, things, phrases, people and sports.</source>
        <translation>Adivina la palabra oculta letra a letra antes de que se construya la horca. Cada jugador tiene su contraseña, un historial de todas las palabras jugadas y estadísticas en cinco categorías: lugares, cosas, frases, personajes y deportes.</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmStats</name>
    <message>
        <source>&lt; PLAYER RETIRED &gt;</source>
        <translation>&lt; JUGADOR RETIRADO &gt;</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JUGADOR</translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORÍA</translation>
    </message>
    <message>
        <source>AVERAGES</source>
        <translation>MEDIAS</translation>
    </message>
    <message>
        <source>Words Won (Saves)</source>
        <translation>Palabras acertadas (salvadas)</translation>
    </message>
    <message>
        <source>Words Lost (Losses)</source>
        <translation>Palabras falladas (perdidas)</translation>
    </message>
    <message>
        <source>Gallowsby 2003 Version</source>
        <translation>Gallowsby versión 2003</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Semana del</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abandonadas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Share won</source>
        <translation>Porcentaje ganado</translation>
    </message>
    <message>
        <source>Games by week</source>
        <translation>Partidas por semana</translation>
    </message>
    <message>
        <source>Share won per category</source>
        <translation>Porcentaje ganado por categoría</translation>
    </message>
    <message>
        <source>Games with no readable date or result, not counted by week: %1</source>
        <translation>Partidas sin fecha o resultado legible, no contadas por semana: %1</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Todavía no se ha jugado ninguna partida.</translation>
    </message>
</context>
<context>
    <name>gallowsby::ClassReportModel</name>
    <message>
        <source>Retired</source>
        <translation>Retirado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abandonadas</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Won %</source>
        <translation>% ganadas</translation>
    </message>
    <message>
        <source>Best at</source>
        <translation>Mejor en</translation>
    </message>
    <message>
        <source>Worst at</source>
        <translation>Peor en</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última partida</translation>
    </message>
</context>
<context>
    <name>gallowsby::frmClassReport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The Class at a Glance</source>
        <translation>La clase de un vistazo</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Guardar como CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Players: %1 (retired ones included). Click a column&apos;s heading to sort by it.</source>
        <translation>Jugadores: %1 (retirados incluidos). Haz clic en el título de una columna para ordenar por ella.</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>%1 is one of the game&apos;s own files: the class report is not written over it. Choose another file.</source>
        <translation>%1 es uno de los archivos del juego: el informe de la clase no se escribe encima. Elige otro archivo.</translation>
    </message>
    <message>
        <source>Did Not Save!</source>
        <translation>¡No se guardó!</translation>
    </message>
    <message>
        <source>The class report was saved as %1.</source>
        <translation>El informe de la clase se guardó como %1.</translation>
    </message>
</context>
</TS>
