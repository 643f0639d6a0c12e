<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>%1 bytes of %2 reached the disk.</source>
        <translation>Nur %1 von %2 Bytes wurden auf den Datenträger geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is a folder.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. Es handelt sich um einen Ordner.</translation>
    </message>
    <message>
        <source>Cannot create a new file beside &quot;%1&quot;.</source>
        <translation>Neben „%1“ kann keine neue Datei angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot replace file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht ersetzt werden. %2</translation>
    </message>
</context>
<context>
    <name>BitmapDecoder</name>
    <message>
        <source>The bitmap is truncated.</source>
        <translation>Die Bitmap ist unvollständig.</translation>
    </message>
    <message>
        <source>The bitmap has an unknown header size (%1 bytes).</source>
        <translation>Die Bitmap hat eine unbekannte Kopfgröße (%1 Bytes).</translation>
    </message>
    <message>
        <source>The bitmap has no pixels (%1 x %2).</source>
        <translation>Die Bitmap hat keine Pixel (%1 x %2).</translation>
    </message>
    <message>
        <source>The bitmap uses OS/2 Huffman or RLE24 compression, which is not read here.</source>
        <translation>Die Bitmap verwendet OS/2-Huffman- oder RLE24-Komprimierung, die hier nicht gelesen wird.</translation>
    </message>
    <message>
        <source>The bitmap holds a JPEG or PNG picture, which is not read here.</source>
        <translation>Die Bitmap enthält ein JPEG- oder PNG-Bild, das hier nicht gelesen wird.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported depth of %1 bits.</source>
        <translation>Die Bitmap hat eine nicht unterstützte Farbtiefe von %1 Bit.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported compression (%1) for %2 bits.</source>
        <translation>Die Bitmap hat eine nicht unterstützte Komprimierung (%1) für %2 Bit.</translation>
    </message>
    <message>
        <source>The bitmap has no colour table.</source>
        <translation>Die Bitmap hat keine Farbtabelle.</translation>
    </message>
    <message>
        <source>The bitmap is too large (%1 x %2 pixels).</source>
        <translation>Die Bitmap ist zu groß (%1 x %2 Pixel).</translation>
    </message>
    <message>
        <source>There is not enough memory for the bitmap (%1 x %2 pixels).</source>
        <translation>Nicht genügend Arbeitsspeicher für die Bitmap (%1 x %2 Pixel).</translation>
    </message>
    <message>
        <source>The bitmap claims %1 x %2 pixels, too large for its %3 bytes of compressed pixels.</source>
        <translation>Die Bitmap gibt %1 x %2 Pixel an, zu viele für ihre %3 Bytes komprimierter Pixel.</translation>
    </message>
    <message>
        <source>The icon image is compressed, which icons cannot be.</source>
        <translation>Das Symbolbild ist komprimiert, was bei Symbolen nicht möglich ist.</translation>
    </message>
    <message>
        <source>This is not a BMP file.</source>
        <translation>Dies ist keine BMP-Datei.</translation>
    </message>
    <message>
        <source>This is not an icon file.</source>
        <translation>Dies ist keine Symboldatei.</translation>
    </message>
    <message>
        <source>The icon directory is truncated.</source>
        <translation>Das Symbolverzeichnis ist unvollständig.</translation>
    </message>
    <message>
        <source>An icon image lies outside the file.</source>
        <translation>Ein Symbolbild liegt außerhalb der Datei.</translation>
    </message>
    <message>
        <source>An icon image is a damaged PNG picture.</source>
        <translation>Ein Symbolbild ist ein beschädigtes PNG-Bild.</translation>
    </message>
    <message>
        <source>The icon&apos;s images are too large together.</source>
        <translation>Die Bilder des Symbols sind zusammen zu groß.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Cannot write the picture as a bitmap.</source>
        <translation>Das Bild kann nicht als Bitmap geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>BmpWriter</name>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the picture is empty</source>
        <translation>Nichts in „%1“ zu schreiben: Das Bild ist leer</translation>
    </message>
    <message>
        <source>The picture is too large for the BMP file &quot;%1&quot;</source>
        <translation>Das Bild ist zu groß für die BMP-Datei „%1“</translation>
    </message>
    <message>
        <source>Cannot create BMP file &quot;%1&quot;: %2</source>
        <translation>Die BMP-Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write BMP file &quot;%1&quot;: %2</source>
        <translation>Die BMP-Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>This page was printed with a shift of %1 to the right and %2 down.</source>
        <translation>Diese Seite wurde um %1 nach rechts und %2 nach unten verschoben gedruckt.</translation>
    </message>
    <message>
        <source>This page was printed without a shift.</source>
        <translation>Diese Seite wurde ohne Verschiebung gedruckt.</translation>
    </message>
    <message>
        <source>Print position calibration

