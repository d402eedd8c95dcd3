/*
 * Brings the customer side of the telephony tab to its resting state: the customer form, the
 * 360-view search and history rows, the inner tab bars, the icon strip and the browser. Controls
 * are found by name, and those that are missing are passed over. ClearSearchLists has to run
 * before the fixed items are filled in and Reset360View after that, because the latter appends the
 * classes and selects first entries. LayOutCustomerArea may fix the width of the customer panel,
 * from which BuildBrowserBlock sizes the address box, so it belongs before it.
 */
#include "telephony/tab/TelephonyTabDress.h"

#include "core/records/ConfigLists.h"
#include "core/records/LoginConf.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "telephony/customer/TelephonyCustomerTexts.h"
#include "telephony/tab/TelephonyTabFind.h"
#include "telephony/tab/TelephonyTabTexts.h"
#include "ui/texts/LayoutRules.h"
#include "ui/texts/TypeScale.h"
#include "ui/texts/WindowTextApplier.h"
#include "platform/ui/controls/PlainText.h"

#include <QComboBox>
#include <QAbstractButton>
#include <QBoxLayout>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace TelephonyTabDress {

// Visibility follows the agent's switches field by field, while the texts are cleared whether the
// field is shown or not, so nothing of an earlier customer stays in a hidden box.
void ResetCustomerForm(QWidget &tab, const TLoginConf &conf)
{
    const std::pair<const char *, bool> vRows[] = {
        {"DID", conf.bFoneExibirDDRAct},         {"Tel", conf.bFoneExibirTelefoneAct},
        {"Campaign", conf.bFoneExibirCampanhaAct}, {"MailingInfo", conf.bFoneExibirMailingAct},
        {"Cod", conf.bFoneExibirCodigoAct},       {"Order", conf.bFoneExibirPedidoAct},
        {"Name", conf.bFoneExibirNomeAct},        {"EMail", conf.bFoneExibirEMailAct},
        {"Document", conf.bFoneExibirDocumentoAct}, {"ExternalCod", conf.bFoneExibirCodigoExternoAct},
    };
    for (const auto &[sRow, bShown] : vRows) {
        const QString sName = QString::fromLatin1(sRow);
        SetShown(Find(tab, QStringLiteral("lblTelephonyCustomerInfo") + sName), bShown);
        // The phone's box is named after the number it holds.
        const QString sBox = sName == QStringLiteral("Tel") ? QStringLiteral("PhoneNumber") : sName;
        if (auto *box = Find<QLineEdit>(tab, QStringLiteral("txtTelephonyCustomerInfo") + sBox)) {
            box->clear();
            box->setVisible(bShown);
        }
    }
    if (auto *document = Find<QLineEdit>(tab, "txtTelephonyCustomerInfoDocument"))
        document->setMaxLength(14);
    // The NPS and custom sections are hidden whatever the agent's switches say; they have no entry
    // in the table above.
    for (const char *sNps : {"lblTelephonyCustomerInfoNPSTitle", "pnlTelephonyCustomerInfoNPSTitle",
                             "lblTelephonyCustomerNPSNote", "lblTelephonyCustomerNPSClass",
                             "lblTelephonyCustomerNPSSubClass1", "lblTelephonyCustomerNPSSubClass2",
                             "lblTelephonyCustomerNPSJustification", "txtTelephonyCustomerNPSNote",
                             "txtTelephonyCustomerNPSClass", "txtTelephonyCustomerNPSSubClass1",
                             "txtTelephonyCustomerNPSSubClass2", "memTelephonyCustomerNPSJustification",
                             "lblTelephonyCustomerInfoCustomTitle", "pnlTelephonyCustomerInfoCustomTitle"})
        SetShown(Find(tab, sNps), false);
    for (const QString &sButton : Names("cmdTelephonyCustomerInfo", {"MainEdit", "MainSave", "MainCancel",
                                                                     "CustomEdit", "CustomSave", "CustomCancel"}))
        if (auto *button = Find(tab, sButton)) {
            // The switch decides whether the edit, save and cancel buttons are seen; they start
            // disabled in either case.
            button->setEnabled(false);
            button->setVisible(conf.bFoneAtualizarAtendimento);
        }
}

