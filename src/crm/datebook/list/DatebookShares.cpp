/*
 * Draws a row of four widgets for each shared agenda and turns clicks on them into changes of the
 * share list, the views and the stored share. The row number ties it together: widget lists and
 * share list use the same index, so Build empties the old rows before it adds new ones and the
 * click code checks the index again. Colours are kept as three texts, packed into one number with
 * red in the low byte, and turned into a QColor for painting. A click changes the screen first and
 * stores the choice last.
 */
#include "crm/datebook/list/DatebookShares.h"

#include "core/records/ConfigListsCRM.h"
#include "core/util/Util.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "crm/datebook/views/DatebookViews.h"
#include "crm/datebook/tab/DatebookWidgets.h"
#include "crm/datebook/ValidateDatebook.h"
#include "platform/os/NestedLoop.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace DatebookShares {

using namespace DatebookWidgets;

namespace {

// Column numbers of vShare, which is read column first, then row. HABILITADO is the last, so a
// list larger than HABILITADO has all ten columns.
enum ShareColumn { EXTEN_COD = 0, EXTEN_DESC, SHARE_ID, VISUALIZAR, INSERIR, EDITAR, COLOR_R, COLOR_G, COLOR_B, HABILITADO };

// Gives a reference, so a write through it changes the configuration itself.
TDatebookShareConf &Shares()
{
    return MyDatebookConf.MyDatebookShareConf;
}

// A column or row outside the list gives an empty text instead of failing, so a short list can
// still be drawn.
QString Cell(int nColumn, int nRow)
{
    return Shares().vShare.value(nColumn).value(nRow);
}

// The colour is kept twice: in the style sheet for display, and in the "Colour" property, from
// which clrDatebookShareClick takes the chooser's starting colour.
void PaintBox(QToolButton *box, const QColor &colour)
{
    box->setProperty("Colour", colour);
    box->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #BBBBBB; }").arg(colour.name()));
}

} // namespace

long RowColour(const QString &sRed, const QString &sGreen, const QString &sBlue, long nFallback)
{
    bool bRed = false;
    bool bGreen = false;
    bool bBlue = false;
    const int nRed = sRed.trimmed().toInt(&bRed);
    const int nGreen = sGreen.trimmed().toInt(&bGreen);
    const int nBlue = sBlue.trimmed().toInt(&bBlue);
    // The number test comes before the sign test: "-1" beside "x" gives nFallback, not grey.
    if (!bRed || !bGreen || !bBlue)
        return nFallback;
    if (nRed < 0 || nGreen < 0 || nBlue < 0)
        return 0xDDDDDD;
    // For example "255", "128", "0" gives 255 + 256 * 128 + 0 = 33023. A value above 255 keeps its
    // low byte only: 300 counts as 44.
    return (nRed & 0xFF) + 256L * (nGreen & 0xFF) + 65536L * (nBlue & 0xFF);
}

void Build(DatebookTab &tab)
{
    // Makes a second call replace the rows instead of stacking new widgets over the old ones.
    Free(tab);
    QWidget *body = tab.pnlSharesBody;
    const int nBoxWidth = tab.pnlDatebookDatebookCalendarSelectUsers->width();
    TDatebookShareDynamic &rows = tab.MyDatebookShareDynamic;
    int nTop = 15;
    for (int i = 0; i < Shares().nTotalShare; ++i) {
        // An agenda the agent may not view still gets its row, but greyed, disabled and unchecked,
        // whatever HABILITADO holds.
        const bool bEnabled = TUtil::StrToBoolEx(Cell(VISUALIZAR, i));
        auto *check = new QCheckBox(body);
        check->setObjectName(QStringLiteral("chkDatebookShare%1").arg(i));
        check->setGeometry(10, nTop, 18, 18);
        check->setEnabled(bEnabled);
        check->setChecked(bEnabled && TUtil::StrToBoolEx(Cell(HABILITADO, i)));
        check->setProperty("Tag", i);
        // The row number is captured by value, and the check box is the context object, so the
        // connection ends when Free deletes it.
        QObject::connect(check, &QCheckBox::clicked, check, [i] { chkDatebookShareClick(i); });

        auto *box = new QToolButton(body);
        box->setObjectName(QStringLiteral("clrDatebookShare%1").arg(i));
        // Places follow from the widget to the left: the box starts at 2 * 10 + 18 = 38, and the
        // label at 38 + 20 + 10 = 68.
        box->setGeometry(2 * check->x() + check->width(), check->y() - 4, 20, 20);
        box->setEnabled(bEnabled);
        box->setAutoRaise(true);
        box->setProperty("Tag", i);
        box->setProperty("Hint", Cell(EXTEN_COD, i));
        PaintBox(box, Bgr(RowColour(Cell(COLOR_R, i), Cell(COLOR_G, i), Cell(COLOR_B, i), 0xDDDDDD)));
        QObject::connect(box, &QToolButton::clicked, box, [i] { clrDatebookShareClick(i); });

        const int nLabelLeft = box->x() + box->width() + 10;
        QLabel *label = Label(body, QStringLiteral("lblDatebookShare%1").arg(i), 8, false, bEnabled ? 0x000000 : 0x777777);
        label->setGeometry(nLabelLeft, check->y() - 2, nBoxWidth - nLabelLeft - 17, 22);
        label->setText(TUtil::FitTextToWidth(Cell(EXTEN_DESC, i), label->width() + 10));
        label->setToolTip(QLatin1Char('(') + Cell(EXTEN_COD, i) + QStringLiteral(") ") + Cell(EXTEN_DESC, i));
        label->setProperty("Tag", i);

        QWidget *separator = Panel(body, QStringLiteral("pnlDatebookShareSeparator%1").arg(i), 0xEEEEEE);
        separator->setGeometry(5, label->y() + label->height() + 8, nBoxWidth - 2 * 5 - 20, 2);
        separator->setProperty("Tag", i);
        // Children added to a parent that is already visible stay hidden until they are shown.
        for (QWidget *w : {static_cast<QWidget *>(check), static_cast<QWidget *>(box), static_cast<QWidget *>(label), separator})
            w->show();
        rows.chkDatebookShare.append(check);
        rows.clrDatebookShare.append(box);
        rows.lblDatebookShare.append(label);
        rows.pnlDatebookShareSeparator.append(separator);
        nTop += 47;
    }
    // The body grows with the rows so that a scroll area can reach the last: three rows give 15 +
    // 3 * 47 + 10 = 166.
    body->resize(nBoxWidth, nTop + 10);
}

