#pragma once
#include "system/prompts.h"
#include "widgets/picker_prompts.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

// Prompts for tests: answers come from queues filled beforehand, and every
// prompt shown is recorded with its kind, caption and text. A prompt with no
// answer queued fails the test and is answered No / Cancel. While alive it is
// the installed prompts.
class ScriptedPrompts : public Prompts, public PickerPrompts {
public:
    struct Shown {
        QString kind; // "message", "question", "error", "input", "choice", "open", "save", "font", "color", "printer", "shell"
        QString caption;
        QString text;
        Icon icon = Icon::None;
        Answer byDefault = Answer::No; // of a question
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // Answers, taken in order.
    void answerQuestion(bool yes) { m_questions.push_back(yes); }
    void answerInput(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }
    // The item chosen from a list, by its text; none = cancel.
    void answerChoice(std::optional<QString> item) { m_choices.push_back(std::move(item)); }
    void answerOpenFile(const QString& fileName) { m_openFiles.push_back(fileName); } // empty = cancel
    void answerSaveFile(std::optional<SaveChoice> choice) { m_saveFiles.push_back(std::move(choice)); }
    void answerFont(std::optional<QFont> font) { m_fonts.push_back(std::move(font)); }
    void answerColor(std::optional<QColor> color) { m_colors.push_back(std::move(color)); }
    void answerPrinterSetup(bool accept) { m_printerSetups.push_back(accept); }
    void setShellResult(bool ok) { m_shellResult = ok; }

    const std::vector<Shown>& shown() const { return m_shown; }
    // The texts of all prompts shown, in order.
    QStringList texts() const;
    // The texts of message boxes and error boxes only.
    QStringList messages() const;
    QStringList shellTargets() const { return m_shellTargets; }
    // The folder and filter the last file dialog was opened with.
    QString lastDialogFolder() const { return m_lastFolder; }
    QString lastDialogFilter() const { return m_lastFilter; }
    int lastSaveFilterIndex() const { return m_lastSaveFilterIndex; }
    void clear() { m_shown.clear(); }

    void message(const QString& text, const QString& caption, Icon icon) override;
    bool question(const QString& text, const QString& caption, Answer byDefault = Answer::No) override;
    void error(const QString& text) override;
    bool inputText(const QString& caption, const QString& prompt, QString& value) override;
    bool chooseItem(const QString& caption, const QString& label, const QStringList& items, int& index) override;
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    bool saveFile(const QString& caption, const QString& folder, const QString& filter, SaveChoice& choice) override;
    bool chooseFont(QFont& font) override;
    bool chooseColor(QColor& color) override;
    bool printerSetup(QPrinter& printer) override;
    bool openWithShell(const QString& target) override;

private:
    std::vector<Shown> m_shown;
    std::deque<bool> m_questions;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<std::optional<QString>> m_choices;
    std::deque<QString> m_openFiles;
    std::deque<std::optional<SaveChoice>> m_saveFiles;
    std::deque<std::optional<QFont>> m_fonts;
    std::deque<std::optional<QColor>> m_colors;
    std::deque<bool> m_printerSetups;
    QStringList m_shellTargets;
    bool m_shellResult = true;
    QString m_lastFolder;
    QString m_lastFilter;
    int m_lastSaveFilterIndex = 0;
};