On a correct print, the centre of each cross lies exactly 10 mm and 20 mm from the top and the left edge of the sheet, and both rulers start at 0 on the edge.

With a ruler, measure from the left edge of the sheet to the centre of the 10 mm cross. If it is more than 10 mm, the printer prints too far to the right: enter the difference as a negative horizontal shift (11.5 mm measured: enter -1.5). If it is less, enter the difference as a positive shift (8.7 mm measured: enter +1.3). Measure from the top edge in the same way for the vertical shift: too far down, negative; too far up, positive. Add the value to the shift already entered.

%1 Print this page again to check the correction.</source>
        <translation>Kalibrierung der Druckposition

Bei einem korrekten Druck liegt die Mitte jedes Kreuzes genau 10 mm und 20 mm vom oberen und vom linken Blattrand entfernt, und beide Lineale beginnen am Rand bei 0.

Messen Sie mit einem Lineal vom linken Blattrand bis zur Mitte des 10-mm-Kreuzes. Sind es mehr als 10 mm, druckt der Drucker zu weit rechts: Geben Sie die Differenz als negative waagerechte Verschiebung ein (11,5 mm gemessen: -1,5 eingeben). Sind es weniger, geben Sie die Differenz als positive Verschiebung ein (8,7 mm gemessen: +1,3 eingeben). Messen Sie für die senkrechte Verschiebung ebenso vom oberen Rand: zu weit unten, negativ; zu weit oben, positiv. Addieren Sie den Wert zur bereits eingegebenen Verschiebung.

%1 Drucken Sie diese Seite erneut, um die Korrektur zu prüfen.</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>Picture Change</source>
        <translation>Bildänderung</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatierung</translation>
    </message>
</context>
<context>
    <name>CardDocument</name>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>Das Bild dieses Rahmens, „%1“, liegt nicht im Ordner der Karte und kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The recovery copy of &quot;%1&quot; has no card record.</source>
        <translation>Die Wiederherstellungskopie von „%1“ enthält keinen Kartendatensatz.</translation>
    </message>
    <message>
        <source>The card in &quot;%1&quot; could not be opened; its recovery copy is kept.</source>
        <translation>Die Karte in „%1“ konnte nicht geöffnet werden; ihre Wiederherstellungskopie bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>A PNG picture is written at %1 to %2 pixels per inch, not %3</source>
        <translation>Ein PNG-Bild wird mit %1 bis %2 Pixeln pro Zoll geschrieben, nicht mit %3</translation>
    </message>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the card is empty</source>
        <translation>Nichts in „%1“ zu schreiben: Die Karte ist leer</translation>
    </message>
    <message>
        <source>The card is too large to write as &quot;%1&quot; at %2 pixels per inch</source>
        <translation>Die Karte ist zu groß, um sie mit %2 Pixeln pro Zoll als „%1“ zu schreiben</translation>
    </message>
    <message>
        <source>Cannot create PNG file &quot;%1&quot;: %2</source>
        <translation>Die PNG-Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>das Bild konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write PNG file &quot;%1&quot;: %2</source>
        <translation>Die PNG-Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create PDF file &quot;%1&quot;: %2</source>
        <translation>Die PDF-Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;</source>
        <translation>Die PDF-Datei „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2</source>
        <translation>Die PDF-Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>The file &quot;%1&quot; leads out of the card&apos;s folder; it is not read.</source>
        <translation>Die Datei „%1“ führt aus dem Ordner der Karte hinaus und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
</context>
<context>
    <name>CardMover</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>„%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be copied to &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht nach „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was copied, but cannot be removed from the program folder.</source>
        <translation>„%1“ wurde kopiert, kann aber nicht aus dem Programmordner entfernt werden.</translation>
    </message>
