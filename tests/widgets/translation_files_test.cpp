// The translations in data/translations/: every text the sources mark for
// translation is in every language's file, finished, with the same
// placeholders and with a keyboard mnemonic where the English has one; the
// help is there in every language, with the English help's sections.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>

namespace {
// The context name is stored in each entry, so a message can be compared or reported without the
// element that enclosed it.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Streams through the file once. The last name element read applies to the messages after it, and
// an entry is added when its translation element is reached, so a message without one is left out
// of the list.
QList<Message> readMessages(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attribute has to be taken before readElementText, which moves the reader on to
            // the end tag.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plain text is expected here: a child element raises a reader error, which ends the
            // loop and fails the check below.
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << fileName.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Returns a set, so order and repetition don't count: "%1 of %2" and "%2: %1" both give {%1, %2}.
// One digit is matched, so "%12" counts as %1.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QSet<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

// An ampersand before a space or another ampersand is literal text: "&File" has a mnemonic, "Save
// && Close" has none.
bool hasMnemonic(const QString& text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
    return text.contains(mnemonic);
}

// Full paths sorted by name. A missing folder gives an empty list, which the first test catches;
// the loops of the other tests would pass over it.
QStringList languageFiles()
{
    const QDir folder(QStringLiteral(QC_SOURCE_DIR "/data/translations"));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("quillocard_*.ts")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}
}

TEST(TranslationFiles, EveryLanguageIsThere)
{
    QStringList names;
    for (const QString& file : languageFiles())
        names << QFileInfo(file).completeBaseName();
    // The comparison includes the order, so a new language goes into this list at its sorted
    // place.
    EXPECT_EQ(names, QStringList({QStringLiteral("quillocard_de"), QStringLiteral("quillocard_es"),
                                  QStringLiteral("quillocard_fr"), QStringLiteral("quillocard_it"),
                                  QStringLiteral("quillocard_nl"), QStringLiteral("quillocard_pl"),
                                  QStringLiteral("quillocard_pt_BR")}));
}

TEST(TranslationFiles, EveryMessageIsFinishedWithTheSamePlaceholders)
{
    for (const QString& file : languageFiles()) {
        for (const Message& m : readMessages(file)) {
            const std::string where = QFileInfo(file).fileName().toStdString() + " " + m.context.toStdString()
                + ": " + m.source.toStdString();
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.isEmpty()) << where;
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
            // The presence of a mnemonic is compared, not its letter, which may differ between
            // languages.
            EXPECT_EQ(hasMnemonic(m.translation), hasMnemonic(m.source)) << where;
        }
    }
}

namespace {
// Runs lupdate over the sources onto tsFiles with the arguments of the
// update_translations target (data/CMakeLists.txt), plus extra ones.
void runLupdate(const QStringList& tsFiles, const QStringList& extra = {})
{
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(QC_SOURCE_DIR));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    arguments << extra;
    arguments << QStringList{QStringLiteral("-I"),       QStringLiteral("."),       QStringLiteral("app"),
                             QStringLiteral("editor"),   QStringLiteral("dialogs"), QStringLiteral("printing"),
                             QStringLiteral("widgets"),  QStringLiteral("card"),    QStringLiteral("formats"),
                             QStringLiteral("system"),   QStringLiteral("common"),  QStringLiteral("uninstall"),
                             QStringLiteral("-ts")}
              << tsFiles;
    lupdate.start(QStringLiteral(QC_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
}

QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}
}

// lupdate reads the sources afresh: a text added to the code and not to the
// translations fails here.
TEST(TranslationFiles, EveryTextOfTheSourcesIsTranslated)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString current = scratch.filePath(QStringLiteral("current.ts"));
    runLupdate({current});
    const QList<Message> texts = readMessages(current);
    ASSERT_GT(texts.size(), 100);

    for (const QString& file : languageFiles()) {
        QSet<QString> translated;
        for (const Message& m : readMessages(file)) {
            if (m.type.isEmpty())
                translated << m.context + QLatin1Char('|') + m.source;
        }
        for (const Message& text : texts)
            EXPECT_TRUE(translated.contains(text.context + QLatin1Char('|') + text.source))
                << QFileInfo(file).fileName().toStdString() << " lacks " << text.context.toStdString() << ": "
                << text.source.toStdString();
    }
}

