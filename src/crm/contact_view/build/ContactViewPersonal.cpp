// The main sheet's personal data (left column) and additional data (right
// column), their rows closed up where the company's rules hide a field.

#include "core/records/ConfigListsCRM.h"
#include "core/records/Translate.h"
#include "crm/CRMLook.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/rows/ContactDateBox.h"
#include "crm/contact_view/rows/ContactParamLists.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/rows/ContactViewMasks.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/texts/LayoutRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>

namespace {

using namespace ContactViewWidgets;
using namespace untTranslate;
namespace T = ContactViewTexts;

// Keeps the order of the list, so a position in the result is the position in the source list. The
// combos rely on this when they are given a stored kind, status or size directly as their index.
QStringList Items(std::span<const TTextTriple> list)
{
    QStringList v;
    for (const TTextTriple &t : list)
        v << Tr(t);
    return v;
}

// One column's rows, placed as they are added: the first at 57, each further
// one 37 below the last one shown; a hidden row takes no room.
class Column
{
public:
    // Only a reference to the build is kept, so a Column must not outlive it. Both left edges are
    // measured in b.box, which has to exist before the first Add.
    Column(TContactViewBuild &build, int nLabelAt, int nValueAt, int nWidth)
        : b(build), nLabelLeft(nLabelAt), nValueLeft(nValueAt), nValueWidth(nWidth)
    {
    }

    // The top the next row gets.
    int NextTop() const { return nLastShownTop < 0 ? nFirstRowTop : nLastShownTop + nRowStep; }
    // Stays at -1 until a row is shown, so a caller has to expect -1 from a column whose rows are
    // all hidden.
    int LastShownTop() const { return nLastShownTop; }

    // A hidden label is still created and placed, at the top the next shown row will take. With
    // rows at 57 and 94, a hidden third row is put at 131, and so is the row after it. An nTop of
    // 0 or more overrides the running position, and if that row is shown, the rows after it
    // continue from there.
    QLabel *Add(const char *sName, const QString &sText, bool bShown, int nTop = -1)
    {
        QLabel *label = Label(b.box, b.Name(sName), sText, nLabelLeft, nTop < 0 ? NextTop() : nTop);
        // The width passed on ends 4 pixels before the value's left edge, so that a long
        // translated title is kept apart from its value.
        FitLabel(*label, nValueLeft - nLabelLeft - 4);
        label->setVisible(bShown);
        // Only a shown row moves the running position on; this is what closes the gaps left by
        // hidden ones.
        if (bShown)
            nLastShownTop = label->y();
        return label;
    }

    // The value beside a label, visible with it and read-only by its rule.
    template <typename Control>
    Control *Beside(QLabel *label, Control *value, TCRM_Contacts_Fields_OPT tRule, bool bRuled = true)
    {
        // Asks isHidden and not isVisible: the box itself is not on screen yet, so isVisible would
        // be false for every label and all values would end up hidden.
        value->setVisible(!label->isHidden());
        if (bRuled)
            SetReadOnly(*value, ValidateCRM->GetContactsFieldIsReadOnly(tRule));
        return value;
    }

    // Takes its top from the label, so the label has to be added first. The same holds for
    // ComboFor and DateFor, and none of the three sets visibility or read-only state; that is left
    // to Beside or to the caller.
    QLineEdit *EditFor(QLabel *label, const char *sName, const QString &sText)
    {
        return Edit(b.box, b.Name(sName), nValueLeft, label->y(), nValueWidth, sText);
    }

    // The index is a position in vItems and not a stored id; lists kept by id go through
    // ContactParamLists::IndexOf first.
    QComboBox *ComboFor(QLabel *label, const char *sName, const QStringList &vItems, int nIndex)
    {
        return Combo(b.box, b.Name(sName), nValueLeft, label->y(), nValueWidth, vItems, nIndex);
    }

