<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
    <name>CardHistory</name>
    <message>
        <source>Picture Change</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Cannot read the kept picture &quot;%1&quot;.</source>
        <translation>Impossibile leggere l’immagine conservata «%1».</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formattazione</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the undo history.</source>
        <translation>Impossibile creare una cartella temporanea per la cronologia degli annullamenti.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation>Impossibile leggere l’immagine «%1».</translation>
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
        <source>Cannot write the picture as a bitmap.</source>
        <translation>Impossibile scrivere l’immagine come bitmap.</translation>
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
        <source>&quot;%1&quot; is not a picture that can be used: use one of %2.</source>
        <translation>«%1» non è un’immagine utilizzabile: usa uno di questi formati: %2.</translation>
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
        <source>The recovery copy of &quot;%1&quot; has no card record.</source>
        <translation>La copia di ripristino di «%1» non contiene i dati del biglietto.</translation>
    </message>
    <message>
        <source>The card in &quot;%1&quot; could not be opened; its recovery copy is kept.</source>
        <translation>Impossibile aprire il biglietto in «%1»; la sua copia di ripristino viene conservata.</translation>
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
        <source>Command bar</source>
        <translation>Barra dei comandi</translation>
    </message>
    <message>
        <source>Card view</source>
        <translation>Vista del biglietto</translation>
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
        <source>Please check our web site to Get more free templates...</source>
        <translation>Visita il nostro sito web per altri modelli gratuiti...</translation>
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
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Web address of more templates</source>
        <translation>Indirizzo web di altri modelli</translation>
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
        <source>Report</source>
        <translation>Report</translation>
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
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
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
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>Cannot load the picture %1: %2</source>
        <translation>Impossibile caricare l’immagine %1: %2</translation>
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
</TS>
