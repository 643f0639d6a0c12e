/*
 * Holds two replaceable pointers and looks them up at every prompts() call, installed before
 * default, with a built-in unattended object behind both. Neither pointer is deleted here, so an
 * object must outlive its time in use.
 */
#include "system/prompts.h"

namespace {
Prompts* installed = nullptr;
Prompts* defaults = nullptr;

UnattendedPrompts& unattended()
{
    // Built on first use, so prompts() has something to return before any program has set its own.
    static UnattendedPrompts prompts;
    return prompts;
}
} // namespace

Prompts& prompts()
{
    if (installed)
        return *installed;
    return defaults ? *defaults : unattended();
}

void setPrompts(Prompts* replacement)
{
    installed = replacement;
}

void setDefaultPrompts(Prompts* replacement)
{
    defaults = replacement;
}

void UnattendedPrompts::message(const QString& text, const QString&, Icon)
{
    // simplified turns line breaks into spaces, keeping the report on one line; a blank text
    // leaves room for the next message.
    if (firstMessage.isEmpty())
        firstMessage = text.simplified();
}

bool UnattendedPrompts::question(const QString&, const QString&, Answer)
{
    return false;
}

void UnattendedPrompts::error(const QString& text)
{
    message(text, QString(), Icon::Error);
}

bool UnattendedPrompts::inputText(const QString&, const QString&, QString&)
{
    return false;
}

bool UnattendedPrompts::chooseItem(const QString&, const QString&, const QStringList&, int&)
{
    return false;
}

QString UnattendedPrompts::openFile(const QString&, const QString&, const QString&)
{
    return QString();
}

bool UnattendedPrompts::saveFile(const QString&, const QString&, const QString&, SaveChoice&)
{
    return false;
}

bool UnattendedPrompts::openWithShell(const QString&)
{
    return false;
}
