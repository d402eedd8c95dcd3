/*
 * Resets a history detail line edit to plain text; the text, both address properties, font, colour
 * and cursor are reset together so no link look remains.
 */
#include "ui/shell/reads/HistoryDetailField.h"

#include <QLineEdit>
#include <QUrl>

void EmptyHistoryDetailField(QLineEdit &field)
{
    field.clear();
    field.setProperty("bHasUrlAtTxt", false);
    field.setProperty("sAddress", QUrl());
    QFont font = field.font();
    font.setBold(true);
    font.setUnderline(false);
    field.setFont(font);
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, QColor(Qt::black));
    field.setPalette(palette);
    field.setCursor(Qt::IBeamCursor);
}
