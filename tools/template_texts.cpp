/*
 * Reads the translations of the templates, checks them against the English texts and writes the
 * translated files of a template. A text is handled as a list of runs: runsOf cuts the English
 * document into them, readTemplate compares their number with the translation's, and translatedRtf
 * puts each translation in the place of the run with the same index. Both sides get the runs
 * through englishRunsOf, so the number checked on reading is the number met on writing as long as
 * the English file stays the same. The skeleton lists the same runs in the form that readLanguage
 * takes in.
 */
#include "tools/template_texts.h"

#include "tools/description_file.h"

#include "card/template_translations.h"
#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"
#include "system/atomic_file.h"
#include "system/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>

namespace {

// The title is tested before the template names, so a section with it is taken as the list of
// occasions even if a template were called that.
const QString kOccasions = QStringLiteral("occasions");
// The blanks are there for the reader of the skeleton; readTemplate splits at the bar alone and
// trims, so "a|b" and "a | b" mean the same.
const QString kSeparator = QStringLiteral(" | ");

// A run of the text: characters of one format, not only blanks.
struct Run {
    // Position and length count characters of the document as QTextCursor does, so that the run
    // can be selected again later.
    int position = 0;
    int length = 0;
    // Kept with its outer blanks, which translatedRtf puts back around the translation.
    QString text;
    QTextCharFormat format;
};

// Goes through the paragraphs and their fragments from the start, so the runs have rising
// positions and do not overlap. Translations are matched by this order, and translatedRtf depends
// on it when it works from the end.
std::vector<Run> runsOf(const QTextDocument& document)
{
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Blank fragments give no run and so stay in the translated text as they are. They
            // also keep their neighbours apart, since the run before a blank fragment does not end
            // where the one after it starts.
            if (!fragment.isValid() || fragment.text().trimmed().isEmpty())
                continue;
            // Neighbours of the same format are one run, however the reader stored them.
            if (!runs.empty() && runs.back().position + runs.back().length == fragment.position()
                && runs.back().format == fragment.charFormat()) {
                // A run at 10 with length 5 ends at 15 and takes in a fragment that starts at 15.
                // The end of a paragraph takes up a position of its own, so a run never reaches
                // into the next paragraph.
                runs.back().length += fragment.length();
                runs.back().text += fragment.text();
                continue;
            }
            runs.push_back(Run{fragment.position(), fragment.length(), fragment.text(), fragment.charFormat()});
        }
    }
    return runs;
}

// The document belongs to the caller because the positions refer to it: translatedRtf goes on to
// edit that same document.
std::vector<Run> englishRunsOf(const QString& rtfFile, QTextDocument& document)
{
    RtfReader::readFile(rtfFile, &document);
    return runsOf(document);
}

// The English text with each run replaced by its translation, keeping the
// run's format and the blanks around it.
QByteArray translatedRtf(const QString& rtfFile, const QStringList& translations)
{
    QTextDocument document;
    const std::vector<Run> runs = englishRunsOf(rtfFile, document);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // The last run goes first, as a translation of another length shifts what follows it. With
    // runs at 0 and 10, replacing the first by a text 3 characters longer would move the second to
    // 13 while its stored position still says 10. The test before the decrement lets the unsigned
    // index reach 0 and passes over an empty list.
    for (size_t i = runs.size(); i-- > 0;) {
        const Run& run = runs[i];
        const QString trimmed = run.text.trimmed();
        // runsOf leaves out blank runs, so trimmed is never empty. For "  Happy day " lead is 2,
        // before holds the two blanks, and after starts at 2 + 9 = 11 and holds the last one.
        const qsizetype lead = run.text.indexOf(trimmed);
        const QString before = run.text.left(lead);
        const QString after = run.text.mid(lead + trimmed.size());
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        // The selected run is replaced by the insertion. There has to be a translation at each
        // index, which readTemplate ensures by comparing the numbers.
        cursor.insertText(before + translations[qsizetype(i)] + after, run.format);
    }
    cursor.endEditBlock();
    return RtfWriter::write(document);
}

