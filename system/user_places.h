#pragma once
#include <QString>

// Where the designer keeps what it writes: the card folders (MyCard/) and the
// picture that Save As and Print render into (Temp.bmp). A program folder that
// this user can write, with a MyCard/ folder this user can write, keeps both
// as it always has (a per-user install, a portable copy, the build folder).
// Any other program folder (a system-wide install, the Debian package) is only
// read: the cards then live in the user's data folder and Temp.bmp in the
// user's cache folder. Templates and the help file are always read from the
// program folder. Folders are given ending in the native separator.
namespace UserPlaces {

// Whether the program folder keeps the cards and Temp.bmp.
bool inProgramFolder();

// The MyCard/ folder in use; the one in the user's data folder is made when
// missing.
QString myCardFolder();
// The Temp.bmp file in use; the user's cache folder is made when missing.
QString tempBitmapFile();
// Template/ in the program folder.
QString templateFolder();

}
