<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t create Orvantis.ini</source>
        <translation>Kann nicht Orvantis.ini schaffen</translation>
    </message>
    <message>
        <source>Can&apos;t open the satellite data file</source>
        <translation>Kann nicht die Datendatei der Satelliten öffnen</translation>
    </message>
    <message>
        <source>Local time has changed ! Please update time lag between local time/UTC.</source>
        <translation>Ortszeit hat sich geändert. Aktualisieren Sie bitte den Zeit-Sträfling zwischen Ortszeit und UTC.</translation>
    </message>
    <message>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation>Movenow.com ist nicht im genannten Verzeichnis gefunden. Bitte, bestätigen Sie den Verzeichnis.</translation>
    </message>
    <message>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation>Kann nicht Orvantis.dat schaffen</translation>
    </message>
    <message>
        <source>Erreur/Error Orvantis.nfo</source>
        <translation>Fehler Orvantis.nfo</translation>
    </message>
    <message>
        <source>One or more satellites are missing in your Two-Line-Elements file</source>
        <translation>Ein oder mehrere Satelliten fehlen in Ihrer TLE-Datei</translation>
    </message>
    <message>
        <source>The OMM file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation>Die OMM-Datei ist auf 1000 Satelliten begrenzt<byte value="xd"/>
 Bitte teilen Sie sie oder wählen Sie eine kürzere Datei</translation>
    </message>
    <message>
        <source>The 3-line file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation>Die 3-Zeilen-Datei ist auf 1000 Satelliten begrenzt<byte value="xd"/>
 Bitte teilen Sie sie oder wählen Sie eine kürzere Datei</translation>
    </message>
    <message>
        <source>  DATE &amp;&amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation>  DATUM &amp;&amp; ORTSZEIT   EL   AZ   ENTF.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source>  DATE &amp;&amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation>  DATUM &amp;&amp;  UTC-ZEIT  EL   AZ   ENTF.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation> DATUM &amp; ORTSZEIT   EL   AZ   ENTF.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation> DATUM &amp;  UTC-ZEIT  EL   AZ   ENTF.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source>Enter Locator or Latitude/Longitude, please</source>
        <translation>Bitte Locator oder Breite/Länge eingeben</translation>
    </message>
    <message>
        <source>Enter altitude, please</source>
        <translation>Bitte Höhe eingeben</translation>
    </message>
    <message>
        <source>  Enter or OK to show DX visibility period</source>
        <translation>  Enter oder OK zeigt die DX-Sichtbarkeit</translation>
    </message>
    <message>
        <source>  This DX can&apos;t be heard during this pass!</source>
        <translation>  Dieser DX ist bei diesem Überflug nicht hörbar!</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE  SQU</source>
        <translation> DATUM &amp; ORTSZEIT   EL   AZ   ENTF.  SQU</translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE  SQU</source>
        <translation> DATUM &amp;  UTC-ZEIT  EL   AZ   ENTF.  SQU</translation>
    </message>
    <message>
        <source>The satellite data file is not a regular file (a folder or a device cannot be read)</source>
        <translation>Die Datendatei der Satelliten ist keine normale Datei (ein Ordner oder ein Gerät kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>The satellite data file is larger than 8 MB: it cannot be an element file</source>
        <translation>Die Datendatei der Satelliten ist größer als 8 MB: Sie kann keine Keplerdatei sein</translation>
    </message>
    <message>
        <source>Orvantis.ini exists but cannot be read: the program starts with the default settings and leaves the file as it is (the settings of this run will not be saved).</source>
        <translation>Orvantis.ini ist vorhanden, kann aber nicht gelesen werden: Das Programm startet mit den Standardeinstellungen und lässt die Datei unverändert (die Einstellungen dieser Sitzung werden nicht gespeichert).</translation>
    </message>
    <message>
        <source>Orvantis.ini could not be read at start: it is left as it is and the settings of this run are not saved.</source>
        <translation>Orvantis.ini konnte beim Start nicht gelesen werden: Die Datei bleibt unverändert, die Einstellungen dieser Sitzung werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>ProgramDirectoryLock</name>
    <message>
        <source>Orvantis already runs with the folder %1. This second start ends here: please use the Orvantis that runs.</source>
        <translation>Orvantis läuft bereits mit dem Ordner %1. Dieser zweite Start endet hier: Bitte das laufende Orvantis benutzen.</translation>
    </message>
</context>
<context>
    <name>Rotator</name>
    <message>
        <source> error</source>
        <translation> Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation>Movenow.com ist nicht im genannten Verzeichnis gefunden. Bitte, bestätigen Sie den Verzeichnis.</translation>
    </message>
    <message>
        <source>movenow.com error #</source>
        <translation>movenow.com Fehler #</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.<byte value="xd"/>
This address must be associated to an existing LPT port.<byte value="xd"/>
A non-valid address may generate a system error!<byte value="xd"/>
</source>
        <translation>Geben Sie eine GÜLTIGE Adresse aus 4 Hexadezimalzeichen ein.<byte value="xd"/>
Diese Adresse muss zu einer vorhandenen LPT-Schnittstelle gehören.<byte value="xd"/>
Eine ungültige Adresse kann einen Systemfehler auslösen!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Detected LPT ports:<byte value="xd"/>
</source>
        <translation>Erkannte LPT-Ports:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINER</translation>
    </message>
    <message>
        <source>The parallel port cannot be driven: no access to a parallel port device (/dev/parport*) and no permission for direct port access.<byte value="xd"/>
This access is required to control an LPT port. Load the ppdev module and give your user access to the parallel port devices (group lp), then restart the program.</source>
        <translation>Die parallele Schnittstelle kann nicht angesteuert werden: kein Zugriff auf ein Parallelport-Gerät (/dev/parport*) und keine Berechtigung für direkten Portzugriff.</translation>
    </message>
    <message>
        <source>Overlap 360-450°</source>
        <translation>Überlappung 360-450°</translation>
    </message>
    <message>
        <source>Overlap 180-270°</source>
        <translation>Überlappung 180-270°</translation>
    </message>
    <message>
        <source>Overlap 360 - 450°</source>
        <translation>Überlappung 360 - 450°</translation>
    </message>
    <message>
        <source>Overlap 180 - 270°</source>
        <translation>Überlappung 180 - 270°</translation>
    </message>
    <message>
        <source>If using ARSVCOM, please choose GS232 and the virtual COM port created by ARSVCOM</source>
        <translation>Bei ARSVCOM bitte GS232 und die von ARSVCOM angelegte virtuelle COM-Schnittstelle wählen</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 cannot be reached. Is rotctld running? Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) unter %1 nicht erreichbar. Läuft rotctld? Nachführung gestoppt; der nächste Start verbindet neu.</translation>
    </message>
    <message>
        <source>The connection to Hamlib (rotctld) at %1 was lost. Tracking is stopped; the next start connects again.</source>
        <translation>Verbindung zu Hamlib (rotctld) unter %1 verloren. Nachführung gestoppt; der nächste Start verbindet neu.</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 does not answer. Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) unter %1 antwortet nicht. Nachführung gestoppt; der nächste Start verbindet neu.</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 sends an answer without end (no &quot;RPRT&quot; line). Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) unter %1 sendet eine Antwort ohne Ende (keine Zeile „RPRT“). Nachführung gestoppt; der nächste Start verbindet neu.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>NORAD ID : </source>
        <translation>NORAD-Nr. : </translation>
    </message>
    <message>
        <source>Epoch (DD/MM/YY): </source>
        <translation>Epoche (TT/MM/JJ): </translation>
    </message>
    <message>
        <source>Epoch (NASA): </source>
        <translation>Epoche (NASA): </translation>
    </message>
    <message>
        <source>Inclination : </source>
        <translation>Inklination : </translation>
    </message>
    <message>
        <source>R.A.A.N. : </source>
        <translation>RAAN : </translation>
    </message>
    <message>
        <source>Eccentricity : </source>
        <translation>Exzentrizität : </translation>
    </message>
    <message>
        <source>Argument of perigee : </source>
        <translation>Argument des Perigäums : </translation>
    </message>
    <message>
        <source>Mean anomaly : </source>
        <translation>Mittlere Anomalie : </translation>
    </message>
    <message>
        <source>Mean motion : </source>
        <translation>Mittlere Bewegung : </translation>
    </message>
    <message>
        <source>Mean motion drift : </source>
        <translation>Drift der mittl. Bewegung : </translation>
    </message>
    <message>
        <source>Reference orbit number : </source>
        <translation>Referenz-Umlaufnummer : </translation>
    </message>
