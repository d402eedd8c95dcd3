/*
 * Reacts to the agent leaving a field or choosing another contact type. Bind attaches the
 * handlers; those for money and contact type keep the slot number and do nothing once the slot is
 * no longer in use. SwitchKind does the largest job: it relabels the fields, sets their
 * visibility, changes the document mask and then lays out the rows, in that order, because the
 * layout skips the labels that are hidden by then. Labels are looked up by object name and slot,
 * while the value controls come from the slot's TContactsViewDynamic.
 */
#include "crm/contact_view/rows/ContactViewInputRules.h"

#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/rows/ContactDateBox.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/rows/ContactViewMasks.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "platform/ui/look/IndexedImage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>

namespace {

using namespace untTranslate;
using ContactViewWidgets::nLabelLeft;
using ContactViewWidgets::nRowStep;
using ContactViewWidgets::nValueLeft;
namespace T = ContactViewTexts;
using Field = TCRM_Contacts_Fields_OPT;

// Without a ValidateCRM object the answer is false, so the fields that depend on a rule are
// hidden.
bool Visible(Field tField)
{
    return ValidateCRM && ValidateCRM->GetContactsFieldIsVisible(tField);
}

// A labelled row of the personal data: its label and the controls beside it.
struct TRow {
    // The object name without its slot suffix; LabelOf adds that.
    const char *sLabel;
    // Entries may be null; Reflow passes over them.
    std::vector<QWidget *> vValues;
};

// Labels are told apart by a suffix: in slot 3 the name
// lblContactsContactsViewMainPersonalDoc1Desc is sought as
// lblContactsContactsViewMainPersonalDoc1Desc_3. The result is null when the scroll area, its
// content widget or the label does not exist, so callers must check it.
QLabel *LabelOf(const TContactsViewDynamic &c, int nSlot, const char *sName)
{
    const QWidget *box = c.pnlContactsContactsViewMain ? c.pnlContactsContactsViewMain->widget() : nullptr;
    return box ? box->findChild<QLabel *>(QString::fromLatin1(sName) + QLatin1Char('_') + QString::number(nSlot))
               : nullptr;
}

void Relabel(QLabel *label, const QString &sText)
{
    if (!label)
        return;
    // Drops a tooltip that belonged to the former caption, which would otherwise stay on the label
    // beside the new text.
    label->setToolTip(QString());
    label->setText(sText);
    label->adjustSize();
    // The caption may take the distance between the label column and the value column less 4
    // pixels, so it ends short of the control beside it.
    ContactViewWidgets::FitLabel(*label, nValueLeft - nLabelLeft - 4);
}

// The label and its controls get the same state. Either part may be missing: SwitchKind passes a
// null label to set a control alone, and an empty list to set a label alone.
void Show(QLabel *label, bool bShown, std::initializer_list<QWidget *> vValues)
{
    if (label)
        label->setVisible(bShown);
    for (QWidget *value : vValues)
        if (value)
            value->setVisible(bShown);
}

// Rows one under another from the first: a shown label 37 below the last
// shown one, a hidden one level with it; the controls beside a label move
// with it.
void Reflow(const TContactsViewDynamic &c, int nSlot, const std::vector<TRow> &vRows, int nStart)
{
    // With a start of 20 and a step of 37 the first label lands at 57. If the second row is hidden
    // it is placed at 94 but does not advance nRunning, so the third row also gets 94 and closes
    // the gap.
    int nRunning = nStart;
    for (const TRow &row : vRows) {
        QLabel *label = LabelOf(c, nSlot, row.sLabel);
        if (!label)
            continue;
        // The distance is taken from the label's present position and applied to its controls too,
        // which keeps their vertical offset from the label. Running the layout again with nothing
        // changed therefore moves nothing.
        const int nMove = nRunning + nRowStep - label->y();
        label->move(label->x(), label->y() + nMove);
        for (QWidget *value : row.vValues)
            if (value)
                value->move(value->x(), value->y() + nMove);
        // isHidden looks at the label's own state only. isVisible would also be false while a
        // parent is not on screen, and then all the rows would collapse onto one position.
        if (!label->isHidden())
            nRunning = label->y();
    }
}

// The order of the entries is the order on screen from top to bottom. The marital status row
// carries two controls, the marital status box and the company type box; both move with the label,
// and SwitchKind shows at most one of them.
std::vector<TRow> LeftRows(const TContactsViewDynamic &c)
{
    return {{"lblContactsContactsViewMainPersonalIDDesc", {c.lblContactsContactsViewMainPersonalIDValue}},
            {"lblContactsContactsViewMainPersonalIndicatedByDesc",
             {c.lnkContactsContactsViewMainPersonalIndicatedByValue,
              c.imgContactsContactsViewMainPersonalIndicatedByExecute}},
            {"lblContactsContactsViewMainPersonalContactTypeDesc", {c.cboContactsContactsViewMainPersonalContactTypeValue}},
            {"lblContactsContactsViewMainPersonalDoc1Desc",
             {c.txtContactsContactsViewMainPersonalDoc1Value, c.imgContactsContactsViewMainPersonalGenericOpen}},
            {"lblContactsContactsViewMainPersonalDoc2Desc", {c.txtContactsContactsViewMainPersonalDoc2Value}},
            {"lblContactsContactsViewMainPersonalUsageDesc", {c.cboContactsContactsViewMainPersonalUsageValue}},
            {"lblContactsContactsViewMainPersonalDoc3Desc", {c.txtContactsContactsViewMainPersonalDoc3Value}},
            {"lblContactsContactsViewMainPersonalDesc1Desc", {c.txtContactsContactsViewMainPersonalDesc1Value}},
            {"lblContactsContactsViewMainPersonalDesc2Desc", {c.txtContactsContactsViewMainPersonalDesc2Value}},
            {"lblContactsContactsViewMainPersonalNicknameDesc", {c.txtContactsContactsViewMainPersonalNicknameValue}},
            {"lblContactsContactsViewMainPersonalMaritalStatusDesc",
             {c.cboContactsContactsViewMainPersonalMaritalStatusValue,
              c.cboContactsContactsViewMainAddPersonalCompanyTypeValue}},
            {"lblContactsContactsViewMainPersonalBirthDateDesc", {c.txtContactsContactsViewMainPersonalBirthDateValue}},
            {"lblContactsContactsViewMainPersonalExtCodDesc", {c.txtContactsContactsViewMainPersonalExtCodValue}}};
}

// The additional data of one kind: label, value and the rule that shows them.
struct TAdditional {
    const char *sLabel;
    QWidget *value;
    // Asked anew through Visible at each layout of this block.
    Field tRule;
};

// Fields for a person, in their order on screen. The patrimony field is also in CompanyFields, so
// the same label and control serve both kinds and may change place on a switch.
std::vector<TAdditional> PersonFields(const TContactsViewDynamic &c)
{
    return {{"lblContactsContactsViewMainAddPersonalBirthPlaceDesc", c.txtContactsContactsViewMainAddPersonalBirthPlaceValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_BIRTHPLACE},
            {"lblContactsContactsViewMainAddPersonalNationalityDesc",
             c.txtContactsContactsViewMainAddPersonalNationalityValue, Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_NATIONALITY},
            {"lblContactsContactsViewMainAddPersonalDependentsQtdDesc",
             c.txtContactsContactsViewMainAddPersonalDependentsQtdValue, Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_DEPENDENTSQTD},
            {"lblContactsContactsViewMainAddPersonalRegistryEntityDesc",
             c.txtContactsContactsViewMainAddPersonalRegistryEntityValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_REGISTRYENTITY},
            {"lblContactsContactsViewMainAddPersonalDoc2DateOfIssueDesc",
             c.txtContactsContactsViewMainAddPersonalDoc2DateOfIssueValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_DOC2DATEOFISSUE},
            {"lblContactsContactsViewMainAddPersonalMotherNameDesc", c.txtContactsContactsViewMainAddPersonalMotherNameValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_MOTHERNAME},
            {"lblContactsContactsViewMainAddPersonalFatherNameDesc", c.txtContactsContactsViewMainAddPersonalFatherNameValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_FATHERNAME},
            {"lblContactsContactsViewMainAddPersonalOccupationDesc", c.cboContactsContactsViewMainAddPersonalOccupationValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_OCCUPATION},
            {"lblContactsContactsViewMainAddPersonalIncomeDesc", c.txtContactsContactsViewMainAddPersonalIncomeValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_INCOME},
            {"lblContactsContactsViewMainAddPersonalValueOfPatrimonyDesc",
             c.txtContactsContactsViewMainAddPersonalValueOfPatrimonyValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_VALUEOFPATRIMONY}};
}

std::vector<TAdditional> CompanyFields(const TContactsViewDynamic &c)
{
    return {{"lblContactsContactsViewMainAddPersonalValueOfPatrimonyDesc",
             c.txtContactsContactsViewMainAddPersonalValueOfPatrimonyValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_VALUEOFPATRIMONY},
            {"lblContactsContactsViewMainAddPersonalCompanySizeDesc", c.cboContactsContactsViewMainAddPersonalCompanySizeValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_COMPANYSIZE},
            {"lblContactsContactsViewMainAddPersonalEmployeesQtdDesc", c.txtContactsContactsViewMainAddPersonalEmployeesQtdValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_EMPLOYEESQTD},
            {"lblContactsContactsViewMainAddPersonalBusinessSegmentDesc",
             c.txtContactsContactsViewMainAddPersonalBusinessSegmentValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_BUSINESSSEGMENT},
            {"lblContactsContactsViewMainAddPersonalAverageMonthlyRevenueDesc",
             c.txtContactsContactsViewMainAddPersonalAverageMonthlyRevenueValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_MONTHLYREVENUE},
            {"lblContactsContactsViewMainAddPersonalFinalBeneficiaryeDesc",
             c.txtContactsContactsViewMainAddPersonalFinalBeneficiaryValue,
             Field::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_FINALBENEFICIARY}};
}

// The additional block: the other kind's fields hidden, this kind's shown by
// their rules one under another from the top.
void ReflowAdditional(const TContactsViewDynamic &c, int nSlot, bool bCompany)
{
    const std::vector<TAdditional> vShown = bCompany ? CompanyFields(c) : PersonFields(c);
    // Hiding has to come before showing: the patrimony field is in both lists, and hiding it
    // afterwards would remove it from the kind that is about to be shown.
    for (const TAdditional &field : bCompany ? PersonFields(c) : CompanyFields(c))
        Show(LabelOf(c, nSlot, field.sLabel), false, {field.value});
    int nRunning = 20;
    for (const TAdditional &field : vShown) {
        QLabel *label = LabelOf(c, nSlot, field.sLabel);
        if (!label)
            continue;
        const bool bField = Visible(field.tRule);
        // A hidden field is given the next free position too, but leaves nRunning alone, so the
        // following field takes that same position.
        label->move(label->x(), nRunning + nRowStep);
        Show(label, bField, {field.value});
        // Set from the label's new position, so the label must have moved first. A label at 57
        // puts its control at 52.
        if (field.value)
            field.value->move(field.value->x(), label->y() - 5);
        if (bField)
            nRunning = label->y();
    }
}

} // namespace

