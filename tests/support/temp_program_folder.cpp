#include "temp_program_folder.h"

#include "card/card_record.h"
#include "system/program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TempProgramFolder::TempProgramFolder()
    : m_oldProgramFolder(programFolder())
    , m_oldConfigDirs(qgetenv("XDG_CONFIG_DIRS"))
    , m_oldConfigHome(qgetenv("XDG_CONFIG_HOME"))
{
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("MyCard"));
    root.mkpath(QStringLiteral("Template"));
    root.mkpath(QStringLiteral("etc-xdg"));
    root.mkpath(QStringLiteral("home-config"));
    setProgramFolder(m_dir.path());
    qputenv("XDG_CONFIG_DIRS", systemConfig().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", userConfig().toLocal8Bit());
}

TempProgramFolder::~TempProgramFolder()
{
    setProgramFolder(m_oldProgramFolder);
    qputenv("XDG_CONFIG_DIRS", m_oldConfigDirs);
    qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
}

QString TempProgramFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TempProgramFolder::makeCard(const QString& name, const CardRecord* record, const QColor& background) const
{
    const QString folder = myCard() + name + QLatin1Char('/');
    QDir().mkpath(folder);
    const CardRecord shape = record ? *record : CardRecord::newCard();
    writeBmp(folder + QStringLiteral("template.bmp"), solidImage(shape.CardWidth(), shape.CardHeight(), background));
    if (record) {
        QFile file(folder + QStringLiteral("Card.crd"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(record->bytes());
    }
    return folder;
}

void writeBmp(const QString& fileName, const QImage& image)
{
    ASSERT_TRUE(image.save(fileName, "BMP")) << fileName.toStdString();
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

QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