</context>
<context>
    <name>CardRecovery</name>
    <message>
        <source>The recovery copy &quot;%1&quot; is damaged (%2).</source>
        <translation>Die Wiederherstellungskopie „%1“ ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot read the recovery copy &quot;%1&quot;. %2</source>
        <translation>Die Wiederherstellungskopie „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>keine Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>its check sum does not match</source>
        <translation>die Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>der Kopf kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>sie ist unvollständig</translation>
    </message>
    <message>
        <source>it names a file outside its card folder</source>
        <translation>sie nennt eine Datei außerhalb ihres Kartenordners</translation>
    </message>
    <message>
        <source>it has data after its files</source>
        <translation>nach ihren Dateien folgen weitere Daten</translation>
    </message>
</context>
<context>
    <name>CardRenderer</name>
    <message>
        <source>The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.</source>
        <translation>Die Karte ist %1 x %2 Pixel groß, größer als eine Karte sein kann; ihre Kartendatei ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>FileSetWriter</name>
    <message>
        <source>Cannot remove &quot;%1&quot;, which is in the way of the card&apos;s files.</source>
        <translation>„%1“ steht den Dateien der Karte im Weg und kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name of the folder.</source>
        <translation>„%1“ ist kein Dateiname innerhalb des Ordners.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>FramePictureDialog</name>
    <message>
        <source>Select a Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Select Image and Process</source>
        <translation>Bild auswählen und bearbeiten</translation>
    </message>
    <message>
        <source>If Your just want to use a part of your picture, use Crop</source>
        <translation>Wenn Sie nur einen Teil Ihres Bildes verwenden möchten, schneiden Sie es zu</translation>
    </message>
    <message>
        <source>Select My Own Image</source>
        <translation>Eigenes Bild wählen</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Load Image: </source>
        <translation>Bild laden: </translation>
    </message>
    <message>
        <source>Error:</source>
        <translation> Fehler: </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>No Image select</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
    <message>
        <source>Please retry!</source>
        <translation>Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Use the Image?</source>
        <translation>Dieses Bild verwenden?</translation>
    </message>
    <message>
        <source>Please make sure</source>
        <translation>Bitte bestätigen</translation>
    </message>
    <message>
        <source>There is no picture to use. Please select an image first.</source>
        <translation>Es gibt kein Bild zum Verwenden. Bitte wählen Sie zuerst ein Bild aus.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The picture to put in the frame; drag the crop outline to use a part of it</source>
        <translation>Das Bild für den Rahmen; ziehen Sie den Zuschnittrahmen, um nur einen Teil zu verwenden</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Verkleinern (Strg+-)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>The whole picture (Ctrl+0)</source>
        <translation>Das ganze Bild (Strg+0)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Vergrößern (Strg++)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Turn a quarter to the left</source>
        <translation>Um eine Vierteldrehung nach links drehen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Mirror left to right</source>
        <translation>Links und rechts vertauschen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Turn a quarter to the right</source>
        <translation>Um eine Vierteldrehung nach rechts drehen</translation>
    </message>
    <message>
        <source>Crop to the frame&apos;s shape</source>
        <translation>In Form des Rahmens zuschneiden</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
</context>
<context>
    <name>HeifDecoder</name>
    <message>
        <source>There is not enough memory for the picture.</source>
        <translation>Nicht genügend Arbeitsspeicher für das Bild.</translation>
    </message>
    <message>
        <source>This is not a HEIF picture, or it is damaged</source>
        <translation>Dies ist kein HEIF-Bild, oder es ist beschädigt</translation>
    </message>
    <message>
        <source>The HEIF file has no picture</source>
        <translation>Die HEIF-Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel).</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged</source>
        <translation>Das HEIF-Bild ist beschädigt</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged (no pixels).</source>
        <translation>Das HEIF-Bild ist beschädigt (keine Pixel).</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Nicht genügend Arbeitsspeicher für das Bild (%1 x %2 Pixel).</translation>
    </message>
