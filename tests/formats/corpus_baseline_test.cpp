// How every real file of the shared corpora reads, compared with how it read
// when tests/fixtures/corpus_baseline.txt was last written. A reader change
// that alters a file fails here, naming the file; once the new reading is
// checked to be right, the baseline is written again with
//   QC_WRITE_CORPUS_BASELINE=1 build/tests/test_formats --gtest_filter='CorpusBaseline.*'
// and QC_CORPUS_RENDER_DIR=<folder> keeps each picture as a PNG to look at.
//
// What is kept of each file:
//  - bitmaps and icons: the size and a digest of the exact pixels;
//  - metafiles: the size and a 16 x 16 colour thumbnail, compared with a small
//    tolerance so that a blank, shifted, cut or recoloured drawing shows but
//    anti-aliasing does not;
//  - RTF: a digest of the text with its character and paragraph formatting;
//  - for any file refused, "refused".

#include "formats/picture_reader.h"
#include "formats/rtf_reader.h"
#include "system/file_error.h"

#include "support/temp_program_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr int kThumbnailSide = 16;
// A thumbnail cell may differ by this much in a channel (of 255), and all
// cells together by this much on average, before a drawing counts as changed.
constexpr int kCellTolerance = 12;
constexpr double kMeanTolerance = 1.0;

const QString kBaselineFile = QStringLiteral(QC_SOURCE_DIR "/tests/fixtures/corpus_baseline.txt");

QString digest(const QByteArray& bytes) { return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16)); }

QString sizeOf(const QImage& image) { return QStringLiteral("%1x%2").arg(image.width()).arg(image.height()); }

QString exactPixels(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    for (int y = 0; y < argb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4);
    return sizeOf(image) + ' ' + digest(bytes);
}

QByteArray thumbnailOf(const QImage& image)
{
    QImage small = image.convertToFormat(QImage::Format_RGB32)
                       .scaled(kThumbnailSide, kThumbnailSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    for (int y = 0; y < kThumbnailSide; ++y)
        for (int x = 0; x < kThumbnailSide; ++x) {
            const QRgb p = small.pixel(x, y);
            bytes += char(qRed(p));
            bytes += char(qGreen(p));
            bytes += char(qBlue(p));
        }
    return bytes;
}

QString thumbnail(const QImage& image) { return sizeOf(image) + ' ' + QString::fromLatin1(thumbnailOf(image).toBase64()); }

QString formattingOf(const QTextDocument& document)
{
    QString dump;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat b = block.blockFormat();
        dump += QStringLiteral("\n[%1 %2 %3 %4]").arg(int(b.alignment())).arg(b.leftMargin()).arg(b.rightMargin()).arg(b.textIndent());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            dump += QStringLiteral("{%1 %2 %3 %4 %5 %6 %7 %8 %9}")
                        .arg(c.fontFamilies().toStringList().join(','))
                        .arg(c.fontPointSize())
                        .arg(c.fontWeight())
                        .arg(c.fontItalic())
                        .arg(int(c.underlineStyle()))
                        .arg(c.fontStrikeOut())
                        .arg(c.foreground().color().name())
                        .arg(c.background().style() == Qt::NoBrush ? QString() : c.background().color().name())
                        .arg(int(c.verticalAlignment()));
            dump += it.fragment().text();
        }
    }
    return dump;
}

enum class Kind { Exact, Drawing, Text };

struct Reading {
    Kind kind;
    QString value; // "refused", or what is kept of the file
    QImage picture;
};

Reading readingOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    Reading reading { suffix == "rtf" ? Kind::Text : suffix == "wmf" || suffix == "emf" ? Kind::Drawing : Kind::Exact,
        QStringLiteral("refused"), {} };
    try {
        if (reading.kind == Kind::Text) {
            QTextDocument document;
            RtfReader::readFile(fileName, &document);
            reading.value = QStringLiteral("text ") + digest(formattingOf(document).toUtf8());
        } else {
            reading.picture = ReadPictureFile(fileName);
            reading.value = reading.kind == Kind::Exact ? exactPixels(reading.picture) : thumbnail(reading.picture);
        }
    } catch (const FileError&) {
    }
    return reading;
}

