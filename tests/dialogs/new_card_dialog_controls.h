#pragma once
#include "dialogs/new_card_dialog.h"
#include "dialogs/template_gallery_controls.h"
#include "find_control.h"

#include <QLabel>
#include <QPushButton>

// The new-card dialog's controls, found by their object names.
inline TemplateGallery* templateGallery(const NewCardDialog& dialog)
{
    return findControl<TemplateGallery>(dialog, QStringLiteral("gallery"));
}

// "createButton", "cancelButton", "renameButton" or "deleteButton".
inline QPushButton* newCardButton(const NewCardDialog& dialog, const char* name)
{
    return findControl<QPushButton>(dialog, QLatin1String(name));
}

// The preview of the template selected.
inline QLabel* cardPreview(const NewCardDialog& dialog)
{
    return findControl<QLabel>(dialog, QStringLiteral("preview"));
}

// "templateGroup" or "previewGroup".
inline QWidget* newCardControl(const NewCardDialog& dialog, const char* name)
{
    return findControl<QWidget>(dialog, QLatin1String(name));
}
