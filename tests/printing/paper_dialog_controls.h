/*
 * Gives the paper dialog tests typed access to the dialog's widgets. Each function passes a fixed
 * object name and the expected type to findControl(), so renaming a control in the dialog means
 * changing the name here too.
 */
#pragma once
#include "find_control.h"
#include "printing/paper_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// The paper dialog's controls, found by their object names.
inline QTabWidget* paperTabs(const PaperDialog& dialog)
{
    return findControl<QTabWidget>(dialog, QStringLiteral("tabs"));
}

// PaperList is the program's own list class; tests also use the result as a plain QListWidget.
inline PaperList* paperList(const PaperDialog& dialog)
{
    return findControl<PaperList>(dialog, QStringLiteral("paperList"));
}

inline QLineEdit* widthField(const PaperDialog& dialog)
{
    return findControl<QLineEdit>(dialog, QStringLiteral("widthField"));
}

inline QLineEdit* lengthField(const PaperDialog& dialog)
{
    return findControl<QLineEdit>(dialog, QStringLiteral("lengthField"));
}

inline QComboBox* unitsBox(const PaperDialog& dialog)
{
    return findControl<QComboBox>(dialog, QStringLiteral("unitsBox"));
}

inline QComboBox* directionBox(const PaperDialog& dialog)
{
    return findControl<QComboBox>(dialog, QStringLiteral("directionBox"));
}

inline QCheckBox* autoAdjustBox(const PaperDialog& dialog)
{
    return findControl<QCheckBox>(dialog, QStringLiteral("autoAdjustBox"));
}

// "okButton" or "cancelButton".
inline QPushButton* paperDialogButton(const PaperDialog& dialog, const char* name)
{
    // QLatin1String wraps the characters without copying them, so name has to stay valid during
    // the call.
    return findControl<QPushButton>(dialog, QLatin1String(name));
}
