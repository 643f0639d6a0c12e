#pragma once

class QColor;
class QFont;
class QPrinter;

// The dialogs that pick a font, a colour or a printer's set-up: the part of
// the prompts that names Qt Gui and Print Support classes. The prompts in use
// offer them too (QtPrompts, the tests' scripted prompts); prompts that do not
// (a run without a user) cancel them.
class PickerPrompts {
public:
    virtual ~PickerPrompts() = default;
    // False when cancelled; the choice is left as it was then.
    virtual bool chooseFont(QFont& font) = 0;
    virtual bool chooseColor(QColor& color) = 0;
    virtual bool printerSetup(QPrinter& printer) = 0;
};

// The pickers of the prompts in use (prompts()), or ones that cancel.
PickerPrompts& pickerPrompts();
