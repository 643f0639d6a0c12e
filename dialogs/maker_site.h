#pragma once
#include <QString>

// The maker's web page, where more templates can be had. The new-card dialog
// shows it and opens it with the shell; change it here only.
inline QString makerWebSite()
{
    return QStringLiteral("https://www.quillocard.example/templates/");
}
