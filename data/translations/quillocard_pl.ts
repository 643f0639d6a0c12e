<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>%1 bytes of %2 reached the disk.</source>
        <translation>Na dysk trafiło tylko %1 z %2 bajtów.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is a folder.</source>
        <translation>Nie można zapisać pliku „%1”. To jest folder.</translation>
    </message>
    <message>
        <source>Cannot create a new file beside &quot;%1&quot;.</source>
        <translation>Nie można utworzyć nowego pliku obok „%1”.</translation>
    </message>
    <message>
        <source>Cannot replace file &quot;%1&quot;. %2</source>
        <translation>Nie można zastąpić pliku „%1”. %2</translation>
    </message>
</context>
<context>
    <name>BitmapDecoder</name>
    <message>
        <source>The bitmap is truncated.</source>
        <translation>Mapa bitowa jest ucięta.</translation>
    </message>
    <message>
        <source>The bitmap has an unknown header size (%1 bytes).</source>
        <translation>Mapa bitowa ma nieznany rozmiar nagłówka (%1 bajtów).</translation>
    </message>
    <message>
        <source>The bitmap has no pixels (%1 x %2).</source>
        <translation>Mapa bitowa nie ma pikseli (%1 x %2).</translation>
    </message>
    <message>
        <source>The bitmap uses OS/2 Huffman or RLE24 compression, which is not read here.</source>
        <translation>Mapa bitowa używa kompresji Huffmana OS/2 lub RLE24, której tu się nie odczytuje.</translation>
    </message>
    <message>
        <source>The bitmap holds a JPEG or PNG picture, which is not read here.</source>
        <translation>Mapa bitowa zawiera obraz JPEG lub PNG, którego tu się nie odczytuje.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported depth of %1 bits.</source>
        <translation>Mapa bitowa ma nieobsługiwaną głębię %1 bitów.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported compression (%1) for %2 bits.</source>
        <translation>Mapa bitowa ma nieobsługiwaną kompresję (%1) dla %2 bitów.</translation>
    </message>
    <message>
        <source>The bitmap has no colour table.</source>
        <translation>Mapa bitowa nie ma tablicy kolorów.</translation>
    </message>
    <message>
        <source>The bitmap is too large (%1 x %2 pixels).</source>
        <translation>Mapa bitowa jest za duża (%1 x %2 pikseli).</translation>
    </message>
    <message>
        <source>There is not enough memory for the bitmap (%1 x %2 pixels).</source>
        <translation>Za mało pamięci na mapę bitową (%1 x %2 pikseli).</translation>
    </message>
    <message>
        <source>The bitmap claims %1 x %2 pixels, too large for its %3 bytes of compressed pixels.</source>
        <translation>Mapa bitowa deklaruje %1 x %2 pikseli, za dużo na jej %3 bajtów skompresowanych pikseli.</translation>
    </message>
    <message>
        <source>The icon image is compressed, which icons cannot be.</source>
        <translation>Obraz ikony jest skompresowany, a ikony nie mogą być skompresowane.</translation>
    </message>
    <message>
        <source>This is not a BMP file.</source>
        <translation>To nie jest plik BMP.</translation>
    </message>
    <message>
        <source>This is not an icon file.</source>
        <translation>To nie jest plik ikony.</translation>
    </message>
    <message>
        <source>The icon directory is truncated.</source>
        <translation>Katalog ikony jest ucięty.</translation>
    </message>
    <message>
        <source>An icon image lies outside the file.</source>
        <translation>Obraz ikony leży poza plikiem.</translation>
    </message>
    <message>
        <source>An icon image is a damaged PNG picture.</source>
        <translation>Obraz ikony jest uszkodzonym obrazem PNG.</translation>
    </message>
    <message>
        <source>The icon&apos;s images are too large together.</source>
        <translation>Obrazy ikony są łącznie za duże.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Cannot write the picture as a bitmap.</source>
        <translation>Nie można zapisać obrazu jako mapy bitowej.</translation>
    </message>
</context>
<context>
    <name>BmpWriter</name>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the picture is empty</source>
        <translation>Nie ma nic do zapisania w „%1”: obraz jest pusty</translation>
    </message>
    <message>
        <source>The picture is too large for the BMP file &quot;%1&quot;</source>
        <translation>Obraz jest za duży na plik BMP „%1”</translation>
    </message>
    <message>
        <source>Cannot create BMP file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć pliku BMP „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write BMP file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku BMP „%1”: %2</translation>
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
        <translation>Ta strona została wydrukowana z przesunięciem o %1 w prawo i o %2 w dół.</translation>
    </message>
    <message>
        <source>This page was printed without a shift.</source>
        <translation>Ta strona została wydrukowana bez przesunięcia.</translation>
    </message>
    <message>
        <source>Print position calibration

