<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="82"/>
        <source>Can&apos;t create Orvantis.ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="83"/>
        <source>Can&apos;t open the satellite data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="84"/>
        <source>Local time has changed ! Please update time lag between local time/UTC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="85"/>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="86"/>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="87"/>
        <source>Erreur/Error Orvantis.nfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="88"/>
        <source>One or more satellites are missing in your Two-Line-Elements file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="89"/>
        <source>The 3-line file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="43"/>
        <source>  DATE &amp;&amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="45"/>
        <source>  DATE &amp;&amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="47"/>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="49"/>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rotator</name>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="19"/>
        <source> error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="20"/>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="21"/>
        <source>movenow.com error #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="22"/>
        <source>Enter a VALID address as a 4 hexadecimal character string.<byte value="xd"/>
This address must be associated to an existing LPT port.<byte value="xd"/>
A non-valid address may generate a system error!<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="25"/>
        <source>Detected LPT ports:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="26"/>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="27"/>
        <source>The parallel port cannot be driven: no access to a parallel port device (/dev/parport*) and no permission for direct port access.<byte value="xd"/>
This access is required to control an LPT port. Load the ppdev module and give your user access to the parallel port devices (group lp), then restart the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="32"/>
        <source>Overlap 360-450°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="33"/>
        <source>Overlap 180-270°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="34"/>
        <source>Overlap 360 - 450°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="35"/>
        <source>Overlap 180 - 270°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="36"/>
        <source>If using ARSVCOM, please choose GS232 and the virtual COM port created by ARSVCOM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="302"/>
        <source>NORAD ID : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="303"/>
        <source>Epoch (DD/MM/YY): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="304"/>
        <source>Epoch (NASA): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="305"/>
        <source>Inclination : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="306"/>
        <source>R.A.A.N. : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="307"/>
        <source>Eccentricity : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="308"/>
        <source>Argument of perigee : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="309"/>
        <source>Mean anomaly : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="310"/>
        <source>Mean motion : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="311"/>
        <source>Mean motion drift : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="312"/>
        <source>Reference orbit number : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::AntennaPanel</name>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="47"/>
        <source>Select PourSat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="48"/>
        <source>Select FODTrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="49"/>
        <source>Select GS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="50"/>
        <source>Select EasyComm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="51"/>
        <source>Select TRAKBOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="52"/>
        <source>Select KCT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="53"/>
        <source>Select ProSisTel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="54"/>
        <source>Select M2-ORION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="55"/>
        <source>Select EGIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="523"/>
        <source>Start tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="533"/>
        <source>Antenna rotator settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="535"/>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="542"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="543"/>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="567"/>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="545"/>
        <source>Azimut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="547"/>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="548"/>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="549"/>
        <source>Bit/ଊz = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="550"/>
        <source>Bit/଎l  = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="551"/>
        <source>Zero/ଊz= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="553"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="555"/>
        <source>Check to quit in Host mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="556"/>
        <source>Input the directory of Movenow.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="558"/>
        <source>Step (1/100°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="559"/>
        <source>Step (1/10°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="560"/>
        <source>Step (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="562"/>
        <source>Azimuth offset (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="563"/>
        <source>Elevation offset (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="565"/>
        <source>Test &amp;&amp; Parking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="566"/>
        <source>Azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="568"/>
        <source>Parking position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="569"/>
        <source>GO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="570"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TForm1</name>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="896"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="897"/>
        <source>&amp;Rename satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="898"/>
        <source>&amp;Save data pass to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="899"/>
        <source>Don&apos;t control checksums of the TLE files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="900"/>
        <source>Don&apos;t confirm when quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="901"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="902"/>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="903"/>
        <source>&amp;Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="904"/>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="905"/>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="906"/>
        <source>AZ Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="907"/>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="908"/>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="909"/>
        <source>Starting &amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="910"/>
        <source>Display &amp;UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="911"/>
        <source>Display current time in 24-hour format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="912"/>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="913"/>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="914"/>
        <source>&amp;Reduced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="915"/>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="916"/>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="917"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="918"/>
        <source>&amp;About Orvantis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="919"/>
        <source>Check for a new release when opening the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="920"/>
        <source>EME coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="922"/>
        <source>INITIALIZATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="923"/>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="924"/>
        <source>Locator =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="925"/>
        <source>Locator form : AR09AX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="926"/>
        <source>Altitude (m)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="927"/>
        <source>Latitude =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="928"/>
        <source>Longitude =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="929"/>
        <source>Form : 45.123456789</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="930"/>
        <source>Local Time = UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="931"/>
        <source>Degree converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="932"/>
        <source>Miscellanous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="933"/>
        <source>Alarm length : seconds .....................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="934"/>
        <source>Warning before : Minutes ...................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="935"/>
        <source>Minimum elevation (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="936"/>
        <source>Resume tracking when pass ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="937"/>
        <source>Stop tracking on 360° Azimuth step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="938"/>
        <source>Satellite groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="939"/>
        <source>3-Line file :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="940"/>
        <source>BROWSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="941"/>
        <source>Download 3-line elements from WEB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="942"/>
        <source>to change group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="943"/>
        <source>Satellite list (Choose %1 max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="944"/>
        <source>Red satellites out of work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="945"/>
        <source>Group name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="946"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="947"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="948"/>
        <source>to reset the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="949"/>
        <source>Antenna rotator settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="950"/>
        <source>To initialize TCPIP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="951"/>
        <source>EXPLORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="954"/>
        <source>24 hour schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="955"/>
        <source>To park the antennas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="956"/>
        <source>SATELLITE  : IN    FOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="957"/>
        <source>Click here to resize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="958"/>
        <location filename="../src/ui/Orvantis.cpp" line="2014"/>
        <source>  Elevation      Azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="961"/>
        <source>To display next visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="962"/>
        <source>To display previous visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="963"/>
        <source>Back to first visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="964"/>
        <source>See DX visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="965"/>
        <source>To set or clear tracking line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="966"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="967"/>
        <source>To show coverage area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="968"/>
        <source>To synchronize Station and DX dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="969"/>
        <source>To close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="970"/>
        <source>Click + to enter extra info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="971"/>
        <source>Click I to enter personal data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="972"/>
        <source>Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="976"/>
        <source>Doppler (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="984"/>
        <source>Satellite visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1202"/>
        <source>No keyring could be reached: the passwords are kept for this session only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1358"/>
        <location filename="../src/ui/Orvantis.cpp" line="1364"/>
        <location filename="../src/ui/Orvantis.cpp" line="1397"/>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1359"/>
        <source>Enter your altitude please ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1361"/>
        <source>Enter your local time difference with UTC please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1369"/>
        <source>Enter 3-line file path and name please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1373"/>
        <source>Choose 1 to %1 satellites please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1734"/>
        <source>%1 satellites maximum please ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1764"/>
        <source>2-Line,Text (*.tle *.2li *.txt);;All/Tous (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1831"/>
        <source>You quit ORVANTIS ! Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisCycle.cpp" line="165"/>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="190"/>
        <source>Satellite is visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisCycle.cpp" line="176"/>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="191"/>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="238"/>
        <source>Satellite is currently not visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="184"/>
        <source>Take note : UTC time !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="184"/>
        <source>Take note : LOCAL time !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="185"/>
        <source>Mode =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="186"/>
        <source>RX : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="187"/>
        <source>TX : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="188"/>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="337"/>
        <source>(* = satellite in eclipse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="522"/>
        <source>Text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="535"/>
        <source>Can&apos;t write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TFormAlarm</name>
    <message>
        <location filename="../src/ui/OrvantisAlarm.cpp" line="62"/>
        <source>Tracking has been stopped on a 360° azimuth step. Nevertheless, do you want to resume tracking ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAlarm.cpp" line="64"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAlarm.cpp" line="65"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TFormConv</name>
    <message>
        <location filename="../src/ui/OrvantisConv.cpp" line="68"/>
        <source>Deg/Min/Sec =&gt; Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisConv.cpp" line="69"/>
        <source>Degrees  Min     Sec    ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisConv.cpp" line="70"/>
        <source>Decimal deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisConv.cpp" line="71"/>
        <source>Orvantis needs decimal degrees</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TFormDate</name>
    <message>
        <location filename="../src/ui/OrvantisDate.cpp" line="73"/>
        <source>STARTING DATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisDate.cpp" line="74"/>
        <source>Current date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisDate.cpp" line="75"/>
        <source>This date :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisDate.cpp" line="76"/>
        <source> UTC     DD/MMM/YYYY    HH:MN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisDate.cpp" line="76"/>
        <source>LOCAL    DD/MMM/YYYY    HH:MN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisDate.cpp" line="77"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TFormDialog</name>
    <message>
        <location filename="../src/ui/UnitDialog.cpp" line="91"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/UnitDialog.cpp" line="92"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TFormExtraInfo</name>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="155"/>
        <source>EXTRA INFOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="157"/>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="157"/>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="157"/>
        <source>Downlink MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="157"/>
        <source>D-Ops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="157"/>
        <source>Uplink MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="157"/>
        <source>U-Ops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="158"/>
        <source>ALAT Satellite antenna [-90..+90]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="159"/>
        <source>ALON Satellite antenna [0..360]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="160"/>
        <source>====== Starting Mode MA [0..255] ======</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="161"/>
        <source>Save info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="162"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="163"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="247"/>
        <source>Only one character for mode !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="250"/>
        <source>No &quot;/&quot; please !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="253"/>
        <source>Enter one character for mode, please !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="256"/>
        <source>Incorrect frequency !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="259"/>
        <source>Undefined mode in MA definition !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="262"/>
        <source>Incorrect ALAT !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="265"/>
        <source>Incorrect ALON !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="268"/>
        <source>Successive MAs must be increasing integers !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="313"/>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TFormInfo</name>
    <message>
        <location filename="../src/ui/OrvantisInfo.cpp" line="41"/>
        <source> Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisInfo.cpp" line="70"/>
        <source>Erreur/Error Orvantis.nfo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TFormOrbit</name>
    <message>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="104"/>
        <source>ORBIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="106"/>
        <source>P&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="107"/>
        <source>&lt;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="110"/>
        <source>A(apogee)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="111"/>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="113"/>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="115"/>
        <source> km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="112"/>
        <source>P(perigee)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="114"/>
        <source>Sat altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="121"/>
        <source>Satellite is green : visible, actual position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisOrbit.cpp" line="122"/>
        <source>Satellite is purple : not visible, position at beginning of next pass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TFormPRINT</name>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="144"/>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="145"/>
        <source>DD/MMM/YYYY     HH:MN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="146"/>
        <source>Print from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="147"/>
        <source>until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="148"/>
        <source>Print every </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="149"/>
        <source>Minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="150"/>
        <source>The number of lines to print is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="151"/>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="152"/>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="153"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="154"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="244"/>
        <source>Starting or ending time is not set !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="247"/>
        <source>Nothing to print ! Verify starting or ending date and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="250"/>
        <source>Starting time is out of pass !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisPrint.cpp" line="253"/>
        <source>Ending time is out of pass !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormWEB</name>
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
</context>
<context>
    <name>orv::ui::TFormWEB</name>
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
        <source>2-Line,Text (*.tle *.2li *.txt);;All/Tous (*)</source>
        <translation>2-Line,Text (*.tle *.2li *.txt);;All/Tous (*)</translation>
    </message>
</context>
<context>
    <name>orv::ui::TFormAlarmTLE</name>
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
</context>
<context>
    <name>orv::ui::TFormTLEinfo</name>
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
    <name>orv::ui::TFormHlpLogin</name>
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
    <name>orv::ui::TFormHlpDownload</name>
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
</context>
<context>
    <name>orv::ui::TFormAPropos</name>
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
    <name>orv::ui::TFormRename</name>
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
</TS>
