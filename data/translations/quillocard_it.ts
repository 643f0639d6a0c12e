<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossibile scrivere il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>%1 bytes of %2 reached the disk.</source>
        <translation>Solo %1 byte su %2 sono stati scritti sul disco.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is a folder.</source>
        <translation>Impossibile scrivere il file «%1». È una cartella.</translation>
    </message>
    <message>
        <source>Cannot create a new file beside &quot;%1&quot;.</source>
        <translation>Impossibile creare un nuovo file accanto a «%1».</translation>
    </message>
    <message>
        <source>Cannot replace file &quot;%1&quot;. %2</source>
        <translation>Impossibile sostituire il file «%1». %2</translation>
    </message>
</context>
<context>
    <name>BitmapDecoder</name>
    <message>
        <source>The bitmap is truncated.</source>
        <translation>La bitmap è troncata.</translation>
    </message>
    <message>
        <source>The bitmap has an unknown header size (%1 bytes).</source>
        <translation>La bitmap ha una dimensione dell’intestazione sconosciuta (%1 byte).</translation>
    </message>
    <message>
        <source>The bitmap has no pixels (%1 x %2).</source>
        <translation>La bitmap non ha pixel (%1 x %2).</translation>
    </message>
    <message>
        <source>The bitmap uses OS/2 Huffman or RLE24 compression, which is not read here.</source>
        <translation>La bitmap usa la compressione Huffman OS/2 o RLE24, che qui non viene letta.</translation>
    </message>
    <message>
        <source>The bitmap holds a JPEG or PNG picture, which is not read here.</source>
        <translation>La bitmap contiene un’immagine JPEG o PNG, che qui non viene letta.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported depth of %1 bits.</source>
        <translation>La bitmap ha una profondità di %1 bit non supportata.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported compression (%1) for %2 bits.</source>
        <translation>La bitmap ha una compressione non supportata (%1) per %2 bit.</translation>
    </message>
    <message>
        <source>The bitmap has no colour table.</source>
        <translation>La bitmap non ha una tabella dei colori.</translation>
    </message>
    <message>
        <source>The bitmap is too large (%1 x %2 pixels).</source>
        <translation>La bitmap è troppo grande (%1 x %2 pixel).</translation>
    </message>
    <message>
        <source>There is not enough memory for the bitmap (%1 x %2 pixels).</source>
        <translation>Memoria insufficiente per la bitmap (%1 x %2 pixel).</translation>
    </message>
    <message>
        <source>The bitmap claims %1 x %2 pixels, too large for its %3 bytes of compressed pixels.</source>
        <translation>La bitmap dichiara %1 x %2 pixel, troppi per i suoi %3 byte di pixel compressi.</translation>
    </message>
    <message>
        <source>The icon image is compressed, which icons cannot be.</source>
        <translation>L’immagine dell’icona è compressa, cosa che le icone non possono essere.</translation>
    </message>
    <message>
        <source>This is not a BMP file.</source>
        <translation>Non è un file BMP.</translation>
    </message>
    <message>
        <source>This is not an icon file.</source>
        <translation>Non è un file di icona.</translation>
    </message>
    <message>
        <source>The icon directory is truncated.</source>
        <translation>La directory dell’icona è troncata.</translation>
    </message>
    <message>
        <source>An icon image lies outside the file.</source>
        <translation>Un’immagine dell’icona si trova fuori dal file.</translation>
    </message>
    <message>
        <source>An icon image is a damaged PNG picture.</source>
        <translation>Un’immagine dell’icona è un’immagine PNG danneggiata.</translation>
    </message>
    <message>
        <source>The icon&apos;s images are too large together.</source>
        <translation>Le immagini dell’icona sono troppo grandi nel loro insieme.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Cannot write the picture as a bitmap.</source>
        <translation>Impossibile scrivere l’immagine come bitmap.</translation>
    </message>
</context>
<context>
    <name>BmpWriter</name>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the picture is empty</source>
        <translation>Niente da scrivere in «%1»: l’immagine è vuota</translation>
    </message>
    <message>
        <source>The picture is too large for the BMP file &quot;%1&quot;</source>
        <translation>L’immagine è troppo grande per il file BMP «%1»</translation>
    </message>
    <message>
        <source>Cannot create BMP file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file BMP «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write BMP file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file BMP «%1»: %2</translation>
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
        <translation>Questa pagina è stata stampata con uno spostamento di %1 a destra e di %2 in basso.</translation>
    </message>
    <message>
        <source>This page was printed without a shift.</source>
        <translation>Questa pagina è stata stampata senza spostamento.</translation>
    </message>
    <message>
        <source>Print position calibration