</context>
<context>
    <name>ElementDownloadWindow</name>
    <message>
        <source>Downloading ....</source>
        <translation>Ladung ....</translation>
    </message>
    <message>
        <source>Downloading error </source>
        <translation>Ladung-Fehler </translation>
    </message>
    <message>
        <source>Downloading completed OK</source>
        <translation>Ladung fertig OK</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Login-Fehler</translation>
    </message>
    <message>
        <source>Error ! Not Text file !</source>
        <translation>Fehler ! Kein Text-Datei !</translation>
    </message>
    <message>
        <source>GZip extracting</source>
        <translation>GZip extract</translation>
    </message>
    <message>
        <source>Checking cookie ... Please wait a few seconds</source>
        <translation>Cookie wird geprüft ... Bitte warten Sie einige Sekunden</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>no download address</source>
        <translation>keine Download-Adresse</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file holds no valid element set</source>
        <translation>die Datei enthält keinen gültigen Elementsatz</translation>
    </message>
    <message>
        <source>the gzip file is damaged or incomplete</source>
        <translation>die gzip-Datei ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>the login needs a user name and a password</source>
        <translation>die Anmeldung braucht Benutzername und Passwort</translation>
    </message>
    <message>
        <source>the login page has no field &quot;identity&quot; and &quot;password&quot;</source>
        <translation>die Anmeldeseite hat keine Felder &quot;identity&quot; und &quot;password&quot;</translation>
    </message>
    <message>
        <source>the server sent an HTML page instead of elements</source>
        <translation>der Server sandte eine HTML-Seite statt der Elemente</translation>
    </message>
    <message>
        <source>the server sent an empty file</source>
        <translation>der Server sandte eine leere Datei</translation>
    </message>
    <message>
        <source>the site answered with an error page</source>
        <translation>die Seite antwortete mit einer Fehlerseite</translation>
    </message>
    <message>
        <source>the site refused the login</source>
        <translation>die Seite lehnte die Anmeldung ab</translation>
    </message>
    <message>
        <source>the site set no cookie</source>
        <translation>die Seite setzte kein Cookie</translation>
    </message>
    <message>
        <source>the site showed its login form again</source>
        <translation>die Seite zeigte ihr Anmeldeformular erneut</translation>
    </message>
    <message>
        <source>the gzip file would unpack to far more than any element file (a gzip bomb): it is refused</source>
        <translation>die gzip-Datei würde zu weit mehr als jede Elementdatei entpackt (eine gzip-Bombe): sie wird abgelehnt</translation>
    </message>
    <message>
        <source>the file has more than 3000 lines, more than an element file may hold: it is refused</source>
        <translation>die Datei hat mehr als 3000 Zeilen, mehr als eine Elementdatei enthalten darf: sie wird abgelehnt</translation>
    </message>
    <message>
        <source>the file to write is not a regular file (a folder, a device or a FIFO is never replaced)</source>
        <translation>die zu schreibende Datei ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder ein FIFO wird nie ersetzt)</translation>
    </message>
    <message>
        <source>Not modified: the file here is up to date</source>
        <translation>Nicht geändert: die lokale Datei ist aktuell</translation>
    </message>
    <message>
        <source>Not downloaded: this address was asked less than 2 hours ago</source>
        <translation>Nicht geladen: diese Adresse wurde vor weniger als 2 Stunden abgefragt</translation>
    </message>
    <message>
        <source>Not downloaded: the last answer of this address was an error</source>
        <translation>Nicht geladen: die letzte Antwort dieser Adresse war ein Fehler</translation>
    </message>
</context>
<context>
    <name>orv::server::PositionServer</name>
    <message>
        <source>Server stopped</source>
        <translation>Server gestoppt</translation>
    </message>
    <message>
        <source>Server is stopped</source>
        <translation>Der Server ist gestoppt</translation>
    </message>
    <message>
        <source>Server is running not connected</source>
        <translation>Server läuft, nicht verbunden</translation>
    </message>
    <message>
        <source>Server is running and connected</source>
        <translation>Server läuft und ist verbunden</translation>
    </message>
    <message>
        <source>Cannot proceed until you select at least one IP to bind!</source>
        <translation>Weiter geht es erst, wenn mindestens eine IP gewählt ist!</translation>
    </message>
    <message>
        <source>Error starting server</source>
        <translation>Fehler beim Starten des Servers</translation>
    </message>
    <message>
        <source>Anyone on the network of %1 can read the position: the server asks for no login.</source>
        <translation>Jeder im Netz von %1 kann die Position lesen: Der Server verlangt keine Anmeldung.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is not a number from 1 to 65535.</source>
        <translation>Der Port „%1“ ist keine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IP address.</source>
        <translation>„%1“ ist keine IP-Adresse.</translation>
    </message>
</context>
<context>
    <name>orv::ui::AntennaPanel</name>
    <message>
        <source>Select PourSat</source>
        <translation>PourSat wählen</translation>
    </message>
    <message>
        <source>Select FODTrack</source>
        <translation>FODTrack wählen</translation>
    </message>
    <message>
        <source>Select GS-232</source>
        <translation>GS-232 wählen</translation>
    </message>
    <message>
        <source>Select EasyComm</source>
        <translation>EasyComm wählen</translation>
    </message>
    <message>
        <source>Select TRAKBOX</source>
        <translation>TRAKBOX wählen</translation>
    </message>
    <message>
        <source>Select KCT</source>
        <translation>KCT wählen</translation>
    </message>
    <message>
        <source>Select ProSisTel</source>
        <translation>ProSisTel wählen</translation>
    </message>
    <message>
        <source>Select M2-ORION</source>
        <translation>M2-ORION wählen</translation>
    </message>
    <message>
        <source>Select EGIS</source>
        <translation>EGIS wählen</translation>
    </message>
    <message>
        <source>Start tracking</source>
        <translation>Antennensteuerung aktivieren</translation>
    </message>
    <message>
        <source>Antenna rotator settings</source>
        <translation>Einstellungen des Antennenrotors</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anschlag</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Check to quit in Host mode</source>
        <translation>Anhaken, um im Host-Modus zu beenden</translation>
    </message>
    <message>
        <source>Input the directory of Movenow.com</source>
        <translation>Verzeichnis von Movenow.com eingeben</translation>
    </message>
    <message>
        <source>Step (1/100°)</source>
        <translation>Schritt (1/100°)</translation>
    </message>
    <message>
        <source>Step (1/10°)</source>
        <translation>Schritt (1/10°)</translation>
    </message>
    <message>
        <source>Step (°)</source>
        <translation>Schritt (°)</translation>
    </message>
    <message>
        <source>Azimuth offset (°)</source>
        <translation>Azimutkorrektur (°)</translation>
    </message>
    <message>
        <source>Elevation offset (°)</source>
        <translation>Elevationskorrektur (°)</translation>
    </message>
    <message>
        <source>Test &amp;&amp; Parking</source>
        <translation>Test &amp;&amp; Parken</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Parking position</source>
        <translation>Parkposition</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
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
        <translation>Null/°Az= </translation>
    </message>
    <message>
        <source>Select Hamlib (rotctld)</source>
        <translation>Hamlib (rotctld) wählen</translation>
    </message>
    <message>
        <source>rotctld host</source>
        <translation>rotctld-Host</translation>
    </message>
    <message>
        <source>rotctld port</source>
        <translation>rotctld-Port</translation>
    </message>
