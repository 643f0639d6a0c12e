<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Het bestand ‘%1’ kan niet worden geschreven. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Het bestand ‘%1’ kan niet worden gemaakt. %2</translation>
    </message>
    <message>
        <source>%1 bytes of %2 reached the disk.</source>
        <translation>Slechts %1 van de %2 bytes zijn op de schijf beland.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is a folder.</source>
        <translation>Het bestand ‘%1’ kan niet worden geschreven. Het is een map.</translation>
    </message>
    <message>
        <source>Cannot create a new file beside &quot;%1&quot;.</source>
        <translation>Naast ‘%1’ kan geen nieuw bestand worden gemaakt.</translation>
    </message>
    <message>
        <source>Cannot replace file &quot;%1&quot;. %2</source>
        <translation>Het bestand ‘%1’ kan niet worden vervangen. %2</translation>
    </message>
</context>
<context>
    <name>BitmapDecoder</name>
    <message>
        <source>The bitmap is truncated.</source>
        <translation>De bitmap is afgebroken.</translation>
    </message>
    <message>
        <source>The bitmap has an unknown header size (%1 bytes).</source>
        <translation>De bitmap heeft een onbekende koptekstgrootte (%1 bytes).</translation>
    </message>
    <message>
        <source>The bitmap has no pixels (%1 x %2).</source>
        <translation>De bitmap heeft geen pixels (%1 x %2).</translation>
    </message>
    <message>
        <source>The bitmap uses OS/2 Huffman or RLE24 compression, which is not read here.</source>
        <translation>De bitmap gebruikt OS/2-Huffman- of RLE24-compressie, die hier niet wordt gelezen.</translation>
    </message>
    <message>
        <source>The bitmap holds a JPEG or PNG picture, which is not read here.</source>
        <translation>De bitmap bevat een JPEG- of PNG-afbeelding, die hier niet wordt gelezen.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported depth of %1 bits.</source>
        <translation>De bitmap heeft een niet-ondersteunde kleurdiepte van %1 bits.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported compression (%1) for %2 bits.</source>
        <translation>De bitmap heeft een niet-ondersteunde compressie (%1) voor %2 bits.</translation>
    </message>
    <message>
        <source>The bitmap has no colour table.</source>
        <translation>De bitmap heeft geen kleurentabel.</translation>
    </message>
    <message>
        <source>The bitmap is too large (%1 x %2 pixels).</source>
        <translation>De bitmap is te groot (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>There is not enough memory for the bitmap (%1 x %2 pixels).</source>
        <translation>Onvoldoende geheugen voor de bitmap (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The bitmap claims %1 x %2 pixels, too large for its %3 bytes of compressed pixels.</source>
        <translation>De bitmap geeft %1 x %2 pixels op, te veel voor zijn %3 bytes gecomprimeerde pixels.</translation>
    </message>
    <message>
        <source>The icon image is compressed, which icons cannot be.</source>
        <translation>De pictogramafbeelding is gecomprimeerd, wat bij pictogrammen niet kan.</translation>
    </message>
    <message>
        <source>This is not a BMP file.</source>
        <translation>Dit is geen BMP-bestand.</translation>
    </message>
    <message>
        <source>This is not an icon file.</source>
        <translation>Dit is geen pictogrambestand.</translation>
    </message>
    <message>
        <source>The icon directory is truncated.</source>
        <translation>De pictogrammap is afgebroken.</translation>
    </message>
    <message>
        <source>An icon image lies outside the file.</source>
        <translation>Een pictogramafbeelding ligt buiten het bestand.</translation>
    </message>
    <message>
        <source>An icon image is a damaged PNG picture.</source>
        <translation>Een pictogramafbeelding is een beschadigde PNG-afbeelding.</translation>
    </message>
    <message>
        <source>The icon&apos;s images are too large together.</source>
        <translation>De afbeeldingen van het pictogram zijn samen te groot.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Cannot write the picture as a bitmap.</source>
        <translation>De afbeelding kan niet als bitmap worden geschreven.</translation>
    </message>
</context>
<context>
    <name>BmpWriter</name>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the picture is empty</source>
        <translation>Niets om naar ‘%1’ te schrijven: de afbeelding is leeg</translation>
    </message>
    <message>
        <source>The picture is too large for the BMP file &quot;%1&quot;</source>
        <translation>De afbeelding is te groot voor het BMP-bestand ‘%1’</translation>
    </message>
    <message>
        <source>Cannot create BMP file &quot;%1&quot;: %2</source>
        <translation>Het BMP-bestand ‘%1’ kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>Cannot write BMP file &quot;%1&quot;: %2</source>
        <translation>Het BMP-bestand ‘%1’ kan niet worden geschreven: %2</translation>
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
        <translation>Deze pagina is afgedrukt met een verschuiving van %1 naar rechts en %2 omlaag.</translation>
    </message>
    <message>
        <source>This page was printed without a shift.</source>
        <translation>Deze pagina is zonder verschuiving afgedrukt.</translation>
    </message>
    <message>
        <source>Print position calibration

On a correct print, the centre of each cross lies exactly 10 mm and 20 mm from the top and the left edge of the sheet, and both rulers start at 0 on the edge.

With a ruler, measure from the left edge of the sheet to the centre of the 10 mm cross. If it is more than 10 mm, the printer prints too far to the right: enter the difference as a negative horizontal shift (11.5 mm measured: enter -1.5). If it is less, enter the difference as a positive shift (8.7 mm measured: enter +1.3). Measure from the top edge in the same way for the vertical shift: too far down, negative; too far up, positive. Add the value to the shift already entered.

%1 Print this page again to check the correction.</source>
        <translation>Kalibratie van de afdrukpositie

Bij een juiste afdruk ligt het midden van elk kruis precies 10 mm en 20 mm van de boven- en de linkerrand van het vel, en beide linialen beginnen bij 0 op de rand.

Meet met een liniaal van de linkerrand van het vel tot het midden van het kruis op 10 mm. Is het meer dan 10 mm, dan drukt de printer te ver naar rechts af: voer het verschil in als negatieve horizontale verschuiving (11,5 mm gemeten: voer -1,5 in). Is het minder, voer het verschil dan in als positieve verschuiving (8,7 mm gemeten: voer +1,3 in). Meet op dezelfde manier vanaf de bovenrand voor de verticale verschuiving: te ver omlaag, negatief; te ver omhoog, positief. Tel de waarde op bij de al ingevoerde verschuiving.

%1 Druk deze pagina opnieuw af om de correctie te controleren.</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>Picture Change</source>
        <translation>Afbeelding wijzigen</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Opmaak</translation>
    </message>
</context>
<context>
    <name>CardDocument</name>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>De afbeelding van deze lijst, ‘%1’, staat niet in de map van de kaart en kan niet worden vervangen.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Het bestand ‘%1’ kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The recovery copy of &quot;%1&quot; has no card record.</source>
        <translation>De herstelkopie van ‘%1’ bevat geen kaartgegevens.</translation>
    </message>
    <message>
        <source>The card in &quot;%1&quot; could not be opened; its recovery copy is kept.</source>
        <translation>De kaart in ‘%1’ kon niet worden geopend; de herstelkopie ervan blijft bewaard.</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>A PNG picture is written at %1 to %2 pixels per inch, not %3</source>
        <translation>Een PNG-afbeelding wordt geschreven met %1 tot %2 pixels per inch, niet met %3</translation>
    </message>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the card is empty</source>
        <translation>Niets om naar ‘%1’ te schrijven: de kaart is leeg</translation>
    </message>
    <message>
        <source>The card is too large to write as &quot;%1&quot; at %2 pixels per inch</source>
        <translation>De kaart is te groot om als ‘%1’ met %2 pixels per inch te schrijven</translation>
    </message>
    <message>
        <source>Cannot create PNG file &quot;%1&quot;: %2</source>
        <translation>Het PNG-bestand ‘%1’ kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>de afbeelding kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Cannot write PNG file &quot;%1&quot;: %2</source>
        <translation>Het PNG-bestand ‘%1’ kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Cannot create PDF file &quot;%1&quot;: %2</source>
        <translation>Het PDF-bestand ‘%1’ kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;</source>
        <translation>Het PDF-bestand ‘%1’ kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2</source>
        <translation>Het PDF-bestand ‘%1’ kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>The file &quot;%1&quot; leads out of the card&apos;s folder; it is not read.</source>
        <translation>Het bestand ‘%1’ verwijst naar buiten de map van de kaart en wordt niet gelezen.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Het bestand ‘%1’ kan niet worden geopend. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Het bestand ‘%1’ kan niet worden gelezen. %2</translation>
    </message>
</context>
<context>
    <name>CardMover</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>De map ‘%1’ kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>‘%1’ bestaat al.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be copied to &quot;%2&quot;.</source>
        <translation>‘%1’ kan niet naar ‘%2’ worden gekopieerd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was copied, but cannot be removed from the program folder.</source>
        <translation>‘%1’ is gekopieerd, maar kan niet uit de programmamap worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>CardRecovery</name>
    <message>
        <source>The recovery copy &quot;%1&quot; is damaged (%2).</source>
        <translation>De herstelkopie ‘%1’ is beschadigd (%2).</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>De map ‘%1’ kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Cannot read the recovery copy &quot;%1&quot;. %2</source>
        <translation>De herstelkopie ‘%1’ kan niet worden gelezen. %2</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>geen herstelkopie</translation>
    </message>
    <message>
        <source>its check sum does not match</source>
        <translation>de controlesom klopt niet</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>de koptekst kan niet worden gelezen</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>ze is afgebroken</translation>
    </message>
    <message>
        <source>it names a file outside its card folder</source>
        <translation>ze noemt een bestand buiten de map van haar kaart</translation>
    </message>
    <message>
        <source>it has data after its files</source>
        <translation>er staan gegevens na haar bestanden</translation>
    </message>
</context>
<context>
    <name>CardRenderer</name>
    <message>
        <source>The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.</source>
        <translation>De kaart is %1 x %2 pixels, groter dan een kaart kan zijn; het kaartbestand is beschadigd.</translation>
    </message>
</context>
<context>
    <name>FileSetWriter</name>
    <message>
        <source>Cannot remove &quot;%1&quot;, which is in the way of the card&apos;s files.</source>
        <translation>‘%1’ staat de bestanden van de kaart in de weg en kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name of the folder.</source>
        <translation>‘%1’ is geen bestandsnaam in de map.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>De map ‘%1’ kan niet worden geopend: %2</translation>
    </message>
</context>
<context>
    <name>FramePictureDialog</name>
    <message>
        <source>Select a Image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Select Image and Process</source>
        <translation>Afbeelding kiezen en bewerken</translation>
    </message>
    <message>
        <source>If Your just want to use a part of your picture, use Crop</source>
        <translation>Wilt u maar een deel van uw afbeelding gebruiken, snijd die dan bij</translation>
    </message>
    <message>
        <source>Select My Own Image</source>
        <translation>Eigen afbeelding kiezen</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Afbeelding bijsnijden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Load Image: </source>
        <translation>Afbeelding laden: </translation>
    </message>
    <message>
        <source>Error:</source>
        <translation> Fout: </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>No Image select</source>
        <translation>Geen afbeelding gekozen</translation>
    </message>
    <message>
        <source>Please retry!</source>
        <translation>Probeer het opnieuw!</translation>
    </message>
    <message>
        <source>Use the Image?</source>
        <translation>Deze afbeelding gebruiken?</translation>
    </message>
    <message>
        <source>Please make sure</source>
        <translation>Bevestig dit</translation>
    </message>
    <message>
        <source>There is no picture to use. Please select an image first.</source>
        <translation>Er is geen afbeelding om te gebruiken. Kies eerst een afbeelding.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>The picture to put in the frame; drag the crop outline to use a part of it</source>
        <translation>De afbeelding voor de lijst; sleep de bijsnijrand om er een deel van te gebruiken</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Uitzoomen (Ctrl+-)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>The whole picture (Ctrl+0)</source>
        <translation>De hele afbeelding (Ctrl+0)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Inzoomen (Ctrl++)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Turn a quarter to the left</source>
        <translation>Een kwartslag naar links draaien</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Mirror left to right</source>
        <translation>Links en rechts spiegelen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Turn a quarter to the right</source>
        <translation>Een kwartslag naar rechts draaien</translation>
    </message>
    <message>
        <source>Crop to the frame&apos;s shape</source>
        <translation>Bijsnijden in de vorm van de lijst</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Kleurtoon</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Zwart-wit</translation>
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
        <translation>Onvoldoende geheugen voor de afbeelding.</translation>
    </message>
    <message>
        <source>This is not a HEIF picture, or it is damaged</source>
        <translation>Dit is geen HEIF-afbeelding, of ze is beschadigd</translation>
    </message>
    <message>
        <source>The HEIF file has no picture</source>
        <translation>Het HEIF-bestand bevat geen afbeelding</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>De afbeelding is te groot (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged</source>
        <translation>De HEIF-afbeelding is beschadigd</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged (no pixels).</source>
        <translation>De HEIF-afbeelding is beschadigd (geen pixels).</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Onvoldoende geheugen voor de afbeelding (%1 x %2 pixels).</translation>
    </message>
</context>
<context>
    <name>ImageConvert</name>
    <message>
        <source>Cannot open BMP file &quot;%1&quot;: %2</source>
        <translation>Het BMP-bestand ‘%1’ kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BMP file</source>
        <translation>‘%1’ is geen BMP-bestand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an uncompressed 24-bit BMP file</source>
        <translation>‘%1’ is geen ongecomprimeerd 24-bits BMP-bestand</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; has an unsupported size %2 x %3</source>
        <translation>Het BMP-bestand ‘%1’ heeft een niet-ondersteunde grootte van %2 x %3</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; is truncated</source>
        <translation>Het BMP-bestand ‘%1’ is afgebroken</translation>
    </message>
    <message>
        <source>Cannot read BMP file &quot;%1&quot;: %2</source>
        <translation>Het BMP-bestand ‘%1’ kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Cannot create JPEG file &quot;%1&quot;: %2</source>
        <translation>Het JPEG-bestand ‘%1’ kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>The writing of JPEG file &quot;%1&quot; was cancelled</source>
        <translation>Het schrijven van het JPEG-bestand ‘%1’ is geannuleerd</translation>
    </message>
    <message>
        <source>Cannot write JPEG file &quot;%1&quot;: %2</source>
        <translation>Het JPEG-bestand ‘%1’ kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>JPEG quality level %1 is out of range 0 to %2</source>
        <translation>JPEG-kwaliteitsniveau %1 ligt buiten het bereik 0 tot %2</translation>
    </message>
    <message>
        <source>The picture for JPEG file &quot;%1&quot; is empty or larger than a JPEG can be</source>
        <translation>De afbeelding voor het JPEG-bestand ‘%1’ is leeg of groter dan een JPEG kan zijn</translation>
    </message>
</context>
<context>
    <name>InstallRegistry</name>
    <message>
        <source>Cannot write %1 in %2.</source>
        <translation>%1 kan niet in %2 worden geschreven.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>This is not a JPEG picture, or it is damaged (%1).</source>
        <translation>Dit is geen JPEG-afbeelding, of ze is beschadigd (%1).</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>De afbeelding is te groot (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The picture claims %1 x %2 pixels, too many for its %3 bytes.</source>
        <translation>De afbeelding geeft %1 x %2 pixels op, te veel voor haar %3 bytes.</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>Het gevraagde deel van de afbeelding ligt erbuiten.</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Onvoldoende geheugen voor de afbeelding (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged (%1).</source>
        <translation>De JPEG-afbeelding is beschadigd (%1).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Create a new card</source>
        <translation>Nieuwe kaart maken</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open existing card</source>
        <translation>Bestaande kaart openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Kaart opslaan</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Save as bitmap or jpg</source>
        <translation>Opslaan als bitmap of JPG</translation>
    </message>
    <message>
        <source>Paper Set</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Need Help?</source>
        <translation>Hulp nodig?</translation>
    </message>
    <message>
        <source>Click Here to change  Picture </source>
        <translation>Klik hier om de afbeelding te wijzigen</translation>
    </message>
    <message>
        <source>Please Create a new card or open a card first!</source>
        <translation>Maak eerst een nieuwe kaart of open een kaart!</translation>
    </message>
    <message>
        <source>Sorry, the Card File is error!</source>
        <translation>Helaas, het kaartbestand is beschadigd!</translation>
    </message>
    <message>
        <source>Quillo Card (*.crd)</source>
        <translation>Quillo Card (*.crd)</translation>
    </message>
    <message>
        <source>Are you sure to Exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>Save the Card?</source>
        <translation>Kaart opslaan?</translation>
    </message>
    <message>
        <source>Please Make sure.</source>
        <translation>Bevestig dit.</translation>
    </message>
    <message>
        <source>Save Error, Please contact technical support or retry later!</source>
        <translation>Fout bij opslaan. Neem contact op met de technische ondersteuning of probeer het later opnieuw!</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;JPEG Image File (*.jpg);;PDF document (*.pdf);;PNG picture (*.png)</source>
        <translation>Bitmaps (*.bmp);;JPEG-afbeelding (*.jpg);;PDF-document (*.pdf);;PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>Resolution of the PNG picture (pixels per inch):</source>
        <translation>Resolutie van de PNG-afbeelding (pixels per inch):</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>De afbeelding van deze lijst, ‘%1’, staat niet in de map van de kaart en kan niet worden vervangen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Paper Change</source>
        <translation>Papier wijzigen</translation>
    </message>
    <message>
        <source>Saved OK!</source>
        <translation>Opgeslagen!</translation>
    </message>
    <message>
        <source> Unsaved changes cannot be kept for recovery; please save the card.</source>
        <translation> Niet-opgeslagen wijzigingen kunnen niet worden bewaard voor herstel; sla de kaart op.</translation>
    </message>
    <message>
        <source> It was not restored and has been set aside as &quot;%1&quot;.</source>
        <translation> Deze is niet hersteld en apart gezet als ‘%1’.</translation>
    </message>
    <message>
        <source>Unsaved changes were kept for the card in &quot;%1&quot;, which no longer exists. Delete these changes?</source>
        <translation>Er zijn niet-opgeslagen wijzigingen bewaard voor de kaart in ‘%1’, die niet meer bestaat. Deze wijzigingen verwijderen?</translation>
    </message>
    <message>
        <source>Recover Card</source>
        <translation>Kaart herstellen</translation>
    </message>
    <message>
        <source>Quillo Card was not closed properly. Restore the unsaved changes of the card in &quot;%1&quot;, as they were at %2?</source>
        <translation>Quillo Card is niet goed afgesloten. De niet-opgeslagen wijzigingen van de kaart in ‘%1’ herstellen, zoals ze waren op %2?</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>The card being designed, with its picture frames and text boxes</source>
        <translation>De kaart die u ontwerpt, met haar fotolijsten en tekstvakken</translation>
    </message>
    <message>
        <source>Picture frame %1</source>
        <translation>Fotolijst %1</translation>
    </message>
    <message>
        <source>Select it to move or resize the frame; its button changes the picture</source>
        <translation>Selecteer de lijst om die te verplaatsen of het formaat te wijzigen; de knop ervan wijzigt de afbeelding</translation>
    </message>
    <message>
        <source>A text of the card; select it to move or resize it, type to change it</source>
        <translation>Een tekst van de kaart; selecteer die om te verplaatsen of het formaat te wijzigen, typ om te wijzigen</translation>
    </message>
    <message>
        <source>Text box %1</source>
        <translation>Tekstvak %1</translation>
    </message>
    <message>
        <source>Text box %1: %2</source>
        <translation>Tekstvak %1: %2</translation>
    </message>
    <message>
        <source>Card view</source>
        <translation>Kaartweergave</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Opslaan als sjabloon...</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of this card is not in the card&apos;s folder, so the card is shown without it.</source>
        <translation>De afbeelding ‘%1’ van deze kaart staat niet in de map van de kaart; de kaart wordt daarom zonder afbeelding getoond.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the card.</source>
        <translation>Onvoldoende geheugen om de kaart te tekenen.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Recent cards (%1)</source>
        <translation>Recente kaarten (%1)</translation>
    </message>
    <message>
        <source>Opening the card…</source>
        <translation>De kaart wordt geopend…</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;…</source>
        <translation>‘%1’ wordt geschreven…</translation>
    </message>
    <message>
        <source>Preparing the card for printing…</source>
        <translation>De kaart wordt voorbereid om af te drukken…</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is too large for a PNG picture of more than %2 pixels per inch.</source>
        <translation>De kaart ‘%1’ is te groot voor een PNG-afbeelding van meer dan %2 pixels per inch.</translation>
    </message>
</context>
<context>
    <name>MetafilePlayer</name>
    <message>
        <source>The metafile is damaged: %1.</source>
        <translation>Het metabestand is beschadigd: %1.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile or enhanced metafile.</source>
        <translation>Het bestand is geen Windows-metabestand of uitgebreid metabestand.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>De afbeelding ‘%1’ kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: the file is too large.</source>
        <translation>De afbeelding ‘%1’ kan niet worden gelezen: het bestand is te groot.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>De afbeelding ‘%1’ kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>de koptekst is afgebroken</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>de koptekst geeft geen afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Onvoldoende geheugen voor een afbeelding van %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>its last record is cut short</source>
        <translation>de laatste record is afgebroken</translation>
    </message>
    <message>
        <source>a record has an impossible size</source>
        <translation>een record heeft een onmogelijke grootte</translation>
    </message>
    <message>
        <source>a record runs past the end of the file</source>
        <translation>een record loopt door na het einde van het bestand</translation>
    </message>
    <message>
        <source>it holds a second header</source>
        <translation>het bevat een tweede koptekst</translation>
    </message>
</context>
<context>
    <name>NewCardDialog</name>
    <message>
        <source>New Card</source>
        <translation>Nieuwe kaart</translation>
    </message>
    <message>
        <source>Select A Template</source>
        <translation>Kies een sjabloon</translation>
    </message>
    <message>
        <source>Card Preview</source>
        <translation>Voorbeeld van de kaart</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>De map ‘%1’ kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Cannot show the preview &quot;%1&quot;: %2</source>
        <translation>Het voorbeeld ‘%1’ kan niet worden weergegeven: %2</translation>
    </message>
    <message>
        <source>Please Enter a Card Name</source>
        <translation>Voer een naam voor de kaart in</translation>
    </message>
    <message>
        <source>Name your Calendar:</source>
        <translation>Naam van de kaart:</translation>
    </message>
    <message>
        <source>Sorry, a Card Name cannot hold \ or / or a drive, and cannot be . or .., please use another name</source>
        <translation>Helaas, een kaartnaam mag geen \, / of station bevatten en mag niet . of .. zijn; kies een andere naam.</translation>
    </message>
    <message>
        <source>Sorry, the Card Name is already exists, please use another name</source>
        <translation>Helaas, deze kaartnaam bestaat al; kies een andere naam.</translation>
    </message>
    <message>
        <source>Please select a template!</source>
        <translation>Kies een sjabloon!</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>De map ‘%1’ kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>Sorry, copy error!</source>
        <translation>Helaas, fout bij het kopiëren!</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Naam wijzigen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>OwnTemplateActions</name>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Er is al een sjabloon ‘%1’; kies een andere naam</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Opslaan als sjabloon</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Naam van het sjabloon:</translation>
    </message>
    <message>
        <source>The card is kept as the template &quot;%1&quot; under My templates.</source>
        <translation>De kaart is bewaard als het sjabloon ‘%1’ onder Mijn sjablonen.</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Sjabloon hernoemen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Het sjabloon ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Sjabloon verwijderen</translation>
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
        <translation>Inch</translation>
    </message>
    <message>
        <source>Pixes</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Tekens</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Eigen eenheden</translation>
    </message>
    <message>
        <source>The card must be at least 1 pixel and at most 3000 mm wide and long, and small enough to draw on this screen. Please enter another width or length.</source>
        <translation>De kaart moet minstens 1 pixel en hoogstens 3000 mm breed en lang zijn, en klein genoeg om op dit scherm te tekenen. Voer een andere breedte of lengte in.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>‘%1’ is geen geldig getal</translation>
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
        <translation>Papierformaat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Afdrukstand</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Auto Adjust to fit the new Paper Size</source>
        <translation>Automatisch aanpassen aan het nieuwe papierformaat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>the value is too big!</source>
        <translation>De waarde is te groot!</translation>
    </message>
    <message>
        <source>Paper settings</source>
        <translation>Papierinstellingen</translation>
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
        <translation>Standaardpapier 148x210mm</translation>
    </message>
    <message>
        <source>Letter Size Paper 8.5*11 in</source>
        <translation>Letter-papier 8.5*11 in</translation>
    </message>
    <message>
        <source>Legal Size Paper  8.5*14 in</source>
        <translation>Legal-papier  8.5*14 in</translation>
    </message>
    <message>
        <source>Executive Size Paper 7.5*10 in</source>
        <translation>Executive-papier 7.5*10 in</translation>
    </message>
    <message>
        <source>A5 Sheet: 148x210mm</source>
        <translation>A5-vel: 148x210mm</translation>
    </message>
    <message>
        <source>B5 Sheet: 182x257mm</source>
        <translation>B5-vel: 182x257mm</translation>
    </message>
    <message>
        <source>A6 Card(half-fold):148.5 x 210mm</source>
        <translation>A6-kaart (gevouwen): 148.5 x 210mm</translation>
    </message>
    <message>
        <source>Hagaki Card(half-fold):148x200mm</source>
        <translation>Hagaki-kaart (gevouwen): 148x200mm</translation>
    </message>
    <message>
        <source>Other Sheet1(half-fold):7x10 in</source>
        <translation>Ander vel 1 (gevouwen): 7x10 in</translation>
    </message>
    <message>
        <source>Other Sheet2(half-fold):6x8 in</source>
        <translation>Ander vel 2 (gevouwen): 6x8 in</translation>
    </message>
    <message>
        <source>My Own Paper Size</source>
        <translation>Eigen papierformaat</translation>
    </message>
</context>
<context>
    <name>PdfPicturePage</name>
    <message>
        <source>a picture could not be written</source>
        <translation>een afbeelding kon niet worden geschreven</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>het kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>&quot;%1&quot; is not a picture that can be used: use one of %2.</source>
        <translation>‘%1’ is geen bruikbare afbeelding: gebruik een van %2.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>De afbeelding ‘%1’ kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; does not exist.</source>
        <translation>De afbeelding ‘%1’ bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>De afbeelding ‘%1’ kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>the file is too large.</source>
        <translation>het bestand is te groot.</translation>
    </message>
    <message>
        <source>This is not a %1 picture, or it is damaged.</source>
        <translation>Dit is geen %1-afbeelding, of ze is beschadigd.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>De afbeelding is te groot (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>there is not enough memory for it.</source>
        <translation>er is niet genoeg geheugen voor.</translation>
    </message>
    <message>
        <source>it is none of the picture kinds that can be opened (%1).</source>
        <translation>het is geen van de soorten afbeeldingen die kunnen worden geopend (%1).</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG-afbeeldingen</translation>
    </message>
    <message>
        <source>HEIF pictures</source>
        <translation>HEIF-afbeeldingen</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-afbeeldingen</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>WebP-afbeeldingen</translation>
    </message>
    <message>
        <source>GIF pictures</source>
        <translation>GIF-afbeeldingen</translation>
    </message>
    <message>
        <source>TIFF pictures</source>
        <translation>TIFF-afbeeldingen</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Pictogrammen en cursors</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metabestanden</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>Het gevraagde deel van de afbeelding ligt erbuiten.</translation>
    </message>
    <message>
        <source>This is not a bitmap.</source>
        <translation>Dit is geen bitmap.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoomen naar 100%</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Printerinstellingen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Calibration Page</source>
        <translation>Kalibratiepagina</translation>
    </message>
    <message>
        <source>Print a page with crosshairs and rulers to measure the shift</source>
        <translation>Een pagina met kruisjes en linialen afdrukken om de verschuiving te meten</translation>
    </message>
    <message>
        <source>Shift &amp;right:</source>
        <translation>Naar &amp;rechts:</translation>
    </message>
    <message>
        <source>Shift &amp;down:</source>
        <translation>Naar &amp;onder:</translation>
    </message>
    <message>
        <source>Shift of the printed page on %1, in millimetres; print the calibration page to measure it</source>
        <translation>Verschuiving van de afgedrukte pagina op %1, in millimeters; druk de kalibratiepagina af om die te meten</translation>
    </message>
    <message>
        <source>Printing to a file: the page is not shifted</source>
        <translation>Afdrukken naar een bestand: de pagina wordt niet verschoven</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Bezig met afdrukken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Pagina %1 van %2 wordt afgedrukt</translation>
    </message>
    <message>
        <source>The printer could not print the card. Please check the printer and try again.</source>
        <translation>De printer kon de kaart niet afdrukken. Controleer de printer en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 The shift of %2 will not be remembered.</source>
        <translation>%1 De verschuiving van %2 wordt niet onthouden.</translation>
    </message>
</context>
<context>
    <name>RecentCardsMenu</name>
    <message>
        <source>No recent cards</source>
        <translation>Geen recente kaarten</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is no longer there. It has been taken off the recent cards.</source>
        <translation>De kaart ‘%1’ bestaat niet meer. Ze is uit de recente kaarten gehaald.</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Knippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Lettertype...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;ursief</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstrepen</translation>
    </message>
    <message>
        <source>&amp;Strike Out</source>
        <translation>&amp;Doorhalen</translation>
    </message>
    <message>
        <source>Text &amp;Colour...</source>
        <translation>Tekst&amp;kleur...</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>&amp;Links uitlijnen</translation>
    </message>
    <message>
        <source>C&amp;entre</source>
        <translation>&amp;Centreren</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>&amp;Rechts uitlijnen</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Uitvullen</translation>
    </message>
    <message>
        <source>&amp;Undo Typing</source>
        <translation>Typen &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo Typing</source>
        <translation>Typen o&amp;pnieuw</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>%1 is not rich text (RTF).</source>
        <translation>%1 is geen opgemaakte tekst (RTF).</translation>
    </message>
    <message>
        <source>%1 holds more text than a text box can take.</source>
        <translation>%1 bevat meer tekst dan een tekstvak kan bevatten.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;</source>
        <translation>Het bestand ‘%1’</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Het bestand ‘%1’ kan niet worden geopend. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Het bestand ‘%1’ kan niet worden gelezen. %2</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>De tekst</translation>
    </message>
</context>
<context>
    <name>SelectionHandles</name>
    <message>
        <source>To Move the Object 
Hold it in the dot frame
Drag and Drop</source>
        <translation>Om het object te verplaatsen,
pak het bij het stippelkader
en sleep het</translation>
    </message>
</context>
<context>
    <name>TemplateCatalogue</name>
    <message>
        <source>My templates</source>
        <translation>Mijn sjablonen</translation>
    </message>
    <message>
        <source>More templates</source>
        <translation>Meer sjablonen</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>All occasions</source>
        <translation>Alle gelegenheden</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Sjablonen zoeken</translation>
    </message>
</context>
<context>
    <name>TemplateTranslations</name>
    <message>
        <source>Cannot remove &quot;%1&quot; from the card.</source>
        <translation>‘%1’ kan niet uit de kaart worden verwijderd.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; in the card.</source>
        <translation>‘%1’ kan niet in de kaart worden geschreven.</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Uninstall Failure,Please check if you have installed!</source>
        <translation>Verwijderen mislukt. Controleer of het programma is geïnstalleerd!</translation>
    </message>
    <message>
        <source>Are you sure to uninstall [QuilloCard ]?</source>
        <translation>Weet u zeker dat u [QuilloCard ] wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>Uninstall Finished,Thank you!</source>
        <translation>Verwijderen voltooid. Bedankt!</translation>
    </message>
    <message>
        <source>QuilloCard uninstall</source>
        <translation>QuilloCard verwijderen</translation>
    </message>
    <message>
        <source>Quillo-Card Uninstall</source>
        <translation>Quillo-Card verwijderen</translation>
    </message>
    <message>
        <source>The value Install_Path in %1 is not a string; nothing was uninstalled.</source>
        <translation>De waarde Install_Path in %1 is geen tekenreeks; er is niets verwijderd.</translation>
    </message>
    <message>
        <source>Your cards are in %1</source>
        <translation>Uw kaarten staan in %1</translation>
    </message>
    <message>
        <source>The uninstaller runs from the temporary folder %1, which is the program folder it should remove; nothing was uninstalled.</source>
        <translation>Het verwijderprogramma draait vanuit de tijdelijke map %1, en dat is de programmamap die het moet verwijderen; er is niets verwijderd.</translation>
    </message>
    <message>
        <source>Cannot copy the uninstaller to %1; nothing was uninstalled.</source>
        <translation>Het verwijderprogramma kan niet naar %1 worden gekopieerd; er is niets verwijderd.</translation>
    </message>
    <message>
        <source>Cannot start %1; nothing was uninstalled.</source>
        <translation>%1 kan niet worden gestart; er is niets verwijderd.</translation>
    </message>
    <message>
        <source>No program folder is recorded in %1, so no program folder was removed.</source>
        <translation>In %1 staat geen programmamap geregistreerd; daarom is er geen programmamap verwijderd.</translation>
    </message>
    <message>
        <source>The folder %1 does not hold the Quillo Card program, so it was not removed.</source>
        <translation>De map %1 bevat het programma Quillo Card niet en is daarom niet verwijderd.</translation>
    </message>
    <message>
        <source>These cards could not be moved out of %1, so the program folder was not removed: %2. %3</source>
        <translation>Deze kaarten konden niet uit %1 worden verplaatst; daarom is de programmamap niet verwijderd: %2. %3</translation>
    </message>
    <message>
        <source> The other cards are in %1.</source>
        <translation> De andere kaarten staan in %1.</translation>
    </message>
    <message>
        <source>The folder %1 also holds what Quillo Card did not install there; it was kept: %2.</source>
        <translation>De map %1 bevat ook zaken die Quillo Card daar niet heeft geïnstalleerd; de map is bewaard: %2.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Cannot save the setting %1 in &quot;%2&quot;.</source>
        <translation>De instelling %1 kan niet in ‘%2’ worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>UserTemplates</name>
    <message>
        <source>The card names the file &quot;%1&quot;, which is not a file of its folder &quot;%2&quot;</source>
        <translation>De kaart noemt het bestand ‘%1’, dat niet in haar map ‘%2’ staat</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation>De afbeelding ‘%1’ kan niet worden geschreven</translation>
    </message>
    <message>
        <source>There is no template &quot;%1&quot;</source>
        <translation>Er is geen sjabloon ‘%1’</translation>
    </message>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Er is al een sjabloon ‘%1’; kies een andere naam</translation>
    </message>
    <message>
        <source>Please give the template a name</source>
        <translation>Geef het sjabloon een naam</translation>
    </message>
    <message>
        <source>A template name cannot begin or end with a blank</source>
        <translation>Een sjabloonnaam mag niet met een spatie beginnen of eindigen</translation>
    </message>
    <message>
        <source>A template name cannot hold \ or / or :, nor begin with a dot</source>
        <translation>Een sjabloonnaam mag geen \, / of : bevatten en niet met een punt beginnen</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>De map ‘%1’ kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2</source>
        <translation>In ‘%1’ kan geen map worden gemaakt: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; into the template</source>
        <translation>‘%1’ kan niet naar het sjabloon worden gekopieerd</translation>
    </message>
    <message>
        <source>Cannot save the template &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Het sjabloon ‘%1’ kan niet in ‘%2’ worden opgeslagen</translation>
    </message>
    <message>
        <source>Cannot rename the template &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Het sjabloon ‘%1’ kan niet worden hernoemd tot ‘%2’</translation>
    </message>
    <message>
        <source>Cannot delete the template &quot;%1&quot;</source>
        <translation>Het sjabloon ‘%1’ kan niet worden verwijderd</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>The work was cancelled.</source>
        <translation>De bewerking is geannuleerd.</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>Zoom out (%1)</source>
        <translation>Uitzoomen (%1)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom: choose a size from the list
%1: 100%
%2: the whole card
Ctrl and the mouse wheel: zoom about the pointer</source>
        <translation>Zoom: kies een grootte uit de lijst
%1: 100%
%2: de hele kaart
Ctrl en het muiswiel: zoomen rond de aanwijzer</translation>
    </message>
    <message>
        <source>Fit the Whole Card</source>
        <translation>Hele kaart tonen</translation>
    </message>
    <message>
        <source>Zoom in (%1)</source>
        <translation>Inzoomen (%1)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom of the card view: &quot;125%&quot; (%1 is the number)</extracomment>
        <translation>%1%</translation>
    </message>
</context>
</TS>
