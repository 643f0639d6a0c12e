/*
 * Stores unsaved card state as one self-checking file per card folder: a magic line, a QDataStream
 * header with the files after it, and last a SHA-256 digest of everything before it. Writing
 * builds these bytes in memory and hands them over in one call; reading checks magic and digest
 * before it parses anything. The file name is derived from the card folder's path, so writing and
 * discarding reach the same file without an index.
 */
#include "card/card_recovery.h"

#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/file_names.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QByteArray kMagic = QByteArrayLiteral("QUILLO-RECOVERY-1\n");
const QString kSuffix = QStringLiteral(".recovery");
constexpr auto kDigest = QCryptographicHash::Sha256;
// Set on the stream by both write() and read(), so the byte layout stays the same whichever Qt
// version runs.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
// More would be no card of ours: five texts, a record and two pictures.
constexpr quint32 kMaxFiles = 64;

// Makes "a/b", "a/b/" and "a/./b" one absolute path, so that they hash to the same copy file.
QString cleanFolder(const QString& cardFolder)
{
    return QDir::cleanPath(QFileInfo(cardFolder).absoluteFilePath());
}

FileError damaged(const QString& copyFile, const QString& why)
{
    return FileError(QCoreApplication::translate("CardRecovery", "The recovery copy \"%1\" is damaged (%2).")
                         .arg(QDir::toNativeSeparators(copyFile), why));
}

} // namespace

namespace CardRecovery {

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Recovery/");
}

QString copyFileOf(const QString& cardFolder)
{
    const QByteArray digest = QCryptographicHash::hash(cleanFolder(cardFolder).toUtf8(), QCryptographicHash::Sha1);
    return folder() + QString::fromLatin1(digest.toHex()) + kSuffix;
}

void write(const RecoveryCopy& copy)
{
    QByteArray data = kMagic;
    {
        // Appends after the magic; the inner scope ends the stream before the digest is added to
        // the same array.
        QDataStream stream(&data, QIODevice::Append);
        stream.setVersion(kStreamVersion);
        stream << cleanFolder(copy.cardFolder) << copy.written << quint32(copy.files.size());
        for (const NamedFile& file : copy.files)
            stream << file.name << file.bytes;
    }
    data += QCryptographicHash::hash(data, kDigest);
    if (!QDir().mkpath(folder()))
        throw FileError(QCoreApplication::translate("CardRecovery", "Cannot create the folder \"%1\".")
                            .arg(QDir::toNativeSeparators(folder())));
    writeFileAtomically(copyFileOf(copy.cardFolder), data);
}

RecoveryCopy read(const QString& copyFile)
{
    QFile file(copyFile);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("CardRecovery", "Cannot read the recovery copy \"%1\". %2")
                            .arg(QDir::toNativeSeparators(copyFile), file.errorString()));
    const QByteArray data = file.readAll();
    const int digestSize = QCryptographicHash::hashLength(kDigest);
    // At least 18 + 32 = 50 bytes, so the cuts below never get a negative length.
    if (data.size() < kMagic.size() + digestSize || !data.startsWith(kMagic))
        throw damaged(copyFile, QCoreApplication::translate("CardRecovery", "not a recovery copy"));
    const QByteArray body = data.left(data.size() - digestSize);
    if (QCryptographicHash::hash(body, kDigest) != data.right(digestSize))
        throw damaged(copyFile, QCoreApplication::translate("CardRecovery", "its check sum does not match"));

    QDataStream stream(body.mid(kMagic.size()));
    stream.setVersion(kStreamVersion);
    RecoveryCopy copy;
    quint32 count = 0;
    stream >> copy.cardFolder >> copy.written >> count;
    // The count is limited before the loop relies on it.
    if (stream.status() != QDataStream::Ok || count > kMaxFiles || copy.cardFolder.isEmpty())
        throw damaged(copyFile, QCoreApplication::translate("CardRecovery", "its header cannot be read"));
    // The path is stored without a trailing slash and returned with one; copyFileOf() cleans it
    // again, so the name still matches.
    copy.cardFolder = QDir(copy.cardFolder).path() + QLatin1Char('/');
    for (quint32 i = 0; i < count; ++i) {
        NamedFile named;
        stream >> named.name >> named.bytes;
        if (stream.status() != QDataStream::Ok)
            throw damaged(copyFile, QCoreApplication::translate("CardRecovery", "it is cut short"));
        // A matching digest shows only that the bytes are as written, so each name is still
        // checked.
        if (!isPlainFileName(named.name))
            throw damaged(copyFile,
                          QCoreApplication::translate("CardRecovery", "it names a file outside its card folder"));
        copy.files << named;
    }
    if (!stream.atEnd())
        throw damaged(copyFile, QCoreApplication::translate("CardRecovery", "it has data after its files"));
    return copy;
}

QStringList copyFiles()
{
    QStringList files;
    const QDir dir(folder());
    // Copies set aside end in ".damaged" or ".damaged2", so this pattern skips them. A missing
    // folder gives an empty list.
    for (const QString& name : dir.entryList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Time))
        files << dir.filePath(name);
    return files;
}

void discard(const QString& cardFolder)
{
    QFile::remove(copyFileOf(cardFolder));
}

QString setAside(const QString& copyFile)
{
    QString target = copyFile + QStringLiteral(".damaged");
    // Takes the first free name: ".damaged", then ".damaged2", ".damaged3", so earlier damaged
    // copies are kept.
    for (int n = 2; QFile::exists(target); ++n)
        target = copyFile + QStringLiteral(".damaged%1").arg(n);
    QFile::rename(copyFile, target);
    return target;
}

} // namespace CardRecovery
