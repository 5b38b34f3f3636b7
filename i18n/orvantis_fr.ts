<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t create Orvantis.ini</source>
        <translation>Ne peut créer Orvantis.ini</translation>
    </message>
    <message>
        <source>Can&apos;t open the satellite data file</source>
        <translation>Ne peut ouvrir le fichier de données Satellites</translation>
    </message>
    <message>
        <source>Local time has changed ! Please update time lag between local time/UTC.</source>
        <translation>L&apos;heure locale a changée ! SVP, mettez à jour le décalage heure locale/UTC</translation>
    </message>
    <message>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation>Movenow.com introuvable dans le répertoire cité. Vérifiez le chemin svp</translation>
    </message>
    <message>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation>Ne peut créer Orvantis.dat</translation>
    </message>
    <message>
        <source>Erreur/Error Orvantis.nfo</source>
        <translation>Erreur Orvantis.nfo</translation>
    </message>
    <message>
        <source>One or more satellites are missing in your Two-Line-Elements file</source>
        <translation>Un ou plusieurs satellites manquent dans votre fichier 2-lignes</translation>
    </message>
    <message>
        <source>The OMM file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation>Le fichier OMM est limité à 1000 satellites<byte value="xd"/>
 SVP, scindez-le ou choisissez un fichier plus court</translation>
    </message>
    <message>
        <source>The 3-line file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation>Le fichier 3-lignes est limité à 1000 satellites<byte value="xd"/>
 SVP, scindez-le ou choisissez un fichier plus court</translation>
    </message>
    <message>
        <source>  DATE &amp;&amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation>  DATE &amp;&amp; HEURE LOC.  EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source>  DATE &amp;&amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation>  DATE &amp;&amp; HEURE  UTC  EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation> DATE &amp; HEURE LOC.  EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation> DATE &amp; HEURE  UTC  EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source>Enter Locator or Latitude/Longitude, please</source>
        <translation>Entrez le locator ou la latitude/longitude, SVP</translation>
    </message>
    <message>
        <source>Enter altitude, please</source>
        <translation>Entrez l&apos;altitude, SVP</translation>
    </message>
    <message>
        <source>  Enter or OK to show DX visibility period</source>
        <translation>  Entrée ou OK pour voir la période de visibilité DX</translation>
    </message>
    <message>
        <source>  This DX can&apos;t be heard during this pass!</source>
        <translation>  Ce DX ne peut pas être entendu pendant ce passage !</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE  SQU</source>
        <translation> DATE &amp; HEURE LOC.  EL   AZ   DIST.  SQU</translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE  SQU</source>
        <translation> DATE &amp; HEURE  UTC  EL   AZ   DIST.  SQU</translation>
    </message>
    <message>
        <source>The satellite data file is not a regular file (a folder or a device cannot be read)</source>
        <translation>Le fichier de données Satellites n&apos;est pas un fichier ordinaire (un dossier ou un périphérique ne peut pas être lu)</translation>
    </message>
    <message>
        <source>The satellite data file is larger than 8 MB: it cannot be an element file</source>
        <translation>Le fichier de données Satellites dépasse 8 Mo : ce ne peut pas être un fichier d&apos;éléments</translation>
    </message>
    <message>
        <source>Orvantis.ini exists but cannot be read: the program starts with the default settings and leaves the file as it is (the settings of this run will not be saved).</source>
        <translation>Orvantis.ini existe mais ne peut pas être lu : le programme démarre avec les réglages par défaut et laisse le fichier tel quel (les réglages de cette session ne seront pas enregistrés).</translation>
    </message>
    <message>
        <source>Orvantis.ini could not be read at start: it is left as it is and the settings of this run are not saved.</source>
        <translation>Orvantis.ini n&apos;a pas pu être lu au démarrage : il est laissé tel quel et les réglages de cette session ne sont pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>ProgramDirectoryLock</name>
    <message>
        <source>Orvantis already runs with the folder %1. This second start ends here: please use the Orvantis that runs.</source>
        <translation>Orvantis fonctionne déjà avec le dossier %1. Ce second lancement s&apos;arrête ici : utilisez l&apos;Orvantis ouvert.</translation>
    </message>
</context>
<context>
    <name>Rotator</name>
    <message>
        <source> error</source>
        <translation> erreur</translation>
    </message>
    <message>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation>Movenow.com introuvable dans le répertoire cité. Vérifiez le chemin svp</translation>
    </message>
    <message>
        <source>movenow.com error #</source>
        <translation>movenow.com erreur #</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.<byte value="xd"/>
This address must be associated to an existing LPT port.<byte value="xd"/>
A non-valid address may generate a system error!<byte value="xd"/>
</source>
        <translation>Entrez une adresse VALIDE de 4 caractères hexadécimaux.<byte value="xd"/>
Cette adresse doit correspondre à un port LPT existant.<byte value="xd"/>
Une adresse non valide peut provoquer une erreur système !<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Detected LPT ports:<byte value="xd"/>
</source>
        <translation>Ports LPT détectés :<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message>
        <source>The parallel port cannot be driven: no access to a parallel port device (/dev/parport*) and no permission for direct port access.<byte value="xd"/>
This access is required to control an LPT port. Load the ppdev module and give your user access to the parallel port devices (group lp), then restart the program.</source>
        <translation>Le port parallèle ne peut pas être piloté : aucun accès à un périphérique de port parallèle (/dev/parport*) et pas de droit d&apos;accès direct au port.</translation>
    </message>
    <message>
        <source>Overlap 360-450°</source>
        <translation>Recouvrement 360-450°</translation>
    </message>
    <message>
        <source>Overlap 180-270°</source>
        <translation>Recouvrement 180-270°</translation>
    </message>
    <message>
        <source>Overlap 360 - 450°</source>
        <translation>Recouvrement 360 - 450°</translation>
    </message>
    <message>
        <source>Overlap 180 - 270°</source>
        <translation>Recouvrement 180 - 270°</translation>
    </message>
    <message>
        <source>If using ARSVCOM, please choose GS232 and the virtual COM port created by ARSVCOM</source>
        <translation>Si vous utilisez ARSVCOM, choisissez GS232 et le port COM virtuel créé par ARSVCOM</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 cannot be reached. Is rotctld running? Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) injoignable à %1. rotctld est-il lancé ? Poursuite arrêtée ; le prochain lancement se reconnecte.</translation>
    </message>
    <message>
        <source>The connection to Hamlib (rotctld) at %1 was lost. Tracking is stopped; the next start connects again.</source>
        <translation>Connexion perdue avec Hamlib (rotctld) à %1. Poursuite arrêtée ; le prochain lancement se reconnecte.</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 does not answer. Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) à %1 ne répond pas. Poursuite arrêtée ; le prochain lancement se reconnecte.</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 sends an answer without end (no &quot;RPRT&quot; line). Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) à %1 envoie une réponse sans fin (aucune ligne « RPRT »). Poursuite arrêtée ; le prochain lancement se reconnecte.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>NORAD ID : </source>
        <translation>N° NORAD : </translation>
    </message>
    <message>
        <source>Epoch (DD/MM/YY): </source>
        <translation>Epoque (JJ/MM/AA): </translation>
    </message>
    <message>
        <source>Epoch (NASA): </source>
        <translation>Epoque (NASA): </translation>
    </message>
    <message>
        <source>Inclination : </source>
        <translation>Inclinaison : </translation>
    </message>
    <message>
        <source>R.A.A.N. : </source>
        <translation>A.D.N.A. : </translation>
    </message>
    <message>
        <source>Eccentricity : </source>
        <translation>Excentricité : </translation>
    </message>
    <message>
        <source>Argument of perigee : </source>
        <translation>Argument du périgée : </translation>
    </message>
    <message>
        <source>Mean anomaly : </source>
        <translation>Anomalie moyenne : </translation>
    </message>
    <message>
        <source>Mean motion : </source>
        <translation>Mouvement moyen : </translation>
    </message>
    <message>
        <source>Mean motion drift : </source>
        <translation>Dérive du mouv. moyen : </translation>
    </message>
    <message>
        <source>Reference orbit number : </source>
        <translation>N° d&apos;orbite de référence : </translation>
    </message>
