<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About T7Win</source>
        <translation>Über T7Win</translation>
    </message>
    <message>
        <source>T7 for Windows</source>
        <translation>T7 für Windows</translation>
    </message>
    <message>
        <source>[Version]</source>
        <translation>[Version]</translation>
    </message>
    <message>
        <source>Written by the T7Win developers.</source>
        <translation>Geschrieben von den T7Win-Entwicklern.</translation>
    </message>
    <message>
        <source>Title picture, sample city and its style by the T7Win developers.</source>
        <translation>Titelbild, Beispielstadt und ihr Stil von den T7Win-Entwicklern.</translation>
    </message>
    <message>
        <source>[Licence]</source>
        <translation>[Lizenz]</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Dank</translation>
    </message>
    <message>
        <source>To the Zant modding community, for years of maps, notes on the file formats, bug reports and patient testing.
To everyone who shared a city so that others could learn from it.</source>
        <translation>Der Zant-Modding-Gemeinde für Jahre voller Karten, Notizen zu den Dateiformaten, Fehlerberichte und geduldiges Testen.
Allen, die eine Stadt geteilt haben, damit andere daraus lernen konnten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAutoSlopeDlg</name>
    <message>
        <source>Auto Slope</source>
        <translation>Automatische Schräge</translation>
    </message>
    <message>
        <source>&amp;Rises towards</source>
        <translation>&amp;Steigt an nach</translation>
    </message>
    <message>
        <source>&amp;North</source>
        <translation>&amp;Norden</translation>
    </message>
    <message>
        <source>&amp;South</source>
        <translation>S&amp;üden</translation>
    </message>
    <message>
        <source>&amp;East</source>
        <translation>&amp;Osten</translation>
    </message>
    <message>
        <source>&amp;West</source>
        <translation>&amp;Westen</translation>
    </message>
    <message>
        <source>Ra&amp;mp</source>
        <translation>&amp;Rampe</translation>
    </message>
    <message>
        <source>&amp;One cube (steep)</source>
        <translation>&amp;Ein Würfel (steil)</translation>
    </message>
    <message>
        <source>&amp;Two cubes</source>
        <translation>&amp;Zwei Würfel</translation>
    </message>
    <message>
        <source>E&amp;ight cubes</source>
        <translation>&amp;Acht Würfel</translation>
    </message>
</context>
<context>
    <name>CCarDlg</name>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>[XXX]</source>
        <translation>[XXX]</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Z:</source>
        <translation>&amp;Z:</translation>
    </message>
    <message>
        <source>&amp;Remap:</source>
        <translation>&amp;Farbvariante:</translation>
    </message>
    <message>
        <source>Ro&amp;tation:</source>
        <translation>&amp;Drehung:</translation>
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
    <name>CCubeEditDlg</name>
    <message>
        <source>Cube Edit</source>
        <translation>Würfel bearbeiten</translation>
    </message>
    <message>
        <source>D&amp;irections</source>
        <translation>&amp;Richtungen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>R&amp;echts</translation>
    </message>
    <message>
        <source>Lid R&amp;otation:</source>
        <translation>&amp;Deckeldrehung:</translation>
    </message>
    <message>
        <source>&amp;Flat</source>
        <translation>&amp;Flach</translation>
    </message>
    <message>
        <source>&amp;Block Type:</source>
        <translation>&amp;Blocktyp:</translation>
    </message>
    <message>
        <source>Side Fli&amp;pping</source>
        <translation>&amp;Seiten spiegeln</translation>
    </message>
    <message>
        <source>L&amp;eft/Right</source>
        <translation>L&amp;inks/Rechts</translation>
    </message>
    <message>
        <source>&amp;Top/Bottom</source>
        <translation>Oben/Un&amp;ten</translation>
    </message>
    <message>
        <source>Traffi&amp;c Light:</source>
        <translation>&amp;Ampel:</translation>
    </message>
    <message>
        <source>&amp;Slope:</source>
        <translation>&amp;Neigung:</translation>
    </message>
    <message>
        <source>Re&amp;map:</source>
        <translation>Farb&amp;variante:</translation>
    </message>
    <message>
        <source>Rail&amp;way</source>
        <translation>&amp;Gleis</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CExportDlg</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>the &amp;whole map</source>
        <translation>die &amp;ganze Karte</translation>
    </message>
    <message>
        <source>the &amp;selection</source>
        <translation>die &amp;Auswahl</translation>
    </message>
    <message>
        <source>With the &amp;objects and cars</source>
        <translation>Mit den &amp;Objekten und Autos</translation>
    </message>
</context>
<context>
    <name>CInfoDlg</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show me this again.  Please.</source>
        <translation>Diesen Hinweis &amp;nicht mehr zeigen. Bitte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CNewMapDlg</name>
    <message>
        <source>New Map</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Fill &amp;Map</source>
        <translation>Karte &amp;füllen</translation>
    </message>
    <message>
        <source>&amp;Tile:</source>
        <translation>&amp;Kachel:</translation>
    </message>
    <message>
        <source>&amp;...</source>
        <translation>&amp;...</translation>
    </message>
    <message>
        <source>NB: The &quot;Blocks&quot; setting only applies to the blocks immediately above floor level - all others are empty air.</source>
        <translation>Hinweis: Die Einstellung „Blöcke“ gilt nur für die Blöcke direkt über der Bodenebene – alle anderen sind leere Luft.</translation>
    </message>
    <message>
        <source>&amp;Floor Level:</source>
        <translation>&amp;Bodenebene:</translation>
    </message>
    <message>
        <source>&amp;Blocks:</source>
        <translation>B&amp;löcke:</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Pavement</source>
        <translation>Gehweg</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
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
    <name>CObjectDlg</name>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>[XXX]</source>
        <translation>[XXX]</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Z:</source>
        <translation>&amp;Z:</translation>
    </message>
    <message>
        <source>&amp;Remap:</source>
        <translation>&amp;Farbvariante:</translation>
    </message>
    <message>
        <source>Ro&amp;tation:</source>
        <translation>&amp;Drehung:</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Neigung:</translation>
    </message>
    <message>
        <source>R&amp;oll:</source>
        <translation>Ro&amp;llwinkel:</translation>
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
    <name>CTextureDlg</name>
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
    <name>CWorkingDialog</name>
    <message>
        <source> 0 %</source>
        <translation> 0 %</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>t7::AutoSlope</name>
    <message>
        <source>The ramp rises from the floor of the map to layer %1.</source>
        <translation>Die Rampe steigt vom Boden der Karte bis zur Ebene %1 an.</translation>
    </message>
    <message>
        <source>The ramp rises from layer %1 to layer %2.</source>
        <translation>Die Rampe steigt von Ebene %1 bis zur Ebene %2 an.</translation>
    </message>
