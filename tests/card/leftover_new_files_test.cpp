// A crash between writing a file's new copy and renaming it leaves
// "<name>.<hex>.new" in the card's folder; opening the card to edit it
// removes those, and nothing else.

#include "card/card_document.h"
#include "card_builder.h"
#include "temp_program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Writing the text sets the modification time to now, so the time is put back afterwards, on a
// file opened again without truncating it. The assertions need a void function, and a failed one
// leaves only this helper: the calling test goes on.
void writeWrittenAt(const QString& fileName, const QDateTime& when)
{
    writeFile(fileName, "left over");
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

}

TEST(CardDocument, OpeningToEditRemovesOnlyTheNewFilesThatInterruptedWritesLeft)
{
    TempProgramFolder program;
    const QString folder = TestCard(200, 150).background(solidImage(200, 150, Qt::yellow)).writeTo(program.myCard() + QStringLiteral("Crashed"));
    // Age is what separates a leftover from a write in progress: "photo.bmp.a1b2c3d4.new" below
    // has a matching name too and is kept because it is fresh.
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const QStringList leftovers{QStringLiteral("Card.crd.0badf00d.new"), QStringLiteral("0.rtf.12345678.new"),
                                QStringLiteral("~files-being-replaced.lst.abcdef01.new")};
    for (const QString& name : leftovers)
        writeWrittenAt(folder + name, hourAgo);
    // After the first, each name misses the pattern in one way: no hex part, letters beyond f,
    // three digits instead of eight, capitals, or more text after ".new".
    const QStringList others{
        QStringLiteral("photo.bmp.a1b2c3d4.new"), // being written just now
        QStringLiteral("notes.new"), QStringLiteral("Card.crd.nothex12.new"), QStringLiteral("Card.crd.abc.new"),
        QStringLiteral("Card.crd.0BADF00D.new"), QStringLiteral("Card.crd.0badf00d.new.txt")};
    writeFile(folder + others.at(0), "writing");
    for (const QString& name : others.mid(1))
        writeWrittenAt(folder + name, hourAgo);
    // A link and a folder of that pattern are not the writer's.
    const QString outside = program.path() + QStringLiteral("outside.txt");
    writeWrittenAt(outside, hourAgo);
    // The link's name has eight hex digits and its target is an hour old, so neither name nor age
    // spares it.
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("link.00000000.new")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("sub.00000001.new")));

    {
        // The block closes the reading document before the same folder is opened for editing.
        CardDocument reading;
        reading.open(folder, CardDocument::OpenMode::Read);
        for (const QString& name : leftovers)
            EXPECT_TRUE(QFileInfo::exists(folder + name)) << "reading writes nothing: " << name.toStdString();
    }
    CardDocument editing;
    editing.open(folder, CardDocument::OpenMode::Edit);
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(folder + name)) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(folder + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("link.00000000.new")).isSymLink());
    // The link and the file it points to must both survive.
    EXPECT_EQ(readAll(outside), QByteArray("left over"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("sub.00000001.new")).isDir());
}
