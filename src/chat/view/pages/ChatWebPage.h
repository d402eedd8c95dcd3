#pragma once

#include <QString>

// Hands a web page (http or https, as the browsers would load it) to the
// desktop's browser; anything else is refused and logged under sSender.
bool OpenChatWebPage(const QString &sSender, const QString &sAddress);
