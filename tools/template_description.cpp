/*
 * Turns one template folder, or each subfolder of a data folder, into checked TemplateDescription
 * values. The entries before the first section come first: they settle the paper and from it the
 * card size, against which the drawing, the frame windows and the text rectangles are then
 * checked. The sections follow, each handed to readFrame or readText, which rely on the card size
 * and the drawing being set by then. A fault ends the reading with a FileError, so a caller gets a
 * complete description or none.
 */
#include "tools/template_description.h"

#include "card/card_record.h"
#include "card/paper_catalogue.h"
#include "card/paper_choice.h"
#include "formats/rtf_reader.h"
#include "system/file_error.h"
#include "tools/description_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <map>

namespace {

// "frame 2" gives 2 when the title starts with the word; -1 when it does not.
int numberAfter(const QString& title, const QString& word)
{
    // Exactly two parts are asked for: "frame  2" with two blanks splits into three parts and
    // gives -1, and so does "frame two", whose second part is no number.
    const QStringList parts = title.split(QLatin1Char(' '));
    if (parts.size() != 2 || parts[0] != word)
        return -1;
    bool ok = false;
    const int number = parts[1].toInt(&ok);
    // A negative number is passed on as it stands; the range tests in read turn "frame -3" away
    // just as they do -1.
    return ok ? number : -1;
}

// A file beside the description, named by the entry; it must be there.
QString fileBeside(const DescriptionFile& file, const Section& section, const Entry& entry, const QString& folder)
{
    // Both kinds of separator are refused on every platform, and the two dot names with them,
    // because the value is simply appended to folder below and must not lead through another
    // folder.
    if (entry.value.isEmpty() || entry.value.contains(QLatin1Char('/')) || entry.value.contains(QLatin1Char('\\'))
        || entry.value == QLatin1String("..") || entry.value == QLatin1String("."))
        file.fail(section, entry, QStringLiteral("\"%1\" is not the name of a file beside the description").arg(entry.value));
    const QString path = folder + entry.value;
    // isFile is false for a folder of that name too, so a folder fails with the same message.
    if (!QFileInfo(path).isFile())
        file.fail(section, entry, QStringLiteral("there is no file \"%1\"").arg(QDir::toNativeSeparators(path)));
    return path;
}

// A file name of the template's folder, read by the rich-text reader.
QString rtfFile(const DescriptionFile& file, const Section& section, const Entry& entry, const QString& folder)
{
    const QString path = fileBeside(file, section, entry, folder);
    try {
        // The document is thrown away. Reading it is the test, so that a text the reader cannot
        // take is reported here against its entry and not later, when the file is used.
        QTextDocument document;
        RtfReader::readFile(path, &document);
    } catch (const FileError& error) {
        file.fail(section, entry, error.message());
    }
    return path;
}

// A frame: its window is the drawing's element frameN, which must lie on the card.
FrameDescription readFrame(const DescriptionFile& file, Section& section, int number, const TemplateDescription& t, const QString& folder)
{
    FrameDescription frame;
    frame.number = number;
    // The window is measured in pixels of the card, so t.art and t.cardSize must be filled in
    // before this call.
    frame.rect = t.art->window(number, t.cardSize);
    if (frame.rect.isEmpty())
        file.fail(section.line, QStringLiteral("[%1]").arg(section.title),
                  QStringLiteral("the drawing has no window: no element with the id frame%1, or an empty one").arg(number));
    // The whole window has to lie inside: on a card 400 wide, a window with left 380 and width 30
    // ends at column 409, past the last column 399, and fails.
    if (!QRect(QPoint(0, 0), t.cardSize).contains(frame.rect))
        file.fail(section.line, QStringLiteral("[%1]").arg(section.title),
                  QStringLiteral("the window frame%1 of the drawing, %2, %3, %4, %5, does not lie on the %6 x %7 card")
                      .arg(number)
                      .arg(frame.rect.left())
                      .arg(frame.rect.top())
                      .arg(frame.rect.width())
                      .arg(frame.rect.height())
                      .arg(t.cardSize.width())
                      .arg(t.cardSize.height()));
    const Entry& picture = file.take(section, QStringLiteral("picture"));
    frame.pictureFile = fileBeside(file, section, picture, folder);
    try {
        // A trial drawing at 8 x 8 pixels shows whether the picture can be read at all; the result
        // is not kept.
        renderFramePicture(frame.pictureFile, QSize(8, 8));
    } catch (const FileError& error) {
        file.fail(section, picture, error.message());
    }
    // Has to follow the last take: a key that is still unread at this point is one that a frame
    // does not know.
    file.refuseUnread(section);
    return frame;
}

// Unlike a frame, whose window comes from the drawing, a text slot gives its rectangle in the
// description itself.
TextSlotDescription readText(const DescriptionFile& file, Section& section, int slot, const QSize& card, const QString& folder)
{
    TextSlotDescription text;
    text.slot = slot;
    text.rect = file.rect(section, file.take(section, QStringLiteral("rect")), card);
    text.rtfFile = rtfFile(file, section, file.take(section, QStringLiteral("rtf")), folder);
    file.refuseUnread(section);
    return text;
}

} // namespace

namespace TemplateDescriptions {

// The keys are taken in a fixed order, so of several wrong values the first in this order is
// reported, wherever it stands in the file.
TemplateDescription read(const QString& folder)
{
    TemplateDescription description;
    // QDir drops the separator at the end of folder, so "templates/Birthday/" gives "Birthday" and
    // not an empty name.
    description.name = QDir(folder).dirName();
    description.file = folder + kFileName;
    QFile input(description.file);
    if (!input.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot read the template description \"%1\": %2")
                            .arg(QDir::toNativeSeparators(description.file), input.errorString()));
    DescriptionFile file(description.file, input.readAll());
    // The entries before the first section form a section with an empty title, which the loop over
    // the sections below passes over.
    Section& top = file.sections().front();