On a correct print, the centre of each cross lies exactly 10 mm and 20 mm from the top and the left edge of the sheet, and both rulers start at 0 on the edge.

With a ruler, measure from the left edge of the sheet to the centre of the 10 mm cross. If it is more than 10 mm, the printer prints too far to the right: enter the difference as a negative horizontal shift (11.5 mm measured: enter -1.5). If it is less, enter the difference as a positive shift (8.7 mm measured: enter +1.3). Measure from the top edge in the same way for the vertical shift: too far down, negative; too far up, positive. Add the value to the shift already entered.

%1 Print this page again to check the correction.</source>
        <translation>Kalibracja położenia wydruku

Przy poprawnym wydruku środek każdego krzyżyka leży dokładnie 10 mm i 20 mm od górnej i lewej krawędzi arkusza, a obie linijki zaczynają się od 0 na krawędzi.

Linijką zmierz odległość od lewej krawędzi arkusza do środka krzyżyka 10 mm. Jeśli wynosi ona więcej niż 10 mm, drukarka drukuje za bardzo w prawo: wpisz różnicę jako ujemne przesunięcie poziome (zmierzono 11,5 mm: wpisz -1,5). Jeśli mniej, wpisz różnicę jako dodatnie przesunięcie (zmierzono 8,7 mm: wpisz +1,3). W ten sam sposób zmierz odległość od górnej krawędzi dla przesunięcia pionowego: za nisko – ujemne, za wysoko – dodatnie. Dodaj tę wartość do już wpisanego przesunięcia.

%1 Wydrukuj tę stronę ponownie, aby sprawdzić poprawkę.</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>Picture Change</source>
        <translation>Zmiana obrazu</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatowanie</translation>
    </message>
</context>
<context>
    <name>CardDocument</name>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>Obraz tej ramki, „%1”, nie znajduje się w folderze kartki; nie można go zastąpić.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Nie można usunąć pliku „%1”.</translation>
    </message>
    <message>
        <source>The recovery copy of &quot;%1&quot; has no card record.</source>
        <translation>Kopia do odzyskania „%1” nie zawiera rekordu kartki.</translation>
    </message>
    <message>
        <source>The card in &quot;%1&quot; could not be opened; its recovery copy is kept.</source>
        <translation>Nie udało się otworzyć kartki w „%1”; jej kopia do odzyskania zostaje zachowana.</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>A PNG picture is written at %1 to %2 pixels per inch, not %3</source>
        <translation>Obraz PNG zapisuje się z rozdzielczością od %1 do %2 pikseli na cal, nie %3</translation>
    </message>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the card is empty</source>
        <translation>Nie ma nic do zapisania w „%1”: kartka jest pusta</translation>
    </message>
    <message>
        <source>The card is too large to write as &quot;%1&quot; at %2 pixels per inch</source>
        <translation>Kartka jest za duża, aby zapisać ją jako „%1” w rozdzielczości %2 pikseli na cal</translation>
    </message>
    <message>
        <source>Cannot create PNG file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć pliku PNG „%1”: %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>nie udało się zapisać obrazu</translation>
    </message>
    <message>
        <source>Cannot write PNG file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku PNG „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create PDF file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć pliku PDF „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;</source>
        <translation>Nie można zapisać pliku PDF „%1”</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku PDF „%1”: %2</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>The file &quot;%1&quot; leads out of the card&apos;s folder; it is not read.</source>
        <translation>Plik „%1” prowadzi poza folder kartki; nie zostanie odczytany.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
</context>
<context>
    <name>CardMover</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>„%1” już istnieje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be copied to &quot;%2&quot;.</source>
        <translation>Nie można skopiować „%1” do „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was copied, but cannot be removed from the program folder.</source>
        <translation>„%1” skopiowano, ale nie można go usunąć z folderu programu.</translation>
    </message>
</context>
<context>
    <name>CardRecovery</name>
    <message>
        <source>The recovery copy &quot;%1&quot; is damaged (%2).</source>
        <translation>Kopia do odzyskania „%1” jest uszkodzona (%2).</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>Cannot read the recovery copy &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać kopii do odzyskania „%1”. %2</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>to nie jest kopia do odzyskania</translation>
    </message>
    <message>
        <source>its check sum does not match</source>
        <translation>suma kontrolna się nie zgadza</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>nie można odczytać nagłówka</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>jest ucięta</translation>
    </message>
    <message>
        <source>it names a file outside its card folder</source>
        <translation>wskazuje plik spoza folderu swojej kartki</translation>
    </message>
    <message>
        <source>it has data after its files</source>
        <translation>po jej plikach są jeszcze dane</translation>
    </message>
