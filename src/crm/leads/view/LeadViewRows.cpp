// The lead view's rows that depend on the lead: phones, custom fields and
// the notes block placed under them.

#include "crm/leads/view/LeadViewPage.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/CRMLook.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <utility>

namespace {

// Left edge of the custom edits. It also sets the label width: the labels end 8 pixels before it,
// at 112.
constexpr int nCustomEditLeft = 120;
constexpr int nMinimumNotesHeight = 200;

// The anchor makes the label emit linkActivated when clicked. The text is escaped because the
// label reads it as rich text. The label's width changes here, so a link aligned by its right edge
// must be moved again afterwards.
void SetLinkText(QLabel &link, const TTextTriple &text)
{
    link.setText(QStringLiteral("<a href=\"#\">") + Tr(text).toHtmlEscaped() + QStringLiteral("</a>"));
    link.adjustSize();
}

// The link starts hidden and at no particular place: the caller moves it once it knows the edit
// above it, and shows it when it applies.
QLabel *RowLink(QWidget *parent, const QString &sName, const TTextTriple &text)
{
    auto *link = new QLabel(parent);
    link->setObjectName(sName);
    link->setFont(OpenSans(8, false));
    link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    link->setTextFormat(Qt::RichText);
    SetLinkText(*link, text);
    link->hide();
    return link;
}

int RowBottom(const QWidget *widget)
{
    return widget->y() + widget->height();
}

// The content of a scroll box reaches just below its lowest control.
void FitContent(QScrollArea *box, int nBottom)
{
    box->widget()->resize(box->viewport()->width(), nBottom + 17);
}

} // namespace

// Here n is the phone's slot in the view record, not its place in vPhoneRows. The caller appends
// the returned row. AddPhoneRow passes 0 as nTop and leaves the placing to ResizeLeadsCustomInfo.
TLeadPhoneRow LeadViewPage::MakePhoneRow(const TLeadsViewDynamic &view, int n, int nTop, bool bEditable,
                                         const TLeadViewActions &actions)
{
    const auto k = static_cast<std::size_t>(n);
    const QString sIndex = QString::number(n);
    TLeadPhoneRow row;
    auto *label = PlainText::Label(pnlMainContent, LeadViewLook::PhoneCaption(n));
    label->setObjectName(QStringLiteral("lblLeadsLeadsViewMainInfoPhoneDesc") + sIndex);
    label->setFont(OpenSans(9, false));
    // The slot is read back from this property by RemovePhoneRow, AddPhoneRow and
    // TranslatePhoneRows. It can differ from the row's index when a lower slot is not in use.
    label->setProperty("Tag", n);
    // The save tells a stored phone from a new one by this hint: its id.
    label->setToolTip(view.sPhoneDesc[k]);
    label->setGeometry(PhoneLabelLeft(), nTop, PhoneEditLeft() - PhoneLabelLeft() - 8, 20);
    row.lblLeadsLeadsViewMainInfoPhoneDesc = label;

    const TLeadPhoneLook look = LeadViewLook::Phone(view, n);
    auto *edit = new QLineEdit(pnlMainContent);
    edit->setObjectName(QStringLiteral("txtLeadsLeadsViewMainInfoPhoneValue") + sIndex);
    edit->setProperty("Tag", n);
    LeadViewLook::ApplyPhoneLook(*edit, look);
    // The mask comes before the text, so that setText fits the stored number into the mask's
    // blanks.
    edit->setInputMask(sLeadPhoneMask);
    edit->setText(view.sPhoneValue[k]);
    // Typing needs both: a row meant for it and actions that let phones be edited.
    edit->setReadOnly(!bEditable || !actions.bPhonesEditable);
    // A first width with room for the dial image, which is placed from it. The image takes 5 + 23
    // = 28 of the 47 pixels. The final width is set further down.
    edit->setGeometry(PhoneEditLeft(), nTop - 5, FieldWidth() - 47, 27);
    row.txtLeadsLeadsViewMainInfoPhoneValue = edit;

    auto *dial = new IndexedImage(pnlMainContent);
    dial->setObjectName(QStringLiteral("imgLeadsLeadsViewMainInfoPhoneExecute") + sIndex);
    dial->setProperty("Tag", n);
    dial->SetImages(ContactViewImages::Row());
    dial->SetImageIndex(7);
    dial->setToolTip(Tr(LeadViewTexts::HINT_DIAL));
    dial->setGeometry(edit->x() + edit->width() + 5, edit->y(), 23, 23);
    dial->setVisible(view.bPhoneActive[k] && actions.bPhonesEditable);
    row.imgLeadsLeadsViewMainInfoPhoneExecute = dial;

    QLabel *remove =
        RowLink(pnlMainContent, QStringLiteral("lnkLeadsLeadsViewMainInfoPhoneDel") + sIndex, LeadViewTexts::LINK_REMOVE);
    remove->setProperty("Tag", n);
    row.lnkLeadsLeadsViewMainInfoPhoneDel = remove;

    // Qt keeps a child made under an already visible parent hidden until it is shown explicitly.
    label->show();
    edit->show();
    // isVisibleTo asks whether the image would show if the content were visible, so the answer
    // holds while the page itself is hidden. With a field width of 400 the edit becomes 353 wide
    // with the image and 383 without.
    row.nEditWidthCut = dial->isVisibleTo(pnlMainContent) ? 47 : 17;
    edit->resize(FieldWidth() - row.nEditWidthCut, edit->height());
    remove->move(edit->x() + edit->width() - remove->width(), RowBottom(edit));
    // Connected only after the text is set, so filling in the stored number does not run
    // PhoneTextChanged, and the image keeps the visibility chosen above from the phone's active
    // flag.
    ConnectPhoneRow(row);
    return row;
}

