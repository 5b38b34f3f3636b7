<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t create Orvantis.ini</source>
        <translation>Non posso creare Orvantis.ini</translation>
    </message>
    <message>
        <source>Can&apos;t open the satellite data file</source>
        <translation>Non posso aprire il file satellite data</translation>
    </message>
    <message>
        <source>Local time has changed ! Please update time lag between local time/UTC.</source>
        <translation>L&apos;orario locale e&apos; cambiato ! Per piacere aggiornare l&apos;orario tra orario locale/UTC.</translation>
    </message>
    <message>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation>Movenow.com e assente delle repertorio. Per favore, controlare il repertorio.</translation>
    </message>
    <message>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation>Non posso creare Orvantis.dat</translation>
    </message>
    <message>
        <source>Erreur/Error Orvantis.nfo</source>
        <translation>Errore Orvantis.nfo</translation>
    </message>
    <message>
        <source>One or more satellites are missing in your Two-Line-Elements file</source>
        <translation>Uno o più satelliti mancano nel file TLE</translation>
    </message>
    <message>
        <source>The OMM file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation>Il file OMM è limitato a 1000 satelliti<byte value="xd"/>
 Dividerlo o scegliere un file più corto</translation>
    </message>
    <message>
        <source>The 3-line file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation>Il file a 3 righe è limitato a 1000 satelliti<byte value="xd"/>
 Dividerlo o scegliere un file più corto</translation>
    </message>
    <message>
        <source>  DATE &amp;&amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation>  DATA &amp;&amp; ORA LOCALE  EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source>  DATE &amp;&amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation>  DATA &amp;&amp;   ORA UTC   EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation> DATA &amp; ORA LOCALE  EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation> DATA &amp;   ORA UTC   EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source>Enter Locator or Latitude/Longitude, please</source>
        <translation>Inserire il locatore o latitudine/longitudine, per favore</translation>
    </message>
    <message>
        <source>Enter altitude, please</source>
        <translation>Inserire l&apos;altitudine, per favore</translation>
    </message>
    <message>
        <source>  Enter or OK to show DX visibility period</source>
        <translation>  Invio o OK per il periodo di visibilità DX</translation>
    </message>
    <message>
        <source>  This DX can&apos;t be heard during this pass!</source>
        <translation>  Questo DX non è ascoltabile durante questo passaggio!</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE  SQU</source>
        <translation> DATA &amp; ORA LOCALE  EL   AZ   DIST.  SQU</translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE  SQU</source>
        <translation> DATA &amp;   ORA UTC   EL   AZ   DIST.  SQU</translation>
    </message>
    <message>
        <source>The satellite data file is not a regular file (a folder or a device cannot be read)</source>
        <translation>Il file satellite data non è un file normale (una cartella o un dispositivo non si possono leggere)</translation>
    </message>
    <message>
        <source>The satellite data file is larger than 8 MB: it cannot be an element file</source>
        <translation>Il file satellite data supera 8 MB: non può essere un file di elementi</translation>
    </message>
    <message>
        <source>Orvantis.ini exists but cannot be read: the program starts with the default settings and leaves the file as it is (the settings of this run will not be saved).</source>
        <translation>Orvantis.ini esiste ma non si può leggere: il programma parte con le impostazioni predefinite e lascia il file com&apos;è (le impostazioni di questa sessione non saranno salvate).</translation>
    </message>
    <message>
        <source>Orvantis.ini could not be read at start: it is left as it is and the settings of this run are not saved.</source>
        <translation>Orvantis.ini non è stato letto all&apos;avvio: resta com&apos;è e le impostazioni di questa sessione non vengono salvate.</translation>
    </message>
</context>
<context>
    <name>ProgramDirectoryLock</name>
    <message>
        <source>Orvantis already runs with the folder %1. This second start ends here: please use the Orvantis that runs.</source>
        <translation>Orvantis è già in funzione con la cartella %1. Questo secondo avvio termina qui: usare l&apos;Orvantis aperto.</translation>
    </message>
</context>
<context>
    <name>Rotator</name>
    <message>
        <source> error</source>
        <translation> errore</translation>
    </message>
    <message>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation>Movenow.com e assente delle repertorio. Per favore, controlare il repertorio.</translation>
    </message>
    <message>
        <source>movenow.com error #</source>
        <translation>movenow.com errore #</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.<byte value="xd"/>
This address must be associated to an existing LPT port.<byte value="xd"/>
A non-valid address may generate a system error!<byte value="xd"/>
</source>
        <translation>Inserire un indirizzo VALIDO di 4 caratteri esadecimali.<byte value="xd"/>
L&apos;indirizzo deve corrispondere a una porta LPT esistente.<byte value="xd"/>
Un indirizzo non valido può causare un errore di sistema!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Detected LPT ports:<byte value="xd"/>
</source>
        <translation>Porte LPT rilevate:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNA</translation>
    </message>
    <message>
        <source>The parallel port cannot be driven: no access to a parallel port device (/dev/parport*) and no permission for direct port access.<byte value="xd"/>
This access is required to control an LPT port. Load the ppdev module and give your user access to the parallel port devices (group lp), then restart the program.</source>
        <translation>La porta parallela non può essere pilotata: nessun accesso a un dispositivo di porta parallela (/dev/parport*) e nessun permesso di accesso diretto alla porta.</translation>
    </message>
    <message>
        <source>Overlap 360-450°</source>
        <translation>Sovrapposizione 360-450°</translation>
    </message>
    <message>
        <source>Overlap 180-270°</source>
        <translation>Sovrapposizione 180-270°</translation>
    </message>
    <message>
        <source>Overlap 360 - 450°</source>
        <translation>Sovrapposizione 360 - 450°</translation>
    </message>
    <message>
        <source>Overlap 180 - 270°</source>
        <translation>Sovrapposizione 180 - 270°</translation>
    </message>
    <message>
        <source>If using ARSVCOM, please choose GS232 and the virtual COM port created by ARSVCOM</source>
        <translation>Se usate ARSVCOM, scegliete GS232 e la porta COM virtuale creata da ARSVCOM</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 cannot be reached. Is rotctld running? Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) su %1 non raggiungibile. rotctld è avviato? Inseguimento fermato; il prossimo avvio si riconnette.</translation>
    </message>
    <message>
        <source>The connection to Hamlib (rotctld) at %1 was lost. Tracking is stopped; the next start connects again.</source>
        <translation>Connessione persa con Hamlib (rotctld) su %1. Inseguimento fermato; il prossimo avvio si riconnette.</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 does not answer. Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) su %1 non risponde. Inseguimento fermato; il prossimo avvio si riconnette.</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 sends an answer without end (no &quot;RPRT&quot; line). Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) su %1 invia una risposta senza fine (nessuna riga &quot;RPRT&quot;). Inseguimento fermato; il prossimo avvio si riconnette.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>NORAD ID : </source>
        <translation>N. NORAD : </translation>
    </message>
    <message>
        <source>Epoch (DD/MM/YY): </source>
        <translation>Epoca (GG/MM/AA): </translation>
    </message>
    <message>
        <source>Epoch (NASA): </source>
        <translation>Epoca (NASA): </translation>
    </message>
    <message>
        <source>Inclination : </source>
        <translation>Inclinazione : </translation>
    </message>
    <message>
        <source>R.A.A.N. : </source>
        <translation>A.R.N.A. : </translation>
    </message>
    <message>
        <source>Eccentricity : </source>
        <translation>Eccentricità : </translation>
    </message>
    <message>
        <source>Argument of perigee : </source>
        <translation>Argomento del perigeo : </translation>
    </message>
    <message>
        <source>Mean anomaly : </source>
        <translation>Anomalia media : </translation>
    </message>
    <message>
        <source>Mean motion : </source>
        <translation>Moto medio : </translation>
    </message>
    <message>
        <source>Mean motion drift : </source>
        <translation>Deriva del moto medio : </translation>
    </message>
    <message>
        <source>Reference orbit number : </source>
        <translation>Orbita di riferimento n. : </translation>
    </message>
