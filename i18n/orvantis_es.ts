<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t create Orvantis.ini</source>
        <translation>No puedo crear Orvantis.ini</translation>
    </message>
    <message>
        <source>Can&apos;t open the satellite data file</source>
        <translation>No puedo abrir el fichero de datos de satélites</translation>
    </message>
    <message>
        <source>Local time has changed ! Please update time lag between local time/UTC.</source>
        <translation>¡La hora local ha cambiado! Actualice la diferencia entre hora local/UTC</translation>
    </message>
    <message>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation>No se encuentra Movenow.com</translation>
    </message>
    <message>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation>No puedo crear Orvantis.dat</translation>
    </message>
    <message>
        <source>Erreur/Error Orvantis.nfo</source>
        <translation>Error Orvantis.nfo</translation>
    </message>
    <message>
        <source>One or more satellites are missing in your Two-Line-Elements file</source>
        <translation>Faltan uno o más satélites en su fichero de elementos TLE</translation>
    </message>
    <message>
        <source>The OMM file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation>El fichero OMM está limitado a 1000 satélites<byte value="xd"/>
 Divídalo o elija un fichero más corto</translation>
    </message>
    <message>
        <source>The 3-line file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation>El fichero de 3 líneas está limitado a 1000 satélites<byte value="xd"/>
 Divídalo o elija un fichero más corto</translation>
    </message>
    <message>
        <source>  DATE &amp;&amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation>  FECHA &amp;&amp; H. LOCAL   EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source>  DATE &amp;&amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation>  FECHA &amp;&amp; HORA UTC   EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation> FECHA &amp; H. LOCAL   EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation> FECHA &amp; HORA UTC   EL   AZ   DIST.   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</translation>
    </message>
    <message>
        <source>Enter Locator or Latitude/Longitude, please</source>
        <translation>Introduzca el locator o la latitud/longitud, por favor</translation>
    </message>
    <message>
        <source>Enter altitude, please</source>
        <translation>Introduzca la altitud, por favor</translation>
    </message>
    <message>
        <source>  Enter or OK to show DX visibility period</source>
        <translation>  Intro u OK para ver el periodo de visibilidad DX</translation>
    </message>
    <message>
        <source>  This DX can&apos;t be heard during this pass!</source>
        <translation>  ¡Este DX no se puede oír en este pase!</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE  SQU</source>
        <translation> FECHA &amp; H. LOCAL   EL   AZ   DIST.  SQU</translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE  SQU</source>
        <translation> FECHA &amp; HORA UTC   EL   AZ   DIST.  SQU</translation>
    </message>
    <message>
        <source>The satellite data file is not a regular file (a folder or a device cannot be read)</source>
        <translation>El fichero de datos de satélites no es un fichero normal (no se puede leer una carpeta ni un dispositivo)</translation>
    </message>
    <message>
        <source>The satellite data file is larger than 8 MB: it cannot be an element file</source>
        <translation>El fichero de datos de satélites ocupa más de 8 MB: no puede ser un fichero de elementos</translation>
    </message>
    <message>
        <source>Orvantis.ini exists but cannot be read: the program starts with the default settings and leaves the file as it is (the settings of this run will not be saved).</source>
        <translation>Orvantis.ini existe pero no se puede leer: el programa arranca con la configuración por omisión y deja el fichero como está (la configuración de esta sesión no se guardará).</translation>
    </message>
    <message>
        <source>Orvantis.ini could not be read at start: it is left as it is and the settings of this run are not saved.</source>
        <translation>Orvantis.ini no se pudo leer al arrancar: se deja como está y la configuración de esta sesión no se guarda.</translation>
    </message>
</context>
<context>
    <name>ProgramDirectoryLock</name>
    <message>
        <source>Orvantis already runs with the folder %1. This second start ends here: please use the Orvantis that runs.</source>
        <translation>Orvantis ya está funcionando con la carpeta %1. Este segundo arranque termina aquí: use el Orvantis que está abierto.</translation>
    </message>
</context>
<context>
    <name>Rotator</name>
    <message>
        <source> error</source>
        <translation> error</translation>
    </message>
    <message>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation>No se encuentra Movenow.com</translation>
    </message>
    <message>
        <source>movenow.com error #</source>
        <translation>movenow.com error #</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.<byte value="xd"/>
This address must be associated to an existing LPT port.<byte value="xd"/>
A non-valid address may generate a system error!<byte value="xd"/>
</source>
        <translation>Introduzca una dirección VÁLIDA de 4 caracteres hexadecimales.<byte value="xd"/>
Esta dirección debe corresponder a un puerto LPT existente.<byte value="xd"/>
¡Una dirección no válida puede provocar un error del sistema!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Detected LPT ports:<byte value="xd"/>
</source>
        <translation>Puertos LPT detectados:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message>
        <source>The parallel port cannot be driven: no access to a parallel port device (/dev/parport*) and no permission for direct port access.<byte value="xd"/>
This access is required to control an LPT port. Load the ppdev module and give your user access to the parallel port devices (group lp), then restart the program.</source>
        <translation>No se puede manejar el puerto paralelo: no hay acceso a ningún dispositivo de puerto paralelo (/dev/parport*) ni permiso de acceso directo al puerto.</translation>
    </message>
    <message>
        <source>Overlap 360-450°</source>
        <translation>Solape 360-450°</translation>
    </message>
    <message>
        <source>Overlap 180-270°</source>
        <translation>Solape 180-270°</translation>
    </message>
    <message>
        <source>Overlap 360 - 450°</source>
        <translation>Solape 360 - 450°</translation>
    </message>
    <message>
        <source>Overlap 180 - 270°</source>
        <translation>Solape 180 - 270°</translation>
    </message>
    <message>
        <source>If using ARSVCOM, please choose GS232 and the virtual COM port created by ARSVCOM</source>
        <translation>Si usa ARSVCOM, elija GS232 y el puerto COM virtual creado por ARSVCOM</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 cannot be reached. Is rotctld running? Tracking is stopped; the next start connects again.</source>
        <translation>No se puede contactar con Hamlib (rotctld) en %1. ¿Está rotctld en marcha? Seguimiento detenido; el próximo inicio reconecta.</translation>
    </message>
    <message>
        <source>The connection to Hamlib (rotctld) at %1 was lost. Tracking is stopped; the next start connects again.</source>
        <translation>Se perdió la conexión con Hamlib (rotctld) en %1. Seguimiento detenido; el próximo inicio reconecta.</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 does not answer. Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) en %1 no responde. Seguimiento detenido; el próximo inicio reconecta.</translation>
    </message>
    <message>
        <source>Hamlib (rotctld) at %1 sends an answer without end (no &quot;RPRT&quot; line). Tracking is stopped; the next start connects again.</source>
        <translation>Hamlib (rotctld) en %1 envía una respuesta sin fin (ninguna línea &quot;RPRT&quot;). Seguimiento detenido; el próximo inicio reconecta.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>NORAD ID : </source>
        <translation>N.º NORAD : </translation>
    </message>
    <message>
        <source>Epoch (DD/MM/YY): </source>
        <translation>Época (DD/MM/AA): </translation>
    </message>
    <message>
        <source>Epoch (NASA): </source>
        <translation>Época (NASA): </translation>
    </message>
    <message>
        <source>Inclination : </source>
        <translation>Inclinación : </translation>
    </message>
    <message>
        <source>R.A.A.N. : </source>
        <translation>A.R.N.A. : </translation>
    </message>
    <message>
        <source>Eccentricity : </source>
        <translation>Excentricidad : </translation>
    </message>
    <message>
        <source>Argument of perigee : </source>
        <translation>Argumento del perigeo : </translation>
    </message>
    <message>
        <source>Mean anomaly : </source>
        <translation>Anomalía media : </translation>
    </message>
    <message>
        <source>Mean motion : </source>
        <translation>Movimiento medio : </translation>
    </message>
    <message>
        <source>Mean motion drift : </source>
        <translation>Deriva del mov. medio : </translation>
    </message>
    <message>
        <source>Reference orbit number : </source>
        <translation>Órbita de referencia n.º : </translation>
    </message>