// Appends to vPhoneRows without clearing it, so FreeRows must have run since the last build. Slots
// not in use are skipped: with slots 0 and 2 in use, row 1 carries Tag 2.
void LeadViewPage::BuildPhoneRows(const TLeadsViewDynamic &view, bool bNoPhone, const TLeadViewActions &actions)
{
    int nTop = lblLeadsLeadsViewMainInfoPhonesTitle->y();
    for (int n = 0; n < nLeadViewPhones; ++n) {
        if (!view.bPhoneInUse[static_cast<std::size_t>(n)])
            continue;
        // Advanced after the skip, so an unused slot leaves no gap between the rows.
        nTop += nViewRowStep;
        const bool bEditable = n == 0 && bNoPhone;
        vPhoneRows.push_back(MakePhoneRow(view, n, nTop, bEditable, actions));
    }
    // Without rows there is no add link either, which is why the other methods test its pointer
    // first.
    if (vPhoneRows.empty())
        return;
    QLabel *add = RowLink(pnlMainContent, QStringLiteral("lnkLeadsLeadsViewMainInfoPhoneAdd"), LeadViewTexts::LINK_ADD);
    lnkLeadsLeadsViewMainInfoPhoneAdd = add;
    connect(add, &QLabel::linkActivated, this, [this] { AddPhoneRow(); });
    const QLineEdit *last = vPhoneRows.back().txtLeadsLeadsViewMainInfoPhoneValue;
    add->move(last->x() + last->width() - add->width(), RowBottom(last));
    // The last row's remove link makes room for the add link by moving left by its own width and
    // 15 pixels. With the edit's right edge at 400 and a link 50 wide, it goes from 350 to 285.
    if (PhoneRowCount() < nLeadViewPhones && actions.bPhonesEditable) {
        QLabel *remove = vPhoneRows.back().lnkLeadsLeadsViewMainInfoPhoneDel;
        remove->move(last->x() + last->width() - 2 * remove->width() - 15, remove->y());
        add->show();
    }
}

// Custom fields are shown read-only. Unused ones are skipped, so nField keeps the field's own
// index beside the row's position.
void LeadViewPage::BuildCustomRows(const TLeadsViewDynamic &view)
{
    int nTop = 0;
    for (int n = 0; n < nLeadViewCustomFields; ++n) {
        const auto k = static_cast<std::size_t>(n);
        if (!view.bCustomFieldInUse[k])
            continue;
        TLeadCustomRow row;
        row.nField = n;
        auto *label = PlainText::Label(pnlCustomContent, view.sCustomFieldDesc[k]);
        label->setObjectName(QStringLiteral("lblLeadsLeadsViewMainInfoCustomFieldDesc") + QString::number(n));
        label->setProperty("Tag", n);
        label->setFont(OpenSans(9, false));
        nTop = vCustomRows.empty() ? lblLeadsLeadsViewMainInfoCustomTitle->y() + 40 : nTop + nViewRowStep;
        label->setGeometry(nFieldLeft, nTop, nCustomEditLeft - nFieldLeft - 8, 20);
        auto *edit = new QLineEdit(view.sCustomFieldValue[k], pnlCustomContent);
        edit->setObjectName(QStringLiteral("txtLeadsLeadsViewMainInfoCustomFieldValue") + QString::number(n));
        edit->setProperty("Tag", n);
        edit->setReadOnly(true);
        edit->setFont(OpenSans(9, true));
        edit->setStyleSheet(QStringLiteral("color: #999999;"));
        // The width of 400 lasts until ResizeLeadsCustomInfo fits the edit to the scroll box.
        edit->setGeometry(nCustomEditLeft, nTop - 5, 400, 27);
        // A new edit has its cursor at the end of the text, which would scroll a long value out to
        // its tail. At 0 its beginning shows.
        edit->setCursorPosition(0);
        label->show();
        edit->show();
        row.lblLeadsLeadsViewMainInfoCustomFieldDesc = label;
        row.txtLeadsLeadsViewMainInfoCustomFieldValue = edit;
        vCustomRows.push_back(row);
    }
}