    const Entry& paper = file.take(top, QStringLiteral("paper"));
    description.paperRow = file.integer(top, paper);
    if (!PaperRows::isRow(description.paperRow))
        file.fail(top, paper, QStringLiteral("there is no paper row %1; the rows are 0 to %2").arg(description.paperRow).arg(PaperRows::Count - 1));
    description.landscape = file.yesNo(top, file.take(top, QStringLiteral("landscape")));
    // The orientation goes into the card size, so landscape has to be read before this. A valid
    // row may still have no paper or no size, and both cases end in the same message.
    const std::optional<PaperChoice> rowPaper = PaperChoice::ofRow(
        description.paperRow, description.landscape ? PageOrientation::Landscape : PageOrientation::Portrait);
    description.cardSize = rowPaper ? rowPaper->cardSize(kTemplatePixelsPerInch) : QSize();
    if (description.cardSize.isEmpty())
        file.fail(top, paper, QStringLiteral("paper row %1 (%2) has no size of its own")
                                  .arg(description.paperRow).arg(PaperRows::row(description.paperRow).text));

    const Entry& transparent = file.take(top, QStringLiteral("transparent"));
    // With "none" the colour stays invalid and transparentColor stays 0. Black packs to 0 as well,
    // so the later check on frames asks windowColor whether it is valid and does not look at the
    // number.
    if (transparent.value != QLatin1String("none")) {
        description.windowColor = file.color(top, transparent);
        const QColor c = description.windowColor;
        // Red goes into the lowest byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023,
        // which is 0x000080FF.
        description.transparentColor = qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
    }

    const Entry& occasion = file.take(top, QStringLiteral("occasion"));
    description.occasion = occasion.value;
    if (description.occasion.isEmpty())
        file.fail(top, occasion, QStringLiteral("the occasion names the gallery's group and may not be empty"));

    const Entry& art = file.take(top, QStringLiteral("art"));
    try {
        // Copies of the description share this one drawing, and as it is const none of them can
        // change it for the others.
        description.art = std::make_shared<const ArtFile>(fileBeside(file, top, art, folder));
    } catch (const FileError& error) {
        file.fail(top, art, error.message());
    }
    if (!description.art->fits(description.cardSize)) {
        const QSize drawn = description.art->defaultSize();
        file.fail(top, art, QStringLiteral("the drawing is %1 x %2, not in the proportions of the %3 x %4 card")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(description.cardSize.width())
                                .arg(description.cardSize.height()));
    }
    file.refuseUnread(top);

    // Maps put the frames and texts in order of number, so the sections may stand in any order:
    // [text 3] before [text 0] still comes out as 0, 3.
    std::map<int, FrameDescription> frames;
    std::map<int, TextSlotDescription> texts;
    for (Section& section : file.sections()) {
        if (section.title.isEmpty())
            continue;
        // A title can start with only one of the two words, so at least one of these is -1. That
        // value lies outside both ranges, frames counting from 1 and slots from 0, and a title
        // that fits neither ends in the last branch.
        const int frame = numberAfter(section.title, QStringLiteral("frame"));
        const int slot = numberAfter(section.title, QStringLiteral("text"));
        if (frame >= 1 && frame <= CardRecord::FrameCount)
            frames[frame] = readFrame(file, section, frame, description, folder);
        else if (slot >= 0 && slot < CardRecord::TextSlotCount)
            texts[slot] = readText(file, section, slot, description.cardSize, folder);
        else
            file.fail(section.line, QStringLiteral("[%1]").arg(section.title),
                      QStringLiteral("unknown section; the sections are [frame 1] to [frame %1] and [text 0] to [text %2]")
                          .arg(CardRecord::FrameCount)
                          .arg(CardRecord::TextSlotCount - 1));
    }
    // Waits until the sections are read, since only then is it known whether there are frames that
    // need the colour.
    if (!frames.empty() && !description.windowColor.isValid())
        file.fail(transparent.line, QStringLiteral("transparent"), QStringLiteral("a template with frames needs a colour for their windows"));
    // The counterpart of the check in readFrame: there a section needs a window in the drawing,
    // here a window needs a section.
    for (int number = 1; number <= CardRecord::FrameCount; ++number) {
        if (!frames.count(number) && !description.art->window(number, description.cardSize).isEmpty())
            file.fail(art.line, QStringLiteral("art"), QStringLiteral("the drawing has a window frame%1 but there is no [frame %1]").arg(number));
    }
    for (auto& [number, frame] : frames)
        description.frames.push_back(frame);
    for (auto& [slot, text] : texts)
        description.texts.push_back(text);
    return description;
}

// The subfolders are read in order of name, and the first faulty description ends the whole
// reading.
std::vector<TemplateDescription> readAll(const QString& dataFolder)
{
    const QDir data(dataFolder);
    if (!data.exists())
        throw FileError(QStringLiteral("There is no template data folder \"%1\"").arg(QDir::toNativeSeparators(dataFolder)));
    std::vector<TemplateDescription> descriptions;
    // read joins file names directly to its argument, hence the separator added here.
    for (const QString& name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        descriptions.push_back(read(data.filePath(name) + QLatin1Char('/')));
    // No subfolders at all counts as a failure, so a caller that gets a result has at least one
    // template.
    if (descriptions.empty())
        throw FileError(QStringLiteral("There are no templates in \"%1\"").arg(QDir::toNativeSeparators(dataFolder)));
    return descriptions;
}

} // namespace TemplateDescriptions