</context>
<context>
    <name>CardRenderer</name>
    <message>
        <source>The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.</source>
        <translation>Kartka ma %1 x %2 pikseli, więcej niż może mieć kartka; jej plik jest uszkodzony.</translation>
    </message>
</context>
<context>
    <name>FileSetWriter</name>
    <message>
        <source>Cannot remove &quot;%1&quot;, which is in the way of the card&apos;s files.</source>
        <translation>Nie można usunąć „%1”, który blokuje zapis plików kartki.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name of the folder.</source>
        <translation>„%1” nie jest nazwą pliku w tym folderze.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć folderu „%1”: %2</translation>
    </message>
</context>
<context>
    <name>FramePictureDialog</name>
    <message>
        <source>Select a Image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Select Image and Process</source>
        <translation>Wybierz i przetwórz obraz</translation>
    </message>
    <message>
        <source>If Your just want to use a part of your picture, use Crop</source>
        <translation>Jeśli chcesz użyć tylko części obrazu, przytnij go</translation>
    </message>
    <message>
        <source>Select My Own Image</source>
        <translation>Wybierz własny obraz</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Przytnij obraz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Load Image: </source>
        <translation>Wczytywanie obrazu: </translation>
    </message>
    <message>
        <source>Error:</source>
        <translation> Błąd: </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>No Image select</source>
        <translation>Nie wybrano obrazu</translation>
    </message>
    <message>
        <source>Please retry!</source>
        <translation>Spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Use the Image?</source>
        <translation>Użyć tego obrazu?</translation>
    </message>
    <message>
        <source>Please make sure</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>There is no picture to use. Please select an image first.</source>
        <translation>Nie ma obrazu do użycia. Najpierw wybierz obraz.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>The picture to put in the frame; drag the crop outline to use a part of it</source>
        <translation>Obraz do umieszczenia w ramce; przeciągnij obrys przycinania, aby użyć jego części</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Pomniejsz (Ctrl+-)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>The whole picture (Ctrl+0)</source>
        <translation>Cały obraz (Ctrl+0)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Powiększ (Ctrl++)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Turn a quarter to the left</source>
        <translation>Obróć o ćwierć obrotu w lewo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Mirror left to right</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Turn a quarter to the right</source>
        <translation>Obróć o ćwierć obrotu w prawo</translation>
    </message>
    <message>
        <source>Crop to the frame&apos;s shape</source>
        <translation>Przytnij do kształtu ramki</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonacja</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Czarno-biały</translation>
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
        <translation>Za mało pamięci na obraz.</translation>
    </message>
    <message>
        <source>This is not a HEIF picture, or it is damaged</source>
        <translation>To nie jest obraz HEIF albo jest uszkodzony</translation>
    </message>
    <message>
        <source>The HEIF file has no picture</source>
        <translation>Plik HEIF nie zawiera obrazu</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Obraz jest za duży (%1 x %2 pikseli).</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged</source>
        <translation>Obraz HEIF jest uszkodzony</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged (no pixels).</source>
        <translation>Obraz HEIF jest uszkodzony (brak pikseli).</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Za mało pamięci na obraz (%1 x %2 pikseli).</translation>
    </message>
</context>
<context>
    <name>ImageConvert</name>
    <message>
        <source>Cannot open BMP file &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć pliku BMP „%1”: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BMP file</source>
        <translation>„%1” nie jest plikiem BMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an uncompressed 24-bit BMP file</source>
        <translation>„%1” nie jest nieskompresowanym 24-bitowym plikiem BMP</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; has an unsupported size %2 x %3</source>
        <translation>Plik BMP „%1” ma nieobsługiwany rozmiar %2 x %3</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; is truncated</source>
        <translation>Plik BMP „%1” jest ucięty</translation>
    </message>
    <message>
        <source>Cannot read BMP file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku BMP „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create JPEG file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć pliku JPEG „%1”: %2</translation>
    </message>
    <message>
        <source>The writing of JPEG file &quot;%1&quot; was cancelled</source>
        <translation>Zapisywanie pliku JPEG „%1” zostało anulowane</translation>
    </message>
    <message>
        <source>Cannot write JPEG file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku JPEG „%1”: %2</translation>
    </message>
    <message>
        <source>JPEG quality level %1 is out of range 0 to %2</source>
        <translation>Poziom jakości JPEG %1 wykracza poza zakres od 0 do %2</translation>
    </message>
    <message>
        <source>The picture for JPEG file &quot;%1&quot; is empty or larger than a JPEG can be</source>
        <translation>Obraz dla pliku JPEG „%1” jest pusty lub większy, niż może być JPEG</translation>
    </message>
