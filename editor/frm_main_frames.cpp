// The outlines of the picture frames, frame 1's picture button, and writing a
// moved or resized frame 1 back into the card record.
#include "editor/frm_main.h"

#include "card/Card_Edit.h"
#include "dialogs/frm_select_edit_image.h"
#include "editor/frame_outline.h"
#include "editor/mover.h"

#include <QPushButton>
#include <QToolButton>

void Tfrmmain::ShowPictureFrames()
{
    const CardRecord& record = Card_Edit1->cardRecord();
    Shape1->setVisible(record.PicUsed(1));
    Shape2->setVisible(record.PicUsed(2));
    SpeedButton1->setVisible(!Shape1->isHidden());
    if (!Shape1->isHidden())
        PlaceOnCard(record.PicRect(1), Shape1);
    if (!Shape2->isHidden())
        PlaceOnCard(record.PicRect(2), Shape2);
    if (!Shape1->isHidden())
        placePictureButton();
}

void Tfrmmain::placePictureButton()
{
    // Centred directly below the outline; the division truncates toward zero.
    SpeedButton1->move(Shape1->x() + (Shape1->width() - SpeedButton1->width()) / 2, Shape1->y() + Shape1->height());
}

void Tfrmmain::Shape1MouseDown()
{
    if (m_mover)
        m_mover->Select(Shape1);
    Button2->setFocus();
}

void Tfrmmain::MoverEndMove(QWidget* vControl, bool Moved, QPoint)
{
    if (Moved)
        MoverEndResize(vControl);
}

void Tfrmmain::MoverEndResize(QWidget* vControl)
{
    if (vControl != Shape1)
        return;
    CardRecord record = Card_Edit1->cardRecord();
    record.setPicRect(1, ControlRectOnCard(Shape1));
    reportingErrors([&] { Card_Edit1->SetCardRecord(record); });
    placePictureButton();
}

void Tfrmmain::SpeedButton1Click()
{
    TFrmselectImage dialog(this);
    dialog.InitImage(PictureFolder, Card_Edit1->Pic_Path() + Card_Edit1->cardRecord().PicFile(1));
    dialog.exec();
    if (!dialog.UseImage)
        return;
    // The dialog has written the new picture over frame 1's file.
    reportingErrors([&] { Card_Edit1->Compose(); });
    PictureFolder = dialog.ImageFolder;
}