// The name must match exactly, letter case included. The pointer leads into the vector and holds
// only as long as that is unchanged.
const TemplateDescription* findTemplate(const std::vector<TemplateDescription>& templates, const QString& name)
{
    for (const TemplateDescription& t : templates) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

// Looks for the number and does not use it as an index, because a template may leave slots out:
// with slots 0 and 3, slot 3 is the second element.
const TextSlotDescription* findSlot(const TemplateDescription& t, int slot)
{
    for (const TextSlotDescription& text : t.texts) {
        if (text.slot == slot)
            return &text;
    }
    return nullptr;
}

void readOccasions(const DescriptionFile& file, Section& section, const std::vector<TemplateDescription>& templates,
                   TemplateTexts& texts)
{
    for (Entry& entry : section.entries) {
        // The loop goes through the entries directly and does not take them by key, so it marks
        // them as read itself.
        entry.used = true;
        const bool known = std::any_of(templates.begin(), templates.end(),
                                       [&](const TemplateDescription& t) { return t.occasion == entry.key; });
        if (!known)
            file.fail(section, entry, QStringLiteral("no template has this occasion"));
        if (entry.value.isEmpty())
            file.fail(section, entry, QStringLiteral("the translation is empty"));
        texts.occasions[entry.key] = entry.value;
    }
}

void readTemplate(const DescriptionFile& file, Section& section, const TemplateDescription& t, TemplateTexts& texts)
{
    // Neither the name nor any text has to be there: a section may translate a template in part,
    // and write leaves out what is missing.
    TemplateTexts::Template translated;
    translated.line = section.line;
    for (Entry& entry : section.entries) {
        entry.used = true;
        if (entry.value.isEmpty())
            file.fail(section, entry, QStringLiteral("the translation is empty"));
        if (entry.key == QLatin1String("name")) {
            translated.name = entry.value;
            continue;
        }
        const QStringList words = entry.key.split(QLatin1Char(' '));
        bool isNumber = false;
        // "text", "texts 1" and "text x" all leave isNumber false, so no slot is looked up. A
        // number that the template has no slot for gives a null pointer too and ends in the same
        // message.
        const int slot = words.size() == 2 && words[0] == QLatin1String("text") ? words[1].toInt(&isNumber) : -1;
        const TextSlotDescription* text = isNumber ? findSlot(t, slot) : nullptr;
        if (!text)
            file.fail(section, entry,
                      QStringLiteral("unknown key; the keys are name and text N for each text slot of the template"));
        QStringList runs;
        // Empty parts are kept: "a | | b" counts as three runs, and the empty one is reported
        // below when the number is right.
        for (const QString& run : entry.value.split(QLatin1Char('|')))
            runs << run.trimmed();
        QTextDocument document;
        const size_t english = englishRunsOf(text->rtfFile, document).size();
        if (size_t(runs.size()) != english)
            file.fail(section, entry,
                      QStringLiteral(
                          "runs of one format in the English text: %1, in the translation: %2 (separated by |)")
                          .arg(english)
                          .arg(runs.size()));
        if (runs.contains(QString()))
            file.fail(section, entry, QStringLiteral("a run of the translation is empty"));
        translated.runs[slot] = runs;
    }
    texts.templates[t.name] = translated;
}

TemplateTexts readLanguage(const QString& fileName, const std::vector<TemplateDescription>& templates)
{
    QFile input(fileName);
    if (!input.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot read the template translations \"%1\": %2")
                            .arg(QDir::toNativeSeparators(fileName), input.errorString()));
    DescriptionFile file(fileName, input.readAll());
    TemplateTexts texts;
    texts.file = fileName;
    // Everything after the first underscore is the language, so "templates_pt_BR.ini" gives
    // "pt_BR".
    texts.language = QFileInfo(fileName).completeBaseName().section(QLatin1Char('_'), 1);
    for (Section& section : file.sections()) {
        // What stands before the first section belongs to no template, so that part may exist but
        // must hold no keys.
        if (section.title.isEmpty()) {
            if (!section.entries.empty())
                file.fail(section, section.entries.front(), QStringLiteral("a key before the first section"));
        } else if (section.title == kOccasions) {
            readOccasions(file, section, templates, texts);
        } else if (const TemplateDescription* t = findTemplate(templates, section.title)) {
            readTemplate(file, section, *t, texts);
        } else {
            file.fail(section.line, QStringLiteral("[%1]").arg(section.title),
                      QStringLiteral(
                          "there is no template of this name; the sections are [occasions] and one for each template"));
        }
    }
    return texts;
}

