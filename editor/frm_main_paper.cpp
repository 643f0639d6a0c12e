// Paper Set: the paper of the card and the relayout when its size changes.
#include "editor/frm_main.h"

void Tfrmmain::BitBtn5Click()
{
    if (!requireCard())
        return;
}
