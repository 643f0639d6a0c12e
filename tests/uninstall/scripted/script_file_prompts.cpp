/*
 * Answers the uninstaller's prompts without a screen. The constructor loads the whole answers file
 * into memory, and question() then uses up one entry per call. The other prompts that return a
 * value report a cancelled or failed result and leave their output arguments untouched. Each
 * prompt passes its fields to log(), which opens and closes the log file for each record, so
 * processes that run one after another can add to the same log.
 */
#include "script_file_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

ScriptFilePrompts::ScriptFilePrompts(const QString& answersFile)
    : m_logFile(answersFile + QStringLiteral(".log"))
{
    QFile file(answersFile);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString text = QString::fromUtf8(file.readAll());
        // Blank lines count as answers: "yes\n" gives two entries, "yes" and "", and the second
        // means No.
        for (const QString& line : text.split(QLatin1Char('\n')))
            m_answers << line.trimmed();
    }
    log({QStringLiteral("start"), QCoreApplication::applicationFilePath(), QDir::currentPath()});
}

void ScriptFilePrompts::log(const QStringList& fields)
{
    // The backslash must be doubled first, or the ones added for tab and newline would be doubled
    // too. A line break inside a field becomes the two characters \n, so a record stays on one
    // line.
    QStringList escaped;
    for (QString field : fields)
        escaped << field.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                       .replace(QLatin1Char('\t'), QLatin1String("\\t"))
                       .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    QFile file(m_logFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(escaped.join(QLatin1Char('\t')).toUtf8() + '\n');
}

void ScriptFilePrompts::message(const QString& text, const QString& caption, Icon icon)
{
    log({QStringLiteral("message"), caption, text, QString::number(int(icon))});
}

bool ScriptFilePrompts::question(const QString& text, const QString& caption, Answer)
{
    // The empty check comes first because takeFirst() needs a list with at least one entry.
    const bool yes = !m_answers.isEmpty() && m_answers.takeFirst().compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    log({QStringLiteral("question"), caption, text, yes ? QStringLiteral("yes") : QStringLiteral("no")});
    return yes;
}

void ScriptFilePrompts::error(const QString& text)
{
    log({QStringLiteral("error"), QString(), text});
}

bool ScriptFilePrompts::inputText(const QString& caption, const QString& prompt, QString&)
{
    log({QStringLiteral("input"), caption, prompt});
    return false;
}

bool ScriptFilePrompts::chooseItem(const QString& caption, const QString& label, const QStringList&, int&)
{
    log({QStringLiteral("choice"), caption, label});
    return false;
}

QString ScriptFilePrompts::openFile(const QString& caption, const QString&, const QString&)
{
    log({QStringLiteral("open"), caption});
    return QString();
}

bool ScriptFilePrompts::saveFile(const QString& caption, const QString&, const QString&, SaveChoice&)
{
    log({QStringLiteral("save"), caption});
    return false;
}

bool ScriptFilePrompts::openWithShell(const QString& target)
{
    log({QStringLiteral("shell"), QString(), target});
    return false;
}