</context>
<context>
    <name>InstallRegistry</name>
    <message>
        <source>Cannot write %1 in %2.</source>
        <translation>Nie można zapisać %1 w %2.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>This is not a JPEG picture, or it is damaged (%1).</source>
        <translation>To nie jest obraz JPEG albo jest uszkodzony (%1).</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Obraz jest za duży (%1 x %2 pikseli).</translation>
    </message>
    <message>
        <source>The picture claims %1 x %2 pixels, too many for its %3 bytes.</source>
        <translation>Obraz deklaruje %1 x %2 pikseli, za dużo na jego %3 bajtów.</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>Żądana część obrazu leży poza nim.</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Za mało pamięci na obraz (%1 x %2 pikseli).</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged (%1).</source>
        <translation>Obraz JPEG jest uszkodzony (%1).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Create a new card</source>
        <translation>Utwórz nową kartkę</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open existing card</source>
        <translation>Otwórz istniejącą kartkę</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Zapisz kartkę</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save as bitmap or jpg</source>
        <translation>Zapisz jako mapę bitową lub JPG</translation>
    </message>
    <message>
        <source>Paper Set</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Need Help?</source>
        <translation>Potrzebujesz pomocy?</translation>
    </message>
    <message>
        <source>Click Here to change  Picture </source>
        <translation>Kliknij tutaj, aby zmienić obraz</translation>
    </message>
    <message>
        <source>Please Create a new card or open a card first!</source>
        <translation>Najpierw utwórz nową kartkę lub otwórz istniejącą!</translation>
    </message>
    <message>
        <source>Sorry, the Card File is error!</source>
        <translation>Niestety, plik kartki jest uszkodzony!</translation>
    </message>
    <message>
        <source>Quillo Card (*.crd)</source>
        <translation>Quillo Card (*.crd)</translation>
    </message>
    <message>
        <source>Are you sure to Exit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Save the Card?</source>
        <translation>Zapisać kartkę?</translation>
    </message>
    <message>
        <source>Please Make sure.</source>
        <translation>Potwierdź.</translation>
    </message>
    <message>
        <source>Save Error, Please contact technical support or retry later!</source>
        <translation>Błąd zapisu. Skontaktuj się z pomocą techniczną lub spróbuj ponownie później!</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;JPEG Image File (*.jpg);;PDF document (*.pdf);;PNG picture (*.png)</source>
        <translation>Mapy bitowe (*.bmp);;Plik obrazu JPEG (*.jpg);;Dokument PDF (*.pdf);;Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution of the PNG picture (pixels per inch):</source>
        <translation>Rozdzielczość obrazu PNG (piksele na cal):</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przeniesienie</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmiana rozmiaru</translation>
    </message>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>Obraz tej ramki, „%1”, nie znajduje się w folderze kartki; nie można go zastąpić.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Paper Change</source>
        <translation>Zmiana papieru</translation>
    </message>
    <message>
        <source>Saved OK!</source>
        <translation>Zapisano pomyślnie!</translation>
    </message>
    <message>
        <source> Unsaved changes cannot be kept for recovery; please save the card.</source>
        <translation> Niezapisanych zmian nie można zachować do odzyskania; zapisz kartkę.</translation>
    </message>
    <message>
        <source> It was not restored and has been set aside as &quot;%1&quot;.</source>
        <translation> Nie została przywrócona i odłożono ją jako „%1”.</translation>
    </message>
    <message>
        <source>Unsaved changes were kept for the card in &quot;%1&quot;, which no longer exists. Delete these changes?</source>
        <translation>Zachowano niezapisane zmiany kartki w „%1”, która już nie istnieje. Usunąć te zmiany?</translation>
    </message>
    <message>
        <source>Recover Card</source>
        <translation>Odzyskaj kartkę</translation>
    </message>
    <message>
        <source>Quillo Card was not closed properly. Restore the unsaved changes of the card in &quot;%1&quot;, as they were at %2?</source>
        <translation>Quillo Card nie został poprawnie zamknięty. Przywrócić niezapisane zmiany kartki w „%1” w stanie z %2?</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartka</translation>
    </message>
    <message>
        <source>The card being designed, with its picture frames and text boxes</source>
        <translation>Projektowana kartka z ramkami na zdjęcia i polami tekstowymi</translation>
    </message>
    <message>
        <source>Picture frame %1</source>
        <translation>Ramka na zdjęcie %1</translation>
    </message>
    <message>
        <source>Select it to move or resize the frame; its button changes the picture</source>
        <translation>Zaznacz ją, aby przenieść ramkę lub zmienić jej rozmiar; jej przycisk zmienia zdjęcie</translation>
    </message>
    <message>
        <source>A text of the card; select it to move or resize it, type to change it</source>
        <translation>Tekst kartki; zaznacz go, aby go przenieść lub zmienić rozmiar, pisz, aby go zmienić</translation>
    </message>
    <message>
        <source>Text box %1</source>
        <translation>Pole tekstowe %1</translation>
    </message>
    <message>
        <source>Text box %1: %2</source>
        <translation>Pole tekstowe %1: %2</translation>
    </message>
    <message>
        <source>Card view</source>
        <translation>Widok kartki</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Zapisz jako szablon…</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of this card is not in the card&apos;s folder, so the card is shown without it.</source>
        <translation>Obraz „%1” tej kartki nie znajduje się w jej folderze, więc kartka jest wyświetlana bez niego.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the card.</source>
        <translation>Za mało pamięci, aby narysować kartkę.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Recent cards (%1)</source>
        <translation>Ostatnie kartki (%1)</translation>
    </message>
    <message>
        <source>Opening the card…</source>
        <translation>Otwieranie kartki…</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;…</source>
        <translation>Zapisywanie „%1”…</translation>
    </message>
    <message>
        <source>Preparing the card for printing…</source>
        <translation>Przygotowywanie kartki do druku…</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is too large for a PNG picture of more than %2 pixels per inch.</source>
        <translation>Kartka „%1” jest za duża na obraz PNG o rozdzielczości większej niż %2 pikseli na cal.</translation>
    </message>
