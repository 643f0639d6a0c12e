#pragma once
#include <QString>
#include <QStringList>

// Takes the user's cards out of a program folder that is about to go: every
// entry of MyCard/ moves into a new folder of the user's documents, named
// "Quillo Card Cards" or, when that name is taken, "Quillo Card Cards 2",
// "... 3" and so on. Nothing there is ever overwritten.
class CardMover {
public:
    static QString folderName();

    // Moves the entries of myCard into a new folder of documents (made when
    // missing). Nothing is done when myCard is not a folder (a link stays in
    // place) or holds nothing.
    void moveOut(const QString& myCard, const QString& documents);

    // The folder the cards went to; empty when none were moved.
    QString destination() const { return m_destination; }
    // The entries of MyCard/ that could not be moved, and why.
    QStringList notMoved() const { return m_notMoved; }
    QString reason() const { return m_reason; }

private:
    bool moveEntry(const QString& from, const QString& to);

    QString m_destination;
    QStringList m_notMoved;
    QString m_reason;
};
