#include "card/template_translations.h"

#include "card/card_record.h"
#include "system/file_error.h"
#include "system/user_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace TemplateTranslations {

namespace {

// The first line of a short text file; empty when there is none.
QString firstLine(const QString& fileName)
{
    if (fileName.isEmpty())
        return QString();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(400)).section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

} // namespace

QString nameFile(const QString& language)
{
    return QStringLiteral("name.%1.txt").arg(language);
}

QString occasionFile(const QString& language)
{
    return QStringLiteral("occasion.%1.txt").arg(language);
}

QString rtfFile(int slot, const QString& language)
{
    return QStringLiteral("%1.%2.rtf").arg(slot).arg(language);
}

QString name(const QString& templateFolder, const QLocale& locale)
{
    return firstLine(UserLanguage::findFile(templateFolder, QStringLiteral("name."), QStringLiteral(".txt"), locale));
}

QString occasion(const QString& templateFolder, const QLocale& locale)
{
    return firstLine(
        UserLanguage::findFile(templateFolder, QStringLiteral("occasion."), QStringLiteral(".txt"), locale));
}

bool isTranslationFile(const QString& fileName)
{
    static const QRegularExpression translation(QStringLiteral("^(name\\.[A-Za-z_]+\\.txt|occasion\\.[A-Za-z_]+\\.txt|"
                                                               "[0-9]\\.[A-Za-z_]+\\.rtf)$"));
    return translation.match(fileName).hasMatch();
}

void useLanguage(const QString& cardFolder, const QLocale& locale)
{
    QDir folder(cardFolder);
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        const QString prefix = QStringLiteral("%1.").arg(slot);
        const QString translated = UserLanguage::findFile(cardFolder, prefix, QStringLiteral(".rtf"), locale);
        if (translated.isEmpty())
            continue;
        const QString english = folder.filePath(prefix + QStringLiteral("rtf"));
        if ((QFile::exists(english) && !QFile::remove(english)) || !QFile::copy(translated, english))
            throw FileError(
                QCoreApplication::translate("TemplateTranslations", "Cannot write the text \"%1\" of the card.")
                    .arg(shown(english)));
    }
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isTranslationFile(name) && !folder.remove(name))
            throw FileError(QCoreApplication::translate("TemplateTranslations", "Cannot remove \"%1\" from the card.")
                                .arg(shown(folder.filePath(name))));
    }
}

} // namespace TemplateTranslations