namespace ContactViewInputRules {

// The text is replaced by the normalised form, and text that cannot be normalised is discarded
// rather than kept for correction. The view counts as changed in either case, since it is marked
// before the text is looked at.
void MoneyExit(int nSlot, QLineEdit &edit)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    ContactViewHandlers::MarkModified(nSlot);
    QString sFormatted;
    // Required by the call; only the formatted text is used here.
    Currency value;
    if (TUtil::NormalizeCurrencyText(edit.text().trimmed(), 0, sFormatted, value))
        edit.setText(sFormatted);
    else
        edit.clear();
}

void MaskExit(QLineEdit &edit)
{
    // The mask is read at the moment of leaving, so a field without one is passed over and a
    // document whose mask was switched meanwhile is judged by the current one.
    if (edit.inputMask().isEmpty() || edit.hasAcceptableInput())
        return;
    // A field left blank is no error: only what was begun must be finished.
    QString sTyped = edit.text();
    // A masked field's text can include the mask's own separators. With only those present nothing
    // remains and the caret stays where it is; a partial entry such as 12/3 leaves 123, so the
    // caret goes to the start.
    sTyped.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    if (!sTyped.isEmpty())
        edit.setCursorPosition(0);
}

// Works on the slot's controls as they are at the time of the call, fetched only after the slot is
// known to be in use. It may be called directly as well as from the type box, and ends by marking
// the view as changed.
void SwitchKind(int nSlot)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    QComboBox *type = c.cboContactsContactsViewMainPersonalContactTypeValue;
    // A missing or disabled type box leaves the whole view as it is, including its modified state.
    if (!type || !type->isEnabled())
        return;
    // Covers -1, which a combo box reports when nothing is selected, as well as rows after the
    // second. Setting the index from code does not emit activated, so this does not call the
    // handler again.
    if (type->currentIndex() != 0 && type->currentIndex() != 1)
        type->setCurrentIndex(0);
    const bool bCompany = type->currentIndex() == 1;
    // Index into the two-entry caption lists: 0 for a person, 1 for a company.
    const int nKind = bCompany ? 1 : 0;
    const auto label = [&](const char *sName) { return LabelOf(c, nSlot, sName); };
    Relabel(label("lblContactsContactsViewMainPersonalDoc1Desc"), Tr(LIST_MAIN_DOCUMENT[nKind]));
    Relabel(label("lblContactsContactsViewMainPersonalDoc2Desc"), Tr(LIST_SECOND_DOCUMENT[nKind]));
    Relabel(label("lblContactsContactsViewMainPersonalDesc1Desc"), Tr(LIST_FIRST_NAME_FIELD[nKind]));
    Relabel(label("lblContactsContactsViewMainPersonalDesc2Desc"), Tr(LIST_LAST_NAME_FIELD[nKind]));
    Relabel(label("lblContactsContactsViewMainPersonalNicknameDesc"), Tr(T::LABEL_NICKNAME[nKind]));
    Relabel(label("lblContactsContactsViewMainPersonalMaritalStatusDesc"), Tr(T::LABEL_MARITAL[nKind]));
    Relabel(label("lblContactsContactsViewMainPersonalBirthDateDesc"), Tr(T::LABEL_BIRTH_DATE[nKind]));

    // Document 3 exists for companies only and usage for persons only. The kind is tested along
    // with the configured rule, so a rule alone cannot bring up the other kind's field.
    Show(label("lblContactsContactsViewMainPersonalDoc3Desc"),
         bCompany && Visible(Field::CRM_CONTACT_FIELD_MAIN_PERSONAL_DOC3), {c.txtContactsContactsViewMainPersonalDoc3Value});
    Show(label("lblContactsContactsViewMainPersonalUsageDesc"),
         !bCompany && Visible(Field::CRM_CONTACT_FIELD_MAIN_PERSONAL_USAGE),
         {c.cboContactsContactsViewMainPersonalUsageValue});
    // Marital status and company type share one label and one row but have separate rules, so the
    // rule asked depends on the kind.
    const bool bKindBox = Visible(bCompany ? Field::CRM_CONTACT_FIELD_MAIN_PERSONAL_COMPANYTYPE
                                           : Field::CRM_CONTACT_FIELD_MAIN_PERSONAL_MARITALSTATUS);
    // The label follows the shared result, and each box also needs its own kind. For a company
    // whose rule allows it, the label and the company type box are shown and the marital status
    // box is hidden; if the rule forbids it, all three are hidden.
    Show(label("lblContactsContactsViewMainPersonalMaritalStatusDesc"), bKindBox, {});
    Show(nullptr, bKindBox && !bCompany, {c.cboContactsContactsViewMainPersonalMaritalStatusValue});
    Show(nullptr, bKindBox && bCompany, {c.cboContactsContactsViewMainAddPersonalCompanyTypeValue});
    Show(label("lblContactsContactsViewMainPersonalBirthDateDesc"), Visible(Field::CRM_CONTACT_FIELD_MAIN_PERSONAL_BIRTHDATE),
         {c.txtContactsContactsViewMainPersonalBirthDateValue});

    // The document's digits stay; only their mask changes.
    if (QLineEdit *doc1 = c.txtContactsContactsViewMainPersonalDoc1Value) {
        const QString sMask = QString::fromLatin1(bCompany ? ContactViewMasks::sCompanyDocument
                                                           : ContactViewMasks::sPersonDocument);
        // The mask of the kind not chosen: the person's mask when the box now says company, and
        // the reverse.
        const QString sOther = QString::fromLatin1(bCompany ? ContactViewMasks::sPersonDocument
                                                            : ContactViewMasks::sCompanyDocument);
        // The text has to be taken out before Apply puts the new mask on the field.
        QString sDigits = ContactViewMasks::Text(*doc1, sOther);
        ContactViewMasks::Apply(*doc1, sMask, sDigits);
    }
    // Must follow the Show calls above, because Reflow decides from each label's hidden state
    // which rows take up space. ReflowAdditional sets visibility itself and needs no such
    // preparation.
    Reflow(c, nSlot, LeftRows(c), 20);
    ReflowAdditional(c, nSlot, bCompany);
    // A change of type alone is a change to save: the save image comes on.
    ContactViewHandlers::MarkModified(nSlot);
}

