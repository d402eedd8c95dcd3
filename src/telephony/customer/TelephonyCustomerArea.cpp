/*
 * Builds the customer area around the stack handed in: three pages on the left and a narrow column
 * of three checkable buttons on the right. A button's click closes the call panels, turns the
 * stack to the page of the same index and sets the checked marks again, so pages and buttons have
 * to be added in the same order. The browser page only lays out the address bar, its detach label
 * and the box for a browser; the move to a separate window and back goes through
 * frmExtendedBrowser. Once everything is built, the information and history panels are registered
 * as the current ones.
 */
#include "telephony/customer/TelephonyCustomerArea.h"

#include "core/util/Guard.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/PlainText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Fits the 40 wide buttons exactly: 5 of margin on the left, 40 of button and 5 on the right make
// 50.
constexpr int nCustomerSideBarWidth = 50;

// The look of a label of the browser bar as the pointer comes over it and leaves it.
class BrowserLabelHover : public QObject
{
public:
    BrowserLabelHover(QObject *parent, std::function<void(bool bOver)> hover) : QObject(parent), onHover(std::move(hover))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // One callback serves both events: it gets true on Enter and false on Leave.
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            onHover(event->type() == QEvent::Enter);
        // The event is passed on, not swallowed, so the label still handles it itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool bOver)> onHover;
};

// The detach picture drawn dark, for the pointer over it.
QPixmap DetachPictureLit()
{
    QPixmap lit = DetachPicture();
    QPainter painter(&lit);
    // SourceIn keeps the alpha of what is already painted and replaces its colour, so the fill
    // darkens the drawn shape and leaves the transparent ground transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(lit.rect(), QColor(0x22, 0x22, 0x22));
    return lit;
}

QWidget *BuildBrowserPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("tabTelephonyCustomerInfoBrowser"));
    auto *column = new QVBoxLayout(page);
    auto *bar = new QWidget(page);
    bar->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoBrowser"));
    bar->setFixedHeight(41);
    auto *row = new QHBoxLayout(bar);
    auto *address = new QLineEdit(QStringLiteral("about:blank"), bar);
    address->setObjectName(QStringLiteral("txtTelephonyCustomerInfoBrowser"));
    address->setReadOnly(true);
    row->addWidget(address);
    auto *extend = PlainText::Label(bar);
    extend->setObjectName(QStringLiteral("imgTelephonyCustomerInfoBrowserExtended"));
    extend->setPixmap(DetachPicture());
    extend->setCursor(Qt::PointingHandCursor);
    row->addWidget(extend);
    column->addWidget(bar);
    auto *browser = new QWidget(page);
    browser->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoMainBrowser"));
    auto *restore = PlainText::Label(browser);
    restore->setObjectName(QStringLiteral("lblTelephonyCustomerInfoBrowserRestore"));
    restore->setCursor(Qt::PointingHandCursor);
    // Hidden at first, since there is nothing to bring back until the browser has been detached.
    restore->hide();
    column->addWidget(browser, 1);
    // The page's browser moves to a window of its own and back.
    const auto handle = [](QLabel *label, std::function<void()> onClick, std::function<void(bool)> onHover) {
        ClickWatch::On(label, std::move(onClick));
        // The filter is a child of the label it watches, so it is deleted with the label its hover
        // callback points to.
        label->installEventFilter(new BrowserLabelHover(label, std::move(onHover)));
    };
    const auto detachHover = [extend](bool bOver) { extend->setPixmap(bOver ? DetachPictureLit() : DetachPicture()); };
    const auto restoreHover = [restore](bool bOver) { ShowRestoreLabelHover(*restore, bOver); };
    handle(extend, [address, extend, bar, restore, browser] {
        guarded(QStringLiteral("TfrmPrincipal.imgTelephonyCustomerInfoBrowserExtendedClick"), LOG_TYPE_APP,
                duringProcess(QStringLiteral("imgTelephonyCustomerInfoBrowserExtendedClick")), false, [&] {
                    // The browser is looked up at click time: first the one frmExtendedBrowser
                    // holds for this box, then a child of the box itself.
                    EmbeddedBrowser *web = frmExtendedBrowser().HeldBrowserOf(browser);
                    if (!web)
                        web = browser->findChild<EmbeddedBrowser *>();
                    frmExtendedBrowser().BrowserExtended(address, extend, bar, restore, web);
                    return true;
                });
    }, detachHover);
    handle(restore, [] { frmExtendedBrowser().imgBrowserRestoreClick(); }, restoreHover);
    return page;
}

} // namespace

QWidget *InstallTelephonyCustomerArea(QStackedWidget &pages)
{
    // The area takes the stack's present parent as its own before the row below takes the stack in
    // and reparents it to the area.
    auto *area = new QWidget(pages.parentWidget());
    area->setObjectName(QStringLiteral("pnlTelephonyCustomerArea"));
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *info = new TelephonyCustomerInfoPanel(&pages);
    auto *history = new TelephonyCustomerHistoryPanel(&pages);
    // The order of these calls gives the indexes the side buttons use: 0 information, 1 history, 2
    // browser.
    pages.addWidget(info);
    pages.addWidget(history);
    pages.addWidget(BuildBrowserPage(&pages));
    row->addWidget(&pages, 1);

    auto *side = new QWidget(area);
    side->setObjectName(QStringLiteral("pnlTelephonyCallInfoSideBar"));
    side->setFixedWidth(nCustomerSideBarWidth);
    side->setStyleSheet(QStringLiteral("#pnlTelephonyCallInfoSideBar { background:#F3F3F3; }"));
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(5, 10, 5, 10);
    const struct {
        const char *sName;
        QStyle::StandardPixmap tPixmap;
        const char *sHint;
    } vImages[] = {{"imgTelephonyCustomerInfo", QStyle::SP_FileDialogContentsView, "Dados do Cliente"},
                   {"imgTelephonyCustomerInfoHistory", QStyle::SP_FileDialogDetailedView, "Histórico"},
                   {"imgTelephonyCustomerInfoBrowser", QStyle::SP_DriveNetIcon, "Navegador"}};
    QList<QToolButton *> vButtons;
    for (int n = 0; n < 3; ++n) {
        auto *button = new QToolButton(side);
        button->setObjectName(QString::fromLatin1(vImages[n].sName));
        button->setIcon(side->style()->standardIcon(vImages[n].tPixmap));
        button->setIconSize(QSize(28, 28));
        button->setFixedSize(40, 40);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolTip(QString::fromUtf8(vImages[n].sHint));
        column->addWidget(button);
        vButtons.append(button);
    }
    column->addStretch(1);
    // The list of buttons is captured by copy because the local one ends with this function, while
    // the stack is captured by reference and has to exist for as long as the area does.
    for (int n = 0; n < 3; ++n)
        QObject::connect(vButtons[n], &QToolButton::clicked, area, [&pages, vButtons, n] {
            // A page of the customer takes the place of the panels opened over the tab.
            if (TelephonyTab *tab = CurrentTelephonyTab(); tab && tab->CallPanels())
                tab->CallPanels()->CloseAll();
            // The buttons are in no exclusive group, so a click toggles just the one clicked, and
            // a second click on the shown page's button would uncheck it. The loop sets all three:
            // n = 1 leaves them off, on, off.
            pages.setCurrentIndex(n);
            for (int m = 0; m < 3; ++m)
                vButtons[m]->setChecked(m == n);
        });
    vButtons[0]->setChecked(true);
    row->addWidget(side);

    SetCurrentCustomerInfoPanel(info);
    SetCurrentCustomerHistoryPanel(history);
    return area;
}
