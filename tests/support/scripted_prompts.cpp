/*
 * Stands in for the user in tests: prompts are recorded and answered from queues that the test
 * fills beforehand. Each kind of dialog has its own queue, so order matters only among prompts of
 * one kind. A prompt is recorded before its queue is looked at, so even an unexpected one appears
 * in the record. An empty queue reports a non-fatal test failure and returns the cancelling
 * answer, which lets the code under test run on. Messages and errors need no answer, and the shell
 * call returns a fixed result.
 */
#include "scripted_prompts.h"

#include <gtest/gtest.h>

ScriptedPrompts::ScriptedPrompts()
{
    setPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    // Passes null rather than an earlier object, so with two instances alive, destroying one also
    // uninstalls the other.
    setPrompts(nullptr);
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const Shown& s : m_shown)
        result << s.text;
    return result;
}

QStringList ScriptedPrompts::messages() const
{
    QStringList result;
    for (const Shown& s : m_shown) {
        // Selects by the kind strings written in message() and error(); they have to match
        // exactly.
        if (s.kind == QLatin1String("message") || s.kind == QLatin1String("error"))
            result << s.text;
    }
    return result;
}

void ScriptedPrompts::message(const QString& text, const QString& caption, Icon icon)
{
    m_shown.push_back({QStringLiteral("message"), caption, text, icon});
}

// byDefault is only recorded for the test to inspect; it does not influence the answer, not even
// when the queue is empty.
bool ScriptedPrompts::question(const QString& text, const QString& caption, Answer byDefault)
{
    m_shown.push_back({QStringLiteral("question"), caption, text, Icon::Question, byDefault});
    if (m_questions.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    const bool yes = m_questions.front();
    m_questions.pop_front();
    return yes;
}

void ScriptedPrompts::error(const QString& text)
{
    m_shown.push_back({QStringLiteral("error"), QString(), text, Icon::Error});
}

bool ScriptedPrompts::inputText(const QString& caption, const QString& prompt, QString& value)
{
    // The initial value is recorded in brackets, before an answer can overwrite it: prompt "Name"
    // with value "Ann" gives "Name [Ann]".
    m_shown.push_back({QStringLiteral("input"), caption, prompt + QStringLiteral(" [") + value + QLatin1Char(']'), Icon::None});
    if (m_inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return false;
    }
    const std::optional<QString> answer = m_inputs.front();
    m_inputs.pop_front();
    // A queued nullopt means cancel: it is used up like another answer, but value stays as the
    // caller set it.
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool ScriptedPrompts::chooseItem(const QString& caption, const QString& label, const QStringList& items, int& index)
{
    m_shown.push_back({QStringLiteral("choice"), caption,
                       label + QStringLiteral(" [") + items.value(index) + QStringLiteral("] of ") + items.join(QLatin1Char('|')),
                       Icon::None});
    if (m_choices.empty()) {
        ADD_FAILURE() << "unexpected choice: " << label.toStdString();
        return false;
    }
    const std::optional<QString> answer = m_choices.front();
    m_choices.pop_front();
    if (!answer)
        return false;
    // The answer must equal an item's text exactly. Otherwise index becomes -1, the test fails and
    // the call counts as cancelled.
    index = int(items.indexOf(*answer));
    EXPECT_GE(index, 0) << "no item " << answer->toStdString();
    return index >= 0;
}

QString ScriptedPrompts::openFile(const QString& caption, const QString& folder, const QString& filter)
{
    m_shown.push_back({QStringLiteral("open"), caption, filter, Icon::None});
    m_lastFolder = folder;
    m_lastFilter = filter;
    if (m_openFiles.empty()) {
        ADD_FAILURE() << "unexpected open dialog";
        // An empty name also stands for cancel, so this queue needs no optional.
        return QString();
    }
    const QString answer = m_openFiles.front();
    m_openFiles.pop_front();
    return answer;
}

bool ScriptedPrompts::saveFile(const QString& caption, const QString& folder, const QString& filter, SaveChoice& choice)
{
    m_shown.push_back({QStringLiteral("save"), caption, filter, Icon::None});
    m_lastFolder = folder;
    m_lastFilter = filter;
    // Kept before choice is replaced, so that the test sees the filter the caller preselected.
    m_lastSaveFilterIndex = choice.filterIndex;
    if (m_saveFiles.empty()) {
        ADD_FAILURE() << "unexpected save dialog";
        return false;
    }
    const std::optional<SaveChoice> answer = m_saveFiles.front();
    m_saveFiles.pop_front();
    if (!answer)
        return false;
    // Replaces the whole choice, including its filter index, not just the file name.
    choice = *answer;
    return true;
}

bool ScriptedPrompts::chooseFont(QFont& font)
{
    m_shown.push_back({QStringLiteral("font"), QString(), font.family(), Icon::None});
    if (m_fonts.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return false;
    }
    const std::optional<QFont> answer = m_fonts.front();
    m_fonts.pop_front();
    if (!answer)
        return false;
    font = *answer;
    return true;
}

bool ScriptedPrompts::chooseColor(QColor& color)
{
    m_shown.push_back({QStringLiteral("color"), QString(), color.name(), Icon::None});
    if (m_colors.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return false;
    }
    const std::optional<QColor> answer = m_colors.front();
    m_colors.pop_front();
    if (!answer)
        return false;
    color = *answer;
    return true;
}

// The printer is left untouched; only acceptance or refusal is scripted.
bool ScriptedPrompts::printerSetup(QPrinter&)
{
    m_shown.push_back({QStringLiteral("printer"), QString(), QString(), Icon::None});
    if (m_printerSetups.empty()) {
        ADD_FAILURE() << "unexpected printer set-up dialog";
        return false;
    }
    const bool accept = m_printerSetups.front();
    m_printerSetups.pop_front();
    return accept;
}

bool ScriptedPrompts::openWithShell(const QString& target)
{
    m_shown.push_back({QStringLiteral("shell"), QString(), target, Icon::None});
    // Kept apart from the record of prompts: clear() empties that record but not this list.
    m_shellTargets << target;
    return m_shellResult;
}
