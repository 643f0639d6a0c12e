#pragma once
#include "dialogs/frame_picture_dialog.h"
#include "find_control.h"
#include "widgets/scroll_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

// The picture dialog's controls, found by their object names.

// A button: "ownPictureButton", "cropButton", "applyCropButton",
// "cancelCropButton", "okButton", "cancelButton", "zoomInButton",
// "zoomOutButton", "fitButton", "turnLeftButton", "turnRightButton",
// "flipButton".
inline QPushButton* pictureDialogButton(const FramePictureDialog& dialog, const char* name)
{
    return findControl<QPushButton>(dialog, QLatin1String(name));
}

// The picture area.
inline ScrollBox* pictureArea(const FramePictureDialog& dialog)
{
    return findControl<ScrollBox>(dialog, QStringLiteral("pictureArea"));
}

// The picture, at the zoom.
inline QLabel* pictureLabel(const FramePictureDialog& dialog)
{
    return findControl<QLabel>(dialog, QStringLiteral("pictureLabel"));
}

// The crop rectangle.
inline CropShape* cropShape(const FramePictureDialog& dialog)
{
    return findControl<CropShape>(dialog, QStringLiteral("cropShape"));
}

inline QGroupBox* pictureGroup(const FramePictureDialog& dialog)
{
    return findControl<QGroupBox>(dialog, QStringLiteral("pictureGroup"));
}

inline QLabel* cropHint(const FramePictureDialog& dialog)
{
    return findControl<QLabel>(dialog, QStringLiteral("cropHint"));
}

inline QGroupBox* cropGroup(const FramePictureDialog& dialog)
{
    return findControl<QGroupBox>(dialog, QStringLiteral("cropGroup"));
}

inline QFrame* separator(const FramePictureDialog& dialog)
{
    return findControl<QFrame>(dialog, QStringLiteral("separator"));
}

// The crop keeps the frame's shape.
inline QCheckBox* keepShapeBox(const FramePictureDialog& dialog)
{
    return findControl<QCheckBox>(dialog, QStringLiteral("keepShapeBox"));
}

// -100 to 100.
inline QSlider* brightnessSlider(const FramePictureDialog& dialog)
{
    return findControl<QSlider>(dialog, QStringLiteral("brightnessSlider"));
}

// -100 to 100.
inline QSlider* contrastSlider(const FramePictureDialog& dialog)
{
    return findControl<QSlider>(dialog, QStringLiteral("contrastSlider"));
}

// Colour, black and white, sepia.
inline QComboBox* toneBox(const FramePictureDialog& dialog)
{
    return findControl<QComboBox>(dialog, QStringLiteral("toneBox"));
}