    // Builds the date box directly, so its object name and font, which the other controls get
    // through their helpers, are set here.
    ContactDateBox *DateFor(QLabel *label, const char *sName, const QDate &date)
    {
        auto *box = new ContactDateBox(b.box);
        box->setObjectName(b.Name(sName));
        QFont font(QStringLiteral("Open Sans"));
        font.setPointSize(9);
        font.setBold(true);
        box->setFont(font);
        box->SetDate(date);
        // The box starts 5 pixels above its label, at 52 for a label at 57, and takes its height
        // from its own size hint, which is why the font is set before this line.
        box->setGeometry(nValueLeft, label->y() - 5, nValueWidth, box->sizeHint().height());
        return box;
    }

private:
    TContactViewBuild &b;
    int nLabelLeft;
    int nValueLeft;
    int nValueWidth;
    int nLastShownTop = -1;
};

// Answers for the company's rule alone; whether a field suits a person or a company is decided by
// the callers.
bool PersonalFieldVisible(TCRM_Contacts_Fields_OPT tField)
{
    return ValidateCRM->GetContactsFieldIsVisible(tField);
}

// Only "0" to "9": a digit of another script is refused like a letter.
void DigitsOnly(QLineEdit &edit, int nMaxLength)
{
    // Text already in the field is cut to this length at once, while the validator set next acts
    // on what is typed later.
    edit.setMaxLength(nMaxLength);
    // The validator matches the whole text, so the pattern needs no anchors, and the star lets the
    // field be emptied. The edit is its parent and deletes it.
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &edit));
}

// Whether the indicated-by row shows: a new contact or one opened from an
// indications grid by its flag, one opened from the list by the entry's picture.
bool IndicatedByShown(const TContactViewBuild &b)
{
    // For a contact opened from the list only the status picture at index 4 counts and bIndication
    // is not looked at; that list must therefore hold at least five entries in this case.
    if (b.opening.tType == CRM_CONTACT_VIEW_UPDATE_BY_LIST)
        return b.vListStatusImages[4] != 18;
    return b.opening.bIndication;
}

