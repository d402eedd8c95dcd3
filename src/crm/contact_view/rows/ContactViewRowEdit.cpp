/*
 * Handles adding and removing a contact view's phone, e-mail and address rows and changing a row's
 * name. Adding builds a row after the last one, binds it and reflows the sheet; removing moves the
 * contents of later rows up and frees the last row's controls. Both then store the new counts and
 * mark the view modified. A name change opens a list box in place of the label and ends in a
 * confirm, which takes the choice, or in an exit, which drops it. The handlers keep slot, kind and
 * row numbers and look the controls up when they run.
 */
#include "crm/contact_view/rows/ContactViewRowEdit.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewHovers.h"
#include "crm/contact_view/rows/ContactViewInputRules.h"
#include "crm/contact_view/rows/ContactViewKeyFields.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contact_view/rows/ContactViewRowControls.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/contacts/edit/ContactColumnWidths.h"
#include "crm/contacts/ContactQuickActions.h"
#include "crm/contacts/edit/ContactKeyCheck.h"
#include "crm/contacts/edit/ContactZipCodes.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/IndexedImage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <type_traits>

namespace {

using ContactViewPointer::Handler;
using ContactViewRowControls::nRowGap;
using TKind = ContactViewRowEdit::TKind;
namespace T = ContactViewTexts;

// Opening the name box moves the value right by this much and narrows it by the same, so its right
// edge stays put; closing has to use the same number.
constexpr int nDescShift = 120;

// The notices for a full kind, and below them those for its last row, are picked by the number of
// the TKind value, so the arrays that list them have to follow the order Phone, EMail, Address.
inline constexpr TTextTriple MSG_7004{{u"7004 - Não é possível adicionar mais Telefones, remova algum Telefone e tente novamente.",
                                       u"7004 - Cannot add more Phones, remove a Phone and try again.",
                                       u"7004 - No fue posible adicionar más Teléfonos, elimine algún Teléfono e intente nuevamente."}};
inline constexpr TTextTriple MSG_7005{{u"7005 - Não é possível adicionar mais E-Mails, remova algum E-Mail e tente novamente.",
                                       u"7005 - Cannot add more E-Mails, remove an E-Mail and try again.",
                                       u"7005 - No es posible adicionar más E-Mails, elimine algún E-Mail e intente nuevamente.."}};
inline constexpr TTextTriple MSG_7006{{u"7006 - Não é possível adicionar mais Endereços, remova algum Endereço e tente novamente.",
                                       u"7006 - Cannot add more Addresses, remove an Address and try again.",
                                       u"7006 - No es posible adicionar más Direcciones, elimine alguna Dirección e intente nuevamente."}};
inline constexpr TTextTriple MSG_7007{{u"7007 - Não é possível remover mais Telefones, você deve ter ao menos um Telefone cadastrado.",
                                       u"7007 - Cannot remove more Phones, you must have at least one Phone registered.",
                                       u"7007 - No es posible eliminar más Teléfonos, usted debe tener por lo menos un Teléfono registrado."}};
inline constexpr TTextTriple MSG_7008{{u"7008 - Não é possível remover mais E-Mails, você deve ter ao menos um E-Mail cadastrado.",
                                       u"7008 - Cannot remove more E-Mails, you must have at least one E-Mail registered.",
                                       u"7008 - No es posible eliminar más E-Mails, usted debe tener por lo menos un E-Mail cadastrado."}};
inline constexpr TTextTriple MSG_7009{{u"7009 - Não é possível remover mais Endereços, você deve ter ao menos um Endereço cadastrado.",
                                       u"7009 - Cannot remove more Addresses, you must have at least one Address registered.",
                                       u"7009 - No es posible eliminar más Direcciones, usted debe tener por lo menos una Dirección cadastrada.."}};

TContactsViewValues &Values(int nSlot)
{
    return MyContactsModule.MyContactsViewValues.at(static_cast<std::size_t>(nSlot));
}

// Has to agree with the sizes of the record's row arrays, as this limit is what keeps a new row's
// index inside them.
int Maximum(TKind tKind)
{
    return tKind == TKind::Address ? 5 : 10;
}

int Count(const TContactsViewDynamic &c, TKind tKind)
{
    switch (tKind) {
    case TKind::Phone: return ContactViewRowControls::PhoneCount(c);
    case TKind::EMail: return ContactViewRowControls::EMailCount(c);
    case TKind::Address: return ContactViewRowControls::AddressCount(c);
    }
    return 0;
}

// The same text goes to the log and to a tray notice; sHandler only names the source in the log.
void Tell(const char *sHandler, const TTextTriple &message)
{
    WriteLog(QStringLiteral("TfrmPrincipal.") + QString::fromLatin1(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING,
             Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), nTrayNoticeSeconds);
}

// The counts the view's values keep, as the rows now stand.
void KeepCounts(int nSlot)
{
    // Taken from the controls, so it has to run after a row is built or freed; earlier it would
    // store the old numbers.
    const TContactsViewDynamic &c = ContactViewControls(nSlot);
    TContactsViewValues &v = Values(nSlot);
    v.nTotalContactPhoneValue = ContactViewRowControls::PhoneCount(c);
    v.nTotalContactInternetEMailValue = ContactViewRowControls::EMailCount(c);
    v.MyContactsViewValuesAddress.nTotalContactAddressValue = ContactViewRowControls::AddressCount(c);
}

// The name label, box and images of a row: phones and e-mails move their
// value aside while the box is open; an address's heading is its name.
struct TDescControls {
    QLabel *label = nullptr;
    QComboBox *box = nullptr;
    IndexedImage *edit = nullptr;
    IndexedImage *confirm = nullptr;
    // Null for an address, so its value edits do not shift when the name box opens.
    QLineEdit *value = nullptr;
};

TDescControls DescControls(int nSlot, TKind tKind, int nRow)
{
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    // A row outside the kind's limit gives only null pointers. A free entry within the limit does
    // so as well, so the users of the result test each pointer they need.
    if (nRow < 0 || nRow >= Maximum(tKind))
        return {};
    if (tKind == TKind::Address) {
        TContactViewAddressRow &row = c.vAddresses[static_cast<std::size_t>(nRow)];
        return {row.lblSession, row.cboDescChangeOpt, row.imgDescChangeEdit, row.imgDescChangeConfirm, nullptr};
    }
    TContactViewRow &row = (tKind == TKind::Phone ? c.vPhones : c.vEMails)[static_cast<std::size_t>(nRow)];
    return {row.lblDesc, row.cboDescChangeOpt, row.imgDescChangeEdit, row.imgDescChangeConfirm, row.txtValue};
}

void PlaceDescImages(const TDescControls &d)
{
    // Only the x changes. The edit image follows the label's width, so this has to run after each
    // change of the label's text.
    if (d.confirm && d.box)
        d.confirm->move(d.box->x() + d.box->width() + 5, d.confirm->y());
    if (d.edit && d.label)
        d.edit->move(d.label->x() + d.label->width() + 5, d.edit->y());
}

// Back from the open box to the name: the value in its place, the box and the
// confirm image hidden, the name and its edit image shown.
void CloseDescBox(const TDescControls &d)
{
    // Tested before the box is hidden, so the shift is undone just once: a value at 250 and 80
    // wide goes back to 130 and 200, and a further call leaves it there.
    if (d.value && d.box && !d.box->isHidden()) {
        d.value->move(d.value->x() - nDescShift, d.value->y());
        d.value->resize(d.value->width() + nDescShift, d.value->height());
    }
    if (d.box)
        d.box->hide();
    if (d.confirm)
        d.confirm->hide();
    if (d.label)
        d.label->show();
    // The label may have a new width after a confirmed choice, so the edit image is placed again
    // before it is shown.
    PlaceDescImages(d);
    if (d.edit)
        d.edit->show();
}

// A name as the label shows it: cut to fit with the whole name in its hint.
void SetName(QLabel &label, const QString &sName, const QString &sHint, bool bFit)
{
    // The old hint goes first, or a name that fits would keep the hint of the name before it.
    label.setToolTip(QString());
    label.setText(sName);
    label.adjustSize();
    // A hint given means the text was already cut when it was read from another label; it is taken
    // over as it is and not cut a second time.
    if (!sHint.isEmpty())
        label.setToolTip(sHint);
    else if (bFit)
        ContactViewWidgets::FitLabel(label, ContactViewWidgets::nValueLeft - ContactViewWidgets::nLabelLeft - 5 - 23 - 4);
}

// Row k of a phone or e-mail section takes the content of row k + 1.
void TakeNext(TContactViewRow &row, const TContactViewRow &next)
{
    // The stored id travels with the content, so that a later save or delete reaches the record
    // the row now shows.
    row.sIDFromDB = next.sIDFromDB;
    SetName(*row.lblDesc, next.lblDesc->text(), next.lblDesc->toolTip(), false);
    // A masked value is copied as displayed, blanks included, so each digit keeps its position.
    // From (11)_2345-6789, text() would drop the blank and the 2 would slide into the empty place.
    row.txtValue->setText(row.txtValue->inputMask().isEmpty() ? next.txtValue->text() : next.txtValue->displayText());
}

void TakeNext(TContactViewAddressRow &row, const TContactViewAddressRow &next)
{
    row.sIDFromDB = next.sIDFromDB;
    SetName(*row.lblSession, next.lblSession->text(), next.lblSession->toolTip(), false);
    for (std::size_t k = 0; k < 8; ++k) {
        row.lblDesc[k]->setText(next.lblDesc[k]->text());
        // The ZIP is the one masked value of an address, so it alone is copied with its blanks.
        row.txtValue[k]->setText(k == ADDRESS_ZIP ? next.txtValue[k]->displayText() : next.txtValue[k]->text());
        // For street, district, city, state and country the read-only state belongs to the content
        // and moves up with it; ZIP, number and complement keep their own.
        if (k != ADDRESS_ZIP && k != ADDRESS_NUMBER && k != ADDRESS_COMPLEMENT)
            row.txtValue[k]->setReadOnly(next.txtValue[k]->isReadOnly());
    }
}

template <typename Row>
void FreeRow(Row &row)
{
    // The remove link that asked for this may be one of them: they go once
    // its click is over, out of sight and out of the record at once.
    const auto drop = [](auto &control) {
        if (!control)
            return;
        control->hide();
        control->deleteLater();
    };
    drop(row.lnkDel);
    drop(row.cboDescChangeOpt);
    drop(row.imgDescChangeConfirm);
    drop(row.imgDescChangeEdit);
    // The two row types have different members, so the branch is chosen at compile time and only
    // the one that fits the type is built.
    if constexpr (std::is_same_v<Row, TContactViewAddressRow>) {
        drop(row.lblSession);
        for (std::size_t k = 0; k < 8; ++k) {
            drop(row.lblDesc[k]);
            drop(row.txtValue[k]);
        }
    } else {
        drop(row.lblDesc);
        drop(row.txtValue);
        drop(row.imgGenericOpen);
        drop(row.imgExecute);
    }
    // Clears the pointers and the stored id at once. The row counts no longer see the row from
    // here on, though its widgets live until the event loop deletes them.
    row = Row{};
}

// Removes row nRow of the rows by moving the rows below it up by content;
// the last row's controls go.
template <typename Rows>
void RemoveRow(Rows &rows, int nCount, int nRow)
{
    // With four rows and row 1 removed, row 1 takes row 2 and row 2 takes row 3. It has to go
    // upward from nRow, so that each row is read before it is overwritten. Removing the last row
    // skips the loop.
    for (int k = nRow; k < nCount - 1; ++k) {
        auto &row = rows[static_cast<std::size_t>(k)];
        TakeNext(row, rows[static_cast<std::size_t>(k + 1)]);
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, TContactViewAddressRow>)
            PlaceDescImages({row.lblSession, row.cboDescChangeOpt, row.imgDescChangeEdit, row.imgDescChangeConfirm});
        else
            PlaceDescImages({row.lblDesc, row.cboDescChangeOpt, row.imgDescChangeEdit, row.imgDescChangeConfirm});
    }
    // Only the last row's controls go, so the rows stay without gaps and the row numbers held by
    // the remaining handlers stay right.
    FreeRow(rows[static_cast<std::size_t>(nCount - 1)]);
}

