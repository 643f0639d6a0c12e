#include "system/user_language.h"

#include "system/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace UserLanguage {

QStringList candidates(const QLocale& locale)
{
    // Every name the locale gives ("pt_Latn_BR", "pt_BR", "pt"), then what is
    // left of each when its last parts are cut off, so that a Brazilian finds
    // pt_BR before pt and an Austrian de.
    QStringList names;
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (!names.contains(name))
            names << name;
    }
    for (qsizetype i = 0, given = names.size(); i < given; ++i) {
        QString name = names[i];
        for (qsizetype cut = name.lastIndexOf(QLatin1Char('_')); cut > 0; cut = name.lastIndexOf(QLatin1Char('_'))) {
            name.truncate(cut);
            if (!names.contains(name))
                names << name;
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