On a correct print, the centre of each cross lies exactly 10 mm and 20 mm from the top and the left edge of the sheet, and both rulers start at 0 on the edge.

With a ruler, measure from the left edge of the sheet to the centre of the 10 mm cross. If it is more than 10 mm, the printer prints too far to the right: enter the difference as a negative horizontal shift (11.5 mm measured: enter -1.5). If it is less, enter the difference as a positive shift (8.7 mm measured: enter +1.3). Measure from the top edge in the same way for the vertical shift: too far down, negative; too far up, positive. Add the value to the shift already entered.

%1 Print this page again to check the correction.</source>
        <translation>Calibrazione della posizione di stampa

In una stampa corretta il centro di ogni croce si trova esattamente a 10 mm e 20 mm dal bordo superiore e da quello sinistro del foglio, ed entrambi i righelli iniziano da 0 sul bordo.

Con un righello, misurare dal bordo sinistro del foglio al centro della croce a 10 mm. Se la distanza supera 10 mm, la stampante stampa troppo a destra: inserire la differenza come spostamento orizzontale negativo (misurati 11,5 mm: inserire -1,5). Se è inferiore, inserire la differenza come spostamento positivo (misurati 8,7 mm: inserire +1,3). Misurare allo stesso modo dal bordo superiore per lo spostamento verticale: troppo in basso, negativo; troppo in alto, positivo. Sommare il valore allo spostamento già inserito.

%1 Stampare di nuovo questa pagina per verificare la correzione.</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>Picture Change</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formattazione</translation>
    </message>
</context>
<context>
    <name>CardDocument</name>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>L’immagine di questa cornice, «%1», non si trova nella cartella del biglietto; non può essere sostituita.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Impossibile rimuovere il file «%1».</translation>
    </message>
    <message>
        <source>The recovery copy of &quot;%1&quot; has no card record.</source>
        <translation>La copia di ripristino di «%1» non contiene alcun record del biglietto.</translation>
    </message>
    <message>
        <source>The card in &quot;%1&quot; could not be opened; its recovery copy is kept.</source>
        <translation>Impossibile aprire il biglietto in «%1»; la sua copia di ripristino viene conservata.</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>A PNG picture is written at %1 to %2 pixels per inch, not %3</source>
        <translation>Un’immagine PNG si scrive da %1 a %2 pixel per pollice, non a %3</translation>
    </message>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the card is empty</source>
        <translation>Niente da scrivere in «%1»: il biglietto è vuoto</translation>
    </message>
    <message>
        <source>The card is too large to write as &quot;%1&quot; at %2 pixels per inch</source>
        <translation>Il biglietto è troppo grande per essere scritto come «%1» a %2 pixel per pollice</translation>
    </message>
    <message>
        <source>Cannot create PNG file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file PNG «%1»: %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>non è stato possibile scrivere l’immagine</translation>
    </message>
    <message>
        <source>Cannot write PNG file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file PNG «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create PDF file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file PDF «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;</source>
        <translation>Impossibile scrivere il file PDF «%1»</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file PDF «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>The file &quot;%1&quot; leads out of the card&apos;s folder; it is not read.</source>
        <translation>Il file «%1» porta fuori dalla cartella del biglietto; non viene letto.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere il file «%1». %2</translation>
    </message>
</context>
<context>
    <name>CardMover</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>«%1» esiste già.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be copied to &quot;%2&quot;.</source>
        <translation>Impossibile copiare «%1» in «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was copied, but cannot be removed from the program folder.</source>
        <translation>«%1» è stato copiato, ma non può essere rimosso dalla cartella del programma.</translation>
    </message>
</context>
<context>
    <name>CardRecovery</name>
    <message>
        <source>The recovery copy &quot;%1&quot; is damaged (%2).</source>
        <translation>La copia di ripristino «%1» è danneggiata (%2).</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>Cannot read the recovery copy &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere la copia di ripristino «%1». %2</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>non è una copia di ripristino</translation>
    </message>
    <message>
        <source>its check sum does not match</source>
        <translation>il checksum non corrisponde</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>l’intestazione non è leggibile</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>è troncata</translation>
    </message>
    <message>
        <source>it names a file outside its card folder</source>
        <translation>indica un file fuori dalla cartella del suo biglietto</translation>
    </message>
    <message>
        <source>it has data after its files</source>
        <translation>contiene dati dopo i suoi file</translation>
    </message>
