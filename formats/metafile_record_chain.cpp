#include "formats/metafile_formats.h"

#include <QCoreApplication>

namespace metafile {

RecordChain readRecordChain(const QByteArray& data, qint64 first, MetafilePlayer::Format format)
{
    const bool emf = format == MetafilePlayer::Format::Emf;
    // A WMF record starts with its size in 16-bit words and its function; an
    // EMF record with its type and its size in bytes, a multiple of 4.
    const qint64 headBytes = emf ? 8 : 6;
    const RecordReader r(data.constData(), data.size());
    RecordChain chain;
    for (qint64 pos = first; pos < data.size();) {
        if (!r.has(pos, headBytes)) {
            chain.damage = QCoreApplication::translate("MetafilePlayer", "its last record is cut short");
            break;
        }
        const qint64 size = emf ? qint64(r.u32(pos + 4)) : qint64(r.u32(pos)) * 2;
        const bool endOfFile = emf ? EmfRecord(r.u32(pos)) == EmfRecord::Eof : WmfRecord(r.u16(pos + 4)) == WmfRecord::Eof;
        // A WMF's end-of-file record ends it whatever size it gives.
        if (endOfFile && !emf)
            break;
        if (size < headBytes || (emf && size % 4 != 0)) {
            chain.damage = QCoreApplication::translate("MetafilePlayer", "a record has an impossible size");
            break;
        }
        if (!r.has(pos, size)) {
            chain.damage = QCoreApplication::translate("MetafilePlayer", "a record runs past the end of the file");
            break;
        }
        if (endOfFile)
            break;
        if (emf && pos > first && EmfRecord(r.u32(pos)) == EmfRecord::Header) {
            chain.damage = QCoreApplication::translate("MetafilePlayer", "it holds a second header");
            break;
        }
        chain.records.push_back({ pos, size });
        pos += size;
    }
    return chain;
}

} // namespace metafile