</context>
<context>
    <name>ElementDownloadWindow</name>
    <message>
        <source>Downloading ....</source>
        <translation>Descargando ....</translation>
    </message>
    <message>
        <source>Downloading error </source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Downloading completed OK</source>
        <translation>Descarga completada OK</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Error de identificación</translation>
    </message>
    <message>
        <source>Error ! Not Text file !</source>
        <translation>¡Error! ¡no es un fichero de texto!</translation>
    </message>
    <message>
        <source>GZip extracting</source>
        <translation>Extrayendo GZip</translation>
    </message>
    <message>
        <source>Checking cookie ... Please wait a few seconds</source>
        <translation>Comprobando cookies... Por favor espere unos segundos</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>no download address</source>
        <translation>ninguna dirección de descarga</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el fichero</translation>
    </message>
    <message>
        <source>the file holds no valid element set</source>
        <translation>el fichero no contiene ningún juego de elementos válido</translation>
    </message>
    <message>
        <source>the gzip file is damaged or incomplete</source>
        <translation>el fichero gzip está dañado o incompleto</translation>
    </message>
    <message>
        <source>the login needs a user name and a password</source>
        <translation>la identificación necesita un nombre de usuario y una contraseña</translation>
    </message>
    <message>
        <source>the login page has no field &quot;identity&quot; and &quot;password&quot;</source>
        <translation>la página de identificación no tiene los campos &quot;identity&quot; y &quot;password&quot;</translation>
    </message>
    <message>
        <source>the server sent an HTML page instead of elements</source>
        <translation>el servidor envió una página HTML en lugar de elementos</translation>
    </message>
    <message>
        <source>the server sent an empty file</source>
        <translation>el servidor envió un fichero vacío</translation>
    </message>
    <message>
        <source>the site answered with an error page</source>
        <translation>el sitio respondió con una página de error</translation>
    </message>
    <message>
        <source>the site refused the login</source>
        <translation>el sitio rechazó la identificación</translation>
    </message>
    <message>
        <source>the site set no cookie</source>
        <translation>el sitio no envió ninguna cookie</translation>
    </message>
    <message>
        <source>the site showed its login form again</source>
        <translation>el sitio mostró de nuevo su formulario de identificación</translation>
    </message>
    <message>
        <source>the gzip file would unpack to far more than any element file (a gzip bomb): it is refused</source>
        <translation>el archivo gzip se descomprimiría en mucho más que cualquier archivo de elementos (una bomba gzip): se rechaza</translation>
    </message>
    <message>
        <source>the file has more than 3000 lines, more than an element file may hold: it is refused</source>
        <translation>el archivo tiene más de 3000 líneas, más de lo que puede contener un archivo de elementos: se rechaza</translation>
    </message>
    <message>
        <source>the file to write is not a regular file (a folder, a device or a FIFO is never replaced)</source>
        <translation>el archivo que escribir no es un archivo normal (nunca se reemplaza una carpeta, un dispositivo o una FIFO)</translation>
    </message>
    <message>
        <source>Not modified: the file here is up to date</source>
        <translation>Sin cambios: el fichero local está al día</translation>
    </message>
    <message>
        <source>Not downloaded: this address was asked less than 2 hours ago</source>
        <translation>No descargado: esta dirección se consultó hace menos de 2 horas</translation>
    </message>
    <message>
        <source>Not downloaded: the last answer of this address was an error</source>
        <translation>No descargado: la última respuesta de esta dirección fue un error</translation>
    </message>
</context>
<context>
    <name>orv::server::PositionServer</name>
    <message>
        <source>Server stopped</source>
        <translation>Servidor parado</translation>
    </message>
    <message>
        <source>Server is stopped</source>
        <translation>El servidor está parado</translation>
    </message>
    <message>
        <source>Server is running not connected</source>
        <translation>Servidor en marcha sin conexión</translation>
    </message>
    <message>
        <source>Server is running and connected</source>
        <translation>Servidor en marcha y conectado</translation>
    </message>
    <message>
        <source>Cannot proceed until you select at least one IP to bind!</source>
        <translation>¡No se puede seguir sin elegir al menos una IP donde escuchar!</translation>
    </message>
    <message>
        <source>Error starting server</source>
        <translation>Error al arrancar el servidor</translation>
    </message>
    <message>
        <source>Anyone on the network of %1 can read the position: the server asks for no login.</source>
        <translation>Cualquiera en la red de %1 puede leer la posición: el servidor no pide identificación.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is not a number from 1 to 65535.</source>
        <translation>El puerto «%1» no es un número de 1 a 65535.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IP address.</source>
        <translation>«%1» no es una dirección IP.</translation>
    </message>
</context>
<context>
    <name>orv::ui::AntennaPanel</name>
    <message>
        <source>Select PourSat</source>
        <translation>Seleccionar PourSat</translation>
    </message>
    <message>
        <source>Select FODTrack</source>
        <translation>Seleccionar FODTrack</translation>
    </message>
    <message>
        <source>Select GS-232</source>
        <translation>Seleccionar GS-232</translation>
    </message>
    <message>
        <source>Select EasyComm</source>
        <translation>Seleccionar EasyComm</translation>
    </message>
    <message>
        <source>Select TRAKBOX</source>
        <translation>Seleccionar TRAKBOX</translation>
    </message>
    <message>
        <source>Select KCT</source>
        <translation>Seleccionar KCT</translation>
    </message>
    <message>
        <source>Select ProSisTel</source>
        <translation>Seleccionar ProSisTel</translation>
    </message>
    <message>
        <source>Select M2-ORION</source>
        <translation>Seleccionar M2-ORION</translation>
    </message>
    <message>
        <source>Select EGIS</source>
        <translation>Seleccionar EGIS</translation>
    </message>
    <message>
        <source>Start tracking</source>
        <translation>Iniciar seguimiento</translation>
    </message>
    <message>
        <source>Antenna rotator settings</source>
        <translation>Configuración del rotor de antena</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Tope</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Check to quit in Host mode</source>
        <translation>Marcar para salir en modo Host</translation>
    </message>
    <message>
        <source>Input the directory of Movenow.com</source>
        <translation>Introduzca la carpeta de Movenow.com</translation>
    </message>
    <message>
        <source>Step (1/100°)</source>
        <translation>Paso (1/100°)</translation>
    </message>
    <message>
        <source>Step (1/10°)</source>
        <translation>Paso (1/10°)</translation>
    </message>
    <message>
        <source>Step (°)</source>
        <translation>Paso (°)</translation>
    </message>
    <message>
        <source>Azimuth offset (°)</source>
        <translation>Corrección de azimut (°)</translation>
    </message>
    <message>
        <source>Elevation offset (°)</source>
        <translation>Corrección de elevación (°)</translation>
    </message>
    <message>
        <source>Test &amp;&amp; Parking</source>
        <translation>Prueba &amp;&amp; aparcamiento</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Parking position</source>
        <translation>Posición de aparcamiento</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>IR</translation>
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
        <translation>Cero/°Az= </translation>
    </message>
    <message>
        <source>Select Hamlib (rotctld)</source>
        <translation>Usar Hamlib (rotctld)</translation>
    </message>
    <message>
        <source>rotctld host</source>
        <translation>Host rotctld</translation>
    </message>
    <message>
        <source>rotctld port</source>
        <translation>Puerto rotctld</translation>
    </message>
