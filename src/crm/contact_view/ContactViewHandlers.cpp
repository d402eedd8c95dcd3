#include "crm/contact_view/ContactViewHandlers.h"

#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contact_view/ContactViewWidgets.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/EmbeddedBrowser.h"
#include "platform/ui/IndexedImage.h"
#include "platform/ui/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

using ContactViewWidgets::Tag;

const QColor clActive(Qt::black);
const QColor clInactive(0xCC, 0xCC, 0xCC);

bool ValidSlot(int nSlot)
{
    return nSlot >= 0 && nSlot < nContactViewSlots;
}

TContactsViewDynamic &Controls(int nSlot)
{
    return MyContactsViewControls.at(static_cast<std::size_t>(nSlot));
}

void Handler(const char *sName, const std::function<void()> &body)
{
    guarded(QStringLiteral("TfrmPrincipal.") + QString::fromLatin1(sName), LOG_TYPE_APP,
            duringProcess(QString::fromLatin1(sName)), false, [&] {
                body();
                return true;
            });
}

// Left clicks on a control without a click signal of its own (labels).
class ClickFilter : public QObject
{
public:
    ClickFilter(QWidget *control, std::function<void()> handler) : QObject(control), onClick(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            onClick();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick;
};

void OnClick(QWidget *control, std::function<void()> onClick)
{
    if (control)
        new ClickFilter(control, std::move(onClick));
}

void Colour(QLabel *label, const QColor &colour)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QWidget *SidePage(TContactsViewDynamic &c, int nPage)
{
    QWidget *pages[] = {c.tabContactsContactsViewMain,   c.tabContactsContactsViewHistory, c.events.tab,
                        c.tabContactsContactsViewContactsLink, c.indications.tab, c.datebook.tab,
                        c.orders.tab,                    c.tickets.tab};
    return nPage >= 0 && nPage < ContactViewHandlers::nSidePages ? pages[nPage] : nullptr;
}

// Typing in any value of the view marks the slot as changed: the save image
// comes on and the slot's strip picture shows the change.
void ValueChanged(const QObject *sender)
{
    Handler("txtContactsContactsViewMainGenericValueChange", [&] {
        const int nTag = Tag(sender);
        const int nSlot = nTag >= 100 ? nTag / 100 : nTag;
        if (!ValidSlot(nSlot))
            return;
        TViewDynamicState &state = MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)];
        if (!state.bUsed || state.bModified)
            return;
        state.bModified = true;
        if (IndexedImage *save = Controls(nSlot).imgActions[0])
            save->setEnabled(true);
        if (ValidateCRM)
            ValidateCRM->ContactUpdate_TabControlAsModified(nSlot);
    });
}

void WatchValues(TContactsViewDynamic &c)
{
    QWidget *roots[] = {c.pnlContactsContactsViewMain ? c.pnlContactsContactsViewMain->widget() : nullptr,
                        c.pnlContactsContactsViewCustom ? c.pnlContactsContactsViewCustom->widget() : nullptr};
    for (QWidget *root : roots) {
        if (!root)
            continue;
        for (QLineEdit *edit : root->findChildren<QLineEdit *>())
            QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { ValueChanged(edit); });
        for (QComboBox *combo : root->findChildren<QComboBox *>())
            if (!combo->objectName().contains(QLatin1String("DescChangeOpt")))
                QObject::connect(combo, &QComboBox::activated, combo, [combo] { ValueChanged(combo); });
        for (QPlainTextEdit *memo : root->findChildren<QPlainTextEdit *>())
            QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
                if (memo->hasFocus())
                    ValueChanged(memo);
            });
        for (QCheckBox *check : root->findChildren<QCheckBox *>())
            QObject::connect(check, &QCheckBox::clicked, check, [check] { ValueChanged(check); });
    }
}

void ShowHistorySheet(int nSlot, int nSheet)
{
    TContactsViewDynamic &c = Controls(nSlot);
    // Selector order: Timeline, call, chat, offline message, notes, NPS, ticket.
    QWidget *sheets[] = {c.tabContactsContactsViewHistoryService, c.historyGrids[1].tab, c.historyGrids[2].tab,
                         c.historyGrids[3].tab, c.historyGrids[0].tab, c.historyGrids[4].tab, c.historyGrids[5].tab};
    for (std::size_t k = 0; k < 7; ++k) {
        const bool bOn = static_cast<int>(k) == nSheet;
        Colour(c.lblHistory[k], bOn ? clActive : clInactive);
        if (c.pnlHistoryLine[k])
            c.pnlHistoryLine[k]->setVisible(bOn);
    }
    if (c.pgcContactsContactsViewHistory && sheets[nSheet])
        c.pgcContactsContactsViewHistory->setCurrentWidget(sheets[nSheet]);
}

