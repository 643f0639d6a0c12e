/*
 * Runs the dialogues for keeping, renaming and deleting the user's own templates: each function
 * gathers its answer through prompts() and then hands the file work to UserTemplates. Saving and
 * renaming share one name loop, which gives back an empty string for a cancelled prompt. A
 * FileError thrown by the file work is caught and shown here, so a caller gets false both for a
 * cancel and for a failure.
 */
#include "dialogs/own_template_actions.h"

#include "card/user_templates.h"
#include "system/file_error.h"
#include "system/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace OwnTemplateActions {

namespace {

// Asks until the answer is a valid name no template has (other than `except`);
// empty when cancelled.
QString askName(const QString& caption, const QString& label, const QString& proposal, const QString& except = QString())
{
    // Both the proposal and the result of each prompt, so a rejected name stands in the field
    // again to be corrected.
    QString answer = proposal;
    for (;;) {
        if (!prompts().inputText(caption, label, answer))
            return QString();
        QString reason;
        if (!UserTemplates::isValidName(answer, &reason)) {
            prompts().message(reason, caption, Prompts::Icon::Warning);
            continue;
        }
        // Validity is checked first, so only a valid name is joined to the templates folder. When
        // renaming, `except` lets the unchanged name through, since its own folder exists.
        if (answer != except && QFileInfo::exists(UserTemplates::folder() + answer)) {
            prompts()
                .message(QCoreApplication::translate("OwnTemplateActions",
                                                     "There is already a template \"%1\"; please choose another name")
                             .arg(answer),
                         caption, Prompts::Icon::Warning);
            continue;
        }
        return answer;
    }
}

} // namespace

bool saveCard(const QString& cardFolder)
{
    const QString caption = QCoreApplication::translate("OwnTemplateActions", "Save as Template");
    try {
        const QString name = askName(caption, QCoreApplication::translate("OwnTemplateActions", "Template name:"),
                                     QDir(cardFolder).dirName());
        if (name.isEmpty())
            return false;
        UserTemplates::save(cardFolder, name);
        prompts().message(QCoreApplication::translate("OwnTemplateActions",
                                                      "The card is kept as the template \"%1\" under My templates.")
                              .arg(name),
                          caption, Prompts::Icon::Information);
        return true;
    } catch (const FileError& error) {
        prompts().error(error.message());
        return false;
    }
}

bool rename(const QString& name, QString* newName)
{
    try {
        const QString answer = askName(QCoreApplication::translate("OwnTemplateActions", "Rename Template"),
                                       QCoreApplication::translate("OwnTemplateActions", "New name:"), name, name);
        // An unchanged name counts as not done, like a cancel: nothing is renamed and *newName
        // keeps its old value. It is written only once the rename has gone through.
        if (answer.isEmpty() || answer == name)
            return false;
        UserTemplates::rename(name, answer);
        if (newName)
            *newName = answer;
        return true;
    } catch (const FileError& error) {
        prompts().error(error.message());
        return false;
    }
}

bool remove(const QString& name)
{
    // Declining returns false without a message; a failed deletion returns the same false after
    // showing its error.
    if (!prompts().question(QCoreApplication::translate("OwnTemplateActions", "Delete the template \"%1\"?").arg(name),
                            QCoreApplication::translate("OwnTemplateActions", "Delete Template")))
        return false;
    try {
        UserTemplates::remove(name);
        return true;
    } catch (const FileError& error) {
        prompts().error(error.message());
        return false;
    }
}

} // namespace OwnTemplateActions