</context>
<context>
    <name>orv::ui::EmePanel</name>
    <message>
        <source>My frequency:</source>
        <translation>Mi frecuencia:</translation>
    </message>
    <message>
        <source>DX frequency:</source>
        <translation>Frecuencia DX:</translation>
    </message>
    <message>
        <source>Max=</source>
        <translation>Máx=</translation>
    </message>
    <message>
        <source> GHz</source>
        <translation> GHz</translation>
    </message>
    <message>
        <source>Enter a DX Locator</source>
        <translation>Introduzca un locator DX</translation>
    </message>
    <message>
        <source>Grid locator such as  AB12CD</source>
        <translation>Locator, por ejemplo  AB12CD</translation>
    </message>
    <message>
        <source>or choose a DXCC prefix</source>
        <translation>o elija un prefijo DXCC</translation>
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
        <translation>Avisos de pase en el escritorio</translation>
    </message>
    <message>
        <source>Program run at AOS and LOS...</source>
        <translation>Programa a ejecutar en AOS y LOS...</translation>
    </message>
    <message>
        <source>Program run at AOS and LOS</source>
        <translation>Programa a ejecutar en AOS y LOS</translation>
    </message>
</context>
<context>
    <name>orv::ui::PassAlerter</name>
    <message numerus="yes">
        <source>%1 rises in %n minute(s)</source>
        <translation>
            <numerusform>%1 sale en %n minuto</numerusform>
            <numerusform>%1 sale en %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is rising now</source>
        <translation>%1 está saliendo ahora</translation>
    </message>
    <message>
        <source>Maximum elevation %1°, AOS azimuth %2°</source>
        <translation>Elevación máxima %1°, azimut AOS %2°</translation>
    </message>
</context>
<context>
    <name>orv::ui::RadioPanel</name>
    <message>
        <source>The radio (rigctld) at %1 cannot be reached. Is rigctld running? Tuning is stopped.</source>
        <translation>No se puede contactar con la radio (rigctld) en %1. ¿Está rigctld en marcha? Sintonía detenida.</translation>
    </message>
    <message>
        <source>The connection to the radio (rigctld) at %1 was lost. Tuning is stopped.</source>
        <translation>Se perdió la conexión con la radio (rigctld) en %1. Sintonía detenida.</translation>
    </message>
    <message>
        <source>The radio (rigctld) at %1 does not answer. Tuning is stopped.</source>
        <translation>La radio (rigctld) en %1 no responde. Sintonía detenida.</translation>
    </message>
    <message>
        <source>The radio&apos;s dial was turned: tuning holds. Press Tune again to tune, or tick Follow to keep the offset.</source>
        <translation>Se movió el dial de la radio: sintonía en pausa. Pulse Sintonizar de nuevo, o marque Seguir para mantener el desvío.</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Tune the radio through Hamlib (rigctld)</source>
        <translation>Sintonizar la radio con Hamlib (rigctld)</translation>
    </message>
    <message>
        <source>rigctld host</source>
        <translation>Host rigctld</translation>
    </message>
    <message>
        <source>rigctld port</source>
        <translation>Puerto rigctld</translation>
    </message>
    <message>
        <source>Step (Hz)</source>
        <translation>Paso (Hz)</translation>
    </message>
    <message>
        <source>Follow: keep my dial offset</source>
        <translation>Seguir: mantener mi desvío</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Sintonizar</translation>
    </message>
    <message>
        <source>Tune the radio for Doppler while the satellite is in view</source>
        <translation>Corregir el Doppler de la radio mientras el satélite es visible</translation>
    </message>
    <message>
        <source>The radio (rigctld) at %1 sends an answer without end (no &quot;RPRT&quot; line). Tuning is stopped.</source>
        <translation>La radio (rigctld) en %1 envía una respuesta sin fin (ninguna línea &quot;RPRT&quot;). Sintonía detenida.</translation>
    </message>
</context>
<context>
    <name>orv::ui::ServerPanel</name>
    <message>
        <source>TCPIP Server</source>
        <translation>Servidor TCPIP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Please check IP(s) to start server or uncheck IP(s) to stop server</source>
        <translation>Marque IP para arrancar el servidor o desmárquelas para pararlo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orv::ui::MainWindow</name>
    <message>
        <source>  Elevation      Azimuth</source>
        <translation>  Elevación      Azimut</translation>
    </message>
    <message>
        <source>No keyring could be reached: the passwords are kept for this session only.</source>
        <translation>No se pudo acceder a ningún llavero: las contraseñas se guardan solo durante esta sesión.</translation>
    </message>
    <message>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation>Introduzca su locator o latitud+longitud, por favor ...</translation>
    </message>
    <message>
        <source>You quit ORVANTIS ! Are you sure ?</source>
        <translation>Está saliendo de ORVANTIS ¿Seguro?</translation>
    </message>
    <message>
        <source>The sample element file could not be copied into %1 (is the disk full?).
Group %2 has no element file until one is chosen for it.</source>
        <translation>No se pudo copiar el fichero de elementos de ejemplo en %1 (¿disco lleno?).
El grupo %2 no tiene fichero de elementos hasta que se elija uno.</translation>
    </message>
    <message>
        <source>SGP4: the satellite has decayed; update its elements</source>
        <translation>SGP4: el satélite ha reentrado; actualice sus elementos</translation>
    </message>
    <message>
        <source>SGP4 cannot use these elements at this date (the orbit is decaying or the elements are invalid); update them or choose the built-in model</source>
        <translation>SGP4 no puede usar estos elementos en esta fecha (la órbita decae o los elementos no son válidos); actualícelos o elija el modelo integrado</translation>
    </message>
    <message>
        <source>No keyring could be reached: the passwords found in Orvantis.ini stay there, in the clear, until a keyring can hold them.</source>
        <translation>No se pudo acceder a ningún llavero: las contraseñas halladas en Orvantis.ini se quedan allí, en claro, hasta que un llavero pueda guardarlas.</translation>
    </message>
    <message>
        <source>Local time is UTC %1 h in the settings, but the computer&apos;s clock says UTC %2 h: every time shown would be %3 h off. Use the computer&apos;s value (%2 h)?</source>
        <translation>La hora local es UTC %1 h en los ajustes, pero el reloj del ordenador indica UTC %2 h: todas las horas mostradas estarían desplazadas %3 h. ¿Usar el valor del ordenador (%2 h)?</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementAgeMarks</name>
    <message>
        <source>The elements of %1 are %2 days old (more than %3): its times and positions may be wrong by minutes or more. Update the elements (File menu).</source>
        <translation>Los elementos de %1 tienen %2 días (más de %3): sus horas y posiciones pueden estar equivocadas en minutos o más. Actualice los elementos (menú Archivo).</translation>
    </message>
    <message>
        <source>(%1 days old)</source>
        <translation>(%1 días)</translation>
    </message>
</context>
<context>
    <name>orv::ui::MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Rename satellites</source>
        <translation>&amp;Renombrar satélites</translation>
    </message>
    <message>
        <source>&amp;Update elements</source>
        <translation>&amp;Actualizar elementos</translation>
    </message>
    <message>
        <source>Download the active group&apos;s elements from its source and build the pass table again</source>
        <translation>Descarga los elementos del grupo activo desde su fuente y vuelve a calcular la tabla de pasos</translation>
    </message>
    <message>
        <source>&amp;Save data pass to file</source>
        <translation>&amp;Guardar el pase en un fichero</translation>
    </message>
    <message>
        <source>Don&apos;t control checksums of the TLE files</source>
        <translation>No comprobar las sumas de control de los ficheros TLE</translation>
    </message>
    <message>
        <source>Don&apos;t confirm when quitting</source>
        <translation>No confirmar al salir</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Grupo</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>AZ Beam</source>
        <translation>Rumbo HF</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Starting &amp;Date</source>
        <translation>&amp;Fecha de inicio</translation>
    </message>
    <message>
        <source>Display &amp;UTC</source>
        <translation>Mostrar &amp;UTC</translation>
    </message>
    <message>
        <source>Display current time in 24-hour format</source>
        <translation>Mostrar la hora actual en formato de 24 horas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Reduced</source>
        <translation>&amp;Reducida</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;About Orvantis</source>
        <translation>&amp;Acerca de Orvantis</translation>
    </message>
    <message>
        <source>Check for a new release when opening the program.</source>
        <translation>Buscar una versión nueva al abrir el programa.</translation>
    </message>
    <message>
        <source>EME coverage</source>
        <translation>Cobertura EME</translation>
    </message>