</context>
<context>
    <name>t7::AutoSlopeCommand</name>
    <message>
        <source>There is not enough memory to slope the selection.</source>
        <translation>Es ist nicht genug Speicher frei, um die Auswahl abzuschrägen.</translation>
    </message>
    <message>
        <source>There is nothing to slope in the selection.</source>
        <translation>In der Auswahl gibt es nichts abzuschrägen.</translation>
    </message>
</context>
<context>
    <name>t7::BuildUp</name>
    <message>
        <source>There is nothing to build on in the selection.</source>
        <translation>In der Auswahl gibt es nichts, worauf sich aufbauen lässt.</translation>
    </message>
</context>
<context>
    <name>t7::CAboutDlg</name>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (%1). It comes with no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später (%1). Sie wird ohne jede Gewährleistung geliefert.</translation>
    </message>
</context>
<context>
    <name>t7::CCubeEditDlg</name>
    <message>
        <source>Cube Edit</source>
        <translation>Würfel bearbeiten</translation>
    </message>
    <message>
        <source>All Sides...</source>
        <translation>Alle Seiten...</translation>
    </message>
    <message>
        <source>Lid</source>
        <translation>Deckel</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Choose the lid tile</source>
        <translation>Die Deckelkachel wählen</translation>
    </message>
    <message>
        <source>Choose the top tile</source>
        <translation>Die obere Kachel wählen</translation>
    </message>
    <message>
        <source>Choose the bottom tile</source>
        <translation>Die untere Kachel wählen</translation>
    </message>
    <message>
        <source>Choose the left tile</source>
        <translation>Die linke Kachel wählen</translation>
    </message>
    <message>
        <source>Choose the right tile</source>
        <translation>Die rechte Kachel wählen</translation>
    </message>
</context>
<context>
    <name>t7::CFindTilesDlg</name>
    <message>
        <source>Find and Replace Tiles</source>
        <translation>Kacheln suchen und ersetzen</translation>
    </message>
    <message>
        <source>&amp;Find tile:</source>
        <translation>&amp;Kachel suchen:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>Fa&amp;ces</source>
        <translation>&amp;Flächen</translation>
    </message>
    <message>
        <source>&amp;Lids</source>
        <translation>&amp;Deckel</translation>
    </message>
    <message>
        <source>&amp;Sides</source>
        <translation>Seite&amp;n</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Beide</translation>
    </message>
    <message>
        <source>Look &amp;in</source>
        <translation>Suchen &amp;in</translation>
    </message>
    <message>
        <source>In the s&amp;election</source>
        <translation>In der &amp;Auswahl</translation>
    </message>
    <message>
        <source>In the whole &amp;map</source>
        <translation>Auf der ganzen Ka&amp;rte</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Alle erset&amp;zen</translation>
    </message>
    <message>
        <source>Tile %1 is not used here.</source>
        <translation>Kachel %1 wird hier nicht verwendet.</translation>
    </message>
    <message>
        <source>Nothing to replace: the tiles are the same.</source>
        <translation>Nichts zu ersetzen: Die Kacheln sind dieselben.</translation>
    </message>
</context>
<context>
    <name>t7::CInfoDlg</name>
    <message>
        <source>Internal Error: Could not load resource, id %1</source>
        <translation>Interner Fehler: Die Ressource mit der Nummer %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Internal Error: String resource id:%1 is corrupt.</source>
        <translation>Interner Fehler: Die Textressource Nummer %1 ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>t7::CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&lt;b&gt;Misc toolbar&lt;/b&gt;&lt;br&gt;Scrolling, moving towards and away from the ground, drawing more or fewer cubes, turning the viewpoint about the Z, X and Y axes, resetting the view, and moving, raising and lowering the selection one cube at a time.</source>
        <translation>&lt;b&gt;Sonstige Symbolleiste&lt;/b&gt;&lt;br&gt;Rollen, den Blick zum Boden hin und von ihm weg bewegen, mehr oder weniger Würfel zeichnen, den Blickpunkt um die Z-, X- und Y-Achse drehen, die Ansicht zurücksetzen und die Auswahl würfelweise verschieben, anheben und absenken.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status bar&lt;/b&gt;&lt;br&gt;Describes the command under the pointer. On the right: CAP, NUM and SCRL show whether Caps Lock, Num Lock and Scroll Lock are on.</source>
        <translation>&lt;b&gt;Statusleiste&lt;/b&gt;&lt;br&gt;Beschreibt den Befehl unter dem Mauszeiger. Rechts zeigen FEST, NUM und ROLLEN, ob die Feststelltaste, die Num-Taste und die Rollen-Taste eingeschaltet sind.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Diese Karte öffnen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Navigieren</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>FEST</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>ROLLEN</translation>
    </message>
    <message>
        <source>&lt;b&gt;Map view&lt;/b&gt;&lt;br&gt;The city drawn in 3D. Left-drag to select a box of cubes; right-click a face to change its texture. Arrow keys scroll, keypad + and - move towards or away from the ground. In Object Edit Mode, drag objects and cars, and right-click for more commands. In Paint Mode, click or drag over faces to paint the current tiles onto them, Shift-click a lid for the straight run of lids from the last one painted, and right-click a face to take its tile.</source>
        <translation>&lt;b&gt;Kartenansicht&lt;/b&gt;&lt;br&gt;Die Stadt in 3D. Ziehen Sie mit der linken Maustaste, um einen Quader aus Würfeln auszuwählen; ein Rechtsklick auf eine Fläche ändert ihre Textur. Die Pfeiltasten rollen die Karte, + und - im Ziffernblock bewegen den Blick zum Boden hin oder von ihm weg. In der Objektbearbeitung ziehen Sie Objekte und Autos, ein Rechtsklick bietet weitere Befehle. Im Malmodus malt ein Klick oder Ziehen über Flächen die aktuellen Kacheln darauf, ein Umschalt-Klick auf einen Deckel malt die gerade Reihe von Deckeln ab dem zuletzt gemalten, und ein Rechtsklick auf eine Fläche nimmt ihre Kachel auf.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Toolbar&lt;/b&gt;&lt;br&gt;File commands, copy and paste, undo and redo, the display of objects, the edit modes, the tool windows (Mini-Map, Cube Editor, Selector, Tiles), printing and help.</source>
        <translation>&lt;b&gt;Symbolleiste&lt;/b&gt;&lt;br&gt;Dateibefehle, Kopieren und Einfügen, Rückgängig und Wiederholen, die Anzeige der Objekte, die Bearbeitungsmodi, die Werkzeugfenster (Minikarte, Würfeleditor, Auswahlfenster, Kacheln), Drucken und Hilfe.</translation>
    </message>