</context>
<context>
    <name>ElementDownloadWindow</name>
    <message>
        <source>Downloading ....</source>
        <translation>Téléchargement ....</translation>
    </message>
    <message>
        <source>Downloading error </source>
        <translation>Erreur téléchargement </translation>
    </message>
    <message>
        <source>Downloading completed OK</source>
        <translation>Téléchargement terminé OK</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Erreur Login</translation>
    </message>
    <message>
        <source>Error ! Not Text file !</source>
        <translation>Erreur ! Pas fichier Texte !</translation>
    </message>
    <message>
        <source>GZip extracting</source>
        <translation>Extraction GZip</translation>
    </message>
    <message>
        <source>Checking cookie ... Please wait a few seconds</source>
        <translation>Vérification cookie ... SVP, attendez quelques secondes</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>no download address</source>
        <translation>aucune adresse de téléchargement</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the file holds no valid element set</source>
        <translation>le fichier ne contient aucun jeu d&apos;éléments valide</translation>
    </message>
    <message>
        <source>the gzip file is damaged or incomplete</source>
        <translation>le fichier gzip est endommagé ou incomplet</translation>
    </message>
    <message>
        <source>the login needs a user name and a password</source>
        <translation>le login demande un nom d&apos;utilisateur et un mot de passe</translation>
    </message>
    <message>
        <source>the login page has no field &quot;identity&quot; and &quot;password&quot;</source>
        <translation>la page de login n&apos;a pas de champs &quot;identity&quot; et &quot;password&quot;</translation>
    </message>
    <message>
        <source>the server sent an HTML page instead of elements</source>
        <translation>le serveur a envoyé une page HTML au lieu des éléments</translation>
    </message>
    <message>
        <source>the server sent an empty file</source>
        <translation>le serveur a envoyé un fichier vide</translation>
    </message>
    <message>
        <source>the site answered with an error page</source>
        <translation>le site a répondu par une page d&apos;erreur</translation>
    </message>
    <message>
        <source>the site refused the login</source>
        <translation>le site a refusé le login</translation>
    </message>
    <message>
        <source>the site set no cookie</source>
        <translation>le site n&apos;a envoyé aucun cookie</translation>
    </message>
    <message>
        <source>the site showed its login form again</source>
        <translation>le site a de nouveau affiché son formulaire de login</translation>
    </message>
    <message>
        <source>the gzip file would unpack to far more than any element file (a gzip bomb): it is refused</source>
        <translation>le fichier gzip se décompresserait en bien plus que tout fichier d&apos;éléments (une bombe gzip) : il est refusé</translation>
    </message>
    <message>
        <source>the file has more than 3000 lines, more than an element file may hold: it is refused</source>
        <translation>le fichier a plus de 3000 lignes, plus qu&apos;un fichier d&apos;éléments ne peut en contenir : il est refusé</translation>
    </message>
    <message>
        <source>the file to write is not a regular file (a folder, a device or a FIFO is never replaced)</source>
        <translation>le fichier à écrire n&apos;est pas un fichier ordinaire (un dossier, un périphérique ou une FIFO n&apos;est jamais remplacé)</translation>
    </message>
    <message>
        <source>Not modified: the file here is up to date</source>
        <translation>Non modifié : le fichier local est à jour</translation>
    </message>
    <message>
        <source>Not downloaded: this address was asked less than 2 hours ago</source>
        <translation>Non téléchargé : cette adresse a été interrogée il y a moins de 2 heures</translation>
    </message>
    <message>
        <source>Not downloaded: the last answer of this address was an error</source>
        <translation>Non téléchargé : la dernière réponse de cette adresse était une erreur</translation>
    </message>
</context>
<context>
    <name>orv::server::PositionServer</name>
    <message>
        <source>Server stopped</source>
        <translation>Serveur arrêté</translation>
    </message>
    <message>
        <source>Server is stopped</source>
        <translation>Le serveur est arrêté</translation>
    </message>
    <message>
        <source>Server is running not connected</source>
        <translation>Serveur en marche, non connecté</translation>
    </message>
    <message>
        <source>Server is running and connected</source>
        <translation>Serveur en marche et connecté</translation>
    </message>
    <message>
        <source>Cannot proceed until you select at least one IP to bind!</source>
        <translation>Impossible de continuer sans choisir au moins une IP d&apos;écoute !</translation>
    </message>
    <message>
        <source>Error starting server</source>
        <translation>Erreur au démarrage du serveur</translation>
    </message>
    <message>
        <source>Anyone on the network of %1 can read the position: the server asks for no login.</source>
        <translation>Tout le monde sur le réseau de %1 peut lire la position : le serveur ne demande aucun identifiant.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is not a number from 1 to 65535.</source>
        <translation>Le port « %1 » n&apos;est pas un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IP address.</source>
        <translation>« %1 » n&apos;est pas une adresse IP.</translation>
    </message>
</context>
<context>
    <name>orv::ui::AntennaPanel</name>
    <message>
        <source>Select PourSat</source>
        <translation>Choisir PourSat</translation>
    </message>
    <message>
        <source>Select FODTrack</source>
        <translation>Choisir FODTrack</translation>
    </message>
    <message>
        <source>Select GS-232</source>
        <translation>Choisir GS-232</translation>
    </message>
    <message>
        <source>Select EasyComm</source>
        <translation>Choisir EasyComm</translation>
    </message>
    <message>
        <source>Select TRAKBOX</source>
        <translation>Choisir TRAKBOX</translation>
    </message>
    <message>
        <source>Select KCT</source>
        <translation>Choisir KCT</translation>
    </message>
    <message>
        <source>Select ProSisTel</source>
        <translation>Choisir ProSisTel</translation>
    </message>
    <message>
        <source>Select M2-ORION</source>
        <translation>Choisir M2-ORION</translation>
    </message>
    <message>
        <source>Select EGIS</source>
        <translation>Choisir EGIS</translation>
    </message>
    <message>
        <source>Start tracking</source>
        <translation>Lancer la poursuite automatique</translation>
    </message>
    <message>
        <source>Antenna rotator settings</source>
        <translation>Réglages du rotor d&apos;antenne</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Butée</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elévation</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Etalonnage</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Check to quit in Host mode</source>
        <translation>Cocher pour quitter en mode Host</translation>
    </message>
    <message>
        <source>Input the directory of Movenow.com</source>
        <translation>Entrez le répertoire de Movenow.com</translation>
    </message>
    <message>
        <source>Step (1/100°)</source>
        <translation>Pas (1/100°)</translation>
    </message>
    <message>
        <source>Step (1/10°)</source>
        <translation>Pas (1/10°)</translation>
    </message>
    <message>
        <source>Step (°)</source>
        <translation>Pas (°)</translation>
    </message>
    <message>
        <source>Azimuth offset (°)</source>
        <translation>Décalage azimut (°)</translation>
    </message>
    <message>
        <source>Elevation offset (°)</source>
        <translation>Décalage élévation (°)</translation>
    </message>
    <message>
        <source>Test &amp;&amp; Parking</source>
        <translation>Test &amp;&amp; parking</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Parking position</source>
        <translation>Position de parking</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>ALLER</translation>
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
        <translation>Zéro/°Az= </translation>
    </message>
    <message>
        <source>Select Hamlib (rotctld)</source>
        <translation>Choisir Hamlib (rotctld)</translation>
    </message>
    <message>
        <source>rotctld host</source>
        <translation>Hôte rotctld</translation>
    </message>
    <message>
        <source>rotctld port</source>
        <translation>Port rotctld</translation>
    </message>