</context>
<context>
    <name>CardRenderer</name>
    <message>
        <source>The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.</source>
        <translation>Il biglietto misura %1 x %2 pixel, più di quanto possa misurare un biglietto; il suo file è danneggiato.</translation>
    </message>
</context>
<context>
    <name>FileSetWriter</name>
    <message>
        <source>Cannot remove &quot;%1&quot;, which is in the way of the card&apos;s files.</source>
        <translation>Impossibile rimuovere «%1», che ostacola i file del biglietto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name of the folder.</source>
        <translation>«%1» non è un nome di file della cartella.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire la cartella «%1»: %2</translation>
    </message>
</context>
<context>
    <name>FramePictureDialog</name>
    <message>
        <source>Select a Image</source>
        <translation>Seleziona un’immagine</translation>
    </message>
    <message>
        <source>Select Image and Process</source>
        <translation>Seleziona ed elabora l’immagine</translation>
    </message>
    <message>
        <source>If Your just want to use a part of your picture, use Crop</source>
        <translation>Se vuoi usare solo una parte dell’immagine, ritagliala</translation>
    </message>
    <message>
        <source>Select My Own Image</source>
        <translation>Scegli la mia immagine</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Load Image: </source>
        <translation>Caricamento immagine: </translation>
    </message>
    <message>
        <source>Error:</source>
        <translation> Errore: </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>No Image select</source>
        <translation>Nessuna immagine selezionata</translation>
    </message>
    <message>
        <source>Please retry!</source>
        <translation>Riprova!</translation>
    </message>
    <message>
        <source>Use the Image?</source>
        <translation>Usare questa immagine?</translation>
    </message>
    <message>
        <source>Please make sure</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>There is no picture to use. Please select an image first.</source>
        <translation>Non c’è nessuna immagine da usare. Seleziona prima un’immagine.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>The picture to put in the frame; drag the crop outline to use a part of it</source>
        <translation>L’immagine da mettere nella cornice; trascina il contorno di ritaglio per usarne solo una parte</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Riduci (Ctrl+-)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>The whole picture (Ctrl+0)</source>
        <translation>L’immagine intera (Ctrl+0)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Ingrandisci (Ctrl++)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Turn a quarter to the left</source>
        <translation>Ruota di un quarto di giro a sinistra</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Mirror left to right</source>
        <translation>Specchia da sinistra a destra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Turn a quarter to the right</source>
        <translation>Ruota di un quarto di giro a destra</translation>
    </message>
    <message>
        <source>Crop to the frame&apos;s shape</source>
        <translation>Ritaglia con la forma della cornice</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
</context>
<context>
    <name>HeifDecoder</name>
    <message>
        <source>There is not enough memory for the picture.</source>
        <translation>Memoria insufficiente per l’immagine.</translation>
    </message>
    <message>
        <source>This is not a HEIF picture, or it is damaged</source>
        <translation>Non è un’immagine HEIF, oppure è danneggiata</translation>
    </message>
    <message>
        <source>The HEIF file has no picture</source>
        <translation>Il file HEIF non contiene alcuna immagine</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L’immagine è troppo grande (%1 x %2 pixel).</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged</source>
        <translation>L’immagine HEIF è danneggiata</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged (no pixels).</source>
        <translation>L’immagine HEIF è danneggiata (nessun pixel).</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Memoria insufficiente per l’immagine (%1 x %2 pixel).</translation>
    </message>
</context>
<context>
    <name>ImageConvert</name>
    <message>
        <source>Cannot open BMP file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file BMP «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BMP file</source>
        <translation>«%1» non è un file BMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an uncompressed 24-bit BMP file</source>
        <translation>«%1» non è un file BMP a 24 bit non compresso</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; has an unsupported size %2 x %3</source>
        <translation>Il file BMP «%1» ha una dimensione non supportata di %2 x %3</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; is truncated</source>
        <translation>Il file BMP «%1» è troncato</translation>
    </message>
    <message>
        <source>Cannot read BMP file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file BMP «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create JPEG file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file JPEG «%1»: %2</translation>
    </message>
    <message>
        <source>The writing of JPEG file &quot;%1&quot; was cancelled</source>
        <translation>La scrittura del file JPEG «%1» è stata annullata</translation>
    </message>
    <message>
        <source>Cannot write JPEG file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file JPEG «%1»: %2</translation>
    </message>
    <message>
        <source>JPEG quality level %1 is out of range 0 to %2</source>
        <translation>Il livello di qualità JPEG %1 è fuori dall’intervallo da 0 a %2</translation>
    </message>
    <message>
        <source>The picture for JPEG file &quot;%1&quot; is empty or larger than a JPEG can be</source>
        <translation>L’immagine per il file JPEG «%1» è vuota o più grande di quanto possa essere un JPEG</translation>
    </message>