</context>
<context>
    <name>t7::CMapProblemsWnd</name>
    <message>
        <source>Map Problems</source>
        <translation>Kartenprobleme</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Beheben</translation>
    </message>
    <message>
        <source>Delete the object of this problem</source>
        <translation>Das Objekt dieses Problems löschen</translation>
    </message>
</context>
<context>
    <name>t7::CMiniMapWnd</name>
    <message>
        <source>Mini Map</source>
        <translation>Minikarte</translation>
    </message>
</context>
<context>
    <name>t7::CNewMapDlg</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer between 1 and 5.</source>
        <translation>Bitte eine ganze Zahl zwischen 1 und 5 eingeben.</translation>
    </message>
</context>
<context>
    <name>t7::CObjectEditor</name>
    <message>
        <source>Out of memory???</source>
        <translation>Kein Speicher mehr???</translation>
    </message>
</context>
<context>
    <name>t7::CSelectorDlg</name>
    <message>
        <source>Selector</source>
        <translation>Auswahlfenster</translation>
    </message>
    <message>
        <source>Selection &amp;Start:</source>
        <translation>Auswahl&amp;beginn:</translation>
    </message>
    <message>
        <source>Selection &amp;End:</source>
        <translation>Auswahl&amp;ende:</translation>
    </message>
    <message>
        <source>Jump to the start of the selection.</source>
        <translation>Zum Beginn der Auswahl springen.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection.</source>
        <translation>Zum Ende der Auswahl springen.</translation>
    </message>
</context>
<context>
    <name>t7::CT7WinDoc</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>t7::CT7WinView</name>
    <message>
        <source>Erk! Please don&apos;t press this button yet...</source>
        <translation>Hoppla! Diese Schaltfläche bitte noch nicht drücken...</translation>
    </message>
</context>
<context>
    <name>t7::CTextureDlg</name>
    <message>
        <source>Lid Tile</source>
        <translation>Deckelkachel</translation>
    </message>
    <message>
        <source>Side Tile</source>
        <translation>Seitenkachel</translation>
    </message>
</context>
<context>
    <name>t7::CTextureListBox</name>
    <message>
        <source>Tile %1</source>
        <translation>Kachel %1</translation>
    </message>
</context>
<context>
    <name>t7::CTilesWnd</name>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>&amp;Lids</source>
        <translation>&amp;Deckel</translation>
    </message>
    <message>
        <source>&amp;Sides</source>
        <translation>&amp;Seiten</translation>
    </message>
    <message>
        <source>&amp;Rotation:</source>
        <translation>D&amp;rehung:</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>S&amp;piegeln</translation>
    </message>
</context>
<context>
    <name>t7::CityMap</name>
    <message>
        <source>1 car uses a car model that this style does not have; it is kept unchanged but not drawn.</source>
        <translation>1 Auto verwendet ein Automodell, das dieser Stil nicht hat; es bleibt unverändert, wird aber nicht gezeichnet.</translation>
    </message>
    <message>
        <source>%1 cars use car models that this style does not have; they are kept unchanged but not drawn.</source>
        <translation>%1 Autos verwenden Automodelle, die dieser Stil nicht hat; sie bleiben unverändert, werden aber nicht gezeichnet.</translation>
    </message>
</context>
<context>
    <name>t7::ClipboardPaste</name>
    <message>
        <source>No selection to paste into!</source>
        <translation>Keine Auswahl zum Einfügen!</translation>
    </message>
    <message>
        <source>Error: Cannot get the clipboard data!</source>
        <translation>Fehler: Die Daten der Zwischenablage lassen sich nicht lesen!</translation>
    </message>
    <message>
        <source>Map blocks on the clipboard wouldn&apos;t fit there!</source>
        <translation>Die Kartenblöcke aus der Zwischenablage passen dort nicht hin!</translation>
    </message>
    <message>
        <source>Selected area is not the same shape as the clipboard blocks!</source>
        <translation>Der ausgewählte Bereich hat nicht die Form der Blöcke in der Zwischenablage!</translation>
    </message>
    <message>
        <source>These blocks were copied from a map drawn with %1. Their tiles will show this style&apos;s pictures. Paste anyway?</source>
        <translation>Diese Blöcke wurden aus einer Karte mit dem Stil %1 kopiert. Ihre Kacheln zeigen die Bilder dieses Stils. Trotzdem einfügen?</translation>
    </message>