</context>
<context>
    <name>ImageConvert</name>
    <message>
        <source>Cannot open BMP file &quot;%1&quot;: %2</source>
        <translation>Die BMP-Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BMP file</source>
        <translation>„%1“ ist keine BMP-Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an uncompressed 24-bit BMP file</source>
        <translation>„%1“ ist keine unkomprimierte 24-Bit-BMP-Datei</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; has an unsupported size %2 x %3</source>
        <translation>Die BMP-Datei „%1“ hat eine nicht unterstützte Größe von %2 x %3</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; is truncated</source>
        <translation>Die BMP-Datei „%1“ ist unvollständig</translation>
    </message>
    <message>
        <source>Cannot read BMP file &quot;%1&quot;: %2</source>
        <translation>Die BMP-Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create JPEG file &quot;%1&quot;: %2</source>
        <translation>Die JPEG-Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The writing of JPEG file &quot;%1&quot; was cancelled</source>
        <translation>Das Schreiben der JPEG-Datei „%1“ wurde abgebrochen</translation>
    </message>
    <message>
        <source>Cannot write JPEG file &quot;%1&quot;: %2</source>
        <translation>Die JPEG-Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>JPEG quality level %1 is out of range 0 to %2</source>
        <translation>Die JPEG-Qualitätsstufe %1 liegt außerhalb des Bereichs 0 bis %2</translation>
    </message>
    <message>
        <source>The picture for JPEG file &quot;%1&quot; is empty or larger than a JPEG can be</source>
        <translation>Das Bild für die JPEG-Datei „%1“ ist leer oder größer, als ein JPEG sein kann</translation>
    </message>
</context>
<context>
    <name>InstallRegistry</name>
    <message>
        <source>Cannot write %1 in %2.</source>
        <translation>%1 kann nicht in %2 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>This is not a JPEG picture, or it is damaged (%1).</source>
        <translation>Dies ist kein JPEG-Bild, oder es ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel).</translation>
    </message>
    <message>
        <source>The picture claims %1 x %2 pixels, too many for its %3 bytes.</source>
        <translation>Das Bild gibt %1 x %2 Pixel an, zu viele für seine %3 Bytes.</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>Der gewünschte Teil des Bildes liegt außerhalb davon.</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Nicht genügend Arbeitsspeicher für das Bild (%1 x %2 Pixel).</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged (%1).</source>
        <translation>Das JPEG-Bild ist beschädigt (%1).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create a new card</source>
        <translation>Neue Karte erstellen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open existing card</source>
        <translation>Vorhandene Karte öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Karte speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save as bitmap or jpg</source>
        <translation>Als Bitmap oder JPG speichern</translation>
    </message>
    <message>
        <source>Paper Set</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Need Help?</source>
        <translation>Brauchen Sie Hilfe?</translation>
    </message>
    <message>
        <source>Click Here to change  Picture </source>
        <translation>Hier klicken, um das Bild zu ändern</translation>
    </message>
    <message>
        <source>Please Create a new card or open a card first!</source>
        <translation>Bitte erstellen Sie zuerst eine neue Karte oder öffnen Sie eine Karte!</translation>
    </message>
    <message>
        <source>Sorry, the Card File is error!</source>
        <translation>Die Kartendatei ist leider fehlerhaft!</translation>
    </message>
    <message>
        <source>Quillo Card (*.crd)</source>
        <translation>Quillo Card (*.crd)</translation>
    </message>
    <message>
        <source>Are you sure to Exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Save the Card?</source>
        <translation>Karte speichern?</translation>
    </message>
    <message>
        <source>Please Make sure.</source>
        <translation>Bitte bestätigen.</translation>
    </message>
    <message>
        <source>Save Error, Please contact technical support or retry later!</source>
        <translation>Fehler beim Speichern. Bitte wenden Sie sich an den technischen Support oder versuchen Sie es später erneut!</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;JPEG Image File (*.jpg);;PDF document (*.pdf);;PNG picture (*.png)</source>
        <translation>Bitmaps (*.bmp);;JPEG-Bilddatei (*.jpg);;PDF-Dokument (*.pdf);;PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Resolution of the PNG picture (pixels per inch):</source>
        <translation>Auflösung des PNG-Bildes (Pixel pro Zoll):</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>Das Bild dieses Rahmens, „%1“, liegt nicht im Ordner der Karte und kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Paper Change</source>
        <translation>Papierwechsel</translation>
    </message>
    <message>
        <source>Saved OK!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source> Unsaved changes cannot be kept for recovery; please save the card.</source>
        <translation> Nicht gespeicherte Änderungen können nicht für eine Wiederherstellung aufbewahrt werden; bitte speichern Sie die Karte.</translation>
    </message>
    <message>
        <source> It was not restored and has been set aside as &quot;%1&quot;.</source>
        <translation> Sie wurde nicht wiederhergestellt und als „%1“ beiseitegelegt.</translation>
    </message>
    <message>
        <source>Unsaved changes were kept for the card in &quot;%1&quot;, which no longer exists. Delete these changes?</source>
        <translation>Für die Karte in „%1“, die nicht mehr existiert, wurden nicht gespeicherte Änderungen aufbewahrt. Diese Änderungen löschen?</translation>
    </message>
    <message>
        <source>Recover Card</source>
        <translation>Karte wiederherstellen</translation>
    </message>
    <message>
        <source>Quillo Card was not closed properly. Restore the unsaved changes of the card in &quot;%1&quot;, as they were at %2?</source>
        <translation>Quillo Card wurde nicht ordnungsgemäß beendet. Die nicht gespeicherten Änderungen der Karte in „%1“ mit dem Stand von %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>The card being designed, with its picture frames and text boxes</source>
        <translation>Die Karte, die Sie gestalten, mit ihren Bilderrahmen und Textfeldern</translation>
    </message>
    <message>
        <source>Picture frame %1</source>
        <translation>Bilderrahmen %1</translation>
    </message>
    <message>
        <source>Select it to move or resize the frame; its button changes the picture</source>
        <translation>Auswählen, um den Rahmen zu verschieben oder seine Größe zu ändern; seine Schaltfläche ändert das Bild</translation>
    </message>
    <message>
        <source>A text of the card; select it to move or resize it, type to change it</source>
        <translation>Ein Text der Karte; auswählen, um ihn zu verschieben oder seine Größe zu ändern, tippen, um ihn zu ändern</translation>
    </message>
    <message>
        <source>Text box %1</source>
        <translation>Textfeld %1</translation>
    </message>
    <message>
        <source>Text box %1: %2</source>
        <translation>Textfeld %1: %2</translation>
    </message>
    <message>
        <source>Card view</source>
        <translation>Kartenansicht</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Als Vorlage speichern …</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of this card is not in the card&apos;s folder, so the card is shown without it.</source>
        <translation>Das Bild „%1“ dieser Karte liegt nicht im Ordner der Karte; die Karte wird ohne das Bild angezeigt.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the card.</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Karte zu zeichnen.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Recent cards (%1)</source>
        <translation>Zuletzt verwendete Karten (%1)</translation>
    </message>
    <message>
        <source>Opening the card…</source>
        <translation>Die Karte wird geöffnet …</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;…</source>
        <translation>„%1“ wird geschrieben …</translation>
    </message>
    <message>
        <source>Preparing the card for printing…</source>
        <translation>Die Karte wird für den Druck vorbereitet …</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is too large for a PNG picture of more than %2 pixels per inch.</source>
        <translation>Die Karte „%1“ ist zu groß für ein PNG-Bild mit mehr als %2 Pixeln pro Zoll.</translation>
    </message>