void writeText(const QString& fileName, const QString& text)
{
    writeFileAtomically(fileName, text.toUtf8());
}

} // namespace

namespace TemplateTextFiles {

// The files come in order of name. A folder without any gives an empty list, not an error, as
// templates can do without translations.
std::vector<TemplateTexts> readAll(const QString& folder, const std::vector<TemplateDescription>& templates)
{
    std::vector<TemplateTexts> languages;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("templates_*.ini")}, QDir::Files, QDir::Name))
        languages.push_back(readLanguage(dir.filePath(name), templates));
    return languages;
}

// File names are joined directly to folder, which therefore has to end in a separator.
void write(const std::vector<TemplateTexts>& languages, const TemplateDescription& t, const QString& folder)
{
    for (const TemplateTexts& texts : languages) {
        // Comes before the template is looked up, so that a language which translates the occasion
        // but not this template still gets its occasion file.
        const auto occasion = texts.occasions.find(t.occasion);
        if (occasion != texts.occasions.end())
            writeText(folder + TemplateTranslations::occasionFile(texts.language), occasion->second);
        const auto translated = texts.templates.find(t.name);
        if (translated == texts.templates.end())
            continue;
        // An empty name means that the section gave none, since readTemplate refuses an empty
        // translation.
        if (!translated->second.name.isEmpty())
            writeText(folder + TemplateTranslations::nameFile(texts.language), translated->second.name);
        for (const auto& [slot, runs] : translated->second.runs) {
            // The slot is found because readTemplate accepted only slots of this template;
            // languages must have been read against the same templates.
            const TextSlotDescription* text = findSlot(t, slot);
            const QByteArray rtf = translatedRtf(text->rtfFile, runs);
            writeFileAtomically(folder + TemplateTranslations::rtfFile(slot, texts.language), rtf);
            // The text is read back from the bytes just written and wrapped at the slot's width,
            // which shows the height it needs. A text of 130 pixels in a slot of 100 brings a
            // warning, but its file stays.
            QTextDocument document;
            RtfReader::read(rtf, &document);
            document.setTextWidth(text->rect.width());
            if (document.size().height() > text->rect.height())
                std::fprintf(
                    stderr,
                    "make_templates: warning: the %s text of slot %d of \"%s\" needs %d pixels, the slot has %d\n",
                    qPrintable(texts.language), slot, qPrintable(t.name), int(document.size().height()),
                    text->rect.height());
        }
    }
}

// Trimmed as readTemplate trims a translation, with one item for each run it will count.
QStringList englishRuns(const QString& rtfFile)
{
    QTextDocument document;
    QStringList runs;
    for (const Run& run : englishRunsOf(rtfFile, document))
        runs << run.text.trimmed();
    return runs;
}

QByteArray skeleton(const std::vector<TemplateDescription>& templates)
{
    QStringList lines{QStringLiteral("[%1]").arg(kOccasions)};
    QStringList occasions;
    for (const TemplateDescription& t : templates) {
        if (!occasions.contains(t.occasion))
            occasions << t.occasion;
    }
    occasions.sort();
    // The one argument fills both places, so each occasion starts out as its own translation.
    for (const QString& occasion : occasions)
        lines << QStringLiteral("%1 = %1").arg(occasion);
    for (const TemplateDescription& t : templates) {
        lines << QString() << QStringLiteral("[%1]").arg(t.name) << QStringLiteral("name = %1").arg(t.name);
        // The number is filled in before the text, so a percent sign followed by a digit in the
        // English text is not taken for a place to fill.
        for (const TextSlotDescription& text : t.texts)
            lines << QStringLiteral("text %1 = %2").arg(text.slot).arg(englishRuns(text.rtfFile).join(kSeparator));
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace TemplateTextFiles