// The rows that moved up show no key check of the values they replaced: the
// check runs again when the agent leaves them or saves.
void ClearMovedVerdicts(int nSlot, ContactKeyCheck::TKey tKey, int nRow, int nCount)
{
    // nCount is the number before the removal: with four rows and row 1 removed, the checks of
    // rows 1 and 2 are cleared.
    for (int k = nRow; k < nCount - 1; ++k)
        ContactKeyCheck::ClearRowVerdict(nSlot, tKey, k);
}

// The delete list of the kind gains the row's id, "-1" for a row never stored.
void ListForDelete(int nSlot, TKind tKind, const QString &sID)
{
    TContactsViewValues &v = Values(nSlot);
    QString &sList = tKind == TKind::Phone   ? v.sContactPhoneListIDDeleteIn
                     : tKind == TKind::EMail ? v.sContactInternetEMailListIDDeleteIn
                                             : v.sContactAddressListIDDeleteIn;
    // The ids are joined for a list: "12" followed by "15" gives "12, 15", and the first id goes
    // in without a separator.
    sList = sList.trimmed().isEmpty() ? sID : sList + QStringLiteral(", ") + sID;
}

void BindDesc(int nSlot, TKind tKind, int nRow)
{
    // The row's controls must be in the record already. The pointers serve only for connecting;
    // the handlers hold slot, kind and row and fetch the controls afresh at each event.
    const TDescControls d = DescControls(nSlot, tKind, nRow);
    static const char *const kinds[] = {"Phone", "InternetEMail", "Address"};
    const QString sKind = QString::fromLatin1(kinds[static_cast<int>(tKind)]);
    // The image is also the context of its connection, so the connection ends when the image is
    // deleted with its row.
    if (d.edit)
        QObject::connect(d.edit, &IndexedImage::clicked, d.edit, [=] {
            Handler(QStringLiteral("imgContactsContactsViewMain%1XDescChangeEditClick").arg(sKind),
                    [=] { ContactViewRowEdit::DescChangeEditClick(nSlot, tKind, nRow); });
        });
    if (d.confirm)
        QObject::connect(d.confirm, &IndexedImage::clicked, d.confirm, [=] {
            Handler(QStringLiteral("imgContactsContactsViewMain%1XDescChangeConfirmClick").arg(sKind),
                    [=] { ContactViewRowEdit::DescChangeConfirmClick(nSlot, tKind, nRow); });
        });
    ContactViewPointer::OnExit(d.box, QStringLiteral("cboContactsContactsViewMain%1XDescChangeOptExit").arg(sKind),
                               [=] { ContactViewRowEdit::DescChangeOptExit(nSlot, tKind, nRow); });
}

