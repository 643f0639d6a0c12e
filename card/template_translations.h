#pragma once
#include <QLocale>
#include <QString>

// A shipped template in the user's language. Beside its English files the
// template generator writes, for each language that translates it,
// name.<language>.txt (the name the gallery shows), occasion.<language>.txt
// (its group) and N.<language>.rtf (the text of slot N). A card made from the
// template holds the texts of the user's language as its N.rtf, or the English
// ones when there are none; the other languages' files do not go into the card.
// The language is looked up as in system/user_language.h.
namespace TemplateTranslations {

// The file names in a language ("de", "pt_BR").
QString nameFile(const QString& language);
QString occasionFile(const QString& language);
QString rtfFile(int slot, const QString& language);

// The template's name or occasion in the user's language; empty when the
// template has none in it.
QString name(const QString& templateFolder, const QLocale& locale = QLocale());
QString occasion(const QString& templateFolder, const QLocale& locale = QLocale());

// Whether a file of a template folder is one of its translations.
bool isTranslationFile(const QString& fileName);

// Turns a card just copied from a template into the user's language: each
// N.rtf is replaced by the N.<language>.rtf of the user's language where there
// is one, and every translation file is removed. Throws FileError naming the
// file that cannot be replaced or removed.
void useLanguage(const QString& cardFolder, const QLocale& locale = QLocale());

} // namespace TemplateTranslations