</context>
<context>
    <name>MetafilePlayer</name>
    <message>
        <source>The metafile is damaged: %1.</source>
        <translation>Die Metadatei ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile or enhanced metafile.</source>
        <translation>Die Datei ist keine Windows-Metadatei und keine erweiterte Metadatei.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: the file is too large.</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>der Kopf ist unvollständig</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>der Kopf nennt keine Bildgröße</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Nicht genügend Arbeitsspeicher für ein Bild von %1 x %2 Pixeln.</translation>
    </message>
    <message>
        <source>its last record is cut short</source>
        <translation>der letzte Datensatz ist unvollständig</translation>
    </message>
    <message>
        <source>a record has an impossible size</source>
        <translation>ein Datensatz hat eine unmögliche Größe</translation>
    </message>
    <message>
        <source>a record runs past the end of the file</source>
        <translation>ein Datensatz reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>it holds a second header</source>
        <translation>sie enthält einen zweiten Kopf</translation>
    </message>
</context>
<context>
    <name>NewCardDialog</name>
    <message>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Select A Template</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>Card Preview</source>
        <translation>Kartenvorschau</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot show the preview &quot;%1&quot;: %2</source>
        <translation>Die Vorschau „%1“ kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>Please Enter a Card Name</source>
        <translation>Bitte einen Kartennamen eingeben</translation>
    </message>
    <message>
        <source>Name your Calendar:</source>
        <translation>Name der Karte:</translation>
    </message>
    <message>
        <source>Sorry, a Card Name cannot hold \ or / or a drive, and cannot be . or .., please use another name</source>
        <translation>Ein Kartenname darf weder \ noch / noch ein Laufwerk enthalten und nicht . oder .. lauten. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Sorry, the Card Name is already exists, please use another name</source>
        <translation>Dieser Kartenname ist bereits vergeben. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Please select a template!</source>
        <translation>Bitte wählen Sie eine Vorlage aus!</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Sorry, copy error!</source>
        <translation>Beim Kopieren ist leider ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>OwnTemplateActions</name>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Es gibt bereits eine Vorlage „%1“; bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Name der Vorlage:</translation>
    </message>
    <message>
        <source>The card is kept as the template &quot;%1&quot; under My templates.</source>
        <translation>Die Karte ist jetzt als Vorlage „%1“ unter „Meine Vorlagen“ gespeichert.</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
