<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About T7Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T7 for Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Version]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the T7Win developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title picture, sample city and its style by the T7Win developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Licence]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the Zant modding community, for years of maps, notes on the file formats, bug reports and patient testing.
To everyone who shared a city so that others could learn from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAutoSlopeDlg</name>
    <message>
        <source>Auto Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rises towards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ra&amp;mp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One cube (steep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Two cubes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;ight cubes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCarDlg</name>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[XXX]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ro&amp;tation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCubeEditDlg</name>
    <message>
        <source>Cube Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;irections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lid R&amp;otation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Block Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Fli&amp;pping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;eft/Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top/Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffi&amp;c Light:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rail&amp;way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInfoDlg</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show me this again.  Please.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNewMapDlg</name>
    <message>
        <source>New Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill &amp;Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NB: The &quot;Blocks&quot; setting only applies to the blocks immediately above floor level - all others are empty air.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Floor Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CObjectDlg</name>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[XXX]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ro&amp;tation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;oll:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextureDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWorkingDialog</name>
    <message>
        <source> 0 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>t7::CAboutDlg</name>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (%1). It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>t7::CityMap</name>
    <message>
        <source>Writing to disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 car uses a car model that this style does not have; it is kept unchanged but not drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cars use car models that this style does not have; they are kept unchanged but not drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>t7::CubeEditMerge</name>
    <message>
        <source>[Unchanged]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>t7::InfoTexts</name>
    <message>
        <source>To get started, open a map using the Open command on the file menu.  The Zant maps are in a folder called ZANTDATA under your Zant folder.

You can change textures by right-clicking on them, but the real editing is done in the Cube Edit dialogue box.

To select a bunch of cubes, left-click and drag in the main window.

Every change can be taken back with Undo (Ctrl+Z) on the Edit menu and made again with Redo (Ctrl+Y). While a map has unsaved changes T7Win keeps a copy of them, and if it is not shut down properly it offers to recover them the next time it starts.

Have fun!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you save a map with a .CMP extension, T7 has to compress it so it can be used in Zant.
On complex maps this can be a very tedious wait.

Saving maps with an .T7 extension uses a much quicker save format, but these maps won&apos;t load into Zant.

NB:  You need to type the name *and* extension into the dialogue box, and the &quot;Save As Type&quot; you choose at the bottom won&apos;t make any difference to the save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Mini-Map shows you an overall view of the city you are editing.

You can left click on the map to display that section in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selector dialog shows you were the selection of cubes starts and ends.

It is easiest to select cubes by clicking and dragging in the main window, but you can alter your selection from here too.

Remember that higher Z numbers mean lower down.

If you make any of the &quot;Selection Start&quot; values greater than the &quot;Selection End&quot; values you will have selected exactly nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cube edit dialogue allows you to change the properties of the selected cubes.

If you select multiple cubes with different settings for a certain property, that property will be displayed as a greyed checkbox or &quot;unchanged&quot;.

If you wish to change that property for the whole of the selection, go ahead.  If you wish to leave that property alone, leave it greyed or &quot;unchanged&quot;.

Be sure to press Apply when you have made some changes, before you change your selection.  Each Apply can be taken back with Undo on the Edit menu.

You can rotate the displayed cube by left-clicking and dragging, and you can change textures by right-clicking (even on blank sides).

Damn that&apos;s complicated :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you are in object editing mode you can left-click and drag objects around
Also, with the left mouse button down on an object:
    Hold the shift key and move the mouse to rotate.
    Hold the control key and move the mouse to move the object up and down.

Right click on an object for a menu with more commands.
Right click anywhere on a cube to add a new object there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>t7::MapDocument</name>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error loading %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error saving the map!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error loading the style file %1 - Do you want to select another?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Complete
Time: %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>t7::StyleMessages</name>
    <message>
        <source>1 more problem in this style file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more problems in this style file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