// The number bound here stays right after other rows are removed, because contents move between
// rows while the links keep their index.
void BindDel(QLabel *link, int nSlot, TKind tKind, int nRow)
{
    ContactViewPointer::OnClick(link, [=] { ContactViewRowEdit::lnkContactsContactsViewMainGenericDelClick(nSlot, tKind, nRow); });
}

// Everything a row built with the view gets, for a row the agent added.
void BindNewRow(int nSlot, TKind tKind, int nRow)
{
    // Runs once per added row, after its controls are in the record, since the binders find them
    // there by slot and row.
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    BindDesc(nSlot, tKind, nRow);
    ContactColumnWidths::Bound(c);
    if (tKind == TKind::Address) {
        TContactViewAddressRow &row = c.vAddresses[static_cast<std::size_t>(nRow)];
        BindDel(row.lnkDel, nSlot, tKind, nRow);
        for (QLineEdit *value : row.txtValue)
            ContactViewHandlers::WatchRowValue(value);
        // The ZIP gets both the ZIP code binding of its row and the input rules for masked edits;
        // the other seven values have no mask.
        ContactZipCodes::BindRow(nSlot, c, nRow);
        ContactViewInputRules::BindMasked(row.txtValue[ADDRESS_ZIP]);
        ContactViewHovers::BindAddressRow(row);
        // What follows reads the phone and e-mail arrays, whose row type differs from the address
        // one.
        return;
    }
    const bool bPhone = tKind == TKind::Phone;
    TContactViewRow &row = (bPhone ? c.vPhones : c.vEMails)[static_cast<std::size_t>(nRow)];
    BindDel(row.lnkDel, nSlot, tKind, nRow);
    ContactViewHandlers::WatchRowValue(row.txtValue);
    ContactViewKeyFields::BindRow(nSlot, c, bPhone, nRow);
    ContactQuickActions::BindRow(row);
    // Only the phone has a mask, so the e-mail value goes without the rules for masked edits.
    if (bPhone) {
        ContactViewInputRules::BindMasked(row.txtValue);
        ContactViewHovers::BindPhoneRow(row);
    } else {
        ContactViewHovers::BindEMailRow(row);
    }
}

