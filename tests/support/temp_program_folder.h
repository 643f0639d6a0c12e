#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

class CardRecord;

// A fresh program folder for one test: MyCard/ and Template/ inside a temporary
// folder, made the program folder; the registry's INI files and the user's data
// and cache folders are redirected into it too (XDG_CONFIG_DIRS, XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME), so no test touches the machine's.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();

    // The folder, ending in the native separator.
    QString path() const;
    QString myCard() const { return path() + QStringLiteral("MyCard/"); }
    QString templates() const { return path() + QStringLiteral("Template/"); }
    QString systemConfig() const { return m_dir.path() + QStringLiteral("/etc-xdg"); }
    QString userConfig() const { return m_dir.path() + QStringLiteral("/home-config"); }
    QString userData() const { return m_dir.path() + QStringLiteral("/home-data"); }
    QString userCache() const { return m_dir.path() + QStringLiteral("/home-cache"); }

    // Creates MyCard/<name>/ with template.bmp (solid colour, the record's size)
    // and, when given, Card.crd; returns the folder ending in '/'. TestCard
    // (card_builder.h) writes cards with more in them.
    QString makeCard(const QString& name, const CardRecord* record = nullptr, const QColor& background = Qt::yellow) const;

private:
    QTemporaryDir m_dir;
    QString m_oldProgramFolder;
    QByteArray m_oldConfigDirs;
    QByteArray m_oldConfigHome;
    QByteArray m_oldDataHome;
    QByteArray m_oldCacheHome;
};

// Writes an image as a 24-bit Windows BMP with the program's own writer; fails
// the test when that does not work.
void writeBmp(const QString& fileName, const QImage& image);
QImage solidImage(int width, int height, const QColor& color);

// The shared corpora of real files, or empty when ../shared is absent.
QString corporaDir();
// Reads a whole file; empty when it cannot.
QByteArray readAll(const QString& fileName);
// Writes a whole file, making its folder; fails the test when it cannot.
void writeFile(const QString& fileName, const QByteArray& contents);