</context>
<context>
    <name>t7::CommandCatalog</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Eine neue Karte anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Eine vorhandene Karte öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Die Karte speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Die Karte unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Die Karte drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Änderungen gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Auto &amp;Slope...</source>
        <translation>Automatische &amp;Schräge...</translation>
    </message>
    <message>
        <source>Automatically slopes a set of cubes</source>
        <translation>Schrägt eine Gruppe von Würfeln automatisch ab</translation>
    </message>
    <message>
        <source>Auto Slope</source>
        <translation>Automatische Schräge</translation>
    </message>
    <message>
        <source>Government Buildings...</source>
        <translation>Öffentliche Gebäude...</translation>
    </message>
    <message>
        <source>Places hospitals, police stations and fire stations</source>
        <translation>Setzt Krankenhäuser, Polizei- und Feuerwachen</translation>
    </message>
    <message>
        <source>Government Buildings</source>
        <translation>Öffentliche Gebäude</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>M&amp;isc Toolbar</source>
        <translation>S&amp;onstige Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the Miscellaneous toolbar</source>
        <translation>Die sonstige Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle Misc Toolbar</source>
        <translation>Sonstige Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Mini-map</source>
        <translation>&amp;Minikarte</translation>
    </message>
    <message>
        <source>Show or hide the Mini-Map</source>
        <translation>Die Minikarte ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle Mini-Map</source>
        <translation>Minikarte ein/aus</translation>
    </message>
    <message>
        <source>&amp;Cube Editor</source>
        <translation>&amp;Würfeleditor</translation>
    </message>
    <message>
        <source>Show or hide the cube editor</source>
        <translation>Den Würfeleditor ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Cube Editor</source>
        <translation>Würfeleditor</translation>
    </message>
    <message>
        <source>S&amp;elector</source>
        <translation>A&amp;uswahlfenster</translation>
    </message>
    <message>
        <source>Show or hide the selection type-in</source>
        <translation>Das Fenster zum Eintippen der Auswahl ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Auswahlfenster</translation>
    </message>
    <message>
        <source>Layer &amp;0</source>
        <translation>Ebene &amp;0</translation>
    </message>
    <message>
        <source>Toggles the display of layer 0 of the map</source>
        <translation>Schaltet die Anzeige der Ebene 0 der Karte ein oder aus</translation>
    </message>
    <message>
        <source>Layer 0</source>
        <translation>Ebene 0</translation>
    </message>
    <message>
        <source>Layer &amp;1</source>
        <translation>Ebene &amp;1</translation>
    </message>
    <message>
        <source>Toggles the display of layer 1 of the map</source>
        <translation>Schaltet die Anzeige der Ebene 1 der Karte ein oder aus</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>Ebene 1</translation>
    </message>
    <message>
        <source>Layer &amp;2</source>
        <translation>Ebene &amp;2</translation>
    </message>
    <message>
        <source>Toggles the display of layer 2 of the map</source>
        <translation>Schaltet die Anzeige der Ebene 2 der Karte ein oder aus</translation>
    </message>
    <message>
        <source>Layer 2</source>
        <translation>Ebene 2</translation>
    </message>
    <message>
        <source>Layer &amp;3</source>
        <translation>Ebene &amp;3</translation>
    </message>
    <message>
        <source>Toggles the display of layer 3 of the map</source>
        <translation>Schaltet die Anzeige der Ebene 3 der Karte ein oder aus</translation>
    </message>
    <message>
        <source>Layer 3</source>
        <translation>Ebene 3</translation>
    </message>
    <message>
        <source>Layer &amp;4</source>
        <translation>Ebene &amp;4</translation>
    </message>
    <message>
        <source>Toggles the display of layer 4 of the map</source>
        <translation>Schaltet die Anzeige der Ebene 4 der Karte ein oder aus</translation>
    </message>
    <message>
        <source>Layer 4</source>
        <translation>Ebene 4</translation>
    </message>
    <message>
        <source>Layer &amp;5</source>
        <translation>Ebene &amp;5</translation>
    </message>
    <message>
        <source>Toggles the display of layer 5 of the map</source>
        <translation>Schaltet die Anzeige der Ebene 5 der Karte ein oder aus</translation>
    </message>
    <message>
        <source>Layer 5</source>
        <translation>Ebene 5</translation>
    </message>
    <message>
        <source>Show &amp;All Layers</source>
        <translation>&amp;Alle Ebenen zeigen</translation>
    </message>
    <message>
        <source>Makes any hidden layers visible</source>
        <translation>Macht alle ausgeblendeten Ebenen wieder sichtbar</translation>
    </message>
    <message>
        <source>Show All Layers</source>
        <translation>Alle Ebenen zeigen</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>List Help topics</source>
        <translation>Die Hilfethemen zeigen</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>What&apos;s &amp;This?</source>
        <translation>&amp;Direkthilfe</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern zeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About T7Win...</source>
        <translation>Ü&amp;ber T7Win...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show &amp;Objects</source>
        <translation>&amp;Objekte zeigen</translation>
    </message>
    <message>
        <source>Toggles the display of objects and cars on the map</source>
        <translation>Schaltet die Anzeige der Objekte und Autos auf der Karte ein oder aus</translation>
    </message>
    <message>
        <source>Show Objects</source>
        <translation>Objekte zeigen</translation>
    </message>
    <message>
        <source>&amp;Map Edit Mode</source>
        <translation>&amp;Kartenbearbeitung</translation>
    </message>
    <message>
        <source>Allows editing of roads, buildings etc.</source>
        <translation>Erlaubt das Bearbeiten von Straßen, Gebäuden usw.</translation>
    </message>
    <message>
        <source>Map Edit Mode</source>
        <translation>Kartenbearbeitung</translation>
    </message>
    <message>
        <source>&amp;Object Edit Mode</source>
        <translation>O&amp;bjektbearbeitung</translation>
    </message>
    <message>
        <source>Allows editing of parked cars, dustbins etc.</source>
        <translation>Erlaubt das Bearbeiten geparkter Autos, Mülltonnen usw.</translation>
    </message>
    <message>
        <source>Object Edit Mode</source>
        <translation>Objektbearbeitung</translation>
    </message>
    <message>
        <source>&amp;Route Edit Mode</source>
        <translation>&amp;Routenbearbeitung</translation>
    </message>
    <message>
        <source>Allows editing of the routes to be taken by police.</source>
        <translation>Erlaubt das Bearbeiten der Routen, die die Polizei fährt.</translation>
    </message>
    <message>
        <source>Route Edit Mode</source>
        <translation>Routenbearbeitung</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Nach oben rollen</translation>
    </message>
    <message>
        <source>Scrolls the map vertically up</source>
        <translation>Rollt die Karte senkrecht nach oben</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Nach unten rollen</translation>
    </message>
    <message>
        <source>Scrolls the map vertically down</source>
        <translation>Rollt die Karte senkrecht nach unten</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Nach links rollen</translation>
    </message>
    <message>
        <source>Scrolls the map horizontally left</source>
        <translation>Rollt die Karte waagerecht nach links</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Nach rechts rollen</translation>
    </message>
    <message>
        <source>Scrolls the map horizontally right</source>
        <translation>Rollt die Karte waagerecht nach rechts</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Absenken</translation>
    </message>
    <message>
        <source>Moves towards the ground</source>
        <translation>Bewegt den Blick zum Boden hin</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Anheben</translation>
    </message>
    <message>
        <source>Moves away from the ground</source>
        <translation>Bewegt den Blick vom Boden weg</translation>
    </message>
    <message>
        <source>Draw More Cubes</source>
        <translation>Mehr Würfel zeichnen</translation>
    </message>
    <message>
        <source>Draws more of the map</source>
        <translation>Zeichnet mehr von der Karte</translation>
    </message>
    <message>
        <source>Draw Fewer Cubes</source>
        <translation>Weniger Würfel zeichnen</translation>
    </message>
    <message>
        <source>Draws less of the map</source>
        <translation>Zeichnet weniger von der Karte</translation>
    </message>
    <message>
        <source>Rotate viewpoint Z+</source>
        <translation>Blickpunkt drehen Z+</translation>
    </message>
    <message>
        <source>Rotates your viewpoint around the Z axis</source>
        <translation>Dreht den Blickpunkt um die Z-Achse</translation>
    </message>
    <message>
        <source>Rotate viewpoint Z-</source>
        <translation>Blickpunkt drehen Z-</translation>
    </message>
    <message>
        <source>Rotate viewpoint X+</source>
        <translation>Blickpunkt drehen X+</translation>
    </message>
    <message>
        <source>Rotates your viewpoint around the X axis</source>
        <translation>Dreht den Blickpunkt um die X-Achse</translation>
    </message>
    <message>
        <source>Rotate viewpoint X-</source>
        <translation>Blickpunkt drehen X-</translation>
    </message>
    <message>
        <source>Rotate viewpoint Y+</source>
        <translation>Blickpunkt drehen Y+</translation>
    </message>
    <message>
        <source>Rotates your viewpoint around the Y axis</source>
        <translation>Dreht den Blickpunkt um die Y-Achse</translation>
    </message>
    <message>
        <source>Rotate viewpoint Y-</source>
        <translation>Blickpunkt drehen Y-</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Resets your view to normal Zant style</source>
        <translation>Setzt die Ansicht auf die übliche Zant-Ansicht zurück</translation>
    </message>
    <message>
        <source>Selection Up</source>
        <translation>Auswahl nach oben</translation>
    </message>
    <message>
        <source>Moves the selection up</source>
        <translation>Verschiebt die Auswahl nach oben</translation>
    </message>
    <message>
        <source>Selection Down</source>
        <translation>Auswahl nach unten</translation>
    </message>
    <message>
        <source>Moves the selection down</source>
        <translation>Verschiebt die Auswahl nach unten</translation>
    </message>
    <message>
        <source>Selection Left</source>
        <translation>Auswahl nach links</translation>
    </message>
    <message>
        <source>Moves the selection left</source>
        <translation>Verschiebt die Auswahl nach links</translation>
    </message>
    <message>
        <source>Selection Right</source>
        <translation>Auswahl nach rechts</translation>
    </message>
    <message>
        <source>Moves the selection right</source>
        <translation>Verschiebt die Auswahl nach rechts</translation>
    </message>
    <message>
        <source>Raise Selection</source>
        <translation>Auswahl anheben</translation>
    </message>
    <message>
        <source>Raises the selection</source>
        <translation>Hebt die Auswahl an</translation>
    </message>
    <message>
        <source>Lower Selection</source>
        <translation>Auswahl absenken</translation>
    </message>
    <message>
        <source>Lowers the selection</source>
        <translation>Senkt die Auswahl ab</translation>
    </message>
    <message>
        <source>Add &amp;Object</source>
        <translation>&amp;Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Add a new object here</source>
        <translation>Hier ein neues Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Object</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Car</source>
        <translation>&amp;Auto hinzufügen</translation>
    </message>
    <message>
        <source>Add a new car here</source>
        <translation>Hier ein neues Auto hinzufügen</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Auto hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>Edit the properties of this object</source>
        <translation>Die Eigenschaften dieses Objekts bearbeiten</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>&amp;Delete Object</source>
        <translation>Objekt &amp;löschen</translation>
    </message>
    <message>
        <source>Delete this object</source>
        <translation>Dieses Objekt löschen</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Ne&amp;xt Pane</source>
        <translation>&amp;Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Zum nächsten Fensterbereich wechseln</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Pre&amp;vious Pane</source>
        <translation>&amp;Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Zum vorherigen Fensterbereich zurückwechseln</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export the map or the selection as a 3D model</source>
        <translation>Die Karte oder die Auswahl als 3D-Modell exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Check Map</source>
        <translation>&amp;Karte prüfen</translation>
    </message>
    <message>
        <source>Lists what the game would draw wrongly or refuse, kept up to date as the map changes</source>
        <translation>Listet auf, was das Spiel falsch zeichnen oder ablehnen würde, und hält die Liste bei jeder Änderung der Karte aktuell</translation>
    </message>
    <message>
        <source>Check Map</source>
        <translation>Karte prüfen</translation>
    </message>
    <message>
        <source>&amp;Find and Replace Tiles...</source>
        <translation>Kacheln &amp;finden und ersetzen...</translation>
    </message>
    <message>
        <source>Finds the cubes that use a tile and replaces it by another</source>
        <translation>Findet die Würfel, die eine Kachel verwenden, und ersetzt sie durch eine andere</translation>
    </message>
    <message>
        <source>Find and Replace Tiles</source>
        <translation>Kacheln suchen und ersetzen</translation>
    </message>
    <message>
        <source>&amp;Build Up</source>
        <translation>Auf&amp;bauen</translation>
    </message>
    <message>
        <source>Raises each column of the selection by one storey</source>
        <translation>Erhöht jede Säule der Auswahl um ein Stockwerk</translation>
    </message>
    <message>
        <source>Build Up</source>
        <translation>Aufbauen</translation>
    </message>
    <message>
        <source>&amp;Dig Down</source>
        <translation>Ab&amp;graben</translation>
    </message>
    <message>
        <source>Takes the uppermost block of each column of the selection away</source>
        <translation>Nimmt den obersten Block jeder Säule der Auswahl weg</translation>
    </message>
    <message>
        <source>Dig Down</source>
        <translation>Abgraben</translation>
    </message>
    <message>
        <source>Ti&amp;les</source>
        <translation>Ka&amp;cheln</translation>
    </message>
    <message>
        <source>Show or hide the tiles to paint with</source>
        <translation>Die Kacheln zum Malen zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Ti&amp;nt Selection</source>
        <translation>Auswahl tö&amp;nen</translation>
    </message>
    <message>
        <source>Tints the selected cubes; without it only their outline shows</source>
        <translation>Tönt die ausgewählten Würfel; ohne dies zeigt sich nur ihr Umriss</translation>
    </message>
    <message>
        <source>Tint Selection</source>
        <translation>Auswahl tönen</translation>
    </message>
    <message>
        <source>&amp;Paint Mode</source>
        <translation>&amp;Malmodus</translation>
    </message>
    <message>
        <source>Paints the current tiles onto the faces you click or drag over</source>
        <translation>Malt die aktuellen Kacheln auf die Flächen, die Sie anklicken oder überstreichen</translation>
    </message>
    <message>
        <source>Paint Mode</source>
        <translation>Malmodus</translation>
    </message>
