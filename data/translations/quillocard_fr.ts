<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>%1 bytes of %2 reached the disk.</source>
        <translation>Seuls %1 octets sur %2 ont été écrits sur le disque.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is a folder.</source>
        <translation>Impossible d’écrire le fichier « %1 ». C’est un dossier.</translation>
    </message>
    <message>
        <source>Cannot create a new file beside &quot;%1&quot;.</source>
        <translation>Impossible de créer un nouveau fichier à côté de « %1 ».</translation>
    </message>
    <message>
        <source>Cannot replace file &quot;%1&quot;. %2</source>
        <translation>Impossible de remplacer le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>BitmapDecoder</name>
    <message>
        <source>The bitmap is truncated.</source>
        <translation>Le bitmap est tronqué.</translation>
    </message>
    <message>
        <source>The bitmap has an unknown header size (%1 bytes).</source>
        <translation>Le bitmap a une taille d’en-tête inconnue (%1 octets).</translation>
    </message>
    <message>
        <source>The bitmap has no pixels (%1 x %2).</source>
        <translation>Le bitmap n’a aucun pixel (%1 x %2).</translation>
    </message>
    <message>
        <source>The bitmap uses OS/2 Huffman or RLE24 compression, which is not read here.</source>
        <translation>Le bitmap utilise la compression Huffman OS/2 ou RLE24, qui n’est pas lue ici.</translation>
    </message>
    <message>
        <source>The bitmap holds a JPEG or PNG picture, which is not read here.</source>
        <translation>Le bitmap contient une image JPEG ou PNG, qui n’est pas lue ici.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported depth of %1 bits.</source>
        <translation>Le bitmap a une profondeur de %1 bits non prise en charge.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported compression (%1) for %2 bits.</source>
        <translation>Le bitmap a une compression non prise en charge (%1) pour %2 bits.</translation>
    </message>
    <message>
        <source>The bitmap has no colour table.</source>
        <translation>Le bitmap n’a pas de table des couleurs.</translation>
    </message>
    <message>
        <source>The bitmap is too large (%1 x %2 pixels).</source>
        <translation>Le bitmap est trop grand (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>There is not enough memory for the bitmap (%1 x %2 pixels).</source>
        <translation>Mémoire insuffisante pour le bitmap (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The bitmap claims %1 x %2 pixels, too large for its %3 bytes of compressed pixels.</source>
        <translation>Le bitmap annonce %1 x %2 pixels, trop pour ses %3 octets de pixels compressés.</translation>
    </message>
    <message>
        <source>The icon image is compressed, which icons cannot be.</source>
        <translation>L’image de l’icône est compressée, ce qu’une icône ne peut pas être.</translation>
    </message>
    <message>
        <source>This is not a BMP file.</source>
        <translation>Ce n’est pas un fichier BMP.</translation>
    </message>
    <message>
        <source>This is not an icon file.</source>
        <translation>Ce n’est pas un fichier d’icône.</translation>
    </message>
    <message>
        <source>The icon directory is truncated.</source>
        <translation>Le répertoire de l’icône est tronqué.</translation>
    </message>
    <message>
        <source>An icon image lies outside the file.</source>
        <translation>Une image de l’icône se trouve hors du fichier.</translation>
    </message>
    <message>
        <source>An icon image is a damaged PNG picture.</source>
        <translation>Une image de l’icône est une image PNG endommagée.</translation>
    </message>
    <message>
        <source>The icon&apos;s images are too large together.</source>
        <translation>Les images de l’icône sont trop grandes ensemble.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Cannot write the picture as a bitmap.</source>
        <translation>Impossible d’enregistrer l’image au format bitmap.</translation>
    </message>
</context>
<context>
    <name>BmpWriter</name>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the picture is empty</source>
        <translation>Rien à écrire dans « %1 » : l’image est vide</translation>
    </message>
    <message>
        <source>The picture is too large for the BMP file &quot;%1&quot;</source>
        <translation>L’image est trop grande pour le fichier BMP « %1 »</translation>
    </message>
    <message>
        <source>Cannot create BMP file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier BMP « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write BMP file &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le fichier BMP « %1 » : %2</translation>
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
        <translation>Cette page a été imprimée avec un décalage de %1 vers la droite et de %2 vers le bas.</translation>
    </message>
    <message>
        <source>This page was printed without a shift.</source>
        <translation>Cette page a été imprimée sans décalage.</translation>
    </message>
    <message>
        <source>Print position calibration

On a correct print, the centre of each cross lies exactly 10 mm and 20 mm from the top and the left edge of the sheet, and both rulers start at 0 on the edge.

With a ruler, measure from the left edge of the sheet to the centre of the 10 mm cross. If it is more than 10 mm, the printer prints too far to the right: enter the difference as a negative horizontal shift (11.5 mm measured: enter -1.5). If it is less, enter the difference as a positive shift (8.7 mm measured: enter +1.3). Measure from the top edge in the same way for the vertical shift: too far down, negative; too far up, positive. Add the value to the shift already entered.

%1 Print this page again to check the correction.</source>
        <translation>Calibrage de la position d’impression

Sur une impression correcte, le centre de chaque croix se trouve exactement à 10 mm et à 20 mm des bords supérieur et gauche de la feuille, et les deux règles commencent à 0 sur le bord.

Avec une règle, mesurez la distance entre le bord gauche de la feuille et le centre de la croix de 10 mm. Si elle dépasse 10 mm, l’imprimante imprime trop à droite : saisissez la différence comme décalage horizontal négatif (11,5 mm mesurés : saisissez -1,5). Si elle est inférieure, saisissez la différence comme décalage positif (8,7 mm mesurés : saisissez +1,3). Mesurez de la même façon depuis le bord supérieur pour le décalage vertical : trop bas, négatif ; trop haut, positif. Ajoutez la valeur au décalage déjà saisi.

%1 Imprimez à nouveau cette page pour vérifier la correction.</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>Picture Change</source>
        <translation>Changement d’image</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
</context>
<context>
    <name>CardDocument</name>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>L’image de ce cadre, « %1 », ne se trouve pas dans le dossier de la carte ; elle ne peut pas être remplacée.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Impossible de supprimer le fichier « %1 ».</translation>
    </message>
    <message>
        <source>The recovery copy of &quot;%1&quot; has no card record.</source>
        <translation>La copie de récupération de « %1 » ne contient aucun enregistrement de carte.</translation>
    </message>
    <message>
        <source>The card in &quot;%1&quot; could not be opened; its recovery copy is kept.</source>
        <translation>La carte de « %1 » n’a pas pu être ouverte ; sa copie de récupération est conservée.</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>A PNG picture is written at %1 to %2 pixels per inch, not %3</source>
        <translation>Une image PNG s’enregistre entre %1 et %2 pixels par pouce, pas à %3</translation>
    </message>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the card is empty</source>
        <translation>Rien à écrire dans « %1 » : la carte est vide</translation>
    </message>
    <message>
        <source>The card is too large to write as &quot;%1&quot; at %2 pixels per inch</source>
        <translation>La carte est trop grande pour être enregistrée sous « %1 » à %2 pixels par pouce</translation>
    </message>
    <message>
        <source>Cannot create PNG file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier PNG « %1 » : %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>l’image n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>Cannot write PNG file &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le fichier PNG « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create PDF file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier PDF « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;</source>
        <translation>Impossible d’écrire le fichier PDF « %1 »</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le fichier PDF « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>The file &quot;%1&quot; leads out of the card&apos;s folder; it is not read.</source>
        <translation>Le fichier « %1 » mène hors du dossier de la carte ; il n’est pas lu.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>CardMover</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>« %1 » existe déjà.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be copied to &quot;%2&quot;.</source>
        <translation>Impossible de copier « %1 » vers « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was copied, but cannot be removed from the program folder.</source>
        <translation>« %1 » a été copié, mais ne peut pas être supprimé du dossier du programme.</translation>
    </message>
</context>
<context>
    <name>CardRecovery</name>
    <message>
        <source>The recovery copy &quot;%1&quot; is damaged (%2).</source>
        <translation>La copie de récupération « %1 » est endommagée (%2).</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>Cannot read the recovery copy &quot;%1&quot;. %2</source>
        <translation>Impossible de lire la copie de récupération « %1 ». %2</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>ce n’est pas une copie de récupération</translation>
    </message>
    <message>
        <source>its check sum does not match</source>
        <translation>sa somme de contrôle ne correspond pas</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>son en-tête est illisible</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>elle est tronquée</translation>
    </message>
    <message>
        <source>it names a file outside its card folder</source>
        <translation>elle désigne un fichier hors du dossier de sa carte</translation>
    </message>
    <message>
        <source>it has data after its files</source>
        <translation>elle contient des données après ses fichiers</translation>
    </message>
</context>
<context>
    <name>CardRenderer</name>
    <message>
        <source>The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.</source>
        <translation>La carte mesure %1 x %2 pixels, plus qu’une carte ne peut mesurer ; son fichier de carte est endommagé.</translation>
    </message>
</context>
<context>
    <name>FileSetWriter</name>
    <message>
        <source>Cannot remove &quot;%1&quot;, which is in the way of the card&apos;s files.</source>
        <translation>Impossible de supprimer « %1 », qui gêne l’enregistrement des fichiers de la carte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name of the folder.</source>
        <translation>« %1 » n’est pas un nom de fichier du dossier.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le dossier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>FramePictureDialog</name>
    <message>
        <source>Select a Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Select Image and Process</source>
        <translation>Choisir et traiter l’image</translation>
    </message>
    <message>
        <source>If Your just want to use a part of your picture, use Crop</source>
        <translation>Pour n’utiliser qu’une partie de votre image, recadrez-la</translation>
    </message>
    <message>
        <source>Select My Own Image</source>
        <translation>Choisir ma propre image</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Recadrer l’image</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Load Image: </source>
        <translation>Chargement de l’image : </translation>
    </message>
    <message>
        <source>Error:</source>
        <translation> Erreur : </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>No Image select</source>
        <translation>Aucune image choisie</translation>
    </message>
    <message>
        <source>Please retry!</source>
        <translation>Veuillez réessayer !</translation>
    </message>
    <message>
        <source>Use the Image?</source>
        <translation>Utiliser cette image ?</translation>
    </message>
    <message>
        <source>Please make sure</source>
        <translation>Veuillez confirmer</translation>
    </message>
    <message>
        <source>There is no picture to use. Please select an image first.</source>
        <translation>Il n’y a aucune image à utiliser. Veuillez d’abord choisir une image.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The picture to put in the frame; drag the crop outline to use a part of it</source>
        <translation>L’image à placer dans le cadre ; faites glisser le contour de recadrage pour n’en utiliser qu’une partie</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Zoom arrière (Ctrl+-)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>The whole picture (Ctrl+0)</source>
        <translation>L’image entière (Ctrl+0)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Zoom avant (Ctrl++)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Turn a quarter to the left</source>
        <translation>Faire pivoter d’un quart de tour vers la gauche</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Mirror left to right</source>
        <translation>Retourner de gauche à droite</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Turn a quarter to the right</source>
        <translation>Faire pivoter d’un quart de tour vers la droite</translation>
    </message>
    <message>
        <source>Crop to the frame&apos;s shape</source>
        <translation>Recadrer selon la forme du cadre</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
</context>
<context>
    <name>HeifDecoder</name>
    <message>
        <source>There is not enough memory for the picture.</source>
        <translation>Mémoire insuffisante pour l’image.</translation>
    </message>
    <message>
        <source>This is not a HEIF picture, or it is damaged</source>
        <translation>Ce n’est pas une image HEIF, ou elle est endommagée</translation>
    </message>
    <message>
        <source>The HEIF file has no picture</source>
        <translation>Le fichier HEIF ne contient aucune image</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L’image est trop grande (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged</source>
        <translation>L’image HEIF est endommagée</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged (no pixels).</source>
        <translation>L’image HEIF est endommagée (aucun pixel).</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Mémoire insuffisante pour l’image (%1 x %2 pixels).</translation>
    </message>
</context>
<context>
    <name>ImageConvert</name>
    <message>
        <source>Cannot open BMP file &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le fichier BMP « %1 » : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BMP file</source>
        <translation>« %1 » n’est pas un fichier BMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an uncompressed 24-bit BMP file</source>
        <translation>« %1 » n’est pas un fichier BMP 24 bits non compressé</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; has an unsupported size %2 x %3</source>
        <translation>Le fichier BMP « %1 » a une taille non prise en charge de %2 x %3</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; is truncated</source>
        <translation>Le fichier BMP « %1 » est tronqué</translation>
    </message>
    <message>
        <source>Cannot read BMP file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier BMP « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create JPEG file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier JPEG « %1 » : %2</translation>
    </message>
    <message>
        <source>The writing of JPEG file &quot;%1&quot; was cancelled</source>
        <translation>L’écriture du fichier JPEG « %1 » a été annulée</translation>
    </message>
    <message>
        <source>Cannot write JPEG file &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le fichier JPEG « %1 » : %2</translation>
    </message>
    <message>
        <source>JPEG quality level %1 is out of range 0 to %2</source>
        <translation>Le niveau de qualité JPEG %1 est hors de la plage 0 à %2</translation>
    </message>
    <message>
        <source>The picture for JPEG file &quot;%1&quot; is empty or larger than a JPEG can be</source>
        <translation>L’image du fichier JPEG « %1 » est vide ou plus grande qu’un JPEG ne peut l’être</translation>
    </message>
</context>
<context>
    <name>InstallRegistry</name>
    <message>
        <source>Cannot write %1 in %2.</source>
        <translation>Impossible d’écrire %1 dans %2.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>This is not a JPEG picture, or it is damaged (%1).</source>
        <translation>Ce n’est pas une image JPEG, ou elle est endommagée (%1).</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L’image est trop grande (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The picture claims %1 x %2 pixels, too many for its %3 bytes.</source>
        <translation>L’image annonce %1 x %2 pixels, trop pour ses %3 octets.</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>La partie de l’image demandée se trouve en dehors de celle-ci.</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Mémoire insuffisante pour l’image (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged (%1).</source>
        <translation>L’image JPEG est endommagée (%1).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Create a new card</source>
        <translation>Créer une nouvelle carte</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open existing card</source>
        <translation>Ouvrir une carte existante</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Enregistrer la carte</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save as bitmap or jpg</source>
        <translation>Enregistrer en bitmap ou JPG</translation>
    </message>
    <message>
        <source>Paper Set</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Need Help?</source>
        <translation>Besoin d’aide ?</translation>
    </message>
    <message>
        <source>Click Here to change  Picture </source>
        <translation>Cliquez ici pour changer l’image</translation>
    </message>
    <message>
        <source>Please Create a new card or open a card first!</source>
        <translation>Veuillez d’abord créer une nouvelle carte ou ouvrir une carte !</translation>
    </message>
    <message>
        <source>Sorry, the Card File is error!</source>
        <translation>Désolé, le fichier de la carte est endommagé !</translation>
    </message>
    <message>
        <source>Quillo Card (*.crd)</source>
        <translation>Quillo Card (*.crd)</translation>
    </message>
    <message>
        <source>Are you sure to Exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Save the Card?</source>
        <translation>Enregistrer la carte ?</translation>
    </message>
    <message>
        <source>Please Make sure.</source>
        <translation>Veuillez confirmer.</translation>
    </message>
    <message>
        <source>Save Error, Please contact technical support or retry later!</source>
        <translation>Erreur d’enregistrement. Veuillez contacter l’assistance technique ou réessayer plus tard !</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;JPEG Image File (*.jpg);;PDF document (*.pdf);;PNG picture (*.png)</source>
        <translation>Images bitmap (*.bmp);;Fichier image JPEG (*.jpg);;Document PDF (*.pdf);;Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution of the PNG picture (pixels per inch):</source>
        <translation>Résolution de l’image PNG (pixels par pouce) :</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionnement</translation>
    </message>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>L’image de ce cadre, « %1 », ne se trouve pas dans le dossier de la carte ; elle ne peut pas être remplacée.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Paper Change</source>
        <translation>Changement de papier</translation>
    </message>
    <message>
        <source>Saved OK!</source>
        <translation>Enregistrement réussi !</translation>
    </message>
    <message>
        <source> Unsaved changes cannot be kept for recovery; please save the card.</source>
        <translation> Les modifications non enregistrées ne peuvent pas être conservées pour une récupération ; veuillez enregistrer la carte.</translation>
    </message>
    <message>
        <source> It was not restored and has been set aside as &quot;%1&quot;.</source>
        <translation> Elle n’a pas été restaurée et a été mise de côté sous le nom « %1 ».</translation>
    </message>
    <message>
        <source>Unsaved changes were kept for the card in &quot;%1&quot;, which no longer exists. Delete these changes?</source>
        <translation>Des modifications non enregistrées ont été conservées pour la carte de « %1 », qui n’existe plus. Supprimer ces modifications ?</translation>
    </message>
    <message>
        <source>Recover Card</source>
        <translation>Récupérer la carte</translation>
    </message>
    <message>
        <source>Quillo Card was not closed properly. Restore the unsaved changes of the card in &quot;%1&quot;, as they were at %2?</source>
        <translation>Quillo Card n’a pas été fermé correctement. Restaurer les modifications non enregistrées de la carte de « %1 », telles qu’elles étaient à %2 ?</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>The card being designed, with its picture frames and text boxes</source>
        <translation>La carte en cours de création, avec ses cadres d’image et ses zones de texte</translation>
    </message>
    <message>
        <source>Picture frame %1</source>
        <translation>Cadre d’image %1</translation>
    </message>
    <message>
        <source>Select it to move or resize the frame; its button changes the picture</source>
        <translation>Sélectionnez-le pour déplacer ou redimensionner le cadre ; son bouton change l’image</translation>
    </message>
    <message>
        <source>A text of the card; select it to move or resize it, type to change it</source>
        <translation>Un texte de la carte ; sélectionnez-le pour le déplacer ou le redimensionner, tapez pour le modifier</translation>
    </message>
    <message>
        <source>Text box %1</source>
        <translation>Zone de texte %1</translation>
    </message>
    <message>
        <source>Text box %1: %2</source>
        <translation>Zone de texte %1 : %2</translation>
    </message>
    <message>
        <source>Card view</source>
        <translation>Vue de la carte</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Enregistrer comme modèle…</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of this card is not in the card&apos;s folder, so the card is shown without it.</source>
        <translation>L’image « %1 » de cette carte ne se trouve pas dans le dossier de la carte ; la carte est donc affichée sans elle.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the card.</source>
        <translation>Mémoire insuffisante pour dessiner la carte.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Recent cards (%1)</source>
        <translation>Cartes récentes (%1)</translation>
    </message>
    <message>
        <source>Opening the card…</source>
        <translation>Ouverture de la carte…</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;…</source>
        <translation>Écriture de « %1 »…</translation>
    </message>
    <message>
        <source>Preparing the card for printing…</source>
        <translation>Préparation de la carte pour l’impression…</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is too large for a PNG picture of more than %2 pixels per inch.</source>
        <translation>La carte « %1 » est trop grande pour une image PNG de plus de %2 pixels par pouce.</translation>
    </message>
</context>
<context>
    <name>MetafilePlayer</name>
    <message>
        <source>The metafile is damaged: %1.</source>
        <translation>Le métafichier est endommagé : %1.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile or enhanced metafile.</source>
        <translation>Le fichier n’est ni un métafichier Windows ni un métafichier amélioré.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir l’image « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: the file is too large.</source>
        <translation>Impossible de lire l’image « %1 » : le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l’image « %1 » : %2</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>son en-tête est tronqué</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>son en-tête n’indique aucune taille d’image</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Mémoire insuffisante pour une image de %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>its last record is cut short</source>
        <translation>son dernier enregistrement est tronqué</translation>
    </message>
    <message>
        <source>a record has an impossible size</source>
        <translation>un enregistrement a une taille impossible</translation>
    </message>
    <message>
        <source>a record runs past the end of the file</source>
        <translation>un enregistrement dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>it holds a second header</source>
        <translation>il contient un second en-tête</translation>
    </message>
</context>
<context>
    <name>NewCardDialog</name>
    <message>
        <source>New Card</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Select A Template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>Card Preview</source>
        <translation>Aperçu de la carte</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot show the preview &quot;%1&quot;: %2</source>
        <translation>Impossible d’afficher l’aperçu « %1 » : %2</translation>
    </message>
    <message>
        <source>Please Enter a Card Name</source>
        <translation>Saisissez un nom de carte</translation>
    </message>
    <message>
        <source>Name your Calendar:</source>
        <translation>Nom de la carte :</translation>
    </message>
    <message>
        <source>Sorry, a Card Name cannot hold \ or / or a drive, and cannot be . or .., please use another name</source>
        <translation>Désolé, un nom de carte ne peut contenir ni \, ni /, ni lecteur, et ne peut pas être . ou .. ; veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Sorry, the Card Name is already exists, please use another name</source>
        <translation>Désolé, ce nom de carte existe déjà ; veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Please select a template!</source>
        <translation>Veuillez choisir un modèle !</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Sorry, copy error!</source>
        <translation>Désolé, erreur lors de la copie !</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>OwnTemplateActions</name>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Il existe déjà un modèle « %1 » ; veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Nom du modèle :</translation>
    </message>
    <message>
        <source>The card is kept as the template &quot;%1&quot; under My templates.</source>
        <translation>La carte est conservée comme modèle « %1 » dans Mes modèles.</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Supprimer le modèle « %1 » ?</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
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
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Pixes</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Unités natives</translation>
    </message>
    <message>
        <source>The card must be at least 1 pixel and at most 3000 mm wide and long, and small enough to draw on this screen. Please enter another width or length.</source>
        <translation>La carte doit mesurer au moins 1 pixel et au plus 3000 mm de large et de long, et être assez petite pour être dessinée sur cet écran. Veuillez saisir une autre largeur ou longueur.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n’est pas un nombre valide</translation>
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
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Auto Adjust to fit the new Paper Size</source>
        <translation>Ajuster automatiquement au nouveau format de papier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>the value is too big!</source>
        <translation>La valeur est trop grande !</translation>
    </message>
    <message>
        <source>Paper settings</source>
        <translation>Réglages du papier</translation>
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
        <translation>Papier par défaut 148x210mm</translation>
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
        <translation>Feuille A5 : 148x210mm</translation>
    </message>
    <message>
        <source>B5 Sheet: 182x257mm</source>
        <translation>Feuille B5 : 182x257mm</translation>
    </message>
    <message>
        <source>A6 Card(half-fold):148.5 x 210mm</source>
        <translation>Carte A6 (pliée) : 148.5 x 210mm</translation>
    </message>
    <message>
        <source>Hagaki Card(half-fold):148x200mm</source>
        <translation>Carte Hagaki (pliée) : 148x200mm</translation>
    </message>
    <message>
        <source>Other Sheet1(half-fold):7x10 in</source>
        <translation>Autre feuille 1 (pliée) : 7x10 in</translation>
    </message>
    <message>
        <source>Other Sheet2(half-fold):6x8 in</source>
        <translation>Autre feuille 2 (pliée) : 6x8 in</translation>
    </message>
    <message>
        <source>My Own Paper Size</source>
        <translation>Mon format de papier</translation>
    </message>
</context>
<context>
    <name>PdfPicturePage</name>
    <message>
        <source>a picture could not be written</source>
        <translation>une image n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>il n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>&quot;%1&quot; is not a picture that can be used: use one of %2.</source>
        <translation>« %1 » n’est pas une image utilisable : utilisez l’un de ces formats : %2.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l’image « %1 » : %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; does not exist.</source>
        <translation>L’image « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir l’image « %1 » : %2</translation>
    </message>
    <message>
        <source>the file is too large.</source>
        <translation>le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>This is not a %1 picture, or it is damaged.</source>
        <translation>Ce n’est pas une image %1, ou elle est endommagée.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L’image est trop grande (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>there is not enough memory for it.</source>
        <translation>la mémoire est insuffisante.</translation>
    </message>
    <message>
        <source>it is none of the picture kinds that can be opened (%1).</source>
        <translation>ce n’est aucun des types d’image pouvant être ouverts (%1).</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>HEIF pictures</source>
        <translation>Images HEIF</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Images WebP</translation>
    </message>
    <message>
        <source>GIF pictures</source>
        <translation>Images GIF</translation>
    </message>
    <message>
        <source>TIFF pictures</source>
        <translation>Images TIFF</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Images bitmap</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Icônes et curseurs</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Métafichiers</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>La partie de l’image demandée se trouve en dehors de celle-ci.</translation>
    </message>
    <message>
        <source>This is not a bitmap.</source>
        <translation>Ce n’est pas un bitmap.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom à 100 %</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l’imprimante</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Calibration Page</source>
        <translation>Page de calibrage</translation>
    </message>
    <message>
        <source>Print a page with crosshairs and rulers to measure the shift</source>
        <translation>Imprimer une page avec des croix et des règles pour mesurer le décalage</translation>
    </message>
    <message>
        <source>Shift &amp;right:</source>
        <translation>Décalage à &amp;droite :</translation>
    </message>
    <message>
        <source>Shift &amp;down:</source>
        <translation>Décalage vers le &amp;bas :</translation>
    </message>
    <message>
        <source>Shift of the printed page on %1, in millimetres; print the calibration page to measure it</source>
        <translation>Décalage de la page imprimée sur %1, en millimètres ; imprimez la page de calibrage pour le mesurer</translation>
    </message>
    <message>
        <source>Printing to a file: the page is not shifted</source>
        <translation>Impression dans un fichier : la page n’est pas décalée</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Impression de la page %1 sur %2</translation>
    </message>
    <message>
        <source>The printer could not print the card. Please check the printer and try again.</source>
        <translation>L’imprimante n’a pas pu imprimer la carte. Vérifiez l’imprimante et réessayez.</translation>
    </message>
    <message>
        <source>%1 The shift of %2 will not be remembered.</source>
        <translation>%1 Le décalage de %2 ne sera pas mémorisé.</translation>
    </message>
</context>
<context>
    <name>RecentCardsMenu</name>
    <message>
        <source>No recent cards</source>
        <translation>Aucune carte récente</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is no longer there. It has been taken off the recent cards.</source>
        <translation>La carte « %1 » n’existe plus. Elle a été retirée des cartes récentes.</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police…</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>&amp;Strike Out</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>Text &amp;Colour...</source>
        <translation>C&amp;ouleur du texte…</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Aligner à &amp;gauche</translation>
    </message>
    <message>
        <source>C&amp;entre</source>
        <translation>C&amp;entrer</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Aligner à &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justifier</translation>
    </message>
    <message>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Annuler la saisie</translation>
    </message>
    <message>
        <source>&amp;Redo Typing</source>
        <translation>&amp;Rétablir la saisie</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>%1 is not rich text (RTF).</source>
        <translation>%1 n’est pas du texte enrichi (RTF).</translation>
    </message>
    <message>
        <source>%1 holds more text than a text box can take.</source>
        <translation>%1 contient plus de texte qu’une zone de texte ne peut en recevoir.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;</source>
        <translation>Le fichier « %1 »</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Le texte</translation>
    </message>
</context>
<context>
    <name>SelectionHandles</name>
    <message>
        <source>To Move the Object 
Hold it in the dot frame
Drag and Drop</source>
        <translation>Pour déplacer l’objet,
saisissez le cadre en pointillés
et faites-le glisser</translation>
    </message>
</context>
<context>
    <name>TemplateCatalogue</name>
    <message>
        <source>My templates</source>
        <translation>Mes modèles</translation>
    </message>
    <message>
        <source>More templates</source>
        <translation>Autres modèles</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>All occasions</source>
        <translation>Toutes les occasions</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Rechercher des modèles</translation>
    </message>
</context>
<context>
    <name>TemplateTranslations</name>
    <message>
        <source>Cannot remove &quot;%1&quot; from the card.</source>
        <translation>Impossible de supprimer « %1 » de la carte.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; in the card.</source>
        <translation>Impossible d’écrire « %1 » dans la carte.</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Uninstall Failure,Please check if you have installed!</source>
        <translation>Échec de la désinstallation. Veuillez vérifier que le programme est bien installé !</translation>
    </message>
    <message>
        <source>Are you sure to uninstall [QuilloCard ]?</source>
        <translation>Voulez-vous vraiment désinstaller [QuilloCard ] ?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Uninstall Finished,Thank you!</source>
        <translation>Désinstallation terminée. Merci !</translation>
    </message>
    <message>
        <source>QuilloCard uninstall</source>
        <translation>Désinstallation de QuilloCard</translation>
    </message>
    <message>
        <source>Quillo-Card Uninstall</source>
        <translation>Désinstallation de Quillo-Card</translation>
    </message>
    <message>
        <source>The value Install_Path in %1 is not a string; nothing was uninstalled.</source>
        <translation>La valeur Install_Path de %1 n’est pas une chaîne ; rien n’a été désinstallé.</translation>
    </message>
    <message>
        <source>Your cards are in %1</source>
        <translation>Vos cartes se trouvent dans %1</translation>
    </message>
    <message>
        <source>The uninstaller runs from the temporary folder %1, which is the program folder it should remove; nothing was uninstalled.</source>
        <translation>Le programme de désinstallation s’exécute depuis le dossier temporaire %1, qui est le dossier du programme à supprimer ; rien n’a été désinstallé.</translation>
    </message>
    <message>
        <source>Cannot copy the uninstaller to %1; nothing was uninstalled.</source>
        <translation>Impossible de copier le programme de désinstallation dans %1 ; rien n’a été désinstallé.</translation>
    </message>
    <message>
        <source>Cannot start %1; nothing was uninstalled.</source>
        <translation>Impossible de lancer %1 ; rien n’a été désinstallé.</translation>
    </message>
    <message>
        <source>No program folder is recorded in %1, so no program folder was removed.</source>
        <translation>Aucun dossier de programme n’est enregistré dans %1 ; aucun dossier de programme n’a donc été supprimé.</translation>
    </message>
    <message>
        <source>The folder %1 does not hold the Quillo Card program, so it was not removed.</source>
        <translation>Le dossier %1 ne contient pas le programme Quillo Card ; il n’a donc pas été supprimé.</translation>
    </message>
    <message>
        <source>These cards could not be moved out of %1, so the program folder was not removed: %2. %3</source>
        <translation>Ces cartes n’ont pas pu être déplacées hors de %1 ; le dossier du programme n’a donc pas été supprimé : %2. %3</translation>
    </message>
    <message>
        <source> The other cards are in %1.</source>
        <translation> Les autres cartes se trouvent dans %1.</translation>
    </message>
    <message>
        <source>The folder %1 also holds what Quillo Card did not install there; it was kept: %2.</source>
        <translation>Le dossier %1 contient aussi des éléments que Quillo Card n’y a pas installés ; il a été conservé : %2.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Cannot save the setting %1 in &quot;%2&quot;.</source>
        <translation>Impossible d’enregistrer le réglage %1 dans « %2 ».</translation>
    </message>
</context>
<context>
    <name>UserTemplates</name>
    <message>
        <source>The card names the file &quot;%1&quot;, which is not a file of its folder &quot;%2&quot;</source>
        <translation>La carte désigne le fichier « %1 », qui n’appartient pas à son dossier « %2 »</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation>Impossible d’écrire l’image « %1 »</translation>
    </message>
    <message>
        <source>There is no template &quot;%1&quot;</source>
        <translation>Il n’existe aucun modèle « %1 »</translation>
    </message>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Il existe déjà un modèle « %1 » ; veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Please give the template a name</source>
        <translation>Veuillez donner un nom au modèle</translation>
    </message>
    <message>
        <source>A template name cannot begin or end with a blank</source>
        <translation>Un nom de modèle ne peut ni commencer ni finir par une espace</translation>
    </message>
    <message>
        <source>A template name cannot hold \ or / or :, nor begin with a dot</source>
        <translation>Un nom de modèle ne peut contenir ni \, ni /, ni :, ni commencer par un point</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2</source>
        <translation>Impossible de créer un dossier dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; into the template</source>
        <translation>Impossible de copier « %1 » dans le modèle</translation>
    </message>
    <message>
        <source>Cannot save the template &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Impossible d’enregistrer le modèle « %1 » dans « %2 »</translation>
    </message>
    <message>
        <source>Cannot rename the template &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Impossible de renommer le modèle « %1 » en « %2 »</translation>
    </message>
    <message>
        <source>Cannot delete the template &quot;%1&quot;</source>
        <translation>Impossible de supprimer le modèle « %1 »</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>The work was cancelled.</source>
        <translation>L’opération a été annulée.</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>Zoom out (%1)</source>
        <translation>Zoom arrière (%1)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom: choose a size from the list
%1: 100%
%2: the whole card
Ctrl and the mouse wheel: zoom about the pointer</source>
        <translation>Zoom : choisissez une taille dans la liste
%1 : 100&#xa0;%
%2 : toute la carte
Ctrl et la molette de la souris : zoom autour du pointeur</translation>
    </message>
    <message>
        <source>Fit the Whole Card</source>
        <translation>Afficher toute la carte</translation>
    </message>
    <message>
        <source>Zoom in (%1)</source>
        <translation>Zoom avant (%1)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <translation>Zoom : %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom of the card view: &quot;125%&quot; (%1 is the number)</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
</TS>