</context>
<context>
    <name>orv::ui::EmePanel</name>
    <message>
        <source>My frequency:</source>
        <translation>Ma fréquence :</translation>
    </message>
    <message>
        <source>DX frequency:</source>
        <translation>Fréquence DX :</translation>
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
        <translation>Entrez un locator DX</translation>
    </message>
    <message>
        <source>Grid locator such as  AB12CD</source>
        <translation>Locator, par exemple  AB12CD</translation>
    </message>
    <message>
        <source>or choose a DXCC prefix</source>
        <translation>ou choisissez un préfixe DXCC</translation>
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
        <translation>Alertes de passage sur le bureau</translation>
    </message>
    <message>
        <source>Program run at AOS and LOS...</source>
        <translation>Programme lancé à l&apos;AOS et au LOS...</translation>
    </message>
    <message>
        <source>Program run at AOS and LOS</source>
        <translation>Programme lancé à l&apos;AOS et au LOS</translation>
    </message>
</context>
<context>
    <name>orv::ui::PassAlerter</name>
    <message numerus="yes">
        <source>%1 rises in %n minute(s)</source>
        <translation>
            <numerusform>%1 se lève dans %n minute</numerusform>
            <numerusform>%1 se lève dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is rising now</source>
        <translation>%1 se lève maintenant</translation>
    </message>
    <message>
        <source>Maximum elevation %1°, AOS azimuth %2°</source>
        <translation>Élévation maximale %1°, azimut AOS %2°</translation>
    </message>
</context>
<context>
    <name>orv::ui::RadioPanel</name>
    <message>
        <source>The radio (rigctld) at %1 cannot be reached. Is rigctld running? Tuning is stopped.</source>
        <translation>Radio (rigctld) injoignable à %1. rigctld est-il lancé ? Accord arrêté.</translation>
    </message>
    <message>
        <source>The connection to the radio (rigctld) at %1 was lost. Tuning is stopped.</source>
        <translation>Connexion perdue avec la radio (rigctld) à %1. Accord arrêté.</translation>
    </message>
    <message>
        <source>The radio (rigctld) at %1 does not answer. Tuning is stopped.</source>
        <translation>La radio (rigctld) à %1 ne répond pas. Accord arrêté.</translation>
    </message>
    <message>
        <source>The radio&apos;s dial was turned: tuning holds. Press Tune again to tune, or tick Follow to keep the offset.</source>
        <translation>Le VFO de la radio a été tourné : accord suspendu. Appuyez sur Accorder, ou cochez Suivre pour garder le décalage.</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Tune the radio through Hamlib (rigctld)</source>
        <translation>Accorder la radio via Hamlib (rigctld)</translation>
    </message>
    <message>
        <source>rigctld host</source>
        <translation>Hôte rigctld</translation>
    </message>
    <message>
        <source>rigctld port</source>
        <translation>Port rigctld</translation>
    </message>
    <message>
        <source>Step (Hz)</source>
        <translation>Pas (Hz)</translation>
    </message>
    <message>
        <source>Follow: keep my dial offset</source>
        <translation>Suivre : garder mon décalage</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Accorder</translation>
    </message>
    <message>
        <source>Tune the radio for Doppler while the satellite is in view</source>
        <translation>Corriger le Doppler de la radio pendant que le satellite est visible</translation>
    </message>
    <message>
        <source>The radio (rigctld) at %1 sends an answer without end (no &quot;RPRT&quot; line). Tuning is stopped.</source>
        <translation>La radio (rigctld) à %1 envoie une réponse sans fin (aucune ligne « RPRT »). Accord arrêté.</translation>
    </message>
</context>
<context>
    <name>orv::ui::ServerPanel</name>
    <message>
        <source>TCPIP Server</source>
        <translation>Serveur TCPIP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Please check IP(s) to start server or uncheck IP(s) to stop server</source>
        <translation>Cochez des IP pour lancer le serveur ou décochez-les pour l&apos;arrêter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>orv::ui::MainWindow</name>
    <message>
        <source>  Elevation      Azimuth</source>
        <translation>  Elévation      Azimut</translation>
    </message>
    <message>
        <source>No keyring could be reached: the passwords are kept for this session only.</source>
        <translation>Aucun trousseau n&apos;est accessible : les mots de passe ne sont gardés que pour cette session.</translation>
    </message>
    <message>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation>Entrez votre locator ou latitude+longitude, SVP ...</translation>
    </message>
    <message>
        <source>You quit ORVANTIS ! Are you sure ?</source>
        <translation>Vous quittez ORVANTIS ! Etes-vous sûr ?</translation>
    </message>
    <message>
        <source>The sample element file could not be copied into %1 (is the disk full?).
Group %2 has no element file until one is chosen for it.</source>
        <translation>Le fichier d&apos;éléments d&apos;exemple n&apos;a pas pu être copié dans %1 (disque plein ?).
Le groupe %2 n&apos;a pas de fichier d&apos;éléments tant qu&apos;on ne lui en choisit pas.</translation>
    </message>
    <message>
        <source>SGP4: the satellite has decayed; update its elements</source>
        <translation>SGP4 : le satellite est retombé ; mettez à jour ses éléments</translation>
    </message>
    <message>
        <source>SGP4 cannot use these elements at this date (the orbit is decaying or the elements are invalid); update them or choose the built-in model</source>
        <translation>SGP4 ne peut pas utiliser ces éléments à cette date (orbite en décroissance ou éléments invalides) ; mettez-les à jour ou choisissez le modèle intégré</translation>
    </message>
    <message>
        <source>No keyring could be reached: the passwords found in Orvantis.ini stay there, in the clear, until a keyring can hold them.</source>
        <translation>Aucun trousseau n&apos;est accessible : les mots de passe trouvés dans Orvantis.ini y restent, en clair, jusqu&apos;à ce qu&apos;un trousseau puisse les garder.</translation>
    </message>
    <message>
        <source>Local time is UTC %1 h in the settings, but the computer&apos;s clock says UTC %2 h: every time shown would be %3 h off. Use the computer&apos;s value (%2 h)?</source>
        <translation>L&apos;heure locale est UTC %1 h dans les réglages, mais l&apos;horloge de l&apos;ordinateur indique UTC %2 h : toutes les heures affichées seraient décalées de %3 h. Utiliser la valeur de l&apos;ordinateur (%2 h) ?</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementAgeMarks</name>
    <message>
        <source>The elements of %1 are %2 days old (more than %3): its times and positions may be wrong by minutes or more. Update the elements (File menu).</source>
        <translation>Les éléments de %1 datent de %2 jours (plus de %3) : ses heures et positions peuvent être fausses de plusieurs minutes ou plus. Mettez à jour les éléments (menu Fichier).</translation>
    </message>
    <message>
        <source>(%1 days old)</source>
        <translation>(%1 jours)</translation>
    </message>
</context>
<context>
    <name>orv::ui::MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Rename satellites</source>
        <translation>&amp;Renommer les satellites</translation>
    </message>
    <message>
        <source>&amp;Update elements</source>
        <translation>&amp;Mettre à jour les éléments</translation>
    </message>
    <message>
        <source>Download the active group&apos;s elements from its source and build the pass table again</source>
        <translation>Télécharge les éléments du groupe actif depuis sa source et recalcule la table des passages</translation>
    </message>
    <message>
        <source>&amp;Save data pass to file</source>
        <translation>&amp;Enregistrer le passage dans un fichier</translation>
    </message>
    <message>
        <source>Don&apos;t control checksums of the TLE files</source>
        <translation>Ne pas contrôler les sommes de contrôle des fichiers TLE</translation>
    </message>
    <message>
        <source>Don&apos;t confirm when quitting</source>
        <translation>Ne pas confirmer en quittant</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Groupe</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>AZ Beam</source>
        <translation>Azimut HF</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Starting &amp;Date</source>
        <translation>&amp;Date de départ</translation>
    </message>
    <message>
        <source>Display &amp;UTC</source>
        <translation>Afficher en &amp;UTC</translation>
    </message>
    <message>
        <source>Display current time in 24-hour format</source>
        <translation>Afficher l&apos;heure courante sur 24 heures</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Reduced</source>
        <translation>&amp;Réduite</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Comment démarrer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Orvantis</source>
        <translation>&amp;A propos de Orvantis</translation>
    </message>
    <message>
        <source>Check for a new release when opening the program.</source>
        <translation>Rechercher une nouvelle version à l&apos;ouverture du programme.</translation>
    </message>
    <message>
        <source>EME coverage</source>
        <translation>Couverture EME</translation>
    </message>