namespace {
// What a translated help keeps from the English one: its sections, paragraphs
// and list items, the words in bold of each paragraph (the buttons and keys it
// names), its anchors and links, and the file and folder names in <code>.
struct HelpOutline {
    int sections = 0;
    int paragraphs = 0;
    int items = 0;
    QList<int> boldPerParagraph;
    QStringList anchors;
    QStringList codes;
};

HelpOutline helpOutline(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    HelpOutline outline;
    outline.sections = int(html.count(QStringLiteral("<h2")));
    outline.paragraphs = int(html.count(QStringLiteral("<p>")));
    outline.items = int(html.count(QStringLiteral("<li>")));
    static const QRegularExpression paragraph(QStringLiteral("<p>.*?</p>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    for (const auto& match : paragraph.globalMatch(html))
        outline.boldPerParagraph << int(match.captured().count(QStringLiteral("<b>")));
    static const QRegularExpression anchor(QStringLiteral("(?:id|href)=\"([^\"]*)\""));
    for (const auto& match : anchor.globalMatch(html))
        outline.anchors << match.captured(1);
    static const QRegularExpression code(QStringLiteral("<code>([^<]*)</code>"));
    for (const auto& match : code.globalMatch(html))
        outline.codes << match.captured(1);
    return outline;
}
}

// Someone who adds a paragraph, a section or a key to the English help finds
// here the languages that still lack it.
TEST(TranslationFiles, EveryLanguageHasTheHelpWithTheEnglishOutline)
{
    const HelpOutline english = helpOutline(QStringLiteral(QC_SOURCE_DIR "/data/quillo_card.html"));
    ASSERT_GT(english.sections, 5);
    for (const QString& ts : languageFiles()) {
        const QString language = QFileInfo(ts).completeBaseName().mid(int(qstrlen("quillocard_")));
        const QString help = QStringLiteral(QC_SOURCE_DIR "/data/translations/quillo_card_%1.html").arg(language);
        SCOPED_TRACE(help.toStdString() + ": translate into it what the English help data/quillo_card.html gained");
        ASSERT_TRUE(QFileInfo(help).isFile());
        const HelpOutline translated = helpOutline(help);
        EXPECT_EQ(translated.sections, english.sections);
        EXPECT_EQ(translated.paragraphs, english.paragraphs);
        EXPECT_EQ(translated.items, english.items);
        EXPECT_EQ(translated.boldPerParagraph, english.boldPerParagraph);
        EXPECT_EQ(translated.anchors, english.anchors);
        EXPECT_EQ(translated.codes, english.codes);
    }
}

// The files are as update_translations writes them, so that running it on a
// clean checkout changes nothing: a context that a merge doubled or placed by
// hand, a text the code no longer uses, or characters written another way
// fail here.
TEST(TranslationFiles, UpdateTranslationsChangesNothing)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QStringList copies;
    for (const QString& file : languageFiles()) {
        copies << scratch.filePath(QFileInfo(file).fileName());
        ASSERT_TRUE(QFile::copy(file, copies.last()));
    }
    runLupdate(copies, {QStringLiteral("-no-obsolete")});
    for (int i = 0; i < copies.size(); ++i) {
        const QList<QByteArray> before = fileBytes(languageFiles().at(i)).split('\n');
        const QList<QByteArray> after = fileBytes(copies.at(i)).split('\n');
        int line = 0;
        while (line < before.size() && line < after.size() && before.at(line) == after.at(line))
            ++line;
        EXPECT_TRUE(line == before.size() && line == after.size())
            << QFileInfo(copies.at(i)).fileName().toStdString() << " differs from lupdate's output at line "
            << line + 1 << ": run cmake --build build --target update_translations";
    }
}