</context>
<context>
    <name>t7::CubeEditMerge</name>
    <message>
        <source>[Unchanged]</source>
        <translation>[Unverändert]</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Pavement</source>
        <translation>Gehweg</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
</context>
<context>
    <name>t7::DigDown</name>
    <message>
        <source>There is nothing to dig in the selection.</source>
        <translation>In der Auswahl gibt es nichts abzugraben.</translation>
    </message>
</context>
<context>
    <name>t7::DrawnRegion</name>
    <message>
        <source>Nothing to draw here: press Home to reset the view</source>
        <translation>Hier gibt es nichts zu zeichnen: Pos1 setzt die Ansicht zurück</translation>
    </message>
    <message>
        <source>Nothing to draw here: the camera is off the map; click the Mini Map or use the arrow keys to go back</source>
        <translation>Hier gibt es nichts zu zeichnen: Die Kamera steht außerhalb der Karte; klicken Sie in die Minikarte oder kehren Sie mit den Pfeiltasten zurück</translation>
    </message>
</context>
<context>
    <name>t7::EditHistory</name>
    <message>
        <source>Cube Edit</source>
        <translation>Würfel bearbeiten</translation>
    </message>
    <message>
        <source>Auto Slope</source>
        <translation>Automatische Schräge</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move Object</source>
        <translation>Objekt verschieben</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Auto hinzufügen</translation>
    </message>
    <message>
        <source>Add Object</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Texture Change</source>
        <translation>Texturänderung</translation>
    </message>
    <message>
        <source>Fix Problem</source>
        <translation>Problem beheben</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Build Up</source>
        <translation>Aufbauen</translation>
    </message>
    <message>
        <source>Dig Down</source>
        <translation>Abgraben</translation>
    </message>
    <message>
        <source>Replace Tiles</source>
        <translation>Kacheln ersetzen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>t7::ExportCommand</name>
    <message>
        <source>There was an error exporting the map!</source>
        <translation>Beim Exportieren der Karte ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The file name must end in .glb, .gltf or .obj.</source>
        <translation>Der Dateiname muss auf .glb, .gltf oder .obj enden.</translation>
    </message>
