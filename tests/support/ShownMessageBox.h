#pragma once

#include <QApplication>
#include <QMessageBox>

// The message box the program shows now, if any: the one a test answers.
inline QMessageBox *ShownMessageBox()
{
    for (QWidget *shown : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(shown); box && box->isVisible())
            return box;
    return nullptr;
}
