/*
 * Finds the language variants of a template's files and, for a card copied from a template, puts
 * them in place of the English ones. Lookups go through translation(), which splits the English
 * name around its ending and leaves the choice of language to UserLanguage::findFile(); an empty
 * result means there is no variant. useLanguage() first copies the variants over the English names
 * and only then deletes them, since they are the source of the copy.
 */
#include "card/template_translations.h"

#include "card/card_folder.h"
#include "card/card_record.h"
#include "card/template_preview.h"
#include "system/file_error.h"
#include "system/user_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace TemplateTranslations {

namespace {

// The first line of a short text file; empty when there is none.
QString firstLine(const QString& fileName)
{
    // A file that cannot be opened counts as having no text. At most 400 bytes are read, and
    // trimming also removes the carriage return of a Windows line end.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(400)).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The translation of an English file in the user's language; empty when there is none.
QString translation(const QString& folder, const QString& englishName, const QLocale& locale)
{
    // The dot goes into both parts: "0.rtf" is looked up with the beginning "0." and the ending
    // ".rtf", between which the language fits.
    const qsizetype dot = englishName.lastIndexOf(QLatin1Char('.'));
    return UserLanguage::findFile(folder, englishName.left(dot + 1), englishName.mid(dot), locale);
}

// The first line of the translation of an English file; empty when there is
// no translation (nothing is opened then).
QString translatedFirstLine(const QString& folder, const QString& englishName, const QLocale& locale)
{
    const QString translated = translation(folder, englishName, locale);
    return translated.isEmpty() ? QString() : firstLine(translated);
}

// The English files a card takes in the user's language.
QStringList cardFiles()
{
    // The name and occasion files are left out: they serve the gallery, and useLanguage() only
    // removes their translations from a card.
    QStringList files{CardFolder::kPreviewFile, TemplatePreview::kThumbnailFile};
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot)
        files << CardFolder::rtfFileName(slot);
    return files;
}

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

} // namespace

// The name must contain a dot, which is used on both sides of the language: "thumbnail." + "de" +
// ".jpg".
QString translatedName(const QString& englishName, const QString& language)
{
    const qsizetype dot = englishName.lastIndexOf(QLatin1Char('.'));
    return englishName.left(dot + 1) + language + englishName.mid(dot);
}

QString nameFile(const QString& language)
{
    return translatedName(QStringLiteral("name.txt"), language);
}

QString occasionFile(const QString& language)
{
    return translatedName(TemplatePreview::kOccasionFile, language);
}

QString rtfFile(int slot, const QString& language)
{
    return translatedName(CardFolder::rtfFileName(slot), language);
}

// The folder must end in a separator, because the English name is appended directly. Whether the
// English file exists is not checked.
QString file(const QString& templateFolder, const QString& englishName, const QLocale& locale)
{
    const QString translated = translation(templateFolder, englishName, locale);
    return translated.isEmpty() ? templateFolder + englishName : translated;
}

QString name(const QString& templateFolder, const QLocale& locale)
{
    return translatedFirstLine(templateFolder, QStringLiteral("name.txt"), locale);
}

QString occasion(const QString& templateFolder, const QLocale& locale)
{
    return translatedFirstLine(templateFolder, TemplatePreview::kOccasionFile, locale);
}

bool isTranslationFile(const QString& fileName)
{
    // The middle part is what marks a translation: "0.de.rtf" and "name.pt_BR.txt" match, "0.rtf"
    // and "background.de.jpg" do not. Slots are matched as a single digit, and a language may hold
    // only letters and underscores. Since useLanguage() deletes what matches, a wider pattern
    // could remove a card's own files.
    static const QRegularExpression translated(
        QStringLiteral("^(name|occasion|[0-9]|preview|thumbnail)\\.[A-Za-z_]+\\.(txt|rtf|jpg)$"));
    return translated.match(fileName).hasMatch();
}

// There is no rollback: when an exception is thrown, the files handled before it stay replaced or
// removed.
void useLanguage(const QString& cardFolder, const QLocale& locale)
{
    QDir folder(cardFolder);
    for (const QString& englishName : cardFiles()) {
        const QString translated = translation(cardFolder, englishName, locale);
        if (translated.isEmpty())
            continue;
        const QString english = folder.filePath(englishName);
        // QFile::copy() does not overwrite, so an existing English file has to be removed first.
        if ((QFile::exists(english) && !QFile::remove(english)) || !QFile::copy(translated, english))
            throw FileError(QCoreApplication::translate("TemplateTranslations", "Cannot write \"%1\" in the card.")
                                .arg(shown(english)));
    }
    // Runs even when nothing was copied, so a card that stays English loses the other languages'
    // files too. Hidden and system files are listed so that none is left behind.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isTranslationFile(name) && !folder.remove(name))
            throw FileError(QCoreApplication::translate("TemplateTranslations", "Cannot remove \"%1\" from the card.")
                                .arg(shown(folder.filePath(name))));
    }
}

} // namespace TemplateTranslations
