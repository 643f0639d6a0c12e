/*
 * Converts 8-bit text to and from QString, with both directions using the code page that
 * ansiCodePageName finds.
 */
#include "formats/ansi_codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QByteArray ansiCodePageName()
{
#ifdef Q_OS_WIN
    const QByteArray name = "windows-" + QByteArray::number(uint(GetACP()));
    // Qt may have no converter for the system's code page.
    if (QStringDecoder(name.constData()).isValid())
        return name;
#endif
    return QByteArrayLiteral("windows-1252");
}

QString ansiToUnicode(const QByteArray& bytes)
{
    QStringDecoder decoder(ansiCodePageName().constData());
    // Latin-1 differs from windows-1252 only in bytes 0x80 to 0x9F.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray unicodeToAnsi(const QString& text)
{
    QStringEncoder encoder(ansiCodePageName().constData());
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}
