#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

// The user's language for what the program has in several languages (the
// help file, the templates' texts), looked up the way the program's own
// translations are: the locale's languages in order of preference, then what
// is left of each with its last parts cut off ("pt_BR" before "pt", "de_AT"
// then "de"). QLocale() is the desktop's locale unless QLocale::setDefault
// chose another.
namespace UserLanguage {

// The language names to look for, most wanted first.
QStringList candidates(const QLocale& locale = QLocale());

// The first file folder + prefix + candidate + suffix that exists; empty when none does.
QString findFile(const QString& folder, const QString& prefix, const QString& suffix,
                 const QLocale& locale = QLocale());

// The help file to open: translations/quillo_card_<language>.html of the
// program folder when there is one for the user's language, else quillo_card.html.
QString helpFile(const QLocale& locale = QLocale());

}