// The field itself is captured, not a slot, so the same binding serves the document, phone and
// postal code fields.
void BindMasked(QLineEdit *edit)
{
    ContactViewPointer::OnExit(edit, QStringLiteral("txtContactsContactsViewMainPersonalValidateValueValidateError"),
                               [edit] { MaskExit(*edit); });
}

void Bind(int nSlot, TContactsViewDynamic &c)
{
    using ContactViewPointer::OnExit;
    // The three fields share one handler name; the captured pointer tells MoneyExit which of them
    // was left. It is captured by value because the loop variable changes with each pass.
    for (QLineEdit *money : {c.txtContactsContactsViewMainAddPersonalIncomeValue.data(),
                             c.txtContactsContactsViewMainAddPersonalValueOfPatrimonyValue.data(),
                             c.txtContactsContactsViewMainAddPersonalAverageMonthlyRevenueValue.data()})
        OnExit(money, QStringLiteral("txtContactsContactsViewMainAddPersonalIncomeValueExit"),
               [nSlot, money] { MoneyExit(nSlot, *money); });
    // Collects document 1, the phone values and the postal code of each address. Only rows present
    // now are covered, so a row added later needs its own call to BindMasked.
    std::vector<QLineEdit *> vMasked{c.txtContactsContactsViewMainPersonalDoc1Value};
    for (const TContactViewRow &row : c.vPhones)
        vMasked.push_back(row.txtValue);
    for (const TContactViewAddressRow &row : c.vAddresses)
        vMasked.push_back(row.txtValue[ADDRESS_ZIP]);
    for (QLineEdit *masked : vMasked)
        BindMasked(masked);
    // The activated signal comes only from a choice made by the user, so filling the box from code
    // neither rearranges the view nor marks it as changed. With the box as context object the
    // connection ends when the box is destroyed.
    if (QComboBox *type = c.cboContactsContactsViewMainPersonalContactTypeValue)
        QObject::connect(type, &QComboBox::activated, type, [nSlot] {
            ContactViewPointer::Handler(QStringLiteral("cboContactsContactsViewMainPersonalContactTypeValueChange"),
                                        [nSlot] { SwitchKind(nSlot); });
        });
}

} // namespace ContactViewInputRules
