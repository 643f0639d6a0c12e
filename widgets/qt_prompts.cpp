/*
 * Turns each prompt into a modal Qt dialog over the window that is active at the time of the call.
 * Values passed by reference serve as the dialog's starting point and take the user's choice when
 * it is confirmed. File names go back to the caller with the platform's own separators.
 */
#include "widgets/qt_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QUrl>

namespace {
// Null when no window of the program is active; the dialog then opens without a parent.
QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

QString captionOrTitle(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}

// "bmp" of "Bitmaps (*.bmp)": the extension of a filter's first pattern.
QString firstExtension(const QString& filter)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QMessageBox::Icon toMessageBoxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Error: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}
}

void QtPrompts::message(const QString& text, const QString& caption, Icon icon)
{
    QMessageBox box(toMessageBoxIcon(icon), captionOrTitle(caption), text, QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtPrompts::question(const QString& text, const QString& caption, Answer byDefault)
{
    // Escape or closing the box counts as No, as No is the only button with a rejecting role.
    return QMessageBox::question(dialogParent(), caption, text, QMessageBox::Yes | QMessageBox::No,
                                 byDefault == Answer::Yes ? QMessageBox::Yes : QMessageBox::No)
        == QMessageBox::Yes;
}

void QtPrompts::error(const QString& text)
{
    QMessageBox::critical(dialogParent(), QApplication::applicationName(), text);
}

bool QtPrompts::inputText(const QString& caption, const QString& prompt, QString& value)
{
    bool ok = false;
    // The answer goes to a local first, because a cancelled dialog returns an empty string that
    // would wipe out value.
    const QString answer = QInputDialog::getText(dialogParent(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = answer;
    return ok;
}

bool QtPrompts::chooseItem(const QString& caption, const QString& label, const QStringList& items, int& index)
{
    bool ok = false;
    // Not editable: only the items listed can be chosen.
    const QString answer = QInputDialog::getItem(dialogParent(), captionOrTitle(caption), label, items,
                                                 qBound(0, index, int(items.size()) - 1), false, &ok);
    // The dialog returns the item's text, not its place, so the place is looked up in the list.
    if (ok)
        index = int(items.indexOf(answer));
    return ok && index >= 0;
}

QString QtPrompts::openFile(const QString& caption, const QString& folder, const QString& filter)
{
    // Cancelling gives an empty name, which stays empty through the conversion.
    return QDir::toNativeSeparators(QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter));
}

bool QtPrompts::saveFile(const QString& caption, const QString& folder, const QString& filter, SaveChoice& choice)
{
    QFileDialog dialog(dialogParent(), caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the chosen kind's, so the
    // dialog asks before replacing the very file that will be written.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& selected) { dialog.setDefaultSuffix(firstExtension(selected)); });
    const QStringList filters = filter.split(QStringLiteral(";;"));
    // filterIndex counts from 1: with three filters, 2 selects filters.at(1). An index outside 1
    // to 3 leaves the dialog on its own first choice.
    if (choice.filterIndex >= 1 && choice.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(choice.filterIndex - 1));
    // The connection above answers the user's later changes of filter; the filter the dialog opens
    // with needs its suffix set here.
    dialog.setDefaultSuffix(firstExtension(dialog.selectedNameFilter()));
    // Returning before the assignments leaves choice as the caller passed it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    choice.fileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    // Back to counting from 1. A filter that is not found gives -1 + 1 = 0, which the next step
    // raises to 1.
    choice.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (choice.filterIndex < 1)
        choice.filterIndex = 1;
    return true;
}

bool QtPrompts::chooseFont(QFont& font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, dialogParent());
    if (ok)
        font = chosen;
    return ok;
}

bool QtPrompts::chooseColor(QColor& color)
{
    const QColor chosen = QColorDialog::getColor(color, dialogParent());
    // QColorDialog reports a cancel as an invalid colour.
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

bool QtPrompts::printerSetup(QPrinter& printer)
{
    QPrintDialog dialog(&printer, dialogParent());
    // On acceptance the dialog has stored the settings in printer; nothing is printed here.
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::openWithShell(const QString& target)
{
    // An absolute path has to be made a file URL explicitly: parsed as a URL, the drive letter of
    // a Windows path would be taken for a scheme. Anything else is parsed as a URL.
    const QUrl url = QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target) : QUrl(target);
    return QDesktopServices::openUrl(url);
}
