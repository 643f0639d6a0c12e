#pragma once
#include <QByteArray>

#include <deque>
#include <functional>
#include <future>

// Writes one zlib stream (RFC 1950) whose input comes in strips, each strip
// made and deflated on a worker thread while the next ones are under way, the
// results written in order: the cores share the compression of a large
// picture. Each strip is deflated on its own by zlib, whose bytes depend on
// nothing but the strip and the level, and ends on a byte boundary (a sync
// flush), so the stream is a little larger than one deflated in one go and
// inflates to the same bytes.
class ParallelDeflate {
public:
    // Writes bytes of the stream; false when they could not be written.
    using Sink = std::function<bool(const char* data, qint64 size)>;
    // Makes the bytes of one strip.
    using StripMaker = std::function<QByteArray()>;

    // zlib's level: 1 is the fastest, up to 9 slower and smaller; threads at least 1.
    ParallelDeflate(Sink sink, int level, int threads);
    ~ParallelDeflate();
    ParallelDeflate(const ParallelDeflate&) = delete;
    ParallelDeflate& operator=(const ParallelDeflate&) = delete;

    // Queues a strip: made and deflated on a worker, written in turn.
    // Returns false once a write has failed.
    bool add(StripMaker makeStrip);
    // Writes what is still queued and the stream's end. Returns false when
    // a write failed.
    bool finish();
    // The bytes of the stream written so far.
    qint64 size() const { return m_written; }

    // Threads worth using on this machine.
    static int cores();

private:
    struct Piece {
        QByteArray deflated;
        unsigned long adler = 1;
        qint64 length = 0;
    };
    bool writeFront();
    bool write(const char* data, qint64 size);

    Sink m_sink;
    int m_level;
    size_t m_maxPending;
    std::deque<std::future<Piece>> m_pending;
    unsigned long m_adler = 1;
    qint64 m_written = 0;
    bool m_ok = true;
    bool m_started = false;
};