</context>
<context>
    <name>orv::ui::EmePanel</name>
    <message>
        <source>My frequency:</source>
        <translation>Meine Frequenz:</translation>
    </message>
    <message>
        <source>DX frequency:</source>
        <translation>DX-Frequenz:</translation>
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
        <translation>DX-Locator eingeben</translation>
    </message>
    <message>
        <source>Grid locator such as  AB12CD</source>
        <translation>Locator, z. B.  AB12CD</translation>
    </message>
    <message>
        <source>or choose a DXCC prefix</source>
        <translation>oder DXCC-Präfix wählen</translation>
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
        <translation>Funkgerät (rigctld)...</translation>
    </message>
    <message>
        <source>Pass alerts on the desktop</source>
        <translation>Überflug-Hinweise auf dem Desktop</translation>
    </message>
    <message>
        <source>Program run at AOS and LOS...</source>
        <translation>Programm bei AOS und LOS...</translation>
    </message>
    <message>
        <source>Program run at AOS and LOS</source>
        <translation>Programm bei AOS und LOS</translation>
    </message>
</context>
<context>
    <name>orv::ui::PassAlerter</name>
    <message numerus="yes">
        <source>%1 rises in %n minute(s)</source>
        <translation>
            <numerusform>%1 geht in %n Minute auf</numerusform>
            <numerusform>%1 geht in %n Minuten auf</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is rising now</source>
        <translation>%1 geht jetzt auf</translation>
    </message>
    <message>
        <source>Maximum elevation %1°, AOS azimuth %2°</source>
        <translation>Maximale Elevation %1°, AOS-Azimut %2°</translation>
    </message>
</context>
<context>
    <name>orv::ui::RadioPanel</name>
    <message>
        <source>The radio (rigctld) at %1 cannot be reached. Is rigctld running? Tuning is stopped.</source>
        <translation>Funkgerät (rigctld) unter %1 nicht erreichbar. Läuft rigctld? Abstimmung gestoppt.</translation>
    </message>
    <message>
        <source>The connection to the radio (rigctld) at %1 was lost. Tuning is stopped.</source>
        <translation>Verbindung zum Funkgerät (rigctld) unter %1 verloren. Abstimmung gestoppt.</translation>
    </message>
    <message>
        <source>The radio (rigctld) at %1 does not answer. Tuning is stopped.</source>
        <translation>Das Funkgerät (rigctld) unter %1 antwortet nicht. Abstimmung gestoppt.</translation>
    </message>
    <message>
        <source>The radio&apos;s dial was turned: tuning holds. Press Tune again to tune, or tick Follow to keep the offset.</source>
        <translation>Der VFO wurde gedreht: Abstimmung angehalten. Erneut Abstimmen drücken, oder Folgen ankreuzen für den Versatz.</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Funkgerät</translation>
    </message>
    <message>
        <source>Tune the radio through Hamlib (rigctld)</source>
        <translation>Funkgerät über Hamlib (rigctld) abstimmen</translation>
    </message>
    <message>
        <source>rigctld host</source>
        <translation>rigctld-Host</translation>
    </message>
    <message>
        <source>rigctld port</source>
        <translation>rigctld-Port</translation>
    </message>
    <message>
        <source>Step (Hz)</source>
        <translation>Schritt (Hz)</translation>
    </message>
    <message>
        <source>Follow: keep my dial offset</source>
        <translation>Folgen: meinen Versatz halten</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Abstimmen</translation>
    </message>
    <message>
        <source>Tune the radio for Doppler while the satellite is in view</source>
        <translation>Doppler am Funkgerät nachführen, solange der Satellit sichtbar ist</translation>
    </message>
    <message>
        <source>The radio (rigctld) at %1 sends an answer without end (no &quot;RPRT&quot; line). Tuning is stopped.</source>
        <translation>Das Funkgerät (rigctld) unter %1 sendet eine Antwort ohne Ende (keine Zeile „RPRT“). Abstimmung gestoppt.</translation>
    </message>
</context>
<context>
    <name>orv::ui::ServerPanel</name>
    <message>
        <source>TCPIP Server</source>
        <translation>TCPIP-Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Please check IP(s) to start server or uncheck IP(s) to stop server</source>
        <translation>IPs anhaken startet den Server, alle abhaken stoppt ihn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>orv::ui::MainWindow</name>
    <message>
        <source>  Elevation      Azimuth</source>
        <translation>  Elevation      Azimut</translation>
    </message>
    <message>
        <source>No keyring could be reached: the passwords are kept for this session only.</source>
        <translation>Kein Schlüsselbund erreichbar: Die Passwörter gelten nur für diese Sitzung.</translation>
    </message>
    <message>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation>Bitte Locator oder Breite+Länge eingeben ...</translation>
    </message>
    <message>
        <source>You quit ORVANTIS ! Are you sure ?</source>
        <translation>Sie verlassen ORVANTIS ! Sind Sie sicher ?</translation>
    </message>
    <message>
        <source>The sample element file could not be copied into %1 (is the disk full?).
Group %2 has no element file until one is chosen for it.</source>
        <translation>Die Beispiel-Keplerdatei konnte nicht nach %1 kopiert werden (Datenträger voll?).
Gruppe %2 hat keine Keplerdatei, bis eine gewählt wird.</translation>
    </message>
    <message>
        <source>SGP4: the satellite has decayed; update its elements</source>
        <translation>SGP4: Der Satellit ist verglüht; Elemente aktualisieren</translation>
    </message>
    <message>
        <source>SGP4 cannot use these elements at this date (the orbit is decaying or the elements are invalid); update them or choose the built-in model</source>
        <translation>SGP4 kann diese Elemente zu diesem Datum nicht verwenden (die Bahn zerfällt oder die Elemente sind ungültig); aktualisieren Sie sie oder wählen Sie das eingebaute Modell</translation>
    </message>
    <message>
        <source>No keyring could be reached: the passwords found in Orvantis.ini stay there, in the clear, until a keyring can hold them.</source>
        <translation>Kein Schlüsselbund erreichbar: Die in Orvantis.ini gefundenen Passwörter bleiben dort im Klartext, bis ein Schlüsselbund sie aufnehmen kann.</translation>
    </message>
    <message>
        <source>Local time is UTC %1 h in the settings, but the computer&apos;s clock says UTC %2 h: every time shown would be %3 h off. Use the computer&apos;s value (%2 h)?</source>
        <translation>Die Ortszeit ist in den Einstellungen UTC %1 h, die Uhr des Computers sagt aber UTC %2 h: jede angezeigte Zeit wäre um %3 h falsch. Den Wert des Computers (%2 h) verwenden?</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementAgeMarks</name>
    <message>
        <source>The elements of %1 are %2 days old (more than %3): its times and positions may be wrong by minutes or more. Update the elements (File menu).</source>
        <translation>Die Elemente von %1 sind %2 Tage alt (mehr als %3): seine Zeiten und Positionen können um Minuten oder mehr falsch sein. Aktualisieren Sie die Elemente (Menü Datei).</translation>
    </message>
    <message>
        <source>(%1 days old)</source>
        <translation>(%1 Tage alt)</translation>
    </message>
</context>
<context>
    <name>orv::ui::MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Rename satellites</source>
        <translation>Satelliten &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Update elements</source>
        <translation>Elemente &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Download the active group&apos;s elements from its source and build the pass table again</source>
        <translation>Lädt die Elemente der aktiven Gruppe von ihrer Quelle und berechnet die Überflugtabelle neu</translation>
    </message>
    <message>
        <source>&amp;Save data pass to file</source>
        <translation>Überflugdaten in Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Don&apos;t control checksums of the TLE files</source>
        <translation>Prüfsummen der TLE-Dateien nicht prüfen</translation>
    </message>
    <message>
        <source>Don&apos;t confirm when quitting</source>
        <translation>Beenden nicht bestätigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Gruppe</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>AZ Beam</source>
        <translation>KW-Beam</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Starting &amp;Date</source>
        <translation>Start&amp;datum</translation>
    </message>
    <message>
        <source>Display &amp;UTC</source>
        <translation>&amp;UTC anzeigen</translation>
    </message>
    <message>
        <source>Display current time in 24-hour format</source>
        <translation>Aktuelle Uhrzeit im 24-Stunden-Format anzeigen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Reduced</source>
        <translation>&amp;Verkleinert</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Orvantis</source>
        <translation>Über &amp;Orvantis</translation>
    </message>
    <message>
        <source>Check for a new release when opening the program.</source>
        <translation>Beim Programmstart nach einer neuen Version suchen.</translation>
    </message>
    <message>
        <source>EME coverage</source>
        <translation>EME-Abdeckung</translation>
    </message>
