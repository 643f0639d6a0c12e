#include "system/user_language.h"

#include "system/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace UserLanguage {

QStringList candidates(const QLocale& locale)
{
    QStringList names;
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (;;) {
            if (!names.contains(name))
                names << name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut <= 0)
                break;
            name.truncate(cut);
        }
    }
    return names;
}

QString findFile(const QString& folder, const QString& prefix, const QString& suffix, const QLocale& locale)
{
    for (const QString& name : candidates(locale)) {
        const QString fileName = folder + prefix + name + suffix;
        if (QFileInfo(fileName).isFile())
            return fileName;
    }
    return QString();
}

QString helpFile(const QLocale& locale)
{
    const QString translated = findFile(programFolder() + QStringLiteral("translations") + QDir::separator(),
                                        QStringLiteral("quillo_card_"), QStringLiteral(".html"), locale);
    return translated.isEmpty() ? programFolder() + QStringLiteral("quillo_card.html") : translated;
}

}
