/*
 * Checks the field that identifies a contact, first for its form and then for another contact that
 * already has it, and shows the outcome by text colour, an icon and a tray warning. One function
 * gathers what differs between the kinds of key, so the check itself is the same for all of them.
 * It runs for a single field through Check, and at the save for the key the company has chosen.
 * The database is asked only after the form is accepted.
 */
#include "crm/contacts/edit/ContactKeyCheck.h"

#include "core/db/DatabaseWaitLimit.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/rows/ContactViewMasks.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/edit/ContactDuplicates.h"
#include "crm/contacts/edit/ContactSaveTexts.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "platform/ui/look/IndexedImage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

namespace {

namespace SaveTexts = ContactSaveTexts;
using ContactKeyCheck::IsCompany;
using ContactKeyCheck::TKey;
using ContactKeyCheck::TResult;

constexpr int nKeyWarningSeconds = 2;

// What one check examines: the fields it colours, the value, the icon and its messages.
struct TField {
    // Is set in any field that Field hands out, so the code after it uses it without a test.
    QLineEdit *edit = nullptr;
    // Stays null except for the name key, whose check covers two boxes; code that touches it must
    // allow for null.
    QLineEdit *second = nullptr;
    IndexedImage *icon = nullptr;
    TValidateField_OPT tKind = VALIDATE_FIELD_NAME;
    QString sValue;
    QString sSecondValue;
    const TTextTriple *pRefused = nullptr;
    const TTextTriple *pTaken = nullptr;
    // The field's width with and without the icon beside it.
    int nWidthWithIcon = 0;
    // Zero or less means the width is not known, and PlaceIcon then leaves the field as wide as it
    // is.
    int nWidthAlone = 0;
};

// The x position where the left half of the main panel ends, used as the right limit for its
// fields. Without a panel it is 0, which makes the widths worked out from it negative; PlaceIcon
// raises the width beside the icon to its minimum.
int HalfPanel(const TContactsViewDynamic &c)
{
    const QWidget *panel = c.pnlContactsContactsViewMain ? c.pnlContactsContactsViewMain->widget() : nullptr;
    return panel ? qRound(panel->width() / 2.0) : 0;
}

// Collects the controls, value and messages of one key. It gives nothing for no key, for a row
// outside 0 to 9 or for a box the view lacks, and callers treat that as nothing to check.
std::optional<TField> Field(int nSlot, TKey tKey, int nRow)
{
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    TField f;
    const int nTypeWidth =
        c.cboContactsContactsViewMainPersonalContactTypeValue ? c.cboContactsContactsViewMainPersonalContactTypeValue->width() : 0;
    // Document, external code and name share one icon, which moves to whichever was checked last.
    // With half a panel of 400 and the field at x 120, the field is 233 wide beside the icon;
    // without it, it takes the width of the contact type box.
    const auto single = [&](QLineEdit *edit) {
        f.edit = edit;
        f.icon = c.imgContactsContactsViewMainPersonalGenericOpen;
        if (edit) {
            f.nWidthWithIcon = HalfPanel(c) - edit->x() - 47;
            f.nWidthAlone = nTypeWidth;
        }
    };
    switch (tKey) {
    case TKey::Document: {
        single(c.txtContactsContactsViewMainPersonalDoc1Value);
        // The contact type picks the form, the mask and both messages together. Changing the type
        // changes what counts as a valid document even if the text stays the same.
        const bool bCompany = IsCompany(c);
        f.tKind = bCompany ? VALIDATE_FIELD_CNPJ : VALIDATE_FIELD_CPF;
        if (f.edit)
            f.sValue = ContactViewMasks::Text(*f.edit, QString::fromLatin1(bCompany ? ContactViewMasks::sCompanyDocument
                                                                                    : ContactViewMasks::sPersonDocument))
                           .trimmed();
        f.pRefused = bCompany ? &SaveTexts::MSG_7023 : &SaveTexts::MSG_7022;
        f.pTaken = bCompany ? &SaveTexts::MSG_7026 : &SaveTexts::MSG_7025;
        break;
    }
    case TKey::ExternalCode:
        single(c.txtContactsContactsViewMainPersonalExtCodValue);
        f.tKind = VALIDATE_FIELD_COD;
        f.pRefused = &SaveTexts::MSG_7081;
        f.pTaken = &SaveTexts::MSG_7082;
        break;
    case TKey::Name:
        single(c.txtContactsContactsViewMainPersonalDesc1Value);
        f.second = c.txtContactsContactsViewMainPersonalDesc2Value;
        f.tKind = VALIDATE_FIELD_NAME;
        f.sSecondValue = f.second ? f.second->text().trimmed() : QString();
        f.pRefused = &SaveTexts::MSG_7083;
        f.pTaken = &SaveTexts::MSG_7084;
        break;
    case TKey::EMail:
    case TKey::Phone: {
        const bool bPhone = tKey == TKey::Phone;
        // Must come before the row is read, as the number is used directly as an index.
        if (nRow < 0 || nRow >= 10)
            return std::nullopt;
        const TContactViewRow &row = (bPhone ? c.vPhones : c.vEMails)[static_cast<std::size_t>(nRow)];
        f.edit = row.txtValue;
        f.icon = row.imgGenericOpen;
        f.tKind = bPhone ? VALIDATE_FIELD_PHONE : VALIDATE_FIELD_EMAIL;
        f.pRefused = bPhone ? &SaveTexts::MSG_7086 : &SaveTexts::MSG_7024;
        f.pTaken = bPhone ? &SaveTexts::MSG_7087 : &SaveTexts::MSG_7085;
        if (f.edit) {
            // Phones end at the middle of the panel, e-mails at the edge of their own parent. With
            // that limit at 400 and the box at x 100, the box is 206 wide with the icon and 253
            // without, which leaves 47 for the icon.
            const int nRight = bPhone ? HalfPanel(c) : (f.edit->parentWidget() ? f.edit->parentWidget()->width() : 0);
            f.nWidthWithIcon = nRight - f.edit->x() - 94;
            f.nWidthAlone = nRight - f.edit->x() - 47;
        }
        break;
    }
    case TKey::None: return std::nullopt;
    }
    if (!f.edit)
        return std::nullopt;
    // The document already has its value, read through the mask above. Taking the plain text here
    // would bring the mask's characters into the check.
    if (tKey != TKey::Document && tKey != TKey::Phone)
        f.sValue = f.edit->text().trimmed();
    // Reduced to dialling characters as Collect does before storing, so the look-up compares
    // numbers in the form they are saved in.
    if (tKey == TKey::Phone)
        f.sValue = TUtil::KeepDialChars(f.edit->text().trimmed());
    return f;
}

void Paint(QLineEdit *edit, const QColor &colour)
{
    if (!edit)
        return;
    // Works on a copy of the field's own palette, so its other colours stay as they are.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
}

void WarnKeyField(const QString &sSender, const TTextTriple &message)
{
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), nKeyWarningSeconds);
}

