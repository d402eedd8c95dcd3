// The main sheet below the personal data: phones with the notes beside
// them, the internet panel, the address blocks and the history memo.

#include "core/records/ConfigListsCRM.h"
#include "core/records/Translate.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactParamLists.h"
#include "crm/contact_view/ContactViewBuild.h"
#include "crm/contact_view/ContactViewImages.h"
#include "crm/contact_view/ContactViewMasks.h"
#include "crm/contact_view/ContactViewTexts.h"
#include "crm/contact_view/ContactViewWidgets.h"
#include "platform/ui/IndexedImage.h"
#include "ui/texts/LayoutRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

using namespace ContactViewWidgets;
namespace T = ContactViewTexts;

// Distance from one row's top to the next. It is meant for rows with a link line below the edit,
// since the delete link hangs under the value.
constexpr int nRowGap = 47;
// A row's label leaves room for its name-change image before the value.
constexpr int nRowLabelWidth = nValueLeft - nLabelLeft - 5 - 23 - 4;
// Labels without a name-change image may run 5 + 23 = 28 pixels wider than those of the rows.
constexpr int nLabelWidth = nValueLeft - nLabelLeft - 4;

// The first pixel below the widget, in its parent's coordinates: y 100 and height 20 give 120,
// where QRect::bottom() would give 119. Results compare only between widgets of the same parent.
int Bottom(const QWidget *w)
{
    return w->y() + w->height();
}

// The first pixel right of the widget, again in its parent's coordinates, so adding 5 leaves a gap
// of exactly 5 pixels.
int Right(const QWidget *w)
{
    return w->x() + w->width();
}

// Gives the controls of one row a common tag, by which the row can be told from any of them. Null
// entries are passed over silently, so a control created after this call would stay untagged.
void TagAll(std::initializer_list<QWidget *> controls, int nTag)
{
    for (QWidget *w : controls)
        if (w)
            SetTag(*w, nTag);
}

// The row's name-change controls: a hidden combo of the list, its hidden
// confirm image, and the edit image right of the row's label.
void DescChange(TContactViewBuild &b, QWidget *parent, TContactViewRow &row, QLabel *label, int nTop,
                const TCRMParamGeneralConf &list, const char *sCombo, const char *sConfirm, const char *sEdit, int r)
{
    // The combo starts at the label's left edge and 5 pixels below nTop, so it covers the label
    // once it is shown. A caller that wants it exactly at some height has to pass that height less
    // 5.
    row.cboDescChangeOpt = Combo(parent, b.Name(sCombo, r), nLabelLeft, nTop + 5, 190,
                                 ContactParamLists::Descriptions(list), -1);
    row.cboDescChangeOpt->hide();
    // Placed by the combo's geometry, which is valid although the combo is already hidden.
    row.imgDescChangeConfirm = Image(parent, b.Name(sConfirm, r), ContactViewImages::Row(), 5, Tr(T::HINT_DESC_CONFIRM),
                                     Right(row.cboDescChangeOpt) + 5, row.cboDescChangeOpt->y());
    row.imgDescChangeConfirm->hide();
    // Reads the label's right edge now and does not follow it later, so the caller has to give the
    // label its text and final width before this call.
    row.imgDescChangeEdit = Image(parent, b.Name(sEdit, r), ContactViewImages::Row(), 3, Tr(T::HINT_DESC_EDIT),
                                  Right(label) + 5, row.cboDescChangeOpt->y());
}

// A delete link's right edge on its row's edit; the last row's moves left
// by its own width + 15 to leave the line to the add link.
void PlaceLinks(std::span<TContactViewRow> rows, int nCount, QLabel *add, const QLineEdit *last)
{
    // Runs after all rows are built, since only then is it known which row is the last and shares
    // its line with the add link.
    for (int r = 0; r < nCount; ++r) {
        TContactViewRow &row = rows[static_cast<std::size_t>(r)];
        // A row that lacks its link or its edit is left alone and does not stop the others.
        if (!row.lnkDel || !row.txtValue)
            continue;
        // With the edit ending at 500 and both links 50 wide, a delete link starts at 450. In the
        // last row it starts at 450 - 65 = 385 and ends at 435, which leaves 15 pixels before the
        // add link at 450.
        int nLeft = Right(row.txtValue) - row.lnkDel->width();
        if (r == nCount - 1)
            nLeft -= row.lnkDel->width() + 15;
        row.lnkDel->move(nLeft, Bottom(row.txtValue));
    }
    // The add link takes the place at the right edge that the last delete link gave up.
    if (add && last)
        add->move(Right(last) - add->width(), Bottom(last));
}

