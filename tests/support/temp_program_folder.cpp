/*
 * Gives tests a disposable program folder, and helpers that read and write files and images. The
 * constructor saves the program folder and four XDG variables before redirecting them, and the
 * destructor puts the saved values back. This state belongs to the whole process, so objects that
 * overlap must end in the reverse order of their creation.
 */
#include "temp_program_folder.h"

#include "card/card_record.h"
#include "card_builder.h"
#include "formats/bmp_writer.h"
#include "system/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TempProgramFolder::TempProgramFolder()
    : m_oldProgramFolder(programFolder())
    , m_oldConfigDirs(qgetenv("XDG_CONFIG_DIRS"))
    , m_oldConfigHome(qgetenv("XDG_CONFIG_HOME"))
    , m_oldDataHome(qgetenv("XDG_DATA_HOME"))
    , m_oldCacheHome(qgetenv("XDG_CACHE_HOME"))
{
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("MyCard"));
    root.mkpath(QStringLiteral("Template"));
    root.mkpath(QStringLiteral("etc-xdg"));
    root.mkpath(QStringLiteral("home-config"));
    root.mkpath(QStringLiteral("home-data"));
    root.mkpath(QStringLiteral("home-cache"));
    setProgramFolder(m_dir.path());
    qputenv("XDG_CONFIG_DIRS", systemConfig().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", userConfig().toLocal8Bit());
    qputenv("XDG_DATA_HOME", userData().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", userCache().toLocal8Bit());
}

TempProgramFolder::~TempProgramFolder()
{
    setProgramFolder(m_oldProgramFolder);
    qputenv("XDG_CONFIG_DIRS", m_oldConfigDirs);
    qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    qputenv("XDG_DATA_HOME", m_oldDataHome);
    qputenv("XDG_CACHE_HOME", m_oldCacheHome);
}

QString TempProgramFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TempProgramFolder::makeCard(const QString& name, const CardRecord* record, const QColor& background) const
{
    // template.bmp needs a size even without a record, so a new card lends its own and its card
    // file is then left out.
    TestCard card(record ? *record : CardRecord::newCard());
    card.background(solidImage(card.record().CardWidth(), card.record().CardHeight(), background));
    if (!record)
        card.withoutCardFile();
    return card.writeTo(myCard() + name);
}

void writeBmp(const QString& fileName, const QImage& image)
{
    QString error;
    ASSERT_TRUE(WriteBmp24(image, fileName, &error)) << error.toStdString();
}

QImage solidImage(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QString corporaDir()
{
    const QString dir = QStringLiteral(QC_SOURCE_DIR "/../shared/corpora");
    return QDir(dir).exists() ? QDir(dir).absolutePath() : QString();
}

// A missing file and an empty one give the same result, so a test that must tell them apart has to
// check that the file exists.
QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// mkpath also succeeds when the folder is already there. A failed ASSERT leaves only this helper;
// the calling test goes on.
void writeFile(const QString& fileName, const QByteArray& contents)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path())) << fileName.toStdString();
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    ASSERT_EQ(file.write(contents), contents.size()) << fileName.toStdString();
}