// The icon beside the field, on the field's own panel and level with it.
void PlaceIcon(const TField &f, bool bShown)
{
    if (!f.icon)
        return;
    // The shared icon may still sit on another field's panel. Qt hides a widget when its parent
    // changes, so this has to come before the visibility is set.
    if (f.icon->parentWidget() != f.edit->parentWidget()) {
        f.icon->setParent(f.edit->parentWidget());
    }
    f.icon->setVisible(bShown);
    if (bShown) {
        // The field is narrowed first, because the icon's place is taken from its new width: at x
        // 120 and 233 wide, the icon goes to 358. The minimum of 40 keeps the field usable when
        // the panel is narrow.
        f.edit->resize(std::max(f.nWidthWithIcon, 40), f.edit->height());
        f.icon->move(f.edit->x() + f.edit->width() + 5, f.edit->y());
        f.icon->raise();
    } else if (f.nWidthAlone > 0) {
        f.edit->resize(f.nWidthAlone, f.edit->height());
    }
}

// The check as leaving the field or as the save runs it, each warning under its sender.
TResult CheckUnder(const QString &sSender, int nSlot, TKey tKey, int nRow)
{
    // A field that does not exist passes, so a view without the key's control, or a company
    // without a key, does not block the save.
    const std::optional<TField> field = Field(nSlot, tKey, nRow);
    if (!field)
        return TResult::Passed;
    const TField &f = *field;
    int nBrand = 0;
    // A value of the wrong form ends the check here, without a query. The icon is left as it was,
    // since it speaks of duplicates and none was looked for.
    if (!TUtil::ValidateField(f.tKind, f.sValue, nBrand)) {
        Paint(f.edit, Qt::red);
        WarnKeyField(sSender, *f.pRefused);
        return TResult::Refused;
    }
    // The look-up runs on the thread the agent types on: with the database
    // gone it waits one reconnection interval, not every attempt, and fails.
    const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
    const ContactDuplicates::TVerdict tVerdict =
        ContactDuplicates::VerifyContactExists(f.tKind, f.sValue, f.sSecondValue, ContactKeyCheck::OwnContactID(nSlot), nSlot);
    // With no answer from the database it is not known whether the value is taken, so an icon from
    // an earlier check is removed. The result is not Passed, so CheckForSave stops here as well.
    if (tVerdict == ContactDuplicates::TVerdict::Failed) {
        PlaceIcon(f, false);
        WarnKeyField(sSender, SaveTexts::MSG_3100);
        return TResult::Failed;
    }
    const bool bTaken = tVerdict == ContactDuplicates::TVerdict::Found;
    // Also paints black when the value is free, which clears the red of an earlier refusal. For a
    // name both boxes change colour, as the look-up used both.
    Paint(f.edit, bTaken ? Qt::red : Qt::black);
    Paint(f.second, bTaken ? Qt::red : Qt::black);
    if (bTaken)
        WarnKeyField(sSender, *f.pTaken);
    PlaceIcon(f, bTaken);
    return bTaken ? TResult::Duplicate : TResult::Passed;
}

} // namespace

