/*
 * Turns a card folder's path, with native or forward slashes and with or without a trailing one,
 * into the window's title.
 */
#include "editor/card_title.h"

#include <QDir>

namespace CardTitle {

QString of(const QString& cardFolder, const QString& caption)
{
    if (cardFolder.isEmpty())
        return caption;
    const QString name = QDir(QDir::fromNativeSeparators(cardFolder)).dirName();
    return name + QStringLiteral("[*] - ") + caption;
}

}
