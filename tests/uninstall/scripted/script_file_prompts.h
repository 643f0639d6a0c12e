#pragma once
#include "system/prompts.h"

#include <QStringList>

// Prompts that answer from a file instead of a person, for tests that run the
// uninstaller as a process (scripted_uninstall). The answers file holds one
// answer a line, "yes" for Yes and anything else for No,
// taken in order; a question past the last line is answered No. Every prompt
// shown is appended as one tab-separated line to the same name + ".log"
// (kind, caption, text, and for questions the answer), after a first line
// "start <program> <current folder>" for the run. Only the answers change:
// what is deleted is the same as with a person at the screen.
class ScriptFilePrompts : public Prompts {
public:
    explicit ScriptFilePrompts(const QString& answersFile);

    void message(const QString& text, const QString& caption, Icon icon) override;
    bool question(const QString& text, const QString& caption, Answer byDefault = Answer::No) override;
    void error(const QString& text) override;
    bool inputText(const QString& caption, const QString& prompt, QString& value) override;
    bool chooseItem(const QString& caption, const QString& label, const QStringList& items, int& index) override;
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    bool saveFile(const QString& caption, const QString& folder, const QString& filter, SaveChoice& choice) override;
    bool openWithShell(const QString& target) override;

private:
    void log(const QStringList& fields);

    QStringList m_answers;
    QString m_logFile;
};
