#pragma once
#include "card/card_document.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "find_control.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"
#include "widgets/selection_handles.h"

#include <QToolButton>

// The main window's controls, found by their object names as a user's
// eye finds them on the screen.
inline CardCanvas* cardCanvas(const MainWindow& window)
{
    return findControl<CardCanvas>(window, QStringLiteral("cardCanvas"));
}

inline ScrollBox* cardScroll(const MainWindow& window)
{
    return findControl<ScrollBox>(window, QStringLiteral("cardScroll"));
}

// Picture frame 1 or 2.
inline FrameOutline* frameOutline(const MainWindow& window, int frame)
{
    return findControl<FrameOutline>(window, QStringLiteral("frameOutline%1").arg(frame));
}

inline QToolButton* changePictureButton(const MainWindow& window)
{
    return findControl<QToolButton>(window, QStringLiteral("changePictureButton"));
}

// A button of the command bar: "newCardButton", "openButton", "saveButton", ...
inline QToolButton* commandButton(const MainWindow& window, const char* name)
{
    return findControl<QToolButton>(window, QLatin1String(name));
}

// The text boxes of the open card, in slot order.
inline QList<RichTextBox*> textBoxes(const MainWindow& window)
{
    QList<RichTextBox*> boxes;
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot)
        if (auto* box = window.findChild<RichTextBox*>(QStringLiteral("textBox%1").arg(slot)))
            boxes << box;
    return boxes;
}

inline SelectionHandles* selectionHandles(const MainWindow& window)
{
    return window.findChild<SelectionHandles*>();
}

// The text box or frame outline that is selected, or null.
inline QWidget* selectedControl(const MainWindow& window)
{
    return selectionHandles(window)->selected();
}