</context>
<context>
    <name>InstallRegistry</name>
    <message>
        <source>Cannot write %1 in %2.</source>
        <translation>Impossibile scrivere %1 in %2.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>This is not a JPEG picture, or it is damaged (%1).</source>
        <translation>Non è un’immagine JPEG, oppure è danneggiata (%1).</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L’immagine è troppo grande (%1 x %2 pixel).</translation>
    </message>
    <message>
        <source>The picture claims %1 x %2 pixels, too many for its %3 bytes.</source>
        <translation>L’immagine dichiara %1 x %2 pixel, troppi per i suoi %3 byte.</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>La parte dell’immagine richiesta si trova al di fuori di essa.</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Memoria insufficiente per l’immagine (%1 x %2 pixel).</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged (%1).</source>
        <translation>L’immagine JPEG è danneggiata (%1).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Create a new card</source>
        <translation>Crea un nuovo biglietto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open existing card</source>
        <translation>Apri un biglietto esistente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Salva il biglietto</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save as bitmap or jpg</source>
        <translation>Salva come bitmap o JPG</translation>
    </message>
    <message>
        <source>Paper Set</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Need Help?</source>
        <translation>Serve aiuto?</translation>
    </message>
    <message>
        <source>Click Here to change  Picture </source>
        <translation>Fai clic qui per cambiare l’immagine</translation>
    </message>
    <message>
        <source>Please Create a new card or open a card first!</source>
        <translation>Crea prima un nuovo biglietto o aprine uno!</translation>
    </message>
    <message>
        <source>Sorry, the Card File is error!</source>
        <translation>Spiacenti, il file del biglietto è danneggiato!</translation>
    </message>
    <message>
        <source>Quillo Card (*.crd)</source>
        <translation>Quillo Card (*.crd)</translation>
    </message>
    <message>
        <source>Are you sure to Exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Save the Card?</source>
        <translation>Salvare il biglietto?</translation>
    </message>
    <message>
        <source>Please Make sure.</source>
        <translation>Conferma.</translation>
    </message>
    <message>
        <source>Save Error, Please contact technical support or retry later!</source>
        <translation>Errore di salvataggio. Contatta l’assistenza tecnica o riprova più tardi!</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;JPEG Image File (*.jpg);;PDF document (*.pdf);;PNG picture (*.png)</source>
        <translation>Bitmap (*.bmp);;File immagine JPEG (*.jpg);;Documento PDF (*.pdf);;Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution of the PNG picture (pixels per inch):</source>
        <translation>Risoluzione dell’immagine PNG (pixel per pollice):</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>L’immagine di questa cornice, «%1», non si trova nella cartella del biglietto; non può essere sostituita.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Paper Change</source>
        <translation>Cambio carta</translation>
    </message>
    <message>
        <source>Saved OK!</source>
        <translation>Salvataggio riuscito!</translation>
    </message>
    <message>
        <source> Unsaved changes cannot be kept for recovery; please save the card.</source>
        <translation> Le modifiche non salvate non possono essere conservate per il ripristino; salva il biglietto.</translation>
    </message>
    <message>
        <source> It was not restored and has been set aside as &quot;%1&quot;.</source>
        <translation> Non è stata ripristinata ed è stata messa da parte come «%1».</translation>
    </message>
    <message>
        <source>Unsaved changes were kept for the card in &quot;%1&quot;, which no longer exists. Delete these changes?</source>
        <translation>Sono state conservate modifiche non salvate per il biglietto in «%1», che non esiste più. Eliminare queste modifiche?</translation>
    </message>
    <message>
        <source>Recover Card</source>
        <translation>Recupera il biglietto</translation>
    </message>
    <message>
        <source>Quillo Card was not closed properly. Restore the unsaved changes of the card in &quot;%1&quot;, as they were at %2?</source>
        <translation>Quillo Card non è stato chiuso correttamente. Ripristinare le modifiche non salvate del biglietto in «%1», com’erano alle %2?</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Biglietto</translation>
    </message>
    <message>
        <source>The card being designed, with its picture frames and text boxes</source>
        <translation>Il biglietto in preparazione, con le sue cornici e caselle di testo</translation>
    </message>
    <message>
        <source>Picture frame %1</source>
        <translation>Cornice %1</translation>
    </message>
    <message>
        <source>Select it to move or resize the frame; its button changes the picture</source>
        <translation>Selezionala per spostare o ridimensionare la cornice; il suo pulsante cambia l’immagine</translation>
    </message>
    <message>
        <source>A text of the card; select it to move or resize it, type to change it</source>
        <translation>Un testo del biglietto; selezionalo per spostarlo o ridimensionarlo, digita per modificarlo</translation>
    </message>
    <message>
        <source>Text box %1</source>
        <translation>Casella di testo %1</translation>
    </message>
    <message>
        <source>Text box %1: %2</source>
        <translation>Casella di testo %1: %2</translation>
    </message>
    <message>
        <source>Card view</source>
        <translation>Vista del biglietto</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Salva come modello...</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of this card is not in the card&apos;s folder, so the card is shown without it.</source>
        <translation>L’immagine «%1» di questo biglietto non si trova nella cartella del biglietto, quindi il biglietto viene mostrato senza.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the card.</source>
        <translation>Memoria insufficiente per disegnare il biglietto.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Recent cards (%1)</source>
        <translation>Biglietti recenti (%1)</translation>
    </message>
    <message>
        <source>Opening the card…</source>
        <translation>Apertura del biglietto…</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;…</source>
        <translation>Scrittura di «%1»…</translation>
    </message>
    <message>
        <source>Preparing the card for printing…</source>
        <translation>Preparazione del biglietto per la stampa…</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is too large for a PNG picture of more than %2 pixels per inch.</source>
        <translation>Il biglietto «%1» è troppo grande per un’immagine PNG di più di %2 pixel per pollice.</translation>
    </message>