void ShowNew(QWidget *control)
{
    if (control)
        control->show();
}

} // namespace

namespace ContactViewRowEdit {

void lnkContactsContactsViewMainGenericAddClick(int nSlot, TKind tKind)
{
    Handler(QStringLiteral("lnkContactsContactsViewMainGenericAddClick"), [&] {
        if (!ContactViewHandlers::SlotInUse(nSlot))
            return;
        TContactsViewDynamic &c = ContactViewControls(nSlot);
        // The count is also the new row's index: with three rows present, the new one is row 3.
        const int nRow = Count(c, tKind);
        if (nRow >= Maximum(tKind)) {
            const TTextTriple *full[] = {&MSG_7004, &MSG_7005, &MSG_7006};
            Tell("lnkContactsContactsViewMainGenericAddClick", *full[static_cast<int>(tKind)]);
            return;
        }
        // The new row takes its place from the row before it, so without a first row, or without
        // the box, nothing is added.
        QWidget *box = c.pnlContactsContactsViewMain ? c.pnlContactsContactsViewMain->widget() : nullptr;
        if (!box || nRow < 1)
            return;
        switch (tKind) {
        case TKind::Phone:
            // The label goes 47 below the last one, so a row after a label at 100 is labelled at
            // 147. The row number is passed as the name to preselect, and past the end of the name
            // list it selects none.
            ContactViewRowControls::Phone(c, box, nSlot, nRow, c.vPhones[static_cast<std::size_t>(nRow - 1)].lblDesc->y() + nRowGap,
                                          Tr(T::ROW_PHONE), QString(), nRow);
            break;
        case TKind::EMail:
            ContactViewRowControls::EMail(c, box, nSlot, nRow, c.vEMails[static_cast<std::size_t>(nRow - 1)].lblDesc->y() + nRowGap,
                                          Tr(T::ROW_EMAIL), QString(), nRow);
            break;
        case TKind::Address:
            // An address takes several lines, so its heading is placed from the country's value,
            // on the last line of the block before, and not from that block's heading.
            ContactViewRowControls::Address(
                c, nSlot, nRow, c.vAddresses[static_cast<std::size_t>(nRow - 1)].txtValue[TContactAddressValue::ADDRESS_COUNTRY]->y() + nRowGap,
                Tr(T::ROW_ADDRESS), QStringList(), nRow);
            break;
        }
        // Controls made on a shown parent wait for their own show.
        for (QWidget *control : box->findChildren<QWidget *>())
            if (ContactViewWidgets::Tag(control) == nSlot * 100 + nRow && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                ShowNew(control);
        // Comes after the build, because binding looks the new controls up in the record.
        BindNewRow(nSlot, tKind, nRow);
        // The new row is now the last one: its remove link makes room for the add link, and the
        // link of the row before it returns to the right edge.
        ContactViewRowControls::Reflow(c);
        KeepCounts(nSlot);
        // A row added is a change to save, as a row removed is.
        ContactViewHandlers::MarkModified(nSlot);
    });
}

void lnkContactsContactsViewMainGenericDelClick(int nSlot, TKind tKind, int nRow)
{
    Handler(QStringLiteral("lnkContactsContactsViewMainGenericDelClick"), [&] {
        if (!ContactViewHandlers::SlotInUse(nSlot))
            return;
        TContactsViewDynamic &c = ContactViewControls(nSlot);
        const int nCount = Count(c, tKind);
        // One row of each kind has to stay: an added row is placed from the one before it, and
        // Reflow does nothing when a kind has none.
        if (nCount <= 1) {
            const TTextTriple *last[] = {&MSG_7007, &MSG_7008, &MSG_7009};
            Tell("lnkContactsContactsViewMainGenericDelClick", *last[static_cast<int>(tKind)]);
            return;
        }
        // Guards the array access below against a row number that no longer has a row.
        if (nRow < 0 || nRow >= nCount)
            return;
        switch (tKind) {
        case TKind::Phone:
            // The id has to be listed first: RemoveRow overwrites it with the next row's or clears
            // it.
            ListForDelete(nSlot, tKind, c.vPhones[static_cast<std::size_t>(nRow)].sIDFromDB);
            RemoveRow(c.vPhones, nCount, nRow);
            // Given the count from before the removal, which is what the loop over the moved rows
            // expects.
            ClearMovedVerdicts(nSlot, ContactKeyCheck::TKey::Phone, nRow, nCount);
            break;
        case TKind::EMail:
            ListForDelete(nSlot, tKind, c.vEMails[static_cast<std::size_t>(nRow)].sIDFromDB);
            RemoveRow(c.vEMails, nCount, nRow);
            ClearMovedVerdicts(nSlot, ContactKeyCheck::TKey::EMail, nRow, nCount);
            break;
        case TKind::Address:
            // Addresses have no key check, so there is no verdict to clear after the move.
            ListForDelete(nSlot, tKind, c.vAddresses[static_cast<std::size_t>(nRow)].sIDFromDB);
            RemoveRow(c.vAddresses, nCount, nRow);
            break;
        }
        // Works on the rows left over, so the new last row's remove link moves aside and the
        // panels close up.
        ContactViewRowControls::Reflow(c);
        KeepCounts(nSlot);
        ContactViewHandlers::MarkModified(nSlot);
    });
}

void DescChangeEditClick(int nSlot, TKind tKind, int nRow)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    const TDescControls d = DescControls(nSlot, tKind, nRow);
    // A box already open is left alone; a second pass would shift and narrow the value again.
    if (!d.box || !d.box->isHidden())
        return;
    // A value at 130 and 200 wide goes to 250 and 80, which frees 120 for the box; CloseDescBox
    // takes this back.
    if (d.value) {
        d.value->move(d.value->x() + nDescShift, d.value->y());
        d.value->resize(d.value->width() - nDescShift, d.value->height());
    }
    if (d.edit)
        d.edit->hide();
    if (d.confirm)
        d.confirm->show();
    if (d.label)
        d.label->hide();
    // Shown before it takes the focus and drops its list. With the focus in the box, leaving it
    // brings the exit that closes it again.
    d.box->show();
    d.box->setFocus();
    DroppedList::Open(d.box);
}

void DescChangeConfirmClick(int nSlot, TKind tKind, int nRow)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    const TDescControls d = DescControls(nSlot, tKind, nRow);
    // Without an open box there is no choice to take, so the view is not marked as modified.
    if (!d.box || d.box->isHidden() || !d.label)
        return;
    // With nothing selected the old name stays, but the box still closes. An address's heading is
    // not cut to the label width as phone and e-mail names are.
    if (d.box->currentIndex() >= 0)
        SetName(*d.label, d.box->currentText(), QString(), tKind != TKind::Address);
    // After SetName, because closing places the edit image by the width of the new name.
    CloseDescBox(d);
    ContactViewHandlers::MarkModified(nSlot);
}

