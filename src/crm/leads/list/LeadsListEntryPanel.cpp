/*
 * Shows one lead as a row of five texts and eight images in widgets made once by the constructor.
 * Fill gives them a lead's colours, texts and pictures, and LayOut then places them under the
 * header's columns. The names are only stored by Fill, since their shortened form depends on the
 * column width that LayOut receives; a Fill without a LayOut leaves the old names showing.
 */
#include "crm/leads/list/LeadsListEntryPanel.h"

#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/CRMLook.h"
#include "crm/leads/LeadStateImages.h"
#include "crm/leads/LeadsImages.h"
#include "crm/leads/LeadsTexts.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"

#include <QLabel>

namespace {

// Index 0 is the edit image, whose left is only provisional: LayOut moves it to the right edge and
// keeps its top of 13.
const int imageLefts[] = {0, 15, 59, 103, 147, 191, 235, 279};
// In the order of the text enum: the second name stands at 27, below the first at 9.
const int textTops[] = {9, 9, 27, 9, 9};

} // namespace

LeadsListEntryPanel::LeadsListEntryPanel(QWidget *parent, QObject *filter) : QFrame(parent)
{
    setAutoFillBackground(true);
    // The filter goes on the panel and on each child, since a child under the mouse receives its
    // own events.
    installEventFilter(filter);
    for (QLabel *&text : vTexts) {
        text = PlainText::Label(this);
        text->installEventFilter(filter);
    }
    for (std::size_t n = 0; n < vImages.size(); ++n) {
        auto *image = new IndexedImage(this);
        image->SetImages(LeadsEntryImages());
        image->move(imageLefts[n], 13);
        image->installEventFilter(filter);
        vImages[n] = image;
    }
    auto *divider = new QWidget(this);
    // LeadsListPage::FreePanel finds the divider by this name to make it clickable.
    divider->setObjectName(QStringLiteral("imgDivider"));
    divider->setStyleSheet(QStringLiteral("background: #E67529;"));
    divider->setGeometry(0, 0, 4, nEntryHeight);
    divider->installEventFilter(filter);
}

void LeadsListEntryPanel::Fill(int nSlot, const TLeadRowAttributes &row, const TLeadsEntryLook &look)
{
    setProperty("Tag", nSlot);
    setProperty("Openable", look.bOpenable);
    QPalette colours = palette();
    // The first match wins: an open lead is grey even when expired or inactive, and expired goes
    // before inactive. The ink below ignores bOpen, so an open expired lead keeps its
    // struck-through text.
    const int nColour = look.bOpen ? 0xEAEAEA : row.bExpired ? 0xFFE5E5 : row.bInactive ? 0xF1E5FF : 0xFBFBFB;
    colours.setColor(QPalette::Window, QColor(nColour));
    setPalette(colours);

    const QString sInk = row.bExpired    ? QStringLiteral("color: #E0A9A9; text-decoration: line-through;")
                         : row.bInactive ? QStringLiteral("color: #C0B4CD; text-decoration: line-through;")
                                         : QStringLiteral("color: black;");
    // Code and first name are bold only for a lead that is neither expired nor inactive.
    const bool bPlain = !row.bExpired && !row.bInactive;
    const bool bBold[] = {true, true, false, false, false};
    const int nPoints[] = {10, 10, 8, 10, 10};
    for (int n = 0; n < TEXT_COUNT; ++n) {
        QLabel *text = vTexts[static_cast<std::size_t>(n)];
        text->setFont(OpenSans(nPoints[n], bBold[n] && bPlain));
        // A style sheet is parsed again on every set: only a change of ink pays for it.
        if (text->styleSheet() != sInk)
            text->setStyleSheet(sInk);
    }
    vTexts[CODE]->setText(look.sLeadID);
    vTexts[RETRY]->setText(look.sRetry);
    vTexts[CLASS]->setText(look.sClass);
    sFirstName = row.sFirstName;
    sSecondName = row.sSecondName;

    const TContactRowAttributes &c = row.common;
    const auto vState = LeadStateImages::Of({c.nAgeLevel, row.nOrigin, c.bViewed, c.bContacted, c.bIndication,
                                             row.nProposalCategory, row.bPinned});
    vImages[0]->SetImageIndex(20);
    vImages[0]->setToolTip(Tr(LeadsTexts::HINT_EDIT));
    vImages[0]->adjustSize();
    // The states go one place further on, behind the edit image, so vState may hold seven at most.
    for (std::size_t n = 0; n < vState.size(); ++n) {
        vImages[n + 1]->SetImageIndex(vState[n].nIndex);
        vImages[n + 1]->setToolTip(Tr(*vState[n].hint));
        vImages[n + 1]->adjustSize();
    }
    // The panel is reused for other slots, so the children's slot number is renewed on every fill.
    for (QObject *child : children())
        child->setProperty("Tag", nSlot);
}

void LeadsListEntryPanel::LayOut(const TLeadsEntryColumns &columns, int nWidth)
{
    resize(nWidth, nEntryHeight);
    // Fitted from the stored full names each time, so a column that grows again shows more of the
    // name.
    vTexts[FIRST_NAME]->setText(TUtil::FitTextToWidth(sFirstName, columns.nNameWidth));
    vTexts[SECOND_NAME]->setText(TUtil::FitTextToWidth(sSecondName, columns.nNameWidth));
    const int nLefts[] = {columns.nCode, columns.nName, columns.nName, columns.nRetry, columns.nClass};
    for (int n = 0; n < TEXT_COUNT; ++n) {
        QLabel *text = vTexts[static_cast<std::size_t>(n)];
        // The columns are the header's positions, while the page places this panel 11 to the
        // right; a header label at 349 puts its text at 338 inside the panel.
        text->move(nLefts[n] - 11, textTops[n]);
        text->adjustSize();
    }
    EditImage()->move(nWidth - 39, EditImage()->y());
}

// Changes the picture and hint only; the next Fill sets them again from the row's attributes.
void LeadsListEntryPanel::ShowViewed()
{
    // The entry's images: edit, age, origin, then viewed.
    vImages[3]->SetImageIndex(14);
    vImages[3]->setToolTip(Tr(LeadsTexts::HINT_VIEWED));
}

void LeadsListEntryPanel::ShowContacted()
{
    vImages[4]->SetImageIndex(16);
    vImages[4]->setToolTip(Tr(LeadsTexts::HINT_CONTACTED));
}

#include "moc_LeadsListEntryPanel.cpp"
