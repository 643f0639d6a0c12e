#pragma once
// EMF+ records: the GDI+ drawing that Office and other programs store inside EMF
// comment records, played onto the painter of the EMF records around them.
//
// Spaces: world coordinates go through the world transform and the page
// transform (page unit and scale, at the resolution the EMF+ header gives) to
// device pixels of the reference device, the same device space as the EMF
// records; the EMF player's fixed transform takes them on to the painter. The
// clip is kept in device coordinates and always lies within the EMF player's
// painter clip.
//
// A dual file carries, after each comment of EMF+ records, plain EMF records that
// draw the same; EmfPlusPlayer reports per comment whether it drew everything it
// was asked to, so that the EMF interpreter can skip those records or draw them
// instead.

#include "formats/emf_plus_objects.h"
#include "formats/metafile_dc.h"
#include "formats/metafile_records.h"

#include <array>
#include <vector>

namespace metafile {

class EmfPlusPlayer {
public:
    explicit EmfPlusPlayer(DcPlayer& dc);

    struct Outcome {
        bool drew = false;   // a drawing record was played
        bool missed = false; // a record was not understood or was damaged
        bool getDc = false;  // the plain records that follow are to be drawn
    };

    // True when the data of a comment record (after its size field) starts with
    // the EMF+ identifier.
    static bool isEmfPlus(const RecordReader& comment);
    // Plays the EMF+ records of one EMR_COMMENT record.
    Outcome playComment(const RecordReader& comment);

private:
    struct State {
        QTransform world;
        int pageUnit = emfplus::kPixel;
        double pageScale = 1;
        bool clipped = false;
        QPainterPath clip; // device coordinates
    };
    // One partly read object, serialized across several records.
    struct PendingObject {
        int id = -1;
        int type = 0;
        quint32 total = 0;
        QByteArray data;
    };

    bool play(EmfPlusRecord record, quint16 flags, const RecordReader& r, Outcome& outcome);
    bool object(quint16 flags, const RecordReader& r);
    bool drawing(EmfPlusRecord record, quint16 flags, const RecordReader& r);
    bool text(EmfPlusRecord record, quint16 flags, const RecordReader& r);
    bool image(EmfPlusRecord record, quint16 flags, const RecordReader& r);
    bool drawMetafile(const QByteArray& data, const QRectF& source, const QTransform& toPainter);
    bool transformRecord(EmfPlusRecord record, quint16 flags, const RecordReader& r);
    bool clipRecord(EmfPlusRecord record, quint16 flags, const RecordReader& r);

    QTransform pageToDevice() const;
    QTransform worldToDevice() const { return m_state.world * pageToDevice(); }
    QTransform worldToPainter() const { return worldToDevice() * m_dc.deviceToPainter(); }
    void applyClip();
    void combineClip(const QPainterPath& device, int mode);

    // The brush of a record: a colour when the S flag (0x8000) is set, else an object.
    bool brushOf(quint16 flags, quint32 id, emfplus::PlusBrush& out) const;
    const emfplus::PlusObject* objectOf(quint32 id, emfplus::PlusObject::Kind kind) const;
    void fill(QPainterPath world, const emfplus::PlusBrush& brush);
    void stroke(const QPainterPath& world, const emfplus::PlusPen& pen);
    double fontSizeInWorld(const emfplus::PlusFont& font) const;

    DcPlayer& m_dc;
    QPainter& m_painter;
    State m_state;
    std::vector<std::pair<quint32, State>> m_saved; // Save and BeginContainer, by stack index
    std::array<emfplus::PlusObject, 64> m_objects;
    PendingObject m_pending;
    double m_dpiX = 96, m_dpiY = 96;
    bool m_clipApplied = false;
};

} // namespace metafile