void DescChangeOptExit(int nSlot, TKind tKind, int nRow)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    // While the list is dropped down the focus has only gone into it, so the box stays open until
    // the list is closed and the box is left.
    const TDescControls d = DescControls(nSlot, tKind, nRow);
    // The choice was not confirmed: the name stays as it was.
    if (!d.box || d.box->isHidden() || d.box->view()->isVisible())
        return;
    CloseDescBox(d);
    // Drops the unconfirmed choice, so that opening the box and confirming without a new choice
    // does not bring it back.
    d.box->setCurrentIndex(-1);
}

// Connects the add links, and the name and remove controls of the rows present at the time; rows
// added later go through BindNewRow. The names are bound through the slot's own record, so c has
// to be that record.
void Bind(int nSlot, TContactsViewDynamic &c)
{
    const auto add = [nSlot](QLabel *link, TKind tKind) {
        ContactViewPointer::OnClick(link, [nSlot, tKind] { lnkContactsContactsViewMainGenericAddClick(nSlot, tKind); });
    };
    add(c.lnkContactsContactsViewMainPhoneAdd, TKind::Phone);
    add(c.lnkContactsContactsViewMainInternetEMailAdd, TKind::EMail);
    add(c.lnkContactsContactsViewMainAddressAdd, TKind::Address);
    // Unused entries have no remove link and are passed over, so the loop can run over the full
    // arrays.
    for (int r = 0; r < 10; ++r) {
        if (c.vPhones[static_cast<std::size_t>(r)].lnkDel) {
            BindDel(c.vPhones[static_cast<std::size_t>(r)].lnkDel, nSlot, TKind::Phone, r);
            BindDesc(nSlot, TKind::Phone, r);
        }
        if (c.vEMails[static_cast<std::size_t>(r)].lnkDel) {
            BindDel(c.vEMails[static_cast<std::size_t>(r)].lnkDel, nSlot, TKind::EMail, r);
            BindDesc(nSlot, TKind::EMail, r);
        }
        // The limit is tested first, because the address array ends at five while the loop runs to
        // ten.
        if (r < 5 && c.vAddresses[static_cast<std::size_t>(r)].lnkDel) {
            BindDel(c.vAddresses[static_cast<std::size_t>(r)].lnkDel, nSlot, TKind::Address, r);
            BindDesc(nSlot, TKind::Address, r);
        }
    }
}

} // namespace ContactViewRowEdit