</context>
<context>
    <name>MetafilePlayer</name>
    <message>
        <source>The metafile is damaged: %1.</source>
        <translation>Metaplik jest uszkodzony: %1.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile or enhanced metafile.</source>
        <translation>Plik nie jest metaplikiem Windows ani rozszerzonym metaplikiem.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć obrazu „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: the file is too large.</source>
        <translation>Nie można odczytać obrazu „%1”: plik jest za duży.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać obrazu „%1”: %2</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>nagłówek jest ucięty</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>nagłówek nie podaje rozmiaru obrazu</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Za mało pamięci na obraz o rozmiarze %1 x %2 pikseli.</translation>
    </message>
    <message>
        <source>its last record is cut short</source>
        <translation>ostatni rekord jest ucięty</translation>
    </message>
    <message>
        <source>a record has an impossible size</source>
        <translation>rekord ma niemożliwy rozmiar</translation>
    </message>
    <message>
        <source>a record runs past the end of the file</source>
        <translation>rekord wychodzi poza koniec pliku</translation>
    </message>
    <message>
        <source>it holds a second header</source>
        <translation>zawiera drugi nagłówek</translation>
    </message>
</context>
<context>
    <name>NewCardDialog</name>
    <message>
        <source>New Card</source>
        <translation>Nowa kartka</translation>
    </message>
    <message>
        <source>Select A Template</source>
        <translation>Wybierz szablon</translation>
    </message>
    <message>
        <source>Card Preview</source>
        <translation>Podgląd kartki</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć folderu „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot show the preview &quot;%1&quot;: %2</source>
        <translation>Nie można wyświetlić podglądu „%1”: %2</translation>
    </message>
    <message>
        <source>Please Enter a Card Name</source>
        <translation>Wpisz nazwę kartki</translation>
    </message>
    <message>
        <source>Name your Calendar:</source>
        <translation>Nazwa kartki:</translation>
    </message>
    <message>
        <source>Sorry, a Card Name cannot hold \ or / or a drive, and cannot be . or .., please use another name</source>
        <translation>Niestety, nazwa kartki nie może zawierać \, / ani dysku i nie może być . ani ..; użyj innej nazwy.</translation>
    </message>
    <message>
        <source>Sorry, the Card Name is already exists, please use another name</source>
        <translation>Niestety, kartka o tej nazwie już istnieje; użyj innej nazwy.</translation>
    </message>
    <message>
        <source>Please select a template!</source>
        <translation>Wybierz szablon!</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć folderu „%1”: %2</translation>
    </message>
    <message>
        <source>Sorry, copy error!</source>
        <translation>Niestety, wystąpił błąd kopiowania!</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Zmień nazwę…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>OwnTemplateActions</name>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Szablon „%1” już istnieje; wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Zapisz jako szablon</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Nazwa szablonu:</translation>
    </message>
    <message>
        <source>The card is kept as the template &quot;%1&quot; under My templates.</source>
        <translation>Kartka została zachowana jako szablon „%1” w grupie Moje szablony.</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Zmień nazwę szablonu</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Usunąć szablon „%1”?</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Usuń szablon</translation>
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
        <translation>Cale</translation>
    </message>
    <message>
        <source>Pixes</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Znaki</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Jednostki natywne</translation>
    </message>
    <message>
        <source>The card must be at least 1 pixel and at most 3000 mm wide and long, and small enough to draw on this screen. Please enter another width or length.</source>
        <translation>Kartka musi mieć co najmniej 1 piksel i co najwyżej 3000 mm szerokości i długości oraz być na tyle mała, by dało się ją narysować na tym ekranie. Wpisz inną szerokość lub długość.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nie jest prawidłową liczbą</translation>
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
        <translation>Rozmiar papieru</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Auto Adjust to fit the new Paper Size</source>
        <translation>Automatycznie dopasuj do nowego rozmiaru papieru</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>the value is too big!</source>
        <translation>Wartość jest za duża!</translation>
    </message>
    <message>
        <source>Paper settings</source>
        <translation>Ustawienia papieru</translation>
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
        <translation>Papier domyślny 148x210mm</translation>
    </message>
    <message>
        <source>Letter Size Paper 8.5*11 in</source>
        <translation>Papier Letter 8.5*11 in</translation>
    </message>
    <message>
        <source>Legal Size Paper  8.5*14 in</source>
        <translation>Papier Legal  8.5*14 in</translation>
    </message>
    <message>
        <source>Executive Size Paper 7.5*10 in</source>
        <translation>Papier Executive 7.5*10 in</translation>
    </message>
    <message>
        <source>A5 Sheet: 148x210mm</source>
        <translation>Arkusz A5: 148x210mm</translation>
    </message>
    <message>
        <source>B5 Sheet: 182x257mm</source>
        <translation>Arkusz B5: 182x257mm</translation>
    </message>
    <message>
        <source>A6 Card(half-fold):148.5 x 210mm</source>
        <translation>Kartka A6 (składana): 148.5 x 210mm</translation>
    </message>
    <message>
        <source>Hagaki Card(half-fold):148x200mm</source>
        <translation>Kartka Hagaki (składana): 148x200mm</translation>
    </message>
    <message>
        <source>Other Sheet1(half-fold):7x10 in</source>
        <translation>Inny arkusz 1 (składany): 7x10 in</translation>
    </message>
    <message>
        <source>Other Sheet2(half-fold):6x8 in</source>
        <translation>Inny arkusz 2 (składany): 6x8 in</translation>
    </message>
    <message>
        <source>My Own Paper Size</source>
        <translation>Własny rozmiar papieru</translation>
    </message>