void BindBrowser(TContactsViewDynamic &c)
{
    QPointer<QLineEdit> address = c.txtContactsContactsBrowser;
    QPointer<IndexedImage> extended = c.imgContactsContactsBrowserExtended;
    QPointer<QWidget> bar = c.pnlContactsContactsBrowser;
    QPointer<QLabel> restore = c.lblContactsContactsBrowserRestore;
    QPointer<EmbeddedBrowser> browser = c.webContactsContactsBrowser;
    QPointer<QWidget> main = c.pnlContactsContactsBrowserMain;
    QObject::connect(extended, &IndexedImage::clicked, extended, [=] {
        Handler("imgContactsContactsBrowserExtendedClick", [&] {
            frmExtendedBrowser().BrowserExtended(address, extended, bar, restore, browser);
        });
    });
    QObject::connect(c.imgContactsContactsBrowserClose, &IndexedImage::clicked, c.imgContactsContactsBrowserClose, [=] {
        Handler("imgContactsContactsBrowserCloseClick", [&] {
            const int nSlot = Tag(main);
            if (ValidSlot(nSlot)) {
                TContactsViewSlot &slot = MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(nSlot)];
                slot.bInsertingTicket = false;
                slot.bEditingTicket = false;
            }
            if (main && frmExtendedBrowser().HeldBrowserOf(main->findChild<QWidget *>()))
                frmExtendedBrowser().imgBrowserRestoreClick();
            if (main)
                main->hide();
        });
    });
    OnClick(restore, [] {
        Handler("lblTelephonyCustomerInfoBrowserRestoreClick", [] { frmExtendedBrowser().imgBrowserRestoreClick(); });
    });
}

} // namespace

namespace ContactViewHandlers {

void Bind(int nSlot, TContactsViewDynamic &c)
{
    for (int k = 0; k < nSidePages; ++k)
        if (IndexedImage *image = c.imgSide[static_cast<std::size_t>(k)])
            QObject::connect(image, &IndexedImage::clicked, image, [image, k] {
                Handler("imgContactsContactsViewMainClick", [&] { ShowSidePage(Tag(image), k); });
            });
    OnClick(c.lblContactsContactsViewMainInfo, [nSlot] {
        Handler("lblContactsContactsViewMainInfoClick", [&] { ShowMainSheet(nSlot, false); });
    });
    OnClick(c.lblContactsContactsViewMainCustom, [nSlot] {
        Handler("lblContactsContactsViewMainCustomClick", [&] { ShowMainSheet(nSlot, true); });
    });
    for (std::size_t k = 0; k < 7; ++k)
        OnClick(c.lblHistory[k], [nSlot, k] {
            Handler("lblContactsContactsViewHistoryClick", [&] { ShowHistorySheet(nSlot, static_cast<int>(k)); });
        });
    WatchValues(c);
    BindBrowser(c);
}

void ShowSidePage(int nSlot, int nPage)
{
    if (!ValidSlot(nSlot))
        return;
    TContactsViewDynamic &c = Controls(nSlot);
    QWidget *page = SidePage(c, nPage);
    if (c.pgcContactsContactsView && page)
        c.pgcContactsContactsView->setCurrentWidget(page);
}

int ShownSidePage(int nSlot)
{
    if (!ValidSlot(nSlot))
        return -1;
    TContactsViewDynamic &c = Controls(nSlot);
    if (!c.pgcContactsContactsView)
        return -1;
    for (int k = 0; k < nSidePages; ++k)
        if (SidePage(c, k) == c.pgcContactsContactsView->currentWidget())
            return k;
    return -1;
}

void ShowMainSheet(int nSlot, bool bCustom)
{
    if (!ValidSlot(nSlot))
        return;
    TContactsViewDynamic &c = Controls(nSlot);
    if (!c.pgcContactsContactsViewMain)
        return;
    c.pgcContactsContactsViewMain->setCurrentWidget(bCustom ? c.tabContactsContactsViewMainCustom
                                                            : c.tabContactsContactsViewMainInfo);
    Colour(c.lblContactsContactsViewMainInfo, bCustom ? clInactive : clActive);
    Colour(c.lblContactsContactsViewMainCustom, bCustom ? clActive : clInactive);
    c.pnlContactsContactsViewMainLineMain->setVisible(!bCustom);
    c.pnlContactsContactsViewMainLineCustom->setVisible(bCustom);
}

void InstallKeys(TfrmPrincipal &window)
{
    if (!window.Keys)
        return;
    TMainWindowKeyHooks &hooks = window.Keys->Hooks;
    hooks.ShownPages[TPageCycle::ContactsView] = [] {
        ContactsTab *tab = CurrentContactsTab();
        if (!tab)
            return TShownPage{};
        for (int n = 0; n < nContactViewSlots; ++n) {
            if (!MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(n)].bUsed || !tab->SlotShown(n))
                continue;
            const int nPage = ShownSidePage(n);
            return TShownPage{n, nPage < 0 ? QString() : QString::fromLatin1(vSidePages[nPage])};
        }
        return TShownPage{};
    };
    static const char *const clicks[nSidePages] = {
        "imgContactsContactsViewMainClick",     "imgContactsContactsViewHistoryClick",
        "imgContactsContactsViewEventsClick",   "imgContactsContactsViewContactsLinkClick",
        "imgContactsContactsViewIndicationsClick", "imgContactsContactsViewDatebookClick",
        "imgContactsContactsViewOrdersClick",   "imgContactsContactsViewTicketsClick"};
    for (int k = 0; k < nSidePages; ++k)
        hooks.SideBarImageClicks[QString::fromLatin1(clicks[k])] = [k](int nView) { ShowSidePage(nView, k); };
}

} // namespace ContactViewHandlers