</context>
<context>
    <name>orv::ui::SettingsPanel</name>
    <message>
        <source>INITIALIZATION</source>
        <translation>INITIALISIERUNG</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Locator =</source>
        <translation>Locator =</translation>
    </message>
    <message>
        <source>Locator form : AR09AX</source>
        <translation>Locator-Format : AR09AX</translation>
    </message>
    <message>
        <source>Altitude (m)=</source>
        <translation>Höhe (m)=</translation>
    </message>
    <message>
        <source>Latitude =</source>
        <translation>Breite =</translation>
    </message>
    <message>
        <source>Longitude =</source>
        <translation>Länge =</translation>
    </message>
    <message>
        <source>Form : 45.123456789</source>
        <translation>Format : 45.123456789</translation>
    </message>
    <message>
        <source>Local Time = UTC</source>
        <translation>Ortszeit = UTC</translation>
    </message>
    <message>
        <source>Degree converter</source>
        <translation>Gradumrechner</translation>
    </message>
    <message>
        <source>Miscellanous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Alarm length : seconds .....................</source>
        <translation>Alarmdauer : Sekunden .....................</translation>
    </message>
    <message>
        <source>Warning before : Minutes ...................</source>
        <translation>Vorwarnung : Minuten ......................</translation>
    </message>
    <message>
        <source>Minimum elevation (degrees)</source>
        <translation>Mindestelevation (Grad)</translation>
    </message>
    <message>
        <source>Resume tracking when pass ends</source>
        <translation>Nachführung nach dem Überflug fortsetzen</translation>
    </message>
    <message>
        <source>Stop tracking on 360° Azimuth step</source>
        <translation>Nachführung bei 360°-Azimutsprung anhalten</translation>
    </message>
    <message>
        <source>Orbit model</source>
        <translation>Bahnmodell</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>SGP4</source>
        <translation>SGP4</translation>
    </message>
    <message>
        <source>SGP4/SDP4 is the model the element sets are fitted for; the built-in model is the program&apos;s own</source>
        <translation>SGP4/SDP4 ist das Modell, für das die Elemente berechnet sind; das eingebaute Modell ist das des Programms</translation>
    </message>
    <message>
        <source>Satellite groups</source>
        <translation>Satellitengruppen</translation>
    </message>
    <message>
        <source>3-Line file :</source>
        <translation>3-Zeilen-Datei :</translation>
    </message>
    <message>
        <source>BROWSE</source>
        <translation>DURCHSUCHEN</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Opens the download window: fresh elements for this group from its source on the web, and the age alarm&apos;s settings</source>
        <translation>Öffnet das Download-Fenster: aktuelle Elemente für diese Gruppe von ihrer Quelle im Web, und die Einstellungen des Altersalarms</translation>
    </message>
    <message>
        <source>to change group name</source>
        <translation>Gruppennamen ändern</translation>
    </message>
    <message>
        <source>Satellite list (Choose %1 max)</source>
        <translation>Satellitenliste (höchstens %1 wählen)</translation>
    </message>
    <message>
        <source>Red satellites out of work</source>
        <translation>Rote Satelliten außer Betrieb</translation>
    </message>
    <message>
        <source>Group name :</source>
        <translation>Gruppenname :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>to reset the group</source>
        <translation>Gruppe zurücksetzen</translation>
    </message>
    <message>
        <source>Antenna rotator settings</source>
        <translation>Einstellungen des Antennenrotors</translation>
    </message>
    <message>
        <source>To initialize TCPIP server</source>
        <translation>TCPIP-Server einrichten</translation>
    </message>
    <message>
        <source>EXPLORE</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation>Bitte Locator oder Breite+Länge eingeben ...</translation>
    </message>
    <message>
        <source>Enter your altitude please ...</source>
        <translation>Bitte Höhe eingeben ...</translation>
    </message>
    <message>
        <source>Enter your local time difference with UTC please...</source>
        <translation>Bitte den Unterschied zwischen Ortszeit und UTC eingeben...</translation>
    </message>
    <message>
        <source>Enter 3-line file path and name please...</source>
        <translation>Bitte Pfad und Namen der 3-Zeilen-Datei eingeben...</translation>
    </message>
    <message>
        <source>Choose 1 to %1 satellites please...</source>
        <translation>Bitte 1 bis %1 Satelliten wählen...</translation>
    </message>
    <message>
        <source>%1 satellites maximum please ...</source>
        <translation>Höchstens %1 Satelliten bitte ...</translation>
    </message>
    <message>
        <source>2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)</source>
        <translation>2-Zeilen, Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;Alle (*)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <source>The group is off until its file can be read again; its path and its selection are kept.</source>
        <translation>Die Gruppe ist aus, bis ihre Datei wieder lesbar ist; Pfad und Auswahl bleiben erhalten.</translation>
    </message>
    <message>
        <source>%1 held several sections for one satellite: only the last section of each was kept for %2.
The file as it was is kept as %3.</source>
        <translation>%1 enthielt mehrere Abschnitte für einen Satelliten: Für %2 blieb jeweils nur der letzte erhalten.
Die ursprüngliche Datei liegt als %3 vor.</translation>
    </message>
    <message>
        <source>catalogue number %1</source>
        <translation>Katalognummer %1</translation>
    </message>
    <message>
        <source>The element file of group %1 lacks these selected satellites:
%2

They stay in the selection until you change it.</source>
        <translation>In der Keplerdatei der Gruppe %1 fehlen diese gewählten Satelliten:
%2

Sie bleiben in der Auswahl, bis Sie sie ändern.</translation>
    </message>
</context>
<context>
    <name>orv::ui::PassTableView</name>
    <message>
        <source>Satellite visibility</source>
        <translation>Hörbarkeit der Satelliten</translation>
    </message>
    <message>
        <source>24 hour schedule</source>
        <translation>24-Stunden-Plan</translation>
    </message>
    <message>
        <source>To park the antennas</source>
        <translation>Antennen in Parkposition fahren</translation>
    </message>
    <message>
        <source>SATELLITE  : IN    FOR</source>
        <translation>SATELLIT   : IN    DAUER</translation>
    </message>
</context>
<context>
    <name>orv::ui::ExplorerView</name>
    <message>
        <source>Click here to resize window</source>
        <translation>Hier klicken, um die Fenstergröße zu ändern</translation>
    </message>
    <message>
        <source>To display next visibility</source>
        <translation>Nächsten Überflug anzeigen</translation>
    </message>
    <message>
        <source>To display previous visibility</source>
        <translation>Vorigen Überflug anzeigen</translation>
    </message>
    <message>
        <source>Back to first visibility</source>
        <translation>Zurück zum ersten Überflug</translation>
    </message>
    <message>
        <source>See DX visibility</source>
        <translation>DX-Sichtbarkeit anzeigen</translation>
    </message>
    <message>
        <source>To set or clear tracking line</source>
        <translation>Nachführzeile setzen oder löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>To show coverage area</source>
        <translation>Ausleuchtzone anzeigen</translation>
    </message>
    <message>
        <source>To synchronize Station and DX dates</source>
        <translation>Daten von Station und DX abgleichen</translation>
    </message>
    <message>
        <source>To close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Click + to enter extra info</source>
        <translation>+ klicken für Zusatzinformationen</translation>
    </message>
    <message>
        <source>Click I to enter personal data</source>
        <translation>I klicken für persönliche Daten</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>Doppler (Hz)</source>
        <translation>Doppler (Hz)</translation>
    </message>
    <message>
        <source>Take note : UTC time !</source>
        <translation>ACHTUNG : UTC-Zeiten !</translation>
    </message>
    <message>
        <source>Take note : LOCAL time !</source>
        <translation>ACHTUNG : Ortszeiten !</translation>
    </message>
    <message>
        <source>Mode =</source>
        <translation>Mode =</translation>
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
        <translation>(* = Satellit im Erdschatten)</translation>
    </message>
    <message>
        <source>Satellite is visible</source>
        <translation>Der Satellit ist hörbar</translation>
    </message>
    <message>
        <source>Satellite is currently not visible</source>
        <translation>Der Satellit ist zurzeit nicht hörbar</translation>
    </message>
    <message>
        <source>OLD ELEMENTS: %1 DAYS</source>
        <translation>ALTE ELEMENTE: %1 TAGE</translation>
    </message>
    <message>
        <source>elements %1 days old</source>
        <translation>Elemente %1 Tage alt</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Kann %1 nicht schreiben</translation>
    </message>
