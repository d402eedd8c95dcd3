// The lead view's phone rows as the agent changes them: rows added and
// removed before the save stores them, the numbers typed, the dial images.

#include "crm/leads/view/LeadViewPage.h"

#include "core/records/Variables.h"
#include "crm/leads/view/LeadViewDial.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "platform/ui/look/IndexedImage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Only digits and backspace reach a phone edit; keys that type nothing else
// (arrows, delete) pass too. A digit typed with the cursor past the number
// (a click right of it, or the cursor left at the end of the empty mask)
// goes after the number's last digit: the mask has no room at its end.
class DigitKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QString sText = static_cast<QKeyEvent *>(event)->text();
        if (sText.isEmpty())
            return false;
        const QChar c = sText.front();
        const bool bDigit = sText.size() == 1 && c >= u'0' && c <= u'9';
        if (bDigit)
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                KeepCursorInTheNumber(*edit);
        return !(bDigit || (sText.size() == 1 && c == u'\b'));
    }

private:
    // The cursor must land on a blank: put on a bracket or dash, Qt moves it
    // back onto the last digit, which the next one would overwrite.
    static void KeepCursorInTheNumber(QLineEdit &edit)
    {
        const QString sShown = edit.displayText();
        qsizetype nEnd = sShown.size();
        while (nEnd > 0 && !sShown[nEnd - 1].isDigit())
            --nEnd;
        if (edit.cursorPosition() <= nEnd)
            return;
        while (nEnd < sShown.size() && sShown[nEnd] != u' ' && !sShown[nEnd].isDigit())
            ++nEnd;
        edit.setCursorPosition(static_cast<int>(nEnd));
    }
};

int PhoneRowSlot(const TLeadPhoneRow &row)
{
    return row.lblLeadsLeadsViewMainInfoPhoneDesc->property("Tag").toInt();
}

// A slot as an added row starts: dialable, never dialled, empty.
void ClearSlot(TLeadsViewDynamic &view, int nSlot)
{
    const auto k = static_cast<std::size_t>(nSlot);
    view.bPhoneActive[k] = true;
    view.nPhoneRetry[k] = 0;
    for (auto *texts : {&view.sPhoneDesc, &view.sPhoneValue, &view.sPhoneLastDialDate, &view.sClassID,
                        &view.sClassDesc, &view.sSubClassID, &view.sSubClassDesc})
        (*texts)[k].clear();
}

// Slot nTo takes what the view knows of slot nFrom's phone; bPhoneInUse stays.
void MoveSlot(TLeadsViewDynamic &view, int nTo, int nFrom)
{
    const auto t = static_cast<std::size_t>(nTo);
    const auto f = static_cast<std::size_t>(nFrom);
    view.bPhoneActive[t] = view.bPhoneActive[f];
    view.nPhoneRetry[t] = view.nPhoneRetry[f];
    for (auto *texts : {&view.sPhoneDesc, &view.sPhoneValue, &view.sPhoneLastDialDate, &view.sClassID,
                        &view.sClassDesc, &view.sSubClassID, &view.sSubClassDesc})
        (*texts)[t] = (*texts)[f];
}

} // namespace

void LeadViewPage::ConnectPhoneRow(const TLeadPhoneRow &row)
{
    QLineEdit *edit = row.txtLeadsLeadsViewMainInfoPhoneValue;
    auto *keys = findChild<DigitKeys *>(QStringLiteral("phoneDigitKeys"));
    if (!keys) {
        keys = new DigitKeys(this);
        keys->setObjectName(QStringLiteral("phoneDigitKeys"));
    }
    edit->installEventFilter(keys);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { PhoneTextChanged(edit); });
    IndexedImage *dial = row.imgLeadsLeadsViewMainInfoPhoneExecute;
    connect(dial, &IndexedImage::clicked, this, [dial] { LeadViewDial::imgLeadsLeadsViewMainInfoPhoneExecuteClick(dial); });
    dial->installEventFilter(this);
    QLabel *remove = row.lnkLeadsLeadsViewMainInfoPhoneDel;
    connect(remove, &QLabel::linkActivated, this, [this, remove] { RemovePhoneRow(PhoneRowOf(remove)); });
}