</context>
<context>
    <name>ElementDownloadWindow</name>
    <message>
        <source>Downloading ....</source>
        <translation>Caricamento ....</translation>
    </message>
    <message>
        <source>Downloading error </source>
        <translation>Fallito caricamento </translation>
    </message>
    <message>
        <source>Downloading completed OK</source>
        <translation>Caricamento completato OK</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Fallito Login</translation>
    </message>
    <message>
        <source>Error ! Not Text file !</source>
        <translation>Fallito ! No text file !</translation>
    </message>
    <message>
        <source>GZip extracting</source>
        <translation>GZip extract</translation>
    </message>
    <message>
        <source>Checking cookie ... Please wait a few seconds</source>
        <translation>Controllo cookie... Attendi qualche secondo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>no download address</source>
        <translation>nessun indirizzo di scaricamento</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>il file non ha potuto essere scritto</translation>
    </message>
    <message>
        <source>the file holds no valid element set</source>
        <translation>il file non contiene nessun set di elementi valido</translation>
    </message>
    <message>
        <source>the gzip file is damaged or incomplete</source>
        <translation>il file gzip è danneggiato o incompleto</translation>
    </message>
    <message>
        <source>the login needs a user name and a password</source>
        <translation>il login richiede un nome utente e una password</translation>
    </message>
    <message>
        <source>the login page has no field &quot;identity&quot; and &quot;password&quot;</source>
        <translation>la pagina di login non ha i campi &quot;identity&quot; e &quot;password&quot;</translation>
    </message>
    <message>
        <source>the server sent an HTML page instead of elements</source>
        <translation>il server ha inviato una pagina HTML invece degli elementi</translation>
    </message>
    <message>
        <source>the server sent an empty file</source>
        <translation>il server ha inviato un file vuoto</translation>
    </message>
    <message>
        <source>the site answered with an error page</source>
        <translation>il sito ha risposto con una pagina di errore</translation>
    </message>
    <message>
        <source>the site refused the login</source>
        <translation>il sito ha rifiutato il login</translation>
    </message>
    <message>
        <source>the site set no cookie</source>
        <translation>il sito non ha impostato nessun cookie</translation>
    </message>
    <message>
        <source>the site showed its login form again</source>
        <translation>il sito ha mostrato di nuovo il modulo di login</translation>
    </message>
    <message>
        <source>the gzip file would unpack to far more than any element file (a gzip bomb): it is refused</source>
        <translation>il file gzip si decomprimerebbe in molto più di qualsiasi file di elementi (una bomba gzip): viene rifiutato</translation>
    </message>
    <message>
        <source>the file has more than 3000 lines, more than an element file may hold: it is refused</source>
        <translation>il file ha più di 3000 righe, più di quante ne possa contenere un file di elementi: viene rifiutato</translation>
    </message>
    <message>
        <source>the file to write is not a regular file (a folder, a device or a FIFO is never replaced)</source>
        <translation>il file da scrivere non è un file normale (una cartella, un dispositivo o una FIFO non vengono mai sostituiti)</translation>
    </message>
    <message>
        <source>Not modified: the file here is up to date</source>
        <translation>Non modificato: il file locale è aggiornato</translation>
    </message>
    <message>
        <source>Not downloaded: this address was asked less than 2 hours ago</source>
        <translation>Non scaricato: questo indirizzo è stato interrogato meno di 2 ore fa</translation>
    </message>
    <message>
        <source>Not downloaded: the last answer of this address was an error</source>
        <translation>Non scaricato: l&apos;ultima risposta di questo indirizzo era un errore</translation>
    </message>
</context>
<context>
    <name>orv::server::PositionServer</name>
    <message>
        <source>Server stopped</source>
        <translation>Server fermato</translation>
    </message>
    <message>
        <source>Server is stopped</source>
        <translation>Il server è fermo</translation>
    </message>
    <message>
        <source>Server is running not connected</source>
        <translation>Server attivo non connesso</translation>
    </message>
    <message>
        <source>Server is running and connected</source>
        <translation>Server attivo e connesso</translation>
    </message>
    <message>
        <source>Cannot proceed until you select at least one IP to bind!</source>
        <translation>Impossibile continuare senza scegliere almeno un IP di ascolto!</translation>
    </message>
    <message>
        <source>Error starting server</source>
        <translation>Errore all&apos;avvio del server</translation>
    </message>
    <message>
        <source>Anyone on the network of %1 can read the position: the server asks for no login.</source>
        <translation>Chiunque sulla rete di %1 può leggere la posizione: il server non chiede alcun login.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is not a number from 1 to 65535.</source>
        <translation>La porta «%1» non è un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IP address.</source>
        <translation>«%1» non è un indirizzo IP.</translation>
    </message>
</context>
<context>
    <name>orv::ui::AntennaPanel</name>
    <message>
        <source>Select PourSat</source>
        <translation>Seleziona PourSat</translation>
    </message>
    <message>
        <source>Select FODTrack</source>
        <translation>Seleziona FODTrack</translation>
    </message>
    <message>
        <source>Select GS-232</source>
        <translation>Seleziona GS-232</translation>
    </message>
    <message>
        <source>Select EasyComm</source>
        <translation>Seleziona EasyComm</translation>
    </message>
    <message>
        <source>Select TRAKBOX</source>
        <translation>Seleziona TRAKBOX</translation>
    </message>
    <message>
        <source>Select KCT</source>
        <translation>Seleziona KCT</translation>
    </message>
    <message>
        <source>Select ProSisTel</source>
        <translation>Seleziona ProSisTel</translation>
    </message>
    <message>
        <source>Select M2-ORION</source>
        <translation>Seleziona M2-ORION</translation>
    </message>
    <message>
        <source>Select EGIS</source>
        <translation>Seleziona EGIS</translation>
    </message>
    <message>
        <source>Start tracking</source>
        <translation>Inizio Inseguimento</translation>
    </message>
    <message>
        <source>Antenna rotator settings</source>
        <translation>Impostazioni del rotore d&apos;antenna</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevazione</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Check to quit in Host mode</source>
        <translation>Spuntare per uscire in modo Host</translation>
    </message>
    <message>
        <source>Input the directory of Movenow.com</source>
        <translation>Inserire la cartella di Movenow.com</translation>
    </message>
    <message>
        <source>Step (1/100°)</source>
        <translation>Passo (1/100°)</translation>
    </message>
    <message>
        <source>Step (1/10°)</source>
        <translation>Passo (1/10°)</translation>
    </message>
    <message>
        <source>Step (°)</source>
        <translation>Passo (°)</translation>
    </message>
    <message>
        <source>Azimuth offset (°)</source>
        <translation>Correzione azimut (°)</translation>
    </message>
    <message>
        <source>Elevation offset (°)</source>
        <translation>Correzione elevazione (°)</translation>
    </message>
    <message>
        <source>Test &amp;&amp; Parking</source>
        <translation>Prova &amp;&amp; parcheggio</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Parking position</source>
        <translation>Posizione di parcheggio</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>VAI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bit/°Az = </source>
        <translation>Bit/°Az = </translation>
    </message>
    <message>
        <source>Bit/°El  = </source>
        <translation>Bit/°El  = </translation>
    </message>
    <message>
        <source>Zero/°Az= </source>
        <translation>Zero/°Az= </translation>
    </message>
    <message>
        <source>Select Hamlib (rotctld)</source>
        <translation>Usa Hamlib (rotctld)</translation>
    </message>
    <message>
        <source>rotctld host</source>
        <translation>Host rotctld</translation>
    </message>
    <message>
        <source>rotctld port</source>
        <translation>Porta rotctld</translation>
    </message>
</context>
<context>
    <name>orv::ui::EmePanel</name>
    <message>
        <source>My frequency:</source>
        <translation>Mia frequenza:</translation>
    </message>
    <message>
        <source>DX frequency:</source>
        <translation>Frequenza DX:</translation>
    </message>
    <message>
        <source>Max=</source>
        <translation>Max=</translation>
    </message>
    <message>
        <source> GHz</source>
        <translation> GHz</translation>
    </message>
    <message>
        <source>Enter a DX Locator</source>
        <translation>Inserire un locatore DX</translation>
    </message>
    <message>
        <source>Grid locator such as  AB12CD</source>
        <translation>Locatore, ad esempio  AB12CD</translation>
    </message>
    <message>
        <source>or choose a DXCC prefix</source>
        <translation>o scegliere un prefisso DXCC</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orv::ui::MainWindowRadioHost</name>
    <message>
        <source>Radio (rigctld)...</source>
        <translation>Radio (rigctld)...</translation>
    </message>
    <message>
        <source>Pass alerts on the desktop</source>
        <translation>Avvisi di passaggio sul desktop</translation>
    </message>
    <message>
        <source>Program run at AOS and LOS...</source>
        <translation>Programma da avviare ad AOS e LOS...</translation>
    </message>
    <message>
        <source>Program run at AOS and LOS</source>
        <translation>Programma da avviare ad AOS e LOS</translation>
    </message>
