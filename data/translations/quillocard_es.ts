<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>%1 bytes of %2 reached the disk.</source>
        <translation>Solo %1 de %2 bytes llegaron al disco.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is a folder.</source>
        <translation>No se puede escribir el archivo «%1». Es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot create a new file beside &quot;%1&quot;.</source>
        <translation>No se puede crear un archivo nuevo junto a «%1».</translation>
    </message>
    <message>
        <source>Cannot replace file &quot;%1&quot;. %2</source>
        <translation>No se puede reemplazar el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>BitmapDecoder</name>
    <message>
        <source>The bitmap is truncated.</source>
        <translation>El mapa de bits está truncado.</translation>
    </message>
    <message>
        <source>The bitmap has an unknown header size (%1 bytes).</source>
        <translation>El mapa de bits tiene un tamaño de cabecera desconocido (%1 bytes).</translation>
    </message>
    <message>
        <source>The bitmap has no pixels (%1 x %2).</source>
        <translation>El mapa de bits no tiene píxeles (%1 x %2).</translation>
    </message>
    <message>
        <source>The bitmap uses OS/2 Huffman or RLE24 compression, which is not read here.</source>
        <translation>El mapa de bits usa compresión Huffman de OS/2 o RLE24, que aquí no se lee.</translation>
    </message>
    <message>
        <source>The bitmap holds a JPEG or PNG picture, which is not read here.</source>
        <translation>El mapa de bits contiene una imagen JPEG o PNG, que aquí no se lee.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported depth of %1 bits.</source>
        <translation>El mapa de bits tiene una profundidad de %1 bits no admitida.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported compression (%1) for %2 bits.</source>
        <translation>El mapa de bits tiene una compresión no admitida (%1) para %2 bits.</translation>
    </message>
    <message>
        <source>The bitmap has no colour table.</source>
        <translation>El mapa de bits no tiene tabla de colores.</translation>
    </message>
    <message>
        <source>The bitmap is too large (%1 x %2 pixels).</source>
        <translation>El mapa de bits es demasiado grande (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>There is not enough memory for the bitmap (%1 x %2 pixels).</source>
        <translation>No hay memoria suficiente para el mapa de bits (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>The bitmap claims %1 x %2 pixels, too large for its %3 bytes of compressed pixels.</source>
        <translation>El mapa de bits declara %1 x %2 píxeles, demasiados para sus %3 bytes de píxeles comprimidos.</translation>
    </message>
    <message>
        <source>The icon image is compressed, which icons cannot be.</source>
        <translation>La imagen del icono está comprimida, y los iconos no pueden estarlo.</translation>
    </message>
    <message>
        <source>This is not a BMP file.</source>
        <translation>No es un archivo BMP.</translation>
    </message>
    <message>
        <source>This is not an icon file.</source>
        <translation>No es un archivo de icono.</translation>
    </message>
    <message>
        <source>The icon directory is truncated.</source>
        <translation>El directorio del icono está truncado.</translation>
    </message>
    <message>
        <source>An icon image lies outside the file.</source>
        <translation>Una imagen del icono está fuera del archivo.</translation>
    </message>
    <message>
        <source>An icon image is a damaged PNG picture.</source>
        <translation>Una imagen del icono es una imagen PNG dañada.</translation>
    </message>
    <message>
        <source>The icon&apos;s images are too large together.</source>
        <translation>Las imágenes del icono son demasiado grandes en conjunto.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Cannot write the picture as a bitmap.</source>
        <translation>No se puede guardar la imagen como mapa de bits.</translation>
    </message>
</context>
<context>
    <name>BmpWriter</name>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the picture is empty</source>
        <translation>Nada que escribir en «%1»: la imagen está vacía</translation>
    </message>
    <message>
        <source>The picture is too large for the BMP file &quot;%1&quot;</source>
        <translation>La imagen es demasiado grande para el archivo BMP «%1»</translation>
    </message>
    <message>
        <source>Cannot create BMP file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo BMP «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write BMP file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo BMP «%1»: %2</translation>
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
        <translation>Esta página se imprimió con un desplazamiento de %1 hacia la derecha y %2 hacia abajo.</translation>
    </message>
    <message>
        <source>This page was printed without a shift.</source>
        <translation>Esta página se imprimió sin desplazamiento.</translation>
    </message>
    <message>
        <source>Print position calibration

On a correct print, the centre of each cross lies exactly 10 mm and 20 mm from the top and the left edge of the sheet, and both rulers start at 0 on the edge.

With a ruler, measure from the left edge of the sheet to the centre of the 10 mm cross. If it is more than 10 mm, the printer prints too far to the right: enter the difference as a negative horizontal shift (11.5 mm measured: enter -1.5). If it is less, enter the difference as a positive shift (8.7 mm measured: enter +1.3). Measure from the top edge in the same way for the vertical shift: too far down, negative; too far up, positive. Add the value to the shift already entered.

%1 Print this page again to check the correction.</source>
        <translation>Calibración de la posición de impresión

En una impresión correcta, el centro de cada cruz está exactamente a 10 mm y 20 mm de los bordes superior e izquierdo de la hoja, y ambas reglas empiezan en 0 en el borde.

Con una regla, mida desde el borde izquierdo de la hoja hasta el centro de la cruz de 10 mm. Si hay más de 10 mm, la impresora imprime demasiado a la derecha: introduzca la diferencia como desplazamiento horizontal negativo (11,5 mm medidos: introduzca -1,5). Si hay menos, introduzca la diferencia como desplazamiento positivo (8,7 mm medidos: introduzca +1,3). Mida del mismo modo desde el borde superior para el desplazamiento vertical: demasiado abajo, negativo; demasiado arriba, positivo. Sume el valor al desplazamiento ya introducido.

%1 Vuelva a imprimir esta página para comprobar la corrección.</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>Picture Change</source>
        <translation>Cambio de imagen</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formato</translation>
    </message>
</context>
<context>
    <name>CardDocument</name>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>La imagen de este marco, «%1», no está en la carpeta de la tarjeta; no se puede reemplazar.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>No se puede eliminar el archivo «%1».</translation>
    </message>
    <message>
        <source>The recovery copy of &quot;%1&quot; has no card record.</source>
        <translation>La copia de recuperación de «%1» no contiene ningún registro de tarjeta.</translation>
    </message>
    <message>
        <source>The card in &quot;%1&quot; could not be opened; its recovery copy is kept.</source>
        <translation>No se pudo abrir la tarjeta en «%1»; se conserva su copia de recuperación.</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>A PNG picture is written at %1 to %2 pixels per inch, not %3</source>
        <translation>Una imagen PNG se guarda con entre %1 y %2 píxeles por pulgada, no con %3</translation>
    </message>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the card is empty</source>
        <translation>Nada que escribir en «%1»: la tarjeta está vacía</translation>
    </message>
    <message>
        <source>The card is too large to write as &quot;%1&quot; at %2 pixels per inch</source>
        <translation>La tarjeta es demasiado grande para guardarla como «%1» a %2 píxeles por pulgada</translation>
    </message>
    <message>
        <source>Cannot create PNG file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo PNG «%1»: %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>no se pudo escribir la imagen</translation>
    </message>
    <message>
        <source>Cannot write PNG file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo PNG «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create PDF file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo PDF «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;</source>
        <translation>No se puede escribir el archivo PDF «%1»</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo PDF «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>The file &quot;%1&quot; leads out of the card&apos;s folder; it is not read.</source>
        <translation>El archivo «%1» lleva fuera de la carpeta de la tarjeta; no se lee.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>CardMover</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>«%1» ya existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be copied to &quot;%2&quot;.</source>
        <translation>No se puede copiar «%1» en «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was copied, but cannot be removed from the program folder.</source>
        <translation>«%1» se copió, pero no se puede eliminar de la carpeta del programa.</translation>
    </message>
</context>
<context>
    <name>CardRecovery</name>
    <message>
        <source>The recovery copy &quot;%1&quot; is damaged (%2).</source>
        <translation>La copia de recuperación «%1» está dañada (%2).</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Cannot read the recovery copy &quot;%1&quot;. %2</source>
        <translation>No se puede leer la copia de recuperación «%1». %2</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>no es una copia de recuperación</translation>
    </message>
    <message>
        <source>its check sum does not match</source>
        <translation>su suma de comprobación no coincide</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>no se puede leer su cabecera</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está truncada</translation>
    </message>
    <message>
        <source>it names a file outside its card folder</source>
        <translation>nombra un archivo fuera de la carpeta de su tarjeta</translation>
    </message>
    <message>
        <source>it has data after its files</source>
        <translation>tiene datos después de sus archivos</translation>
    </message>
</context>
<context>
    <name>CardRenderer</name>
    <message>
        <source>The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.</source>
        <translation>La tarjeta mide %1 x %2 píxeles, más de lo que puede medir una tarjeta; su archivo de tarjeta está dañado.</translation>
    </message>
</context>
<context>
    <name>FileSetWriter</name>
    <message>
        <source>Cannot remove &quot;%1&quot;, which is in the way of the card&apos;s files.</source>
        <translation>No se puede eliminar «%1», que impide guardar los archivos de la tarjeta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name of the folder.</source>
        <translation>«%1» no es un nombre de archivo de la carpeta.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>No se puede abrir la carpeta «%1»: %2</translation>
    </message>
</context>
<context>
    <name>FramePictureDialog</name>
    <message>
        <source>Select a Image</source>
        <translation>Seleccionar una imagen</translation>
    </message>
    <message>
        <source>Select Image and Process</source>
        <translation>Seleccionar y procesar la imagen</translation>
    </message>
    <message>
        <source>If Your just want to use a part of your picture, use Crop</source>
        <translation>Si solo quiere usar una parte de su imagen, recórtela</translation>
    </message>
    <message>
        <source>Select My Own Image</source>
        <translation>Elegir mi propia imagen</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Load Image: </source>
        <translation>Cargar imagen: </translation>
    </message>
    <message>
        <source>Error:</source>
        <translation> Error: </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>No Image select</source>
        <translation>No se ha seleccionado ninguna imagen</translation>
    </message>
    <message>
        <source>Please retry!</source>
        <translation>¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Use the Image?</source>
        <translation>¿Usar esta imagen?</translation>
    </message>
    <message>
        <source>Please make sure</source>
        <translation>Confirme, por favor</translation>
    </message>
    <message>
        <source>There is no picture to use. Please select an image first.</source>
        <translation>No hay ninguna imagen que usar. Seleccione primero una imagen.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>The picture to put in the frame; drag the crop outline to use a part of it</source>
        <translation>La imagen que se pondrá en el marco; arrastre el contorno de recorte para usar solo una parte</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Alejar (Ctrl+-)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>The whole picture (Ctrl+0)</source>
        <translation>La imagen completa (Ctrl+0)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Acercar (Ctrl++)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Turn a quarter to the left</source>
        <translation>Girar un cuarto de vuelta a la izquierda</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Mirror left to right</source>
        <translation>Reflejar de izquierda a derecha</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Turn a quarter to the right</source>
        <translation>Girar un cuarto de vuelta a la derecha</translation>
    </message>
    <message>
        <source>Crop to the frame&apos;s shape</source>
        <translation>Recortar con la forma del marco</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Blanco y negro</translation>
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
        <translation>No hay memoria suficiente para la imagen.</translation>
    </message>
    <message>
        <source>This is not a HEIF picture, or it is damaged</source>
        <translation>No es una imagen HEIF, o está dañada</translation>
    </message>
    <message>
        <source>The HEIF file has no picture</source>
        <translation>El archivo HEIF no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged</source>
        <translation>La imagen HEIF está dañada</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged (no pixels).</source>
        <translation>La imagen HEIF está dañada (sin píxeles).</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>No hay memoria suficiente para la imagen (%1 x %2 píxeles).</translation>
    </message>
</context>
<context>
    <name>ImageConvert</name>
    <message>
        <source>Cannot open BMP file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo BMP «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BMP file</source>
        <translation>«%1» no es un archivo BMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an uncompressed 24-bit BMP file</source>
        <translation>«%1» no es un archivo BMP de 24 bits sin comprimir</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; has an unsupported size %2 x %3</source>
        <translation>El archivo BMP «%1» tiene un tamaño no admitido de %2 x %3</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; is truncated</source>
        <translation>El archivo BMP «%1» está truncado</translation>
    </message>
    <message>
        <source>Cannot read BMP file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo BMP «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create JPEG file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo JPEG «%1»: %2</translation>
    </message>
    <message>
        <source>The writing of JPEG file &quot;%1&quot; was cancelled</source>
        <translation>Se canceló la escritura del archivo JPEG «%1»</translation>
    </message>
    <message>
        <source>Cannot write JPEG file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo JPEG «%1»: %2</translation>
    </message>
    <message>
        <source>JPEG quality level %1 is out of range 0 to %2</source>
        <translation>El nivel de calidad JPEG %1 está fuera del intervalo de 0 a %2</translation>
    </message>
    <message>
        <source>The picture for JPEG file &quot;%1&quot; is empty or larger than a JPEG can be</source>
        <translation>La imagen para el archivo JPEG «%1» está vacía o es más grande de lo que puede ser un JPEG</translation>
    </message>
</context>
<context>
    <name>InstallRegistry</name>
    <message>
        <source>Cannot write %1 in %2.</source>
        <translation>No se puede escribir %1 en %2.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>This is not a JPEG picture, or it is damaged (%1).</source>
        <translation>No es una imagen JPEG, o está dañada (%1).</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>The picture claims %1 x %2 pixels, too many for its %3 bytes.</source>
        <translation>La imagen declara %1 x %2 píxeles, demasiados para sus %3 bytes.</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>La parte de la imagen pedida está fuera de ella.</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>No hay memoria suficiente para la imagen (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged (%1).</source>
        <translation>La imagen JPEG está dañada (%1).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Create a new card</source>
        <translation>Crear una tarjeta nueva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open existing card</source>
        <translation>Abrir una tarjeta existente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Guardar la tarjeta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save as bitmap or jpg</source>
        <translation>Guardar como mapa de bits o JPG</translation>
    </message>
    <message>
        <source>Paper Set</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Need Help?</source>
        <translation>¿Necesita ayuda?</translation>
    </message>
    <message>
        <source>Click Here to change  Picture </source>
        <translation>Haga clic aquí para cambiar la imagen</translation>
    </message>
    <message>
        <source>Please Create a new card or open a card first!</source>
        <translation>¡Primero cree una tarjeta nueva o abra una tarjeta!</translation>
    </message>
    <message>
        <source>Sorry, the Card File is error!</source>
        <translation>Lo sentimos, el archivo de la tarjeta tiene errores.</translation>
    </message>
    <message>
        <source>Quillo Card (*.crd)</source>
        <translation>Quillo Card (*.crd)</translation>
    </message>
    <message>
        <source>Are you sure to Exit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Save the Card?</source>
        <translation>¿Guardar la tarjeta?</translation>
    </message>
    <message>
        <source>Please Make sure.</source>
        <translation>Confirme, por favor.</translation>
    </message>
    <message>
        <source>Save Error, Please contact technical support or retry later!</source>
        <translation>Error al guardar. Póngase en contacto con el soporte técnico o inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;JPEG Image File (*.jpg);;PDF document (*.pdf);;PNG picture (*.png)</source>
        <translation>Mapas de bits (*.bmp);;Archivo de imagen JPEG (*.jpg);;Documento PDF (*.pdf);;Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution of the PNG picture (pixels per inch):</source>
        <translation>Resolución de la imagen PNG (píxeles por pulgada):</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>La imagen de este marco, «%1», no está en la carpeta de la tarjeta; no se puede reemplazar.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Paper Change</source>
        <translation>Cambio de papel</translation>
    </message>
    <message>
        <source>Saved OK!</source>
        <translation>¡Guardado correctamente!</translation>
    </message>
    <message>
        <source> Unsaved changes cannot be kept for recovery; please save the card.</source>
        <translation> Los cambios sin guardar no se pueden conservar para recuperarlos; guarde la tarjeta.</translation>
    </message>
    <message>
        <source> It was not restored and has been set aside as &quot;%1&quot;.</source>
        <translation> No se ha restaurado y se ha apartado como «%1».</translation>
    </message>
    <message>
        <source>Unsaved changes were kept for the card in &quot;%1&quot;, which no longer exists. Delete these changes?</source>
        <translation>Se conservaron cambios sin guardar de la tarjeta en «%1», que ya no existe. ¿Eliminar estos cambios?</translation>
    </message>
    <message>
        <source>Recover Card</source>
        <translation>Recuperar la tarjeta</translation>
    </message>
    <message>
        <source>Quillo Card was not closed properly. Restore the unsaved changes of the card in &quot;%1&quot;, as they were at %2?</source>
        <translation>Quillo Card no se cerró correctamente. ¿Restaurar los cambios sin guardar de la tarjeta en «%1», tal como estaban a las %2?</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>The card being designed, with its picture frames and text boxes</source>
        <translation>La tarjeta que está diseñando, con sus marcos de imagen y cuadros de texto</translation>
    </message>
    <message>
        <source>Picture frame %1</source>
        <translation>Marco de imagen %1</translation>
    </message>
    <message>
        <source>Select it to move or resize the frame; its button changes the picture</source>
        <translation>Selecciónelo para mover o cambiar el tamaño del marco; su botón cambia la imagen</translation>
    </message>
    <message>
        <source>A text of the card; select it to move or resize it, type to change it</source>
        <translation>Un texto de la tarjeta; selecciónelo para moverlo o cambiar su tamaño, escriba para cambiarlo</translation>
    </message>
    <message>
        <source>Text box %1</source>
        <translation>Cuadro de texto %1</translation>
    </message>
    <message>
        <source>Text box %1: %2</source>
        <translation>Cuadro de texto %1: %2</translation>
    </message>
    <message>
        <source>Card view</source>
        <translation>Vista de la tarjeta</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Guardar como plantilla...</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of this card is not in the card&apos;s folder, so the card is shown without it.</source>
        <translation>La imagen «%1» de esta tarjeta no está en la carpeta de la tarjeta, así que la tarjeta se muestra sin ella.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the card.</source>
        <translation>No hay memoria suficiente para dibujar la tarjeta.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Recent cards (%1)</source>
        <translation>Tarjetas recientes (%1)</translation>
    </message>
    <message>
        <source>Opening the card…</source>
        <translation>Abriendo la tarjeta…</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;…</source>
        <translation>Escribiendo «%1»…</translation>
    </message>
    <message>
        <source>Preparing the card for printing…</source>
        <translation>Preparando la tarjeta para imprimir…</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is too large for a PNG picture of more than %2 pixels per inch.</source>
        <translation>La tarjeta «%1» es demasiado grande para una imagen PNG de más de %2 píxeles por pulgada.</translation>
    </message>
</context>
<context>
    <name>MetafilePlayer</name>
    <message>
        <source>The metafile is damaged: %1.</source>
        <translation>El metarchivo está dañado: %1.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile or enhanced metafile.</source>
        <translation>El archivo no es un metarchivo de Windows ni un metarchivo mejorado.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>No se puede abrir la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: the file is too large.</source>
        <translation>No se puede leer la imagen «%1»: el archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>No se puede leer la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>su cabecera está truncada</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>su cabecera no indica el tamaño de la imagen</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>No hay memoria suficiente para una imagen de %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>its last record is cut short</source>
        <translation>su último registro está truncado</translation>
    </message>
    <message>
        <source>a record has an impossible size</source>
        <translation>un registro tiene un tamaño imposible</translation>
    </message>
    <message>
        <source>a record runs past the end of the file</source>
        <translation>un registro va más allá del final del archivo</translation>
    </message>
    <message>
        <source>it holds a second header</source>
        <translation>contiene una segunda cabecera</translation>
    </message>
</context>
<context>
    <name>NewCardDialog</name>
    <message>
        <source>New Card</source>
        <translation>Tarjeta nueva</translation>
    </message>
    <message>
        <source>Select A Template</source>
        <translation>Seleccione una plantilla</translation>
    </message>
    <message>
        <source>Card Preview</source>
        <translation>Vista previa de la tarjeta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>No se puede abrir la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot show the preview &quot;%1&quot;: %2</source>
        <translation>No se puede mostrar la vista previa «%1»: %2</translation>
    </message>
    <message>
        <source>Please Enter a Card Name</source>
        <translation>Introduzca un nombre para la tarjeta</translation>
    </message>
    <message>
        <source>Name your Calendar:</source>
        <translation>Nombre de la tarjeta:</translation>
    </message>
    <message>
        <source>Sorry, a Card Name cannot hold \ or / or a drive, and cannot be . or .., please use another name</source>
        <translation>Lo sentimos, el nombre de una tarjeta no puede contener \ ni / ni una unidad, ni ser . o ..; use otro nombre.</translation>
    </message>
    <message>
        <source>Sorry, the Card Name is already exists, please use another name</source>
        <translation>Lo sentimos, ese nombre de tarjeta ya existe; use otro nombre.</translation>
    </message>
    <message>
        <source>Please select a template!</source>
        <translation>¡Seleccione una plantilla!</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Sorry, copy error!</source>
        <translation>Lo sentimos, error al copiar.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>OwnTemplateActions</name>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Ya existe una plantilla «%1»; elija otro nombre</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Nombre de la plantilla:</translation>
    </message>
    <message>
        <source>The card is kept as the template &quot;%1&quot; under My templates.</source>
        <translation>La tarjeta se ha guardado como la plantilla «%1» en Mis plantillas.</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Cambiar el nombre de la plantilla</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>¿Eliminar la plantilla «%1»?</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Eliminar plantilla</translation>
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
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Pixes</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Unidades nativas</translation>
    </message>
    <message>
        <source>The card must be at least 1 pixel and at most 3000 mm wide and long, and small enough to draw on this screen. Please enter another width or length.</source>
        <translation>La tarjeta debe medir al menos 1 píxel y como máximo 3000 mm de ancho y de largo, y ser lo bastante pequeña para dibujarse en esta pantalla. Introduzca otro ancho u otro largo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <source>Paper Set</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source> Paper Set</source>
        <translation> Papel</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Auto Adjust to fit the new Paper Size</source>
        <translation>Ajustar automáticamente al nuevo tamaño de papel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the value is too big!</source>
        <translation>¡El valor es demasiado grande!</translation>
    </message>
    <message>
        <source>Paper settings</source>
        <translation>Ajustes del papel</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
</context>
<context>
    <name>PaperRows</name>
    <message>
        <source>Default Paper 148x210mm</source>
        <translation>Papel predeterminado 148x210mm</translation>
    </message>
    <message>
        <source>Letter Size Paper 8.5*11 in</source>
        <translation>Papel Carta 8.5*11 in</translation>
    </message>
    <message>
        <source>Legal Size Paper  8.5*14 in</source>
        <translation>Papel Oficio  8.5*14 in</translation>
    </message>
    <message>
        <source>Executive Size Paper 7.5*10 in</source>
        <translation>Papel Ejecutivo 7.5*10 in</translation>
    </message>
    <message>
        <source>A5 Sheet: 148x210mm</source>
        <translation>Hoja A5: 148x210mm</translation>
    </message>
    <message>
        <source>B5 Sheet: 182x257mm</source>
        <translation>Hoja B5: 182x257mm</translation>
    </message>
    <message>
        <source>A6 Card(half-fold):148.5 x 210mm</source>
        <translation>Tarjeta A6 (plegada): 148.5 x 210mm</translation>
    </message>
    <message>
        <source>Hagaki Card(half-fold):148x200mm</source>
        <translation>Tarjeta Hagaki (plegada): 148x200mm</translation>
    </message>
    <message>
        <source>Other Sheet1(half-fold):7x10 in</source>
        <translation>Otra hoja 1 (plegada): 7x10 in</translation>
    </message>
    <message>
        <source>Other Sheet2(half-fold):6x8 in</source>
        <translation>Otra hoja 2 (plegada): 6x8 in</translation>
    </message>
    <message>
        <source>My Own Paper Size</source>
        <translation>Mi propio tamaño de papel</translation>
    </message>
</context>
<context>
    <name>PdfPicturePage</name>
    <message>
        <source>a picture could not be written</source>
        <translation>no se pudo escribir una imagen</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>no se pudo escribir</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>&quot;%1&quot; is not a picture that can be used: use one of %2.</source>
        <translation>«%1» no es una imagen que se pueda usar: use uno de %2.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>No se puede leer la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; does not exist.</source>
        <translation>La imagen «%1» no existe.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>No se puede abrir la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>the file is too large.</source>
        <translation>el archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>This is not a %1 picture, or it is damaged.</source>
        <translation>No es una imagen %1, o está dañada.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>there is not enough memory for it.</source>
        <translation>no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>it is none of the picture kinds that can be opened (%1).</source>
        <translation>no es de ninguno de los tipos de imagen que se pueden abrir (%1).</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>HEIF pictures</source>
        <translation>Imágenes HEIF</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Imágenes WebP</translation>
    </message>
    <message>
        <source>GIF pictures</source>
        <translation>Imágenes GIF</translation>
    </message>
    <message>
        <source>TIFF pictures</source>
        <translation>Imágenes TIFF</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Mapas de bits</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Iconos y cursores</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metarchivos</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>La parte de la imagen pedida está fuera de ella.</translation>
    </message>
    <message>
        <source>This is not a bitmap.</source>
        <translation>No es un mapa de bits.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom al 100%</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Calibration Page</source>
        <translation>Página de calibración</translation>
    </message>
    <message>
        <source>Print a page with crosshairs and rulers to measure the shift</source>
        <translation>Imprimir una página con cruces y reglas para medir el desplazamiento</translation>
    </message>
    <message>
        <source>Shift &amp;right:</source>
        <translation>Desplazar a la &amp;derecha:</translation>
    </message>
    <message>
        <source>Shift &amp;down:</source>
        <translation>Desplazar hacia a&amp;bajo:</translation>
    </message>
    <message>
        <source>Shift of the printed page on %1, in millimetres; print the calibration page to measure it</source>
        <translation>Desplazamiento de la página impresa en %1, en milímetros; imprima la página de calibración para medirlo</translation>
    </message>
    <message>
        <source>Printing to a file: the page is not shifted</source>
        <translation>Impresión en un archivo: la página no se desplaza</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Imprimiendo la página %1 de %2</translation>
    </message>
    <message>
        <source>The printer could not print the card. Please check the printer and try again.</source>
        <translation>La impresora no pudo imprimir la tarjeta. Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 The shift of %2 will not be remembered.</source>
        <translation>%1 El desplazamiento de %2 no se recordará.</translation>
    </message>
</context>
<context>
    <name>RecentCardsMenu</name>
    <message>
        <source>No recent cards</source>
        <translation>No hay tarjetas recientes</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is no longer there. It has been taken off the recent cards.</source>
        <translation>La tarjeta «%1» ya no existe. Se ha quitado de las tarjetas recientes.</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Cur&amp;siva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>S&amp;ubrayado</translation>
    </message>
    <message>
        <source>&amp;Strike Out</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>Text &amp;Colour...</source>
        <translation>C&amp;olor del texto...</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Alinear a la &amp;izquierda</translation>
    </message>
    <message>
        <source>C&amp;entre</source>
        <translation>C&amp;entrar</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Alinear a la &amp;derecha</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justificar</translation>
    </message>
    <message>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Deshacer escritura</translation>
    </message>
    <message>
        <source>&amp;Redo Typing</source>
        <translation>&amp;Rehacer escritura</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>%1 is not rich text (RTF).</source>
        <translation>%1 no es texto enriquecido (RTF).</translation>
    </message>
    <message>
        <source>%1 holds more text than a text box can take.</source>
        <translation>%1 contiene más texto del que cabe en un cuadro de texto.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;</source>
        <translation>El archivo «%1»</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>El texto</translation>
    </message>
</context>
<context>
    <name>SelectionHandles</name>
    <message>
        <source>To Move the Object 
Hold it in the dot frame
Drag and Drop</source>
        <translation>Para mover el objeto,
sujételo por el marco punteado
y arrástrelo</translation>
    </message>
</context>
<context>
    <name>TemplateCatalogue</name>
    <message>
        <source>My templates</source>
        <translation>Mis plantillas</translation>
    </message>
    <message>
        <source>More templates</source>
        <translation>Más plantillas</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>All occasions</source>
        <translation>Todas las ocasiones</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Buscar plantillas</translation>
    </message>
</context>
<context>
    <name>TemplateTranslations</name>
    <message>
        <source>Cannot remove &quot;%1&quot; from the card.</source>
        <translation>No se puede eliminar «%1» de la tarjeta.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; in the card.</source>
        <translation>No se puede escribir «%1» en la tarjeta.</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Uninstall Failure,Please check if you have installed!</source>
        <translation>Error en la desinstalación. Compruebe que el programa esté instalado.</translation>
    </message>
    <message>
        <source>Are you sure to uninstall [QuilloCard ]?</source>
        <translation>¿Seguro que quiere desinstalar [QuilloCard ]?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Uninstall Finished,Thank you!</source>
        <translation>Desinstalación terminada. ¡Gracias!</translation>
    </message>
    <message>
        <source>QuilloCard uninstall</source>
        <translation>Desinstalación de QuilloCard</translation>
    </message>
    <message>
        <source>Quillo-Card Uninstall</source>
        <translation>Desinstalar Quillo-Card</translation>
    </message>
    <message>
        <source>The value Install_Path in %1 is not a string; nothing was uninstalled.</source>
        <translation>El valor Install_Path de %1 no es una cadena; no se ha desinstalado nada.</translation>
    </message>
    <message>
        <source>Your cards are in %1</source>
        <translation>Sus tarjetas están en %1</translation>
    </message>
    <message>
        <source>The uninstaller runs from the temporary folder %1, which is the program folder it should remove; nothing was uninstalled.</source>
        <translation>El desinstalador se ejecuta desde la carpeta temporal %1, que es la carpeta del programa que debe eliminar; no se ha desinstalado nada.</translation>
    </message>
    <message>
        <source>Cannot copy the uninstaller to %1; nothing was uninstalled.</source>
        <translation>No se puede copiar el desinstalador en %1; no se ha desinstalado nada.</translation>
    </message>
    <message>
        <source>Cannot start %1; nothing was uninstalled.</source>
        <translation>No se puede iniciar %1; no se ha desinstalado nada.</translation>
    </message>
    <message>
        <source>No program folder is recorded in %1, so no program folder was removed.</source>
        <translation>No hay ninguna carpeta de programa registrada en %1, así que no se ha eliminado ninguna carpeta de programa.</translation>
    </message>
    <message>
        <source>The folder %1 does not hold the Quillo Card program, so it was not removed.</source>
        <translation>La carpeta %1 no contiene el programa Quillo Card, así que no se ha eliminado.</translation>
    </message>
    <message>
        <source>These cards could not be moved out of %1, so the program folder was not removed: %2. %3</source>
        <translation>Estas tarjetas no se pudieron sacar de %1, así que no se ha eliminado la carpeta del programa: %2. %3</translation>
    </message>
    <message>
        <source> The other cards are in %1.</source>
        <translation> Las demás tarjetas están en %1.</translation>
    </message>
    <message>
        <source>The folder %1 also holds what Quillo Card did not install there; it was kept: %2.</source>
        <translation>La carpeta %1 contiene también elementos que Quillo Card no instaló; se ha conservado: %2.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Cannot save the setting %1 in &quot;%2&quot;.</source>
        <translation>No se puede guardar el ajuste %1 en «%2».</translation>
    </message>
</context>
<context>
    <name>UserTemplates</name>
    <message>
        <source>The card names the file &quot;%1&quot;, which is not a file of its folder &quot;%2&quot;</source>
        <translation>La tarjeta nombra el archivo «%1», que no es un archivo de su carpeta «%2»</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation>No se puede escribir la imagen «%1»</translation>
    </message>
    <message>
        <source>There is no template &quot;%1&quot;</source>
        <translation>No existe ninguna plantilla «%1»</translation>
    </message>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Ya existe una plantilla «%1»; elija otro nombre</translation>
    </message>
    <message>
        <source>Please give the template a name</source>
        <translation>Escriba un nombre para la plantilla</translation>
    </message>
    <message>
        <source>A template name cannot begin or end with a blank</source>
        <translation>El nombre de una plantilla no puede empezar ni terminar con un espacio</translation>
    </message>
    <message>
        <source>A template name cannot hold \ or / or :, nor begin with a dot</source>
        <translation>El nombre de una plantilla no puede contener \ ni / ni :, ni empezar con un punto</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2</source>
        <translation>No se puede crear una carpeta en «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; into the template</source>
        <translation>No se puede copiar «%1» en la plantilla</translation>
    </message>
    <message>
        <source>Cannot save the template &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>No se puede guardar la plantilla «%1» en «%2»</translation>
    </message>
    <message>
        <source>Cannot rename the template &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>No se puede cambiar el nombre de la plantilla «%1» a «%2»</translation>
    </message>
    <message>
        <source>Cannot delete the template &quot;%1&quot;</source>
        <translation>No se puede eliminar la plantilla «%1»</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>The work was cancelled.</source>
        <translation>Se ha cancelado la operación.</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>Zoom out (%1)</source>
        <translation>Alejar (%1)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom: choose a size from the list
%1: 100%
%2: the whole card
Ctrl and the mouse wheel: zoom about the pointer</source>
        <translation>Zoom: elija un tamaño de la lista
%1: 100 %
%2: toda la tarjeta
Ctrl y la rueda del ratón: zoom alrededor del puntero</translation>
    </message>
    <message>
        <source>Fit the Whole Card</source>
        <translation>Mostrar toda la tarjeta</translation>
    </message>
    <message>
        <source>Zoom in (%1)</source>
        <translation>Acercar (%1)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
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