</context>
<context>
    <name>PaperDialog</name>
    <message>
        <source>MM</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Pixes</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Geräteeinheiten</translation>
    </message>
    <message>
        <source>The card must be at least 1 pixel and at most 3000 mm wide and long, and small enough to draw on this screen. Please enter another width or length.</source>
        <translation>Die Karte muss mindestens 1 Pixel und höchstens 3000 mm breit und lang sein und klein genug, um auf diesem Bildschirm gezeichnet zu werden. Bitte geben Sie eine andere Breite oder Länge ein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Paper Set</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source> Paper Set</source>
        <translation> Papier</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Auto Adjust to fit the new Paper Size</source>
        <translation>Automatisch an das neue Papierformat anpassen</translation>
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
        <source>the value is too big!</source>
        <translation>Der Wert ist zu groß!</translation>
    </message>
    <message>
        <source>Paper settings</source>
        <translation>Papiereinstellungen</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
</context>
<context>
    <name>PaperRows</name>
    <message>
        <source>Default Paper 148x210mm</source>
        <translation>Standardpapier 148x210mm</translation>
    </message>
    <message>
        <source>Letter Size Paper 8.5*11 in</source>
        <translation>Letter-Papier 8.5*11 in</translation>
    </message>
    <message>
        <source>Legal Size Paper  8.5*14 in</source>
        <translation>Legal-Papier  8.5*14 in</translation>
    </message>
    <message>
        <source>Executive Size Paper 7.5*10 in</source>
        <translation>Executive-Papier 7.5*10 in</translation>
    </message>
    <message>
        <source>A5 Sheet: 148x210mm</source>
        <translation>A5-Blatt: 148x210mm</translation>
    </message>
    <message>
        <source>B5 Sheet: 182x257mm</source>
        <translation>B5-Blatt: 182x257mm</translation>
    </message>
    <message>
        <source>A6 Card(half-fold):148.5 x 210mm</source>
        <translation>A6-Karte (gefaltet): 148.5 x 210mm</translation>
    </message>
    <message>
        <source>Hagaki Card(half-fold):148x200mm</source>
        <translation>Hagaki-Karte (gefaltet): 148x200mm</translation>
    </message>
    <message>
        <source>Other Sheet1(half-fold):7x10 in</source>
        <translation>Anderes Blatt 1 (gefaltet): 7x10 in</translation>
    </message>
    <message>
        <source>Other Sheet2(half-fold):6x8 in</source>
        <translation>Anderes Blatt 2 (gefaltet): 6x8 in</translation>
    </message>
    <message>
        <source>My Own Paper Size</source>
        <translation>Eigenes Papierformat</translation>
    </message>
