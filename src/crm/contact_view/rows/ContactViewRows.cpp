// The main sheet below the personal data: phones with the notes beside
// them, the internet panel, the address blocks and the history memo.

#include "core/records/Translate.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/rows/ContactViewRowControls.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/texts/LayoutRules.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

using namespace ContactViewWidgets;
namespace T = ContactViewTexts;
using ContactViewRowControls::nRowGap;

// Labels get the space between the label and value columns, less 4 pixels so that a fitted label
// stops short of the field beside it.
constexpr int nFieldLabelWidth = nValueLeft - nLabelLeft - 4;

// Builds the left half of the sheet's first band. nTop is the top of the section title, and Notes
// gets the same value so that both titles stand on one line.
void Phones(TContactViewBuild &b, int nTop)
{
    TContactsViewDynamic &c = b.c;
    Section(b.box, b.Name("lblContactsContactsViewMainPhoneTitle"), Tr(T::SECTION_PHONES), nLabelLeft, nTop,
            LayoutRules::Half(b.nBoxWidth) - 17 - 17);
    // The first row starts 40 pixels below the title and each later one nRowGap further down, so
    // the third row stands at nTop + 40 + 2 * nRowGap.
    int nLabelTop = nTop + 40;
    for (int r = 0; r < static_cast<int>(b.display.vPhones.size()); ++r) {
        const TContactRowDisplay &shown = b.display.vPhones[r];
        if (r > 0)
            nLabelTop += nRowGap;
        // value(0) gives an empty text when the record holds no value, so such a row still gets
        // its field. The stored id is written to the same index afterwards, which keeps controls
        // and database row paired.
        ContactViewRowControls::Phone(c, b.box, b.nSlot, r, nLabelTop, shown.sDesc, shown.vValues.value(0), -1);
        c.vPhones[static_cast<std::size_t>(r)].sIDFromDB = shown.sID;
    }
    c.lnkContactsContactsViewMainPhoneAdd =
        Link(b.box, QStringLiteral("lblContactsContactsViewMainPhoneAdd_") + QString::number(b.nSlot), Tr(T::LINK_ADD));
}

// Fills the half to the right of the phones. With a box 1000 wide, nLeft is 517 and the title and
// memo are 1000 - 517 - 17 - 20 = 446 wide. The phone title is 500 - 34 = 466 wide, so the columns
// do not overlap.
void Notes(TContactViewBuild &b, int nPhonesTop)
{
    const int W = b.nBoxWidth;
    const int nLeft = LayoutRules::Half(W) + 17;
    Section(b.box, b.Name("lblContactsContactsViewMainNotesTitle"), Tr(T::SECTION_NOTES), nLeft, nPhonesTop,
            W - nLeft - 17 - 20);
    auto *memo = new QPlainTextEdit(b.box);
    memo->setObjectName(b.Name("memContactsContactsViewMainNotesValue"));
    memo->setPlainText(b.display.sNotes);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo starts 5 pixels above the top of the first phone row. A height of 1 shows no text,
    // so the memo depends on the later layout pass for its real height.
    memo->setGeometry(nLeft, nPhonesTop + 40 - 5, W - nLeft - 17 - 20, 1);
    b.c.memContactsContactsViewMainNotesValue = memo;
}

// The panel is 20 pixels narrower than the box, so children must be measured from panel->width():
// a box of 1000 gives a panel of 980 and a section title of 980 - 34 = 946. Position and height
// are only starting values.
QWidget *GroupPanel(TContactViewBuild &b, const char *sName)
{
    QWidget *panel = Panel(b.box, b.Name(sName), Qt::white);
    panel->setGeometry(0, 0, b.nBoxWidth - 20, 10);
    return panel;
}

