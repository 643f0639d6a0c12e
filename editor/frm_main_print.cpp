// Print: the card on a page of its paper, through the print preview.
#include "editor/frm_main.h"

void Tfrmmain::BitBtn6Click()
{
    if (!requireCard())
        return;
}
