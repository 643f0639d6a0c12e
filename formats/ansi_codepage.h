#pragma once
#include <QByteArray>
#include <QString>

// The 8-bit code page of the card file's short strings and of RTF without \ansicpg.
// It is windows-1252 unless the system names another ANSI code page.
QByteArray ansiCodePageName();
QString ansiToUnicode(const QByteArray& bytes);
QByteArray unicodeToAnsi(const QString& text);
