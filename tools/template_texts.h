#pragma once
#include "tools/template_description.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The shipped templates in one other language, as
// data/translations/templates_<language>.ini gives them: the occasions' names,
// and for each template its name and, for each text slot, the translation of
// each run of the English text (the parts of the text that have one format,
// blank ones left out), separated by " | ".
struct TemplateTexts {
    struct Template {
        QString name;
        std::map<int, QStringList> runs; // by slot
        int line = 0;
    };
    QString language;                      // as in the file's name: "de", "pt_BR"
    QString file;                          // for messages
    std::map<QString, QString> occasions;  // the English name -> the translation
    std::map<QString, Template> templates; // by the template's folder name
};

// Reading the translations and writing the templates' files in each language
// beside the English ones: name.<language>.txt, occasion.<language>.txt and
// N.<language>.rtf, the English N.rtf with its runs translated, written as the
// designer writes a card's text (card/template_translations.h reads them).
namespace TemplateTextFiles {

// Every templates_<language>.ini of the folder, checked against the templates:
// each section names a template, each text a slot of it, with as many runs as
// the English text has. Throws FileError naming the file, the line and the key.
std::vector<TemplateTexts> readAll(const QString& folder, const std::vector<TemplateDescription>& templates);

// Writes the files of template t in every language that translates it into its folder.
void write(const std::vector<TemplateTexts>& languages, const TemplateDescription& t, const QString& folder);

// The runs of the English text of a slot, as a translation lists them.
QStringList englishRuns(const QString& rtfFile);

// A skeleton of a translation file: every template's name, occasion and runs in English.
QByteArray skeleton(const std::vector<TemplateDescription>& templates);

} // namespace TemplateTextFiles
