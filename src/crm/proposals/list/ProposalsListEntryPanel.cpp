/*
 * Shows one proposal as a row of nine labels, an edit image and a coloured strip, and can be
 * refilled for another proposal. The constructor makes the children once, Fill stores and sets the
 * texts, and LayOut places them under the column positions it is given. LayOut cuts long names
 * from the whole texts kept in vWhole, not from what a label shows, so a row that grows wider
 * again gets its characters back. Fill has to run before LayOut, which measures the labels'
 * current text.
 */
#include "crm/proposals/list/ProposalsListEntryPanel.h"

#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/CRMLook.h"
#include "crm/contacts/ContactsImages.h"
#include "crm/proposals/ProposalsTexts.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"

#include <QLabel>

namespace {

// Same order as the text enum in the class, because label n takes name n.
const char *const labelNames[] = {"lblProposalCod",       "lblDateIssue",     "lblDateExpiration",
                                  "lblContactFirstName",  "lblContactSecondName", "lblUserFirstName",
                                  "lblUserSecondName",    "lblStatus",        "lblTotalValue"};

} // namespace

ProposalsListEntryPanel::ProposalsListEntryPanel(QWidget *parent, QObject *hover) : QFrame(parent)
{
    // The style sheet below selects by this name, so its background stays off the child widgets.
    setObjectName(QStringLiteral("pnlProposal"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#pnlProposal { background: #FBFBFB; }"));
    setFixedHeight(nEntryHeight);
    for (std::size_t n = 0; n < vTexts.size(); ++n) {
        auto *text = PlainText::Label(this);
        text->setObjectName(QString::fromLatin1(labelNames[n]));
        const bool bSecondLine = n == CONTACT_SECOND || n == USER_SECOND;
        text->setFont(OpenSans(bSecondLine ? 8 : 10, n == PROPOSAL_COD));
        text->setStyleSheet(QStringLiteral("color: black;"));
        vTexts[n] = text;
    }
    imgEdit = new IndexedImage(this);
    imgEdit->setObjectName(QStringLiteral("imgEdit"));
    imgEdit->SetImages(ContactsEntryImages());
    imgEdit->SetImageIndex(20);
    imgEdit->installEventFilter(hover);
    auto *divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("imgDivider"));
    divider->setStyleSheet(QStringLiteral("background: #E67529;"));
    divider->setGeometry(0, 0, 4, nEntryHeight);
}

void ProposalsListEntryPanel::Fill(int nRow, const TProposalsEntryTexts &t)
{
    // Listed in the order of the text enum, like labelNames.
    vWhole = {t.sProposalID,   t.sDateIssue,     t.sDateExpiration, t.sContactFirstName, t.sContactSecondName,
              t.sUserFirstName, t.sUserSecondName, t.sStatus,         t.sTotalValue};
    setProperty("Tag", nRow);
    for (QObject *child : children())
        child->setProperty("Tag", nRow);
    for (std::size_t n = 0; n < vTexts.size(); ++n) {
        vTexts[n]->setText(vWhole[n]);
        vTexts[n]->setToolTip(vWhole[n]);
    }
    // A reused panel may still show its hover image, so the normal one is set again.
    imgEdit->SetImageIndex(20);
    imgEdit->setToolTip(Tr(ProposalsTexts::EDIT_HINT));
}

void ProposalsListEntryPanel::LayOut(const TProposalsEntryColumns &c, int nWidth)
{
    resize(nWidth, nEntryHeight);
    // A column's room ends 20 pixels before the next column: contact at 300 and user at 500 leave
    // 180.
    const int nNameWidth = c.nUserName - c.nContactName - 20;
    const int nUserWidth = c.nStatus - c.nUserName - 20;
    const int nStatusWidth = c.nTotalValue - c.nStatus - 20;
    const struct {
        int nLeft;
        int nFit;
    } places[TEXT_COUNT] = {{c.nProposalCod, 0}, {c.nDateIssue, 0},  {c.nDateExpiration, 0},
                            {c.nContactName, nNameWidth}, {c.nContactName, nNameWidth}, {c.nUserName, nUserWidth},
                            {c.nUserName, nUserWidth},   {c.nStatus, nStatusWidth}, {c.nTotalValue, 0}};
    for (std::size_t n = 0; n < vTexts.size(); ++n) {
        QLabel *text = vTexts[n];
        // A fit of 0 marks a text that is not cut; it stays as Fill set it.
        if (places[n].nFit > 0)
            text->setText(TUtil::FitTextToWidth(vWhole[n], places[n].nFit));
        text->adjustSize();
        // Centred by default; the names below get fixed tops instead, so that first and second
        // name stand on two lines.
        int nTop = qRound(nEntryHeight / 2.0) - qRound(text->height() / 2.0);
        if (n == CONTACT_FIRST || n == USER_FIRST)
            nTop = 9;
        else if (n == CONTACT_SECOND || n == USER_SECOND)
            nTop = 27;
        // The columns are measured in the scroll box, the entry starts 11 pixels in.
        text->move(places[n].nLeft - 11, nTop);
    }
    imgEdit->adjustSize();
    // With an image 29 wide this leaves 10 pixels at the right: in an entry 1000 wide it spans 961
    // to 990.
    imgEdit->move(nWidth - 39, 13);
}
