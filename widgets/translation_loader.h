#pragma once
#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's texts and Qt's own (its buttons and standard dialogs) in a
// language, installed in the application for as long as this lives. A
// language without a translation leaves the English texts.
class TranslationLoader {
public:
    // folder holds quillocard_<language>.qm; Qt's own come from Qt's translations folder.
    // QLocale() is the desktop's locale, as for the help file (system/user_language.h).
    explicit TranslationLoader(const QLocale& locale = QLocale(), const QString& folder = defaultFolder());
    ~TranslationLoader();
    TranslationLoader(const TranslationLoader&) = delete;
    TranslationLoader& operator=(const TranslationLoader&) = delete;

    bool programTextsLoaded() const { return m_programLoaded; }
    bool qtTextsLoaded() const { return m_qtLoaded; }

    // translations/ beside the program.
    static QString defaultFolder();

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programLoaded = false;
    bool m_qtLoaded = false;
};
