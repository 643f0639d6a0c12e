#pragma once
// The record chain of the two metafile formats and their record interpreters
// (used by MetafilePlayer).

#include "formats/metafile_dc.h"
#include "formats/metafile_player.h"
#include "formats/metafile_records.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace metafile {

// The records of a file from its first record to its end-of-file record.
struct RecordChain {
    std::vector<RecordSpan> records; // the end-of-file record left out
    // Why the chain breaks before its end-of-file record ("a record runs past
    // the end of the file"); empty when it does not. The records before the
    // break are kept.
    QString damage;
};

// Walks the records from offset first: each must hold its own size and type,
// be of a possible size and lie within the file; an EMF holds one header.
RecordChain readRecordChain(const QByteArray& data, qint64 first, MetafilePlayer::Format format);

// Plays the records in order, each read only within its own size, through
// interpreter.play(const RecordReader&), which returns false for a record it
// does not understand. Such a record, one shorter than its fields say, and the
// records left once the player's drawing budget is spent count as skipped;
// returns how many were.
template <typename Interpreter>
int playRecords(DcPlayer& dc, const QByteArray& data, const std::vector<RecordSpan>& records, Interpreter& interpreter)
{
    int skipped = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (dc.budgetSpent()) {
            skipped += int(records.size() - i);
            break;
        }
        dc.chargeRecord();
        const RecordReader record(data.constData() + records[i].offset, records[i].size);
        try {
            if (!interpreter.play(record))
                ++skipped;
        } catch (const RecordTooShort&) {
            ++skipped;
        }
    }
    return skipped;
}

// Plays the WMF records; returns how many were skipped.
int playWmfRecords(DcPlayer& dc, const QByteArray& data, const std::vector<RecordSpan>& records, int objectCount);
// Plays the EMF records; returns how many were skipped.
int playEmfRecords(DcPlayer& dc, const QByteArray& data, const std::vector<RecordSpan>& records, int handleCount);

} // namespace metafile
