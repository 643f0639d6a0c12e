/*
 * Process-wide set-up and file helpers for the fuzz targets. The application and the scratch
 * folder are made on first use and kept in function statics, and errors in the file helpers end in
 * fail(), which aborts.
 */
#include "fuzz_support.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void ensureApplication()
{
    // Never destroyed: libFuzzer leaves through exit(), after which Qt cannot
    // take its application down.
    static QGuiApplication* app = nullptr;
    if (app)
        return;
    // Set before the constructor, which picks the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = { name, nullptr };
    app = new QGuiApplication(argc, argv);
}

QString scratchFolder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        fail("no scratch folder", dir.errorString());
    return dir.path() + QLatin1Char('/');
}

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void writeFileOrAbort(const QString& fileName, const QByteArray& contents)
{
    QFile file(fileName);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        fail("cannot write a scratch file", fileName);
}

void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "FUZZ FINDING: %s\n%s\n", what, qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
