/*
 * Offers both prompt interfaces in one object, which is what lets pickerPrompts() get from the
 * Prompts in use to the font, colour and printer dialogs.
 */
#pragma once
#include "system/prompts.h"
#include "widgets/picker_prompts.h"

// The real dialogs: QMessageBox, QInputDialog, QFileDialog, QFontDialog,
// QColorDialog, QPrintDialog and QDesktopServices.
class QtPrompts : public Prompts, public PickerPrompts {
public:
    void message(const QString& text, const QString& caption, Icon icon) override;
    bool question(const QString& text, const QString& caption, Answer byDefault = Answer::No) override;
    void error(const QString& text) override;
    // value fills the field at first and is replaced only when the user confirms.
    bool inputText(const QString& caption, const QString& prompt, QString& value) override;
    bool chooseItem(const QString& caption, const QString& label, const QStringList& items, int& index) override;
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    // choice brings in the filter to start with, counted from 1, and takes back the file and
    // filter chosen.
    bool saveFile(const QString& caption, const QString& folder, const QString& filter, SaveChoice& choice) override;
    bool chooseFont(QFont& font) override;
    bool chooseColor(QColor& color) override;
    bool printerSetup(QPrinter& printer) override;
    bool openWithShell(const QString& target) override;
};