</context>
<context>
    <name>MetafilePlayer</name>
    <message>
        <source>The metafile is damaged: %1.</source>
        <translation>Il metafile è danneggiato: %1.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile or enhanced metafile.</source>
        <translation>Il file non è un metafile di Windows né un metafile avanzato.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire l’immagine «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: the file is too large.</source>
        <translation>Impossibile leggere l’immagine «%1»: il file è troppo grande.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere l’immagine «%1»: %2</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>l’intestazione è troncata</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>l’intestazione non indica la dimensione dell’immagine</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Memoria insufficiente per un’immagine di %1 x %2 pixel.</translation>
    </message>
    <message>
        <source>its last record is cut short</source>
        <translation>l’ultimo record è troncato</translation>
    </message>
    <message>
        <source>a record has an impossible size</source>
        <translation>un record ha una dimensione impossibile</translation>
    </message>
    <message>
        <source>a record runs past the end of the file</source>
        <translation>un record va oltre la fine del file</translation>
    </message>
    <message>
        <source>it holds a second header</source>
        <translation>contiene una seconda intestazione</translation>
    </message>
</context>
<context>
    <name>NewCardDialog</name>
    <message>
        <source>New Card</source>
        <translation>Nuovo biglietto</translation>
    </message>
    <message>
        <source>Select A Template</source>
        <translation>Scegli un modello</translation>
    </message>
    <message>
        <source>Card Preview</source>
        <translation>Anteprima del biglietto</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot show the preview &quot;%1&quot;: %2</source>
        <translation>Impossibile mostrare l’anteprima «%1»: %2</translation>
    </message>
    <message>
        <source>Please Enter a Card Name</source>
        <translation>Inserisci un nome per il biglietto</translation>
    </message>
    <message>
        <source>Name your Calendar:</source>
        <translation>Nome del biglietto:</translation>
    </message>
    <message>
        <source>Sorry, a Card Name cannot hold \ or / or a drive, and cannot be . or .., please use another name</source>
        <translation>Spiacenti, il nome di un biglietto non può contenere \, / o un’unità, né essere . o ..; usa un altro nome.</translation>
    </message>
    <message>
        <source>Sorry, the Card Name is already exists, please use another name</source>
        <translation>Spiacenti, questo nome di biglietto esiste già; usa un altro nome.</translation>
    </message>
    <message>
        <source>Please select a template!</source>
        <translation>Scegli un modello!</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Sorry, copy error!</source>
        <translation>Spiacenti, errore durante la copia!</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>OwnTemplateActions</name>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Esiste già un modello «%1»; scegli un altro nome</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Salva come modello</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Nome del modello:</translation>
    </message>
    <message>
        <source>The card is kept as the template &quot;%1&quot; under My templates.</source>
        <translation>Il biglietto è stato salvato come modello «%1» in I miei modelli.</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Rinomina modello</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Eliminare il modello «%1»?</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Elimina modello</translation>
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
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Pixes</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Unità native</translation>
    </message>
    <message>
        <source>The card must be at least 1 pixel and at most 3000 mm wide and long, and small enough to draw on this screen. Please enter another width or length.</source>
        <translation>Il biglietto deve essere largo e lungo almeno 1 pixel e al massimo 3000 mm, e abbastanza piccolo da essere disegnato su questo schermo. Inserisci un’altra larghezza o lunghezza.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» non è un numero valido</translation>
    </message>
    <message>
        <source>Paper Set</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source> Paper Set</source>
        <translation> Carta</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Auto Adjust to fit the new Paper Size</source>
        <translation>Adatta automaticamente al nuovo formato carta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>the value is too big!</source>
        <translation>Il valore è troppo grande!</translation>
    </message>
    <message>
        <source>Paper settings</source>
        <translation>Impostazioni carta</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