void LayOutCustomerForm(QWidget &tab)
{
    auto *page = Find(tab, "pnlTelephonyCustomerInfoMain");
    auto *grid = page ? qobject_cast<QGridLayout *>(page->layout()) : nullptr;
    if (!grid)
        return;
    // The form's grid: 17 from the edges, labels in columns 0 and 2 with their
    // boxes 120 right of the label's left, and rows 37 apart; a row whose
    // controls are hidden takes no room. The right column's labels bring their
    // own indent from the left values (the customer panel's columns).
    constexpr int nMargin = 17;
    constexpr int nLabelToBox = 120;
    constexpr int nRowStep = 37;
    grid->setContentsMargins(nMargin, nMargin, nMargin, nMargin);
    grid->setHorizontalSpacing(0);
    // Spacing is what remains of the 37-pixel step after the box: a box 22 high leaves 15. The
    // maximum keeps it from going negative with a large font, where rows then stand further apart
    // than 37.
    if (const auto *box = Find<QLineEdit>(*page, "txtTelephonyCustomerInfoDID"))
        grid->setVerticalSpacing(std::max(0, nRowStep - box->sizeHint().height()));
    // The page margin already takes 17, so a first column of 103 starts the boxes at 120 from the
    // page's left edge. Column 2 has no margin before it and gets the full 120. Both are minimums,
    // and a wider label pushes its box to the right.
    grid->setColumnMinimumWidth(0, nLabelToBox - nMargin);
    grid->setColumnMinimumWidth(2, nLabelToBox);
}

namespace {

// The layout under a widget's parent that places it, if any.
QLayout *LayoutHolding(const QWidget &widget)
{
    const QWidget *parent = widget.parentWidget();
    QList<QLayout *> vLayouts{parent && parent->layout() ? parent->layout() : nullptr};
    // Searches level by level, since indexOf sees only the direct items of a layout and a widget
    // may sit in a nested one. Items that are widgets or spacers yield a null layout, which is
    // dropped when its turn comes.
    while (!vLayouts.isEmpty()) {
        QLayout *layout = vLayouts.takeFirst();
        if (!layout)
            continue;
        if (layout->indexOf(&widget) >= 0)
            return layout;
        for (int n = 0; n < layout->count(); ++n)
            vLayouts << layout->itemAt(n)->layout();
    }
    return nullptr;
}

} // namespace

// The gap between captions is made part of the captions themselves and the layout's own spacing is
// set to 0; otherwise the two would add up. A caption 50 wide takes 84 pixels.
void SpaceTabLabels(QWidget &tab, std::initializer_list<const char *> vLabels)
{
    // Each caption keeps 17 pixels on either side: the next caption stands its
    // width + 34 further and a selection line under it reaches 17 beyond its ends.
    constexpr int nSide = 17;
    for (const char *sLabel : vLabels) {
        auto *label = Find(tab, sLabel);
        QLayout *holder = label ? LayoutHolding(*label) : nullptr;
        if (!holder)
            continue;
        if (auto *stack = qobject_cast<QBoxLayout *>(holder); stack && stack->direction() == QBoxLayout::TopToBottom) {
            // The label stands over its own selection line: the pair is the bar's item.
            stack->setContentsMargins(0, 0, 0, 0);
            // From here on the holder is the layout of the bar, which places the widget around the
            // label and its line. It can be null when that widget is not in a layout, hence the
            // second check below.
            holder = LayoutHolding(*label->parentWidget());
        }
        if (holder)
            holder->setSpacing(0);
        // A label can carry the 17 pixels as contents margins. A button gets them through its
        // minimum width instead: its text width plus 34.
        if (auto *caption = qobject_cast<QLabel *>(label))
            caption->setContentsMargins(nSide, 0, nSide, 0);
        else if (auto *button = qobject_cast<QAbstractButton *>(label))
            button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 2 * nSide);
    }
}

// Reset360View adds the classes without clearing the list, so skipping this step would repeat them
// at the next login.
void ClearSearchLists(QWidget &tab)
{
    for (const QString &sList : Names("cboTelephonyCustomerInfoHistorySearch",
                                      {"ModuleTypeValue", "ClassValue", "SubClassValue", "FieldValue"}))
        if (auto *list = Find<QComboBox>(tab, sList))
            list->clear();
}