int LeadViewPage::PhoneRowOf(const QObject *control) const
{
    for (std::size_t n = 0; n < vPhoneRows.size(); ++n) {
        const TLeadPhoneRow &row = vPhoneRows[n];
        if (control == row.lblLeadsLeadsViewMainInfoPhoneDesc || control == row.txtLeadsLeadsViewMainInfoPhoneValue ||
            control == row.imgLeadsLeadsViewMainInfoPhoneExecute || control == row.lnkLeadsLeadsViewMainInfoPhoneDel)
            return static_cast<int>(n);
    }
    return -1;
}

void LeadViewPage::PhoneTextChanged(const QLineEdit *edit)
{
    const int nRow = PhoneRowOf(edit);
    if (nRow < 0)
        return;
    IndexedImage *dial = vPhoneRows[static_cast<std::size_t>(nRow)].imgLeadsLeadsViewMainInfoPhoneExecute;
    dial->setVisible(LeadViewLook::PhoneDigits(edit->text()).size() >= 3);
}

void LeadViewPage::AddPhoneRow()
{
    const int nRows = PhoneRowCount();
    if (nRows == 0 || nRows >= nLeadViewPhones || !lnkLeadsLeadsViewMainInfoPhoneAdd)
        return;
    const int nSlot = PhoneRowSlot(vPhoneRows.back()) + 1;
    if (nSlot >= nLeadViewPhones)
        return;
    MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bModified = true;
    TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
    ClearSlot(view, nSlot);
    TLeadPhoneRow row = MakePhoneRow(view, nSlot, 0, true, TLeadViewActions{});
    row.imgLeadsLeadsViewMainInfoPhoneExecute->hide();
    row.lnkLeadsLeadsViewMainInfoPhoneDel->show();
    vPhoneRows.push_back(row);
    lnkLeadsLeadsViewMainInfoPhoneAdd->setVisible(PhoneRowCount() < nLeadViewPhones);
    ResizeLeadsCustomInfo();
}

void LeadViewPage::RemovePhoneRow(int nRow)
{
    const int nRows = PhoneRowCount();
    if (nRow < 0 || nRow >= nRows || nRows <= 1 ||
        !vPhoneRows[static_cast<std::size_t>(nRow)].lnkLeadsLeadsViewMainInfoPhoneDel->isVisibleTo(pnlMainContent))
        return;
    TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
    for (int j = nRow; j < nRows - 1; ++j) {
        TLeadPhoneRow &to = vPhoneRows[static_cast<std::size_t>(j)];
        const TLeadPhoneRow &from = vPhoneRows[static_cast<std::size_t>(j + 1)];
        to.lblLeadsLeadsViewMainInfoPhoneDesc->setToolTip(from.lblLeadsLeadsViewMainInfoPhoneDesc->toolTip());
        QLineEdit *edit = to.txtLeadsLeadsViewMainInfoPhoneValue;
        const QLineEdit *next = from.txtLeadsLeadsViewMainInfoPhoneValue;
        edit->setText(next->text());
        edit->setToolTip(next->toolTip());
        edit->setStyleSheet(next->styleSheet());
        edit->setFont(next->font());
        edit->setReadOnly(next->isReadOnly());
        to.nEditWidthCut = from.nEditWidthCut;
        to.lnkLeadsLeadsViewMainInfoPhoneDel->setVisible(from.lnkLeadsLeadsViewMainInfoPhoneDel->isVisibleTo(pnlMainContent));
        MoveSlot(view, PhoneRowSlot(to), PhoneRowSlot(from));
    }
    TLeadPhoneRow &last = vPhoneRows.back();
    ClearSlot(view, PhoneRowSlot(last));
    // The last row's link may be the one clicked: its controls go once the click is over.
    for (QWidget *control : {static_cast<QWidget *>(last.lblLeadsLeadsViewMainInfoPhoneDesc),
                             static_cast<QWidget *>(last.txtLeadsLeadsViewMainInfoPhoneValue),
                             static_cast<QWidget *>(last.imgLeadsLeadsViewMainInfoPhoneExecute),
                             static_cast<QWidget *>(last.lnkLeadsLeadsViewMainInfoPhoneDel)}) {
        control->hide();
        control->setObjectName(QString());
        control->deleteLater();
    }
    vPhoneRows.pop_back();
    if (lnkLeadsLeadsViewMainInfoPhoneAdd)
        lnkLeadsLeadsViewMainInfoPhoneAdd->show();
    ResizeLeadsCustomInfo();
}
