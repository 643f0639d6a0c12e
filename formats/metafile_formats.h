#pragma once
// Record interpreters of the two metafile formats (used by MetafilePlayer).

#include "formats/metafile_dc.h"

#include <QByteArray>

#include <vector>

namespace metafile {

// Plays the WMF records at the given offsets; returns how many were skipped.
int playWmfRecords(DcPlayer& dc, const QByteArray& data, const std::vector<qint64>& records, int objectCount);
// Plays the EMF records at the given offsets; returns how many were skipped.
int playEmfRecords(DcPlayer& dc, const QByteArray& data, const std::vector<qint64>& records, int handleCount);

} // namespace metafile
