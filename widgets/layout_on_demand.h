#pragma once
#include <QObject>
#include <QPointer>

class QAbstractTextDocumentLayout;
class QTextDocument;

// Keeps the layout of a text document from laying out a long text in the
// background. Qt's document layout lays out what is asked of it (what a view
// paints, the cursor's place, a block's rectangle) and then goes on through
// the rest of the text in steps on a timer: for a text of many megabytes that
// takes seconds, and a layout taller than some 32 million pixels does not end
// for minutes. A text box shows its top only, so the rest waits until it is
// asked for (the cursor going there, the whole size asked for). The layout's
// timer goes on ticking; its ticks are dropped here.
class LayoutOnDemand : public QObject {
public:
    explicit LayoutOnDemand(QObject* parent = nullptr) : QObject(parent) {}

    // Holds back the layout of document from now on, and no longer the
    // layout followed before.
    void follow(QTextDocument* document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAbstractTextDocumentLayout> m_layout;
};