// The caption's tooltip is left alone on purpose: it holds the phone's id for the save, not a
// translated hint.
void LeadViewPage::TranslatePhoneRows()
{
    const TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
    for (const TLeadPhoneRow &row : vPhoneRows) {
        const int nSlot = row.lblLeadsLeadsViewMainInfoPhoneDesc->property("Tag").toInt();
        row.lblLeadsLeadsViewMainInfoPhoneDesc->setText(LeadViewLook::PhoneCaption(nSlot));
        row.txtLeadsLeadsViewMainInfoPhoneValue->setToolTip(LeadViewLook::Phone(view, nSlot).sHint);
        row.imgLeadsLeadsViewMainInfoPhoneExecute->setToolTip(Tr(LeadViewTexts::HINT_DIAL));
        SetLinkText(*row.lnkLeadsLeadsViewMainInfoPhoneDel, LeadViewTexts::LINK_REMOVE);
    }
    if (lnkLeadsLeadsViewMainInfoPhoneAdd)
        SetLinkText(*lnkLeadsLeadsViewMainInfoPhoneAdd, LeadViewTexts::LINK_ADD);
    // The links are right-aligned and their widths follow the language, so they have to be placed
    // again.
    ResizeLeadsCustomInfo();
}

void LeadViewPage::FreeRows()
{
    // The rows leave the view before their controls go: the dial image under
    // the pointer is told the pointer left it while it is being destroyed,
    // and the hover hook must not find it among the rows then.
    for (const TLeadPhoneRow &row : std::exchange(vPhoneRows, {})) {
        delete row.lblLeadsLeadsViewMainInfoPhoneDesc;
        delete row.txtLeadsLeadsViewMainInfoPhoneValue;
        delete row.imgLeadsLeadsViewMainInfoPhoneExecute;
        delete row.lnkLeadsLeadsViewMainInfoPhoneDel;
    }
    // The QPointer turns null with the delete, so later checks see that there is no add link.
    delete lnkLeadsLeadsViewMainInfoPhoneAdd;
    for (TLeadCustomRow &row : vCustomRows) {
        delete row.lblLeadsLeadsViewMainInfoCustomFieldDesc;
        delete row.txtLeadsLeadsViewMainInfoCustomFieldValue;
    }
    vCustomRows.clear();
}

// The notes block lies 47 pixels below the last main field, or below the
// phones' add link when the phones reach further down.
void LeadViewPage::PlaceNotes()
{
    // Needs at least one main field. With the last field at 300 and the add link at 340, the title
    // goes to 387 and the memo to 422.
    int nBase = vMainFields.back()->y();
    if (!vPhoneRows.empty() && lnkLeadsLeadsViewMainInfoPhoneAdd)
        nBase = std::max(nBase, lnkLeadsLeadsViewMainInfoPhoneAdd->y());
    QLabel *title = lblLeadsLeadsViewMainHistoryTitle;
    title->setGeometry(nFieldLeft, nBase + 47, 300, 22);
    pnlLeadsLeadsViewMainHistoryTitle->setGeometry(nFieldLeft, RowBottom(title) + 1, NotesWidth(), 2);
    QPlainTextEdit *memo = memLeadsLeadsViewMainHistoryValue;
    const int nMemoTop = title->y() + 35;
    // The memo fills what is left of the box, but never less than the minimum. From a top of 422,
    // a box 800 high gives 361. One 600 high would leave 161, so the memo gets 200 and the
    // content, 639 high, scrolls.
    const int nRoom = pnlLeadsLeadsViewMain->viewport()->height() - nMemoTop - 17;
    memo->setGeometry(nFieldLeft, nMemoTop, NotesWidth(), std::max(nRoom, nMinimumNotesHeight));
    FitContent(pnlLeadsLeadsViewMain, RowBottom(memo));
}

