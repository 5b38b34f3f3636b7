<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="65"/>
        <source>Can&apos;t create Orvantis.ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="66"/>
        <source>Can&apos;t open the satellite data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="67"/>
        <source>Local time has changed ! Please update time lag between local time/UTC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="68"/>
        <source>Can&apos;t find Movenow.com in the relevant directory. Please check the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="69"/>
        <source>Can&apos;t create Orvantis.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="70"/>
        <source>Erreur/Error Orvantis.nfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="71"/>
        <source>One or more satellites are missing in your Two-Line-Elements file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="72"/>
        <source>The 3-line file is limited to 1000 satellites<byte value="xd"/>
 Please split this or choose a shorter file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ui::TForm1</name>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="833"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="834"/>
        <source>&amp;Rename satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="835"/>
        <source>&amp;Save data pass to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="836"/>
        <source>Don&apos;t control checksums of the TLE files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="837"/>
        <source>Don&apos;t confirm when quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="838"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="839"/>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="840"/>
        <source>&amp;Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="841"/>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="842"/>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="843"/>
        <source>AZ Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="844"/>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="845"/>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="846"/>
        <source>Starting &amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="847"/>
        <source>Display &amp;UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="848"/>
        <source>Display current time in 24-hour format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="849"/>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="850"/>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="851"/>
        <source>&amp;Reduced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="852"/>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="853"/>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="854"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="855"/>
        <source>&amp;About Orvantis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="856"/>
        <source>Check for a new release when opening the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="857"/>
        <source>EME coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="859"/>
        <source>INITIALIZATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="860"/>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="861"/>
        <source>Locator =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="862"/>
        <source>Locator form : AR09AX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="863"/>
        <source>Altitude (m)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="864"/>
        <source>Latitude =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="865"/>
        <source>Longitude =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="866"/>
        <source>Form : 45.123456789</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="867"/>
        <source>Local Time = UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="868"/>
        <source>Degree converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="869"/>
        <source>Miscellanous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="870"/>
        <source>Alarm length : seconds .....................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="871"/>
        <source>Warning before : Minutes ...................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="872"/>
        <source>Minimum elevation (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="873"/>
        <source>Resume tracking when pass ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="874"/>
        <source>Stop tracking on 360° Azimuth step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="875"/>
        <source>Satellite groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="876"/>
        <source>3-Line file :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="877"/>
        <source>BROWSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="878"/>
        <source>Download 3-line elements from WEB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="879"/>
        <source>to change group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="880"/>
        <source>Satellite list (Choose %1 max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="881"/>
        <source>Red satellites out of work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="882"/>
        <source>Group name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="883"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="884"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="885"/>
        <source>to reset the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="886"/>
        <source>Antenna rotator settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="887"/>
        <source>To initialize TCPIP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="888"/>
        <source>EXPLORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="891"/>
        <source>24 hour schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="892"/>
        <source>To park the antennas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="893"/>
        <source>SATELLITE  : IN    FOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="894"/>
        <source>Click here to resize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="895"/>
        <source>  Elevation      Azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="896"/>
        <source>Overlap 360-450°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="898"/>
        <source>To display next visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="899"/>
        <source>To display previous visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="900"/>
        <source>Back to first visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="901"/>
        <source>See DX visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="902"/>
        <source>To set or clear tracking line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="903"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="904"/>
        <source>To show coverage area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="905"/>
        <source>To synchronize Station and DX dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="906"/>
        <source>To close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="907"/>
        <source>Click + to enter extra info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="908"/>
        <source>Click I to enter personal data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="909"/>
        <source>Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="913"/>
        <source>Doppler (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="920"/>
        <source>Satellite visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1135"/>
        <source>No keyring could be reached: the passwords are kept for this session only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1291"/>
        <location filename="../src/ui/Orvantis.cpp" line="1297"/>
        <location filename="../src/ui/Orvantis.cpp" line="1327"/>
        <source>Enter your locator or lattitude+longitude, please ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1292"/>
        <source>Enter your altitude please ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1294"/>
        <source>Enter your local time difference with UTC please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1302"/>
        <source>Enter 3-line file path and name please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1306"/>
        <source>Choose 1 to %1 satellites please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1651"/>
        <source>%1 satellites maximum please ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1681"/>
        <source>2-Line,Text (*.tle *.2li *.txt);;All/Tous (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/Orvantis.cpp" line="1747"/>
        <source>You quit ORVANTIS ! Are you sure ?</source>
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
</TS>
