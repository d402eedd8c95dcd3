#pragma once

#include <QComboBox>

#include <functional>

// A target list of the transfer, spy and conference panels: it tells its
// owner just before it opens, so the owner can refill it first.
class TargetCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;

    void showPopup() override
    {
        if (onDropDown)
            onDropDown();
        QComboBox::showPopup();
    }
};
