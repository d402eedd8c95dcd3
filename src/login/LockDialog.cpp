/*
 * Implements a dialog that stays open until its result is one of the codes given at construction,
 * plus two small helpers on the login and pause records. Escape is stopped twice, in keyPressEvent
 * and in the empty reject(), while closeEvent judges the other close requests by result().
 */
#include "login/LockDialog.h"

#include "core/records/Variables.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <stdexcept>

TLockDialog::TLockDialog(const char *sClass_, QList<int> vClosingResults_, QWidget *parent)
    : QDialog(parent), sClass(QString::fromLatin1(sClass_)), vClosingResults(std::move(vClosingResults_))
{
}

void TLockDialog::reject() {}

void TLockDialog::EnterActs(QLineEdit *field, std::function<void()> click)
{
    // One field and one action are kept, so a second call replaces the first pair.
    enterField = field;
    enterClick = std::move(click);
    field->installEventFilter(this);
}

bool TLockDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == enterField && event->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent *>(event)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            enterClick();
            // Consuming the key keeps the dialog from also pressing its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TLockDialog::closeEvent(QCloseEvent *event)
{
    // An allowed result must be set before the window is closed, otherwise the request is ignored.
    if (vClosingResults.contains(result()))
        event->accept();
    else
        event->ignore();
}

void TLockDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool IsTokenAuthMethod(const QString &sAuthMethod)
{
    const QString sMethod = sAuthMethod.toUpper();
    return sMethod == QLatin1StringView("BRIVALDVD") || sMethod == QLatin1StringView("KYTCOREV2");
}

int CurrentPauseCode()
{
    bool bNumber = false;
    // " 7 " gives 7, while an empty text or "7a" throws.
    const int nCode = MyAppControl.MyPauseControl.sPauseID.trimmed().toInt(&bNumber);
    if (!bNumber)
        throw std::invalid_argument("the pause code is not a number");
    return nCode;
}