// Builds the left half of the sheet, one row per displayed phone, and returns the top of the last
// row's label, not its bottom. Rows adds the distance to the next panel itself.
int Phones(TContactViewBuild &b, int nTop)
{
    TContactsViewDynamic &c = b.c;
    const int nHalf = LayoutRules::Half(b.nBoxWidth);
    Section(b.box, b.Name("lblContactsContactsViewMainPhoneTitle"), Tr(T::SECTION_PHONES), nLabelLeft, nTop,
            nHalf - 17 - 17);
    // The first row starts 40 pixels below the section title; Notes relies on the same 40 to line
    // its memo up with this row.
    int nLabelTop = nTop + 40;
    const QString sMask = QString::fromLatin1(ContactViewMasks::sPhone);
    // Read for its position in every row, so the personal data has to be built before the phones.
    const QLineEdit *doc1 = c.txtContactsContactsViewMainPersonalDoc1Value;
    // Has to be from 1 to 10: the rows go into a fixed array of ten, and the add link is placed by
    // row nCount - 1, which does not exist for an empty list.
    const int nCount = static_cast<int>(b.display.vPhones.size());
    for (int r = 0; r < nCount; ++r) {
        const TContactRowDisplay &shown = b.display.vPhones[r];
        TContactViewRow &row = c.vPhones[static_cast<std::size_t>(r)];
        // The first row keeps the starting top. Three rows stand at nTop + 40, nTop + 87 and nTop
        // + 134.
        if (r > 0)
            nLabelTop += nRowGap;
        row.sIDFromDB = shown.sID;
        row.lblDesc = Label(b.box, b.Name("lblContactsContactsViewMainPhoneXDesc", r), shown.sDesc, nLabelLeft, nLabelTop);
        FitLabel(*row.lblDesc, nRowLabelWidth);
        // The edit's name carries slot and row as two numbers, so row 0 of slot 2 ends in "_2_0",
        // while the images and the delete link carry the single number from RowTag. The edit ends
        // 47 pixels before the half, which leaves space for the dial image.
        row.txtValue = Edit(b.box, QStringLiteral("txtContactsContactsViewMainPhoneXValue_%1_%2").arg(b.nSlot).arg(r),
                            nValueLeft, nLabelTop, nHalf - nValueLeft - 17 - 30, QString());
        // The edit is created empty and gets its number here, together with the phone mask.
        ContactViewMasks::Apply(*row.txtValue, sMask, shown.vValues.value(0));
        DescChange(b, b.box, row, row.lblDesc, row.txtValue->y(), MyCRMParamConf.MyCRMParamTelefoneConf,
                   "cboContactsContactsViewMainPhoneXDescChangeOpt", "imgContactsContactsViewMainPhoneXDescChangeConfirm",
                   "imgContactsContactsViewMainPhoneXDescChangeEdit", r);
        // Belongs to the first document field by position and to this row by name and tag. All
        // rows stack theirs on the same spot, so they start hidden.
        row.imgGenericOpen = Image(b.box, QStringLiteral("imgContactsContactsViewMainGenericOpen_Phone") +
                                              QString::number(b.RowTag(r)),
                                   ContactViewImages::Row(), 9, Tr(T::HINT_OPEN_EXISTING), Right(doc1) + 5, doc1->y());
        row.imgGenericOpen->hide();
        row.imgExecute = Image(b.box, QStringLiteral("imgContactsContactsViewMainPhoneXExecute_") + QString::number(b.RowTag(r)),
                               ContactViewImages::Row(), 7, Tr(T::HINT_DIAL), Right(row.txtValue) + 5, row.txtValue->y());
        // Created without a position; PlaceLinks moves it once the number of rows is settled.
        row.lnkDel = Link(b.box, QStringLiteral("lnkContactsContactsViewMainPhoneDel_") + QString::number(b.RowTag(r)),
                          Tr(T::LINK_REMOVE));
        // Comes last in the row because TagAll skips what is still null.
        TagAll({row.lblDesc, row.txtValue, row.cboDescChangeOpt, row.imgDescChangeConfirm, row.imgDescChangeEdit,
                row.imgGenericOpen, row.imgExecute, row.lnkDel},
               b.RowTag(r));
    }
    c.lnkContactsContactsViewMainPhoneAdd =
        Link(b.box, QStringLiteral("lblContactsContactsViewMainPhoneAdd_") + QString::number(b.nSlot), Tr(T::LINK_ADD));
    // Needs the add link's width, so the link is created first.
    PlaceLinks(c.vPhones, nCount, c.lnkContactsContactsViewMainPhoneAdd, c.vPhones[static_cast<std::size_t>(nCount - 1)].txtValue);
    return nLabelTop;
}

