#pragma once
// Shared by the fuzz targets: the Qt application that fonts and image plugins
// need, a scratch folder, and the entry points every target defines.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Makes the one QGuiApplication of the process on the offscreen platform
// (unless another platform is chosen), once.
void ensureApplication();

// A folder of this process for the files a target writes, ending in '/'.
QString scratchFolder();

QByteArray bytesOf(const uint8_t* data, size_t size);

// Writes a whole file; aborts when it cannot, since the target is then not
// testing what it should.
void writeFileOrAbort(const QString& fileName, const QByteArray& contents);

// Stops the process with a message: what libFuzzer and the runner report as
// a finding.
[[noreturn]] void fail(const char* what, const QString& detail = QString());

} // namespace fuzz
