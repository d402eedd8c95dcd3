#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

#include <functional>

// A target list of the transfer, spy and conference panels: it tells its
// owner just before it opens, so the owner can refill it first.
class TargetCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    // Any key opens the closed list first (transfer and spy lists).
    bool bOpensOnAnyKey = false;
    // Typed characters change nothing (the conference rooms).
    bool bIgnoresTyping = false;

    void showPopup() override
    {
        if (onDropDown)
            onDropDown();
        QComboBox::showPopup();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (bIgnoresTyping && !event->text().isEmpty() && event->text().front().isPrint()) {
            event->accept();
            return;
        }
        if (bOpensOnAnyKey && !view()->isVisible())
            showPopup();
        QComboBox::keyPressEvent(event);
    }
};