</context>
<context>
    <name>orv::ui::DayScheduleWindow</name>
    <message>
        <source> LOCAL</source>
        <translation> ORTSZEIT</translation>
    </message>
    <message>
        <source>ORVANTIS - 24 HOUR TIMETABLE</source>
        <translation>ORVANTIS - 24-STUNDEN-FAHRPLAN</translation>
    </message>
    <message>
        <source>To print the 24H timetable</source>
        <translation>24H-Fahrplan drucken</translation>
    </message>
</context>
<context>
    <name>orv::ui::AboutDialog</name>
    <message>
        <source>No release list is set, so no check can be made. Type the http or https address of a release list above to check for new releases.</source>
        <translation>Es ist keine Versionsliste eingestellt, daher kann nicht geprüft werden. Geben Sie oben die http- oder https-Adresse einer Versionsliste ein, um nach neuen Versionen zu suchen.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <translation>Über Orvantis</translation>
    </message>
    <message>
        <source>News and new releases are published on the web site:</source>
        <translation>Neuigkeiten und neue Versionen erscheinen auf der Webseite:</translation>
    </message>
    <message>
        <source>Address of the release list (empty: no check):</source>
        <translation>Adresse der Versionsliste (leer: keine Prüfung):</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Prüfen, ob ich aktuell bin</translation>
    </message>
    <message>
        <source>Look for a new release when opening the program.</source>
        <translation>Beim Programmstart nach einer neuen Version suchen.</translation>
    </message>
    <message>
        <source>Internet failure !</source>
        <translation>Internet-Fehler !</translation>
    </message>
    <message>
        <source>A more recent release is available ! Please see menu ? About Orvantis</source>
        <translation>Eine neuere Version ist zur Verfügung ! Bitte sehen Sie das Menü ? Über Orvantis</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>Sie verwenden die neueste Version!</translation>
    </message>
</context>
<context>
    <name>orv::ui::FullTurnAlarm</name>
    <message>
        <source>Tracking has been stopped on a 360° azimuth step. Nevertheless, do you want to resume tracking ?</source>
        <translation>Die Nachführung wurde wegen eines 360°-Azimutsprungs angehalten. Wollen Sie sie trotzdem fortsetzen ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementAgeAlarm</name>
    <message>
        <source>The TLE file </source>
        <translation>Die TLE-Datei </translation>
    </message>
    <message>
        <source> is older than </source>
        <translation> ist älter als </translation>
    </message>
    <message>
        <source> days !</source>
        <translation> Tage !</translation>
    </message>
    <message>
        <source>Do you want to download a more recent release ?</source>
        <translation>Wollen Sie zum Download einer neueren Version ?</translation>
    </message>
    <message>
        <source>PLEASE WAIT !</source>
        <translation>WARTEN SIE BITTE !</translation>
    </message>
    <message>
        <source>Orvantis is downloading the last TLE file</source>
        <translation>Orvantis wird das Herunterladen der letzten TLE-Datei starten</translation>
    </message>
    <message>
        <source>Automatic downloading is disabled.</source>
        <translation>Automatische Herunterladen ist deaktiviert.</translation>
    </message>
    <message>
        <source>Click OK to download</source>
        <translation>Klicken Sie OK für das Herunterladen</translation>
    </message>
    <message>
        <source>Don&apos;t warn me anymore when a TLE file is too old (not recommended !)</source>
        <translation>Mich nicht mehr warnen wenn ein TLE-Datei zu alt ist (nicht ratsam !)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The elements of %1 are %2 days old: its passes may be wrong.</source>
        <translation>Die Elemente von %1 sind %2 Tage alt: seine Überflüge können falsch sein.</translation>
    </message>
    <message>
        <source>Download now from %1</source>
        <translation>Jetzt laden von %1</translation>
    </message>
</context>
<context>
    <name>orv::ui::DegreeConverter</name>
    <message>
        <source>Deg/Min/Sec =&gt; Decimal</source>
        <translation>Grad/Min/Sek =&gt; Dezimal</translation>
    </message>
    <message>
        <source>Degrees  Min     Sec    ms</source>
        <translation>Grad     Min     Sek    ms</translation>
    </message>
    <message>
        <source>Decimal deg.</source>
        <translation>Dezimalgrad</translation>
    </message>
    <message>
        <source>Orvantis needs decimal degrees</source>
        <translation>Orvantis braucht Dezimalgrad</translation>
    </message>
</context>
<context>
    <name>orv::ui::DxWindow</name>
    <message>
        <source>DX via </source>
        <translation>DX über </translation>
    </message>
    <message>
        <source>DX Infos</source>
        <translation>DX-Infos</translation>
    </message>
    <message>
        <source>Locator =</source>
        <translation>Locator =</translation>
    </message>
    <message>
        <source>Latitude =</source>
        <translation>Breite =</translation>
    </message>
    <message>
        <source>Altitude =</source>
        <translation>Höhe =</translation>
    </message>
    <message>
        <source>Longitude =</source>
        <translation>Länge =</translation>
    </message>
    <message>
        <source>DXCC list</source>
        <translation>DXCC-Liste</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>no</source>
        <translation>kein</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Show next covisibility if any</source>
        <translation>Nächste gemeinsame Sichtbarkeit anzeigen, falls vorhanden</translation>
    </message>
    <message>
        <source>Show previous covisibility if any</source>
        <translation>Vorige gemeinsame Sichtbarkeit anzeigen, falls vorhanden</translation>
    </message>
</context>
<context>
    <name>orv::ui::StartDateDialog</name>
    <message>
        <source>STARTING DATE</source>
        <translation>STARTDATUM</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Aktuelles Datum</translation>
    </message>
    <message>
        <source>This date :</source>
        <translation>Dieses Datum :</translation>
    </message>
    <message>
        <source> UTC     DD/MMM/YYYY    HH:MN</source>
        <translation> UTC     TT/MMM/JJJJ    HH:MN</translation>
    </message>
    <message>
        <source>LOCAL    DD/MMM/YYYY    HH:MN</source>
        <translation>ORTSZ.   TT/MMM/JJJJ    HH:MN</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>orv::ui::RadioModesWindow</name>
    <message>
        <source>EXTRA INFOS</source>
        <translation>ZUSATZINFOS</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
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
        <translation>ALAT Satellitenantenne [-90..+90]</translation>
    </message>
    <message>
        <source>ALON Satellite antenna [0..360]</source>
        <translation>ALON Satellitenantenne [0..360]</translation>
    </message>
    <message>
        <source>====== Starting Mode MA [0..255] ======</source>
        <translation>====== Startmode MA [0..255] ======</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Info speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Only one character for mode !</source>
        <translation>Nur ein Zeichen für die Mode !</translation>
    </message>
    <message>
        <source>No &quot;/&quot; please !</source>
        <translation>Kein &quot;/&quot;, bitte !</translation>
    </message>
    <message>
        <source>Enter one character for mode, please !</source>
        <translation>Bitte, ein Zeichen eingeben für die Mode !</translation>
    </message>
    <message>
        <source>Incorrect frequency !</source>
        <translation>Inkorrekte Frequenz !</translation>
    </message>
    <message>
        <source>Undefined mode in MA definition !</source>
        <translation>Unbestimmte Mode im MA-Liste !</translation>
    </message>
    <message>
        <source>Incorrect ALAT !</source>
        <translation>Inkorrekter ALAT !</translation>
    </message>
    <message>
        <source>Incorrect ALON !</source>
        <translation>Inkorrekter ALON !</translation>
    </message>
    <message>
        <source>Successive MAs must be increasing integers !</source>
        <translation>Die sukzessiven MA-Werte sollen zunehmende Ganzzahlen sein !</translation>
    </message>
    <message>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation>Kann nicht Orvantis.dat schaffen</translation>
    </message>