</context>
<context>
    <name>t7::FileFilters</name>
    <message>
        <source>Zant map files</source>
        <translation>Zant-Kartendateien</translation>
    </message>
    <message>
        <source>T7 map files</source>
        <translation>T7-Kartendateien</translation>
    </message>
    <message>
        <source>Style Files</source>
        <translation>Stildateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Binary glTF files</source>
        <translation>Binäre glTF-Dateien</translation>
    </message>
    <message>
        <source>glTF files</source>
        <translation>glTF-Dateien</translation>
    </message>
    <message>
        <source>Wavefront OBJ files</source>
        <translation>Wavefront-OBJ-Dateien</translation>
    </message>
</context>
<context>
    <name>t7::HelpWindow</name>
    <message>
        <source>Opening a map</source>
        <translation>Eine Karte öffnen</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Making a new map</source>
        <translation>Eine neue Karte anlegen</translation>
    </message>
    <message>
        <source>Moving around the map</source>
        <translation>Auf der Karte bewegen</translation>
    </message>
    <message>
        <source>Layers and objects on screen</source>
        <translation>Ebenen und Objekte auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Selecting cubes</source>
        <translation>Würfel auswählen</translation>
    </message>
    <message>
        <source>Changing a texture</source>
        <translation>Eine Textur ändern</translation>
    </message>
    <message>
        <source>The Cube Edit window</source>
        <translation>Das Fenster „Würfel bearbeiten“</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>Kopieren und Einfügen</translation>
    </message>
    <message>
        <source>Editing objects and cars</source>
        <translation>Objekte und Autos bearbeiten</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Rückgängig und Wiederholen</translation>
    </message>
    <message>
        <source>Recovering unsaved changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>The Mini-Map</source>
        <translation>Die Minikarte</translation>
    </message>
    <message>
        <source>The Selector</source>
        <translation>Das Auswahlfenster</translation>
    </message>
    <message>
        <source>Toolbar buttons</source>
        <translation>Schaltflächen der Symbolleisten</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Direkthilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>T7Win Help</source>
        <translation>T7Win-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exporting a 3D model</source>
        <translation>Ein 3D-Modell exportieren</translation>
    </message>
    <message>
        <source>Map Problems</source>
        <translation>Kartenprobleme</translation>
    </message>
    <message>
        <source>Paint Mode</source>
        <translation>Malmodus</translation>
    </message>
    <message>
        <source>The Tiles window</source>
        <translation>Das Fenster Kacheln</translation>
    </message>
    <message>
        <source>Find and Replace Tiles</source>
        <translation>Kacheln suchen und ersetzen</translation>
    </message>
    <message>
        <source>Build Up and Dig Down</source>
        <translation>Aufbauen und Abgraben</translation>
    </message>
    <message>
        <source>Auto Slope</source>
        <translation>Automatische Schräge</translation>
    </message>
    <message>
        <source>Maps changed by another program</source>
        <translation>Von einem anderen Programm geänderte Karten</translation>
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
        <translation>Öffnen Sie zum Einstieg eine Karte mit dem Befehl „Öffnen“ im Menü „Datei“.  Die Zant-Karten liegen im Ordner ZANTDATA in Ihrem Zant-Ordner.

Texturen ändern Sie mit einem Rechtsklick darauf, die eigentliche Bearbeitung geschieht aber im Fenster „Würfel bearbeiten“.

Um mehrere Würfel auszuwählen, ziehen Sie mit der linken Maustaste im Hauptfenster.

Jede Änderung lässt sich mit „Rückgängig“ (Strg+Z) im Menü „Bearbeiten“ zurücknehmen und mit „Wiederholen“ (Strg+Y) erneut ausführen. Solange eine Karte ungespeicherte Änderungen hat, bewahrt T7Win eine Kopie davon auf; wird es nicht ordnungsgemäß beendet, bietet es beim nächsten Start an, sie wiederherzustellen.

Viel Spaß!</translation>
    </message>
    <message>
        <source>When you save a map with a .CMP extension, T7 has to compress it so it can be used in Zant.
On complex maps this can be a very tedious wait.

Saving maps with an .T7 extension uses a much quicker save format, but these maps won&apos;t load into Zant.

NB:  You need to type the name *and* extension into the dialogue box, and the &quot;Save As Type&quot; you choose at the bottom won&apos;t make any difference to the save.</source>
        <translation>Wenn Sie eine Karte mit der Endung .CMP speichern, muss T7 sie komprimieren, damit Zant sie verwenden kann.
Bei aufwendigen Karten kann das eine sehr lange Wartezeit bedeuten.

Karten mit der Endung .T7 werden in einem viel schnelleren Format gespeichert, lassen sich aber nicht in Zant laden.

Hinweis:  Geben Sie im Dialog den Namen *und* die Endung ein; der unten gewählte „Dateityp“ hat keinen Einfluss darauf, wie gespeichert wird.</translation>
    </message>
    <message>
        <source>The Mini-Map shows you an overall view of the city you are editing.

You can left click on the map to display that section in the main window.</source>
        <translation>Die Minikarte zeigt Ihnen einen Überblick über die Stadt, die Sie bearbeiten.

Mit einem Linksklick auf die Karte zeigen Sie diesen Ausschnitt im Hauptfenster.</translation>
    </message>
    <message>
        <source>The cube edit dialogue allows you to change the properties of the selected cubes.

If you select multiple cubes with different settings for a certain property, that property will be displayed as a greyed checkbox or &quot;unchanged&quot;.

If you wish to change that property for the whole of the selection, go ahead.  If you wish to leave that property alone, leave it greyed or &quot;unchanged&quot;.

Be sure to press Apply when you have made some changes, before you change your selection.  Each Apply can be taken back with Undo on the Edit menu.

You can rotate the displayed cube by left-clicking and dragging, and you can change textures by right-clicking (even on blank sides).

Damn that&apos;s complicated :)</source>
        <translation>Im Fenster „Würfel bearbeiten“ ändern Sie die Eigenschaften der ausgewählten Würfel.