// Builds the rows from top to bottom and stores each control in b.c. A control is created even
// when its row is hidden, so the pointers are set for both kinds of contact and whatever the rules
// say. Returns the top of the last shown row, which is at least that of the ID row.
int LeftColumn(TContactViewBuild &b, int nHalf)
{
    TContactsViewDynamic &c = b.c;
    const TContactViewDisplay &d = b.display;
    // Picks the wording from the two-entry lists below: 0 is the person's text and 1 the
    // company's, so every list indexed by nKind needs both entries in that order.
    const int nKind = b.Company() ? 1 : 0;
    // Subtracting nLabelLeft as well leaves a margin at the right of this half as wide as the one
    // before its labels.
    const int nWidth = nHalf - nValueLeft - nLabelLeft;
    Section(b.box, b.Name("lblContactsContactsViewMainPersonalTitle"), Tr(T::SECTION_PERSONAL), nLabelLeft, 17,
            nHalf - 17 - 17);
    Column col(b, nLabelLeft, nValueLeft, nWidth);

    // The ID, contact type, main document and first name rows pass true and so ignore the
    // visibility rules; the column can never be empty.
    QLabel *id = col.Add("lblContactsContactsViewMainPersonalIDDesc", Tr(T::LABEL_ID), true);
    c.lblContactsContactsViewMainPersonalIDValue =
        Label(b.box, b.Name("lblContactsContactsViewMainPersonalIDValue"), d.sID, nValueLeft, id->y(), 9, true);

    QLabel *by = col.Add("lblContactsContactsViewMainPersonalIndicatedByDesc", Tr(T::LABEL_INDICATED_BY), IndicatedByShown(b));
    auto *link = new QLabel(b.box);
    link->setObjectName(b.Name("lnkContactsContactsViewMainPersonalIndicatedByValue"));
    // Rich text is fixed here and not detected from the content, which is why typed text has to be
    // escaped before it is set below.
    link->setTextFormat(Qt::RichText);
    link->setFont(QFont(QStringLiteral("Open Sans"), 9, QFont::Bold));
    // A stored indicator comes as our own anchor around its escaped name; an
    // id typed for a new contact is plain text.
    link->setText(b.Inserting() ? d.indicatedBy.sName.toHtmlEscaped() : d.indicatedBy.sName);
    link->setToolTip(d.indicatedBy.sID);
    // While a contact is being inserted the value is only text without an anchor, so there is
    // nothing to follow and the label is disabled.
    link->setEnabled(!b.Inserting());
    // Must come after the text and font are set and before the picture is placed, because the
    // picture's left edge is taken from the label's final width.
    link->adjustSize();
    link->move(nValueLeft, by->y());
    link->setVisible(!by->isHidden());
    c.lnkContactsContactsViewMainPersonalIndicatedByValue = link;
    // QRect::right() is the last pixel inside, so 1 is added to reach the edge and 5 for the gap:
    // a link at 100 and 80 wide has right() 179, and the picture starts at 185.
    c.imgContactsContactsViewMainPersonalIndicatedByExecute =
        Image(b.box, b.Name("imgContactsContactsViewMainPersonalIndicatedByExecute"), ContactViewImages::Row(), 7,
              d.indicatedBy.sID, link->geometry().right() + 1 + 5, by->y() - 5);
    // Hidden at first even when its row is shown; this build only prepares it.
    c.imgContactsContactsViewMainPersonalIndicatedByExecute->hide();

    QLabel *type = col.Add("lblContactsContactsViewMainPersonalContactTypeDesc", Tr(T::LABEL_CONTACT_TYPE), true);
    c.cboContactsContactsViewMainPersonalContactTypeValue =
        col.ComboFor(type, "cboContactsContactsViewMainPersonalContactTypeValue", Items(LIST_PERSON_KIND), d.nContactType);

    QLabel *doc1 = col.Add("lblContactsContactsViewMainPersonalDoc1Desc", Tr(LIST_MAIN_DOCUMENT[nKind]), true);
    // Created empty, because the stored document is handed to ContactViewMasks::Apply together
    // with the mask for the kind of contact, and not set as raw text.
    c.txtContactsContactsViewMainPersonalDoc1Value = col.EditFor(doc1, "txtContactsContactsViewMainPersonalDoc1Value", QString());
    ContactViewMasks::Apply(*c.txtContactsContactsViewMainPersonalDoc1Value,
                            QString::fromLatin1(b.Company() ? ContactViewMasks::sCompanyDocument
                                                            : ContactViewMasks::sPersonDocument),
                            d.sDoc1);
    QLineEdit *doc1Edit = c.txtContactsContactsViewMainPersonalDoc1Value;
    // The name ends in the tag of row 0 and is not made through b.Name as the others are; the same
    // tag is set on the picture below, so name and tag have to change together.
    c.imgContactsContactsViewMainPersonalGenericOpen =
        Image(b.box, QStringLiteral("imgContactsContactsViewMainGenericOpen_Main") + QString::number(b.RowTag(0)),
              ContactViewImages::Row(), 9, Tr(T::HINT_OPEN_EXISTING), doc1Edit->geometry().right() + 1 + 5,
              doc1Edit->y());
    SetTag(*c.imgContactsContactsViewMainPersonalGenericOpen, b.RowTag(0));
    // Like the indicated-by picture, it is built in place but not shown yet.
    c.imgContactsContactsViewMainPersonalGenericOpen->hide();

    QLabel *doc2 = col.Add("lblContactsContactsViewMainPersonalDoc2Desc", Tr(LIST_SECOND_DOCUMENT[nKind]),
                           PersonalFieldVisible(CRM_CONTACT_FIELD_MAIN_PERSONAL_DOC2));
    c.txtContactsContactsViewMainPersonalDoc2Value = col.Beside(
        doc2, col.EditFor(doc2, "txtContactsContactsViewMainPersonalDoc2Value", d.sDoc2), CRM_CONTACT_FIELD_MAIN_PERSONAL_DOC2);

    // Usage is for persons and the third document for companies, so at most one of these two rows
    // is shown. For a company the hidden usage label takes no room and the third document gets the
    // very same top.
    QLabel *usage = col.Add("lblContactsContactsViewMainPersonalUsageDesc", Tr(T::LABEL_USAGE),
                            !b.Company() && PersonalFieldVisible(CRM_CONTACT_FIELD_MAIN_PERSONAL_USAGE));
    // Usages are stored by id, so the id is turned into a position in this list; the descriptions
    // and the lookup must use the same list, or the combo would show another entry.
    const TCRMParamGeneralConf &usages = MyCRMParamConf.MyCRMParamTratamentoConf;
    c.cboContactsContactsViewMainPersonalUsageValue =
        col.Beside(usage,
                   col.ComboFor(usage, "cboContactsContactsViewMainPersonalUsageValue", ContactParamLists::Descriptions(usages),
                                ContactParamLists::IndexOf(usages, QString::number(d.nUsageID))),
                   CRM_CONTACT_FIELD_MAIN_PERSONAL_USAGE);

    QLabel *doc3 = col.Add("lblContactsContactsViewMainPersonalDoc3Desc", Tr(T::LABEL_DOC3),
                           b.Company() && PersonalFieldVisible(CRM_CONTACT_FIELD_MAIN_PERSONAL_DOC3));
    c.txtContactsContactsViewMainPersonalDoc3Value = col.Beside(
        doc3, col.EditFor(doc3, "txtContactsContactsViewMainPersonalDoc3Value", d.sDoc3), CRM_CONTACT_FIELD_MAIN_PERSONAL_DOC3);

    // No read-only rule is asked for the first name, which is why Beside is not used here.
    QLabel *name = col.Add("lblContactsContactsViewMainPersonalDesc1Desc", Tr(LIST_FIRST_NAME_FIELD[nKind]), true);
    c.txtContactsContactsViewMainPersonalDesc1Value =
        col.EditFor(name, "txtContactsContactsViewMainPersonalDesc1Value", d.sDesc1);

    QLabel *second = col.Add("lblContactsContactsViewMainPersonalDesc2Desc", Tr(LIST_LAST_NAME_FIELD[nKind]),
                             PersonalFieldVisible(CRM_CONTACT_FIELD_MAIN_PERSONAL_DESC2));
    c.txtContactsContactsViewMainPersonalDesc2Value =
        col.Beside(second, col.EditFor(second, "txtContactsContactsViewMainPersonalDesc2Value", d.sDesc2),
                   CRM_CONTACT_FIELD_MAIN_PERSONAL_DESC2);

    QLabel *nick = col.Add("lblContactsContactsViewMainPersonalNicknameDesc", Tr(T::LABEL_NICKNAME[nKind]),
                           PersonalFieldVisible(CRM_CONTACT_FIELD_MAIN_PERSONAL_NICKNAME));
    c.txtContactsContactsViewMainPersonalNicknameValue =
        col.Beside(nick, col.EditFor(nick, "txtContactsContactsViewMainPersonalNicknameValue", d.sNickname),
                   CRM_CONTACT_FIELD_MAIN_PERSONAL_NICKNAME);

    // One row serves both kinds: the label's text and visibility rule follow the kind, and two
    // combos are laid on the same spot below, of which at most one is shown.
    QLabel *marital = col.Add("lblContactsContactsViewMainPersonalMaritalStatusDesc", Tr(T::LABEL_MARITAL[nKind]),
                              b.Company() ? PersonalFieldVisible(CRM_CONTACT_FIELD_MAIN_PERSONAL_COMPANYTYPE)
                                          : PersonalFieldVisible(CRM_CONTACT_FIELD_MAIN_PERSONAL_MARITALSTATUS));
    c.cboContactsContactsViewMainPersonalMaritalStatusValue = col.ComboFor(
        marital, "cboContactsContactsViewMainPersonalMaritalStatusValue", Items(LIST_MARITAL_STATUS), d.nMaritalStatus);
    // Beside is not used for these two combos, since it would show both with their common label.
    // Each one therefore gets its own read-only rule and its visibility by hand.
    SetReadOnly(*c.cboContactsContactsViewMainPersonalMaritalStatusValue,
                ValidateCRM->GetContactsFieldIsReadOnly(CRM_CONTACT_FIELD_MAIN_PERSONAL_MARITALSTATUS));
    // Both conditions are needed: the kind selects the combo, and the label carries the company's
    // rule for the row.
    c.cboContactsContactsViewMainPersonalMaritalStatusValue->setVisible(!b.Company() && !marital->isHidden());
    const TCRMParamGeneralConf &companyTypes = MyCRMParamConf.MyCRMParamEmpresaConf;
    // Placed from the marital label too, so it covers exactly the place of the combo above.
    c.cboContactsContactsViewMainAddPersonalCompanyTypeValue =
        col.ComboFor(marital, "cboContactsContactsViewMainAddPersonalCompanyTypeValue",
                     ContactParamLists::Descriptions(companyTypes),
                     ContactParamLists::IndexOf(companyTypes, QString::number(d.nCompanyTypeID)));
    SetReadOnly(*c.cboContactsContactsViewMainAddPersonalCompanyTypeValue,
                ValidateCRM->GetContactsFieldIsReadOnly(CRM_CONTACT_FIELD_MAIN_PERSONAL_COMPANYTYPE));
    c.cboContactsContactsViewMainAddPersonalCompanyTypeValue->setVisible(b.Company() && !marital->isHidden());

    QLabel *birth = col.Add("lblContactsContactsViewMainPersonalBirthDateDesc", Tr(T::LABEL_BIRTH_DATE[nKind]),
                            PersonalFieldVisible(CRM_CONTACT_FIELD_MAIN_PERSONAL_BIRTHDATE));
    c.txtContactsContactsViewMainPersonalBirthDateValue =
        col.Beside(birth, col.DateFor(birth, "txtContactsContactsViewMainPersonalBirthDateValue", d.tBirthDate),
                   CRM_CONTACT_FIELD_MAIN_PERSONAL_BIRTHDATE);

    QLabel *ext = col.Add("lblContactsContactsViewMainPersonalExtCodDesc", Tr(T::LABEL_EXTCOD),
                          PersonalFieldVisible(CRM_CONTACT_FIELD_MAIN_PERSONAL_EXTCOD));
    c.txtContactsContactsViewMainPersonalExtCodValue = col.Beside(
        ext, col.EditFor(ext, "txtContactsContactsViewMainPersonalExtCodValue", d.sExtCod), CRM_CONTACT_FIELD_MAIN_PERSONAL_EXTCOD);
    // This is the top of the row and not its lower edge.
    return col.LastShownTop();
}

