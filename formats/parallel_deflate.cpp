#include "formats/parallel_deflate.h"

#include <QThread>

#include <zlib.h>

#include <algorithm>

namespace {

// A raw deflate of data ending in a sync flush: not the stream's last block.
QByteArray deflateStrip(const QByteArray& data, int level)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // deflateBound leaves no room for the sync flush's empty block.
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size())) + 16), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int result = deflate(&z, Z_SYNC_FLUSH);
    const bool whole = result == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return whole ? out : QByteArray();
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
    while (m_pending.size() >= m_maxPending)
        writeFront();
    const int level = m_level;
    m_pending.push_back(std::async(std::launch::async, [makeStrip = std::move(makeStrip), level] {
        Piece piece;
        const QByteArray strip = makeStrip();
        piece.length = strip.size();
        piece.adler = adler32(1, reinterpret_cast<const Bytef*>(strip.constData()), uInt(strip.size()));
        piece.deflated = strip.isEmpty() ? QByteArray() : deflateStrip(strip, level);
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
        m_adler = adler32_combine(m_adler, piece.adler, z_off_t(piece.length));
        write(piece.deflated.constData(), piece.deflated.size());
    }
    return m_ok;
}

bool ParallelDeflate::finish()
{
    if (!m_started)
        add([] { return QByteArray(); });
    while (!m_pending.empty())
        writeFront();
    // An empty last block of fixed codes, then the Adler-32 of all the input.
    const char end[6] = {0x03, 0x00, char(m_adler >> 24), char(m_adler >> 16), char(m_adler >> 8), char(m_adler)};
    return write(end, 6);
}
