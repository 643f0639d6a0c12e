// The RTF reader on any bytes: a document or a FileError, nothing else.

#include "formats/rtf_reader.h"
#include "fuzz_support.h"
#include "system/file_error.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument document;
    try {
        RtfReader::read(fuzz::bytesOf(data, size), &document);
    } catch (const FileError&) {
    }
    return 0;
}
