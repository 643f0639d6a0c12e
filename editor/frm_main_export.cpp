// Save As: rendering the card into a picture file.
#include "editor/frm_main.h"

void Tfrmmain::BitBtn4Click()
{
    if (!requireCard())
        return;
}

bool Tfrmmain::RenderCard(const QString&)
{
    return false;
}

bool Tfrmmain::DrawTextBox(RichTextBox*, QImage&)
{
    return false;
}
