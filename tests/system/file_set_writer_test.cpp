// The card's writers on a full disk and among planted links: the old files
// stay whole, the system's reason is told, nothing outside the folder is made.
#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/file_set_writer.h"
#include "small_disk.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

const QString kList = QStringLiteral("~files-being-replaced.lst");

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QList<NamedFile> cardSet(const QByteArray& text0, const QByteArray& text1, const QByteArray& record)
{
    return {{QStringLiteral("0.rtf"), text0}, {QStringLiteral("1.rtf"), text1}, {QStringLiteral("Card.crd"), record}};
}

void writeSet(const QString& folder, const QList<NamedFile>& files)
{
    for (const NamedFile& file : files)
        writeFile(folder + file.name, file.bytes);
}

void expectHolds(const QString& folder, const QList<NamedFile>& files)
{
    for (const NamedFile& file : files)
        EXPECT_EQ(readAll(folder + file.name), file.bytes) << file.name.toStdString();
}

QString errorOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const FileError& error) {
        return error.message();
    }
    return {};
}

} // namespace

// Small files stay in a buffer until the end; large ones fail on the way.
// Either way the old card stays and the disk is given back.
TEST(FullDisk, ASaveThatDoesNotFitKeepsTheOldCardAndSaysWhy)
{
    for (const int textSize : {200, 12000, 90000}) {
        SCOPED_TRACE(textSize);
        SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot();
        const QString folder = disk.path() + QStringLiteral("Card/");
        const QList<NamedFile> old = cardSet("{\\rtf1 old}", "{\\rtf1 one}", QByteArray(1496, 'o'));
        writeSet(folder, old);
        const QStringList before = entries(folder);
        disk.fill();

        const QList<NamedFile> changed = cardSet(QByteArray(textSize, 'n'), "{\\rtf1 two}", QByteArray(1496, 'n'));
        const QString setError = errorOf([&] { writeFileSet(folder, changed); });
        EXPECT_TRUE(setError.contains(QStringLiteral("No space left on device"))) << setError.toStdString();
        const QString oneError = errorOf([&] { writeFileAtomically(folder + QStringLiteral("Card.crd"), changed[2].bytes); });
        EXPECT_TRUE(oneError.contains(QStringLiteral("No space left on device"))) << oneError.toStdString();
        expectHolds(folder, old);
        EXPECT_EQ(entries(folder), before);

        disk.freeSpace();
        writeFileSet(folder, changed);
        expectHolds(folder, changed);
        EXPECT_EQ(entries(folder), before);
    }
}

// Links planted where the writer's files go are replaced or removed; their
// targets are neither written nor read, and the card is saved whole.
TEST(PlantedLinks, TheWritersNeverWriteThroughALink)
{
    struct Case {
        const char* name;
        QString linkName;
        bool targetExists;
        bool committedList; // a list naming the card's files, as a crash leaves it
    };
    const Case cases[] = {
        {"dangling Card.crd", QStringLiteral("Card.crd"), false, false},
        {"Card.crd to an outside file", QStringLiteral("Card.crd"), true, false},
        {"dangling new text", QStringLiteral("0.rtf.saving"), false, false},
        {"new record to an outside file", QStringLiteral("Card.crd.saving"), true, false},
        {"dangling list", kList, false, false},
        {"list to an outside file", kList, true, false},
        {"committed new record to an outside file", QStringLiteral("Card.crd.saving"), true, true},
    };
    const QByteArray outsideBytes = "0.rtf\n1.rtf\nCard.crd\nnot the card's";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString folder = root.path() + QStringLiteral("/Card/");
        const QString outside = root.path() + QStringLiteral("/outside");
        const QList<NamedFile> old = cardSet("{\\rtf1 old}", "{\\rtf1 one}", QByteArray(1496, 'o'));
        writeSet(folder, old);
        if (c.targetExists)
            writeFile(outside, outsideBytes);
        QFile::remove(folder + c.linkName);
        ASSERT_TRUE(QFile::link(outside, folder + c.linkName));
        if (c.committedList)
            writeFile(folder + kList, "Card.crd");

        QList<NamedFile> changed = cardSet("{\\rtf1 new}", "{\\rtf1 two}", QByteArray(1496, 'n'));
        if (c.linkName == QStringLiteral("Card.crd")) {
            // As opening a card without its record writes a new one.
            writeFileAtomically(folder + c.linkName, changed[2].bytes);
            changed = cardSet(old[0].bytes, old[1].bytes, changed[2].bytes);
        } else {
            writeFileSet(folder, changed);
        }

        expectHolds(folder, changed);
        EXPECT_FALSE(QFileInfo(folder + QStringLiteral("Card.crd")).isSymLink());
        EXPECT_EQ(entries(folder), QStringList({QStringLiteral("0.rtf"), QStringLiteral("1.rtf"), QStringLiteral("Card.crd")}));
        EXPECT_EQ(QFileInfo::exists(outside), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(readAll(outside), outsideBytes);
        }
    }
}
