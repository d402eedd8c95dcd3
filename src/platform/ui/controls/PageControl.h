#pragma once

#include <QTabWidget>

#include <functional>

// A page control whose tab row may veto a change of page. Every change the
// user starts (a click or the wheel on the tab row, Ctrl+Tab, Ctrl+PgUp/PgDn,
// the arrow keys on a focused tab row) first asks OnChanging; code that sets
// the current page is never asked. Its tab row is nTabRowHeight high, so that
// a window can place it under another control.
class PageControl : public QTabWidget
{
public:
    static constexpr int nTabRowHeight = 24;

    explicit PageControl(QWidget *parent = nullptr);

    // Called with this page control as sender; bAllowChange starts true.
    std::function<void(QObject *sender, bool &bAllowChange)> OnChanging;

    bool ChangeAllowed();

    // A page stack whose pages the program alone switches (its tab row is
    // hidden) leaves Ctrl+Tab and Ctrl+PgUp/PgDn to the window.
    void SetKeyboardPaging(bool bOn) { bKeyboardPaging = bOn; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool bKeyboardPaging = true;
};
