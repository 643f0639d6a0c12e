// The outlines of the picture frames, frame 1's picture button, and writing a
// moved or resized frame 1 back into the card record.
#include "editor/frm_main.h"

#include "dialogs/frm_select_edit_image.h"
#include "editor/Card_Edit.h"
#include "editor/frame_outline.h"
#include "widgets/mover.h"
#include "widgets/rich_text_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

namespace {

// Whether fileName, with "." and ".." resolved, names a file below folder.
bool liesInsideFolder(const QString& fileName, const QString& folder)
{
    const QString base = QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/');
    const QString path = QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
    return path.startsWith(base) && path.size() > base.size();
}

} // namespace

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
    endNudgeRun();
    if (m_mover)
        m_mover->Select(Shape1);
    Button2->setFocus();
}

void Tfrmmain::MoverEndMove(QWidget* vControl, bool Moved, QPoint)
{
    if (!Moved)
        return;
    writeFrameRect(vControl);
    commitLayoutChange(QStringLiteral("Move"));
    // The moved box stays selected without the caret: the arrow keys move it on.
    Button2->setFocus();
}

void Tfrmmain::MoverEndResize(QWidget* vControl)
{
    writeFrameRect(vControl);
    commitLayoutChange(QStringLiteral("Resize"));
    Button2->setFocus();
}

void Tfrmmain::writeFrameRect(QWidget* control)
{
    if (control != Shape1)
        return;
    CardRecord record = Card_Edit1->cardRecord();
    record.setPicRect(1, ControlRectOnCard(Shape1));
    reportingErrors([&] { Card_Edit1->SetCardRecord(record); });
    placePictureButton();
}

QString Tfrmmain::framePictureFile()
{
    // The picture is overwritten, so it must lie inside the card folder: a
    // card file from elsewhere could otherwise name any file on the disk.
    const QString folder = Card_Edit1->Pic_Path();
    const QString fileName = folder + Card_Edit1->cardRecord().PicFile(1);
    if (liesInsideFolder(fileName, folder))
        return fileName;
    prompts().error(QStringLiteral("The picture of this frame, \"%1\", is not in the card's folder; it cannot be replaced.")
                        .arg(QDir::toNativeSeparators(fileName)));
    return {};
}

void Tfrmmain::SpeedButton1Click()
{
    const QString fileName = framePictureFile();
    if (fileName.isEmpty())
        return;
    const std::optional<QByteArray> before = CardHistory::fileBytes(fileName);
    TFrmselectImage dialog(this);
    dialog.InitImage(PictureFolder, fileName);
    dialog.exec();
    if (!dialog.UseImage)
        return;
    // The dialog has written the new picture over frame 1's file.
    pictureReplaced(fileName, before);
    PictureFolder = dialog.ImageFolder;
}

void Tfrmmain::pictureReplaced(const QString& fileName, const std::optional<QByteArray>& before)
{
    m_replacedPictures.insert(fileName);
    reportingErrors([&] {
        m_history->recordPictureChange(fileName, before);
        Card_Edit1->Compose();
    });
}

void Tfrmmain::NudgeSelection(QPoint step)
{
    QWidget* control = m_mover ? m_mover->SelectedControl() : nullptr;
    const auto* box = qobject_cast<RichTextBox*>(control);
    if (!control || (control != Shape1 && !(box && textBoxes().contains(box))))
        return;
    // Within the card: the control's rectangle stays on it.
    const CardRect now = ControlRectOnCard(control);
    const CardRecord& record = Card_Edit1->cardRecord();
    const int left = qBound(0, now.Left + step.x(), qMax(0, record.CardWidth() - now.width()));
    const int top = qBound(0, now.Top + step.y(), qMax(0, record.CardHeight() - now.height()));
    if (left == now.Left && top == now.Top)
        return;
    control->move(control->pos() + QPoint(left - now.Left, top - now.Top));
    m_mover->Select(control);
    writeFrameRect(control);
    commitLayoutChange(QStringLiteral("Move"), true);
}
