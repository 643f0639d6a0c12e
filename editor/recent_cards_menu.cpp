/*
 * Turns the stored folders into menu items and a choice into an opened card. Before each showing,
 * aboutToShow runs rebuild(), which writes the pending uses, reads the list again and makes one
 * action per folder. A chosen action leads to pick(), which hands the folder to the callback or
 * takes it off the list. Failed writes of used cards, delayed or immediate, meet in
 * reportFailure().
 */
#include "editor/recent_cards_menu.h"

#include "card/card_folder.h"
#include "editor/recent_cards.h"
#include "system/program_folder.h"
#include "system/prompts.h"

#include <QDir>
#include <QFileInfo>

RecentCardsMenu::RecentCardsMenu(QWidget* parent, std::function<void(const QString& folder)> open)
    : QMenu(parent)
    , m_open(std::move(open))
{
    setObjectName(QStringLiteral("recentCardsMenu"));
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, &RecentCardsMenu::rebuild);
    connect(&m_writer, &RecentCardsWriter::writeFailed, this, &RecentCardsMenu::reportFailure);
}

void RecentCardsMenu::cardUsed(const QString& folder)
{
    m_writer.cardUsed(folder);
}

void RecentCardsMenu::writePending()
{
    QString error;
    if (!m_writer.writeNow(&error))
        reportFailure(error);
}

void RecentCardsMenu::reportFailure(const QString& error)
{
    if (m_failureShown)
        return;
    // Set before the message, so that a failure arriving while it is still open brings up no
    // second one.
    m_failureShown = true;
    prompts().message(error, QString(), Prompts::Icon::Warning);
}

QString RecentCardsMenu::emptyText()
{
    return tr("No recent cards");
}

void RecentCardsMenu::rebuild()
{
    clear();
    // Must come before the list is read, or a card used within the writer's delay would be missing
    // from the menu.
    writePending();
    const QStringList folders = RecentCards::folders();
    if (folders.isEmpty())
        addAction(emptyText())->setEnabled(false);
    for (int i = 0; i < folders.size(); ++i) {
        const QString& folder = folders.at(i);
        // "&1".."&9", then "1&0": each item has its own key.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        QString name = QDir(QDir::fromNativeSeparators(folder)).dirName();
        // A single & would mark the next character as the item's key and not be shown.
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = addAction(QStringLiteral("%1 %2").arg(number, name));
        action->setToolTip(folder);
        // The lambda copies the folder, as the list it refers to ends with this call.
        connect(action, &QAction::triggered, this, [this, folder] { pick(folder); });
    }
}

void RecentCardsMenu::pick(const QString& folder)
{
    if (QFileInfo(CardFolder::backgroundFile(withTrailingSeparator(folder))).isFile()) {
        m_open(folder);
        return;
    }
    // Pending uses go out first: one of this same folder, written after the removal, would put it
    // back on the list.
    writePending();
    QString error;
    RecentCards::remove(folder, &error);
    QString text = tr("The card \"%1\" is no longer there. It has been taken off the recent cards.").arg(folder);
    if (!error.isEmpty())
        text += QLatin1Char('\n') + error;
    prompts().message(text, QString(), Prompts::Icon::Warning);
}