</context>
<context>
    <name>PaperRows</name>
    <message>
        <source>Default Paper 148x210mm</source>
        <translation>Carta predefinita 148x210mm</translation>
    </message>
    <message>
        <source>Letter Size Paper 8.5*11 in</source>
        <translation>Carta Letter 8.5*11 in</translation>
    </message>
    <message>
        <source>Legal Size Paper  8.5*14 in</source>
        <translation>Carta Legal  8.5*14 in</translation>
    </message>
    <message>
        <source>Executive Size Paper 7.5*10 in</source>
        <translation>Carta Executive 7.5*10 in</translation>
    </message>
    <message>
        <source>A5 Sheet: 148x210mm</source>
        <translation>Foglio A5: 148x210mm</translation>
    </message>
    <message>
        <source>B5 Sheet: 182x257mm</source>
        <translation>Foglio B5: 182x257mm</translation>
    </message>
    <message>
        <source>A6 Card(half-fold):148.5 x 210mm</source>
        <translation>Biglietto A6 (piegato): 148.5 x 210mm</translation>
    </message>
    <message>
        <source>Hagaki Card(half-fold):148x200mm</source>
        <translation>Biglietto Hagaki (piegato): 148x200mm</translation>
    </message>
    <message>
        <source>Other Sheet1(half-fold):7x10 in</source>
        <translation>Altro foglio 1 (piegato): 7x10 in</translation>
    </message>
    <message>
        <source>Other Sheet2(half-fold):6x8 in</source>
        <translation>Altro foglio 2 (piegato): 6x8 in</translation>
    </message>
    <message>
        <source>My Own Paper Size</source>
        <translation>Formato carta personalizzato</translation>
    </message>
</context>
<context>
    <name>PdfPicturePage</name>
    <message>
        <source>a picture could not be written</source>
        <translation>non è stato possibile scrivere un’immagine</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>non è stato possibile scriverlo</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>&quot;%1&quot; is not a picture that can be used: use one of %2.</source>
        <translation>«%1» non è un’immagine utilizzabile: usa uno di questi formati: %2.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere l’immagine «%1»: %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; does not exist.</source>
        <translation>L’immagine «%1» non esiste.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire l’immagine «%1»: %2</translation>
    </message>
    <message>
        <source>the file is too large.</source>
        <translation>il file è troppo grande.</translation>
    </message>
    <message>
        <source>This is not a %1 picture, or it is damaged.</source>
        <translation>Non è un’immagine %1, oppure è danneggiata.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L’immagine è troppo grande (%1 x %2 pixel).</translation>
    </message>
    <message>
        <source>there is not enough memory for it.</source>
        <translation>la memoria non è sufficiente.</translation>
    </message>
    <message>
        <source>it is none of the picture kinds that can be opened (%1).</source>
        <translation>non è di nessuno dei tipi di immagine che si possono aprire (%1).</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>HEIF pictures</source>
        <translation>Immagini HEIF</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Immagini WebP</translation>
    </message>
    <message>
        <source>GIF pictures</source>
        <translation>Immagini GIF</translation>
    </message>
    <message>
        <source>TIFF pictures</source>
        <translation>Immagini TIFF</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Icone e cursori</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metafile</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>La parte dell’immagine richiesta si trova al di fuori di essa.</translation>
    </message>
    <message>
        <source>This is not a bitmap.</source>
        <translation>Non è una bitmap.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom al 100%</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Impostazioni stampante</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Calibration Page</source>
        <translation>Pagina di calibrazione</translation>
    </message>
    <message>
        <source>Print a page with crosshairs and rulers to measure the shift</source>
        <translation>Stampa una pagina con croci e righelli per misurare lo spostamento</translation>
    </message>
    <message>
        <source>Shift &amp;right:</source>
        <translation>Sposta a &amp;destra:</translation>
    </message>
    <message>
        <source>Shift &amp;down:</source>
        <translation>Sposta in &amp;basso:</translation>
    </message>
    <message>
        <source>Shift of the printed page on %1, in millimetres; print the calibration page to measure it</source>
        <translation>Spostamento della pagina stampata su %1, in millimetri; stampa la pagina di calibrazione per misurarlo</translation>
    </message>
    <message>
        <source>Printing to a file: the page is not shifted</source>
        <translation>Stampa su file: la pagina non viene spostata</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Stampa in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Stampa della pagina %1 di %2</translation>
    </message>
    <message>
        <source>The printer could not print the card. Please check the printer and try again.</source>
        <translation>La stampante non è riuscita a stampare il biglietto. Controlla la stampante e riprova.</translation>
    </message>
    <message>
        <source>%1 The shift of %2 will not be remembered.</source>
        <translation>%1 Lo spostamento di %2 non verrà memorizzato.</translation>
    </message>
