#pragma once
#include <QLocale>
#include <QString>

// A shipped template in the user's language. Beside each of its English files
// that a language changes, the template generator writes the file of that
// language, named with the language before the ending: name.<language>.txt
// (the name the gallery shows), occasion.<language>.txt (its group),
// N.<language>.rtf (the text of slot N), and preview.<language>.jpg and
// thumbnail.<language>.jpg (the card with those texts). A card made from the
// template holds the files of the user's language under the English names, or
// the English ones where there are none; the other languages' files do not go
// into the card. The language is looked up as in system/user_language.h.
namespace TemplateTranslations {

// The name of an English file's translation: "0.rtf" in "de" is "0.de.rtf".
QString translatedName(const QString& englishName, const QString& language);
QString nameFile(const QString& language);
QString occasionFile(const QString& language);
QString rtfFile(int slot, const QString& language);

// The file of the template folder to use for one of its English files: its
// translation into the user's language, else the English file.
QString file(const QString& templateFolder, const QString& englishName, const QLocale& locale = QLocale());

// The template's name or occasion in the user's language; empty when the
// template has none in it.
QString name(const QString& templateFolder, const QLocale& locale = QLocale());
QString occasion(const QString& templateFolder, const QLocale& locale = QLocale());

// Whether a file of a template folder is one of its translations.
bool isTranslationFile(const QString& fileName);

// Turns a card just copied from a template into the user's language: each
// text and the preview pictures are replaced by those of the user's language
// where there are some, and every translation file is removed. Throws
// FileError naming the file that cannot be replaced or removed.
void useLanguage(const QString& cardFolder, const QLocale& locale = QLocale());

} // namespace TemplateTranslations