// Works like LeftColumn, shifted right by nHalf, but here each row depends on a rule. If none is
// shown the result is -1. The rows for persons come first, then patrimony for both kinds, then the
// rows for companies.
int RightColumn(TContactViewBuild &b, int nHalf)
{
    TContactsViewDynamic &c = b.c;
    const TContactViewDisplay &d = b.display;
    const int W = b.nBoxWidth;
    const bool bPerson = !b.Company();
    Section(b.box, b.Name("lblContactsContactsViewMainAddPersonalTitle"), Tr(T::SECTION_ADDITIONAL), nHalf + 17, 17,
            W - (nHalf + 17) - 17 - 20);
    // The values end 17 + 20 = 37 pixels before the right edge of the box: their left edge plus
    // this width is W - 37, the same line on which the section title ends.
    Column col(b, nHalf + nLabelLeft, nHalf + nValueLeft, W - (nHalf + nValueLeft) - 17 - 20);
    // The kind is tested first, so the rule of a field that does not suit this contact is not
    // asked at all.
    const auto shown = [](bool bKind, TCRM_Contacts_Fields_OPT tField) { return bKind && PersonalFieldVisible(tField); };
    // Makes a whole text row in one step: label, edit, visibility and read-only state. Each call
    // also moves the column on if the row is shown, so the order of the calls is the order on the
    // sheet.
    const auto edit = [&](const char *sLabel, const TTextTriple &text, bool bKind, TCRM_Contacts_Fields_OPT tField,
                          const char *sValue, const QString &sText) {
        QLabel *label = col.Add(sLabel, Tr(text), shown(bKind, tField));
        return col.Beside(label, col.EditFor(label, sValue, sText), tField);
    };
    using F = TCRM_Contacts_Fields_OPT;
    c.txtContactsContactsViewMainAddPersonalBirthPlaceValue =
        edit("lblContactsContactsViewMainAddPersonalBirthPlaceDesc", T::LABEL_BIRTH_PLACE, bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_BIRTHPLACE, "txtContactsContactsViewMainAddPersonalBirthPlaceValue",
             d.sBirthPlace);
    c.txtContactsContactsViewMainAddPersonalNationalityValue =
        edit("lblContactsContactsViewMainAddPersonalNationalityDesc", T::LABEL_NATIONALITY, bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_NATIONALITY, "txtContactsContactsViewMainAddPersonalNationalityValue",
             d.sNationality);
    c.txtContactsContactsViewMainAddPersonalDependentsQtdValue =
        edit("lblContactsContactsViewMainAddPersonalDependentsQtdDesc", T::LABEL_DEPENDENTS, bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_DEPENDENTSQTD, "txtContactsContactsViewMainAddPersonalDependentsQtdValue",
             d.sDependents);
    // Two digits, so 99 is the largest number that can be typed.
    DigitsOnly(*c.txtContactsContactsViewMainAddPersonalDependentsQtdValue, 2);
    c.txtContactsContactsViewMainAddPersonalRegistryEntityValue =
        edit("lblContactsContactsViewMainAddPersonalRegistryEntityDesc", T::LABEL_REGISTRY_ENTITY, bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_REGISTRYENTITY,
             "txtContactsContactsViewMainAddPersonalRegistryEntityValue", d.sRegistryEntity);
    // Date and combo rows are written out because the edit helper makes only text fields; they
    // still go through shown and Beside, so the same rules hold.
    QLabel *issue = col.Add("lblContactsContactsViewMainAddPersonalDoc2DateOfIssueDesc", Tr(T::LABEL_DATE_OF_ISSUE),
                            shown(bPerson, F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_DOC2DATEOFISSUE));
    c.txtContactsContactsViewMainAddPersonalDoc2DateOfIssueValue =
        col.Beside(issue, col.DateFor(issue, "txtContactsContactsViewMainAddPersonalDoc2DateOfIssueValue", d.tDoc2DateOfIssue),
                   F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_DOC2DATEOFISSUE);
    c.txtContactsContactsViewMainAddPersonalMotherNameValue =
        edit("lblContactsContactsViewMainAddPersonalMotherNameDesc", T::LABEL_MOTHER, bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_MOTHERNAME, "txtContactsContactsViewMainAddPersonalMotherNameValue",
             d.sMotherName);
    c.txtContactsContactsViewMainAddPersonalFatherNameValue =
        edit("lblContactsContactsViewMainAddPersonalFatherNameDesc", T::LABEL_FATHER, bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_FATHERNAME, "txtContactsContactsViewMainAddPersonalFatherNameValue",
             d.sFatherName);
    QLabel *occupation = col.Add("lblContactsContactsViewMainAddPersonalOccupationDesc", Tr(T::LABEL_OCCUPATION),
                                 shown(bPerson, F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_OCCUPATION));
    // Stored by id like the usages, hence the lookup in the same list that supplies the
    // descriptions.
    const TCRMParamGeneralConf &occupations = MyCRMParamConf.MyCRMParamProfissaoConf;
    c.cboContactsContactsViewMainAddPersonalOccupationValue =
        col.Beside(occupation,
                   col.ComboFor(occupation, "cboContactsContactsViewMainAddPersonalOccupationValue",
                                ContactParamLists::Descriptions(occupations),
                                ContactParamLists::IndexOf(occupations, QString::number(d.nOccupationID))),
                   F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_OCCUPATION);
    c.txtContactsContactsViewMainAddPersonalIncomeValue =
        edit("lblContactsContactsViewMainAddPersonalIncomeDesc", T::LABEL_INCOME, bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_INCOME, "txtContactsContactsViewMainAddPersonalIncomeValue", d.sIncome);
    // Company size keeps its place below the value of patrimony, shown or not.
    const int nPatrimonyTop = col.NextTop();
    // The kind is passed as true, so patrimony depends on the company's rule alone and can appear
    // for persons and companies.
    c.txtContactsContactsViewMainAddPersonalValueOfPatrimonyValue =
        edit("lblContactsContactsViewMainAddPersonalValueOfPatrimonyDesc", T::LABEL_PATRIMONY, true,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_VALUEOFPATRIMONY,
             "txtContactsContactsViewMainAddPersonalValueOfPatrimonyValue", d.sValueOfPatrimony);
    // For a company no person row is shown, so patrimony's place is 57 and this row stands at 94
    // even when patrimony is hidden. Employees then follow at 131. If this row is hidden instead,
    // its fixed top has no effect, and employees come at 94 below a shown patrimony or at 57
    // without it.
    QLabel *size = col.Add("lblContactsContactsViewMainAddPersonalCompanySizeDesc", Tr(T::LABEL_COMPANY_SIZE),
                           shown(!bPerson, F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_COMPANYSIZE), nPatrimonyTop + nRowStep);
    c.cboContactsContactsViewMainAddPersonalCompanySizeValue =
        col.Beside(size, col.ComboFor(size, "cboContactsContactsViewMainAddPersonalCompanySizeValue",
                                      Items(LIST_COMPANY_SIZE), d.nCompanySize),
                   F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_COMPANYSIZE);
    c.txtContactsContactsViewMainAddPersonalEmployeesQtdValue =
        edit("lblContactsContactsViewMainAddPersonalEmployeesQtdDesc", T::LABEL_EMPLOYEES, !bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_EMPLOYEESQTD, "txtContactsContactsViewMainAddPersonalEmployeesQtdValue",
             d.sEmployees);
    // Set after the row is built, since it needs the finished edit; up to seven digits fit,
    // 9999999 at most.
    DigitsOnly(*c.txtContactsContactsViewMainAddPersonalEmployeesQtdValue, 7);
    c.txtContactsContactsViewMainAddPersonalBusinessSegmentValue =
        edit("lblContactsContactsViewMainAddPersonalBusinessSegmentDesc", T::LABEL_SEGMENT, !bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_BUSINESSSEGMENT,
             "txtContactsContactsViewMainAddPersonalBusinessSegmentValue", d.sBusinessSegment);
    c.txtContactsContactsViewMainAddPersonalAverageMonthlyRevenueValue =
        edit("lblContactsContactsViewMainAddPersonalAverageMonthlyRevenueDesc", T::LABEL_REVENUE, !bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_MONTHLYREVENUE,
             "txtContactsContactsViewMainAddPersonalAverageMonthlyRevenueValue", d.sMonthlyRevenue);
    // The label's object name is spelled differently from that of its value, so neither can be
    // derived from the other when searching by name.
    c.txtContactsContactsViewMainAddPersonalFinalBeneficiaryValue =
        edit("lblContactsContactsViewMainAddPersonalFinalBeneficiaryeDesc", T::LABEL_BENEFICIARY, !bPerson,
             F::CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_FINALBENEFICIARY,
             "txtContactsContactsViewMainAddPersonalFinalBeneficiaryValue", d.sFinalBeneficiary);
    // For a person whose rules hide all these rows this is -1, which the caller has to allow for.
    return col.LastShownTop();
}

} // namespace