</context>
<context>
    <name>orv::ui::PassAlerter</name>
    <message numerus="yes">
        <source>%1 rises in %n minute(s)</source>
        <translation>
            <numerusform>%1 sorge tra %n minuto</numerusform>
            <numerusform>%1 sorge tra %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is rising now</source>
        <translation>%1 sta sorgendo ora</translation>
    </message>
    <message>
        <source>Maximum elevation %1°, AOS azimuth %2°</source>
        <translation>Elevazione massima %1°, azimut AOS %2°</translation>
    </message>
</context>
<context>
    <name>orv::ui::RadioPanel</name>
    <message>
        <source>The radio (rigctld) at %1 cannot be reached. Is rigctld running? Tuning is stopped.</source>
        <translation>Radio (rigctld) su %1 non raggiungibile. rigctld è avviato? Sintonia fermata.</translation>
    </message>
    <message>
        <source>The connection to the radio (rigctld) at %1 was lost. Tuning is stopped.</source>
        <translation>Connessione persa con la radio (rigctld) su %1. Sintonia fermata.</translation>
    </message>
    <message>
        <source>The radio (rigctld) at %1 does not answer. Tuning is stopped.</source>
        <translation>La radio (rigctld) su %1 non risponde. Sintonia fermata.</translation>
    </message>
    <message>
        <source>The radio&apos;s dial was turned: tuning holds. Press Tune again to tune, or tick Follow to keep the offset.</source>
        <translation>La manopola della radio è stata girata: sintonia sospesa. Premere Sintonizza, o spuntare Segui per tenere lo scarto.</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Tune the radio through Hamlib (rigctld)</source>
        <translation>Sintonizza la radio con Hamlib (rigctld)</translation>
    </message>
    <message>
        <source>rigctld host</source>
        <translation>Host rigctld</translation>
    </message>
    <message>
        <source>rigctld port</source>
        <translation>Porta rigctld</translation>
    </message>
    <message>
        <source>Step (Hz)</source>
        <translation>Passo (Hz)</translation>
    </message>
    <message>
        <source>Follow: keep my dial offset</source>
        <translation>Segui: tieni il mio scarto</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Sintonizza</translation>
    </message>
    <message>
        <source>Tune the radio for Doppler while the satellite is in view</source>
        <translation>Correggi il Doppler della radio mentre il satellite è visibile</translation>
    </message>
    <message>
        <source>The radio (rigctld) at %1 sends an answer without end (no &quot;RPRT&quot; line). Tuning is stopped.</source>
        <translation>La radio (rigctld) su %1 invia una risposta senza fine (nessuna riga &quot;RPRT&quot;). Sintonia fermata.</translation>
    </message>
</context>
<context>
    <name>orv::ui::ServerPanel</name>
    <message>
        <source>TCPIP Server</source>
        <translation>Server TCPIP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Please check IP(s) to start server or uncheck IP(s) to stop server</source>
        <translation>Spuntare gli IP per avviare il server o toglierli per fermarlo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>orv::ui::MainWindow</name>
    <message>
        <source>  Elevation      Azimuth</source>
        <translation>  Elevazione     Azimut</translation>
    </message>
    <message>
        <source>No keyring could be reached: the passwords are kept for this session only.</source>
        <translation>Nessun portachiavi raggiungibile: le password restano solo per questa sessione.</translation>
    </message>
    <message>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation>Inserire il locatore o latitudine+longitudine, per favore ...</translation>
    </message>
    <message>
        <source>You quit ORVANTIS ! Are you sure ?</source>
        <translation>Stai uscendo da ORVANTIS ! Sei Sicuro ?</translation>
    </message>
    <message>
        <source>The sample element file could not be copied into %1 (is the disk full?).
Group %2 has no element file until one is chosen for it.</source>
        <translation>Non è stato possibile copiare il file di elementi d&apos;esempio in %1 (disco pieno?).
Il gruppo %2 non ha file di elementi finché non se ne sceglie uno.</translation>
    </message>
    <message>
        <source>SGP4: the satellite has decayed; update its elements</source>
        <translation>SGP4: il satellite è rientrato; aggiornarne gli elementi</translation>
    </message>
    <message>
        <source>SGP4 cannot use these elements at this date (the orbit is decaying or the elements are invalid); update them or choose the built-in model</source>
        <translation>SGP4 non può usare questi elementi a questa data (orbita in decadimento o elementi non validi); aggiornarli o scegliere il modello integrato</translation>
    </message>
    <message>
        <source>No keyring could be reached: the passwords found in Orvantis.ini stay there, in the clear, until a keyring can hold them.</source>
        <translation>Nessun portachiavi raggiungibile: le password trovate in Orvantis.ini vi restano, in chiaro, finché un portachiavi non potrà custodirle.</translation>
    </message>
    <message>
        <source>Local time is UTC %1 h in the settings, but the computer&apos;s clock says UTC %2 h: every time shown would be %3 h off. Use the computer&apos;s value (%2 h)?</source>
        <translation>L&apos;ora locale è UTC %1 h nelle impostazioni, ma l&apos;orologio del computer indica UTC %2 h: ogni orario mostrato sarebbe sfasato di %3 h. Usare il valore del computer (%2 h)?</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementAgeMarks</name>
    <message>
        <source>The elements of %1 are %2 days old (more than %3): its times and positions may be wrong by minutes or more. Update the elements (File menu).</source>
        <translation>Gli elementi di %1 hanno %2 giorni (più di %3): i suoi orari e posizioni possono essere sbagliati di minuti o più. Aggiornare gli elementi (menu File).</translation>
    </message>
    <message>
        <source>(%1 days old)</source>
        <translation>(%1 giorni)</translation>
    </message>
</context>
<context>
    <name>orv::ui::MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Rename satellites</source>
        <translation>&amp;Rinomina satelliti</translation>
    </message>
    <message>
        <source>&amp;Update elements</source>
        <translation>&amp;Aggiorna elementi</translation>
    </message>
    <message>
        <source>Download the active group&apos;s elements from its source and build the pass table again</source>
        <translation>Scarica gli elementi del gruppo attivo dalla sua fonte e ricalcola la tabella dei passaggi</translation>
    </message>
    <message>
        <source>&amp;Save data pass to file</source>
        <translation>&amp;Salva i dati del passaggio su file</translation>
    </message>
    <message>
        <source>Don&apos;t control checksums of the TLE files</source>
        <translation>Non controllare i checksum dei file TLE</translation>
    </message>
    <message>
        <source>Don&apos;t confirm when quitting</source>
        <translation>Non confermare all&apos;uscita</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Gruppo</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>AZ Beam</source>
        <translation>Azimut HF</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Starting &amp;Date</source>
        <translation>&amp;Data di inizio</translation>
    </message>
    <message>
        <source>Display &amp;UTC</source>
        <translation>Mostra &amp;UTC</translation>
    </message>
    <message>
        <source>Display current time in 24-hour format</source>
        <translation>Mostra l&apos;ora attuale nel formato 24 ore</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Reduced</source>
        <translation>&amp;Ridotta</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Per iniziare</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Orvantis</source>
        <translation>&amp;Circa Orvantis</translation>
    </message>
    <message>
        <source>Check for a new release when opening the program.</source>
        <translation>Cerca una nuova versione all&apos;apertura del programma.</translation>
    </message>
    <message>
        <source>EME coverage</source>
        <translation>Copertura EME</translation>
    </message>