</context>
<context>
    <name>PdfPicturePage</name>
    <message>
        <source>a picture could not be written</source>
        <translation>ein Bild konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>sie konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>&quot;%1&quot; is not a picture that can be used: use one of %2.</source>
        <translation>„%1“ ist kein verwendbares Bild: Verwenden Sie eines von %2.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; does not exist.</source>
        <translation>Das Bild „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file is too large.</source>
        <translation>die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>This is not a %1 picture, or it is damaged.</source>
        <translation>Dies ist kein %1-Bild, oder es ist beschädigt.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel).</translation>
    </message>
    <message>
        <source>there is not enough memory for it.</source>
        <translation>dafür reicht der Arbeitsspeicher nicht.</translation>
    </message>
    <message>
        <source>it is none of the picture kinds that can be opened (%1).</source>
        <translation>es gehört zu keiner der Bildarten, die geöffnet werden können (%1).</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>HEIF pictures</source>
        <translation>HEIF-Bilder</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>WebP-Bilder</translation>
    </message>
    <message>
        <source>GIF pictures</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message>
        <source>TIFF pictures</source>
        <translation>TIFF-Bilder</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Symbole und Mauszeiger</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metadateien</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>Der gewünschte Teil des Bildes liegt außerhalb davon.</translation>
    </message>
    <message>
        <source>This is not a bitmap.</source>
        <translation>Dies ist keine Bitmap.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Calibration Page</source>
        <translation>Kalibrierseite</translation>
    </message>
    <message>
        <source>Print a page with crosshairs and rulers to measure the shift</source>
        <translation>Eine Seite mit Fadenkreuzen und Linealen drucken, um die Verschiebung zu messen</translation>
    </message>
    <message>
        <source>Shift &amp;right:</source>
        <translation>Nach &amp;rechts:</translation>
    </message>
    <message>
        <source>Shift &amp;down:</source>
        <translation>Nach &amp;unten:</translation>
    </message>
    <message>
        <source>Shift of the printed page on %1, in millimetres; print the calibration page to measure it</source>
        <translation>Verschiebung der gedruckten Seite auf %1 in Millimetern; drucken Sie die Kalibrierseite, um sie zu messen</translation>
    </message>
    <message>
        <source>Printing to a file: the page is not shifted</source>
        <translation>Druck in eine Datei: Die Seite wird nicht verschoben</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Seite %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <source>The printer could not print the card. Please check the printer and try again.</source>
        <translation>Der Drucker konnte die Karte nicht drucken. Bitte prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 The shift of %2 will not be remembered.</source>
        <translation>%1 Die Verschiebung für %2 wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>RecentCardsMenu</name>
    <message>
        <source>No recent cards</source>
        <translation>Keine zuletzt verwendeten Karten</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is no longer there. It has been taken off the recent cards.</source>
        <translation>Die Karte „%1“ ist nicht mehr vorhanden. Sie wurde aus den zuletzt verwendeten Karten entfernt.</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift …</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Strike Out</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>Text &amp;Colour...</source>
        <translation>Text&amp;farbe …</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>&amp;Linksbündig</translation>
    </message>
    <message>
        <source>C&amp;entre</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>&amp;Rechtsbündig</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Undo Typing</source>
        <translation>Eingabe &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo Typing</source>
        <translation>Eingabe &amp;wiederholen</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>%1 is not rich text (RTF).</source>
        <translation>%1 ist kein Rich Text (RTF).</translation>
    </message>
    <message>
        <source>%1 holds more text than a text box can take.</source>
        <translation>%1 enthält mehr Text, als ein Textfeld aufnehmen kann.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;</source>
        <translation>Die Datei „%1“</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Der Text</translation>
    </message>
</context>
<context>
    <name>SelectionHandles</name>
    <message>
        <source>To Move the Object 
Hold it in the dot frame
Drag and Drop</source>
        <translation>Zum Verschieben des Objekts
den gepunkteten Rahmen festhalten
und ziehen</translation>
    </message>
</context>
<context>
    <name>TemplateCatalogue</name>
    <message>
        <source>My templates</source>
        <translation>Meine Vorlagen</translation>
    </message>
    <message>
        <source>More templates</source>
        <translation>Weitere Vorlagen</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>All occasions</source>
        <translation>Alle Anlässe</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Vorlagen durchsuchen</translation>
    </message>
