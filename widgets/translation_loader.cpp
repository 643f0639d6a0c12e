/*
 * Loads the program's and Qt's own translations for a locale and installs them in the application
 * until the object is destroyed. The two are independent: either may be missing while the other is
 * used.
 */
#include "widgets/translation_loader.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TranslationLoader::TranslationLoader(const QLocale& locale, const QString& folder)
{
    // The locale's languages in order of preference: de_DE tries quillocard_de_DE.qm, then quillocard_de.qm.
    m_programLoaded = m_program.load(locale, QStringLiteral("quillocard"), QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(&m_program);
    m_qtLoaded = m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&m_qt);
}

TranslationLoader::~TranslationLoader()
{
    // Takes out only what the constructor installed, while the translator members still exist.
    if (m_programLoaded)
        QCoreApplication::removeTranslator(&m_program);
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
}

QString TranslationLoader::defaultFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