Wählen Sie mehrere Würfel aus, die sich in einer Eigenschaft unterscheiden, wird diese Eigenschaft als grau gefülltes Kästchen oder als „unverändert“ angezeigt.

Wollen Sie diese Eigenschaft für die ganze Auswahl ändern, nur zu.  Soll sie bleiben, wie sie ist, lassen Sie sie grau oder „unverändert“.

Drücken Sie nach Ihren Änderungen unbedingt „Übernehmen“, bevor Sie die Auswahl ändern.  Jedes Übernehmen lässt sich mit „Rückgängig“ im Menü „Bearbeiten“ zurücknehmen.

Den gezeigten Würfel drehen Sie durch Ziehen mit der linken Maustaste, und Texturen ändern Sie mit einem Rechtsklick (auch auf leeren Seiten).

Mann, ist das kompliziert :)</translation>
    </message>
    <message>
        <source>When you are in object editing mode you can left-click and drag objects around
Also, with the left mouse button down on an object:
    Hold the shift key and move the mouse to rotate.
    Hold the control key and move the mouse to move the object up and down.

Right click on an object for a menu with more commands.
Right click anywhere on a cube to add a new object there.</source>
        <translation>In der Objektbearbeitung können Sie Objekte mit der linken Maustaste anklicken und verschieben.
Außerdem, mit gedrückter linker Maustaste auf einem Objekt:
    Halten Sie die Umschalttaste und bewegen Sie die Maus, um es zu drehen.
    Halten Sie die Strg-Taste und bewegen Sie die Maus, um das Objekt anzuheben oder abzusenken.

Ein Rechtsklick auf ein Objekt öffnet ein Menü mit weiteren Befehlen.
Ein Rechtsklick irgendwo auf einen Würfel fügt dort ein neues Objekt hinzu.</translation>
    </message>
    <message>
        <source>The selector dialog shows you were the selection of cubes starts and ends.

It is easiest to select cubes by clicking and dragging in the main window, but you can alter your selection from here too.

Remember that higher Z numbers mean lower down.

A &quot;Selection Start&quot; value typed beyond its &quot;Selection End&quot; value takes the end along with it, and an end typed before its start takes the start.</source>
        <translation>Das Auswahlfenster zeigt Ihnen, wo die Auswahl der Würfel beginnt und endet.

Am einfachsten wählen Sie Würfel durch Klicken und Ziehen im Hauptfenster aus, Sie können Ihre Auswahl aber auch hier ändern.

Denken Sie daran: Höhere Z-Werte liegen weiter unten.

Ein eingegebener Wert für den „Auswahlbeginn“, der über das „Auswahlende“ hinausgeht, nimmt das Ende mit, und ein eingegebenes Ende vor dem Beginn nimmt den Beginn mit.</translation>
    </message>
</context>
<context>
    <name>t7::MapChecker</name>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>t7::MapClipboard</name>
    <message>
        <source>No selection to copy!</source>
        <translation>Keine Auswahl zum Kopieren!</translation>
    </message>
    <message>
        <source>Error: Could not allocate memory for clipboard!</source>
        <translation>Fehler: Für die Zwischenablage konnte kein Speicher belegt werden!</translation>
    </message>
    <message>
        <source>Error: Cannot open the Clipboard!</source>
        <translation>Fehler: Die Zwischenablage lässt sich nicht öffnen!</translation>
    </message>
    <message>
        <source>Error: Cannot empty the Clipboard!</source>
        <translation>Fehler: Die Zwischenablage lässt sich nicht leeren!</translation>
    </message>
    <message>
        <source>Error: Unable to set Clipboard data</source>
        <translation>Fehler: Die Daten lassen sich nicht in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Error: No map data on the clipboard.</source>
        <translation>Fehler: In der Zwischenablage liegen keine Kartendaten.</translation>
    </message>
</context>
<context>
    <name>t7::MapDocument</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>There was an error loading %1!</source>
        <translation>Beim Laden von %1 ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>There was an error saving the map!</source>
        <translation>Beim Speichern der Karte ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>There was an error loading the style file %1 - Do you want to select another?</source>
        <translation>Beim Laden der Stildatei %1 ist ein Fehler aufgetreten – möchten Sie eine andere auswählen?</translation>
    </message>
    <message>
        <source>Saving Complete
Time: %1 seconds</source>
        <translation>Speichern abgeschlossen
Dauer: %1 Sekunden</translation>
    </message>
    <message>
        <source>The style file %1 is not in this folder. Copy it here so that the map opens with it?</source>
        <translation>Die Stildatei %1 liegt nicht in diesem Ordner. Hierher kopieren, damit die Karte mit ihr öffnet?</translation>
    </message>
    <message>
        <source>There was an error copying the style file to %1!</source>
        <translation>Beim Kopieren der Stildatei nach %1 ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened here. Overwrite it?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet wurde. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Reload it? Your changes here would be lost.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden? Ihre Änderungen hier gingen verloren.</translation>
    </message>
</context>
<context>
    <name>t7::MapProblem</name>
    <message>
        <source>it has no lid tiles</source>
        <translation>er hat keine Deckelkacheln</translation>
    </message>
    <message>
        <source>its lid tiles are numbered 0 to %1</source>
        <translation>seine Deckelkacheln sind von 0 bis %1 nummeriert</translation>
    </message>
    <message>
        <source>it has no side tiles</source>
        <translation>er hat keine Seitenkacheln</translation>
    </message>
    <message>
        <source>its side tiles are numbered 0 to %1</source>
        <translation>seine Seitenkacheln sind von 0 bis %1 nummeriert</translation>
    </message>
    <message>
        <source>it has no object types</source>
        <translation>er hat keine Objekttypen</translation>
    </message>
    <message>
        <source>its object types are numbered 0 to %1</source>
        <translation>seine Objekttypen sind von 0 bis %1 nummeriert</translation>
    </message>
    <message>
        <source>left</source>
        <translation>linke</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechte</translation>
    </message>
    <message>
        <source>top</source>
        <translation>obere</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>untere</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>The style has no lid tile %1: %2.</source>
        <translation>Der Stil hat keine Deckelkachel %1: %2.</translation>
    </message>
    <message>
        <source>The style has no side tile %1 for the %2 face: %3.</source>
        <translation>Der Stil hat keine Seitenkachel %1 für die %2 Fläche: %3.</translation>
    </message>
    <message>
        <source>The style has no object type %1: %2.</source>
        <translation>Der Stil hat keinen Objekttyp %1: %2.</translation>
    </message>
    <message>
        <source>The style has no car of model %1: the car is kept, but not drawn.</source>
        <translation>Der Stil hat kein Auto des Modells %1: Das Auto bleibt erhalten, wird aber nicht gezeichnet.</translation>
    </message>
    <message>
        <source>The car stands outside the map, at %1: x and y must be below %2 and z below %3.</source>
        <translation>Das Auto steht außerhalb der Karte, bei %1: x und y müssen unter %2 liegen und z unter %3.</translation>
    </message>
    <message>
        <source>The object stands outside the map, at %1: x and y must be below %2 and z below %3.</source>
        <translation>Das Objekt steht außerhalb der Karte, bei %1: x und y müssen unter %2 liegen und z unter %3.</translation>
    </message>
    <message>
        <source>The car lies inside the building block at %1.</source>
        <translation>Das Auto liegt im Gebäudeblock bei %1.</translation>
    </message>
    <message>
        <source>The object lies inside the building block at %1.</source>
        <translation>Das Objekt liegt im Gebäudeblock bei %1.</translation>
    </message>
    <message>
        <source>Slope %1 has no shape: slopes go up to %2.</source>
        <translation>Neigung %1 hat keine Form: Die Neigungen reichen bis %2.</translation>
    </message>
    <message>
        <source>Block type %1 has no name: block types go up to %2 (Building).</source>
        <translation>Blocktyp %1 hat keinen Namen: Die Blocktypen reichen bis %2 (Gebäude).</translation>
    </message>
    <message>
        <source>The car is the same in all 14 bytes as object %1.</source>
        <translation>Das Auto gleicht in allen 14 Bytes dem Objekt %1.</translation>
    </message>
    <message>
        <source>The object is the same in all 14 bytes as object %1.</source>
        <translation>Das Objekt gleicht in allen 14 Bytes dem Objekt %1.</translation>
    </message>