</context>
<context>
    <name>PdfPicturePage</name>
    <message>
        <source>a picture could not be written</source>
        <translation>nie udało się zapisać jednego z obrazów</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>nie udało się go zapisać</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>&quot;%1&quot; is not a picture that can be used: use one of %2.</source>
        <translation>„%1” nie jest obrazem, którego można użyć: użyj jednego z %2.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać obrazu „%1”: %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; does not exist.</source>
        <translation>Obraz „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć obrazu „%1”: %2</translation>
    </message>
    <message>
        <source>the file is too large.</source>
        <translation>plik jest za duży.</translation>
    </message>
    <message>
        <source>This is not a %1 picture, or it is damaged.</source>
        <translation>To nie jest obraz %1 albo jest uszkodzony.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Obraz jest za duży (%1 x %2 pikseli).</translation>
    </message>
    <message>
        <source>there is not enough memory for it.</source>
        <translation>brakuje na niego pamięci.</translation>
    </message>
    <message>
        <source>it is none of the picture kinds that can be opened (%1).</source>
        <translation>nie jest żadnym z rodzajów obrazów, które można otworzyć (%1).</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>HEIF pictures</source>
        <translation>Obrazy HEIF</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Obrazy PNG</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Obrazy WebP</translation>
    </message>
    <message>
        <source>GIF pictures</source>
        <translation>Obrazy GIF</translation>
    </message>
    <message>
        <source>TIFF pictures</source>
        <translation>Obrazy TIFF</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Mapy bitowe</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Ikony i kursory</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metapliki</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Wszystkie obrazy</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>Żądana część obrazu leży poza nim.</translation>
    </message>
    <message>
        <source>This is not a bitmap.</source>
        <translation>To nie jest mapa bitowa.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Powiększenie 100%</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Calibration Page</source>
        <translation>Strona kalibracyjna</translation>
    </message>
    <message>
        <source>Print a page with crosshairs and rulers to measure the shift</source>
        <translation>Wydrukuj stronę z krzyżykami i linijkami, aby zmierzyć przesunięcie</translation>
    </message>
    <message>
        <source>Shift &amp;right:</source>
        <translation>Przesuń w p&amp;rawo:</translation>
    </message>
    <message>
        <source>Shift &amp;down:</source>
        <translation>Przesuń w &amp;dół:</translation>
    </message>
    <message>
        <source>Shift of the printed page on %1, in millimetres; print the calibration page to measure it</source>
        <translation>Przesunięcie drukowanej strony na %1, w milimetrach; wydrukuj stronę kalibracyjną, aby je zmierzyć</translation>
    </message>
    <message>
        <source>Printing to a file: the page is not shifted</source>
        <translation>Drukowanie do pliku: strona nie jest przesuwana</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Drukowanie strony %1 z %2</translation>
    </message>
    <message>
        <source>The printer could not print the card. Please check the printer and try again.</source>
        <translation>Drukarka nie mogła wydrukować kartki. Sprawdź drukarkę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 The shift of %2 will not be remembered.</source>
        <translation>%1 Przesunięcie dla %2 nie zostanie zapamiętane.</translation>
    </message>