namespace ContactViewBuild {

// Creates the sheet's box, fills both columns and returns the top of the lowest shown row. It has
// to run before anything else places controls in b.box or reads b.nBoxWidth, as both are set here.
int Personal(TContactViewBuild &b)
{
    // Made without a parent, so nothing owns the box yet; until it is given one, it lives only
    // through this pointer.
    b.box = new QWidget;
    b.box->setObjectName(b.Name("pnlContactsContactsViewMainContent"));
    // A plain child widget does not paint its own background unless this is on; the palette and
    // role below then decide the colour.
    b.box->setAutoFillBackground(true);
    b.box->setPalette(QPalette(Qt::white));
    b.box->setBackgroundRole(QPalette::Base);
    // Set before the columns are built, because RightColumn reads the width from b and not from
    // the box.
    b.nBoxWidth = b.nViewWidth;
    // Only the width matters at this stage; the height of 1 is provisional, as the rows are not
    // yet known.
    b.box->resize(b.nBoxWidth, 1);
    // Both columns get the same middle, so the left values end and the right labels begin around
    // one line.
    const int nHalf = LayoutRules::Half(b.nBoxWidth);
    // Qt's default tab order follows creation, so building the left column first lets the Tab key
    // pass through it before the right one.
    const int nLeft = LeftColumn(b, nHalf);
    const int nRight = RightColumn(b, nHalf);
    // LeftColumn gives at least the ID row's top of 57, so a right column that returns -1 cannot
    // win and the result is a real row.
    return std::max(nLeft, nRight);
}

} // namespace ContactViewBuild