</context>
<context>
    <name>orv::ui::FavouriteHeadingsDialog</name>
    <message>
        <source>Favorite azimuths</source>
        <translation>Lieblingsrichtungen</translation>
    </message>
    <message>
        <source>AZIM.</source>
        <translation>AZIM.</translation>
    </message>
    <message>
        <source>Text.</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Fav.%1</source>
        <translation>Fav.%1</translation>
    </message>
</context>
<context>
    <name>orv::ui::BeamHeadingWindow</name>
    <message>
        <source>AZ BEAM </source>
        <translation>KW-BEAM </translation>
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
        <translation>MEINE LISTE</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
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
        <translation>STOPP</translation>
    </message>
    <message>
        <source>To stop azimuth command</source>
        <translation>Azimutbefehl stoppen</translation>
    </message>
    <message>
        <source>To enable or disable azimuth command</source>
        <translation>Azimutbefehl ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Opposite azimuth (Long Pass)</source>
        <translation>Gegenrichtung (langer Weg)</translation>
    </message>
    <message>
        <source>Click right to define the favorite azimuths</source>
        <translation>Rechtsklick legt die Lieblingsrichtungen fest</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Data (*.bdx)</source>
        <translation>Daten (*.bdx)</translation>
    </message>
    <message>
        <source>Can&apos;t open the satellite data file</source>
        <translation>Kann nicht die Datendatei der Satelliten öffnen</translation>
    </message>
</context>
<context>
    <name>orv::ui::WebPageDialog</name>
    <message>
        <source>HTML disabled</source>
        <translation>HTML aus</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Aktualisiert:</translation>
    </message>
    <message>
        <source>Upload disabled</source>
        <translation>Upload aus</translation>
    </message>
    <message>
        <source>Upload process</source>
        <translation>Upload läuft</translation>
    </message>
    <message>
        <source>Upload success</source>
        <translation>Upload erfolgreich</translation>
    </message>
    <message>
        <source>Upload failure</source>
        <translation>Upload fehlgeschlagen</translation>
    </message>
    <message>
        <source>ORVANTIS HTML</source>
        <translation>ORVANTIS HTML</translation>
    </message>
    <message>
        <source>Check to enable the HTML creation each minute</source>
        <translation>Anhaken, um die HTML-Seite jede Minute zu erzeugen</translation>
    </message>
    <message>
        <source>Check to upload on ftp server each minute</source>
        <translation>Anhaken, um jede Minute auf den FTP-Server zu laden</translation>
    </message>
    <message>
        <source>host: ftp.</source>
        <translation>Server: ftp.</translation>
    </message>
    <message>
        <source>host dir:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>user:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>pw:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Refresh period of the browser (sec)</source>
        <translation>Aktualisierung im Browser alle (s)</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>TEST HTML</source>
        <translation>TEST HTML</translation>
    </message>
    <message>
        <source>TEST Upload</source>
        <translation>TEST Upload</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The HTML page and relevant image are saved in the &quot;html&quot; directory of Orvantis. If upload on ftp server is enabled, give authorization to the firewall.</source>
        <translation>Die HTML-Seite und ihr Bild werden im Ordner &quot;html&quot; von Orvantis gespeichert. Ist das Hochladen auf den FTP-Server aktiv, muss die Firewall es erlauben.</translation>
    </message>
</context>
<context>
    <name>orv::ui::HelpWindow</name>
    <message>
        <source>Orvantis Help</source>
        <translation>Orvantis-Hilfe</translation>
    </message>
</context>
<context>
    <name>orv::ui::MapKeyWindow</name>
    <message>
        <source>MAP KEY</source>
        <translation>KARTENLEGENDE</translation>
    </message>
    <message>
        <source>Local station location</source>
        <translation>Standort der eigenen Station</translation>
    </message>
    <message>
        <source>DX station location (click right to change location)</source>
        <translation>Standort der DX-Station (Rechtsklick zum Ändern)</translation>
    </message>
    <message>
        <source>Current satellite location when visible (*). Refreshed as menu</source>
        <translation>Aktuelle Position des sichtbaren Satelliten (*). Aktualisiert laut Menü</translation>
    </message>
    <message>
        <source>Same as above but satellite in eclipse</source>
        <translation>Wie oben, aber Satellit im Erdschatten</translation>
    </message>
    <message>
        <source>Current satellite location if NOT visible. Refreshed every min</source>
        <translation>Aktuelle Position, Satellit NICHT sichtbar. Jede Minute aktualisiert</translation>
    </message>
    <message>
        <source>Same as above but satellite in eclipse </source>
        <translation>Wie oben, aber Satellit im Erdschatten </translation>
    </message>
    <message>
        <source>Future satellite location when visible on DD/MM/YY HH:MM (*)</source>
        <translation>Künftige Position, sichtbar am TT/MM/JJ HH:MM (*)</translation>
    </message>
    <message>
        <source>Current sun location. Refreshed every 2 min</source>
        <translation>Aktuelle Position der Sonne. Alle 2 Min. aktualisiert</translation>
    </message>
    <message>
        <source>Current coverage if satellite is visible. Refreshed as menu</source>
        <translation>Aktuelle Ausleuchtzone, Satellit sichtbar. Aktualisiert laut Menü</translation>
    </message>
    <message>
        <source>Current coverage of satellite if NOT visible. Refreshed every min</source>
        <translation>Aktuelle Ausleuchtzone, Satellit NICHT sichtbar. Jede Minute aktualisiert</translation>
    </message>
    <message>
        <source>Future coverage when satellte will be visible on DD/MM/YY HH:MM</source>
        <translation>Künftige Ausleuchtzone, Satellit sichtbar am TT/MM/JJ HH:MM</translation>
    </message>
    <message>
        <source>Future or current orbit until next visibility</source>
        <translation>Aktuelle oder künftige Bahn bis zum nächsten Überflug</translation>
    </message>
    <message>
        <source>Footprint during current or future visibility</source>
        <translation>Ausleuchtzone während des aktuellen oder künftigen Überflugs</translation>
    </message>
    <message>
        <source>Day/night transition (Sun). Refreshed every 2 minutes</source>
        <translation>Tag-/Nachtgrenze (Sonne). Alle 2 Minuten aktualisiert</translation>
    </message>
    <message>
        <source>* : asterisk = satellite in eclipse</source>
        <translation>* : Stern = Satellit im Erdschatten</translation>
    </message>
    <message>
        <source>Move the mouse on an element to know more about it</source>
        <translation>Maus über ein Element bewegen, um mehr zu erfahren</translation>
    </message>
