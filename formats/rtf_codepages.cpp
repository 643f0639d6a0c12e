#include "formats/rtf_codepages.h"

#include <QStringDecoder>

int rtfCharsetCodePage(int charset)
{
    switch (charset) {
    case 0: return 1252;     // ANSI
    case 77: return 10000;   // Macintosh Roman
    case 78: return 10001;   // Macintosh Japanese
    case 79: return 10003;   // Macintosh Korean
    case 80: return 10008;   // Macintosh Simplified Chinese
    case 81: return 10002;   // Macintosh Traditional Chinese
    case 86: return 10006;   // Macintosh Greek
    case 87: return 10081;   // Macintosh Turkish
    case 88: return 10021;   // Macintosh Thai
    case 89: return 10029;   // Macintosh Central European
    case 90: return 10007;   // Macintosh Cyrillic
    case 128: return 932;    // Shift JIS
    case 129: return 949;    // Hangul
    case 134: return 936;    // GB2312 / GBK
    case 136: return 950;    // Big5
    case 161: return 1253;   // Greek
    case 162: return 1254;   // Turkish
    case 163: return 1258;   // Vietnamese
    case 177: return 1255;   // Hebrew
    case 178: return 1256;   // Arabic
    case 186: return 1257;   // Baltic
    case 204: return 1251;   // Cyrillic
    case 222: return 874;    // Thai
    case 238: return 1250;   // Eastern European
    case 254: return 437;    // PC 437
    case 255: return 850;    // OEM
    default: return 0;
    }
}

QByteArray rtfCodePageName(int codePage)
{
    QByteArray name;
    switch (codePage) {
    case 10000: name = "macintosh"; break;
    // The Macintosh CJK code pages are the Windows ones with few differences.
    case 10001: name = "Shift_JIS"; break;
    case 10002: name = "Big5"; break;
    case 10003: name = "EUC-KR"; break;
    case 10008: name = "GB2312"; break;
    case 10021: name = "windows-874"; break;
    case 65001: name = "UTF-8"; break;
    case 437:
    case 850:
    case 852:
    case 866: name = "IBM" + QByteArray::number(codePage); break;
    case 932: name = "Shift_JIS"; break;
    case 936: name = "GBK"; break;
    case 950: name = "Big5"; break;
    default:
        if (codePage <= 0 || codePage > 65535)
            return {};
        name = "windows-" + QByteArray::number(codePage);
        break;
    }
    if (!QStringDecoder(name.constData()).isValid())
        return {};
    return name;
}