void Reset360View(QWidget &tab)
{
    for (const QString &sCounter : Names("lblTelephonyCustomerInfoHistory", {"Total", "Call", "Chat", "OfflineMessage"}))
        if (auto *counter = Find<QLabel>(tab, sCounter))
            counter->setText(QStringLiteral("0"));
    // Both ends of the search period are set to today, so the search starts out covering a single
    // day.
    for (const QString &sDate : Names("txtTelephonyCustomerInfoHistorySearch", {"DateBeginValue", "DateEndValue"}))
        if (auto *date = Find<QDateEdit>(tab, sDate))
            date->setDate(QDate::currentDate());
    if (auto *text = Find<QLineEdit>(tab, "txtTelephonyCustomerInfoHistorySearchValueValue"))
        text->clear();
    if (auto *classes = Find<QComboBox>(tab, "cboTelephonyCustomerInfoHistorySearchClassValue")) {
        const TClassificacaoConf &conf = MyClassificacaoConfForHistory;
        // Takes the first nTotalClassificacao entries of column 2 and lists each distinct name
        // once. If that column is absent, value returns an empty list and nothing is added.
        classes->addItems(LayoutRules::DistinctTrimmed(conf.vClassificacao.value(2).mid(0, conf.nTotalClassificacao)));
        classes->setCurrentIndex(0);
    }
    for (const QString &sList : Names("cboTelephonyCustomerInfoHistorySearch", {"ModuleTypeValue", "SubClassValue"}))
        if (auto *list = Find<QComboBox>(tab, sList))
            list->setCurrentIndex(0);
    if (auto *add = Find<QLabel>(tab, "lnkTelephonyCustomerInfoHistorySearchFieldAdd")) {
        // The link's caption is its visible text; the anchor around it makes it a link.
        add->setText(QStringLiteral("<a href=\"#add\">") + add->text().toHtmlEscaped() + QStringLiteral("</a>"));
        add->setTextFormat(Qt::RichText);
    }

    auto *data = Find(tab, "pnlTelephonyCustomerInfoHistoryTimelineDataMain");
    if (!data)
        return;
    // Row n starts at 17 + 37 * n, so the last one, row 39, starts at 1460.
    int nTop = 17;
    QWidget *lastBox = nullptr;
    for (int n = 0; n < 40; ++n) {
        const QString sRow = QString::number(n);
        auto *label = Reused<QLabel>(*data, QStringLiteral("lblHistoryField_") + sRow, [data] { return PlainText::Label(data); });
        // Rows 0 to 19 have captions of their own; the others are numbered from 1, so row 20 gets
        // number 1 and row 39 number 20. The caption table needs at least 20 entries.
        label->setText(n < 20 ? Tr(untTelephonyCustomerTexts::HISTORY_FIELD_CAPTIONS[static_cast<std::size_t>(n)])
                              : Tr(untTelephonyCustomerTexts::FIELD_N) + QStringLiteral(" ")
                                    + QString::number(n - 19));
        label->setGeometry(17, nTop, 100, label->sizeHint().height());
        label->setProperty("Tag", n);
        WindowTextApplier::SetStyle(*label, TypeScale::FormLabel);
        label->show();
        auto *box = Reused<QLineEdit>(*data, QStringLiteral("txtHistoryField_") + sRow, [data] { return new QLineEdit(data); });
        box->clear();
        box->setReadOnly(true);
        // The box fills the panel up to a 17-pixel margin but never drops below 100: a panel 500
        // wide gives 363, one 200 wide would give 63 and gets 100.
        box->setGeometry(120, nTop - 5, std::max(100, data->width() - 120 - 17), box->sizeHint().height());
        box->setProperty("Tag", n);
        // Rows are reused between logins, so the mark left by an earlier text has to be reset
        // along with the text.
        box->setProperty("bHasUrlAtTxt", false);
        WindowTextApplier::SetStyle(*box, TypeScale::ValueBox);
        box->show();
        lastBox = box;
        nTop += 37;
    }
    // The height follows the last box so that all forty rows fit: with boxes 22 high it is 1455 +
    // 22 + 17 = 1494. The width is left as it was.
    data->resize(data->width(), lastBox->y() + lastBox->height() + 17);
}