</context>
<context>
    <name>TemplateTranslations</name>
    <message>
        <source>Cannot remove &quot;%1&quot; from the card.</source>
        <translation>„%1“ kann nicht aus der Karte entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; in the card.</source>
        <translation>„%1“ kann in der Karte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Uninstall Failure,Please check if you have installed!</source>
        <translation>Deinstallation fehlgeschlagen. Bitte prüfen Sie, ob das Programm installiert ist!</translation>
    </message>
    <message>
        <source>Are you sure to uninstall [QuilloCard ]?</source>
        <translation>Möchten Sie [QuilloCard ] wirklich deinstallieren?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Uninstall Finished,Thank you!</source>
        <translation>Die Deinstallation ist abgeschlossen. Vielen Dank!</translation>
    </message>
    <message>
        <source>QuilloCard uninstall</source>
        <translation>QuilloCard deinstallieren</translation>
    </message>
    <message>
        <source>Quillo-Card Uninstall</source>
        <translation>Quillo-Card deinstallieren</translation>
    </message>
    <message>
        <source>The value Install_Path in %1 is not a string; nothing was uninstalled.</source>
        <translation>Der Wert Install_Path in %1 ist keine Zeichenkette; es wurde nichts deinstalliert.</translation>
    </message>
    <message>
        <source>Your cards are in %1</source>
        <translation>Ihre Karten befinden sich in %1</translation>
    </message>
    <message>
        <source>The uninstaller runs from the temporary folder %1, which is the program folder it should remove; nothing was uninstalled.</source>
        <translation>Das Deinstallationsprogramm läuft aus dem temporären Ordner %1, der zugleich der zu entfernende Programmordner ist; es wurde nichts deinstalliert.</translation>
    </message>
    <message>
        <source>Cannot copy the uninstaller to %1; nothing was uninstalled.</source>
        <translation>Das Deinstallationsprogramm kann nicht nach %1 kopiert werden; es wurde nichts deinstalliert.</translation>
    </message>
    <message>
        <source>Cannot start %1; nothing was uninstalled.</source>
        <translation>%1 kann nicht gestartet werden; es wurde nichts deinstalliert.</translation>
    </message>
    <message>
        <source>No program folder is recorded in %1, so no program folder was removed.</source>
        <translation>In %1 ist kein Programmordner eingetragen; daher wurde kein Programmordner entfernt.</translation>
    </message>
    <message>
        <source>The folder %1 does not hold the Quillo Card program, so it was not removed.</source>
        <translation>Der Ordner %1 enthält das Programm Quillo Card nicht und wurde daher nicht entfernt.</translation>
    </message>
    <message>
        <source>These cards could not be moved out of %1, so the program folder was not removed: %2. %3</source>
        <translation>Diese Karten konnten nicht aus %1 verschoben werden, daher wurde der Programmordner nicht entfernt: %2. %3</translation>
    </message>
    <message>
        <source> The other cards are in %1.</source>
        <translation> Die übrigen Karten befinden sich in %1.</translation>
    </message>
    <message>
        <source>The folder %1 also holds what Quillo Card did not install there; it was kept: %2.</source>
        <translation>Der Ordner %1 enthält auch Dinge, die Quillo Card dort nicht installiert hat; er wurde behalten: %2.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Cannot save the setting %1 in &quot;%2&quot;.</source>
        <translation>Die Einstellung %1 kann nicht in „%2“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>UserTemplates</name>
    <message>
        <source>The card names the file &quot;%1&quot;, which is not a file of its folder &quot;%2&quot;</source>
        <translation>Die Karte nennt die Datei „%1“, die nicht in ihrem Ordner „%2“ liegt</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation>Das Bild „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>There is no template &quot;%1&quot;</source>
        <translation>Es gibt keine Vorlage „%1“</translation>
    </message>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Es gibt bereits eine Vorlage „%1“; bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>Please give the template a name</source>
        <translation>Bitte geben Sie der Vorlage einen Namen</translation>
    </message>
    <message>
        <source>A template name cannot begin or end with a blank</source>
        <translation>Der Name einer Vorlage darf nicht mit einem Leerzeichen beginnen oder enden</translation>
    </message>
    <message>
        <source>A template name cannot hold \ or / or :, nor begin with a dot</source>
        <translation>Der Name einer Vorlage darf weder \ noch / noch : enthalten und nicht mit einem Punkt beginnen</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2</source>
        <translation>In „%1“ kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; into the template</source>
        <translation>„%1“ kann nicht in die Vorlage kopiert werden</translation>
    </message>
    <message>
        <source>Cannot save the template &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Die Vorlage „%1“ kann nicht in „%2“ gespeichert werden</translation>
    </message>
    <message>
        <source>Cannot rename the template &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Die Vorlage „%1“ kann nicht in „%2“ umbenannt werden</translation>
    </message>
    <message>
        <source>Cannot delete the template &quot;%1&quot;</source>
        <translation>Die Vorlage „%1“ kann nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>The work was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>Zoom out (%1)</source>
        <translation>Verkleinern (%1)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom: choose a size from the list
%1: 100%
%2: the whole card
Ctrl and the mouse wheel: zoom about the pointer</source>
        <translation>Zoom: eine Größe aus der Liste wählen
%1: 100 %
%2: die ganze Karte
Strg und das Mausrad: um den Mauszeiger herum zoomen</translation>
    </message>
    <message>
        <source>Fit the Whole Card</source>
        <translation>Ganze Karte einpassen</translation>
    </message>
    <message>
        <source>Zoom in (%1)</source>
        <translation>Vergrößern (%1)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom of the card view: &quot;125%&quot; (%1 is the number)</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
</TS>
