/*
 * Reads RTF into a fresh QTextDocument and looks up the formatting at a given text, so that tests
 * can compare plain values. Unset families and brushes come back as an empty string or an invalid
 * colour.
 */
#pragma once
#include "formats/rtf_reader.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

inline std::unique_ptr<QTextDocument> readRtf(const QByteArray& rtf)
{
    auto document = std::make_unique<QTextDocument>();
    RtfReader::read(rtf, document.get());
    return document;
}

// The format of the first character of the first occurrence of text; fails the
// test when the text is missing.
inline QTextCharFormat formatOf(const QTextDocument& document, const QString& text)
{
    const QTextCursor found = document.find(text, 0, QTextDocument::FindCaseSensitively);
    EXPECT_FALSE(found.isNull()) << "missing: " << text.toStdString();
    // EXPECT_FALSE records the failure but does not return, so a null cursor has to be caught here
    // as well.
    if (found.isNull())
        return {};
    QTextCursor at(found.block());
    // charFormat() describes the character before the cursor, so the first character needs a
    // position one past the start.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

inline QTextBlockFormat blockFormatOf(const QTextDocument& document, const QString& text)
{
    const QTextCursor found = document.find(text, 0, QTextDocument::FindCaseSensitively);
    EXPECT_FALSE(found.isNull()) << "missing: " << text.toStdString();
    return found.isNull() ? QTextBlockFormat() : found.blockFormat();
}

inline QString familyOf(const QTextCharFormat& format)
{
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

inline QColor foregroundOf(const QTextCharFormat& format)
{
    // An unset brush still reports black; without this check it would equal text that was
    // explicitly coloured black.
    return format.foreground().style() == Qt::NoBrush ? QColor() : format.foreground().color();
}

inline QColor backgroundOf(const QTextCharFormat& format)
{
    return format.background().style() == Qt::NoBrush ? QColor() : format.background().color();
}