</context>
<context>
    <name>RecentCardsMenu</name>
    <message>
        <source>No recent cards</source>
        <translation>Nessun biglietto recente</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is no longer there. It has been taken off the recent cards.</source>
        <translation>Il biglietto «%1» non esiste più. È stato tolto dai biglietti recenti.</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Carattere...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Cors&amp;ivo</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>S&amp;ottolineato</translation>
    </message>
    <message>
        <source>&amp;Strike Out</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>Text &amp;Colour...</source>
        <translation>Co&amp;lore del testo...</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Allinea a s&amp;inistra</translation>
    </message>
    <message>
        <source>C&amp;entre</source>
        <translation>C&amp;entra</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Allinea a &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Giustifica</translation>
    </message>
    <message>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Annulla digitazione</translation>
    </message>
    <message>
        <source>&amp;Redo Typing</source>
        <translation>&amp;Ripristina digitazione</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>%1 is not rich text (RTF).</source>
        <translation>%1 non è testo RTF.</translation>
    </message>
    <message>
        <source>%1 holds more text than a text box can take.</source>
        <translation>%1 contiene più testo di quanto una casella di testo possa contenere.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;</source>
        <translation>Il file «%1»</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere il file «%1». %2</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Il testo</translation>
    </message>
</context>
<context>
    <name>SelectionHandles</name>
    <message>
        <source>To Move the Object 
Hold it in the dot frame
Drag and Drop</source>
        <translation>Per spostare l’oggetto,
afferra la cornice tratteggiata
e trascinala</translation>
    </message>
</context>
<context>
    <name>TemplateCatalogue</name>
    <message>
        <source>My templates</source>
        <translation>I miei modelli</translation>
    </message>
    <message>
        <source>More templates</source>
        <translation>Altri modelli</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>All occasions</source>
        <translation>Tutte le occasioni</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Cerca modelli</translation>
    </message>
