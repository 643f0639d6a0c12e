// The picture reader on any bytes saved as a BMP, JPEG or icon file (the kind
// taken from the content's signature, BMP when it has none): a picture or a
// FileError.

#include "formats/picture_reader.h"
#include "fuzz_support.h"
#include "system/file_error.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

namespace {

const char* extensionFor(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8"))
        return "jpg";
    if (bytes.startsWith(QByteArray("\0\0\1\0", 4)))
        return "ico";
    return "bmp";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString fileName = fuzz::scratchFolder() + QStringLiteral("input.") + QLatin1String(extensionFor(bytes));
    fuzz::writeFileOrAbort(fileName, bytes);
    try {
        if (ReadPictureFile(fileName).isNull())
            fuzz::fail("a null picture without an error");
    } catch (const FileError&) {
    }
    return 0;
}