// Fills the right half beside the phones. It has to run after Phones because it measures the last
// phone edit.
void Notes(TContactViewBuild &b, int nPhonesTop)
{
    TContactsViewDynamic &c = b.c;
    const int W = b.nBoxWidth;
    const int nLeft = LayoutRules::Half(W) + 17;
    Section(b.box, b.Name("lblContactsContactsViewMainNotesTitle"), Tr(T::SECTION_NOTES), nLeft, nPhonesTop,
            W - nLeft - 17 - 20);
    auto *memo = new QPlainTextEdit(b.box);
    memo->setObjectName(b.Name("memContactsContactsViewMainNotesValue"));
    memo->setPlainText(b.display.sNotes);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Starts 5 pixels above the top of the first phone row, which is 40 below the same section
    // top.
    const int nTop = nPhonesTop + 40 - 5;
    const int nCount = static_cast<int>(b.display.vPhones.size());
    // With one phone the memo has a fixed height of 72. With more it ends level with the last
    // phone edit: if that edit ends at 400 and the memo starts at 280, the height is 120.
    const int nHeight = nCount <= 1 ? 72 : Bottom(c.vPhones[static_cast<std::size_t>(nCount - 1)].txtValue) - nTop;
    memo->setGeometry(nLeft, nTop, W - nLeft - 17 - 20, nHeight);
    c.memContactsContactsViewMainNotesValue = memo;
}

// Makes a white panel with a provisional height of 10. The caller fills it and then resizes it to
// its content, since the height depends on the number of rows.
QWidget *GroupPanel(TContactViewBuild &b, const char *sName, int nTop)
{
    QWidget *panel = Panel(b.box, b.Name(sName), Qt::white);
    panel->setGeometry(0, nTop, b.nBoxWidth - 20, 10);
    return panel;
}

// The flag row under a section label; the first row's top below it.
int FlagRow(TContactViewBuild &b, QWidget *panel, const char *sLabel, const TTextTriple &text, const char *sCheck,
            bool bChecked, TCRM_Contacts_Fields_OPT tField, QPointer<QCheckBox> &check)
{
    // Counted inside the panel: the callers put the section title at 17, and the content starts 40
    // below it.
    const int nTop = 17 + 40;
    QLabel *label = Label(panel, b.Name(sLabel), Tr(text), nLabelLeft, nTop);
    FitLabel(*label, nLabelWidth);
    label->setVisible(ValidateCRM->GetContactsFieldIsVisible(tField));
    check = new QCheckBox(panel);
    check->setObjectName(b.Name(sCheck));
    check->setChecked(bChecked);
    check->move(nValueLeft, nTop);
    // Asks isHidden() and not isVisible(), because isVisible() is also false for a shown child as
    // long as its parent is not on screen.
    check->setVisible(!label->isHidden());
    check->setEnabled(!ValidateCRM->GetContactsFieldIsReadOnly(tField));
    // A hidden flag gives up its line: the first row then starts at 57, otherwise one nRowStep
    // lower.
    return label->isHidden() ? nTop : nTop + nRowStep;
}