namespace ContactKeyCheck {

bool IsCompany(const TContactsViewDynamic &c)
{
    // Without a type box the contact counts as a person.
    return c.cboContactsContactsViewMainPersonalContactTypeValue &&
           c.cboContactsContactsViewMainPersonalContactTypeValue->currentIndex() == 1;
}

TKey KeyOfCompany()
{
    // The setting is compared exactly, apart from spaces around it. An empty or unknown word gives
    // no key, and CheckForSave then passes without looking at the view.
    const QString sKey = MyLoginConf.sAgendaContatoIndexar.trimmed();
    if (sKey == QLatin1String("CPF"))
        return TKey::Document;
    if (sKey == QLatin1String("COD"))
        return TKey::ExternalCode;
    if (sKey == QLatin1String("NOME"))
        return TKey::Name;
    if (sKey == QLatin1String("MAIL"))
        return TKey::EMail;
    if (sKey == QLatin1String("FONE"))
        return TKey::Phone;
    return TKey::None;
}

QString OwnContactID(int nSlot)
{
    return MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID;
}

TResult Check(int nSlot, TKey tKey, int nRow)
{
    // Runs the same steps as the save does; the sender differs so the log tells which of the two
    // gave the warning.
    return CheckUnder(QStringLiteral("TfrmPrincipal.txtContactsContactsViewMainPersonalValidateValueExit"), nSlot, tKey,
                      nRow);
}

bool DocumentComplete(int nSlot)
{
    const std::optional<TField> f = Field(nSlot, TKey::Document, 0);
    // A CNPJ has 14 characters and a CPF 11, counted without the blanks around them. A document
    // box that is missing is not complete.
    return f && f->sValue.size() == (IsCompany(ContactViewControls(nSlot)) ? 14 : 11);
}

void ClearDocument(int nSlot)
{
    // Takes away the icon and gives the field its full width back; its text and colour are not
    // touched.
    if (const std::optional<TField> f = Field(nSlot, TKey::Document, 0))
        PlaceIcon(*f, false);
}

void ClearRowVerdict(int nSlot, TKey tKey, int nRow)
{
    const std::optional<TField> f = Field(nSlot, tKey, nRow);
    if (!f)
        return;
    Paint(f->edit, Qt::black);
    // A row without an icon showing keeps its width. isHidden() is asked because it tells whether
    // the icon itself was hidden, even while the whole view is off screen, when isVisible() would
    // be false.
    if (f->icon && !f->icon->isHidden())
        PlaceIcon(*f, false);
}

TResult CheckForSave(int nSlot)
{
    const TKey tKey = KeyOfCompany();
    const bool bRows = tKey == TKey::EMail || tKey == TKey::Phone;
    const TContactsViewDynamic &c = ContactViewControls(nSlot);
    const auto &rows = tKey == TKey::Phone ? c.vPhones : c.vEMails;
    // Matches the ten rows Field accepts. Keys with a single field run once, with row 0.
    const int nRows = bRows ? 10 : 1;
    for (int r = 0; r < nRows; ++r) {
        // Rows without a box are skipped, but a box left empty is still checked.
        if (bRows && !rows[static_cast<std::size_t>(r)].txtValue)
            continue;
        const TResult tResult = CheckUnder(QStringLiteral("TValidateCRM.ContactSaveEdit"), nSlot, tKey, bRows ? r : 0);
        // Stops at the first row that does not pass and puts the cursor there, so the agent sees
        // one warning at a time. With the database gone the first look-up ends the loop, and the
        // remaining rows add no further wait.
        if (tResult != TResult::Passed) {
            if (const std::optional<TField> f = Field(nSlot, tKey, r))
                f->edit->setFocus();
            return tResult;
        }
    }
    return TResult::Passed;
}

} // namespace ContactKeyCheck