void Free(DatebookTab &tab)
{
    TDatebookShareDynamic &rows = tab.MyDatebookShareDynamic;
    const auto free = [](auto &vControls) {
        for (auto &control : vControls)
            delete control.data();
    };
    free(rows.pnlDatebookShareSeparator);
    free(rows.lblDatebookShare);
    free(rows.clrDatebookShare);
    free(rows.chkDatebookShare);
    // Drops the pointers to the deleted widgets, so the next Build appends from index 0 again.
    rows = {};
}

void chkDatebookShareClick(int nRow)
{
    DatebookTabHandlers::Handler("chkDatebookShareClick", [&] {
        DatebookTab *tab = CurrentDatebookTab();
        // The column count is tested here because the write below indexes vShare directly, without
        // the range check that Cell has.
        if (!tab || nRow < 0 || nRow >= Shares().nTotalShare || Shares().vShare.size() <= HABILITADO)
            return;
        const bool bChecked = tab->MyDatebookShareDynamic.chkDatebookShare.value(nRow)->isChecked();
        // Set before the refresh, so that whatever the refresh reads from the share list is
        // already the new choice.
        Shares().vShare[HABILITADO][nRow] = bChecked ? QStringLiteral("True") : QStringLiteral("False");
        DatebookTabHandlers::imgDatebookDatebookListRefreshClick();
        TValidateDatebook::UpdateDatebookShareUser(Cell(SHARE_ID, nRow), bChecked);
    });
}

void clrDatebookShareClick(int nRow)
{
    DatebookTab *tab = CurrentDatebookTab();
    const QToolButton *box = tab ? tab->MyDatebookShareDynamic.clrDatebookShare.value(nRow).data() : nullptr;
    if (!box)
        return;
    // The chooser belongs to the window, not to the row: the rows may be
    // built again while it is open, and the colour then goes to the same
    // share only.
    const QString sShareID = Cell(SHARE_ID, nRow);
    QColorDialog dialog(box->property("Colour").value<QColor>(), box->window());
    // Hiding the dialog ends exec() without acceptance, so a dismissed chooser changes nothing.
    const NestedLoop loop([&dialog] { dialog.hide(); });
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return;
    // Other events run while the chooser is open, so the list may be shorter or reordered by now;
    // the same index must still hold the same share.
    if (nRow >= Shares().nTotalShare || Cell(SHARE_ID, nRow) != sShareID)
        return;
    clrDatebookShareChange(nRow, ToBgr(dialog.selectedColor()));
}

void clrDatebookShareChange(int nRow, long nColour)
{
    DatebookTabHandlers::Handler("clrDatebookShareChange", [&] {
        DatebookTab *tab = CurrentDatebookTab();
        if (!tab || nRow < 0 || nRow >= Shares().nTotalShare)
            return;
        PaintBox(tab->MyDatebookShareDynamic.clrDatebookShare.value(nRow), Bgr(nColour));
        const DatebookViews::TFilter filter = DatebookViews::Filter(*tab);
        for (const TCRM_Datebook_List_OPT tType : {CRM_DATEBOOK_LIST_DAY, CRM_DATEBOOK_LIST_MONTH, CRM_DATEBOOK_LIST_REPORT})
            DatebookViews::DatebookBuildScheds(tType, MyDatebook.tCurrentDate, filter);
        // Unpacks the number RowColour describes: 33023 gives red 255, green 128 and blue 0.
        TValidateDatebook::UpdateDatebookShareColor(Cell(SHARE_ID, nRow), static_cast<int>(nColour & 0xFF),
                                                    static_cast<int>((nColour >> 8) & 0xFF),
                                                    static_cast<int>((nColour >> 16) & 0xFF));
    });
}

} // namespace DatebookShares