</context>
<context>
    <name>t7::MapProblems</name>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
</context>
<context>
    <name>t7::MapProblemsModel</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>t7::MultipleTexturesPicture</name>
    <message>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
</context>
<context>
    <name>t7::ObjectDlgBase</name>
    <message>
        <source>Model %1 is not in this style; it is kept unchanged.</source>
        <translation>Modell %1 gibt es in diesem Stil nicht; es bleibt unverändert.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number between 0 and 360.</source>
        <translation>Bitte eine Zahl zwischen 0 und 360 eingeben.</translation>
    </message>
</context>
<context>
    <name>t7::ObjectList</name>
    <message>
        <source>off the map</source>
        <translation>außerhalb der Karte</translation>
    </message>
    <message>
        <source>on cube %1, %2, %3</source>
        <translation>auf Würfel %1, %2, %3</translation>
    </message>
    <message>
        <source>cube %1, %2, %3</source>
        <translation>Würfel %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>t7::PaintGestures</name>
    <message>
        <source>Picked lid tile %1</source>
        <translation>Deckelkachel %1 aufgenommen</translation>
    </message>
    <message>
        <source>Picked side tile %1</source>
        <translation>Seitenkachel %1 aufgenommen</translation>
    </message>
</context>
<context>
    <name>t7::PointerStatus</name>
    <message>
        <source>type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>x %1, y %2, z %3: %4, lid %5, slope %6</source>
        <translation>x %1, y %2, z %3: %4, Deckel %5, Neigung %6</translation>
    </message>
    <message>
        <source>Car %1: type %2 at %3, %4, %5, rotation %6</source>
        <translation>Auto %1: Typ %2 bei %3, %4, %5, Drehung %6</translation>
    </message>
    <message>
        <source>Object %1: type %2 at %3, %4, %5, rotation %6</source>
        <translation>Objekt %1: Typ %2 bei %3, %4, %5, Drehung %6</translation>
    </message>
</context>
<context>
    <name>t7::ProgressSink</name>
    <message>
        <source>Writing to disk!</source>
        <translation>Wird auf die Platte geschrieben!</translation>
    </message>
    <message>
        <source>Creating unique blocks...</source>
        <translation>Einmalige Blöcke werden gebildet...</translation>
    </message>
    <message>
        <source>Folding identical columns...</source>
        <translation>Gleiche Säulen werden zusammengefasst...</translation>
    </message>
</context>
<context>
    <name>t7::QtDocumentUi</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
</context>
<context>
    <name>t7::RecoveryKeeper</name>
    <message>
        <source>T7Win was not shut down properly. Recover %1 from %2?</source>
        <translation>T7Win wurde nicht ordnungsgemäß beendet. %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Recovery copies cannot be written to %1: %2. Save your work to keep it safe.</source>
        <translation>Wiederherstellungskopien lassen sich nicht nach %1 schreiben: %2. Speichern Sie Ihre Arbeit, um sie zu sichern.</translation>
    </message>
    <message>
        <source>the unsaved changes to %1</source>
        <translation>Die ungespeicherten Änderungen an %1</translation>
    </message>
    <message>
        <source>a map with unsaved changes</source>
        <translation>Eine Karte mit ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>a map with unsaved changes to %1</source>
        <translation>Eine Karte mit ungespeicherten Änderungen an %1</translation>
    </message>
    <message>
        <source>

%1 has been changed by another program since it was opened.</source>
        <translation>

%1 wurde von einem anderen Programm geändert, seit es geöffnet wurde.</translation>
    </message>
    <message>
        <source>

%1 no longer exists.</source>
        <translation>

%1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>A recovery copy from %1 cannot be read: %2. It is kept as %3.</source>
        <translation>Eine Wiederherstellungskopie vom %1 lässt sich nicht lesen: %2. Sie bleibt als %3 erhalten.</translation>
    </message>
    <message>
        <source>A recovery copy of %1 from %2 cannot be read: %3. It is kept as %4.</source>
        <translation>Eine Wiederherstellungskopie von %1 vom %2 lässt sich nicht lesen: %3. Sie bleibt als %4 erhalten.</translation>
    </message>
</context>
<context>
    <name>t7::StyleMessages</name>
    <message>
        <source>1 more problem in this style file</source>
        <translation>1 weiteres Problem in dieser Stildatei</translation>
    </message>
    <message>
        <source>%1 more problems in this style file</source>
        <translation>%1 weitere Probleme in dieser Stildatei</translation>
    </message>
</context>
<context>
    <name>t7::TileReplace</name>
    <message>
        <source>1 face</source>
        <translation>1 Fläche</translation>
    </message>
    <message>
        <source>%1 faces</source>
        <translation>%1 Flächen</translation>
    </message>
    <message>
        <source>1 cube</source>
        <translation>1 Würfel</translation>
    </message>
    <message>
        <source>%1 cubes</source>
        <translation>%1 Würfeln</translation>
    </message>
    <message>
        <source>%1 changed in %2</source>
        <translation>%1 in %2 geändert</translation>
    </message>
</context>
<context>
    <name>t7::TitlePicture</name>
    <message>
        <source>City map editor for Zant</source>
        <translation>Stadtkarten-Editor für Zant</translation>
    </message>
</context>
</TS>
