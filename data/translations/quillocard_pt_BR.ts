<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não foi possível gravar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>%1 bytes of %2 reached the disk.</source>
        <translation>Apenas %1 de %2 bytes foram gravados no disco.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is a folder.</source>
        <translation>Não foi possível gravar o arquivo &quot;%1&quot;. É uma pasta.</translation>
    </message>
    <message>
        <source>Cannot create a new file beside &quot;%1&quot;.</source>
        <translation>Não foi possível criar um novo arquivo ao lado de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot replace file &quot;%1&quot;. %2</source>
        <translation>Não foi possível substituir o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>BitmapDecoder</name>
    <message>
        <source>The bitmap is truncated.</source>
        <translation>O bitmap está truncado.</translation>
    </message>
    <message>
        <source>The bitmap has an unknown header size (%1 bytes).</source>
        <translation>O bitmap tem um tamanho de cabeçalho desconhecido (%1 bytes).</translation>
    </message>
    <message>
        <source>The bitmap has no pixels (%1 x %2).</source>
        <translation>O bitmap não tem pixels (%1 x %2).</translation>
    </message>
    <message>
        <source>The bitmap uses OS/2 Huffman or RLE24 compression, which is not read here.</source>
        <translation>O bitmap usa compressão Huffman do OS/2 ou RLE24, que não é lida aqui.</translation>
    </message>
    <message>
        <source>The bitmap holds a JPEG or PNG picture, which is not read here.</source>
        <translation>O bitmap contém uma imagem JPEG ou PNG, que não é lida aqui.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported depth of %1 bits.</source>
        <translation>O bitmap tem uma profundidade de %1 bits sem suporte.</translation>
    </message>
    <message>
        <source>The bitmap has an unsupported compression (%1) for %2 bits.</source>
        <translation>O bitmap tem uma compressão sem suporte (%1) para %2 bits.</translation>
    </message>
    <message>
        <source>The bitmap has no colour table.</source>
        <translation>O bitmap não tem tabela de cores.</translation>
    </message>
    <message>
        <source>The bitmap is too large (%1 x %2 pixels).</source>
        <translation>O bitmap é grande demais (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>There is not enough memory for the bitmap (%1 x %2 pixels).</source>
        <translation>Não há memória suficiente para o bitmap (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The bitmap claims %1 x %2 pixels, too large for its %3 bytes of compressed pixels.</source>
        <translation>O bitmap declara %1 x %2 pixels, demais para os seus %3 bytes de pixels comprimidos.</translation>
    </message>
    <message>
        <source>The icon image is compressed, which icons cannot be.</source>
        <translation>A imagem do ícone está comprimida, o que um ícone não pode estar.</translation>
    </message>
    <message>
        <source>This is not a BMP file.</source>
        <translation>Este não é um arquivo BMP.</translation>
    </message>
    <message>
        <source>This is not an icon file.</source>
        <translation>Este não é um arquivo de ícone.</translation>
    </message>
    <message>
        <source>The icon directory is truncated.</source>
        <translation>O diretório do ícone está truncado.</translation>
    </message>
    <message>
        <source>An icon image lies outside the file.</source>
        <translation>Uma imagem do ícone fica fora do arquivo.</translation>
    </message>
    <message>
        <source>An icon image is a damaged PNG picture.</source>
        <translation>Uma imagem do ícone é uma imagem PNG danificada.</translation>
    </message>
    <message>
        <source>The icon&apos;s images are too large together.</source>
        <translation>As imagens do ícone são grandes demais juntas.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Cannot write the picture as a bitmap.</source>
        <translation>Não foi possível gravar a imagem como bitmap.</translation>
    </message>
</context>
<context>
    <name>BmpWriter</name>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the picture is empty</source>
        <translation>Nada para gravar em &quot;%1&quot;: a imagem está vazia</translation>
    </message>
    <message>
        <source>The picture is too large for the BMP file &quot;%1&quot;</source>
        <translation>A imagem é grande demais para o arquivo BMP &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot create BMP file &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar o arquivo BMP &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write BMP file &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar o arquivo BMP &quot;%1&quot;: %2</translation>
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
        <translation>Esta página foi impressa com um deslocamento de %1 para a direita e %2 para baixo.</translation>
    </message>
    <message>
        <source>This page was printed without a shift.</source>
        <translation>Esta página foi impressa sem deslocamento.</translation>
    </message>
    <message>
        <source>Print position calibration

On a correct print, the centre of each cross lies exactly 10 mm and 20 mm from the top and the left edge of the sheet, and both rulers start at 0 on the edge.

With a ruler, measure from the left edge of the sheet to the centre of the 10 mm cross. If it is more than 10 mm, the printer prints too far to the right: enter the difference as a negative horizontal shift (11.5 mm measured: enter -1.5). If it is less, enter the difference as a positive shift (8.7 mm measured: enter +1.3). Measure from the top edge in the same way for the vertical shift: too far down, negative; too far up, positive. Add the value to the shift already entered.

%1 Print this page again to check the correction.</source>
        <translation>Calibração da posição de impressão

Em uma impressão correta, o centro de cada cruz fica exatamente a 10 mm e 20 mm das bordas superior e esquerda da folha, e as duas réguas começam em 0 na borda.

Com uma régua, meça da borda esquerda da folha até o centro da cruz de 10 mm. Se passar de 10 mm, a impressora imprime muito à direita: digite a diferença como deslocamento horizontal negativo (11,5 mm medidos: digite -1,5). Se for menos, digite a diferença como deslocamento positivo (8,7 mm medidos: digite +1,3). Meça da mesma forma a partir da borda superior para o deslocamento vertical: muito para baixo, negativo; muito para cima, positivo. Some o valor ao deslocamento já digitado.

%1 Imprima esta página novamente para conferir a correção.</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>Picture Change</source>
        <translation>Alteração de imagem</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatação</translation>
    </message>
</context>
<context>
    <name>CardDocument</name>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>A imagem desta moldura, &quot;%1&quot;, não está na pasta do cartão; não pode ser substituída.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Não foi possível remover o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The recovery copy of &quot;%1&quot; has no card record.</source>
        <translation>A cópia de recuperação de &quot;%1&quot; não contém o registro do cartão.</translation>
    </message>
    <message>
        <source>The card in &quot;%1&quot; could not be opened; its recovery copy is kept.</source>
        <translation>Não foi possível abrir o cartão em &quot;%1&quot;; a cópia de recuperação dele foi mantida.</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>A PNG picture is written at %1 to %2 pixels per inch, not %3</source>
        <translation>Uma imagem PNG é gravada com %1 a %2 pixels por polegada, não com %3</translation>
    </message>
    <message>
        <source>Nothing to write to &quot;%1&quot;: the card is empty</source>
        <translation>Nada para gravar em &quot;%1&quot;: o cartão está vazio</translation>
    </message>
    <message>
        <source>The card is too large to write as &quot;%1&quot; at %2 pixels per inch</source>
        <translation>O cartão é grande demais para ser gravado como &quot;%1&quot; com %2 pixels por polegada</translation>
    </message>
    <message>
        <source>Cannot create PNG file &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar o arquivo PNG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>não foi possível gravar a imagem</translation>
    </message>
    <message>
        <source>Cannot write PNG file &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar o arquivo PNG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create PDF file &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar o arquivo PDF &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;</source>
        <translation>Não foi possível gravar o arquivo PDF &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar o arquivo PDF &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>The file &quot;%1&quot; leads out of the card&apos;s folder; it is not read.</source>
        <translation>O arquivo &quot;%1&quot; leva para fora da pasta do cartão; ele não é lido.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>CardMover</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>&quot;%1&quot; já existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be copied to &quot;%2&quot;.</source>
        <translation>Não foi possível copiar &quot;%1&quot; para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was copied, but cannot be removed from the program folder.</source>
        <translation>&quot;%1&quot; foi copiado, mas não pode ser removido da pasta do programa.</translation>
    </message>
</context>
<context>
    <name>CardRecovery</name>
    <message>
        <source>The recovery copy &quot;%1&quot; is damaged (%2).</source>
        <translation>A cópia de recuperação &quot;%1&quot; está danificada (%2).</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the recovery copy &quot;%1&quot;. %2</source>
        <translation>Não foi possível ler a cópia de recuperação &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>não é uma cópia de recuperação</translation>
    </message>
    <message>
        <source>its check sum does not match</source>
        <translation>a soma de verificação não confere</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>o cabeçalho não pode ser lido</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>ela está truncada</translation>
    </message>
    <message>
        <source>it names a file outside its card folder</source>
        <translation>ela aponta para um arquivo fora da pasta do cartão</translation>
    </message>
    <message>
        <source>it has data after its files</source>
        <translation>ela tem dados depois dos seus arquivos</translation>
    </message>
</context>
<context>
    <name>CardRenderer</name>
    <message>
        <source>The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.</source>
        <translation>O cartão tem %1 x %2 pixels, mais do que um cartão pode ter; o arquivo do cartão está danificado.</translation>
    </message>
</context>
<context>
    <name>FileSetWriter</name>
    <message>
        <source>Cannot remove &quot;%1&quot;, which is in the way of the card&apos;s files.</source>
        <translation>Não foi possível remover &quot;%1&quot;, que está no caminho dos arquivos do cartão.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name of the folder.</source>
        <translation>&quot;%1&quot; não é um nome de arquivo da pasta.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir a pasta &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>FramePictureDialog</name>
    <message>
        <source>Select a Image</source>
        <translation>Selecionar uma imagem</translation>
    </message>
    <message>
        <source>Select Image and Process</source>
        <translation>Selecionar e tratar a imagem</translation>
    </message>
    <message>
        <source>If Your just want to use a part of your picture, use Crop</source>
        <translation>Se você quer usar só uma parte da sua imagem, recorte-a</translation>
    </message>
    <message>
        <source>Select My Own Image</source>
        <translation>Escolher minha própria imagem</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Recortar imagem</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Load Image: </source>
        <translation>Carregar imagem: </translation>
    </message>
    <message>
        <source>Error:</source>
        <translation> Erro: </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>No Image select</source>
        <translation>Nenhuma imagem selecionada</translation>
    </message>
    <message>
        <source>Please retry!</source>
        <translation>Tente novamente!</translation>
    </message>
    <message>
        <source>Use the Image?</source>
        <translation>Usar esta imagem?</translation>
    </message>
    <message>
        <source>Please make sure</source>
        <translation>Confirme, por favor</translation>
    </message>
    <message>
        <source>There is no picture to use. Please select an image first.</source>
        <translation>Não há imagem para usar. Selecione uma imagem primeiro.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>The picture to put in the frame; drag the crop outline to use a part of it</source>
        <translation>A imagem que vai na moldura; arraste o contorno de recorte para usar só uma parte dela</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Diminuir zoom (Ctrl+-)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>The whole picture (Ctrl+0)</source>
        <translation>A imagem inteira (Ctrl+0)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Aumentar zoom (Ctrl++)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Turn a quarter to the left</source>
        <translation>Girar um quarto de volta para a esquerda</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Mirror left to right</source>
        <translation>Espelhar da esquerda para a direita</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Turn a quarter to the right</source>
        <translation>Girar um quarto de volta para a direita</translation>
    </message>
    <message>
        <source>Crop to the frame&apos;s shape</source>
        <translation>Recortar no formato da moldura</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Preto e branco</translation>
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
        <translation>Não há memória suficiente para a imagem.</translation>
    </message>
    <message>
        <source>This is not a HEIF picture, or it is damaged</source>
        <translation>Esta não é uma imagem HEIF, ou está danificada</translation>
    </message>
    <message>
        <source>The HEIF file has no picture</source>
        <translation>O arquivo HEIF não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>A imagem é grande demais (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged</source>
        <translation>A imagem HEIF está danificada</translation>
    </message>
    <message>
        <source>The HEIF picture is damaged (no pixels).</source>
        <translation>A imagem HEIF está danificada (sem pixels).</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Não há memória suficiente para a imagem (%1 x %2 pixels).</translation>
    </message>
</context>
<context>
    <name>ImageConvert</name>
    <message>
        <source>Cannot open BMP file &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir o arquivo BMP &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BMP file</source>
        <translation>&quot;%1&quot; não é um arquivo BMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an uncompressed 24-bit BMP file</source>
        <translation>&quot;%1&quot; não é um arquivo BMP de 24 bits sem compressão</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; has an unsupported size %2 x %3</source>
        <translation>O arquivo BMP &quot;%1&quot; tem um tamanho sem suporte de %2 x %3</translation>
    </message>
    <message>
        <source>BMP file &quot;%1&quot; is truncated</source>
        <translation>O arquivo BMP &quot;%1&quot; está truncado</translation>
    </message>
    <message>
        <source>Cannot read BMP file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo BMP &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create JPEG file &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar o arquivo JPEG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The writing of JPEG file &quot;%1&quot; was cancelled</source>
        <translation>A gravação do arquivo JPEG &quot;%1&quot; foi cancelada</translation>
    </message>
    <message>
        <source>Cannot write JPEG file &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar o arquivo JPEG &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>JPEG quality level %1 is out of range 0 to %2</source>
        <translation>O nível de qualidade JPEG %1 está fora do intervalo de 0 a %2</translation>
    </message>
    <message>
        <source>The picture for JPEG file &quot;%1&quot; is empty or larger than a JPEG can be</source>
        <translation>A imagem para o arquivo JPEG &quot;%1&quot; está vazia ou é maior do que um JPEG pode ser</translation>
    </message>
</context>
<context>
    <name>InstallRegistry</name>
    <message>
        <source>Cannot write %1 in %2.</source>
        <translation>Não foi possível gravar %1 em %2.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>This is not a JPEG picture, or it is damaged (%1).</source>
        <translation>Esta não é uma imagem JPEG, ou está danificada (%1).</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>A imagem é grande demais (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The picture claims %1 x %2 pixels, too many for its %3 bytes.</source>
        <translation>A imagem declara %1 x %2 pixels, demais para os seus %3 bytes.</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>A parte da imagem pedida fica fora dela.</translation>
    </message>
    <message>
        <source>There is not enough memory for the picture (%1 x %2 pixels).</source>
        <translation>Não há memória suficiente para a imagem (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged (%1).</source>
        <translation>A imagem JPEG está danificada (%1).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Create a new card</source>
        <translation>Criar um novo cartão</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open existing card</source>
        <translation>Abrir um cartão existente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Salvar o cartão</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save as bitmap or jpg</source>
        <translation>Salvar como bitmap ou JPG</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Need Help?</source>
        <translation>Precisa de ajuda?</translation>
    </message>
    <message>
        <source>Click Here to change  Picture </source>
        <translation>Clique aqui para trocar a imagem</translation>
    </message>
    <message>
        <source>Please Create a new card or open a card first!</source>
        <translation>Primeiro crie um novo cartão ou abra um cartão!</translation>
    </message>
    <message>
        <source>Sorry, the Card File is error!</source>
        <translation>Desculpe, o arquivo do cartão está com erro!</translation>
    </message>
    <message>
        <source>Quillo Card (*.crd)</source>
        <translation>Quillo Card (*.crd)</translation>
    </message>
    <message>
        <source>Are you sure to Exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Save the Card?</source>
        <translation>Salvar o cartão?</translation>
    </message>
    <message>
        <source>Please Make sure.</source>
        <translation>Confirme, por favor.</translation>
    </message>
    <message>
        <source>Save Error, Please contact technical support or retry later!</source>
        <translation>Erro ao salvar. Entre em contato com o suporte técnico ou tente novamente mais tarde!</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;JPEG Image File (*.jpg);;PDF document (*.pdf);;PNG picture (*.png)</source>
        <translation>Bitmaps (*.bmp);;Arquivo de imagem JPEG (*.jpg);;Documento PDF (*.pdf);;Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution of the PNG picture (pixels per inch):</source>
        <translation>Resolução da imagem PNG (pixels por polegada):</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>The picture of this frame, &quot;%1&quot;, is not in the card&apos;s folder; it cannot be replaced.</source>
        <translation>A imagem desta moldura, &quot;%1&quot;, não está na pasta do cartão; não pode ser substituída.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Paper Change</source>
        <translation>Troca de papel</translation>
    </message>
    <message>
        <source>Saved OK!</source>
        <translation>Salvo com sucesso!</translation>
    </message>
    <message>
        <source> Unsaved changes cannot be kept for recovery; please save the card.</source>
        <translation> As alterações não salvas não podem ser guardadas para recuperação; salve o cartão.</translation>
    </message>
    <message>
        <source> It was not restored and has been set aside as &quot;%1&quot;.</source>
        <translation> Ela não foi restaurada e foi guardada à parte como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsaved changes were kept for the card in &quot;%1&quot;, which no longer exists. Delete these changes?</source>
        <translation>Alterações não salvas foram guardadas para o cartão em &quot;%1&quot;, que não existe mais. Excluir essas alterações?</translation>
    </message>
    <message>
        <source>Recover Card</source>
        <translation>Recuperar o cartão</translation>
    </message>
    <message>
        <source>Quillo Card was not closed properly. Restore the unsaved changes of the card in &quot;%1&quot;, as they were at %2?</source>
        <translation>O Quillo Card não foi fechado corretamente. Restaurar as alterações não salvas do cartão em &quot;%1&quot;, como estavam em %2?</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>The card being designed, with its picture frames and text boxes</source>
        <translation>O cartão em criação, com suas molduras de imagem e caixas de texto</translation>
    </message>
    <message>
        <source>Picture frame %1</source>
        <translation>Moldura de imagem %1</translation>
    </message>
    <message>
        <source>Select it to move or resize the frame; its button changes the picture</source>
        <translation>Selecione-a para mover ou redimensionar a moldura; o botão dela troca a imagem</translation>
    </message>
    <message>
        <source>A text of the card; select it to move or resize it, type to change it</source>
        <translation>Um texto do cartão; selecione-o para mover ou redimensionar, digite para alterá-lo</translation>
    </message>
    <message>
        <source>Text box %1</source>
        <translation>Caixa de texto %1</translation>
    </message>
    <message>
        <source>Text box %1: %2</source>
        <translation>Caixa de texto %1: %2</translation>
    </message>
    <message>
        <source>Card view</source>
        <translation>Visualização do cartão</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Salvar como modelo...</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of this card is not in the card&apos;s folder, so the card is shown without it.</source>
        <translation>A imagem &quot;%1&quot; deste cartão não está na pasta do cartão, por isso o cartão é exibido sem ela.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the card.</source>
        <translation>Não há memória suficiente para desenhar o cartão.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>Recent cards (%1)</source>
        <translation>Cartões recentes (%1)</translation>
    </message>
    <message>
        <source>Opening the card…</source>
        <translation>Abrindo o cartão…</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;…</source>
        <translation>Gravando &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Preparing the card for printing…</source>
        <translation>Preparando o cartão para impressão…</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is too large for a PNG picture of more than %2 pixels per inch.</source>
        <translation>O cartão &quot;%1&quot; é grande demais para uma imagem PNG de mais de %2 pixels por polegada.</translation>
    </message>
</context>
<context>
    <name>MetafilePlayer</name>
    <message>
        <source>The metafile is damaged: %1.</source>
        <translation>O metarquivo está danificado: %1.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile or enhanced metafile.</source>
        <translation>O arquivo não é um metarquivo do Windows nem um metarquivo avançado.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir a imagem &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: the file is too large.</source>
        <translation>Não foi possível ler a imagem &quot;%1&quot;: o arquivo é grande demais.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler a imagem &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>o cabeçalho está truncado</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>o cabeçalho não informa o tamanho da imagem</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Não há memória suficiente para uma imagem de %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>its last record is cut short</source>
        <translation>o último registro está truncado</translation>
    </message>
    <message>
        <source>a record has an impossible size</source>
        <translation>um registro tem um tamanho impossível</translation>
    </message>
    <message>
        <source>a record runs past the end of the file</source>
        <translation>um registro passa do fim do arquivo</translation>
    </message>
    <message>
        <source>it holds a second header</source>
        <translation>ele contém um segundo cabeçalho</translation>
    </message>
</context>
<context>
    <name>NewCardDialog</name>
    <message>
        <source>New Card</source>
        <translation>Novo cartão</translation>
    </message>
    <message>
        <source>Select A Template</source>
        <translation>Selecione um modelo</translation>
    </message>
    <message>
        <source>Card Preview</source>
        <translation>Pré-visualização do cartão</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir a pasta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot show the preview &quot;%1&quot;: %2</source>
        <translation>Não foi possível mostrar a pré-visualização &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Please Enter a Card Name</source>
        <translation>Digite um nome para o cartão</translation>
    </message>
    <message>
        <source>Name your Calendar:</source>
        <translation>Nome do cartão:</translation>
    </message>
    <message>
        <source>Sorry, a Card Name cannot hold \ or / or a drive, and cannot be . or .., please use another name</source>
        <translation>Desculpe, o nome de um cartão não pode conter \, / nem uma unidade, nem ser . ou ..; use outro nome.</translation>
    </message>
    <message>
        <source>Sorry, the Card Name is already exists, please use another name</source>
        <translation>Desculpe, esse nome de cartão já existe; use outro nome.</translation>
    </message>
    <message>
        <source>Please select a template!</source>
        <translation>Selecione um modelo!</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Sorry, copy error!</source>
        <translation>Desculpe, erro ao copiar!</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>OwnTemplateActions</name>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Já existe um modelo &quot;%1&quot;; escolha outro nome</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Salvar como modelo</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Nome do modelo:</translation>
    </message>
    <message>
        <source>The card is kept as the template &quot;%1&quot; under My templates.</source>
        <translation>O cartão foi guardado como o modelo &quot;%1&quot; em Meus modelos.</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Renomear modelo</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Excluir o modelo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Excluir modelo</translation>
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
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Pixes</source>
        <translation>Pixels</translation>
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
        <translation>O cartão deve ter pelo menos 1 pixel e no máximo 3000 mm de largura e de comprimento, e ser pequeno o bastante para ser desenhado nesta tela. Digite outra largura ou comprimento.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&quot;%1&quot; não é um número válido</translation>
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
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Auto Adjust to fit the new Paper Size</source>
        <translation>Ajustar automaticamente ao novo tamanho do papel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the value is too big!</source>
        <translation>O valor é grande demais!</translation>
    </message>
    <message>
        <source>Paper settings</source>
        <translation>Configurações do papel</translation>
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
        <translation>Papel padrão 148x210mm</translation>
    </message>
    <message>
        <source>Letter Size Paper 8.5*11 in</source>
        <translation>Papel Carta 8.5*11 in</translation>
    </message>
    <message>
        <source>Legal Size Paper  8.5*14 in</source>
        <translation>Papel Ofício  8.5*14 in</translation>
    </message>
    <message>
        <source>Executive Size Paper 7.5*10 in</source>
        <translation>Papel Executivo 7.5*10 in</translation>
    </message>
    <message>
        <source>A5 Sheet: 148x210mm</source>
        <translation>Folha A5: 148x210mm</translation>
    </message>
    <message>
        <source>B5 Sheet: 182x257mm</source>
        <translation>Folha B5: 182x257mm</translation>
    </message>
    <message>
        <source>A6 Card(half-fold):148.5 x 210mm</source>
        <translation>Cartão A6 (dobrado): 148.5 x 210mm</translation>
    </message>
    <message>
        <source>Hagaki Card(half-fold):148x200mm</source>
        <translation>Cartão Hagaki (dobrado): 148x200mm</translation>
    </message>
    <message>
        <source>Other Sheet1(half-fold):7x10 in</source>
        <translation>Outra folha 1 (dobrada): 7x10 in</translation>
    </message>
    <message>
        <source>Other Sheet2(half-fold):6x8 in</source>
        <translation>Outra folha 2 (dobrada): 6x8 in</translation>
    </message>
    <message>
        <source>My Own Paper Size</source>
        <translation>Meu próprio tamanho de papel</translation>
    </message>
</context>
<context>
    <name>PdfPicturePage</name>
    <message>
        <source>a picture could not be written</source>
        <translation>não foi possível gravar uma imagem</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>não foi possível gravá-lo</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>&quot;%1&quot; is not a picture that can be used: use one of %2.</source>
        <translation>&quot;%1&quot; não é uma imagem que possa ser usada: use um destes formatos: %2.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler a imagem &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; does not exist.</source>
        <translation>A imagem &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir a imagem &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is too large.</source>
        <translation>o arquivo é grande demais.</translation>
    </message>
    <message>
        <source>This is not a %1 picture, or it is damaged.</source>
        <translation>Esta não é uma imagem %1, ou está danificada.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>A imagem é grande demais (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>there is not enough memory for it.</source>
        <translation>não há memória suficiente.</translation>
    </message>
    <message>
        <source>it is none of the picture kinds that can be opened (%1).</source>
        <translation>não é de nenhum dos tipos de imagem que podem ser abertos (%1).</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>HEIF pictures</source>
        <translation>Imagens HEIF</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Imagens WebP</translation>
    </message>
    <message>
        <source>GIF pictures</source>
        <translation>Imagens GIF</translation>
    </message>
    <message>
        <source>TIFF pictures</source>
        <translation>Imagens TIFF</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Ícones e cursores</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metarquivos</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>The part of the picture asked for lies outside it.</source>
        <translation>A parte da imagem pedida fica fora dela.</translation>
    </message>
    <message>
        <source>This is not a bitmap.</source>
        <translation>Este não é um bitmap.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom em 100%</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impressora</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Calibration Page</source>
        <translation>Página de calibração</translation>
    </message>
    <message>
        <source>Print a page with crosshairs and rulers to measure the shift</source>
        <translation>Imprimir uma página com cruzes e réguas para medir o deslocamento</translation>
    </message>
    <message>
        <source>Shift &amp;right:</source>
        <translation>Deslocar para a &amp;direita:</translation>
    </message>
    <message>
        <source>Shift &amp;down:</source>
        <translation>Deslocar para &amp;baixo:</translation>
    </message>
    <message>
        <source>Shift of the printed page on %1, in millimetres; print the calibration page to measure it</source>
        <translation>Deslocamento da página impressa em %1, em milímetros; imprima a página de calibração para medi-lo</translation>
    </message>
    <message>
        <source>Printing to a file: the page is not shifted</source>
        <translation>Impressão em arquivo: a página não é deslocada</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimindo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Imprimindo a página %1 de %2</translation>
    </message>
    <message>
        <source>The printer could not print the card. Please check the printer and try again.</source>
        <translation>A impressora não conseguiu imprimir o cartão. Verifique a impressora e tente novamente.</translation>
    </message>
    <message>
        <source>%1 The shift of %2 will not be remembered.</source>
        <translation>%1 O deslocamento de %2 não será lembrado.</translation>
    </message>
</context>
<context>
    <name>RecentCardsMenu</name>
    <message>
        <source>No recent cards</source>
        <translation>Nenhum cartão recente</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; is no longer there. It has been taken off the recent cards.</source>
        <translation>O cartão &quot;%1&quot; não existe mais. Ele foi retirado dos cartões recentes.</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fonte...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Itálico</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>S&amp;ublinhado</translation>
    </message>
    <message>
        <source>&amp;Strike Out</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>Text &amp;Colour...</source>
        <translation>C&amp;or do texto...</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Alinhar à &amp;esquerda</translation>
    </message>
    <message>
        <source>C&amp;entre</source>
        <translation>C&amp;entralizar</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Alinhar à di&amp;reita</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justificar</translation>
    </message>
    <message>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Desfazer digitação</translation>
    </message>
    <message>
        <source>&amp;Redo Typing</source>
        <translation>&amp;Refazer digitação</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>%1 is not rich text (RTF).</source>
        <translation>%1 não é texto formatado (RTF).</translation>
    </message>
    <message>
        <source>%1 holds more text than a text box can take.</source>
        <translation>%1 contém mais texto do que uma caixa de texto comporta.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;</source>
        <translation>O arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>O texto</translation>
    </message>
</context>
<context>
    <name>SelectionHandles</name>
    <message>
        <source>To Move the Object 
Hold it in the dot frame
Drag and Drop</source>
        <translation>Para mover o objeto,
segure-o pela moldura pontilhada
e arraste</translation>
    </message>
</context>
<context>
    <name>TemplateCatalogue</name>
    <message>
        <source>My templates</source>
        <translation>Meus modelos</translation>
    </message>
    <message>
        <source>More templates</source>
        <translation>Mais modelos</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>All occasions</source>
        <translation>Todas as ocasiões</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Pesquisar modelos</translation>
    </message>
</context>
<context>
    <name>TemplateTranslations</name>
    <message>
        <source>Cannot remove &quot;%1&quot; from the card.</source>
        <translation>Não foi possível remover &quot;%1&quot; do cartão.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; in the card.</source>
        <translation>Não foi possível gravar &quot;%1&quot; no cartão.</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Uninstall Failure,Please check if you have installed!</source>
        <translation>Falha na desinstalação. Verifique se o programa está instalado!</translation>
    </message>
    <message>
        <source>Are you sure to uninstall [QuilloCard ]?</source>
        <translation>Tem certeza de que deseja desinstalar o [QuilloCard ]?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Uninstall Finished,Thank you!</source>
        <translation>Desinstalação concluída. Obrigado!</translation>
    </message>
    <message>
        <source>QuilloCard uninstall</source>
        <translation>Desinstalação do QuilloCard</translation>
    </message>
    <message>
        <source>Quillo-Card Uninstall</source>
        <translation>Desinstalar o Quillo-Card</translation>
    </message>
    <message>
        <source>The value Install_Path in %1 is not a string; nothing was uninstalled.</source>
        <translation>O valor Install_Path em %1 não é uma cadeia de texto; nada foi desinstalado.</translation>
    </message>
    <message>
        <source>Your cards are in %1</source>
        <translation>Seus cartões estão em %1</translation>
    </message>
    <message>
        <source>The uninstaller runs from the temporary folder %1, which is the program folder it should remove; nothing was uninstalled.</source>
        <translation>O desinstalador está sendo executado a partir da pasta temporária %1, que é a pasta do programa que ele deveria remover; nada foi desinstalado.</translation>
    </message>
    <message>
        <source>Cannot copy the uninstaller to %1; nothing was uninstalled.</source>
        <translation>Não foi possível copiar o desinstalador para %1; nada foi desinstalado.</translation>
    </message>
    <message>
        <source>Cannot start %1; nothing was uninstalled.</source>
        <translation>Não foi possível iniciar %1; nada foi desinstalado.</translation>
    </message>
    <message>
        <source>No program folder is recorded in %1, so no program folder was removed.</source>
        <translation>Nenhuma pasta do programa está registrada em %1; por isso, nenhuma pasta do programa foi removida.</translation>
    </message>
    <message>
        <source>The folder %1 does not hold the Quillo Card program, so it was not removed.</source>
        <translation>A pasta %1 não contém o programa Quillo Card; por isso, ela não foi removida.</translation>
    </message>
    <message>
        <source>These cards could not be moved out of %1, so the program folder was not removed: %2. %3</source>
        <translation>Estes cartões não puderam ser movidos para fora de %1; por isso, a pasta do programa não foi removida: %2. %3</translation>
    </message>
    <message>
        <source> The other cards are in %1.</source>
        <translation> Os outros cartões estão em %1.</translation>
    </message>
    <message>
        <source>The folder %1 also holds what Quillo Card did not install there; it was kept: %2.</source>
        <translation>A pasta %1 também contém itens que o Quillo Card não instalou ali; ela foi mantida: %2.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Cannot save the setting %1 in &quot;%2&quot;.</source>
        <translation>Não foi possível salvar a configuração %1 em &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>UserTemplates</name>
    <message>
        <source>The card names the file &quot;%1&quot;, which is not a file of its folder &quot;%2&quot;</source>
        <translation>O cartão aponta para o arquivo &quot;%1&quot;, que não é um arquivo da pasta &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation>Não foi possível gravar a imagem &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no template &quot;%1&quot;</source>
        <translation>Não existe nenhum modelo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is already a template &quot;%1&quot;; please choose another name</source>
        <translation>Já existe um modelo &quot;%1&quot;; escolha outro nome</translation>
    </message>
    <message>
        <source>Please give the template a name</source>
        <translation>Dê um nome ao modelo</translation>
    </message>
    <message>
        <source>A template name cannot begin or end with a blank</source>
        <translation>O nome de um modelo não pode começar nem terminar com um espaço</translation>
    </message>
    <message>
        <source>A template name cannot hold \ or / or :, nor begin with a dot</source>
        <translation>O nome de um modelo não pode conter \, / nem :, nem começar com um ponto</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar uma pasta em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; into the template</source>
        <translation>Não foi possível copiar &quot;%1&quot; para o modelo</translation>
    </message>
    <message>
        <source>Cannot save the template &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Não foi possível salvar o modelo &quot;%1&quot; em &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot rename the template &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Não foi possível renomear o modelo &quot;%1&quot; para &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot delete the template &quot;%1&quot;</source>
        <translation>Não foi possível excluir o modelo &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>The work was cancelled.</source>
        <translation>A operação foi cancelada.</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>Zoom out (%1)</source>
        <translation>Diminuir o zoom (%1)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir o zoom</translation>
    </message>
    <message>
        <source>Zoom: choose a size from the list
%1: 100%
%2: the whole card
Ctrl and the mouse wheel: zoom about the pointer</source>
        <translation>Zoom: escolha um tamanho na lista
%1: 100%
%2: o cartão inteiro
Ctrl e a roda do mouse: zoom em torno do ponteiro</translation>
    </message>
    <message>
        <source>Fit the Whole Card</source>
        <translation>Mostrar o cartão inteiro</translation>
    </message>
    <message>
        <source>Zoom in (%1)</source>
        <translation>Aumentar o zoom (%1)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar o zoom</translation>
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