</context>
<context>
    <name>orv::ui::SettingsPanel</name>
    <message>
        <source>INITIALIZATION</source>
        <translation>INITIALISATION</translation>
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
        <translation>Forme du locator : AR09AX</translation>
    </message>
    <message>
        <source>Altitude (m)=</source>
        <translation>Altitude (m)=</translation>
    </message>
    <message>
        <source>Latitude =</source>
        <translation>Latitude =</translation>
    </message>
    <message>
        <source>Longitude =</source>
        <translation>Longitude =</translation>
    </message>
    <message>
        <source>Form : 45.123456789</source>
        <translation>Forme : 45.123456789</translation>
    </message>
    <message>
        <source>Local Time = UTC</source>
        <translation>Heure locale = UTC</translation>
    </message>
    <message>
        <source>Degree converter</source>
        <translation>Convertisseur de degrés</translation>
    </message>
    <message>
        <source>Miscellanous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Alarm length : seconds .....................</source>
        <translation>Durée alarme : secondes ...................</translation>
    </message>
    <message>
        <source>Warning before : Minutes ...................</source>
        <translation>Prévenir avant : minutes ...................</translation>
    </message>
    <message>
        <source>Minimum elevation (degrees)</source>
        <translation>Elévation minimale (degrés)</translation>
    </message>
    <message>
        <source>Resume tracking when pass ends</source>
        <translation>Reprendre la poursuite en fin de passage</translation>
    </message>
    <message>
        <source>Stop tracking on 360° Azimuth step</source>
        <translation>Arrêter la poursuite sur un pas de 360° en azimut</translation>
    </message>
    <message>
        <source>Orbit model</source>
        <translation>Modèle d&apos;orbite</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Intégré</translation>
    </message>
    <message>
        <source>SGP4</source>
        <translation>SGP4</translation>
    </message>
    <message>
        <source>SGP4/SDP4 is the model the element sets are fitted for; the built-in model is the program&apos;s own</source>
        <translation>SGP4/SDP4 est le modèle pour lequel les éléments sont calculés ; le modèle intégré est celui du programme</translation>
    </message>
    <message>
        <source>Satellite groups</source>
        <translation>Groupes de satellites</translation>
    </message>
    <message>
        <source>3-Line file :</source>
        <translation>Fichier 3-lignes :</translation>
    </message>
    <message>
        <source>BROWSE</source>
        <translation>PARCOURIR</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Télécharger...</translation>
    </message>
    <message>
        <source>Opens the download window: fresh elements for this group from its source on the web, and the age alarm&apos;s settings</source>
        <translation>Ouvre la fenêtre de téléchargement : des éléments récents pour ce groupe depuis sa source sur le web, et les réglages de l&apos;alarme d&apos;ancienneté</translation>
    </message>
    <message>
        <source>to change group name</source>
        <translation>pour changer le nom du groupe</translation>
    </message>
    <message>
        <source>Satellite list (Choose %1 max)</source>
        <translation>Liste des satellites (%1 au maximum)</translation>
    </message>
    <message>
        <source>Red satellites out of work</source>
        <translation>Satellites en rouge hors service</translation>
    </message>
    <message>
        <source>Group name :</source>
        <translation>Nom du groupe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>to reset the group</source>
        <translation>pour remettre le groupe à zéro</translation>
    </message>
    <message>
        <source>Antenna rotator settings</source>
        <translation>Réglages du rotor d&apos;antenne</translation>
    </message>
    <message>
        <source>To initialize TCPIP server</source>
        <translation>Pour initialiser le serveur TCPIP</translation>
    </message>
    <message>
        <source>EXPLORE</source>
        <translation>EXPLORER</translation>
    </message>
    <message>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation>Entrez votre locator ou latitude+longitude, SVP ...</translation>
    </message>
    <message>
        <source>Enter your altitude please ...</source>
        <translation>Entrez votre altitude, SVP ...</translation>
    </message>
    <message>
        <source>Enter your local time difference with UTC please...</source>
        <translation>Entrez l&apos;écart entre votre heure locale et l&apos;UTC, SVP...</translation>
    </message>
    <message>
        <source>Enter 3-line file path and name please...</source>
        <translation>Entrez le chemin et le nom du fichier 3-lignes, SVP...</translation>
    </message>
    <message>
        <source>Choose 1 to %1 satellites please...</source>
        <translation>Choisissez de 1 à %1 satellites, SVP...</translation>
    </message>
    <message>
        <source>%1 satellites maximum please ...</source>
        <translation>%1 satellites au maximum, SVP ...</translation>
    </message>
    <message>
        <source>2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)</source>
        <translation>2-lignes, texte (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;Tous (*)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Groupe : %1</translation>
    </message>
    <message>
        <source>The group is off until its file can be read again; its path and its selection are kept.</source>
        <translation>Le groupe est désactivé tant que son fichier ne peut pas être relu ; son chemin et sa sélection sont gardés.</translation>
    </message>
    <message>
        <source>%1 held several sections for one satellite: only the last section of each was kept for %2.
The file as it was is kept as %3.</source>
        <translation>%1 contenait plusieurs sections pour un même satellite : seule la dernière de chacune a été gardée pour %2.
Le fichier d&apos;origine est gardé sous %3.</translation>
    </message>
    <message>
        <source>catalogue number %1</source>
        <translation>numéro de catalogue %1</translation>
    </message>
    <message>
        <source>The element file of group %1 lacks these selected satellites:
%2

They stay in the selection until you change it.</source>
        <translation>Le fichier d&apos;éléments du groupe %1 ne contient pas ces satellites choisis :
%2

Ils restent dans la sélection tant que vous ne la changez pas.</translation>
    </message>
</context>
<context>
    <name>orv::ui::PassTableView</name>
    <message>
        <source>Satellite visibility</source>
        <translation>Visibilité des satellites</translation>
    </message>
    <message>
        <source>24 hour schedule</source>
        <translation>Planning de 24 heures</translation>
    </message>
    <message>
        <source>To park the antennas</source>
        <translation>Pour garer les antennes</translation>
    </message>
    <message>
        <source>SATELLITE  : IN    FOR</source>
        <translation>SATELLITE  : DANS  DURÉE</translation>
    </message>
</context>
<context>
    <name>orv::ui::ExplorerView</name>
    <message>
        <source>Click here to resize window</source>
        <translation>Cliquez ici pour redimensionner la fenêtre</translation>
    </message>
    <message>
        <source>To display next visibility</source>
        <translation>Afficher la visibilité suivante</translation>
    </message>
    <message>
        <source>To display previous visibility</source>
        <translation>Afficher la visibilité précédente</translation>
    </message>
    <message>
        <source>Back to first visibility</source>
        <translation>Retour à la première visibilité</translation>
    </message>
    <message>
        <source>See DX visibility</source>
        <translation>Voir la visibilité DX</translation>
    </message>
    <message>
        <source>To set or clear tracking line</source>
        <translation>Marquer ou effacer la ligne de poursuite</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>To show coverage area</source>
        <translation>Afficher la zone de couverture</translation>
    </message>
    <message>
        <source>To synchronize Station and DX dates</source>
        <translation>Synchroniser les dates de la station et du DX</translation>
    </message>
    <message>
        <source>To close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Click + to enter extra info</source>
        <translation>Cliquez + pour entrer des infos complémentaires</translation>
    </message>
    <message>
        <source>Click I to enter personal data</source>
        <translation>Cliquez I pour entrer des données personnelles</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Orbite</translation>
    </message>
    <message>
        <source>Doppler (Hz)</source>
        <translation>Doppler (Hz)</translation>
    </message>
    <message>
        <source>Take note : UTC time !</source>
        <translation>ATTENTION : Heures UTC !</translation>
    </message>
    <message>
        <source>Take note : LOCAL time !</source>
        <translation>ATTENTION : Heures locales !</translation>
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
        <translation>(* = satellite en éclipse)</translation>
    </message>
    <message>
        <source>Satellite is visible</source>
        <translation>Le satellite est visible</translation>
    </message>
    <message>
        <source>Satellite is currently not visible</source>
        <translation>Le satellite n&apos;est pas visible actuellement</translation>
    </message>
    <message>
        <source>OLD ELEMENTS: %1 DAYS</source>
        <translation>ÉLÉMENTS ANCIENS : %1 JOURS</translation>
    </message>
    <message>
        <source>elements %1 days old</source>
        <translation>éléments de %1 jours</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Ne peut écrire %1</translation>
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
        <translation>ORVANTIS - PLANNING SUR 24 HEURES</translation>
    </message>
    <message>
        <source>To print the 24H timetable</source>
        <translation>Imprimer le planning 24H</translation>
    </message>
</context>
<context>
    <name>orv::ui::AboutDialog</name>
    <message>
        <source>No release list is set, so no check can be made. Type the http or https address of a release list above to check for new releases.</source>
        <translation>Aucune liste des versions n&apos;est définie : aucune vérification n&apos;est possible. Tapez ci-dessus l&apos;adresse http ou https d&apos;une liste des versions pour rechercher les nouvelles versions.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <translation>A propos de Orvantis</translation>
    </message>
    <message>
        <source>News and new releases are published on the web site:</source>
        <translation>Les nouveautés et les nouvelles versions sont publiées sur le site web :</translation>
    </message>
    <message>
        <source>Address of the release list (empty: no check):</source>
        <translation>Adresse de la liste des versions (vide : aucune vérification) :</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Vérifier si je suis à jour</translation>
    </message>
    <message>
        <source>Look for a new release when opening the program.</source>
        <translation>Rechercher une nouvelle version à l&apos;ouverture du programme.</translation>
    </message>
    <message>
        <source>Internet failure !</source>
        <translation>Echec Internet !</translation>
    </message>
    <message>
        <source>A more recent release is available ! Please see menu ? About Orvantis</source>
        <translation>Une nouvelle version est disponible ! SVP, voir le menu ? A propos de Orvantis</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>Vous utilisez la dernière version !</translation>
    </message>
</context>
<context>
    <name>orv::ui::FullTurnAlarm</name>
    <message>
        <source>Tracking has been stopped on a 360° azimuth step. Nevertheless, do you want to resume tracking ?</source>
        <translation>La poursuite a été arrêtée sur un pas de 360° en azimut. Voulez-vous quand même la reprendre ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementAgeAlarm</name>
    <message>
        <source>The TLE file </source>
        <translation>Le fichier 2-lignes </translation>
    </message>
    <message>
        <source> is older than </source>
        <translation> date de plus de </translation>
    </message>
    <message>
        <source> days !</source>
        <translation> jours !</translation>
    </message>
    <message>
        <source>Do you want to download a more recent release ?</source>
        <translation>Voulez-vous télécharger une version plus récente ?</translation>
    </message>
    <message>
        <source>PLEASE WAIT !</source>
        <translation>PATIENTEZ SVP !</translation>
    </message>
    <message>
        <source>Orvantis is downloading the last TLE file</source>
        <translation>Orvantis télécharge le dernier fichier TLE.</translation>
    </message>
    <message>
        <source>Automatic downloading is disabled.</source>
        <translation>Le téléchargement automatique est désactivé.</translation>
    </message>
    <message>
        <source>Click OK to download</source>
        <translation>Cliquez OK pour télécharger.</translation>
    </message>
    <message>
        <source>Don&apos;t warn me anymore when a TLE file is too old (not recommended !)</source>
        <translation>Ne plus m&apos;avertir si un fichier 2-lignes est trop ancien (non recommandé !)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The elements of %1 are %2 days old: its passes may be wrong.</source>
        <translation>Les éléments de %1 datent de %2 jours : ses passages peuvent être faux.</translation>
    </message>
    <message>
        <source>Download now from %1</source>
        <translation>Télécharger maintenant depuis %1</translation>
    </message>
</context>
<context>
    <name>orv::ui::DegreeConverter</name>
    <message>
        <source>Deg/Min/Sec =&gt; Decimal</source>
        <translation>Deg/Min/Sec =&gt; Décimal</translation>
    </message>
    <message>
        <source>Degrees  Min     Sec    ms</source>
        <translation>Degrés   Min     Sec    ms</translation>
    </message>
    <message>
        <source>Decimal deg.</source>
        <translation>Degrés déc.</translation>
    </message>
    <message>
        <source>Orvantis needs decimal degrees</source>
        <translation>Orvantis utilise des degrés décimaux</translation>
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
        <translation>Infos DX</translation>
    </message>
    <message>
        <source>Locator =</source>
        <translation>Locator =</translation>
    </message>
    <message>
        <source>Latitude =</source>
        <translation>Latitude =</translation>
    </message>
    <message>
        <source>Altitude =</source>
        <translation>Altitude =</translation>
    </message>
    <message>
        <source>Longitude =</source>
        <translation>Longitude =</translation>
    </message>
    <message>
        <source>DXCC list</source>
        <translation>Liste DXCC</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Show next covisibility if any</source>
        <translation>Afficher la covisibilité suivante s&apos;il y en a</translation>
    </message>
    <message>
        <source>Show previous covisibility if any</source>
        <translation>Afficher la covisibilité précédente s&apos;il y en a</translation>
    </message>
</context>
<context>
    <name>orv::ui::StartDateDialog</name>
    <message>
        <source>STARTING DATE</source>
        <translation>DATE DE DEPART</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Date courante</translation>
    </message>
    <message>
        <source>This date :</source>
        <translation>Cette date :</translation>
    </message>
    <message>
        <source> UTC     DD/MMM/YYYY    HH:MN</source>
        <translation> UTC     JJ/MMM/AAAA    HH:MN</translation>
    </message>
    <message>
        <source>LOCAL    DD/MMM/YYYY    HH:MN</source>
        <translation>LOCALE   JJ/MMM/AAAA    HH:MN</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>orv::ui::RadioModesWindow</name>
    <message>
        <source>EXTRA INFOS</source>
        <translation>INFOS COMPLEMENTAIRES</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Downlink MHz</source>
        <translation>Descente MHz</translation>
    </message>
    <message>
        <source>D-Ops</source>
        <translation>D-Ops</translation>
    </message>
    <message>
        <source>Uplink MHz</source>
        <translation>Montée MHz</translation>
    </message>
    <message>
        <source>U-Ops</source>
        <translation>U-Ops</translation>
    </message>
    <message>
        <source>ALAT Satellite antenna [-90..+90]</source>
        <translation>ALAT antenne du satellite [-90..+90]</translation>
    </message>
    <message>
        <source>ALON Satellite antenna [0..360]</source>
        <translation>ALON antenne du satellite [0..360]</translation>
    </message>
    <message>
        <source>====== Starting Mode MA [0..255] ======</source>
        <translation>====== Mode de départ MA [0..255] ======</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Only one character for mode !</source>
        <translation>Un seul caractère pour le mode !</translation>
    </message>
    <message>
        <source>No &quot;/&quot; please !</source>
        <translation>Pas de &quot;/&quot;, svp !</translation>
    </message>
    <message>
        <source>Enter one character for mode, please !</source>
        <translation>Entrer un caractère pour le mode, svp !</translation>
    </message>
    <message>
        <source>Incorrect frequency !</source>
        <translation>Fréquence incorrecte !</translation>
    </message>
    <message>
        <source>Undefined mode in MA definition !</source>
        <translation>Mode non défini dans la séquence MA !</translation>
    </message>
    <message>
        <source>Incorrect ALAT !</source>
        <translation>ALAT incorrect  !</translation>
    </message>
    <message>
        <source>Incorrect ALON !</source>
        <translation>ALON incorrect !</translation>
    </message>
    <message>
        <source>Successive MAs must be increasing integers !</source>
        <translation>Les phases successives doivent être des entiers croissants !</translation>
    </message>
    <message>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation>Ne peut créer Orvantis.dat</translation>
    </message>
</context>
<context>
    <name>orv::ui::FavouriteHeadingsDialog</name>
    <message>
        <source>Favorite azimuths</source>
        <translation>Azimuts favoris</translation>
    </message>
    <message>
        <source>AZIM.</source>
        <translation>AZIM.</translation>
    </message>
    <message>
        <source>Text.</source>
        <translation>Texte</translation>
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
        <translation>MA LISTE</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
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
        <translation>Arrêter la commande d&apos;azimut</translation>
    </message>
    <message>
        <source>To enable or disable azimuth command</source>
        <translation>Activer ou désactiver la commande d&apos;azimut</translation>
    </message>
    <message>
        <source>Opposite azimuth (Long Pass)</source>
        <translation>Azimut opposé (chemin long)</translation>
    </message>
    <message>
        <source>Click right to define the favorite azimuths</source>
        <translation>Clic droit pour définir les azimuts favoris</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Data (*.bdx)</source>
        <translation>Données (*.bdx)</translation>
    </message>
    <message>
        <source>Can&apos;t open the satellite data file</source>
        <translation>Ne peut ouvrir le fichier de données Satellites</translation>
    </message>
</context>
<context>
    <name>orv::ui::WebPageDialog</name>
    <message>
        <source>HTML disabled</source>
        <translation>HTML désactivé</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Mise à jour :</translation>
    </message>
    <message>
        <source>Upload disabled</source>
        <translation>Envoi désactivé</translation>
    </message>
    <message>
        <source>Upload process</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Upload success</source>
        <translation>Envoi réussi</translation>
    </message>
    <message>
        <source>Upload failure</source>
        <translation>Echec de l&apos;envoi</translation>
    </message>
    <message>
        <source>ORVANTIS HTML</source>
        <translation>ORVANTIS HTML</translation>
    </message>
    <message>
        <source>Check to enable the HTML creation each minute</source>
        <translation>Cocher pour créer la page HTML chaque minute</translation>
    </message>
    <message>
        <source>Check to upload on ftp server each minute</source>
        <translation>Cocher pour envoyer sur le serveur ftp chaque minute</translation>
    </message>
    <message>
        <source>host: ftp.</source>
        <translation>serveur : ftp.</translation>
    </message>
    <message>
        <source>host dir:</source>
        <translation>dossier :</translation>
    </message>
    <message>
        <source>user:</source>
        <translation>utilisateur :</translation>
    </message>
    <message>
        <source>pw:</source>
        <translation>mdp :</translation>
    </message>
    <message>
        <source>Refresh period of the browser (sec)</source>
        <translation>Période de rafraîchissement du navigateur (s)</translation>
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
        <translation>TEST Envoi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The HTML page and relevant image are saved in the &quot;html&quot; directory of Orvantis. If upload on ftp server is enabled, give authorization to the firewall.</source>
        <translation>La page HTML et son image sont enregistrées dans le dossier &quot;html&quot; d&apos;Orvantis. Si l&apos;envoi sur le serveur ftp est activé, autorisez-le dans le pare-feu.</translation>
    </message>
</context>
<context>
    <name>orv::ui::HelpWindow</name>
    <message>
        <source>Orvantis Help</source>
        <translation>Aide d&apos;Orvantis</translation>
    </message>
</context>
<context>
    <name>orv::ui::MapKeyWindow</name>
    <message>
        <source>MAP KEY</source>
        <translation>LEGENDE DE LA CARTE</translation>
    </message>
    <message>
        <source>Local station location</source>
        <translation>Position de la station locale</translation>
    </message>
    <message>
        <source>DX station location (click right to change location)</source>
        <translation>Position de la station DX (clic droit pour la changer)</translation>
    </message>
    <message>
        <source>Current satellite location when visible (*). Refreshed as menu</source>
        <translation>Position actuelle du satellite visible (*). Rafraîchie selon le menu</translation>
    </message>
    <message>
        <source>Same as above but satellite in eclipse</source>
        <translation>Idem ci-dessus mais satellite en éclipse</translation>
    </message>
    <message>
        <source>Current satellite location if NOT visible. Refreshed every min</source>
        <translation>Position actuelle du satellite NON visible. Rafraîchie chaque minute</translation>
    </message>
    <message>
        <source>Same as above but satellite in eclipse </source>
        <translation>Idem ci-dessus mais satellite en éclipse </translation>
    </message>
    <message>
        <source>Future satellite location when visible on DD/MM/YY HH:MM (*)</source>
        <translation>Position future du satellite visible le JJ/MM/AA HH:MM (*)</translation>
    </message>
    <message>
        <source>Current sun location. Refreshed every 2 min</source>
        <translation>Position actuelle du Soleil. Rafraîchie toutes les 2 min</translation>
    </message>
    <message>
        <source>Current coverage if satellite is visible. Refreshed as menu</source>
        <translation>Couverture actuelle du satellite visible. Rafraîchie selon le menu</translation>
    </message>
    <message>
        <source>Current coverage of satellite if NOT visible. Refreshed every min</source>
        <translation>Couverture actuelle du satellite NON visible. Rafraîchie chaque minute</translation>
    </message>
    <message>
        <source>Future coverage when satellte will be visible on DD/MM/YY HH:MM</source>
        <translation>Couverture future quand le satellite sera visible le JJ/MM/AA HH:MM</translation>
    </message>
    <message>
        <source>Future or current orbit until next visibility</source>
        <translation>Orbite actuelle ou future jusqu&apos;à la prochaine visibilité</translation>
    </message>
    <message>
        <source>Footprint during current or future visibility</source>
        <translation>Empreinte pendant la visibilité actuelle ou future</translation>
    </message>
    <message>
        <source>Day/night transition (Sun). Refreshed every 2 minutes</source>
        <translation>Limite jour/nuit (Soleil). Rafraîchie toutes les 2 minutes</translation>
    </message>
    <message>
        <source>* : asterisk = satellite in eclipse</source>
        <translation>* : astérisque = satellite en éclipse</translation>
    </message>
    <message>
        <source>Move the mouse on an element to know more about it</source>
        <translation>Passez la souris sur un élément pour en savoir plus</translation>
    </message>
</context>
<context>
    <name>orv::ui::PlaceListHelpWindow</name>
    <message>
        <source>Orvantis Help My List</source>
        <translation>Aide Orvantis : Ma liste</translation>
    </message>
    <message>
        <source>To load a personnal list, click the button MY LIST with the right button of </source>
        <translation>Pour charger une liste personnelle, cliquez sur le bouton MA LISTE avec le bouton droit de </translation>
    </message>
    <message>
        <source>your mouse and choose the relevant .bdx file in the directory of Orvantis.</source>
        <translation>votre souris et choisissez le fichier .bdx voulu dans le répertoire d&apos;Orvantis.</translation>
    </message>
    <message>
        <source>An example of a .bdx file is given as a model for writing your own files.</source>
        <translation>Un exemple de fichier .bdx est fourni comme modèle pour écrire les vôtres.</translation>
    </message>
    <message>
        <source>The file &quot; example.bdx &quot; is in text format and may be opened with</source>
        <translation>Le fichier &quot; example.bdx &quot; est au format texte et peut être ouvert avec</translation>
    </message>
    <message>
        <source>the Note Pad for example.</source>
        <translation>le Bloc-notes par exemple.</translation>
    </message>
    <message>
        <source>The structure is strict. Each field must be separated by a tabulation.</source>
        <translation>La structure est stricte. Chaque champ doit être séparé par une tabulation.</translation>
    </message>
    <message>
        <source>- 1st field : Prefix or number or any other reference mark</source>
        <translation>- 1er champ : préfixe, numéro ou toute autre référence</translation>
    </message>
    <message>
        <source>- 2nd field : Name of the location or call or any other name</source>
        <translation>- 2e champ : nom du lieu, indicatif ou tout autre nom</translation>
    </message>
    <message>
        <source>- 3rd field : Lattitude such as xxx.xxN or xxx.xxS</source>
        <translation>- 3e champ : latitude telle que xxx.xxN ou xxx.xxS</translation>
    </message>
    <message>
        <source>- 4th field : Longitude such as yyy.yyE or yyy.xxW</source>
        <translation>- 4e champ : longitude telle que yyy.yyE ou yyy.xxW</translation>
    </message>
    <message>
        <source>- 5th field : optional comment</source>
        <translation>- 5e champ : commentaire facultatif</translation>
    </message>
    <message>
        <source>Latitude and longitude are MANDATORY in decimal format.</source>
        <translation>Latitude et longitude sont OBLIGATOIRES au format décimal.</translation>
    </message>
    <message>
        <source>The decimal part is not mandatory.</source>
        <translation>La partie décimale n&apos;est pas obligatoire.</translation>
    </message>
    <message>
        <source>The 3 following characters are not authorized inside the texts : = / _ </source>
        <translation>Les 3 caractères suivants sont interdits dans les textes : = / _ </translation>
    </message>
    <message>
        <source>Lines beginning with the character [ are considered as comments and not treated.</source>
        <translation>Les lignes commençant par [ sont des commentaires et ne sont pas traitées.</translation>
    </message>
</context>
<context>
    <name>orv::ui::HelpTextWindow</name>
    <message>
        <source>Download help</source>
        <translation>Aide téléchargement</translation>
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
        <translation>Remplissez ce champ avec l&apos;adresse URL du fichier 2-lignes à télécharger.

Exemples :
- service du catalogue des satellites (login requis) :
https://www.space-track.org/basicspacedata/query/class/gp/EPOCH/%3Enow-30/orderby/NORAD_CAT_ID/format/3le
- serveur public d&apos;éléments, groupe amateur :
https://celestrak.org/NORAD/elements/amateur.txt
(remplacez &quot;amateur&quot; par &quot;weather&quot; pour les satellites météo)
- organisation des satellites amateurs, éléments actuels :
https://www.amsat.org/tle/current/nasabare.txt

Les éléments de la station spatiale sont dans le fichier amateur.</translation>
    </message>
    <message>
        <source>Login help</source>
        <translation>Aide login</translation>
    </message>
    <message>
        <source>Fill this field only if the WEB site requires a Login.

For the satellite catalogue service, the login page is:
https://www.space-track.org/auth/login

Copy this address into the Login URL field, fill in your Username and Password and click Download.
Orvantis loads the login page, logs in with your data and, when the login succeeds, downloads the TLE file.

In case of failure, please verify your data.</source>
        <translation>Remplissez ce champ seulement si le site WEB demande un Login.

Pour le service du catalogue des satellites, la page de login est :
https://www.space-track.org/auth/login

Copiez cette adresse dans le champ URL de login, indiquez votre Nom d&apos;utilisateur et votre Mot de passe et cliquez Télécharger.
Orvantis charge la page de login, s&apos;identifie avec vos données et, si le login réussit, télécharge le fichier 2-lignes.

En cas d&apos;échec, vérifiez vos données SVP.</translation>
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
        <translation>Erreur Orvantis.nfo</translation>
    </message>
</context>
<context>
    <name>orv::ui::MoonWindow</name>
    <message>
        <source>ORVANTIS - MOON TRACKING  @</source>
        <translation>ORVANTIS - POURSUITE DE LA LUNE  @</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Copy visibility</source>
        <translation>Copier la visibilité</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Heure UTC</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Heure locale</translation>
    </message>
    <message>
        <source>EME settings</source>
        <translation>Réglages EME</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elévation</translation>
    </message>
    <message>
        <source>The Moon is not visible</source>
        <translation>La Lune n&apos;est pas visible</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Poursuivre</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Lever de Lune</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Coucher de Lune</translation>
    </message>
    <message>
        <source>CURRENT EME COVERAGE</source>
        <translation>COUVERTURE EME ACTUELLE</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redessiner</translation>
    </message>
    <message>
        <source>CURRENT VISIBILITY PERIOD</source>
        <translation>PÉRIODE DE VISIBILITÉ ACTUELLE</translation>
    </message>
    <message>
        <source>NEXT VISIBILITY PERIOD</source>
        <translation>PROCHAINE PÉRIODE DE VISIBILITÉ</translation>
    </message>
    <message>
        <source>Moon is visible</source>
        <translation>La Lune est visible</translation>
    </message>
    <message>
        <source>  Warning: No moonrise in the next 48 hours!  </source>
        <translation>  Attention : pas de lever de Lune dans les 48 heures !  </translation>
    </message>
    <message>
        <source>  Warning: No moon set in the next 48 hours!  </source>
        <translation>  Attention : pas de coucher de Lune dans les 48 heures !  </translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</source>
        <translation> DATE &amp;  HEURE UTC    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</source>
        <translation> DATE &amp; HEURE LOC.    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</translation>
    </message>
    <message>
        <source>Take note : UTC time !</source>
        <translation>ATTENTION : Heures UTC !</translation>
    </message>
    <message>
        <source>Take note : LOCAL time !</source>
        <translation>ATTENTION : Heures locales !</translation>
    </message>
    <message>
        <source>Tracking is running</source>
        <translation>Poursuite en cours</translation>
    </message>
    <message>
        <source>Tracking not available because no antenna chosen or Moon not visible</source>
        <translation>Poursuite impossible : aucune antenne choisie ou Lune non visible</translation>
    </message>
    <message>
        <source>Current value = </source>
        <translation>Valeur actuelle = </translation>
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
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>orv::ui::MapWindow</name>
    <message>
        <source>next visibility</source>
        <translation>prochaine visibilité</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SOLEIL</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>position actuelle</translation>
    </message>
    <message>
        <source> Violet: Current coverage; Satellite not visible</source>
        <translation> Violet : couverture actuelle ; satellite non visible</translation>
    </message>
    <message>
        <source> Red: Current coverage</source>
        <translation> Rouge : couverture actuelle</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Visibility pass + Footprint during visibilty (current or next if not visible)</source>
        <translation>Passage visible + empreinte pendant la visibilité (actuel, ou suivant s&apos;il n&apos;est pas visible)</translation>
    </message>
    <message>
        <source>Current coverage only</source>
        <translation>Couverture actuelle seulement</translation>
    </message>
    <message>
        <source>Current coverage and next visibilty pass if not currently visible</source>
        <translation>Couverture actuelle et prochain passage visible s&apos;il n&apos;est pas visible</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Sun + darkness</source>
        <translation>Soleil + nuit</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Rafraîchir</translation>
    </message>
    <message>
        <source>every %1 s</source>
        <translation>toutes les %1 s</translation>
    </message>
    <message>
        <source>&amp;My Map</source>
        <translation>Ma &amp;carte</translation>
    </message>
    <message>
        <source>If centered on longitude 0</source>
        <translation>Si centrée sur la longitude 0</translation>
    </message>
    <message>
        <source>If centered on longitude 180</source>
        <translation>Si centrée sur la longitude 180</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>&amp;Center on</source>
        <translation>&amp;Centrer sur</translation>
    </message>
    <message>
        <source>Longitude 0°</source>
        <translation>Longitude 0°</translation>
    </message>
    <message>
        <source>Longitude 180°</source>
        <translation>Longitude 180°</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Trait</translation>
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
        <translation>Voir la couverture complète</translation>
    </message>
    <message>
        <source>To Clear full coverage</source>
        <translation>Effacer la couverture complète</translation>
    </message>
    <message>
        <source>Fast motion until next visibility</source>
        <translation>Accéléré jusqu&apos;à la prochaine visibilité</translation>
    </message>
    <message>
        <source>ORVANTIS MAP</source>
        <translation>CARTE ORVANTIS</translation>
    </message>
    <message>
        <source> Black: Full coverage</source>
        <translation> Noir : couverture complète</translation>
    </message>
    <message>
        <source> Black: Next visibility pass on </source>
        <translation> Noir : prochain passage visible le </translation>
    </message>
    <message>
        <source>Error BitMap</source>
        <translation>Erreur BitMap</translation>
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
        <translation>================ A T T E N T I O N ===================

Si vous voulez afficher votre propre carte de la Terre, elle doit 

- montrer la Terre ENTIERE en projection de Mercator
- être centrée sur latitude 0 / longitude 180
- être une image BitMap
- avoir une largeur égale au double de la hauteur (ex : 600x300 pixels)

 Si ces contraintes ne sont pas respectées, les courbes et positions sur votre carte seront fausses

 Pour revenir à la carte d&apos;origine, entrez &lt;original.bmp&gt;.</translation>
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
        <translation>================ A T T E N T I O N ===================

Si vous voulez afficher votre propre carte de la Terre, elle doit 

- montrer la Terre ENTIERE en projection de Mercator
- être centrée sur latitude 0 / longitude 0
- être une image BitMap
- avoir une largeur égale au double de la hauteur (ex : 600x300 pixels)

 Si ces contraintes ne sont pas respectées, les courbes et positions sur votre carte seront fausses

 Pour revenir à la carte d&apos;origine, entrez &lt;original.bmp&gt; </translation>
    </message>
    <message>
        <source>BitMap image</source>
        <translation>Image BitMap</translation>
    </message>
    <message>
        <source>Bitmap error</source>
        <translation>Erreur de bitmap</translation>
    </message>
</context>
<context>
    <name>orv::ui::OrbitWindow</name>
    <message>
        <source>ORBIT</source>
        <translation>ORBITE</translation>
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
        <translation>A(apogée)</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>P(perigee)</source>
        <translation>P(périgée)</translation>
    </message>
    <message>
        <source>Sat altitude</source>
        <translation>Altitude sat.</translation>
    </message>
    <message>
        <source>Satellite is green : visible, actual position</source>
        <translation>Satellite en vert : visible, position actuelle</translation>
    </message>
    <message>
        <source>Satellite is purple : not visible, position at beginning of next pass</source>
        <translation>Satellite en violet : non visible, position au début du prochain passage</translation>
    </message>
</context>
<context>
    <name>orv::ui::ListingPrintDialog</name>
    <message>
        <source>PRINT</source>
        <translation>IMPRESSION</translation>
    </message>
    <message>
        <source>DD/MMM/YYYY     HH:MN</source>
        <translation>JJ/MMM/AAAA     HH:MN</translation>
    </message>
    <message>
        <source>Print from</source>
        <translation>Imprimer de</translation>
    </message>
    <message>
        <source>until</source>
        <translation>jusqu&apos;à</translation>
    </message>
    <message>
        <source>Print every </source>
        <translation>Imprimer toutes les </translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>The number of lines to print is </source>
        <translation>Le nombre de lignes à imprimer est </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Starting or ending time is not set !</source>
        <translation>L&apos;heure de début ou de fin n&apos;est pas fixée !</translation>
    </message>
    <message>
        <source>Nothing to print ! Verify starting or ending date and time.</source>
        <translation>Rien à imprimer ! Vérifiez la date et l&apos;heure de début ou de fin.</translation>
    </message>
    <message>
        <source>Starting time is out of pass !</source>
        <translation>L&apos;heure de début est hors du passage !</translation>
    </message>
    <message>
        <source>Ending time is out of pass !</source>
        <translation>L&apos;heure de fin est hors du passage !</translation>
    </message>
</context>
<context>
    <name>orv::ui::SchedulePrintDialog</name>
    <message>
        <source>PRINT 24H</source>
        <translation>IMPRESSION 24H</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRESSION</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>orv::ui::SchedulePrintPreview</name>
    <message>
        <source>PRINT 24H - PREVIEW</source>
        <translation>IMPRESSION 24H - APERÇU</translation>
    </message>
</context>
<context>
    <name>orv::ui::RenameWindow</name>
    <message>
        <source>ORVANTIS - Rename Satellites</source>
        <translation>ORVANTIS - Renommer les sateliites</translation>
    </message>
    <message>
        <source>Old name or NORAD number</source>
        <translation>Ancien nom ou n° NORAD</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>It is recommanded to use the NORAD satellite number as reference</source>
        <translation>Il est recommandé d&apos;utiliser le numéro NORAD du satellite comme référence origine</translation>
    </message>
</context>
<context>
    <name>orv::ui::SunWindow</name>
    <message>
        <source>SUN TRACKING</source>
        <translation>POURSUITE DU SOLEIL</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elévation</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Poursuivre</translation>
    </message>
    <message>
        <source>Tracking not available because no antenna chosen or Sun not visible</source>
        <translation>Poursuite impossible : aucune antenne choisie ou Soleil non visible</translation>
    </message>
    <message>
        <source>Tracking is running</source>
        <translation>Poursuite en cours</translation>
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
        <translation>Le fichier 2-lignes </translation>
    </message>
    <message>
        <source> has been updated!</source>
        <translation> a été mis à jour !</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementDownloadWindow</name>
    <message>
        <source>3-LINE ELEMENTS DOWNLOADING</source>
        <translation>TÉLÉCHARGEMENT DES ÉLÉMENTS 3 LIGNES</translation>
    </message>
    <message>
        <source>Login URL (http or https only) :</source>
        <translation>URL de login (http ou https seulement) :</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>File URL (http or https only) :</source>
        <translation>URL du fichier (http ou https seulement) :</translation>
    </message>
    <message>
        <source>to local file (full path):</source>
        <translation>vers le fichier local (chemin complet) :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Please, notify me if the TLE file is older than </source>
        <translation>Me prévenir si le fichier 2-lignes date de plus de </translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Automatic download if TLE file is too old</source>
        <translation>Téléchargement automatique si le fichier 2-lignes est trop ancien</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>to start login or download if no login required</source>
        <translation>pour lancer le login, ou le téléchargement si aucun login n&apos;est requis</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>to continue download after login success</source>
        <translation>pour continuer le téléchargement après un login réussi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>to stop the download and keep the previous file</source>
        <translation>pour arrêter le téléchargement et garder le fichier précédent</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>to forget the login of this session and close</source>
        <translation>pour oublier le login de cette session et fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pse Login WEB site. If success click CONTINUE. If failure click CLOSE and check data</source>
        <translation>Identifiez-vous sur le site WEB. En cas de succès cliquez CONTINUER. En cas d&apos;échec cliquez FERMER et vérifiez les données</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <translation>%1 octets reçus</translation>
    </message>
    <message>
        <source>2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)</source>
        <translation>2-lignes, texte (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;Tous (*)</translation>
    </message>
    <message>
        <source>Source (CelesTrak builds the address) :</source>
        <translation>Source (CelesTrak construit l&apos;adresse) :</translation>
    </message>
    <message>
        <source>CelesTrak group</source>
        <translation>Groupe CelesTrak</translation>
    </message>
    <message>
        <source>Catalogue number</source>
        <translation>Numéro de catalogue</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>Address below</source>
        <translation>Adresse ci-dessous</translation>
    </message>
    <message>
        <source>A CelesTrak group (amateur, weather, cubesat...), one satellite by its catalogue number or its name, or any address typed below</source>
        <translation>Un groupe de CelesTrak (amateur, weather, cubesat...), un satellite par son numéro de catalogue ou son nom, ou toute adresse saisie ci-dessous</translation>
    </message>
    <message>
        <source>The elements were downloaded from this address %1 minutes ago. Sources such as CelesTrak block addresses that ask more often than every 2 hours, and then nobody behind that address gets elements. Download again anyway?</source>
        <translation>Les éléments ont été téléchargés depuis cette adresse il y a %1 minutes. Des sources comme CelesTrak bloquent les adresses qui demandent plus souvent que toutes les 2 heures, et alors personne derrière cette adresse n&apos;obtient d&apos;éléments. Télécharger quand même ?</translation>
    </message>
    <message>
        <source>the last answer was an HTML page instead of elements; press Download to try again</source>
        <translation>la dernière réponse était une page HTML au lieu d&apos;éléments ; appuyez sur Télécharger pour réessayer</translation>
    </message>
    <message>
        <source>the server answered %1; press Download to try again</source>
        <translation>le serveur a répondu %1 ; appuyez sur Télécharger pour réessayer</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
</context>
</TS>
