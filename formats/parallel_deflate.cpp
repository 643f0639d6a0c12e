#include "formats/parallel_deflate.h"

#include <QThread>

#include <zlib.h>

#include <algorithm>

namespace {

// A raw deflate of data ending in a sync flush, not the stream's last block.
// zlib's output is a function of the input and the level alone. ISA-L's
// igzip, several times as fast, is not: for the same strip, now and then a
// process of its own writes other (valid) bytes, so the same picture would
// not always give the same file.
QByteArray deflateStrip(const QByteArray& data, int level)
{
    z_stream stream{};
    // A raw stream (no header of its own) with zlib's default window and memory.
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // Room for the worst case and the flush's empty block: one call does it all.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + 16, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_SYNC_FLUSH);
    const bool done = result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return done ? out : QByteArray();
}

} // namespace

ParallelDeflate::ParallelDeflate(Sink sink, int level, int threads)
    : m_sink(std::move(sink))
    , m_level(std::clamp(level, 1, 9))
    , m_maxPending(size_t(std::max(1, threads)) * 2)
{
}

ParallelDeflate::~ParallelDeflate()
{
    // Strips still queued are dropped unwritten, but their makers may use the caller's data, so
    // they have to end first.
    for (auto& piece : m_pending)
        piece.wait();
}

int ParallelDeflate::cores()
{
    return std::max(1, QThread::idealThreadCount());
}

bool ParallelDeflate::write(const char* data, qint64 size)
{
    if (m_ok && size > 0) {
        m_ok = m_sink(data, size);
        m_written += size;
    }
    return m_ok;
}

bool ParallelDeflate::add(StripMaker makeStrip)
{
    if (!m_started) {
        // CMF: deflate with a 32 K window; FLG: the level's hint, no dictionary.
        const char flag = m_level == 1 ? char(0x01) : m_level < 6 ? char(0x5E) : m_level == 6 ? char(0x9C) : char(0xDA);
        const char header[2] = {0x78, flag};
        write(header, 2);
        m_started = true;
    }
    // Bounds the memory held: with 4 threads, the ninth add() waits until the first strip is
    // written.
    while (m_pending.size() >= m_maxPending)
        writeFront();
    const int level = m_level;
    m_pending.push_back(std::async(std::launch::async, [makeStrip = std::move(makeStrip), level] {
        Piece piece;
        const QByteArray strip = makeStrip();
        piece.length = strip.size();
        piece.adler = adler32(1, reinterpret_cast<const Bytef*>(strip.constData()), uInt(strip.size()));
        piece.deflated = strip.isEmpty() ? QByteArray() : deflateStrip(strip, level);
        // A strip with bytes always deflates to something, so an empty result means failure;
        // length -1 carries that to writeFront().
        if (!strip.isEmpty() && piece.deflated.isEmpty())
            piece.length = -1;
        return piece;
    }));
    return m_ok;
}

bool ParallelDeflate::writeFront()
{
    Piece piece = m_pending.front().get();
    m_pending.pop_front();
    if (piece.length < 0)
        m_ok = false;
    if (piece.length > 0) {
        // The combination needs the strip's length before compression, and strips taken in stream
        // order.
        m_adler = adler32_combine(m_adler, piece.adler, z_off_t(piece.length));
        write(piece.deflated.constData(), piece.deflated.size());
    }
    return m_ok;
}

bool ParallelDeflate::finish()
{
    // Without any strip the header is still due; an empty one brings it and adds no data.
    if (!m_started)
        add([] { return QByteArray(); });
    while (!m_pending.empty())
        writeFront();
    // An empty last block of fixed codes, then the Adler-32 of all the input.
    const char end[6] = {0x03, 0x00, char(m_adler >> 24), char(m_adler >> 16), char(m_adler >> 8), char(m_adler)};
    return write(end, 6);
}