</context>
<context>
    <name>RecentCardsMenu</name>
    <message>
        <source>No recent cards</source>
        <translation>Brak ostatnich kartek</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is no longer there. It has been taken off the recent cards.</source>
        <translation>Kartki „%1” już nie ma. Usunięto ją z ostatnich kartek.</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Czcio&amp;nka…</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Pogru&amp;bienie</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Kurs&amp;ywa</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dkreślenie</translation>
    </message>
    <message>
        <source>&amp;Strike Out</source>
        <translation>Pr&amp;zekreślenie</translation>
    </message>
    <message>
        <source>Text &amp;Colour...</source>
        <translation>Kolo&amp;r tekstu…</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Wyrównaj do &amp;lewej</translation>
    </message>
    <message>
        <source>C&amp;entre</source>
        <translation>Wy&amp;środkuj</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Wyrównaj do p&amp;rawej</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justuj</translation>
    </message>
    <message>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Cofnij pisanie</translation>
    </message>
    <message>
        <source>&amp;Redo Typing</source>
        <translation>&amp;Ponów pisanie</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>%1 is not rich text (RTF).</source>
        <translation>%1 nie jest tekstem sformatowanym (RTF).</translation>
    </message>
    <message>
        <source>%1 holds more text than a text box can take.</source>
        <translation>%1 zawiera więcej tekstu, niż zmieści pole tekstowe.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;</source>
        <translation>Plik „%1”</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>SelectionHandles</name>
    <message>
        <source>To Move the Object 
Hold it in the dot frame
Drag and Drop</source>
        <translation>Aby przenieść obiekt,
chwyć go za kropkowaną ramkę
i przeciągnij</translation>
    </message>
</context>
<context>
    <name>TemplateCatalogue</name>
    <message>
        <source>My templates</source>
        <translation>Moje szablony</translation>
    </message>
    <message>
        <source>More templates</source>
        <translation>Więcej szablonów</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>All occasions</source>
        <translation>Wszystkie okazje</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Szukaj szablonów</translation>
    </message>
