#pragma once
#include "dialogs/template_gallery.h"
#include "find_control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

// The template gallery's controls, found by their object names.

// "All occasions", then each group.
inline QComboBox* occasionBox(const TemplateGallery& gallery)
{
    return findControl<QComboBox>(gallery, QStringLiteral("Occasion"));
}

inline QLineEdit* searchField(const TemplateGallery& gallery)
{
    return findControl<QLineEdit>(gallery, QStringLiteral("Search"));
}

// The thumbnails under their occasions' headings.
inline QListWidget* templateGrid(const TemplateGallery& gallery)
{
    return findControl<QListWidget>(gallery, QStringLiteral("Templates"));
}