// Each corpus file with a reader, by its path under the corpora.
QStringList corpusFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root, { "*.bmp", "*.ico", "*.wmf", "*.emf", "*.rtf" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QMap<QString, QString> readBaseline()
{
    QMap<QString, QString> baseline;
    QFile file(kBaselineFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return baseline;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0 && !line.startsWith('#'))
            baseline.insert(line.left(tab), line.mid(tab + 1));
    }
    return baseline;
}

// Why two thumbnails of a drawing differ, or empty when they agree within the tolerance.
QString drawingDifference(const QString& before, const QString& now)
{
    const QStringList a = before.split(' '), b = now.split(' ');
    if (a.size() != 2 || b.size() != 2 || a[0] != b[0])
        return QStringLiteral("was %1, now %2").arg(a[0], b[0]);
    const QByteArray x = QByteArray::fromBase64(a[1].toLatin1()), y = QByteArray::fromBase64(b[1].toLatin1());
    if (x.size() != y.size())
        return QStringLiteral("damaged baseline line");
    int largest = 0;
    double total = 0;
    for (qsizetype i = 0; i < x.size(); ++i) {
        const int d = std::abs(int(quint8(x[i])) - int(quint8(y[i])));
        largest = std::max(largest, d);
        total += d;
    }
    const double mean = total / double(x.size());
    if (largest <= kCellTolerance && mean <= kMeanTolerance)
        return {};
    return QStringLiteral("drawing changed: a thumbnail cell by %1, on average %2").arg(largest).arg(mean, 0, 'f', 2);
}

} // namespace

TEST(CorpusBaseline, EveryFileReadsAsBefore)
{
    const QString root = corporaDir();
    if (root.isEmpty())
        GTEST_SKIP() << "no corpora";
    const QString renderDir = qEnvironmentVariable("QC_CORPUS_RENDER_DIR");
    const bool write = qEnvironmentVariableIsSet("QC_WRITE_CORPUS_BASELINE");
    const QMap<QString, QString> baseline = readBaseline();
    if (!write) {
        ASSERT_FALSE(baseline.isEmpty()) << "no baseline in " << kBaselineFile.toStdString();
    }

    QStringList lines { QStringLiteral("# How each corpus file reads; written by tests/formats/corpus_baseline_test.cpp.") };
    QStringList unknown;
    int compared = 0;
    for (const QString& name : corpusFiles(root)) {
        const Reading now = readingOf(root + '/' + name);
        lines << name + '\t' + now.value;
        if (!renderDir.isEmpty() && !now.picture.isNull()) {
            const QString png = renderDir + '/' + QString(name).replace('/', '_') + ".png";
            QDir().mkpath(renderDir);
            now.picture.save(png, "PNG");
        }
        if (write)
            continue;
        if (!baseline.contains(name)) {
            unknown << name;
            continue;
        }
        ++compared;
        const QString& before = baseline[name];
        if (before == now.value)
            continue;
        QString why;
        if (before == "refused" || now.value == "refused")
            why = QStringLiteral("was %1, now %2").arg(before.left(20), now.value.left(20));
        else if (now.kind == Kind::Drawing)
            why = drawingDifference(before, now.value);
        else
            why = now.kind == Kind::Text ? QStringLiteral("text or formatting changed") : QStringLiteral("pixels changed (%1, was %2)").arg(now.value, before);
        EXPECT_TRUE(why.isEmpty()) << name.toStdString() << ": " << why.toStdString();
    }
    if (write) {
        QFile out(kBaselineFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        out.write(lines.join('\n').toUtf8() + '\n');
        return;
    }
    // New corpus files are reported, not failed: the baseline is written again to take them in.
    if (!unknown.isEmpty())
        std::cout << unknown.size() << " corpus files are not in the baseline, e.g. " << unknown.first().toStdString() << '\n';
    EXPECT_GT(compared, 150);
}
