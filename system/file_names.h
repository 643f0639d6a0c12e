#pragma once
#include <QString>

// The folder part of a path, up to and including its last separator ('/' or '\').
QString folderPart(const QString& path);
// The file-name part of a path, after its last separator.
QString fileNamePart(const QString& path);
// The extension of the file-name part, from its last dot (dot included) as it
// is written; empty when the file name has no dot.
QString fileExtension(const QString& path);
// The text with only its ASCII letters in upper case ("ä" stays as it is).
QString asciiUpper(const QString& text);
// Trims leading and trailing blanks and control characters.
QString trimBlanksAndControls(const QString& text);
// Whether the name is one file's name and nothing more: not empty, not "." or
// "..", without a separator ('/' or '\') or a line break.
bool isPlainFileName(const QString& name);
// Whether a card name cannot become a folder name directly under MyCard: it
// holds a separator, a drive or a root, is made of dots and blanks only ("."
// and ".." and the names Windows trims to them), holds a control character
// (tab, line break) or a bidirectional formatting character (U+202E turns
// "gift\u202Egpj.exe" into what shows as "giftexe.jpg"), or is all blanks.
// The empty name is not refused here: it names MyCard itself, a name in use.
bool isUnusableCardName(const QString& name);
