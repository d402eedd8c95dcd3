/*
 * Builds the controls of phone, e-mail and address rows and stacks the main sheet around them.
 * Phone, EMail and Address each fill one entry of the record's row arrays, give its controls the
 * row's tag and leave the remove link unplaced. Reflow then places the links and moves the panels
 * and the history, so it has to run after rows are built or freed. A row counts as present while
 * its entry holds a remove link, and the counts and the reflow both rest on that.
 */
#include "crm/contact_view/rows/ContactViewRowControls.h"

#include "core/records/ConfigListsCRM.h"
#include "core/records/Translate.h"
#include "crm/contact_view/rows/ContactParamLists.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/rows/ContactViewMasks.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/texts/LayoutRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>

#include <span>

namespace {

using namespace ContactViewWidgets;
namespace T = ContactViewTexts;
using ContactViewRowControls::nRowGap;

// A row's label leaves room for its name-change image before the value.
constexpr int nRowLabelWidth = nValueLeft - nLabelLeft - 5 - 23 - 4;
// An address's field labels have no edit image beside them, so they keep the width that a row's
// name label gives up for it.
constexpr int nLabelWidth = nValueLeft - nLabelLeft - 4;
constexpr int nNotesHeightAlone = 72;

int Bottom(const QWidget *w)
{
    return w->y() + w->height();
}

int Right(const QWidget *w)
{
    return w->x() + w->width();
}

// Slot 2, row 3 gives the ending _2_3, which keeps the names of the same control apart between
// views and rows.
QString Name(const char *sControl, int nSlot, int nRow)
{
    return QString::fromLatin1(sControl) + QLatin1Char('_') + QString::number(nSlot) + QLatin1Char('_') +
           QString::number(nRow);
}

// The callers pass slot * 100 + row, so row 3 of slot 2 is tagged 203. Rows of different kinds
// share a tag: phone row 3 and e-mail row 3 of a slot differ by object name and not by tag. Null
// controls are skipped.
void TagAll(std::initializer_list<QWidget *> controls, int nTag)
{
    for (QWidget *w : controls)
        if (w)
            SetTag(*w, nTag);
}

// The row's name-change controls: a hidden list box of the names, its hidden
// confirm image, and the edit image right of the row's label.
template <typename Row>
void DescChange(Row &row, QWidget *parent, QLabel *label, int nTop, const TCRMParamGeneralConf &list,
                const char *sCombo, const char *sConfirm, const char *sEdit, int nSlot, int r, int nDescIndex)
{
    const QStringList vNames = ContactParamLists::Descriptions(list);
    // An index past the end of the names becomes -1, no choice: with four names, row 5 starts with
    // nothing selected.
    row.cboDescChangeOpt = Combo(parent, Name(sCombo, nSlot, r), nLabelLeft, nTop + 5, 190, vNames,
                                 nDescIndex < vNames.size() ? nDescIndex : -1);
    // The explicit hide also marks the widget as hidden on purpose, so the step that shows the
    // controls of a newly added row passes over it.
    row.cboDescChangeOpt->hide();
    row.imgDescChangeConfirm = Image(parent, Name(sConfirm, nSlot, r), ContactViewImages::Row(), 5,
                                     Tr(T::HINT_DESC_CONFIRM), Right(row.cboDescChangeOpt) + 5, row.cboDescChangeOpt->y());
    row.imgDescChangeConfirm->hide();
    // The label needs its final text and size by now, because the image is set 5 to the right of
    // it.
    row.imgDescChangeEdit = Image(parent, Name(sEdit, nSlot, r), ContactViewImages::Row(), 3, Tr(T::HINT_DESC_EDIT),
                                  Right(label) + 5, row.cboDescChangeOpt->y());
}

template <typename Rows>
int Count(const Rows &rows)
{
    // The result also serves as the index of the next free row, so the rows present have to fill
    // the array from 0 without gaps.
    int n = 0;
    for (const auto &row : rows)
        n += row.lnkDel ? 1 : 0;
    return n;
}

// A remove link's right edge on its row's value (the ZIP for addresses) and
// its top under the row; the last row's moves left by its own width + 15 to
// leave the line to the add link, which closes the section.
void PlaceLinks(std::span<TContactViewRow> rows, QLabel *add)
{
    const int nCount = Count(rows);
    for (int r = 0; r < nCount; ++r) {
        TContactViewRow &row = rows[static_cast<std::size_t>(r)];
        int nLeft = Right(row.txtValue) - row.lnkDel->width();
        // With the value's right edge at 300 and a remove link 50 wide, the link starts at 250,
        // but the last row's starts at 185 and ends at 235. An add link 50 wide then takes 250 to
        // 300, with a gap of 15 between the two.
        if (r == nCount - 1)
            nLeft -= row.lnkDel->width() + 15;
        row.lnkDel->move(nLeft, Bottom(row.txtValue));
    }
    // Without a row there is no value to align with, and the add link stays where it is.
    const QLineEdit *last = nCount > 0 ? rows[static_cast<std::size_t>(nCount - 1)].txtValue.data() : nullptr;
    if (add && last)
        add->move(Right(last) - add->width(), Bottom(last));
}

void PlaceAddressLinks(std::array<TContactViewAddressRow, 5> &rows, QLabel *add)
{
    const int nCount = Count(rows);
    for (int r = 0; r < nCount; ++r) {
        TContactViewAddressRow &row = rows[static_cast<std::size_t>(r)];
        // The ZIP's line runs the full width of the panel, so it gives the right edge; the country
        // stands on the last line of the block, so it gives the top.
        int nLeft = Right(row.txtValue[ADDRESS_ZIP]) - row.lnkDel->width();
        if (r == nCount - 1)
            nLeft -= row.lnkDel->width() + 15;
        row.lnkDel->move(nLeft, Bottom(row.txtValue[TContactAddressValue::ADDRESS_COUNTRY]));
    }
    if (add && nCount > 0) {
        const TContactViewAddressRow &last = rows[static_cast<std::size_t>(nCount - 1)];
        add->move(Right(last.txtValue[ADDRESS_ZIP]) - add->width(), Bottom(last.txtValue[TContactAddressValue::ADDRESS_COUNTRY]));
    }
}

} // namespace