// Builds the e-mail rows and below them the three web addresses on a panel of their own. Tops
// inside are relative to the panel, while nTop and the returned bottom are in the coordinates of
// the box, ready to be the next panel's top.
int Internet(TContactViewBuild &b, int nTop)
{
    TContactsViewDynamic &c = b.c;
    QWidget *panel = GroupPanel(b, "pnlContactsContactsViewMainInternet", nTop);
    c.pnlContactsContactsViewMainInternet = panel;
    const int P = panel->width();
    Section(panel, b.Name("lblContactsContactsViewMainInternetTitle"), Tr(T::SECTION_INTERNET), nLabelLeft, 17, P - 17 - 17);
    int nLabelTop = FlagRow(b, panel, "lblContactsContactsViewMainAddPersonalReceiveEMailDesc", T::LABEL_RECEIVE_EMAIL,
                            "chkContactsContactsViewMainAddPersonalReceiveEMailValue", b.display.bReceiveEMail,
                            CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_RECEIVEEMAIL,
                            c.chkContactsContactsViewMainAddPersonalReceiveEMailValue);
    // This edit's position is in box coordinates, so the imgGenericOpen images that stand beside
    // it are made children of the box and not of this panel.
    const QLineEdit *doc1 = c.txtContactsContactsViewMainPersonalDoc1Value;
    const int nWidth = P - nValueLeft - 17 - 30;
    // From 1 to 10, for the same reasons as the phone count.
    const int nCount = static_cast<int>(b.display.vEMails.size());
    for (int r = 0; r < nCount; ++r) {
        const TContactRowDisplay &shown = b.display.vEMails[r];
        TContactViewRow &row = c.vEMails[static_cast<std::size_t>(r)];
        if (r > 0)
            nLabelTop += nRowGap;
        row.sIDFromDB = shown.sID;
        row.lblDesc = Label(panel, b.Name("lblContactsContactsViewMainInternetEMailXDesc", r), shown.sDesc, nLabelLeft,
                            nLabelTop);
        FitLabel(*row.lblDesc, nRowLabelWidth);
        // The address goes straight into the edit, as e-mails have no input mask.
        row.txtValue = Edit(panel, QStringLiteral("txtContactsContactsViewMainInternetEMailXValue_%1_%2").arg(b.nSlot).arg(r),
                            nValueLeft, nLabelTop, nWidth, shown.vValues.value(0));
        row.imgGenericOpen = Image(b.box, QStringLiteral("imgContactsContactsViewMainGenericOpen_EMail") +
                                              QString::number(b.RowTag(r)),
                                   ContactViewImages::Row(), 9, Tr(T::HINT_OPEN_EXISTING), Right(doc1) + 5, doc1->y());
        row.imgGenericOpen->hide();
        row.imgExecute = Image(panel, QStringLiteral("imgContactsContactsViewMainInternetEMailExecute_") +
                                          QString::number(b.RowTag(r)),
                               ContactViewImages::Row(), 7, Tr(T::HINT_SEND_EMAIL), Right(row.txtValue) + 5,
                               row.txtValue->y());
        DescChange(b, panel, row, row.lblDesc, row.txtValue->y(), MyCRMParamConf.MyCRMParamEMailConf,
                   "cboContactsContactsViewMainInternetEMailXDescChangeOpt",
                   "imgContactsContactsViewMainInternetEMailXDescChangeConfirm",
                   "imgContactsContactsViewMainInternetEMailXDescChangeEdit", r);
        row.lnkDel = Link(panel, QStringLiteral("lnkContactsContactsViewMainInternetEMailDel_") + QString::number(b.RowTag(r)),
                          Tr(T::LINK_REMOVE));
        TagAll({row.lblDesc, row.txtValue, row.cboDescChangeOpt, row.imgDescChangeConfirm, row.imgDescChangeEdit,
                row.imgGenericOpen, row.imgExecute, row.lnkDel},
               b.RowTag(r));
    }
    c.lnkContactsContactsViewMainInternetEMailAdd =
        Link(panel, QStringLiteral("lblContactsContactsViewMainInternetEMailAdd_") + QString::number(b.nSlot), Tr(T::LINK_ADD));
    PlaceLinks(c.vEMails, nCount, c.lnkContactsContactsViewMainInternetEMailAdd,
               c.vEMails[static_cast<std::size_t>(nCount - 1)].txtValue);

    // These three name lists, the display's web values and IDs, and the caption and hint lists are
    // all read with the same index, so a reordering has to touch them together.
    static const char *const labels[] = {"lblContactsContactsViewMainInternetWebSiteDesc",
                                         "lblContactsContactsViewMainInternetFacebookDesc",
                                         "lblContactsContactsViewMainInternetLinkedinDesc"};
    static const char *const edits[] = {"txtContactsContactsViewMainInternetWebSiteValue",
                                        "txtContactsContactsViewMainInternetFacebookValue",
                                        "txtContactsContactsViewMainInternetLinkedinValue"};
    static const char *const images[] = {"imgContactsContactsViewMainInternetWebSiteExecute_",
                                         "imgContactsContactsViewMainInternetFacebookExecute_",
                                         "imgContactsContactsViewMainInternetLinkedInExecute_"};
    // The first web line keeps the wider row gap, because the last e-mail still has its links
    // below it. The web lines have no links and follow one another by nRowStep.
    int nWebTop = nLabelTop + nRowGap;
    QLabel *last = nullptr;
    for (std::size_t k = 0; k < 3; ++k) {
        last = Label(panel, b.Name(labels[k]), Tr(untTranslate::LIST_WEB_ADDRESS_KIND[k]), nLabelLeft, nWebTop);
        FitLabel(*last, nLabelWidth);
        c.vWebIDFromDB[k] = b.display.vWebIDs[k];
        c.txtWeb[k] = Edit(panel, b.Name(edits[k]), nValueLeft, nWebTop, nWidth, b.display.vWebValues[k]);
        c.imgWebExecute[k] = Image(panel, QString::fromLatin1(images[k]) + QString::number(b.RowTag(0)),
                                   ContactViewImages::Row(), 7, Tr(T::HINT_WEB[k]), Right(c.txtWeb[k]) + 5,
                                   c.txtWeb[k]->y());
        // All three images carry the tag of row 0, so the tag does not tell which web address was
        // clicked; the object name or the position in imgWebExecute does.
        SetTag(*c.imgWebExecute[k], b.RowTag(0));
        nWebTop += nRowStep;
    }
    // Only now is the content's height known; 17 pixels stay free below the last label.
    panel->resize(P, Bottom(last) + 17);
    return Bottom(panel);
}

