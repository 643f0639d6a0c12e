#pragma once
#include "editor/recent_cards_writer.h"

#include <QMenu>

#include <functional>

// The Open button's menu of recent cards (RecentCards), built afresh each
// time it shows: "1 Grandma" and so on, the folder as the item's hint. A card
// picked that is no longer there is taken off the list, with a message;
// any other is handed to open.
class RecentCardsMenu : public QMenu {
    Q_OBJECT
public:
    RecentCardsMenu(QWidget* parent, std::function<void(const QString& folder)> open);

    // The card of folder was opened, created or saved: it goes first, in the
    // user's settings a moment later (RecentCardsWriter). The first settings
    // write that fails is reported, later ones are not, so that a read-only
    // store does not interrupt every open.
    void cardUsed(const QString& folder);

    // Writes the cards used and not yet written now (at the window's close).
    void writePending();

    // The text shown while the list is empty.
    static QString emptyText();

private:
    void rebuild();
    void pick(const QString& folder);
    void reportFailure(const QString& error);

    std::function<void(const QString&)> m_open;
    RecentCardsWriter m_writer;
    bool m_failureShown = false;
};