// The flag row under a section label; the first row's top below it.
int FlagRow(TContactViewBuild &b, QWidget *panel, const char *sLabel, const TTextTriple &text, const char *sCheck,
            bool bChecked, TCRM_Contacts_Fields_OPT tField, QPointer<QCheckBox> &check)
{
    // The section title stands at 17 inside a panel and its first row 40 lower, the same distance
    // as in Phones.
    const int nTop = 17 + 40;
    QLabel *label = Label(panel, b.Name(sLabel), Tr(text), nLabelLeft, nTop);
    FitLabel(*label, nFieldLabelWidth);
    label->setVisible(ValidateCRM->GetContactsFieldIsVisible(tField));
    // The box is created and filled even where the rule hides the field, so the stored flag stays
    // available in its control.
    check = new QCheckBox(panel);
    check->setObjectName(b.Name(sCheck));
    check->setChecked(bChecked);
    check->move(nValueLeft, nTop);
    // isHidden tells what was set on the label itself. isVisible would also be false while the
    // panel has not been shown yet, and would hide every check box during the build.
    check->setVisible(!label->isHidden());
    check->setEnabled(!ValidateCRM->GetContactsFieldIsReadOnly(tField));
    // A hidden flag takes up no space: the next row then starts at 57 instead of 57 + nRowStep.
    return label->isHidden() ? nTop : nTop + nRowStep;
}

void Internet(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    QWidget *panel = GroupPanel(b, "pnlContactsContactsViewMainInternet");
    c.pnlContactsContactsViewMainInternet = panel;
    const int P = panel->width();
    Section(panel, b.Name("lblContactsContactsViewMainInternetTitle"), Tr(T::SECTION_INTERNET), nLabelLeft, 17, P - 17 - 17);
    int nLabelTop = FlagRow(b, panel, "lblContactsContactsViewMainAddPersonalReceiveEMailDesc", T::LABEL_RECEIVE_EMAIL,
                            "chkContactsContactsViewMainAddPersonalReceiveEMailValue", b.display.bReceiveEMail,
                            CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_RECEIVEEMAIL,
                            c.chkContactsContactsViewMainAddPersonalReceiveEMailValue);
    for (int r = 0; r < static_cast<int>(b.display.vEMails.size()); ++r) {
        const TContactRowDisplay &shown = b.display.vEMails[r];
        if (r > 0)
            nLabelTop += nRowGap;
        ContactViewRowControls::EMail(c, b.box, b.nSlot, r, nLabelTop, shown.sDesc, shown.vValues.value(0), -1);
        c.vEMails[static_cast<std::size_t>(r)].sIDFromDB = shown.sID;
    }
    c.lnkContactsContactsViewMainInternetEMailAdd =
        Link(panel, QStringLiteral("lblContactsContactsViewMainInternetEMailAdd_") + QString::number(b.nSlot), Tr(T::LINK_ADD));

    // The three name lists run parallel to the captions, hints, ids and values: index 0 is the web
    // site, 1 Facebook, 2 LinkedIn. The image names must keep their exact spelling and case,
    // because the click handler picks the address by these prefixes.
    static const char *const labels[] = {"lblContactsContactsViewMainInternetWebSiteDesc",
                                         "lblContactsContactsViewMainInternetFacebookDesc",
                                         "lblContactsContactsViewMainInternetLinkedinDesc"};
    static const char *const edits[] = {"txtContactsContactsViewMainInternetWebSiteValue",
                                        "txtContactsContactsViewMainInternetFacebookValue",
                                        "txtContactsContactsViewMainInternetLinkedinValue"};
    static const char *const images[] = {"imgContactsContactsViewMainInternetWebSiteExecute_",
                                         "imgContactsContactsViewMainInternetFacebookExecute_",
                                         "imgContactsContactsViewMainInternetLinkedInExecute_"};
    // The 30 pixels are kept for the icon, which starts 5 after the field. With P at 980 the field
    // ends at 933 and the icon starts at 938.
    const int nWidth = P - nValueLeft - 17 - 30;
    for (std::size_t k = 0; k < 3; ++k) {
        QLabel *label = Label(panel, b.Name(labels[k]), Tr(untTranslate::LIST_WEB_ADDRESS_KIND[k]), nLabelLeft, 0);
        FitLabel(*label, nFieldLabelWidth);
        c.vWebIDFromDB[k] = b.display.vWebIDs[k];
        c.txtWeb[k] = Edit(panel, b.Name(edits[k]), nValueLeft, 0, nWidth, b.display.vWebValues[k]);
        c.imgWebExecute[k] = Image(panel, QString::fromLatin1(images[k]) + QString::number(b.RowTag(0)),
                                   ContactViewImages::Row(), 7, Tr(T::HINT_WEB[k]), nValueLeft + nWidth + 5, 0);
        // All three icons of a slot carry the same tag. It tells the click handler the slot, while
        // the object name tells it which address to open.
        SetTag(*c.imgWebExecute[k], b.RowTag(0));
    }
}