</context>
<context>
    <name>orv::ui::SettingsPanel</name>
    <message>
        <source>INITIALIZATION</source>
        <translation>INICIALIZACIÓN</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Locator =</source>
        <translation>Locator =</translation>
    </message>
    <message>
        <source>Locator form : AR09AX</source>
        <translation>Forma del locator : AR09AX</translation>
    </message>
    <message>
        <source>Altitude (m)=</source>
        <translation>Altitud (m)=</translation>
    </message>
    <message>
        <source>Latitude =</source>
        <translation>Latitud =</translation>
    </message>
    <message>
        <source>Longitude =</source>
        <translation>Longitud =</translation>
    </message>
    <message>
        <source>Form : 45.123456789</source>
        <translation>Forma : 45.123456789</translation>
    </message>
    <message>
        <source>Local Time = UTC</source>
        <translation>Hora local = UTC</translation>
    </message>
    <message>
        <source>Degree converter</source>
        <translation>Conversor de grados</translation>
    </message>
    <message>
        <source>Miscellanous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Alarm length : seconds .....................</source>
        <translation>Duración alarma : segundos ..............</translation>
    </message>
    <message>
        <source>Warning before : Minutes ...................</source>
        <translation>Aviso previo : minutos ....................</translation>
    </message>
    <message>
        <source>Minimum elevation (degrees)</source>
        <translation>Elevación mínima (grados)</translation>
    </message>
    <message>
        <source>Resume tracking when pass ends</source>
        <translation>Reanudar seguimiento al final del pase</translation>
    </message>
    <message>
        <source>Stop tracking on 360° Azimuth step</source>
        <translation>Parar el seguimiento ante un salto de azimut de 360°</translation>
    </message>
    <message>
        <source>Orbit model</source>
        <translation>Modelo orbital</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrado</translation>
    </message>
    <message>
        <source>SGP4</source>
        <translation>SGP4</translation>
    </message>
    <message>
        <source>SGP4/SDP4 is the model the element sets are fitted for; the built-in model is the program&apos;s own</source>
        <translation>SGP4/SDP4 es el modelo para el que se calculan los elementos; el modelo integrado es el propio del programa</translation>
    </message>
    <message>
        <source>Satellite groups</source>
        <translation>Grupos de satélites</translation>
    </message>
    <message>
        <source>3-Line file :</source>
        <translation>Fichero 3 líneas :</translation>
    </message>
    <message>
        <source>BROWSE</source>
        <translation>EXAMINAR</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Descargar...</translation>
    </message>
    <message>
        <source>Opens the download window: fresh elements for this group from its source on the web, and the age alarm&apos;s settings</source>
        <translation>Abre la ventana de descarga: elementos recientes para este grupo desde su fuente en la web, y los ajustes de la alarma de antigüedad</translation>
    </message>
    <message>
        <source>to change group name</source>
        <translation>para cambiar el nombre del grupo</translation>
    </message>
    <message>
        <source>Satellite list (Choose %1 max)</source>
        <translation>Lista de satélites (elija %1 como máx.)</translation>
    </message>
    <message>
        <source>Red satellites out of work</source>
        <translation>Satélites en rojo fuera de servicio</translation>
    </message>
    <message>
        <source>Group name :</source>
        <translation>Nombre del grupo :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>to reset the group</source>
        <translation>para borrar el grupo</translation>
    </message>
    <message>
        <source>Antenna rotator settings</source>
        <translation>Configuración del rotor de antena</translation>
    </message>
    <message>
        <source>To initialize TCPIP server</source>
        <translation>Para configurar el servidor TCPIP</translation>
    </message>
    <message>
        <source>EXPLORE</source>
        <translation>EXPLORAR</translation>
    </message>
    <message>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation>Introduzca su locator o latitud+longitud, por favor ...</translation>
    </message>
    <message>
        <source>Enter your altitude please ...</source>
        <translation>Introduzca su altitud, por favor ...</translation>
    </message>
    <message>
        <source>Enter your local time difference with UTC please...</source>
        <translation>Introduzca la diferencia entre su hora local y UTC, por favor...</translation>
    </message>
    <message>
        <source>Enter 3-line file path and name please...</source>
        <translation>Introduzca la ruta y el nombre del fichero de 3 líneas, por favor...</translation>
    </message>
    <message>
        <source>Choose 1 to %1 satellites please...</source>
        <translation>Elija de 1 a %1 satélites, por favor...</translation>
    </message>
    <message>
        <source>%1 satellites maximum please ...</source>
        <translation>%1 satélites como máximo, por favor ...</translation>
    </message>
    <message>
        <source>2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)</source>
        <translation>2 líneas, texto (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;Todos (*)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichero: %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Grupo: %1</translation>
    </message>
    <message>
        <source>The group is off until its file can be read again; its path and its selection are kept.</source>
        <translation>El grupo queda desactivado hasta que se pueda volver a leer su fichero; se conservan su ruta y su selección.</translation>
    </message>
    <message>
        <source>%1 held several sections for one satellite: only the last section of each was kept for %2.
The file as it was is kept as %3.</source>
        <translation>%1 tenía varias secciones para un mismo satélite: solo se ha conservado la última de cada una para %2.
El fichero original se conserva como %3.</translation>
    </message>
    <message>
        <source>catalogue number %1</source>
        <translation>número de catálogo %1</translation>
    </message>
    <message>
        <source>The element file of group %1 lacks these selected satellites:
%2

They stay in the selection until you change it.</source>
        <translation>Al fichero de elementos del grupo %1 le faltan estos satélites elegidos:
%2

Siguen en la selección hasta que la cambie.</translation>
    </message>
</context>
<context>
    <name>orv::ui::PassTableView</name>
    <message>
        <source>Satellite visibility</source>
        <translation>Visibilidad del satélite</translation>
    </message>
    <message>
        <source>24 hour schedule</source>
        <translation>Horario de 24 horas</translation>
    </message>
    <message>
        <source>To park the antennas</source>
        <translation>Para aparcar las antenas</translation>
    </message>
    <message>
        <source>SATELLITE  : IN    FOR</source>
        <translation>SATÉLITE   : EN    DURA</translation>
    </message>
</context>
<context>
    <name>orv::ui::ExplorerView</name>
    <message>
        <source>Click here to resize window</source>
        <translation>Pulse aquí para cambiar el tamaño de la ventana</translation>
    </message>
    <message>
        <source>To display next visibility</source>
        <translation>Mostrar la visibilidad siguiente</translation>
    </message>
    <message>
        <source>To display previous visibility</source>
        <translation>Mostrar la visibilidad anterior</translation>
    </message>
    <message>
        <source>Back to first visibility</source>
        <translation>Volver a la primera visibilidad</translation>
    </message>
    <message>
        <source>See DX visibility</source>
        <translation>Ver la visibilidad DX</translation>
    </message>
    <message>
        <source>To set or clear tracking line</source>
        <translation>Marcar o borrar la línea de seguimiento</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>To show coverage area</source>
        <translation>Mostrar la zona de cobertura</translation>
    </message>
    <message>
        <source>To synchronize Station and DX dates</source>
        <translation>Sincronizar las fechas de la estación y del DX</translation>
    </message>
    <message>
        <source>To close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Click + to enter extra info</source>
        <translation>Pulse + para introducir información adicional</translation>
    </message>
    <message>
        <source>Click I to enter personal data</source>
        <translation>Pulse I para introducir datos personales</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Órbita</translation>
    </message>
    <message>
        <source>Doppler (Hz)</source>
        <translation>Doppler (Hz)</translation>
    </message>
    <message>
        <source>Take note : UTC time !</source>
        <translation>Tenga en cuenta : ¡hora UTC!</translation>
    </message>
    <message>
        <source>Take note : LOCAL time !</source>
        <translation>Tenga en cuenta : ¡hora LOCAL!</translation>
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
        <translation>(* = satélite en eclipse)</translation>
    </message>
    <message>
        <source>Satellite is visible</source>
        <translation>El satélite está visible</translation>
    </message>
    <message>
        <source>Satellite is currently not visible</source>
        <translation>El satélite no está visible ahora</translation>
    </message>
    <message>
        <source>OLD ELEMENTS: %1 DAYS</source>
        <translation>ELEMENTOS ANTIGUOS: %1 DÍAS</translation>
    </message>
    <message>
        <source>elements %1 days old</source>
        <translation>elementos de %1 días</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>No puedo escribir %1</translation>
    </message>
</context>
<context>
    <name>orv::ui::DayScheduleWindow</name>
    <message>
        <source> LOCAL</source>
        <translation> LOCAL</translation>
    </message>
    <message>
        <source>ORVANTIS - 24 HOUR TIMETABLE</source>
        <translation>ORVANTIS - HORARIO DE 24 HORAS</translation>
    </message>
    <message>
        <source>To print the 24H timetable</source>
        <translation>Imprimir el horario de 24H</translation>
    </message>
</context>
<context>
    <name>orv::ui::AboutDialog</name>
    <message>
        <source>No release list is set, so no check can be made. Type the http or https address of a release list above to check for new releases.</source>
        <translation>No hay ninguna lista de versiones definida, así que no se puede comprobar. Escriba arriba la dirección http o https de una lista de versiones para buscar nuevas versiones.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <translation>Acerca de Orvantis</translation>
    </message>
    <message>
        <source>News and new releases are published on the web site:</source>
        <translation>Las novedades y las nuevas versiones se publican en el sitio web:</translation>
    </message>
    <message>
        <source>Address of the release list (empty: no check):</source>
        <translation>Dirección de la lista de versiones (vacía: ninguna comprobación):</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Comprobar si estoy actualizado</translation>
    </message>
    <message>
        <source>Look for a new release when opening the program.</source>
        <translation>Buscar una nueva versión al abrir el programa.</translation>
    </message>
    <message>
        <source>Internet failure !</source>
        <translation>Fallo de internet!</translation>
    </message>
    <message>
        <source>A more recent release is available ! Please see menu ? About Orvantis</source>
        <translation>¡Está disponible una versión más reciente! ¡Por favor vea la información de menú ? Acerca de Orvantis!</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>¡Está usando la última versión!</translation>
    </message>
</context>
<context>
    <name>orv::ui::FullTurnAlarm</name>
    <message>
        <source>Tracking has been stopped on a 360° azimuth step. Nevertheless, do you want to resume tracking ?</source>
        <translation>El seguimiento se ha parado por un salto de azimut de 360°. ¿Desea reanudarlo de todos modos?</translation>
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
        <translation>¡El fichero TLE </translation>
    </message>
    <message>
        <source> is older than </source>
        <translation> es más antiguo que </translation>
    </message>
    <message>
        <source> days !</source>
        <translation> días!</translation>
    </message>
    <message>
        <source>Do you want to download a more recent release ?</source>
        <translation>¿Quiere descargar una versión más reciente?</translation>
    </message>
    <message>
        <source>PLEASE WAIT !</source>
        <translation>¡POR FAVOR ESPERE!</translation>
    </message>
    <message>
        <source>Orvantis is downloading the last TLE file</source>
        <translation>Orvantis está descargando el último fichero TLE</translation>
    </message>
    <message>
        <source>Automatic downloading is disabled.</source>
        <translation>La descarga automática está deshabilitada</translation>
    </message>
    <message>
        <source>Click OK to download</source>
        <translation>Pulse OK para descargar</translation>
    </message>
    <message>
        <source>Don&apos;t warn me anymore when a TLE file is too old (not recommended !)</source>
        <translation>¡No me vuelva a avisar que el fichero TLE es demasiado antiguo (no recomendado)!</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The elements of %1 are %2 days old: its passes may be wrong.</source>
        <translation>Los elementos de %1 tienen %2 días: sus pasos pueden estar equivocados.</translation>
    </message>
    <message>
        <source>Download now from %1</source>
        <translation>Descargar ahora desde %1</translation>
    </message>
</context>
<context>
    <name>orv::ui::DegreeConverter</name>
    <message>
        <source>Deg/Min/Sec =&gt; Decimal</source>
        <translation>Grados/Min/Seg =&gt; Decimal</translation>
    </message>
    <message>
        <source>Degrees  Min     Sec    ms</source>
        <translation>Grados   Min     Seg    ms</translation>
    </message>
    <message>
        <source>Decimal deg.</source>
        <translation>Grados dec.</translation>
    </message>
    <message>
        <source>Orvantis needs decimal degrees</source>
        <translation>Orvantis usa grados decimales</translation>
    </message>
</context>
<context>
    <name>orv::ui::DxWindow</name>
    <message>
        <source>DX via </source>
        <translation>DX vía </translation>
    </message>
    <message>
        <source>DX Infos</source>
        <translation>Datos DX</translation>
    </message>
    <message>
        <source>Locator =</source>
        <translation>Locator =</translation>
    </message>
    <message>
        <source>Latitude =</source>
        <translation>Latitud =</translation>
    </message>
    <message>
        <source>Altitude =</source>
        <translation>Altitud =</translation>
    </message>
    <message>
        <source>Longitude =</source>
        <translation>Longitud =</translation>
    </message>
    <message>
        <source>DXCC list</source>
        <translation>Lista DXCC</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Show next covisibility if any</source>
        <translation>Mostrar la covisibilidad siguiente, si la hay</translation>
    </message>
    <message>
        <source>Show previous covisibility if any</source>
        <translation>Mostrar la covisibilidad anterior, si la hay</translation>
    </message>
</context>
<context>
    <name>orv::ui::StartDateDialog</name>
    <message>
        <source>STARTING DATE</source>
        <translation>FECHA DE INICIO</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Fecha actual</translation>
    </message>
    <message>
        <source>This date :</source>
        <translation>Esta fecha :</translation>
    </message>
    <message>
        <source> UTC     DD/MMM/YYYY    HH:MN</source>
        <translation> UTC     DD/MMM/AAAA    HH:MN</translation>
    </message>
    <message>
        <source>LOCAL    DD/MMM/YYYY    HH:MN</source>
        <translation>LOCAL    DD/MMM/AAAA    HH:MN</translation>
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
        <translation>INFO ADICIONAL</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Downlink MHz</source>
        <translation>Bajada MHz</translation>
    </message>
    <message>
        <source>D-Ops</source>
        <translation>D-Ops</translation>
    </message>
    <message>
        <source>Uplink MHz</source>
        <translation>Subida MHz</translation>
    </message>
    <message>
        <source>U-Ops</source>
        <translation>U-Ops</translation>
    </message>
    <message>
        <source>ALAT Satellite antenna [-90..+90]</source>
        <translation>ALAT antena del satélite [-90..+90]</translation>
    </message>
    <message>
        <source>ALON Satellite antenna [0..360]</source>
        <translation>ALON antena del satélite [0..360]</translation>
    </message>
    <message>
        <source>====== Starting Mode MA [0..255] ======</source>
        <translation>====== Modo inicial MA [0..255] ======</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Guardar info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Only one character for mode !</source>
        <translation>Por favor, ¡Un solo carácter para modo!</translation>
    </message>
    <message>
        <source>No &quot;/&quot; please !</source>
        <translation>Por favor, no &quot;/&quot;</translation>
    </message>
    <message>
        <source>Enter one character for mode, please !</source>
        <translation>Por favor, ¡introduzca un solo carácter para modo!</translation>
    </message>
    <message>
        <source>Incorrect frequency !</source>
        <translation>¡Frecuencia incorrecta!</translation>
    </message>
    <message>
        <source>Undefined mode in MA definition !</source>
        <translation>¡Modo no definido en la definición MA!</translation>
    </message>
    <message>
        <source>Incorrect ALAT !</source>
        <translation>¡ALAT incorrecto!</translation>
    </message>
    <message>
        <source>Incorrect ALON !</source>
        <translation>¡ALON incorrecto!</translation>
    </message>
    <message>
        <source>Successive MAs must be increasing integers !</source>
        <translation>¡Los MA sucesivos se incrementan en enteros!</translation>
    </message>
    <message>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation>No puedo crear Orvantis.dat</translation>
    </message>
</context>
<context>
    <name>orv::ui::FavouriteHeadingsDialog</name>
    <message>
        <source>Favorite azimuths</source>
        <translation>Azimuts favoritos</translation>
    </message>
    <message>
        <source>AZIM.</source>
        <translation>AZIM.</translation>
    </message>
    <message>
        <source>Text.</source>
        <translation>Texto</translation>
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
        <translation>RUMBO HF </translation>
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
        <translation>MI LISTA</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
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
        <translation>PARAR</translation>
    </message>
    <message>
        <source>To stop azimuth command</source>
        <translation>Parar la orden de azimut</translation>
    </message>
    <message>
        <source>To enable or disable azimuth command</source>
        <translation>Activar o desactivar la orden de azimut</translation>
    </message>
    <message>
        <source>Opposite azimuth (Long Pass)</source>
        <translation>Azimut opuesto (camino largo)</translation>
    </message>
    <message>
        <source>Click right to define the favorite azimuths</source>
        <translation>Clic derecho para definir los azimuts favoritos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Data (*.bdx)</source>
        <translation>Datos (*.bdx)</translation>
    </message>
    <message>
        <source>Can&apos;t open the satellite data file</source>
        <translation>No puedo abrir el fichero de datos de satélites</translation>
    </message>
</context>
<context>
    <name>orv::ui::WebPageDialog</name>
    <message>
        <source>HTML disabled</source>
        <translation>HTML desactivado</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Actualizado:</translation>
    </message>
    <message>
        <source>Upload disabled</source>
        <translation>Envío desactivado</translation>
    </message>
    <message>
        <source>Upload process</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Upload success</source>
        <translation>Envío correcto</translation>
    </message>
    <message>
        <source>Upload failure</source>
        <translation>Fallo del envío</translation>
    </message>
    <message>
        <source>ORVANTIS HTML</source>
        <translation>ORVANTIS HTML</translation>
    </message>
    <message>
        <source>Check to enable the HTML creation each minute</source>
        <translation>Marcar para crear la página HTML cada minuto</translation>
    </message>
    <message>
        <source>Check to upload on ftp server each minute</source>
        <translation>Marcar para enviar al servidor ftp cada minuto</translation>
    </message>
    <message>
        <source>host: ftp.</source>
        <translation>servidor: ftp.</translation>
    </message>
    <message>
        <source>host dir:</source>
        <translation>carpeta:</translation>
    </message>
    <message>
        <source>user:</source>
        <translation>usuario:</translation>
    </message>
    <message>
        <source>pw:</source>
        <translation>clave:</translation>
    </message>
    <message>
        <source>Refresh period of the browser (sec)</source>
        <translation>Periodo de refresco del navegador (s)</translation>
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
        <translation>PRUEBA HTML</translation>
    </message>
    <message>
        <source>TEST Upload</source>
        <translation>PRUEBA envío</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The HTML page and relevant image are saved in the &quot;html&quot; directory of Orvantis. If upload on ftp server is enabled, give authorization to the firewall.</source>
        <translation>La página HTML y su imagen se guardan en la carpeta &quot;html&quot; de Orvantis. Si el envío al servidor ftp está activado, autorícelo en el cortafuegos.</translation>
    </message>
</context>
<context>
    <name>orv::ui::HelpWindow</name>
    <message>
        <source>Orvantis Help</source>
        <translation>Ayuda de Orvantis</translation>
    </message>
</context>
<context>
    <name>orv::ui::MapKeyWindow</name>
    <message>
        <source>MAP KEY</source>
        <translation>LEYENDA DEL MAPA</translation>
    </message>
    <message>
        <source>Local station location</source>
        <translation>Posición de la estación local</translation>
    </message>
    <message>
        <source>DX station location (click right to change location)</source>
        <translation>Posición de la estación DX (clic derecho para cambiarla)</translation>
    </message>
    <message>
        <source>Current satellite location when visible (*). Refreshed as menu</source>
        <translation>Posición actual del satélite visible (*). Refresco según el menú</translation>
    </message>
    <message>
        <source>Same as above but satellite in eclipse</source>
        <translation>Igual que arriba pero satélite en eclipse</translation>
    </message>
    <message>
        <source>Current satellite location if NOT visible. Refreshed every min</source>
        <translation>Posición actual del satélite NO visible. Refresco cada minuto</translation>
    </message>
    <message>
        <source>Same as above but satellite in eclipse </source>
        <translation>Igual que arriba pero satélite en eclipse </translation>
    </message>
    <message>
        <source>Future satellite location when visible on DD/MM/YY HH:MM (*)</source>
        <translation>Posición futura del satélite visible el DD/MM/AA HH:MM (*)</translation>
    </message>
    <message>
        <source>Current sun location. Refreshed every 2 min</source>
        <translation>Posición actual del Sol. Refresco cada 2 min</translation>
    </message>
    <message>
        <source>Current coverage if satellite is visible. Refreshed as menu</source>
        <translation>Cobertura actual del satélite visible. Refresco según el menú</translation>
    </message>
    <message>
        <source>Current coverage of satellite if NOT visible. Refreshed every min</source>
        <translation>Cobertura actual del satélite NO visible. Refresco cada minuto</translation>
    </message>
    <message>
        <source>Future coverage when satellte will be visible on DD/MM/YY HH:MM</source>
        <translation>Cobertura futura cuando el satélite sea visible el DD/MM/AA HH:MM</translation>
    </message>
    <message>
        <source>Future or current orbit until next visibility</source>
        <translation>Órbita actual o futura hasta la próxima visibilidad</translation>
    </message>
    <message>
        <source>Footprint during current or future visibility</source>
        <translation>Huella durante la visibilidad actual o futura</translation>
    </message>
    <message>
        <source>Day/night transition (Sun). Refreshed every 2 minutes</source>
        <translation>Límite día/noche (Sol). Refresco cada 2 minutos</translation>
    </message>
    <message>
        <source>* : asterisk = satellite in eclipse</source>
        <translation>* : asterisco = satélite en eclipse</translation>
    </message>
    <message>
        <source>Move the mouse on an element to know more about it</source>
        <translation>Pase el ratón sobre un elemento para saber más</translation>
    </message>
</context>
<context>
    <name>orv::ui::PlaceListHelpWindow</name>
    <message>
        <source>Orvantis Help My List</source>
        <translation>Ayuda de Orvantis: Mi lista</translation>
    </message>
    <message>
        <source>To load a personnal list, click the button MY LIST with the right button of </source>
        <translation>Para cargar una lista propia, pulse el botón MI LISTA con el botón derecho de </translation>
    </message>
    <message>
        <source>your mouse and choose the relevant .bdx file in the directory of Orvantis.</source>
        <translation>su ratón y elija el fichero .bdx correspondiente en la carpeta de Orvantis.</translation>
    </message>
    <message>
        <source>An example of a .bdx file is given as a model for writing your own files.</source>
        <translation>Se incluye un ejemplo de fichero .bdx como modelo para escribir los suyos.</translation>
    </message>
    <message>
        <source>The file &quot; example.bdx &quot; is in text format and may be opened with</source>
        <translation>El fichero &quot; example.bdx &quot; está en formato texto y puede abrirse con</translation>
    </message>
    <message>
        <source>the Note Pad for example.</source>
        <translation>el Bloc de notas, por ejemplo.</translation>
    </message>
    <message>
        <source>The structure is strict. Each field must be separated by a tabulation.</source>
        <translation>La estructura es estricta. Cada campo debe ir separado por un tabulador.</translation>
    </message>
    <message>
        <source>- 1st field : Prefix or number or any other reference mark</source>
        <translation>- 1.er campo : prefijo, número u otra referencia</translation>
    </message>
    <message>
        <source>- 2nd field : Name of the location or call or any other name</source>
        <translation>- 2.º campo : nombre del lugar, indicativo u otro nombre</translation>
    </message>
    <message>
        <source>- 3rd field : Lattitude such as xxx.xxN or xxx.xxS</source>
        <translation>- 3.er campo : latitud como xxx.xxN o xxx.xxS</translation>
    </message>
    <message>
        <source>- 4th field : Longitude such as yyy.yyE or yyy.xxW</source>
        <translation>- 4.º campo : longitud como yyy.yyE o yyy.xxW</translation>
    </message>
    <message>
        <source>- 5th field : optional comment</source>
        <translation>- 5.º campo : comentario opcional</translation>
    </message>
    <message>
        <source>Latitude and longitude are MANDATORY in decimal format.</source>
        <translation>Latitud y longitud son OBLIGATORIAS en formato decimal.</translation>
    </message>
    <message>
        <source>The decimal part is not mandatory.</source>
        <translation>La parte decimal no es obligatoria.</translation>
    </message>
    <message>
        <source>The 3 following characters are not authorized inside the texts : = / _ </source>
        <translation>Los 3 caracteres siguientes no se admiten en los textos : = / _ </translation>
    </message>
    <message>
        <source>Lines beginning with the character [ are considered as comments and not treated.</source>
        <translation>Las líneas que empiezan por [ se toman como comentarios y no se tratan.</translation>
    </message>
</context>
<context>
    <name>orv::ui::HelpTextWindow</name>
    <message>
        <source>Download help</source>
        <translation>Ayuda de descarga</translation>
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
        <translation>Rellene este campo con la dirección URL del fichero TLE que se va a descargar.

Ejemplos:
- servicio de catálogo de satélites (requiere identificación):
https://www.space-track.org/basicspacedata/query/class/gp/EPOCH/%3Enow-30/orderby/NORAD_CAT_ID/format/3le
- servidor público de elementos, grupo amateur:
https://celestrak.org/NORAD/elements/amateur.txt
(sustituya &quot;amateur&quot; por &quot;weather&quot; para los satélites meteorológicos)
- organización de satélites de aficionados, elementos actuales:
https://www.amsat.org/tle/current/nasabare.txt

Los elementos de la estación espacial están en el fichero amateur.</translation>
    </message>
    <message>
        <source>Login help</source>
        <translation>Ayuda de identificación</translation>
    </message>
    <message>
        <source>Fill this field only if the WEB site requires a Login.

For the satellite catalogue service, the login page is:
https://www.space-track.org/auth/login

Copy this address into the Login URL field, fill in your Username and Password and click Download.
Orvantis loads the login page, logs in with your data and, when the login succeeds, downloads the TLE file.

In case of failure, please verify your data.</source>
        <translation>Rellene este campo solo si el sitio WEB requiere una identificación.

Para el servicio de catálogo de satélites, la página de identificación es:
https://www.space-track.org/auth/login

Copie esta dirección en el campo URL de identificación, rellene su Usuario y Contraseña y pulse Descargar.
Orvantis carga la página de identificación, se identifica con sus datos y, si lo consigue, descarga el fichero TLE.

En caso de fallo, por favor verifique sus datos.</translation>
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
        <translation>Error Orvantis.nfo</translation>
    </message>
</context>
<context>
    <name>orv::ui::MoonWindow</name>
    <message>
        <source>ORVANTIS - MOON TRACKING  @</source>
        <translation>ORVANTIS - SEGUIMIENTO DE LA LUNA  @</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Copy visibility</source>
        <translation>Copiar visibilidad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Hora UTC</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>EME settings</source>
        <translation>Ajustes EME</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <source>The Moon is not visible</source>
        <translation>La Luna no es visible</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Salida de la Luna</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Puesta de la Luna</translation>
    </message>
    <message>
        <source>CURRENT EME COVERAGE</source>
        <translation>COBERTURA EME ACTUAL</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redibujar</translation>
    </message>
    <message>
        <source>CURRENT VISIBILITY PERIOD</source>
        <translation>PERIODO DE VISIBILIDAD ACTUAL</translation>
    </message>
    <message>
        <source>NEXT VISIBILITY PERIOD</source>
        <translation>PRÓXIMO PERIODO DE VISIBILIDAD</translation>
    </message>
    <message>
        <source>Moon is visible</source>
        <translation>La Luna es visible</translation>
    </message>
    <message>
        <source>  Warning: No moonrise in the next 48 hours!  </source>
        <translation>  Aviso: ¡sin salida de la Luna en las próximas 48 horas!  </translation>
    </message>
    <message>
        <source>  Warning: No moon set in the next 48 hours!  </source>
        <translation>  Aviso: ¡sin puesta de la Luna en las próximas 48 horas!  </translation>
    </message>
    <message>
        <source> DATE &amp;  UTC  TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</source>
        <translation> FECHA &amp;  HORA UTC    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</translation>
    </message>
    <message>
        <source> DATE &amp; LOCAL TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</source>
        <translation> FECHA &amp; HORA LOC.    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*</translation>
    </message>
    <message>
        <source>Take note : UTC time !</source>
        <translation>Tenga en cuenta : ¡hora UTC!</translation>
    </message>
    <message>
        <source>Take note : LOCAL time !</source>
        <translation>Tenga en cuenta : ¡hora LOCAL!</translation>
    </message>
    <message>
        <source>Tracking is running</source>
        <translation>Seguimiento en curso</translation>
    </message>
    <message>
        <source>Tracking not available because no antenna chosen or Moon not visible</source>
        <translation>Seguimiento no disponible: ninguna antena elegida o Luna no visible</translation>
    </message>
    <message>
        <source>Current value = </source>
        <translation>Valor actual = </translation>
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
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>orv::ui::MapWindow</name>
    <message>
        <source>next visibility</source>
        <translation>próxima visibilidad</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SOL</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>posición actual</translation>
    </message>
    <message>
        <source> Violet: Current coverage; Satellite not visible</source>
        <translation> Violeta: cobertura actual; satélite no visible</translation>
    </message>
    <message>
        <source> Red: Current coverage</source>
        <translation> Rojo: cobertura actual</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Visibility pass + Footprint during visibilty (current or next if not visible)</source>
        <translation>Pase visible + huella durante la visibilidad (actual, o siguiente si no es visible)</translation>
    </message>
    <message>
        <source>Current coverage only</source>
        <translation>Solo la cobertura actual</translation>
    </message>
    <message>
        <source>Current coverage and next visibilty pass if not currently visible</source>
        <translation>Cobertura actual y próximo pase visible si ahora no lo es</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sun + darkness</source>
        <translation>Sol + noche</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Refresco</translation>
    </message>
    <message>
        <source>every %1 s</source>
        <translation>cada %1 s</translation>
    </message>
    <message>
        <source>&amp;My Map</source>
        <translation>Mi &amp;mapa</translation>
    </message>
    <message>
        <source>If centered on longitude 0</source>
        <translation>Si está centrado en la longitud 0</translation>
    </message>
    <message>
        <source>If centered on longitude 180</source>
        <translation>Si está centrado en la longitud 180</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>&amp;Center on</source>
        <translation>&amp;Centrar en</translation>
    </message>
    <message>
        <source>Longitude 0°</source>
        <translation>Longitud 0°</translation>
    </message>
    <message>
        <source>Longitude 180°</source>
        <translation>Longitud 180°</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Trazo</translation>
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
        <translation>Ver la cobertura completa</translation>
    </message>
    <message>
        <source>To Clear full coverage</source>
        <translation>Borrar la cobertura completa</translation>
    </message>
    <message>
        <source>Fast motion until next visibility</source>
        <translation>Avance rápido hasta la próxima visibilidad</translation>
    </message>
    <message>
        <source>ORVANTIS MAP</source>
        <translation>MAPA ORVANTIS</translation>
    </message>
    <message>
        <source> Black: Full coverage</source>
        <translation> Negro: cobertura completa</translation>
    </message>
    <message>
        <source> Black: Next visibility pass on </source>
        <translation> Negro: próximo pase visible el </translation>
    </message>
    <message>
        <source>Error BitMap</source>
        <translation>Error BitMap</translation>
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
        <translation>================ A T E N C I Ó N ===================

Si quiere mostrar su propio mapa de la Tierra, debe 

- mostrar la Tierra ENTERA en representación de Mercator
- estar centrado en latitud 0 / longitud 180
- ser una imagen BitMap
- tener una anchura exactamente doble de la altura (ej. : 600x300 píxeles)

 Si no se respetan estas condiciones, las curvas y posiciones de su mapa no serán correctas

 Para volver al mapa original, introduzca &lt;original.bmp&gt;.</translation>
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
        <translation>================ A T E N C I Ó N ===================

Si quiere mostrar su propio mapa de la Tierra, debe 

- mostrar la Tierra ENTERA en representación de Mercator
- estar centrado en latitud 0 / longitud 0
- ser una imagen BitMap
- tener una anchura exactamente doble de la altura (ej. : 600x300 píxeles)

 Si no se respetan estas condiciones, las curvas y posiciones de su mapa no serán correctas

 Para volver al mapa original, introduzca &lt;original.bmp&gt; </translation>
    </message>
    <message>
        <source>BitMap image</source>
        <translation>Imagen BitMap</translation>
    </message>
    <message>
        <source>Bitmap error</source>
        <translation>Error de bitmap</translation>
    </message>
</context>
<context>
    <name>orv::ui::OrbitWindow</name>
    <message>
        <source>ORBIT</source>
        <translation>ÓRBITA</translation>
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
        <translation>Altitud sat.</translation>
    </message>
    <message>
        <source>Satellite is green : visible, actual position</source>
        <translation>Satélite en verde : visible, posición actual</translation>
    </message>
    <message>
        <source>Satellite is purple : not visible, position at beginning of next pass</source>
        <translation>Satélite en violeta : no visible, posición al inicio del próximo pase</translation>
    </message>
</context>
<context>
    <name>orv::ui::ListingPrintDialog</name>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>DD/MMM/YYYY     HH:MN</source>
        <translation>DD/MMM/AAAA     HH:MN</translation>
    </message>
    <message>
        <source>Print from</source>
        <translation>Imprimir desde</translation>
    </message>
    <message>
        <source>until</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Print every </source>
        <translation>Imprimir cada </translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minuto(s)</translation>
    </message>
    <message>
        <source>The number of lines to print is </source>
        <translation>El número de líneas a imprimir es </translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Starting or ending time is not set !</source>
        <translation>¡Falta la hora de inicio o de fin!</translation>
    </message>
    <message>
        <source>Nothing to print ! Verify starting or ending date and time.</source>
        <translation>¡Nada que imprimir! Compruebe la fecha y hora de inicio o de fin.</translation>
    </message>
    <message>
        <source>Starting time is out of pass !</source>
        <translation>¡La hora de inicio está fuera del pase!</translation>
    </message>
    <message>
        <source>Ending time is out of pass !</source>
        <translation>¡La hora de fin está fuera del pase!</translation>
    </message>
</context>
<context>
    <name>orv::ui::SchedulePrintDialog</name>
    <message>
        <source>PRINT 24H</source>
        <translation>IMPRIMIR 24H</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orv::ui::SchedulePrintPreview</name>
    <message>
        <source>PRINT 24H - PREVIEW</source>
        <translation>IMPRIMIR 24H - VISTA PREVIA</translation>
    </message>
</context>
<context>
    <name>orv::ui::RenameWindow</name>
    <message>
        <source>ORVANTIS - Rename Satellites</source>
        <translation>ORVANTIS - Renombrar satélites</translation>
    </message>
    <message>
        <source>Old name or NORAD number</source>
        <translation>Nombre antiguo o número NORAD</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nuevo nombre</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>It is recommanded to use the NORAD satellite number as reference</source>
        <translation>Se recomienda usar como referencia los números de satélite NORAD</translation>
    </message>
</context>
<context>
    <name>orv::ui::SunWindow</name>
    <message>
        <source>SUN TRACKING</source>
        <translation>SEGUIMIENTO DEL SOL</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Tracking not available because no antenna chosen or Sun not visible</source>
        <translation>Seguimiento no disponible: ninguna antena elegida o Sol no visible</translation>
    </message>
    <message>
        <source>Tracking is running</source>
        <translation>Seguimiento en curso</translation>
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
        <translation>El fichero TLE </translation>
    </message>
    <message>
        <source> has been updated!</source>
        <translation> se ha actualizado!</translation>
    </message>
</context>
<context>
    <name>orv::ui::ElementDownloadWindow</name>
    <message>
        <source>3-LINE ELEMENTS DOWNLOADING</source>
        <translation>DESCARGA DE ELEMENTOS DE 3 LÍNEAS</translation>
    </message>
    <message>
        <source>Login URL (http or https only) :</source>
        <translation>URL de identificación (solo http o https) :</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>File URL (http or https only) :</source>
        <translation>URL del fichero (solo http o https) :</translation>
    </message>
    <message>
        <source>to local file (full path):</source>
        <translation>al fichero local (ruta completa):</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Please, notify me if the TLE file is older than </source>
        <translation>Avisarme si el fichero TLE tiene más de </translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Automatic download if TLE file is too old</source>
        <translation>Descarga automática si el fichero TLE es demasiado antiguo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>to start login or download if no login required</source>
        <translation>para iniciar la identificación, o la descarga si no se requiere identificación</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>to continue download after login success</source>
        <translation>para continuar la descarga tras una identificación correcta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>to stop the download and keep the previous file</source>
        <translation>para detener la descarga y conservar el fichero anterior</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>to forget the login of this session and close</source>
        <translation>para olvidar la identificación de esta sesión y cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pse Login WEB site. If success click CONTINUE. If failure click CLOSE and check data</source>
        <translation>Identifíquese en el sitio WEB. Si lo consigue pulse CONTINUAR. Si falla pulse CERRAR y compruebe los datos</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <translation>%1 bytes recibidos</translation>
    </message>
    <message>
        <source>2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)</source>
        <translation>2 líneas, texto (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;Todos (*)</translation>
    </message>
    <message>
        <source>Source (CelesTrak builds the address) :</source>
        <translation>Fuente (CelesTrak construye la dirección) :</translation>
    </message>
    <message>
        <source>CelesTrak group</source>
        <translation>Grupo CelesTrak</translation>
    </message>
    <message>
        <source>Catalogue number</source>
        <translation>Número de catálogo</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>Address below</source>
        <translation>Dirección de abajo</translation>
    </message>
    <message>
        <source>A CelesTrak group (amateur, weather, cubesat...), one satellite by its catalogue number or its name, or any address typed below</source>
        <translation>Un grupo de CelesTrak (amateur, weather, cubesat...), un satélite por su número de catálogo o su nombre, o cualquier dirección escrita abajo</translation>
    </message>
    <message>
        <source>The elements were downloaded from this address %1 minutes ago. Sources such as CelesTrak block addresses that ask more often than every 2 hours, and then nobody behind that address gets elements. Download again anyway?</source>
        <translation>Los elementos se descargaron de esta dirección hace %1 minutos. Fuentes como CelesTrak bloquean las direcciones que piden con más frecuencia que cada 2 horas, y entonces nadie detrás de esa dirección obtiene elementos. ¿Descargar de nuevo de todos modos?</translation>
    </message>
    <message>
        <source>the last answer was an HTML page instead of elements; press Download to try again</source>
        <translation>la última respuesta fue una página HTML en lugar de elementos; pulse Descargar para intentarlo de nuevo</translation>
    </message>
    <message>
        <source>the server answered %1; press Download to try again</source>
        <translation>el servidor respondió %1; pulse Descargar para intentarlo de nuevo</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>el servidor respondió %1</translation>
    </message>
</context>
</TS>
