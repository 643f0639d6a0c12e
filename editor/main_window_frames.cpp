// The outlines of the picture frames, frame 1's picture button, and writing a
// moved or resized frame 1 back into the card record.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "dialogs/frame_picture_dialog.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "system/resolved_paths.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

void MainWindow::showPictureFrames()
{
    const CardRecord& record = canvas->cardRecord();
    frameOutline1->setVisible(record.PicUsed(1));
    frameOutline2->setVisible(record.PicUsed(2));
    changePictureButton->setVisible(!frameOutline1->isHidden());
    if (!frameOutline1->isHidden())
        placeOnCard(record.PicRect(1), frameOutline1);
    if (!frameOutline2->isHidden())
        placeOnCard(record.PicRect(2), frameOutline2);
    if (!frameOutline1->isHidden())
        placePictureButton();
}

void MainWindow::placePictureButton()
{
    // Centred directly below the outline; the division truncates toward zero.
    changePictureButton->move(frameOutline1->x() + (frameOutline1->width() - changePictureButton->width()) / 2, frameOutline1->y() + frameOutline1->height());
}

void MainWindow::selectFrame()
{
    endNudgeRun();
    if (m_handles)
        m_handles->select(frameOutline1);
    focusSink->setFocus();
}

void MainWindow::selectionMoved(QWidget* vControl, bool Moved, QPoint)
{
    if (!Moved)
        return;
    writeFrameRect(vControl);
    commitLayoutChange(tr("Move"));
    // The moved box stays selected without the caret: the arrow keys move it on.
    focusSink->setFocus();
}

void MainWindow::selectionResized(QWidget* vControl)
{
    writeFrameRect(vControl);
    commitLayoutChange(tr("Resize"));
    focusSink->setFocus();
}

void MainWindow::writeFrameRect(QWidget* control)
{
    if (control != frameOutline1)
        return;
    CardRecord record = canvas->cardRecord();
    record.setPicRect(1, controlRectOnCard(frameOutline1));
    reportingErrors([&] { canvas->setCardRecord(record); });
    placePictureButton();
}

QString MainWindow::framePictureFile()
{
    // The picture is overwritten, so it must lie inside the card folder: a
    // card file from elsewhere could otherwise name any file on the disk.
    const QString folder = canvas->picturePath();
    const QString fileName = folder + canvas->cardRecord().PicFile(1);
    if (liesInsideFolder(fileName, folder))
        return fileName;
    prompts().error(tr("The picture of this frame, \"%1\", is not in the card's folder; it cannot be replaced.")
                        .arg(QDir::toNativeSeparators(fileName)));
    return {};
}

void MainWindow::changePicture()
{
    const QString fileName = framePictureFile();
    if (fileName.isEmpty())
        return;
    const std::optional<QByteArray> before = CardHistory::fileBytes(fileName);
    FramePictureDialog dialog(this);
    dialog.showFramePicture(pictureFolder, fileName);
    const CardRect frame = canvas->cardRecord().PicRect(1);
    dialog.setFrameSize(QSize(int(std::clamp<qint64>(frame.width(), 0, 32767)),
                              int(std::clamp<qint64>(frame.height(), 0, 32767))));
    dialog.exec();
    if (!dialog.pictureUsed)
        return;
    // The dialog has written the new picture over frame 1's file.
    pictureReplaced(fileName, before);
    pictureFolder = dialog.pictureFolder;
}

void MainWindow::pictureReplaced(const QString& fileName, const std::optional<QByteArray>& before)
{
    m_document->framePictureWritten(1, before);
    reportingErrors([&] {
        m_history->recordPictureChange(fileName, before);
        canvas->compose();
    });
}

void MainWindow::nudgeSelection(QPoint step)
{
    QWidget* control = m_handles ? m_handles->selected() : nullptr;
    const auto* box = qobject_cast<RichTextBox*>(control);
    if (!control || (control != frameOutline1 && !(box && textBoxes().contains(box))))
        return;
    // Within the card: the control's rectangle stays on it.
    const CardRect now = controlRectOnCard(control);
    const CardRecord& record = canvas->cardRecord();
    const int left = qBound(0, now.Left + step.x(), qMax(0, record.CardWidth() - now.width()));
    const int top = qBound(0, now.Top + step.y(), qMax(0, record.CardHeight() - now.height()));
    if (left == now.Left && top == now.Top)
        return;
    control->move(control->pos() + QPoint(left - now.Left, top - now.Top));
    m_handles->select(control);
    writeFrameRect(control);
    commitLayoutChange(tr("Move"), true);
}
