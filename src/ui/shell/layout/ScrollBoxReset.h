#pragma once

#include <QString>

class QWidget;

// A page's layout shows the customer histories from their top: every scroll
// box below the page whose name starts with sNameStart (the chat positions'
// boxes carry their position after it) goes back to its top.
void ScrollBoxesToTop(const QWidget &page, const QString &sNameStart);