namespace ContactViewRowControls {

// Fills entry r of the phones and overwrites the pointers there, so r has to be a free entry. The
// label comes first, then the value, because the images take their places from those two.
void Phone(TContactsViewDynamic &c, QWidget *box, int nSlot, int r, int nLabelTop, const QString &sDesc,
           const QString &sNumber, int nDescIndex)
{
    TContactViewRow &row = c.vPhones[static_cast<std::size_t>(r)];
    const int nTag = nSlot * 100 + r;
    // The row keeps to the left half of the box: the value ends 47 short of the middle, and the
    // dial image stands in that space.
    const int nHalf = LayoutRules::Half(box->width());
    row.lblDesc = Label(box, Name("lblContactsContactsViewMainPhoneXDesc", nSlot, r), sDesc, nLabelLeft, nLabelTop);
    FitLabel(*row.lblDesc, nRowLabelWidth);
    row.txtValue = Edit(box, Name("txtContactsContactsViewMainPhoneXValue", nSlot, r), nValueLeft, nLabelTop,
                        nHalf - nValueLeft - 17 - 30, QString());
    // The edit is made empty and gets its number here, so that the mask is set first and the
    // digits go in by position.
    ContactViewMasks::Apply(*row.txtValue, QString::fromLatin1(ContactViewMasks::sPhone), sNumber);
    DescChange(row, box, row.lblDesc, row.txtValue->y(), MyCRMParamConf.MyCRMParamTelefoneConf,
               "cboContactsContactsViewMainPhoneXDescChangeOpt", "imgContactsContactsViewMainPhoneXDescChangeConfirm",
               "imgContactsContactsViewMainPhoneXDescChangeEdit", nSlot, r, nDescIndex);
    // Phone and e-mail rows put this image at one and the same place, right of the first document
    // field, or at 0, 0 without that field. Each starts hidden, so they do not cover each other.
    const QLineEdit *doc1 = c.txtContactsContactsViewMainPersonalDoc1Value;
    row.imgGenericOpen = Image(box, QStringLiteral("imgContactsContactsViewMainGenericOpen_Phone") + QString::number(nTag),
                               ContactViewImages::Row(), 9, Tr(T::HINT_OPEN_EXISTING), doc1 ? Right(doc1) + 5 : 0,
                               doc1 ? doc1->y() : 0);
    row.imgGenericOpen->hide();
    row.imgExecute = Image(box, QStringLiteral("imgContactsContactsViewMainPhoneXExecute_") + QString::number(nTag),
                           ContactViewImages::Row(), 7, Tr(T::HINT_DIAL), Right(row.txtValue) + 5, row.txtValue->y());
    row.lnkDel = Link(box, QStringLiteral("lnkContactsContactsViewMainPhoneDel_") + QString::number(nTag),
                      Tr(T::LINK_REMOVE));
    TagAll({row.lblDesc, row.txtValue, row.cboDescChangeOpt, row.imgDescChangeConfirm, row.imgDescChangeEdit,
            row.imgGenericOpen, row.imgExecute, row.lnkDel},
           nTag);
}

void EMail(TContactsViewDynamic &c, QWidget *box, int nSlot, int r, int nLabelTop, const QString &sDesc,
           const QString &sAddress, int nDescIndex)
{
    // The panel has to exist before the first e-mail row: it is the parent of the row's controls
    // and its width sets the value's.
    QWidget *panel = c.pnlContactsContactsViewMainInternet;
    TContactViewRow &row = c.vEMails[static_cast<std::size_t>(r)];
    const int nTag = nSlot * 100 + r;
    row.lblDesc = Label(panel, Name("lblContactsContactsViewMainInternetEMailXDesc", nSlot, r), sDesc, nLabelLeft,
                        nLabelTop);
    FitLabel(*row.lblDesc, nRowLabelWidth);
    row.txtValue = Edit(panel, Name("txtContactsContactsViewMainInternetEMailXValue", nSlot, r), nValueLeft, nLabelTop,
                        panel->width() - nValueLeft - 17 - 30, sAddress);
    const QLineEdit *doc1 = c.txtContactsContactsViewMainPersonalDoc1Value;
    // This one is a child of the box and not of the panel, because its position comes from the
    // document field.
    row.imgGenericOpen = Image(box, QStringLiteral("imgContactsContactsViewMainGenericOpen_EMail") + QString::number(nTag),
                               ContactViewImages::Row(), 9, Tr(T::HINT_OPEN_EXISTING), doc1 ? Right(doc1) + 5 : 0,
                               doc1 ? doc1->y() : 0);
    row.imgGenericOpen->hide();
    row.imgExecute = Image(panel, QStringLiteral("imgContactsContactsViewMainInternetEMailExecute_") + QString::number(nTag),
                           ContactViewImages::Row(), 7, Tr(T::HINT_SEND_EMAIL), Right(row.txtValue) + 5,
                           row.txtValue->y());
    DescChange(row, panel, row.lblDesc, row.txtValue->y(), MyCRMParamConf.MyCRMParamEMailConf,
               "cboContactsContactsViewMainInternetEMailXDescChangeOpt",
               "imgContactsContactsViewMainInternetEMailXDescChangeConfirm",
               "imgContactsContactsViewMainInternetEMailXDescChangeEdit", nSlot, r, nDescIndex);
    row.lnkDel = Link(panel, QStringLiteral("lnkContactsContactsViewMainInternetEMailDel_") + QString::number(nTag),
                      Tr(T::LINK_REMOVE));
    TagAll({row.lblDesc, row.txtValue, row.cboDescChangeOpt, row.imgDescChangeConfirm, row.imgDescChangeEdit,
            row.imgGenericOpen, row.imgExecute, row.lnkDel},
           nTag);
}

void Address(TContactsViewDynamic &c, int nSlot, int r, int nHeading, const QString &sDesc, const QStringList &vValues,
             int nDescIndex)
{
    QWidget *panel = c.pnlContactsContactsViewMainAddress;
    TContactViewAddressRow &row = c.vAddresses[static_cast<std::size_t>(r)];
    const int nTag = nSlot * 100 + r;
    const int P = panel->width();
    // A third is never an exact half, so plain rounding is the rule here.
    const int T3 = qRound(P / 3.0);
    const int U = qRound((P - 360) / 3.0);
    // Label left, value left and width of the eight values, line by line.
    struct TPlace {
        int nLine;
        int nLabelLeft;
        int nValueLeft;
        int nWidth;
    };
    const TPlace places[] = {{1, nLabelLeft, nValueLeft, P - nValueLeft - 17},
                             {2, nLabelLeft, nValueLeft, 2 * T3 - 17 - nValueLeft},
                             {2, 2 * T3 + nLabelLeft, 2 * T3 + nValueLeft, U - 17},
                             {3, nLabelLeft, nValueLeft, 2 * T3 - 17 - nValueLeft},
                             {3, 2 * T3 + nLabelLeft, 2 * T3 + nValueLeft, U - 17},
                             {4, nLabelLeft, nValueLeft, U - 17},
                             {4, T3 + nLabelLeft, T3 + nValueLeft, U - 17},
                             {4, 2 * T3 + nLabelLeft, 2 * T3 + nValueLeft, U - 17}};
    // ZIP first, then street .. country; the reads give the ZIP last.
    static constexpr int vValueOf[] = {7, 0, 1, 2, 3, 4, 5, 6};
    static const char *const names[] = {"ZipCodeX", "StreetX", "NumberX", "ComplementX",
                                        "DistrictX", "CityX", "StateX", "CountryX"};
    row.lblSession = Label(panel, Name("lblContactsContactsViewMainAddressSession", nSlot, r), sDesc, nLabelLeft,
                           nHeading, 10);
    QFont underlined = row.lblSession->font();
    underlined.setUnderline(true);
    row.lblSession->setFont(underlined);
    // Sized again after the underline, since DescChange puts the edit image at the heading's right
    // edge.
    row.lblSession->adjustSize();
    for (std::size_t k = 0; k < 8; ++k) {
        const TPlace &at = places[k];
        const QByteArray sLabel = QByteArray("lblContactsContactsViewMainAddress") + names[k] + "Desc";
        row.lblDesc[k] = Label(panel, Name(sLabel.constData(), nSlot, r),
                               Tr(T::ADDRESS_LABELS[static_cast<std::size_t>(vValueOf[k])]), at.nLabelLeft,
                               nHeading + nRowStep * at.nLine);
        FitLabel(*row.lblDesc[k], nLabelWidth);
    }
    // Each value takes its top from its label, so the loop over the labels has to run first.
    for (std::size_t k = 0; k < 8; ++k) {
        const TPlace &at = places[k];
        const QByteArray sValue = QByteArray("txtContactsContactsViewMainAddress") + names[k] + "Value";
        row.txtValue[k] = Edit(panel, Name(sValue.constData(), nSlot, r), at.nValueLeft, row.lblDesc[k]->y(), at.nWidth,
                               QString());
        // value() gives an empty string past the end of the list, which lets an added row pass an
        // empty list.
        const QString sText = vValues.value(vValueOf[k]);
        if (k == ADDRESS_ZIP)
            ContactViewMasks::Apply(*row.txtValue[k], QString::fromLatin1(ContactViewMasks::sZipCode), sText);
        else
            row.txtValue[k]->setText(sText);
        // setText leaves the cursor at the end; moved to 0, a text wider than the edit shows its
        // beginning.
        row.txtValue[k]->setCursorPosition(0);
    }
    // DescChange adds 5 to the top it is given, so nHeading - 5 puts the name box level with the
    // heading.
    DescChange(row, panel, row.lblSession, nHeading - 5, MyCRMParamConf.MyCRMParamEnderecoConf,
               "cboContactsContactsViewMainAddressXDescChangeOpt", "imgContactsContactsViewMainAddressXDescChangeConfirm",
               "imgContactsContactsViewMainAddressXDescChangeEdit", nSlot, r, nDescIndex);
    row.lnkDel = Link(panel, QStringLiteral("lnkContactsContactsViewMainAddressDel_") + QString::number(nTag),
                      Tr(T::LINK_REMOVE));
    TagAll({row.lblSession, row.cboDescChangeOpt, row.imgDescChangeConfirm, row.imgDescChangeEdit, row.lnkDel}, nTag);
    for (std::size_t k = 0; k < 8; ++k)
        TagAll({row.lblDesc[k], row.txtValue[k]}, nTag);
}

int PhoneCount(const TContactsViewDynamic &c)
{
    return Count(c.vPhones);
}

int EMailCount(const TContactsViewDynamic &c)
{
    return Count(c.vEMails);
}

int AddressCount(const TContactsViewDynamic &c)
{
    return Count(c.vAddresses);
}

// Works from top to bottom, phones, internet panel, address panel, history, because each part
// takes its place from the bottom of the one above. Positions are computed afresh from the rows,
// so a second call without changes gives the same layout.
void Reflow(TContactsViewDynamic &c)
{
    const int nPhones = Count(c.vPhones);
    const int nEMails = Count(c.vEMails);
    QWidget *internet = c.pnlContactsContactsViewMainInternet;
    QWidget *address = c.pnlContactsContactsViewMainAddress;
    // The last row of each kind is indexed below, so nothing moves until every kind has a row and
    // both panels exist.
    if (nPhones < 1 || nEMails < 1 || Count(c.vAddresses) < 1 || !internet || !address)
        return;
    PlaceLinks(c.vPhones, c.lnkContactsContactsViewMainPhoneAdd);
    // With its label at 100, a single phone puts the internet panel at 100 + 47 + nRowStep. A
    // second phone labelled at 147 gives the same place, so the panel starts to move down only
    // with the third.
    const TContactViewRow &lastPhone = c.vPhones[static_cast<std::size_t>(nPhones - 1)];
    if (QPlainTextEdit *notes = c.memContactsContactsViewMainNotesValue)
        notes->resize(notes->width(), nPhones <= 1 ? nNotesHeightAlone : Bottom(lastPhone.txtValue) - notes->y());
    // A single phone leaves the notes their least height before the internet panel.
    internet->move(internet->x(), lastPhone.lblDesc->y() + (nPhones >= 2 ? 0 : nRowGap) + nRowStep);

    PlaceLinks(c.vEMails, c.lnkContactsContactsViewMainInternetEMailAdd);
    // The three web lines follow one row gap below the last e-mail label, leaving room for the
    // links under that row.
    int nWebTop = c.vEMails[static_cast<std::size_t>(nEMails - 1)].lblDesc->y() + nRowGap;
    int nInternetBottom = nWebTop;
    static const char *const labels[] = {"lblContactsContactsViewMainInternetWebSiteDesc_",
                                         "lblContactsContactsViewMainInternetFacebookDesc_",
                                         "lblContactsContactsViewMainInternetLinkedinDesc_"};
    for (std::size_t k = 0; k < 3; ++k) {
        // The search goes by the start of the name, since the label's pointer is not taken from
        // the record as the edit's and the image's are.
        const QList<QLabel *> found = internet->findChildren<QLabel *>(QRegularExpression(
            QStringLiteral("^") + QString::fromLatin1(labels[k])));
        if (!found.isEmpty()) {
            found.first()->move(found.first()->x(), nWebTop);
            nInternetBottom = Bottom(found.first());
        }
        // Edits and images stand 5 higher than the label of their line.
        if (QLineEdit *web = c.txtWeb[k])
            web->move(web->x(), nWebTop - 5);
        if (IndexedImage *open = c.imgWebExecute[k])
            open->move(open->x(), nWebTop - 5);
        // The step is taken even when a line has no controls, so the later lines keep their
        // places.
        nWebTop += nRowStep;
    }
    // The height follows the last web label found, with a margin of 17, and has to be set before
    // the address panel is placed under it.
    internet->resize(internet->width(), nInternetBottom + 17);

    address->move(address->x(), Bottom(internet));
    // The links' places count from the panel's own corner, so moving the panel leaves them valid;
    // the panel's height then comes from the add link, its lowest control.
    PlaceAddressLinks(c.vAddresses, c.lnkContactsContactsViewMainAddressAdd);
    if (c.lnkContactsContactsViewMainAddressAdd)
        address->resize(address->width(), Bottom(c.lnkContactsContactsViewMainAddressAdd) + 17);

    QLabel *history = c.lblContactsContactsViewMainHistoryTitle;
    QPlainTextEdit *memo = c.memContactsContactsViewMainHistoryValue;
    // A view without the history controls ends here, and the size of the box stays as it was.
    if (!history || !memo)
        return;
    history->move(history->x(), Bottom(address));
    if (QWidget *rule = c.pnlContactsContactsViewMainHistoryTitle)
        rule->move(rule->x(), Bottom(history) + 1);
    memo->move(memo->x(), history->y() + 35);
    // The box ends just below the memo, so its height grows and shrinks with the rows above.
    if (QWidget *box = memo->parentWidget())
        box->setFixedSize(box->width(), Bottom(memo) + 1);
}

} // namespace ContactViewRowControls