// Builds each address as an underlined heading with four lines of values in three columns, and
// returns the panel's bottom in box coordinates. Each block is placed from the one before it.
int Addresses(TContactViewBuild &b, int nTop)
{
    TContactsViewDynamic &c = b.c;
    QWidget *panel = GroupPanel(b, "pnlContactsContactsViewMainAddress", nTop);
    c.pnlContactsContactsViewMainAddress = panel;
    const int P = panel->width();
    // A third is never an exact half, so plain rounding is the rule here.
    const int T3 = qRound(P / 3.0);
    // Width base for the values that take one column. For P = 960, T3 is 320 and U is 200, so such
    // a value is 183 wide.
    const int U = qRound((P - 360) / 3.0);
    Section(panel, b.Name("lblContactsContactsViewMainAddressTitle"), Tr(T::SECTION_ADDRESSES), nLabelLeft, 17, P - 17 - 17);
    int nHeading = FlagRow(b, panel, "lblContactsContactsViewMainAddPersonalReceiveCorrespondenceDesc", T::LABEL_RECEIVE_MAIL,
                           "chkContactsContactsViewMainAddPersonalReceiveCorrespondenceValue",
                           b.display.bReceiveCorrespondence, CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_RECEIVECORRESPONDENCE,
                           c.chkContactsContactsViewMainAddPersonalReceiveCorrespondenceValue);
    // Label left, value left and width of the eight values, line by line.
    struct TPlace {
        // Counted from the heading in steps of nRowStep, so 1 is the line right below it.
        int nLine;
        int nLabelLeft;
        int nValueLeft;
        int nWidth;
    };
    // In the order of TContactAddressValue. The ZIP takes the whole first line; street and
    // complement span two columns, with number and district in the third; city, state and country
    // share the last line. For P = 960 the street edit ends at 2 * 320 - 17 = 623.
    const TPlace places[] = {{1, nLabelLeft, nValueLeft, P - nValueLeft - 17},
                             {2, nLabelLeft, nValueLeft, 2 * T3 - 17 - nValueLeft},
                             {2, 2 * T3 + nLabelLeft, 2 * T3 + nValueLeft, U - 17},
                             {3, nLabelLeft, nValueLeft, 2 * T3 - 17 - nValueLeft},
                             {3, 2 * T3 + nLabelLeft, 2 * T3 + nValueLeft, U - 17},
                             {4, nLabelLeft, nValueLeft, U - 17},
                             {4, T3 + nLabelLeft, T3 + nValueLeft, U - 17},
                             {4, 2 * T3 + nLabelLeft, 2 * T3 + nValueLeft, U - 17}};
    // ZIP first, then the display's street .. country; the ZIP is the display's last value.
    static constexpr int vValueOf[] = {7, 0, 1, 2, 3, 4, 5, 6};
    // The captions are also stored with the ZIP last: position 0 here reads caption 7, and
    // position 1, the street, reads caption 0.
    static constexpr int vLabelOf[] = {7, 0, 1, 2, 3, 4, 5, 6};
    static const char *const names[] = {"ZipCodeX", "StreetX", "NumberX", "ComplementX",
                                        "DistrictX", "CityX", "StateX", "CountryX"};
    // From 1 to 5: the blocks go into a fixed array of five, and the add link is placed by the
    // last one.
    const int nCount = static_cast<int>(b.display.vAddresses.size());
    for (int r = 0; r < nCount; ++r) {
        const TContactRowDisplay &shown = b.display.vAddresses[r];
        TContactViewAddressRow &row = c.vAddresses[static_cast<std::size_t>(r)];
        // A later block starts one row gap below the top of the previous block's country edit,
        // which stands on its lowest line. That leaves room for the delete link between them.
        if (r > 0)
            nHeading = c.vAddresses[static_cast<std::size_t>(r - 1)].txtValue[ADDRESS_COUNTRY]->y() + nRowGap;
        row.sIDFromDB = shown.sID;
        row.lblSession = Label(panel, b.Name("lblContactsContactsViewMainAddressSession", r), shown.sDesc, nLabelLeft, nHeading, 10);
        QFont underlined = row.lblSession->font();
        underlined.setUnderline(true);
        row.lblSession->setFont(underlined);
        // The change image is placed at this label's right edge, so the size has to match the font
        // and text before DescChange runs.
        row.lblSession->adjustSize();
        for (std::size_t k = 0; k < 8; ++k) {
            const TPlace &at = places[k];
            const QByteArray sLabel = QByteArray("lblContactsContactsViewMainAddress") + names[k] + "Desc";
            row.lblDesc[k] = Label(panel, b.Name(sLabel.constData(), r), Tr(T::ADDRESS_LABELS[static_cast<std::size_t>(vLabelOf[k])]),
                                   at.nLabelLeft, nHeading + nRowStep * at.nLine);
            FitLabel(*row.lblDesc[k], nLabelWidth);
        }
        // A second loop, because each value takes its height from the label made in the first.
        for (std::size_t k = 0; k < 8; ++k) {
            const TPlace &at = places[k];
            const QByteArray sValue = QByteArray("txtContactsContactsViewMainAddress") + names[k] + "Value";
            row.txtValue[k] = Edit(panel, b.Name(sValue.constData(), r), at.nValueLeft, row.lblDesc[k]->y(), at.nWidth,
                                   QString());
            const QString sText = shown.vValues.value(vValueOf[k]);
            // The ZIP gets its text through the mask; the other seven take it as it is.
            if (k == ADDRESS_ZIP)
                ContactViewMasks::Apply(*row.txtValue[k], QString::fromLatin1(ContactViewMasks::sZipCode), sText);
            else
                row.txtValue[k]->setText(sText);
            // Setting a text leaves the cursor at its end, which would scroll a long street out of
            // view at the start.
            row.txtValue[k]->setCursorPosition(0);
        }
        // DescChange fills a TContactViewRow, so a temporary one collects the three controls and
        // they are copied over. The panel owns the widgets, so they outlive it, and its "-1" ID is
        // not used.
        TContactViewRow change;
        // The - 5 cancels the 5 that DescChange adds, so the combo lies exactly at the heading's
        // top.
        DescChange(b, panel, change, row.lblSession, nHeading - 5, MyCRMParamConf.MyCRMParamEnderecoConf,
                   "cboContactsContactsViewMainAddressXDescChangeOpt", "imgContactsContactsViewMainAddressXDescChangeConfirm",
                   "imgContactsContactsViewMainAddressXDescChangeEdit", r);
        row.cboDescChangeOpt = change.cboDescChangeOpt;
        row.imgDescChangeConfirm = change.imgDescChangeConfirm;
        row.imgDescChangeEdit = change.imgDescChangeEdit;
        row.lnkDel = Link(panel, QStringLiteral("lnkContactsContactsViewMainAddressDel_") + QString::number(b.RowTag(r)),
                          Tr(T::LINK_REMOVE));
        const QLineEdit *zip = row.txtValue[ADDRESS_ZIP];
        const QLineEdit *country = row.txtValue[ADDRESS_COUNTRY];
        // Same rule as in PlaceLinks, but with two edits: the right edge comes from the ZIP, which
        // reaches the end of the line, and the height from the country on the last line.
        int nLinkLeft = Right(zip) - row.lnkDel->width();
        if (r == nCount - 1)
            nLinkLeft -= row.lnkDel->width() + 15;
        row.lnkDel->move(nLinkLeft, Bottom(country));
        TagAll({row.lblSession, row.cboDescChangeOpt, row.imgDescChangeConfirm, row.imgDescChangeEdit, row.lnkDel},
               b.RowTag(r));
        // The eight labels and edits get the block's tag too, so the tag names the block and not
        // which of the eight values it is.
        for (std::size_t k = 0; k < 8; ++k)
            TagAll({row.lblDesc[k], row.txtValue[k]}, b.RowTag(r));
    }
    const TContactViewAddressRow &last = c.vAddresses[static_cast<std::size_t>(nCount - 1)];
    c.lnkContactsContactsViewMainAddressAdd =
        Link(panel, QStringLiteral("lblContactsContactsViewMainAddressAdd_") + QString::number(b.nSlot), Tr(T::LINK_ADD));
    // Lies on the line of the last delete link, which was shifted left for it.
    c.lnkContactsContactsViewMainAddressAdd->move(Right(last.txtValue[ADDRESS_ZIP]) -
                                                      c.lnkContactsContactsViewMainAddressAdd->width(),
                                                  Bottom(last.txtValue[ADDRESS_COUNTRY]));
    // The add link is the lowest control, so it sets the height of the panel.
    panel->resize(P, Bottom(c.lnkContactsContactsViewMainAddressAdd) + 17);
    return Bottom(panel);
}