void Addresses(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    QWidget *panel = GroupPanel(b, "pnlContactsContactsViewMainAddress");
    // The panel has to be in c before the loop below, since the address builder is passed no
    // parent widget of its own.
    c.pnlContactsContactsViewMainAddress = panel;
    Section(panel, b.Name("lblContactsContactsViewMainAddressTitle"), Tr(T::SECTION_ADDRESSES), nLabelLeft, 17,
            panel->width() - 17 - 17);
    int nHeading = FlagRow(b, panel, "lblContactsContactsViewMainAddPersonalReceiveCorrespondenceDesc", T::LABEL_RECEIVE_MAIL,
                           "chkContactsContactsViewMainAddPersonalReceiveCorrespondenceValue",
                           b.display.bReceiveCorrespondence, CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_RECEIVECORRESPONDENCE,
                           c.chkContactsContactsViewMainAddPersonalReceiveCorrespondenceValue);
    for (int r = 0; r < static_cast<int>(b.display.vAddresses.size()); ++r) {
        const TContactRowDisplay &shown = b.display.vAddresses[r];
        // An address block spans several fields, so the next heading is measured from the country
        // field of the block before it. That block must already exist, which is why rows are built
        // in ascending order.
        if (r > 0)
            nHeading = c.vAddresses[static_cast<std::size_t>(r - 1)].txtValue[TContactAddressValue::ADDRESS_COUNTRY]->y() + nRowGap;
        ContactViewRowControls::Address(c, b.nSlot, r, nHeading, shown.sDesc, shown.vValues, -1);
        c.vAddresses[static_cast<std::size_t>(r)].sIDFromDB = shown.sID;
    }
    c.lnkContactsContactsViewMainAddressAdd =
        Link(panel, QStringLiteral("lblContactsContactsViewMainAddressAdd_") + QString::number(b.nSlot), Tr(T::LINK_ADD));
}

// Title and memo are created at top 0 because their place depends on the height of everything
// above them. The memo is left empty here, and the rule widget is kept next to the title so that
// both can be moved together.
void History(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    const int W = b.nBoxWidth;
    QWidget *rule = nullptr;
    c.lblContactsContactsViewMainHistoryTitle = Section(b.box, b.Name("lblContactsContactsViewMainHistoryTitle"),
                                                        Tr(T::SECTION_HISTORY), nLabelLeft, 0, W - 17 - 17 - 20, &rule);
    c.pnlContactsContactsViewMainHistoryTitle = rule;
    auto *memo = new QPlainTextEdit(b.box);
    memo->setObjectName(b.Name("memContactsContactsViewMainHistoryValue"));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setGeometry(nLabelLeft, 0, W - 17 - 17 - 20, 200);
    c.memContactsContactsViewMainHistoryValue = memo;
}

} // namespace

namespace ContactViewBuild {

// Builds the sections in any height and leaves the final positions to Reflow, which works on the
// controls stored in b.c and so must come after all five builders. nPersonalBottom is where the
// personal data ends.
void Rows(TContactViewBuild &b, int nPersonalBottom)
{
    const int nPhonesTop = nPersonalBottom + nRowGap;
    Phones(b, nPhonesTop);
    Notes(b, nPhonesTop);
    Internet(b);
    Addresses(b);
    History(b);
    // The box scrolls down to the history memo's bottom.
    ContactViewRowControls::Reflow(b.c);
    // The scroll area takes ownership of the box here, once its content has been laid out.
    b.c.pnlContactsContactsViewMain->setWidget(b.box);
}

} // namespace ContactViewBuild