</context>
<context>
    <name>orv::ui::SettingsPanel</name>
    <message>
        <source>INITIALIZATION</source>
        <translation>INIZIALIZZAZIONE</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Locator =</source>
        <translation>Locatore =</translation>
    </message>
    <message>
        <source>Locator form : AR09AX</source>
        <translation>Forma del locatore : AR09AX</translation>
    </message>
    <message>
        <source>Altitude (m)=</source>
        <translation>Altitudine (m)=</translation>
    </message>
    <message>
        <source>Latitude =</source>
        <translation>Latitudine =</translation>
    </message>
    <message>
        <source>Longitude =</source>
        <translation>Longitudine =</translation>
    </message>
    <message>
        <source>Form : 45.123456789</source>
        <translation>Forma : 45.123456789</translation>
    </message>
    <message>
        <source>Local Time = UTC</source>
        <translation>Ora locale = UTC</translation>
    </message>
    <message>
        <source>Degree converter</source>
        <translation>Convertitore di gradi</translation>
    </message>
    <message>
        <source>Miscellanous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Alarm length : seconds .....................</source>
        <translation>Durata allarme : secondi ...................</translation>
    </message>
    <message>
        <source>Warning before : Minutes ...................</source>
        <translation>Preavviso : minuti .........................</translation>
    </message>
    <message>
        <source>Minimum elevation (degrees)</source>
        <translation>Elevazione minima (gradi)</translation>
    </message>
    <message>
        <source>Resume tracking when pass ends</source>
        <translation>Riprendi l&apos;inseguimento a fine passaggio</translation>
    </message>
    <message>
        <source>Stop tracking on 360° Azimuth step</source>
        <translation>Ferma l&apos;inseguimento su un salto di azimut di 360°</translation>
    </message>
    <message>
        <source>Orbit model</source>
        <translation>Modello orbitale</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrato</translation>
    </message>
    <message>
        <source>SGP4</source>
        <translation>SGP4</translation>
    </message>
    <message>
        <source>SGP4/SDP4 is the model the element sets are fitted for; the built-in model is the program&apos;s own</source>
        <translation>SGP4/SDP4 è il modello per cui sono calcolati gli elementi; il modello integrato è quello del programma</translation>
    </message>
    <message>
        <source>Satellite groups</source>
        <translation>Gruppi di satelliti</translation>
    </message>
    <message>
        <source>3-Line file :</source>
        <translation>File 3 righe :</translation>
    </message>
    <message>
        <source>BROWSE</source>
        <translation>SFOGLIA</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Scarica...</translation>
    </message>
    <message>
        <source>Opens the download window: fresh elements for this group from its source on the web, and the age alarm&apos;s settings</source>
        <translation>Apre la finestra di download: elementi recenti per questo gruppo dalla sua fonte sul web, e le impostazioni dell&apos;allarme di età</translation>
    </message>
    <message>
        <source>to change group name</source>
        <translation>per cambiare il nome del gruppo</translation>
    </message>
    <message>
        <source>Satellite list (Choose %1 max)</source>
        <translation>Lista satelliti (sceglierne max %1)</translation>
    </message>
    <message>
        <source>Red satellites out of work</source>
        <translation>Satelliti in rosso fuori servizio</translation>
    </message>
    <message>
        <source>Group name :</source>
        <translation>Nome del gruppo :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>to reset the group</source>
        <translation>per azzerare il gruppo</translation>
    </message>
    <message>
        <source>Antenna rotator settings</source>
        <translation>Impostazioni del rotore d&apos;antenna</translation>
    </message>
    <message>
        <source>To initialize TCPIP server</source>
        <translation>Per impostare il server TCPIP</translation>
    </message>
    <message>
        <source>EXPLORE</source>
        <translation>ESPLORA</translation>
    </message>
    <message>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation>Inserire il locatore o latitudine+longitudine, per favore ...</translation>
    </message>
    <message>
        <source>Enter your altitude please ...</source>
        <translation>Inserire l&apos;altitudine, per favore ...</translation>
    </message>
    <message>
        <source>Enter your local time difference with UTC please...</source>
        <translation>Inserire la differenza tra ora locale e UTC, per favore...</translation>
    </message>
    <message>
        <source>Enter 3-line file path and name please...</source>
        <translation>Inserire percorso e nome del file a 3 righe, per favore...</translation>
    </message>
    <message>
        <source>Choose 1 to %1 satellites please...</source>
        <translation>Scegliere da 1 a %1 satelliti, per favore...</translation>
    </message>
    <message>
        <source>%1 satellites maximum please ...</source>
        <translation>Massimo %1 satelliti, per favore ...</translation>
    </message>
    <message>
        <source>2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)</source>
        <translation>2 righe, testo (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;Tutti (*)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Gruppo: %1</translation>
    </message>
    <message>
        <source>The group is off until its file can be read again; its path and its selection are kept.</source>
        <translation>Il gruppo resta disattivato finché il suo file non si può rileggere; percorso e selezione sono conservati.</translation>
    </message>
    <message>
        <source>%1 held several sections for one satellite: only the last section of each was kept for %2.
The file as it was is kept as %3.</source>
        <translation>%1 conteneva più sezioni per un satellite: per %2 è stata tenuta solo l&apos;ultima di ciascuna.
Il file originale è conservato come %3.</translation>
    </message>
    <message>
        <source>catalogue number %1</source>
        <translation>numero di catalogo %1</translation>
    </message>
    <message>
        <source>The element file of group %1 lacks these selected satellites:
%2

They stay in the selection until you change it.</source>
        <translation>Nel file di elementi del gruppo %1 mancano questi satelliti scelti:
%2

Restano nella selezione finché non la cambiate.</translation>
    </message>
</context>
<context>
    <name>orv::ui::PassTableView</name>
    <message>
        <source>Satellite visibility</source>
        <translation>Visibilita&apos; Satellite</translation>
    </message>
    <message>
        <source>24 hour schedule</source>
        <translation>Programma delle 24 ore</translation>
    </message>
    <message>
        <source>To park the antennas</source>
        <translation>Per parcheggiare le antenne</translation>
    </message>
    <message>
        <source>SATELLITE  : IN    FOR</source>
        <translation>SATELLITE  : TRA   PER</translation>
    </message>
</context>
<context>
    <name>orv::ui::ExplorerView</name>
    <message>
        <source>Click here to resize window</source>
        <translation>Cliccare qui per ridimensionare la finestra</translation>
    </message>
    <message>
        <source>To display next visibility</source>
        <translation>Mostra la visibilità successiva</translation>
    </message>
    <message>
        <source>To display previous visibility</source>
        <translation>Mostra la visibilità precedente</translation>
    </message>
    <message>
        <source>Back to first visibility</source>
        <translation>Torna alla prima visibilità</translation>
    </message>
    <message>
        <source>See DX visibility</source>
        <translation>Vedi la visibilità DX</translation>
    </message>
    <message>
        <source>To set or clear tracking line</source>
        <translation>Imposta o cancella la riga di inseguimento</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>To show coverage area</source>
        <translation>Mostra l&apos;area di copertura</translation>
    </message>
    <message>
        <source>To synchronize Station and DX dates</source>
        <translation>Sincronizza le date di stazione e DX</translation>
    </message>
    <message>
        <source>To close this window</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>Click + to enter extra info</source>
        <translation>Cliccare + per inserire informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Click I to enter personal data</source>
        <translation>Cliccare I per inserire dati personali</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Orbita</translation>
    </message>
    <message>
        <source>Doppler (Hz)</source>
        <translation>Doppler (Hz)</translation>
    </message>
    <message>
        <source>Take note : UTC time !</source>
        <translation>Prendi nota : Gli orari sono in UTC !</translation>
    </message>
    <message>
        <source>Take note : LOCAL time !</source>
        <translation>Prendi nota : Gli orari sono in orari Legale !</translation>
    </message>
    <message>
        <source>Mode =</source>
        <translation>Modo =</translation>
    </message>
    <message>
        <source>RX : </source>
        <translation>RX : </translation>
    </message>
    <message>
        <source>TX : </source>
        <translation>TX : </translation>
    </message>
    <message>
        <source>(* = satellite in eclipse)</source>
        <translation>(* = satellite in eclisse)</translation>
    </message>
    <message>
        <source>Satellite is visible</source>
        <translation>Il satellite è visibile</translation>
    </message>
    <message>
        <source>Satellite is currently not visible</source>
        <translation>Il satellite non è visibile ora</translation>
    </message>
    <message>
        <source>OLD ELEMENTS: %1 DAYS</source>
        <translation>ELEMENTI VECCHI: %1 GIORNI</translation>
    </message>
    <message>
        <source>elements %1 days old</source>
        <translation>elementi di %1 giorni</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Testo (*.txt)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Non posso scrivere %1</translation>
    </message>
</context>
<context>
    <name>orv::ui::DayScheduleWindow</name>
    <message>
        <source> LOCAL</source>
        <translation> LOCALE</translation>
    </message>
    <message>
        <source>ORVANTIS - 24 HOUR TIMETABLE</source>
        <translation>ORVANTIS - ORARIO DELLE 24 ORE</translation>
    </message>
    <message>
        <source>To print the 24H timetable</source>
        <translation>Stampa l&apos;orario 24H</translation>
    </message>
</context>
<context>
    <name>orv::ui::AboutDialog</name>
    <message>
        <source>No release list is set, so no check can be made. Type the http or https address of a release list above to check for new releases.</source>
        <translation>Nessun elenco delle versioni è impostato, quindi non è possibile alcun controllo. Digitare sopra l&apos;indirizzo http o https di un elenco delle versioni per cercare nuove versioni.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <translation>Circa Orvantis</translation>
    </message>
    <message>
        <source>News and new releases are published on the web site:</source>
        <translation>Novità e nuove versioni sono pubblicate sul sito web:</translation>
    </message>
    <message>
        <source>Address of the release list (empty: no check):</source>
        <translation>Indirizzo della lista delle versioni (vuoto: nessun controllo):</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Controllare se sono aggiornato</translation>
    </message>
    <message>
        <source>Look for a new release when opening the program.</source>
        <translation>Cercare una nuova versione all&apos;apertura del programma.</translation>
    </message>
    <message>
        <source>Internet failure !</source>
        <translation>Errore Internet !</translation>
    </message>
    <message>
        <source>A more recent release is available ! Please see menu ? About Orvantis</source>
        <translation>Una versione più recente è disponibile ! Consultare il menu ? Circa Orvantis</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>Siete aggiornati!</translation>
    </message>
</context>
<context>
    <name>orv::ui::FullTurnAlarm</name>
    <message>
        <source>Tracking has been stopped on a 360° azimuth step. Nevertheless, do you want to resume tracking ?</source>
        <translation>L&apos;inseguimento è stato fermato per un salto di azimut di 360°. Volete comunque riprenderlo ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementAgeAlarm</name>
    <message>
        <source>The TLE file </source>
        <translation>Il file TLE </translation>
    </message>
    <message>
        <source> is older than </source>
        <translation> è di età superiore a </translation>
    </message>
    <message>
        <source> days !</source>
        <translation> giorni !</translation>
    </message>
    <message>
        <source>Do you want to download a more recent release ?</source>
        <translation>Vuoi scaricare una versione più recente ?</translation>
    </message>
    <message>
        <source>PLEASE WAIT !</source>
        <translation>ATTENDRE PER FAVOR !</translation>
    </message>
    <message>
        <source>Orvantis is downloading the last TLE file</source>
        <translation>Orvantis sta scaricando l&apos;ultimo file TLE</translation>
    </message>
    <message>
        <source>Automatic downloading is disabled.</source>
        <translation>Download automatico è disabilitato.</translation>
    </message>
    <message>
        <source>Click OK to download</source>
        <translation>Cliccare OK per scaricare</translation>
    </message>
    <message>
        <source>Don&apos;t warn me anymore when a TLE file is too old (not recommended !)</source>
        <translation>Non mi avvisate più quando un file TLE è troppo vecchio (non raccomandato!)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The elements of %1 are %2 days old: its passes may be wrong.</source>
        <translation>Gli elementi di %1 hanno %2 giorni: i suoi passaggi possono essere sbagliati.</translation>
    </message>
    <message>
        <source>Download now from %1</source>
        <translation>Scarica ora da %1</translation>
    </message>
</context>
<context>
    <name>orv::ui::DegreeConverter</name>
    <message>
        <source>Deg/Min/Sec =&gt; Decimal</source>
        <translation>Gradi/Min/Sec =&gt; Decimale</translation>
    </message>
    <message>
        <source>Degrees  Min     Sec    ms</source>
        <translation>Gradi    Min     Sec    ms</translation>
    </message>
    <message>
        <source>Decimal deg.</source>
        <translation>Gradi dec.</translation>
    </message>
    <message>
        <source>Orvantis needs decimal degrees</source>
        <translation>Orvantis usa gradi decimali</translation>
    </message>
</context>
<context>
    <name>orv::ui::DxWindow</name>
    <message>
        <source>DX via </source>
        <translation>DX via </translation>
    </message>
    <message>
        <source>DX Infos</source>
        <translation>Info DX</translation>
    </message>
    <message>
        <source>Locator =</source>
        <translation>Locatore =</translation>
    </message>
    <message>
        <source>Latitude =</source>
        <translation>Latitudine =</translation>
    </message>
    <message>
        <source>Altitude =</source>
        <translation>Altitudine =</translation>
    </message>
    <message>
        <source>Longitude =</source>
        <translation>Longitudine =</translation>
    </message>
    <message>
        <source>DXCC list</source>
        <translation>Lista DXCC</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Show next covisibility if any</source>
        <translation>Mostra la covisibilità successiva, se c&apos;è</translation>
    </message>
    <message>
        <source>Show previous covisibility if any</source>
        <translation>Mostra la covisibilità precedente, se c&apos;è</translation>
    </message>
</context>
<context>
    <name>orv::ui::StartDateDialog</name>
    <message>
        <source>STARTING DATE</source>
        <translation>DATA DI INIZIO</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Data attuale</translation>
    </message>
    <message>
        <source>This date :</source>
        <translation>Questa data :</translation>
    </message>
    <message>
        <source> UTC     DD/MMM/YYYY    HH:MN</source>
        <translation> UTC     GG/MMM/AAAA    HH:MN</translation>
    </message>
    <message>
        <source>LOCAL    DD/MMM/YYYY    HH:MN</source>
        <translation>LOCALE   GG/MMM/AAAA    HH:MN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orv::ui::QuestionDialog</name>
    <message>
        <source>Yes</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>orv::ui::RadioModesWindow</name>
    <message>
        <source>EXTRA INFOS</source>
        <translation>INFO AGGIUNTIVE</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Downlink MHz</source>
        <translation>Downlink MHz</translation>
    </message>
    <message>
        <source>D-Ops</source>
        <translation>D-Ops</translation>
    </message>
    <message>
        <source>Uplink MHz</source>
        <translation>Uplink MHz</translation>
    </message>
    <message>
        <source>U-Ops</source>
        <translation>U-Ops</translation>
    </message>
    <message>
        <source>ALAT Satellite antenna [-90..+90]</source>
        <translation>ALAT antenna del satellite [-90..+90]</translation>
    </message>
    <message>
        <source>ALON Satellite antenna [0..360]</source>
        <translation>ALON antenna del satellite [0..360]</translation>
    </message>
    <message>
        <source>====== Starting Mode MA [0..255] ======</source>
        <translation>====== Modo iniziale MA [0..255] ======</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Salva info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Only one character for mode !</source>
        <translation>Solo un carattere per modo !</translation>
    </message>
    <message>
        <source>No &quot;/&quot; please !</source>
        <translation>No &quot;/&quot;, por favor !</translation>
    </message>
    <message>
        <source>Enter one character for mode, please !</source>
        <translation>Per piacere, inserisci un carattere per modo !</translation>
    </message>
    <message>
        <source>Incorrect frequency !</source>
        <translation>Frequenza non corretta !</translation>
    </message>
    <message>
        <source>Undefined mode in MA definition !</source>
        <translation>Modo non definito nella definizione MA !</translation>
    </message>
    <message>
        <source>Incorrect ALAT !</source>
        <translation>ALAT non corretto !</translation>
    </message>
    <message>
        <source>Incorrect ALON !</source>
        <translation>ALON non corretto !</translation>
    </message>
    <message>
        <source>Successive MAs must be increasing integers !</source>
        <translation>MAs Successive debbono essere numeri intero in aumento !</translation>
    </message>
    <message>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation>Non posso creare Orvantis.dat</translation>
    </message>
</context>
<context>
    <name>orv::ui::FavouriteHeadingsDialog</name>
    <message>
        <source>Favorite azimuths</source>
        <translation>Azimut preferiti</translation>
    </message>
    <message>
        <source>AZIM.</source>
        <translation>AZIM.</translation>
    </message>
    <message>
        <source>Text.</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Fav.%1</source>
        <translation>Pref.%1</translation>
    </message>
</context>
<context>
    <name>orv::ui::BeamHeadingWindow</name>
    <message>
        <source>AZ BEAM </source>
        <translation>AZIMUT HF </translation>
    </message>
    <message>
        <source>DXCC</source>
        <translation>DXCC</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>CB</translation>
    </message>
    <message>
        <source>US-WAS</source>
        <translation>US-WAS</translation>
    </message>
    <message>
        <source>F-DDFM</source>
        <translation>F-DDFM</translation>
    </message>
    <message>
        <source>MY LIST</source>
        <translation>MIA LISTA</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>AZ°</source>
        <translation>AZ°</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>AZ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>To stop azimuth command</source>
        <translation>Ferma il comando di azimut</translation>
    </message>
    <message>
        <source>To enable or disable azimuth command</source>
        <translation>Attiva o disattiva il comando di azimut</translation>
    </message>
    <message>
        <source>Opposite azimuth (Long Pass)</source>
        <translation>Azimut opposto (percorso lungo)</translation>
    </message>
    <message>
        <source>Click right to define the favorite azimuths</source>
        <translation>Clic destro per definire gli azimut preferiti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Data (*.bdx)</source>
        <translation>Dati (*.bdx)</translation>
    </message>
    <message>
        <source>Can&apos;t open the satellite data file</source>
        <translation>Non posso aprire il file satellite data</translation>
    </message>
</context>
<context>
    <name>orv::ui::WebPageDialog</name>
    <message>
        <source>HTML disabled</source>
        <translation>HTML disattivato</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Aggiornato:</translation>
    </message>
    <message>
        <source>Upload disabled</source>
        <translation>Invio disattivato</translation>
    </message>
    <message>
        <source>Upload process</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <source>Upload success</source>
        <translation>Invio riuscito</translation>
    </message>
    <message>
        <source>Upload failure</source>
        <translation>Invio fallito</translation>
    </message>
    <message>
        <source>ORVANTIS HTML</source>
        <translation>ORVANTIS HTML</translation>
    </message>
    <message>
        <source>Check to enable the HTML creation each minute</source>
        <translation>Spuntare per creare la pagina HTML ogni minuto</translation>
    </message>
    <message>
        <source>Check to upload on ftp server each minute</source>
        <translation>Spuntare per inviare al server ftp ogni minuto</translation>
    </message>
    <message>
        <source>host: ftp.</source>
        <translation>server: ftp.</translation>
    </message>
    <message>
        <source>host dir:</source>
        <translation>cartella:</translation>
    </message>
    <message>
        <source>user:</source>
        <translation>utente:</translation>
    </message>
    <message>
        <source>pw:</source>
        <translation>pw:</translation>
    </message>
    <message>
        <source>Refresh period of the browser (sec)</source>
        <translation>Periodo di aggiornamento del browser (s)</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>TEST HTML</source>
        <translation>PROVA HTML</translation>
    </message>
    <message>
        <source>TEST Upload</source>
        <translation>PROVA invio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The HTML page and relevant image are saved in the &quot;html&quot; directory of Orvantis. If upload on ftp server is enabled, give authorization to the firewall.</source>
        <translation>La pagina HTML e la relativa immagine sono salvate nella cartella &quot;html&quot; di Orvantis. Se l&apos;invio al server ftp è attivo, autorizzarlo nel firewall.</translation>
    </message>
</context>
<context>
    <name>orv::ui::HelpWindow</name>
    <message>
        <source>Orvantis Help</source>
        <translation>Aiuto di Orvantis</translation>
    </message>
</context>
<context>
    <name>orv::ui::MapKeyWindow</name>
    <message>
        <source>MAP KEY</source>
        <translation>LEGENDA DELLA MAPPA</translation>
    </message>
    <message>
        <source>Local station location</source>
        <translation>Posizione della stazione locale</translation>
    </message>
    <message>
        <source>DX station location (click right to change location)</source>
        <translation>Posizione della stazione DX (clic destro per cambiarla)</translation>
    </message>
    <message>
        <source>Current satellite location when visible (*). Refreshed as menu</source>
        <translation>Posizione attuale del satellite visibile (*). Aggiornata come da menu</translation>
    </message>
    <message>
        <source>Same as above but satellite in eclipse</source>
        <translation>Come sopra ma satellite in eclisse</translation>
    </message>
    <message>
        <source>Current satellite location if NOT visible. Refreshed every min</source>
        <translation>Posizione attuale del satellite NON visibile. Aggiornata ogni minuto</translation>
    </message>
    <message>
        <source>Same as above but satellite in eclipse </source>
        <translation>Come sopra ma satellite in eclisse </translation>
    </message>
    <message>
        <source>Future satellite location when visible on DD/MM/YY HH:MM (*)</source>
        <translation>Posizione futura del satellite visibile il GG/MM/AA HH:MM (*)</translation>
    </message>
    <message>
        <source>Current sun location. Refreshed every 2 min</source>
        <translation>Posizione attuale del Sole. Aggiornata ogni 2 min</translation>
    </message>
    <message>
        <source>Current coverage if satellite is visible. Refreshed as menu</source>
        <translation>Copertura attuale del satellite visibile. Aggiornata come da menu</translation>
    </message>
    <message>
        <source>Current coverage of satellite if NOT visible. Refreshed every min</source>
        <translation>Copertura attuale del satellite NON visibile. Aggiornata ogni minuto</translation>
    </message>
    <message>
        <source>Future coverage when satellte will be visible on DD/MM/YY HH:MM</source>
        <translation>Copertura futura quando il satellite sarà visibile il GG/MM/AA HH:MM</translation>
    </message>
    <message>
        <source>Future or current orbit until next visibility</source>
        <translation>Orbita attuale o futura fino alla prossima visibilità</translation>
    </message>
    <message>
        <source>Footprint during current or future visibility</source>
        <translation>Impronta durante la visibilità attuale o futura</translation>
    </message>
    <message>
        <source>Day/night transition (Sun). Refreshed every 2 minutes</source>
        <translation>Confine giorno/notte (Sole). Aggiornato ogni 2 minuti</translation>
    </message>
    <message>
        <source>* : asterisk = satellite in eclipse</source>
        <translation>* : asterisco = satellite in eclisse</translation>
    </message>
    <message>
        <source>Move the mouse on an element to know more about it</source>
        <translation>Passare il mouse su un elemento per saperne di più</translation>
    </message>
</context>
<context>
    <name>orv::ui::PlaceListHelpWindow</name>
    <message>
        <source>Orvantis Help My List</source>
        <translation>Orvantis Help My List</translation>
    </message>
    <message>
        <source>To load a personnal list, click the button MY LIST with the right button of </source>
        <translation>To load a personnal list, click the button MY LIST with the right button of </translation>
    </message>
    <message>
        <source>your mouse and choose the relevant .bdx file in the directory of Orvantis.</source>
        <translation>your mouse and choose the relevant .bdx file in the directory of Orvantis.</translation>
    </message>
    <message>
        <source>An example of a .bdx file is given as a model for writing your own files.</source>
        <translation>An example of a .bdx file is given as a model for writing your own files.</translation>
    </message>
    <message>
        <source>The file &quot; example.bdx &quot; is in text format and may be opened with</source>
        <translation>The file &quot; example.bdx &quot; is in text format and may be opened with</translation>
    </message>
    <message>
        <source>the Note Pad for example.</source>
        <translation>the Note Pad for example.</translation>
    </message>
    <message>
        <source>The structure is strict. Each field must be separated by a tabulation.</source>
        <translation>The structure is strict. Each field must be separated by a tabulation.</translation>
    </message>
    <message>
        <source>- 1st field : Prefix or number or any other reference mark</source>
        <translation>- 1st field : Prefix or number or any other reference mark</translation>
    </message>
    <message>
        <source>- 2nd field : Name of the location or call or any other name</source>
        <translation>- 2nd field : Name of the location or call or any other name</translation>
    </message>
    <message>
        <source>- 3rd field : Lattitude such as xxx.xxN or xxx.xxS</source>
        <translation>- 3rd field : Lattitude such as xxx.xxN or xxx.xxS</translation>
    </message>
    <message>
        <source>- 4th field : Longitude such as yyy.yyE or yyy.xxW</source>
        <translation>- 4th field : Longitude such as yyy.yyE or yyy.xxW</translation>
    </message>
    <message>
        <source>- 5th field : optional comment</source>
        <translation>- 5th field : optional comment</translation>
    </message>
    <message>
        <source>Latitude and longitude are MANDATORY in decimal format.</source>
        <translation>Latitude and longitude are MANDATORY in decimal format.</translation>
    </message>
    <message>
        <source>The decimal part is not mandatory.</source>
        <translation>The decimal part is not mandatory.</translation>
    </message>
    <message>
        <source>The 3 following characters are not authorized inside the texts : = / _ </source>
        <translation>The 3 following characters are not authorized inside the texts : = / _ </translation>
    </message>
    <message>
        <source>Lines beginning with the character [ are considered as comments and not treated.</source>
        <translation>Lines beginning with the character [ are considered as comments and not treated.</translation>
    </message>
</context>
<context>
    <name>orv::ui::HelpTextWindow</name>
    <message>
        <source>Download help</source>
        <translation>Aiuto scaricamento</translation>
    </message>
    <message>
        <source>Fill this field with the URL address of the TLE file to be downloaded.

Examples:
- satellite catalogue service (login required):
https://www.space-track.org/basicspacedata/query/class/gp/EPOCH/%3Enow-30/orderby/NORAD_CAT_ID/format/3le
- public element server, amateur group:
https://celestrak.org/NORAD/elements/amateur.txt
(replace &quot;amateur&quot; by &quot;weather&quot; to get the weather satellites)
- amateur-satellite organisation, current elements:
https://www.amsat.org/tle/current/nasabare.txt

The elements of the space station are in the amateur file.</source>
        <translation>Compilare questo campo con l&apos;indirizzo URL del file TLE da scaricare.

Esempi:
- servizio del catalogo dei satelliti (login richiesto):
https://www.space-track.org/basicspacedata/query/class/gp/EPOCH/%3Enow-30/orderby/NORAD_CAT_ID/format/3le
- server pubblico di elementi, gruppo amateur:
https://celestrak.org/NORAD/elements/amateur.txt
(sostituire &quot;amateur&quot; con &quot;weather&quot; per i satelliti meteorologici)
- organizzazione dei satelliti amatoriali, elementi attuali:
https://www.amsat.org/tle/current/nasabare.txt

Gli elementi della stazione spaziale sono nel file amateur.</translation>
    </message>
    <message>
        <source>Login help</source>
        <translation>Aiuto login</translation>
    </message>
    <message>
        <source>Fill this field only if the WEB site requires a Login.

For the satellite catalogue service, the login page is:
https://www.space-track.org/auth/login

Copy this address into the Login URL field, fill in your Username and Password and click Download.
Orvantis loads the login page, logs in with your data and, when the login succeeds, downloads the TLE file.

In case of failure, please verify your data.</source>
        <translation>Compilare questo campo solo se il sito WEB richiede un Login.

Per il servizio del catalogo dei satelliti, la pagina di login è:
https://www.space-track.org/auth/login

Copiare questo indirizzo nel campo URL di login, inserire Nome utente e Password e cliccare Scarica.
Orvantis carica la pagina di login, si identifica con i vostri dati e, se il login riesce, scarica il file TLE.

In caso di errore, verificare i vostri dati.</translation>
    </message>
</context>
<context>
    <name>orv::ui::SatelliteNotesWindow</name>
    <message>
        <source> Info</source>
        <translation> Info</translation>
    </message>
    <message>
        <source>Erreur/Error Orvantis.nfo</source>
        <translation>Errore Orvantis.nfo</translation>
    </message>
</context>
<context>
    <name>orv::ui::MoonWindow</name>
    <message>
        <source>ORVANTIS - MOON TRACKING  @</source>
        <translation>ORVANTIS - INSEGUIMENTO LUNA  @</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Copy visibility</source>
        <translation>Copia visibilità</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Ora UTC</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ora locale</translation>
    </message>
    <message>
        <source>EME settings</source>
        <translation>Impostazioni EME</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevazione</translation>
    </message>
    <message>
        <source>The Moon is not visible</source>
        <translation>La Luna non è visibile</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Insegui</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Sorgere Luna</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Tramonto Luna</translation>
    </message>
    <message>
        <source>CURRENT EME COVERAGE</source>
        <translation>COPERTURA EME ATTUALE</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Ridisegna</translation>
    </message>
    <message>
        <source>CURRENT VISIBILITY PERIOD</source>
        <translation>VISIBILITÀ ATTUALE</translation>
    </message>
    <message>
        <source>NEXT VISIBILITY PERIOD</source>
        <translation>PROSSIMA VISIBILITÀ</translation>
    </message>
    <message>
        <source>Moon is visible</source>
        <translation>La Luna è visibile</translation>
    </message>
    <message>
        <source>  Warning: No moonrise in the next 48 hours!  </source>
        <translation>  Attenzione: nessun sorgere della Luna nelle prossime 48 ore!  </translation>
    </message>
    <message>
        <source>  Warning: No moon set in the next 48 hours!  </source>
        <translation>  Attenzione: nessun tramonto della Luna nelle prossime 48 ore!  </translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</source>
        <translation> DATA &amp;   ORA UTC     EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</source>
        <translation> DATA &amp; ORA LOCALE    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</translation>
    </message>
    <message>
        <source>Take note : UTC time !</source>
        <translation>Prendi nota : Gli orari sono in UTC !</translation>
    </message>
    <message>
        <source>Take note : LOCAL time !</source>
        <translation>Prendi nota : Gli orari sono in orari Legale !</translation>
    </message>
    <message>
        <source>Tracking is running</source>
        <translation>Inseguimento in corso</translation>
    </message>
    <message>
        <source>Tracking not available because no antenna chosen or Moon not visible</source>
        <translation>Inseguimento non disponibile: nessuna antenna scelta o Luna non visibile</translation>
    </message>
    <message>
        <source>Current value = </source>
        <translation>Valore attuale = </translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>*SELF-DOPPLER @Ft=</source>
        <translation>*SELF-DOPPLER @Ft=</translation>
    </message>
    <message>
        <source>GHz.  </source>
        <translation>GHz.  </translation>
    </message>
    <message>
        <source>*DX-DOPPLER @Fx=</source>
        <translation>*DX-DOPPLER @Fx=</translation>
    </message>
    <message>
        <source>GHz  DX=</source>
        <translation>GHz  DX=</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>orv::ui::MapWindow</name>
    <message>
        <source>next visibility</source>
        <translation>prossima visibilità</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SOLE</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>posizione attuale</translation>
    </message>
    <message>
        <source> Violet: Current coverage; Satellite not visible</source>
        <translation> Viola: copertura attuale; satellite non visibile</translation>
    </message>
    <message>
        <source> Red: Current coverage</source>
        <translation> Rosso: copertura attuale</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>Visibility pass + Footprint during visibilty (current or next if not visible)</source>
        <translation>Passaggio visibile + impronta durante la visibilità (attuale, o prossimo se non visibile)</translation>
    </message>
    <message>
        <source>Current coverage only</source>
        <translation>Solo copertura attuale</translation>
    </message>
    <message>
        <source>Current coverage and next visibilty pass if not currently visible</source>
        <translation>Copertura attuale e prossimo passaggio se ora non è visibile</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>Sun + darkness</source>
        <translation>Sole + notte</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>every %1 s</source>
        <translation>ogni %1 s</translation>
    </message>
    <message>
        <source>&amp;My Map</source>
        <translation>La mia &amp;mappa</translation>
    </message>
    <message>
        <source>If centered on longitude 0</source>
        <translation>Se centrata sulla longitudine 0</translation>
    </message>
    <message>
        <source>If centered on longitude 180</source>
        <translation>Se centrata sulla longitudine 180</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>&amp;Center on</source>
        <translation>&amp;Centra su</translation>
    </message>
    <message>
        <source>Longitude 0°</source>
        <translation>Longitudine 0°</translation>
    </message>
    <message>
        <source>Longitude 180°</source>
        <translation>Longitudine 180°</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>To see full coverage</source>
        <translation>Vedi la copertura completa</translation>
    </message>
    <message>
        <source>To Clear full coverage</source>
        <translation>Cancella la copertura completa</translation>
    </message>
    <message>
        <source>Fast motion until next visibility</source>
        <translation>Avanti veloce fino alla prossima visibilità</translation>
    </message>
    <message>
        <source>ORVANTIS MAP</source>
        <translation>MAPPA ORVANTIS</translation>
    </message>
    <message>
        <source> Black: Full coverage</source>
        <translation> Nero: copertura completa</translation>
    </message>
    <message>
        <source> Black: Next visibility pass on </source>
        <translation> Nero: prossimo passaggio il </translation>
    </message>
    <message>
        <source>Error BitMap</source>
        <translation>Errore BitMap</translation>
    </message>
    <message>
        <source>================ W A R N I N G ===================

If you want to display your own earth map, it must 

- show the WHOLE Earth in Mercator representation
- be centered on latitude 0 / longitude 180
- be a BitMap image
- has a width exactly twice the height (ex : 600x300 pixels)

 If these constraints are not respected, curves and positions on your map won&apos;t be correct

 To reinitiate with the original map, enter &lt;original.bmp&gt;.</source>
        <translation>================ W A R N I N G ===================

If you want to display your own earth map, it must 

- show the WHOLE Earth in Mercator representation
- be centered on latitude 0 / longitude 180
- be a BitMap image
- has a width exactly twice the height (ex : 600x300 pixels)

 If these constraints are not respected, curves and positions on your map won&apos;t be correct

 To reinitiate with the original map, enter &lt;original.bmp&gt;.</translation>
    </message>
    <message>
        <source>================ W A R N I N G ===================

If you want to display your own earth map, it must 

- show the WHOLE Earth in Mercator representation
- be centered on latitude 0 / longitude 0
- be a BitMap image
- has a width exactly twice the height (ex : 600x300 pixels)

 If these constraints are not respected, curves and positions on your map won&apos;t be correct

 To reinitiate with the original map, enter &lt;original.bmp&gt; </source>
        <translation>================ W A R N I N G ===================

If you want to display your own earth map, it must 

- show the WHOLE Earth in Mercator representation
- be centered on latitude 0 / longitude 0
- be a BitMap image
- has a width exactly twice the height (ex : 600x300 pixels)

 If these constraints are not respected, curves and positions on your map won&apos;t be correct

 To reinitiate with the original map, enter &lt;original.bmp&gt; </translation>
    </message>
    <message>
        <source>BitMap image</source>
        <translation>Immagine BitMap</translation>
    </message>
    <message>
        <source>Bitmap error</source>
        <translation>Errore bitmap</translation>
    </message>
</context>
<context>
    <name>orv::ui::OrbitWindow</name>
    <message>
        <source>ORBIT</source>
        <translation>ORBITA</translation>
    </message>
    <message>
        <source>P&gt;</source>
        <translation>P&gt;</translation>
    </message>
    <message>
        <source>&lt;A</source>
        <translation>&lt;A</translation>
    </message>
    <message>
        <source>A(apogee)</source>
        <translation>A(apogeo)</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>P(perigee)</source>
        <translation>P(perigeo)</translation>
    </message>
    <message>
        <source>Sat altitude</source>
        <translation>Altitudine sat.</translation>
    </message>
    <message>
        <source>Satellite is green : visible, actual position</source>
        <translation>Satellite verde : visibile, posizione attuale</translation>
    </message>
    <message>
        <source>Satellite is purple : not visible, position at beginning of next pass</source>
        <translation>Satellite viola : non visibile, posizione all&apos;inizio del prossimo passaggio</translation>
    </message>
</context>
<context>
    <name>orv::ui::ListingPrintDialog</name>
    <message>
        <source>PRINT</source>
        <translation>STAMPA</translation>
    </message>
    <message>
        <source>DD/MMM/YYYY     HH:MN</source>
        <translation>GG/MMM/AAAA     HH:MN</translation>
    </message>
    <message>
        <source>Print from</source>
        <translation>Stampa da</translation>
    </message>
    <message>
        <source>until</source>
        <translation>fino a</translation>
    </message>
    <message>
        <source>Print every </source>
        <translation>Stampa ogni </translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minuto/i</translation>
    </message>
    <message>
        <source>The number of lines to print is </source>
        <translation>Il numero di righe da stampare è </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Starting or ending time is not set !</source>
        <translation>Ora di inizio o di fine non impostata !</translation>
    </message>
    <message>
        <source>Nothing to print ! Verify starting or ending date and time.</source>
        <translation>Niente da stampare ! Verificare data e ora di inizio o di fine.</translation>
    </message>
    <message>
        <source>Starting time is out of pass !</source>
        <translation>L&apos;ora di inizio è fuori dal passaggio !</translation>
    </message>
    <message>
        <source>Ending time is out of pass !</source>
        <translation>L&apos;ora di fine è fuori dal passaggio !</translation>
    </message>
</context>
<context>
    <name>orv::ui::SchedulePrintDialog</name>
    <message>
        <source>PRINT 24H</source>
        <translation>STAMPA 24H</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>STAMPA</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>orv::ui::SchedulePrintPreview</name>
    <message>
        <source>PRINT 24H - PREVIEW</source>
        <translation>STAMPA 24H - ANTEPRIMA</translation>
    </message>
</context>
<context>
    <name>orv::ui::RenameWindow</name>
    <message>
        <source>ORVANTIS - Rename Satellites</source>
        <translation>ORVANTIS - Rinominare i satellite</translation>
    </message>
    <message>
        <source>Old name or NORAD number</source>
        <translation>Nome antico o numero NORAD</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nome nuevo</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELLARE</translation>
    </message>
    <message>
        <source>It is recommanded to use the NORAD satellite number as reference</source>
        <translation>Si raccomanda di utilizzare il numero NORAD del satellite come riferimento</translation>
    </message>
</context>
<context>
    <name>orv::ui::SunWindow</name>
    <message>
        <source>SUN TRACKING</source>
        <translation>INSEGUIMENTO SOLE</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevazione</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Insegui</translation>
    </message>
    <message>
        <source>Tracking not available because no antenna chosen or Sun not visible</source>
        <translation>Inseguimento non disponibile: nessuna antenna scelta o Sole non visibile</translation>
    </message>
    <message>
        <source>Tracking is running</source>
        <translation>Inseguimento in corso</translation>
    </message>
</context>
<context>
    <name>orv::ui::DownloadNotice</name>
    <message>
        <source>Orvantis Info</source>
        <translation>Orvantis Info</translation>
    </message>
    <message>
        <source>The TLE file </source>
        <translation>Il file TLE </translation>
    </message>
    <message>
        <source> has been updated!</source>
        <translation> è stato aggiornato!</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementDownloadWindow</name>
    <message>
        <source>3-LINE ELEMENTS DOWNLOADING</source>
        <translation>SCARICAMENTO DEGLI ELEMENTI A 3 LINEE</translation>
    </message>
    <message>
        <source>Login URL (http or https only) :</source>
        <translation>URL di login (solo http o https) :</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>File URL (http or https only) :</source>
        <translation>URL del file (solo http o https) :</translation>
    </message>
    <message>
        <source>to local file (full path):</source>
        <translation>nel file locale (percorso completo):</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Please, notify me if the TLE file is older than </source>
        <translation>Avvisami se il file TLE è più vecchio di </translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>Automatic download if TLE file is too old</source>
        <translation>Scaricamento automatico se il file TLE è troppo vecchio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>to start login or download if no login required</source>
        <translation>per avviare il login, o lo scaricamento se il login non è richiesto</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>to continue download after login success</source>
        <translation>per continuare lo scaricamento dopo un login riuscito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>to stop the download and keep the previous file</source>
        <translation>per fermare lo scaricamento e tenere il file precedente</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>to forget the login of this session and close</source>
        <translation>per dimenticare il login di questa sessione e chiudere</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Pse Login WEB site. If success click CONTINUE. If failure click CLOSE and check data</source>
        <translation>Fare il login sul sito WEB. Se riesce cliccare CONTINUA. Se fallisce cliccare CHIUDI e verificare i dati</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <translation>%1 byte ricevuti</translation>
    </message>
    <message>
        <source>2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)</source>
        <translation>2 righe, testo (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;Tutti (*)</translation>
    </message>
    <message>
        <source>Source (CelesTrak builds the address) :</source>
        <translation>Fonte (CelesTrak costruisce l&apos;indirizzo) :</translation>
    </message>
    <message>
        <source>CelesTrak group</source>
        <translation>Gruppo CelesTrak</translation>
    </message>
    <message>
        <source>Catalogue number</source>
        <translation>Numero di catalogo</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nome del satellite</translation>
    </message>
    <message>
        <source>Address below</source>
        <translation>Indirizzo qui sotto</translation>
    </message>
    <message>
        <source>A CelesTrak group (amateur, weather, cubesat...), one satellite by its catalogue number or its name, or any address typed below</source>
        <translation>Un gruppo di CelesTrak (amateur, weather, cubesat...), un satellite per numero di catalogo o nome, o qualsiasi indirizzo scritto qui sotto</translation>
    </message>
    <message>
        <source>The elements were downloaded from this address %1 minutes ago. Sources such as CelesTrak block addresses that ask more often than every 2 hours, and then nobody behind that address gets elements. Download again anyway?</source>
        <translation>Gli elementi sono stati scaricati da questo indirizzo %1 minuti fa. Fonti come CelesTrak bloccano gli indirizzi che chiedono più spesso di ogni 2 ore, e allora nessuno dietro quell&apos;indirizzo riceve elementi. Scaricare di nuovo comunque?</translation>
    </message>
    <message>
        <source>the last answer was an HTML page instead of elements; press Download to try again</source>
        <translation>l&apos;ultima risposta era una pagina HTML invece di elementi; premere Scarica per riprovare</translation>
    </message>
    <message>
        <source>the server answered %1; press Download to try again</source>
        <translation>il server ha risposto %1; premere Scarica per riprovare</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>il server ha risposto %1</translation>
    </message>
</context>
</TS>
