<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="78"/>
        <source>Can&apos;t create Orvantis.ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="79"/>
        <source>Can&apos;t open the satellite data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="80"/>
        <source>Local time has changed ! Please update time lag between local time/UTC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="81"/>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="82"/>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="83"/>
        <source>Erreur/Error Orvantis.nfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="84"/>
        <source>One or more satellites are missing in your Two-Line-Elements file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="85"/>
        <source>The 3-line file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="42"/>
        <source>  DATE &amp;&amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="44"/>
        <source>  DATE &amp;&amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="46"/>
        <source> DATE &amp; LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="48"/>
        <source> DATE &amp;  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rotator</name>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="18"/>
        <source> error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="19"/>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="20"/>
        <source>movenow.com error #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="21"/>
        <source>Enter a VALID address as a 4 hexadecimal character string.<byte value="xd"/>
This address must be associated to an existing LPT port.<byte value="xd"/>
A non-valid address may generate a system error!<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="24"/>
        <source>Detected LPT ports:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="25"/>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="26"/>
        <source>The parallel port cannot be driven: no access to a parallel port device (/dev/parport*) and no permission for direct port access.<byte value="xd"/>
This access is required to control an LPT port. Load the ppdev module and give your user access to the parallel port devices (group lp), then restart the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="31"/>
        <source>Overlap 360-450°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="32"/>
        <source>Overlap 180-270°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="33"/>
        <source>Overlap 360 - 450°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="34"/>
        <source>Overlap 180 - 270°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RotatorEventsQt.cpp" line="35"/>
        <source>If using ARSVCOM, please choose GS232 and the virtual COM port created by ARSVCOM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::AntennaPanel</name>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="46"/>
        <source>Select PourSat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="47"/>
        <source>Select FODTrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="48"/>
        <source>Select GS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="49"/>
        <source>Select EasyComm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="50"/>
        <source>Select TRAKBOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="51"/>
        <source>Select KCT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="52"/>
        <source>Select ProSisTel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="53"/>
        <source>Select M2-ORION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="54"/>
        <source>Select EGIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="534"/>
        <source>Start tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="544"/>
        <source>Antenna rotator settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="546"/>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="553"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="554"/>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="578"/>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="556"/>
        <source>Azimut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="558"/>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="559"/>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="560"/>
        <source>Bit/ଊz = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="561"/>
        <source>Bit/଎l  = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="562"/>
        <source>Zero/ଊz= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="564"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="566"/>
        <source>Check to quit in Host mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="567"/>
        <source>Input the directory of Movenow.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="569"/>
        <source>Step (1/100°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="570"/>
        <source>Step (1/10°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="571"/>
        <source>Step (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="573"/>
        <source>Azimuth offset (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="574"/>
        <source>Elevation offset (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="576"/>
        <source>Test &amp;&amp; Parking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="577"/>
        <source>Azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="579"/>
        <source>Parking position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="580"/>
        <source>GO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisAntenna.cpp" line="581"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TForm1</name>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="875"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="876"/>
        <source>&amp;Rename satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="877"/>
        <source>&amp;Save data pass to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="878"/>
        <source>Don&apos;t control checksums of the TLE files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="879"/>
        <source>Don&apos;t confirm when quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="880"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="881"/>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="882"/>
        <source>&amp;Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="883"/>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="884"/>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="885"/>
        <source>AZ Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="886"/>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="887"/>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="888"/>
        <source>Starting &amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="889"/>
        <source>Display &amp;UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="890"/>
        <source>Display current time in 24-hour format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="891"/>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="892"/>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="893"/>
        <source>&amp;Reduced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="894"/>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="895"/>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="896"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="897"/>
        <source>&amp;About Orvantis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="898"/>
        <source>Check for a new release when opening the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="899"/>
        <source>EME coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="901"/>
        <source>INITIALIZATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="902"/>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="903"/>
        <source>Locator =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="904"/>
        <source>Locator form : AR09AX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="905"/>
        <source>Altitude (m)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="906"/>
        <source>Latitude =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="907"/>
        <source>Longitude =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="908"/>
        <source>Form : 45.123456789</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="909"/>
        <source>Local Time = UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="910"/>
        <source>Degree converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="911"/>
        <source>Miscellanous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="912"/>
        <source>Alarm length : seconds .....................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="913"/>
        <source>Warning before : Minutes ...................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="914"/>
        <source>Minimum elevation (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="915"/>
        <source>Resume tracking when pass ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="916"/>
        <source>Stop tracking on 360° Azimuth step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="917"/>
        <source>Satellite groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="918"/>
        <source>3-Line file :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="919"/>
        <source>BROWSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="920"/>
        <source>Download 3-line elements from WEB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="921"/>
        <source>to change group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="922"/>
        <source>Satellite list (Choose %1 max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="923"/>
        <source>Red satellites out of work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="924"/>
        <source>Group name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="925"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="926"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="927"/>
        <source>to reset the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="928"/>
        <source>Antenna rotator settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="929"/>
        <source>To initialize TCPIP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="930"/>
        <source>EXPLORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="933"/>
        <source>24 hour schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="934"/>
        <source>To park the antennas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="935"/>
        <source>SATELLITE  : IN    FOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="936"/>
        <source>Click here to resize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="937"/>
        <location filename="../src/ui/Orvantis.cpp" line="1991"/>
        <source>  Elevation      Azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="940"/>
        <source>To display next visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="941"/>
        <source>To display previous visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="942"/>
        <source>Back to first visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="943"/>
        <source>See DX visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="944"/>
        <source>To set or clear tracking line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="945"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="946"/>
        <source>To show coverage area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="947"/>
        <source>To synchronize Station and DX dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="948"/>
        <source>To close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="949"/>
        <source>Click + to enter extra info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="950"/>
        <source>Click I to enter personal data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="951"/>
        <source>Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="955"/>
        <source>Doppler (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="963"/>
        <source>Satellite visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1181"/>
        <source>No keyring could be reached: the passwords are kept for this session only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1337"/>
        <location filename="../src/ui/Orvantis.cpp" line="1343"/>
        <location filename="../src/ui/Orvantis.cpp" line="1376"/>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1338"/>
        <source>Enter your altitude please ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1340"/>
        <source>Enter your local time difference with UTC please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1348"/>
        <source>Enter 3-line file path and name please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1352"/>
        <source>Choose 1 to %1 satellites please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1713"/>
        <source>%1 satellites maximum please ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1743"/>
        <source>2-Line,Text (*.tle *.2li *.txt);;All/Tous (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1810"/>
        <source>You quit ORVANTIS ! Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisCycle.cpp" line="177"/>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="200"/>
        <source>Satellite is visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisCycle.cpp" line="188"/>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="201"/>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="245"/>
        <source>Satellite is currently not visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="194"/>
        <source>Take note : UTC time !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="194"/>
        <source>Take note : LOCAL time !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="195"/>
        <source>Mode =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="196"/>
        <source>RX : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="197"/>
        <source>TX : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="198"/>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="325"/>
        <source>(* = satellite in eclipse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="510"/>
        <source>Text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExplorer.cpp" line="523"/>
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
        <location filename="../src/ui/OrvantisConv.cpp" line="72"/>
        <source>Deg/Min/Sec =&gt; Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisConv.cpp" line="73"/>
        <source>Degrees  Min     Sec    ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisConv.cpp" line="74"/>
        <source>Decimal deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisConv.cpp" line="75"/>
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
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="158"/>
        <source>EXTRA INFOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="160"/>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="160"/>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="160"/>
        <source>Downlink MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="160"/>
        <source>D-Ops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="160"/>
        <source>Uplink MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="160"/>
        <source>U-Ops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="161"/>
        <source>ALAT Satellite antenna [-90..+90]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="162"/>
        <source>ALON Satellite antenna [0..360]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="163"/>
        <source>====== Starting Mode MA [0..255] ======</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="164"/>
        <source>Save info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="165"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="166"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="250"/>
        <source>Only one character for mode !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="253"/>
        <source>No &quot;/&quot; please !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="256"/>
        <source>Enter one character for mode, please !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="259"/>
        <source>Incorrect frequency !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="262"/>
        <source>Undefined mode in MA definition !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="265"/>
        <source>Incorrect ALAT !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="268"/>
        <source>Incorrect ALON !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="271"/>
        <source>Successive MAs must be increasing integers !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/OrvantisExtraInfo.cpp" line="316"/>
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
</TS>
