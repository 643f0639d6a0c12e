#pragma once
#include <QString>
#include <QStringList>

// Every modal question and every hand-over to the shell goes through this seam:
// the program uses QtPrompts, tests use a scripted implementation that answers
// and records exactly what was shown. The dialogs that pick a font, a colour or
// a printer's set-up are PickerPrompts (widgets/), which the same object offers.
class Prompts {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    // The button of a question that Enter presses.
    enum class Answer { No, Yes };

    struct SaveChoice {
        QString fileName;
        int filterIndex = 1; // 1-based, as the filter lists them
    };

    virtual ~Prompts() = default;

    // A message box with an OK button.
    virtual void message(const QString& text, const QString& caption = QString(), Icon icon = Icon::None) = 0;
    // A Yes/No message box with the question icon; true only for Yes. Enter
    // gives byDefault.
    virtual bool question(const QString& text, const QString& caption, Answer byDefault = Answer::No) = 0;
    // The application's standard error box: the error's own text.
    virtual void error(const QString& text) = 0;
    // The input box. Returns false when cancelled; value holds the proposal on entry.
    virtual bool inputText(const QString& caption, const QString& prompt, QString& value) = 0;
    // A list to pick one item from; index holds the proposal on entry. False when cancelled.
    virtual bool chooseItem(const QString& caption, const QString& label, const QStringList& items, int& index) = 0;
    // Open-file dialog with a Qt filter ("Quillo Card (*.crd)"); empty when cancelled.
    virtual QString openFile(const QString& caption, const QString& folder, const QString& filter) = 0;
    // Save dialog; choice.filterIndex holds the remembered index on entry. It asks
    // before a file is replaced (a name without extension taking the chosen
    // filter's). False when cancelled.
    virtual bool saveFile(const QString& caption, const QString& folder, const QString& filter, SaveChoice& choice) = 0;
    // Opens a document or web address with the desktop's default handler.
    virtual bool openWithShell(const QString& target) = 0;
};

// Prompts of a run without a user: every question is answered No, every
// dialog cancelled, and the first message or error is kept to be reported.
class UnattendedPrompts : public Prompts {
public:
    QString firstMessage;

    void message(const QString& text, const QString& caption, Icon icon) override;
    bool question(const QString& text, const QString& caption, Answer byDefault = Answer::No) override;
    void error(const QString& text) override;
    bool inputText(const QString& caption, const QString& prompt, QString& value) override;
    bool chooseItem(const QString& caption, const QString& label, const QStringList& items, int& index) override;
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    bool saveFile(const QString& caption, const QString& folder, const QString& filter, SaveChoice& choice) override;
    bool openWithShell(const QString& target) override;
};

// The prompts in use: those installed by setPrompts, else the default ones
// (the real dialogs in the programs, unattended prompts until a program sets them).
Prompts& prompts();
// Installs other prompts (not owned); nullptr returns to the default ones.
void setPrompts(Prompts* replacement);
// The prompts used when none are installed (not owned); nullptr: unattended.
void setDefaultPrompts(Prompts* defaults);

// Installs prompts for as long as it lives.
class PromptsScope {
public:
    explicit PromptsScope(Prompts* installed) { setPrompts(installed); }
    ~PromptsScope() { setPrompts(nullptr); }
    PromptsScope(const PromptsScope&) = delete;
    PromptsScope& operator=(const PromptsScope&) = delete;
};