</context>
<context>
    <name>TemplateTranslations</name>
    <message>
        <source>Cannot remove &quot;%1&quot; from the card.</source>
        <translation>Impossibile rimuovere «%1» dal biglietto.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; in the card.</source>
        <translation>Impossibile scrivere «%1» nel biglietto.</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Uninstall Failure,Please check if you have installed!</source>
        <translation>Disinstallazione non riuscita. Verifica che il programma sia installato!</translation>
    </message>
    <message>
        <source>Are you sure to uninstall [QuilloCard ]?</source>
        <translation>Vuoi davvero disinstallare [QuilloCard ]?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Uninstall Finished,Thank you!</source>
        <translation>Disinstallazione completata. Grazie!</translation>
    </message>
    <message>
        <source>QuilloCard uninstall</source>
        <translation>Disinstallazione di QuilloCard</translation>
    </message>
    <message>
        <source>Quillo-Card Uninstall</source>
        <translation>Disinstalla Quillo-Card</translation>
    </message>
    <message>
        <source>The value Install_Path in %1 is not a string; nothing was uninstalled.</source>
        <translation>Il valore Install_Path in %1 non è una stringa; non è stato disinstallato nulla.</translation>
    </message>
    <message>
        <source>Your cards are in %1</source>
        <translation>I tuoi biglietti si trovano in %1</translation>
    </message>
    <message>
        <source>The uninstaller runs from the temporary folder %1, which is the program folder it should remove; nothing was uninstalled.</source>
        <translation>Il programma di disinstallazione viene eseguito dalla cartella temporanea %1, che è la cartella del programma da rimuovere; non è stato disinstallato nulla.</translation>
    </message>
    <message>
        <source>Cannot copy the uninstaller to %1; nothing was uninstalled.</source>
        <translation>Impossibile copiare il programma di disinstallazione in %1; non è stato disinstallato nulla.</translation>
    </message>
    <message>
        <source>Cannot start %1; nothing was uninstalled.</source>
        <translation>Impossibile avviare %1; non è stato disinstallato nulla.</translation>
    </message>
    <message>
        <source>No program folder is recorded in %1, so no program folder was removed.</source>
        <translation>In %1 non è registrata alcuna cartella del programma, quindi non è stata rimossa alcuna cartella.</translation>
    </message>
    <message>
        <source>The folder %1 does not hold the Quillo Card program, so it was not removed.</source>
        <translation>La cartella %1 non contiene il programma Quillo Card, quindi non è stata rimossa.</translation>
    </message>
    <message>
        <source>These cards could not be moved out of %1, so the program folder was not removed: %2. %3</source>
        <translation>Questi biglietti non sono stati spostati fuori da %1, quindi la cartella del programma non è stata rimossa: %2. %3</translation>
    </message>
    <message>
        <source> The other cards are in %1.</source>
        <translation> Gli altri biglietti si trovano in %1.</translation>
    </message>
    <message>
        <source>The folder %1 also holds what Quillo Card did not install there; it was kept: %2.</source>
        <translation>La cartella %1 contiene anche elementi che Quillo Card non vi ha installato; è stata conservata: %2.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Cannot save the setting %1 in &quot;%2&quot;.</source>
        <translation>Impossibile salvare l’impostazione %1 in «%2».</translation>
    </message>
</context>
<context>
    <name>UserTemplates</name>
    <message>
        <source>The card names the file &quot;%1&quot;, which is not a file of its folder &quot;%2&quot;</source>
        <translation>Il biglietto indica il file «%1», che non è un file della sua cartella «%2»</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation>Impossibile scrivere l’immagine «%1»</translation>
    </message>
    <message>
        <source>There is no template &quot;%1&quot;</source>
        <translation>Non esiste alcun modello «%1»</translation>
    </message>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Esiste già un modello «%1»; scegli un altro nome</translation>
    </message>
    <message>
        <source>Please give the template a name</source>
        <translation>Dai un nome al modello</translation>
    </message>
    <message>
        <source>A template name cannot begin or end with a blank</source>
        <translation>Il nome di un modello non può iniziare o finire con uno spazio</translation>
    </message>
    <message>
        <source>A template name cannot hold \ or / or :, nor begin with a dot</source>
        <translation>Il nome di un modello non può contenere \, / o :, né iniziare con un punto</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Impossibile creare la cartella «%1»</translation>
    </message>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2</source>
        <translation>Impossibile creare una cartella in «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; into the template</source>
        <translation>Impossibile copiare «%1» nel modello</translation>
    </message>
    <message>
        <source>Cannot save the template &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Impossibile salvare il modello «%1» in «%2»</translation>
    </message>
    <message>
        <source>Cannot rename the template &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Impossibile rinominare il modello «%1» in «%2»</translation>
    </message>
    <message>
        <source>Cannot delete the template &quot;%1&quot;</source>
        <translation>Impossibile eliminare il modello «%1»</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>The work was cancelled.</source>
        <translation>L’operazione è stata annullata.</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>Zoom out (%1)</source>
        <translation>Riduci (%1)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom: choose a size from the list
%1: 100%
%2: the whole card
Ctrl and the mouse wheel: zoom about the pointer</source>
        <translation>Zoom: scegli una dimensione dall&apos;elenco
%1: 100%
%2: tutto il biglietto
Ctrl e la rotellina del mouse: zoom attorno al puntatore</translation>
    </message>
    <message>
        <source>Fit the Whole Card</source>
        <translation>Mostra tutto il biglietto</translation>
    </message>
    <message>
        <source>Zoom in (%1)</source>
        <translation>Ingrandisci (%1)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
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