// The order matters: the edits take their widths first, the links align to the edits, and the
// notes come last because they depend on where the add link ended up.
void LeadViewPage::ResizeLeadsCustomInfo()
{
    const int nWidth = FieldWidth();
    for (QLineEdit *edit : vMainFields)
        edit->resize(nWidth, edit->height());
    lblLeadsLeadsViewMainInfoPhonesTitle->move(PhoneLabelLeft(), lblLeadsLeadsViewMainInfoPhonesTitle->y());
    PlaceTitleBars();
    int nTop = lblLeadsLeadsViewMainInfoPhonesTitle->y();
    // The gap above a row depends on the row before it. With the title at 100, the first row
    // stands at 140, and the second at 187 if the first shows its remove link.
    const TLeadPhoneRow *previous = nullptr;
    for (const TLeadPhoneRow &row : vPhoneRows) {
        // The first row stands 40 pixels under the title; a row with a
        // visible remove link below it takes ten pixels more.
        if (!previous)
            nTop += 40;
        else
            nTop += previous->lnkLeadsLeadsViewMainInfoPhoneDel->isVisibleTo(pnlMainContent) ? 47 : nViewRowStep;
        QLineEdit *edit = row.txtLeadsLeadsViewMainInfoPhoneValue;
        IndexedImage *dial = row.imgLeadsLeadsViewMainInfoPhoneExecute;
        row.lblLeadsLeadsViewMainInfoPhoneDesc->move(PhoneLabelLeft(), nTop);
        edit->setGeometry(PhoneEditLeft(), nTop - 5, nWidth - row.nEditWidthCut, 27);
        // Moved even while hidden, because PhoneTextChanged shows the image without placing it.
        dial->move(edit->x() + edit->width() + 5, edit->y());
        previous = &row;
    }
    if (!vPhoneRows.empty()) {
        const QLineEdit *last = vPhoneRows.back().txtLeadsLeadsViewMainInfoPhoneValue;
        for (const TLeadPhoneRow &row : vPhoneRows) {
            QLabel *remove = row.lnkLeadsLeadsViewMainInfoPhoneDel;
            const QLineEdit *edit = row.txtLeadsLeadsViewMainInfoPhoneValue;
            // Comparing addresses works because the loop takes the rows by reference from the
            // vector itself. Only the last row shares its line with the add link.
            const bool bBesideAdd = &row == &vPhoneRows.back() && lnkLeadsLeadsViewMainInfoPhoneAdd &&
                                    lnkLeadsLeadsViewMainInfoPhoneAdd->isVisibleTo(pnlMainContent);
            remove->move(edit->x() + edit->width() - remove->width() - (bBesideAdd ? remove->width() + 15 : 0),
                         RowBottom(edit));
        }
        // The add link is placed even when hidden, since PlaceNotes reads its position either way.
        if (lnkLeadsLeadsViewMainInfoPhoneAdd)
            lnkLeadsLeadsViewMainInfoPhoneAdd->move(last->x() + last->width() - lnkLeadsLeadsViewMainInfoPhoneAdd->width(),
                                                    RowBottom(last));
    }
    // A box 700 wide gives 700 - 120 - 34 = 546. A narrow one stops at 200.
    const int nCustomWidth = std::max(pnlLeadsLeadsViewMainCustom->viewport()->width() - nCustomEditLeft - 34, 200);
    // Starts from the title, so the content still has a height when the lead has no custom fields.
    int nCustomBottom = RowBottom(lblLeadsLeadsViewMainInfoCustomTitle);
    for (const TLeadCustomRow &row : vCustomRows) {
        row.txtLeadsLeadsViewMainInfoCustomFieldValue->resize(nCustomWidth, 27);
        nCustomBottom = RowBottom(row.txtLeadsLeadsViewMainInfoCustomFieldValue);
    }
    const bool bCustom = !vCustomRows.empty();
    lblLeadsLeadsViewMainInfoCustomTitle->setVisible(bCustom);
    pnlLeadsLeadsViewMainInfoCustomTitle->setVisible(bCustom);
    pnlLeadsLeadsViewMainInfoCustomTitle->setGeometry(nFieldLeft, RowBottom(lblLeadsLeadsViewMainInfoCustomTitle) + 1,
                                                      nCustomWidth + nCustomEditLeft - nFieldLeft, 2);
    FitContent(pnlLeadsLeadsViewMainCustom, nCustomBottom);
    PlaceNotes();
}
