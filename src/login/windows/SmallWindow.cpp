/*
 * Centres the window just before its first showing; later showings keep its place.
 */
#include "login/windows/SmallWindow.h"

#include "login/windows/SmallWindowLook.h"

void SmallWindow::setVisible(bool bVisible)
{
    if (bVisible && !bPlaced) {
        bPlaced = true;
        SmallWindowLook::CentreOnScreen(this);
    }
    QDialog::setVisible(bVisible);
}