</context>
<context>
    <name>orv::ui::PlaceListHelpWindow</name>
    <message>
        <source>Orvantis Help My List</source>
        <translation>Orvantis-Hilfe: Meine Liste</translation>
    </message>
    <message>
        <source>To load a personnal list, click the button MY LIST with the right button of </source>
        <translation>Um eine eigene Liste zu laden, klicken Sie mit der rechten Maustaste </translation>
    </message>
    <message>
        <source>your mouse and choose the relevant .bdx file in the directory of Orvantis.</source>
        <translation>auf MEINE LISTE und wählen die passende .bdx-Datei im Orvantis-Verzeichnis.</translation>
    </message>
    <message>
        <source>An example of a .bdx file is given as a model for writing your own files.</source>
        <translation>Eine Beispiel-.bdx-Datei dient als Vorlage für eigene Dateien.</translation>
    </message>
    <message>
        <source>The file &quot; example.bdx &quot; is in text format and may be opened with</source>
        <translation>Die Datei &quot; example.bdx &quot; ist eine Textdatei und lässt sich öffnen mit</translation>
    </message>
    <message>
        <source>the Note Pad for example.</source>
        <translation>zum Beispiel einem Texteditor.</translation>
    </message>
    <message>
        <source>The structure is strict. Each field must be separated by a tabulation.</source>
        <translation>Der Aufbau ist streng. Jedes Feld muss durch einen Tabulator getrennt sein.</translation>
    </message>
    <message>
        <source>- 1st field : Prefix or number or any other reference mark</source>
        <translation>- 1. Feld : Präfix, Nummer oder eine andere Kennung</translation>
    </message>
    <message>
        <source>- 2nd field : Name of the location or call or any other name</source>
        <translation>- 2. Feld : Name des Ortes, Rufzeichen oder ein anderer Name</translation>
    </message>
    <message>
        <source>- 3rd field : Lattitude such as xxx.xxN or xxx.xxS</source>
        <translation>- 3. Feld : Breite wie xxx.xxN oder xxx.xxS</translation>
    </message>
    <message>
        <source>- 4th field : Longitude such as yyy.yyE or yyy.xxW</source>
        <translation>- 4. Feld : Länge wie yyy.yyE oder yyy.xxW</translation>
    </message>
    <message>
        <source>- 5th field : optional comment</source>
        <translation>- 5. Feld : freier Kommentar</translation>
    </message>
    <message>
        <source>Latitude and longitude are MANDATORY in decimal format.</source>
        <translation>Breite und Länge sind PFLICHT, im Dezimalformat.</translation>
    </message>
    <message>
        <source>The decimal part is not mandatory.</source>
        <translation>Die Nachkommastellen sind nicht Pflicht.</translation>
    </message>
    <message>
        <source>The 3 following characters are not authorized inside the texts : = / _ </source>
        <translation>Die 3 folgenden Zeichen sind in den Texten nicht erlaubt : = / _ </translation>
    </message>
    <message>
        <source>Lines beginning with the character [ are considered as comments and not treated.</source>
        <translation>Zeilen, die mit [ beginnen, gelten als Kommentar und werden übergangen.</translation>
    </message>
</context>
<context>
    <name>orv::ui::HelpTextWindow</name>
    <message>
        <source>Download help</source>
        <translation>Hilfe zum Download</translation>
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
        <translation>Füllen Sie dieses Feld mit der URL-Adresse der herunterzuladenden TLE-Datei.

Beispiele:
- Satellitenkatalog-Dienst (Anmeldung nötig):
https://www.space-track.org/basicspacedata/query/class/gp/EPOCH/%3Enow-30/orderby/NORAD_CAT_ID/format/3le
- öffentlicher Element-Server, Amateurgruppe:
https://celestrak.org/NORAD/elements/amateur.txt
(ersetzen Sie &quot;amateur&quot; durch &quot;weather&quot; für die Wettersatelliten)
- Amateursatelliten-Organisation, aktuelle Elemente:
https://www.amsat.org/tle/current/nasabare.txt

Die Elemente der Raumstation sind in der Amateur-Datei.</translation>
    </message>
    <message>
        <source>Login help</source>
        <translation>Hilfe zur Anmeldung</translation>
    </message>
    <message>
        <source>Fill this field only if the WEB site requires a Login.

For the satellite catalogue service, the login page is:
https://www.space-track.org/auth/login

Copy this address into the Login URL field, fill in your Username and Password and click Download.
Orvantis loads the login page, logs in with your data and, when the login succeeds, downloads the TLE file.

In case of failure, please verify your data.</source>
        <translation>Füllen Sie dieses Feld nur aus, wenn die WEB-Seite eine Anmeldung verlangt.

Für den Satellitenkatalog-Dienst ist die Anmeldeseite:
https://www.space-track.org/auth/login

Kopieren Sie diese Adresse in das Feld Login-URL, geben Sie Benutzername und Passwort ein und klicken Sie Herunterladen.
Orvantis lädt die Anmeldeseite, meldet sich mit Ihren Daten an und lädt nach erfolgreicher Anmeldung die TLE-Datei herunter.

Bei einem Fehler prüfen Sie bitte Ihre Daten.</translation>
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
        <translation>Fehler Orvantis.nfo</translation>
    </message>
</context>
<context>
    <name>orv::ui::MoonWindow</name>
    <message>
        <source>ORVANTIS - MOON TRACKING  @</source>
        <translation>ORVANTIS - MOND-NACHFÜHRUNG  @</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Copy visibility</source>
        <translation>Sichtbarkeit kopieren</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC-Zeit</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>EME settings</source>
        <translation>EME-Einstellungen</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>The Moon is not visible</source>
        <translation>Der Mond ist nicht sichtbar</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Nachführen</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Monduntergang</translation>
    </message>
    <message>
        <source>CURRENT EME COVERAGE</source>
        <translation>AKTUELLE EME-ABDECKUNG</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Neu zeichnen</translation>
    </message>
    <message>
        <source>CURRENT VISIBILITY PERIOD</source>
        <translation>AKTUELLE SICHTBARKEIT</translation>
    </message>
    <message>
        <source>NEXT VISIBILITY PERIOD</source>
        <translation>NÄCHSTE SICHTBARKEIT</translation>
    </message>
    <message>
        <source>Moon is visible</source>
        <translation>Mond ist sichtbar</translation>
    </message>
    <message>
        <source>  Warning: No moonrise in the next 48 hours!  </source>
        <translation>  Achtung: kein Mondaufgang in den nächsten 48 Stunden!  </translation>
    </message>
    <message>
        <source>  Warning: No moon set in the next 48 hours!  </source>
        <translation>  Achtung: kein Monduntergang in den nächsten 48 Stunden!  </translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</source>
        <translation> DATUM &amp;  UTC-ZEIT    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</source>
        <translation> DATUM &amp; ORTSZEIT     EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</translation>
    </message>
    <message>
        <source>Take note : UTC time !</source>
        <translation>ACHTUNG : UTC-Zeiten !</translation>
    </message>
    <message>
        <source>Take note : LOCAL time !</source>
        <translation>ACHTUNG : Ortszeiten !</translation>
    </message>
    <message>
        <source>Tracking is running</source>
        <translation>Nachführung läuft</translation>
    </message>
    <message>
        <source>Tracking not available because no antenna chosen or Moon not visible</source>
        <translation>Nachführung nicht möglich: keine Antenne gewählt oder Mond nicht sichtbar</translation>
    </message>
    <message>
        <source>Current value = </source>
        <translation>Aktueller Wert = </translation>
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
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>orv::ui::MapWindow</name>
    <message>
        <source>next visibility</source>
        <translation>nächste Sichtbarkeit</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SONNE</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>aktuelle Position</translation>
    </message>
    <message>
        <source> Violet: Current coverage; Satellite not visible</source>
        <translation> Violett: aktuelle Abdeckung; Satellit nicht sichtbar</translation>
    </message>
    <message>
        <source> Red: Current coverage</source>
        <translation> Rot: aktuelle Abdeckung</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Visibility pass + Footprint during visibilty (current or next if not visible)</source>
        <translation>Überflug + Ausleuchtzone während der Sichtbarkeit (aktuell, sonst der nächste)</translation>
    </message>
    <message>
        <source>Current coverage only</source>
        <translation>Nur aktuelle Ausleuchtzone</translation>
    </message>
    <message>
        <source>Current coverage and next visibilty pass if not currently visible</source>
        <translation>Aktuelle Ausleuchtzone und nächster Überflug, falls jetzt nicht sichtbar</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Sun + darkness</source>
        <translation>Sonne + Nacht</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>every %1 s</source>
        <translation>alle %1 s</translation>
    </message>
    <message>
        <source>&amp;My Map</source>
        <translation>&amp;Meine Karte</translation>
    </message>
    <message>
        <source>If centered on longitude 0</source>
        <translation>Bei Zentrierung auf Länge 0</translation>
    </message>
    <message>
        <source>If centered on longitude 180</source>
        <translation>Bei Zentrierung auf Länge 180</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Center on</source>
        <translation>&amp;Zentrieren auf</translation>
    </message>
    <message>
        <source>Longitude 0°</source>
        <translation>Länge 0°</translation>
    </message>
    <message>
        <source>Longitude 180°</source>
        <translation>Länge 180°</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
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
        <translation>Gesamte Abdeckung anzeigen</translation>
    </message>
    <message>
        <source>To Clear full coverage</source>
        <translation>Gesamte Abdeckung löschen</translation>
    </message>
    <message>
        <source>Fast motion until next visibility</source>
        <translation>Zeitraffer bis zum nächsten Überflug</translation>
    </message>
    <message>
        <source>ORVANTIS MAP</source>
        <translation>ORVANTIS-KARTE</translation>
    </message>
    <message>
        <source> Black: Full coverage</source>
        <translation> Schwarz: gesamte Abdeckung</translation>
    </message>
    <message>
        <source> Black: Next visibility pass on </source>
        <translation> Schwarz: nächster Überflug am </translation>
    </message>
    <message>
        <source>Error BitMap</source>
        <translation>BitMap-Fehler</translation>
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
        <translation>================ W A R N U N G ===================

Wenn Sie eine eigene Erdkarte anzeigen wollen, muss sie 

- die GANZE Erde in Mercator-Projektion zeigen
- auf Breite 0 / Länge 180 zentriert sein
- ein BitMap-Bild sein
- genau doppelt so breit wie hoch sein (z. B. : 600x300 Pixel)

 Werden diese Bedingungen nicht eingehalten, stimmen Kurven und Positionen auf Ihrer Karte nicht

 Zurück zur Originalkarte: &lt;original.bmp&gt; eingeben.</translation>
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
        <translation>================ W A R N U N G ===================

Wenn Sie eine eigene Erdkarte anzeigen wollen, muss sie 

- die GANZE Erde in Mercator-Projektion zeigen
- auf Breite 0 / Länge 0 zentriert sein
- ein BitMap-Bild sein
- genau doppelt so breit wie hoch sein (z. B. : 600x300 Pixel)

 Werden diese Bedingungen nicht eingehalten, stimmen Kurven und Positionen auf Ihrer Karte nicht

 Zurück zur Originalkarte: &lt;original.bmp&gt; eingeben </translation>
    </message>
    <message>
        <source>BitMap image</source>
        <translation>BitMap-Bild</translation>
    </message>
    <message>
        <source>Bitmap error</source>
        <translation>Bitmap-Fehler</translation>
    </message>
</context>
<context>
    <name>orv::ui::OrbitWindow</name>
    <message>
        <source>ORBIT</source>
        <translation>BAHN</translation>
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
        <translation>A(Apogäum)</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>P(perigee)</source>
        <translation>P(Perigäum)</translation>
    </message>
    <message>
        <source>Sat altitude</source>
        <translation>Sat.-Höhe</translation>
    </message>
    <message>
        <source>Satellite is green : visible, actual position</source>
        <translation>Satellit grün : sichtbar, aktuelle Position</translation>
    </message>
    <message>
        <source>Satellite is purple : not visible, position at beginning of next pass</source>
        <translation>Satellit violett : nicht sichtbar, Position zu Beginn des nächsten Überflugs</translation>
    </message>
</context>
<context>
    <name>orv::ui::ListingPrintDialog</name>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>DD/MMM/YYYY     HH:MN</source>
        <translation>TT/MMM/JJJJ     HH:MN</translation>
    </message>
    <message>
        <source>Print from</source>
        <translation>Drucken von</translation>
    </message>
    <message>
        <source>until</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Print every </source>
        <translation>Drucken alle </translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>The number of lines to print is </source>
        <translation>Anzahl der zu druckenden Zeilen: </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Starting or ending time is not set !</source>
        <translation>Start- oder Endzeit fehlt !</translation>
    </message>
    <message>
        <source>Nothing to print ! Verify starting or ending date and time.</source>
        <translation>Nichts zu drucken ! Start- oder Enddatum und -zeit prüfen.</translation>
    </message>
    <message>
        <source>Starting time is out of pass !</source>
        <translation>Startzeit liegt außerhalb des Überflugs !</translation>
    </message>
    <message>
        <source>Ending time is out of pass !</source>
        <translation>Endzeit liegt außerhalb des Überflugs !</translation>
    </message>
</context>
<context>
    <name>orv::ui::SchedulePrintDialog</name>
    <message>
        <source>PRINT 24H</source>
        <translation>DRUCK 24H</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>orv::ui::SchedulePrintPreview</name>
    <message>
        <source>PRINT 24H - PREVIEW</source>
        <translation>DRUCK 24H - VORSCHAU</translation>
    </message>
</context>
<context>
    <name>orv::ui::RenameWindow</name>
    <message>
        <source>ORVANTIS - Rename Satellites</source>
        <translation>ORVANTIS - Die Satelliten umbenennen</translation>
    </message>
    <message>
        <source>Old name or NORAD number</source>
        <translation>Alter Name oder NORAD-Nummer</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>It is recommanded to use the NORAD satellite number as reference</source>
        <translation>Es ist ratsam, die NORAD-Nummer des Satellits als Referenz zu benutzen</translation>
    </message>
</context>
<context>
    <name>orv::ui::SunWindow</name>
    <message>
        <source>SUN TRACKING</source>
        <translation>SONNEN-NACHFÜHRUNG</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Nachführen</translation>
    </message>
    <message>
        <source>Tracking not available because no antenna chosen or Sun not visible</source>
        <translation>Nachführung nicht möglich: keine Antenne gewählt oder Sonne nicht sichtbar</translation>
    </message>
    <message>
        <source>Tracking is running</source>
        <translation>Nachführung läuft</translation>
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
        <translation>Die TLE-Datei </translation>
    </message>
    <message>
        <source> has been updated!</source>
        <translation> wurde aktualisiert!</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementDownloadWindow</name>
    <message>
        <source>3-LINE ELEMENTS DOWNLOADING</source>
        <translation>DOWNLOAD DER 3-ZEILEN-ELEMENTE</translation>
    </message>
    <message>
        <source>Login URL (http or https only) :</source>
        <translation>Login-URL (nur http oder https) :</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>File URL (http or https only) :</source>
        <translation>Datei-URL (nur http oder https) :</translation>
    </message>
    <message>
        <source>to local file (full path):</source>
        <translation>in die lokale Datei (voller Pfad):</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Please, notify me if the TLE file is older than </source>
        <translation>Mich warnen, wenn die TLE-Datei älter ist als </translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Automatic download if TLE file is too old</source>
        <translation>Automatischer Download, wenn die TLE-Datei zu alt ist</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>to start login or download if no login required</source>
        <translation>startet die Anmeldung, oder den Download wenn keine Anmeldung nötig ist</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>to continue download after login success</source>
        <translation>setzt den Download nach erfolgreicher Anmeldung fort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>to stop the download and keep the previous file</source>
        <translation>bricht den Download ab und behält die vorige Datei</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>to forget the login of this session and close</source>
        <translation>vergisst die Anmeldung dieser Sitzung und schließt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pse Login WEB site. If success click CONTINUE. If failure click CLOSE and check data</source>
        <translation>Bitte auf der WEB-Seite anmelden. Bei Erfolg WEITER klicken. Bei Fehler SCHLIESSEN klicken und Daten prüfen</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <translation>%1 Bytes empfangen</translation>
    </message>
    <message>
        <source>2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)</source>
        <translation>2-Zeilen, Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;Alle (*)</translation>
    </message>
    <message>
        <source>Source (CelesTrak builds the address) :</source>
        <translation>Quelle (CelesTrak bildet die Adresse) :</translation>
    </message>
    <message>
        <source>CelesTrak group</source>
        <translation>CelesTrak-Gruppe</translation>
    </message>
    <message>
        <source>Catalogue number</source>
        <translation>Katalognummer</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>Address below</source>
        <translation>Adresse unten</translation>
    </message>
    <message>
        <source>A CelesTrak group (amateur, weather, cubesat...), one satellite by its catalogue number or its name, or any address typed below</source>
        <translation>Eine CelesTrak-Gruppe (amateur, weather, cubesat...), ein Satellit über seine Katalognummer oder seinen Namen, oder eine beliebige unten eingegebene Adresse</translation>
    </message>
    <message>
        <source>The elements were downloaded from this address %1 minutes ago. Sources such as CelesTrak block addresses that ask more often than every 2 hours, and then nobody behind that address gets elements. Download again anyway?</source>
        <translation>Die Elemente wurden vor %1 Minuten von dieser Adresse geladen. Quellen wie CelesTrak sperren Adressen, die öfter als alle 2 Stunden fragen, und dann bekommt niemand hinter dieser Adresse Elemente. Trotzdem erneut laden?</translation>
    </message>
    <message>
        <source>the last answer was an HTML page instead of elements; press Download to try again</source>
        <translation>die letzte Antwort war eine HTML-Seite statt Elementen; drücken Sie Download, um es erneut zu versuchen</translation>
    </message>
    <message>
        <source>the server answered %1; press Download to try again</source>
        <translation>der Server antwortete %1; drücken Sie Download, um es erneut zu versuchen</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>der Server antwortete %1</translation>
    </message>
</context>
</TS>