</context>
<context>
    <name>TemplateTranslations</name>
    <message>
        <source>Cannot remove &quot;%1&quot; from the card.</source>
        <translation>Nie można usunąć „%1” z kartki.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; in the card.</source>
        <translation>Nie można zapisać „%1” w kartce.</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Uninstall Failure,Please check if you have installed!</source>
        <translation>Odinstalowanie nie powiodło się. Sprawdź, czy program jest zainstalowany!</translation>
    </message>
    <message>
        <source>Are you sure to uninstall [QuilloCard ]?</source>
        <translation>Czy na pewno chcesz odinstalować [QuilloCard ]?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Uninstall Finished,Thank you!</source>
        <translation>Odinstalowanie zakończone. Dziękujemy!</translation>
    </message>
    <message>
        <source>QuilloCard uninstall</source>
        <translation>Odinstalowanie QuilloCard</translation>
    </message>
    <message>
        <source>Quillo-Card Uninstall</source>
        <translation>Odinstaluj Quillo-Card</translation>
    </message>
    <message>
        <source>The value Install_Path in %1 is not a string; nothing was uninstalled.</source>
        <translation>Wartość Install_Path w %1 nie jest ciągiem znaków; niczego nie odinstalowano.</translation>
    </message>
    <message>
        <source>Your cards are in %1</source>
        <translation>Twoje kartki są w %1</translation>
    </message>
    <message>
        <source>The uninstaller runs from the temporary folder %1, which is the program folder it should remove; nothing was uninstalled.</source>
        <translation>Deinstalator działa z folderu tymczasowego %1, który jest folderem programu do usunięcia; niczego nie odinstalowano.</translation>
    </message>
    <message>
        <source>Cannot copy the uninstaller to %1; nothing was uninstalled.</source>
        <translation>Nie można skopiować deinstalatora do %1; niczego nie odinstalowano.</translation>
    </message>
    <message>
        <source>Cannot start %1; nothing was uninstalled.</source>
        <translation>Nie można uruchomić %1; niczego nie odinstalowano.</translation>
    </message>
    <message>
        <source>No program folder is recorded in %1, so no program folder was removed.</source>
        <translation>W %1 nie zapisano folderu programu, więc żaden folder programu nie został usunięty.</translation>
    </message>
    <message>
        <source>The folder %1 does not hold the Quillo Card program, so it was not removed.</source>
        <translation>Folder %1 nie zawiera programu Quillo Card, więc nie został usunięty.</translation>
    </message>
    <message>
        <source>These cards could not be moved out of %1, so the program folder was not removed: %2. %3</source>
        <translation>Tych kartek nie udało się przenieść z %1, więc folder programu nie został usunięty: %2. %3</translation>
    </message>
    <message>
        <source> The other cards are in %1.</source>
        <translation> Pozostałe kartki są w %1.</translation>
    </message>
    <message>
        <source>The folder %1 also holds what Quillo Card did not install there; it was kept: %2.</source>
        <translation>Folder %1 zawiera też elementy, których Quillo Card tam nie zainstalował; został zachowany: %2.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Cannot save the setting %1 in &quot;%2&quot;.</source>
        <translation>Nie można zapisać ustawienia %1 w „%2”.</translation>
    </message>
</context>
<context>
    <name>UserTemplates</name>
    <message>
        <source>The card names the file &quot;%1&quot;, which is not a file of its folder &quot;%2&quot;</source>
        <translation>Kartka wskazuje plik „%1”, który nie należy do jej folderu „%2”</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation>Nie można zapisać obrazu „%1”</translation>
    </message>
    <message>
        <source>There is no template &quot;%1&quot;</source>
        <translation>Nie ma szablonu „%1”</translation>
    </message>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Szablon „%1” już istnieje; wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Please give the template a name</source>
        <translation>Nadaj szablonowi nazwę</translation>
    </message>
    <message>
        <source>A template name cannot begin or end with a blank</source>
        <translation>Nazwa szablonu nie może zaczynać się ani kończyć spacją</translation>
    </message>
    <message>
        <source>A template name cannot hold \ or / or :, nor begin with a dot</source>
        <translation>Nazwa szablonu nie może zawierać \, / ani : ani zaczynać się kropką</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Nie można utworzyć folderu „%1”</translation>
    </message>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć folderu w „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; into the template</source>
        <translation>Nie można skopiować „%1” do szablonu</translation>
    </message>
    <message>
        <source>Cannot save the template &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Nie można zapisać szablonu „%1” w „%2”</translation>
    </message>
    <message>
        <source>Cannot rename the template &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Nie można zmienić nazwy szablonu „%1” na „%2”</translation>
    </message>
    <message>
        <source>Cannot delete the template &quot;%1&quot;</source>
        <translation>Nie można usunąć szablonu „%1”</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>The work was cancelled.</source>
        <translation>Operacja została anulowana.</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>Zoom out (%1)</source>
        <translation>Pomniejsz (%1)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom: choose a size from the list
%1: 100%
%2: the whole card
Ctrl and the mouse wheel: zoom about the pointer</source>
        <translation>Powiększenie: wybierz rozmiar z listy
%1: 100%
%2: cała kartka
Ctrl i kółko myszy: powiększanie wokół wskaźnika</translation>
    </message>
    <message>
        <source>Fit the Whole Card</source>
        <translation>Pokaż całą kartkę</translation>
    </message>
    <message>
        <source>Zoom in (%1)</source>
        <translation>Powiększ (%1)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <translation>Powiększenie: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom of the card view: &quot;125%&quot; (%1 is the number)</extracomment>
        <translation>%1%</translation>
    </message>
</context>
</TS>