// The address line and the browser are handled independently, so a missing address box does not
// keep the browser from being set up.
void BuildBrowserBlock(QWidget &tab, bool bHasEdgeBrowser)
{
    auto *address = Find<QLineEdit>(tab, "txtTelephonyCustomerInfoBrowser");
    const auto *area = Find(tab, "pnlTelephonyCustomerInfo");
    auto *maximise = Find(tab, "imgTelephonyCustomerInfoBrowserExtended");
    if (address) {
        // The three gaps of 7 lie left of the box, between box and image, and right of the image.
        // In an area 600 wide with an image of 24 the box gets 600 - 21 - 24 = 555, and the image
        // starts at 569.
        address->setGeometry(7, 7, (area ? area->width() : address->width()) - 3 * 7 - (maximise ? maximise->width() : 0),
                             address->height());
        WindowTextApplier::SetStyle(*address, {8, TTextStyle::Regular, TypeScale::clMuted});
        address->setText(QStringLiteral("about:blank"));
        address->setReadOnly(true);
        address->setEnabled(true);
        address->show();
        if (maximise)
            maximise->move(address->x() + address->width() + 7, address->y());
        if (auto *bar = Find(tab, "pnlTelephonyCustomerInfoBrowser"))
            bar->resize(bar->width(), address->height() + 2 * address->y());
    }
    auto *panel = Find(tab, "pnlTelephonyCustomerInfoMainBrowser");
    if (!panel)
        return;
    if (auto *restore = Find<QLabel>(*panel, "lblTelephonyCustomerInfoBrowserRestore")) {
        // The label has to take the size of its text first, because the centring below uses its
        // width and height.
        restore->adjustSize();
        restore->move(LayoutRules::CentredLeft(panel->width(), restore->width()),
                     LayoutRules::CentredLeft(panel->height(), restore->height()));
        restore->hide();
    }
    panel->show();
    // The browser is created once and then found again by its type, as its object name depends on
    // the engine. The engine is chosen at creation.
    auto *browser = panel->findChild<EmbeddedBrowser *>();
    if (!browser)
        browser = new EmbeddedBrowser(panel, bHasEdgeBrowser ? EmbeddedBrowser::Engine::Modern
                                                             : EmbeddedBrowser::Engine::Text);
    browser->setObjectName(bHasEdgeBrowser ? QStringLiteral("webTelephonyCustomerInfoBrowserEdge")
                                           : QStringLiteral("webTelephonyCustomerInfoBrowserOld"));
    browser->setProperty("Tag", bHasEdgeBrowser ? 0 : 1);
    browser->setFocusPolicy(Qt::NoFocus);
    browser->Navigate(QStringLiteral("about:blank"));
}

// Positions are fixed slots: the running left or top advances even when a control is missing, so
// the others keep their places. Controls that PlacedByHand does not report are left where they
// are.
void LayOutCustomerArea(QWidget &tab)
{
    // The side images get the tops 5, 55 and 105.
    int nTop = 5;
    for (const char *sSide : {"imgTelephonyCustomerInfo", "imgTelephonyCustomerInfoHistory", "imgTelephonyCustomerInfoBrowser"}) {
        if (auto *side = Find(tab, sSide); side && WindowTextApplier::PlacedByHand(*side))
            side->move(0, nTop);
        nTop += 50;
    }
    auto *header = Find(tab, "pnlTelephonyCustomerInfo");
    if (!header)
        return;
    // The four call-type images get the lefts 17, 61, 105 and 149.
    int nLeft = 17;
    for (const char *sType : {"CallTypeOutgoing", "CallTypePreview", "CallTypeIncoming", "CallTypeDialer"}) {
        if (auto *type = Find(*header, QStringLiteral("imgTelephonyCustomerInfo") + QString::fromLatin1(sType));
            type && WindowTextApplier::PlacedByHand(*type))
            type->move(nLeft, 19);
        nLeft += 44;
    }
    // The contact, lead and integrator icons follow the 2-pixel separator at the left of their own strip.
    nLeft = 2 + 10;
    QWidget *last = nullptr;
    for (const char *sIcon : {"Contact", "Lead", "Integrator"}) {
        if (auto *icon = Find(*header, QStringLiteral("imgTelephonyCustomerInfo") + QString::fromLatin1(sIcon))) {
            if (WindowTextApplier::PlacedByHand(*icon))
                icon->move(nLeft, 13);
            icon->setEnabled(false);
            // Remembers the last icon that exists, so the panel's width below still works out when
            // the form lacks the integrator icon.
            last = icon;
        }
        nLeft += 44;
    }
    // The icon's right edge is converted from its strip to the panel; Qt's right is the last pixel
    // inside, hence the + 1 before the 17 of margin. An icon at 100, 32 wide, in a strip starting
    // at 200 gives 331 + 1 + 17 = 349.
    if (last && WindowTextApplier::PlacedByHand(*last))
        header->setFixedWidth(last->parentWidget()->mapTo(header, last->geometry().topRight()).x() + 1 + 17);
}

} // namespace TelephonyTabDress
