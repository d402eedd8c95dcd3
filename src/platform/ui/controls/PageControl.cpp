/*
 * Lets the OnChanging callback refuse a page change: the tab bar and the tab widget both ask
 * ChangeAllowed before handing input to Qt's own handlers, where the page would turn.
 */
#include "platform/ui/controls/PageControl.h"

#include <QKeyEvent>
#include <QTabBar>

namespace {

// Asks before any press, wheel turn or key, even one that would leave the page as it is, so
// OnChanging may run with no change following.
class VetoTabBar : public QTabBar
{
public:
    explicit VetoTabBar(PageControl *owner) : QTabBar(owner), pageControl(owner) {}

protected:
    QSize tabSizeHint(int nIndex) const override
    {
        return {QTabBar::tabSizeHint(nIndex).width(), PageControl::nTabRowHeight};
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (pageControl->ChangeAllowed())
            QTabBar::mousePressEvent(event);
    }

    void wheelEvent(QWheelEvent *event) override
    {
        if (pageControl->ChangeAllowed())
            QTabBar::wheelEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (pageControl->ChangeAllowed())
            QTabBar::keyPressEvent(event);
    }

private:
    PageControl *pageControl;
};

bool IsPageKey(const QKeyEvent *event)
{
    const bool bControl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return bControl;
    default: return false;
    }
}

} // namespace

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new VetoTabBar(this));
}

// With no callback set the change is allowed.
bool PageControl::ChangeAllowed()
{
    bool bAllowChange = true;
    if (OnChanging)
        OnChanging(this, bAllowChange);
    return bAllowChange;
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    if (IsPageKey(event) && !bKeyboardPaging) {
        // Ignored, the key goes on to the parent widget, which may have a use for it.
        event->ignore();
        return;
    }
    if (IsPageKey(event) && !ChangeAllowed()) {
        // A refused key is accepted instead, so it ends here and cannot turn a page in an outer
        // control.
        event->accept();
        return;
    }
    QTabWidget::keyPressEvent(event);
}