// Closes the sheet with an empty memo of 200 pixels and then fixes the box's height at the memo's
// bottom plus 1. It has to be the last part built, or what follows would lie outside the scrolled
// area.
void History(TContactViewBuild &b, int nTop)
{
    TContactsViewDynamic &c = b.c;
    const int W = b.nBoxWidth;
    QWidget *rule = nullptr;
    c.lblContactsContactsViewMainHistoryTitle =
        Section(b.box, b.Name("lblContactsContactsViewMainHistoryTitle"), Tr(T::SECTION_HISTORY), nLabelLeft, nTop,
                W - 17 - 17 - 20, &rule);
    c.pnlContactsContactsViewMainHistoryTitle = rule;
    auto *memo = new QPlainTextEdit(b.box);
    memo->setObjectName(b.Name("memContactsContactsViewMainHistoryValue"));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setGeometry(nLabelLeft, nTop + 40 - 5, W - 17 - 17 - 20, 200);
    c.memContactsContactsViewMainHistoryValue = memo;
    // The box scrolls down to the memo's bottom.
    b.box->setFixedSize(W, Bottom(memo) + 1);
}

} // namespace

namespace ContactViewBuild {

// Stacks the parts from top to bottom, each starting where the one before ended. The order is
// fixed, because the notes measure the phones and each panel needs the bottom of the previous one.
void Rows(TContactViewBuild &b, int nPersonalBottom)
{
    const int nPhonesTop = nPersonalBottom + nRowGap;
    const int nLastPhoneTop = Phones(b, nPhonesTop);
    Notes(b, nPhonesTop);
    const int nCount = static_cast<int>(b.display.vPhones.size());
    // With one phone the extra row gap clears the notes memo, which is taller than the row. Phones
    // starting at T put the only row at T + 40 and this panel at T + 87 + nRowStep; a second row
    // stands at T + 87 and gives the same place, so the panel first moves down with a third phone.
    const int nInternetTop = nCount >= 2 ? nLastPhoneTop + nRowStep : nLastPhoneTop + nRowGap + nRowStep;
    const int nAddressTop = Internet(b, nInternetTop);
    // The inner call runs first: the address panel is built and its bottom becomes the top of the
    // history.
    History(b, Addresses(b, nAddressTop));
    // The scroll area takes ownership of the box here, and with it of the controls on it. The box
    // already has its final size.
    b.c.pnlContactsContactsViewMain->setWidget(b.box);
}

} // namespace ContactViewBuild
