/*
 * Builds the proposals list page, places its parts by width and passes clicks on to the CRM
 * controller through WithCRM. The constructor creates the bars, the search area and the header
 * once; LayOut then runs on each resize and after the combo boxes are refilled. The header is
 * placed before the entries because they take their column positions from its labels. Panels move
 * between vEntries, indexed by row, and vFreePanels, where DestroyEntry puts them for BuildEntry
 * to use again. The combo boxes hold only descriptions, which SearchCriteria turns back into ids
 * through the configuration tables.
 */
#include "crm/proposals/list/ProposalsListPage.h"

#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "crm/CRMLook.h"
#include "crm/CRMWidgets.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/ContactsImages.h"
#include "crm/list/ListSearchArea.h"
#include "crm/proposals/ProposalsImages.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/look/IndexedImage.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// SearchCriteria reads vTextFields by these positions: code, contact name, contact document,
// external code.
const char *const textFieldNames[] = {"txtProposalsProposalsListSearchFieldsProposalCodValue",
                                      "txtProposalsProposalsListSearchFieldsContactNameValue",
                                      "txtProposalsProposalsListSearchFieldsContactDocValue",
                                      "txtProposalsProposalsListSearchFieldsExternalCodValue"};
// The positions are also those of vDateFields: issue, proposal expiry, installment expiry.
const char *const dateFieldNames[] = {"txtProposalsProposalsListSearchFieldsDateIssueValue",
                                      "txtProposalsProposalsListSearchFieldsProposalDateExpValue",
                                      "txtProposalsProposalsListSearchFieldsInstallmentDateExpValue"};
// EntryColumns and the header constants below count on this order.
const char *const listHeaderNames[] = {"lblProposalsProposalsListProposalCodDesc",  "lblProposalsProposalsListDateIssueDesc",
                                   "lblProposalsProposalsListDateExpirationDesc", "lblProposalsProposalsListContactNameDesc",
                                   "lblProposalsProposalsListUserNameDesc",      "lblProposalsProposalsListStatusDesc",
                                   "lblProposalsProposalsListTotalValueDesc"};
// The code header's place; the issue, expiry and contact headers follow it, each
// this far right of the one before. The user, status and total headers are
// placed from the right.
constexpr int nFirstHeaderLeft = 26;
constexpr int nHeaderTop = 17;
// The first gap is measured from a caption's right edge, the second from the right edge of the
// widest text under it; the larger result places the next header.
constexpr int nHeaderGap = 51;
constexpr int nMinimumColumnGap = 17;
// Headers 0 to 3 are placed from the left and 4 to 6 from the right; the indexes are those of
// listHeaderNames.
constexpr std::size_t nLeftHeaders = 4;
constexpr std::size_t nUserHeader = 4;
constexpr std::size_t nStatusHeader = 5;
constexpr std::size_t nTotalHeader = 6;
// The rows' edit image.
constexpr int nEditImageWidth = 29;

// The gap left of the status header narrows by 17 as the room for the user
// name shrinks.
int UserNameGap(int nFree)
{
    // Tried from the widest down, the first match wins: 260 is not above 272 but above 255, so the
    // gap is 102. The limits themselves fall to the next step, so 272 gives 102 too.
    for (const auto &[nAbove, nGap] : {std::pair{272, 119}, {255, 102}, {238, 85}, {221, 68}})
        if (nFree > nAbove)
            return nGap;
    return 51;
}

// The id of the first row ([column, row] table) whose description is the text.
QString IdOfDescription(const TBidimensionalStringArray &vTable, int nRows, int nIdColumn, int nDescColumn,
                        const QString &sText)
{
    // A combo box without a choice has an empty text. Leaving here keeps it from matching a row
    // whose description is empty.
    if (sText.isEmpty())
        return {};
    for (int r = 0; r < nRows; ++r)
        if (vTable.value(nDescColumn).value(r) == sText)
            return vTable.value(nIdColumn).value(r).trimmed();
    return {};
}

QString IsoDate(const QLineEdit *edit)
{
    // "31/12/2024" becomes "2024-12-31". A half typed date or one such as "31/02/2024" is invalid
    // and becomes empty, which the statement takes as no criterion.
    const QDate date = QDate::fromString(edit->text(), QStringLiteral("dd/MM/yyyy"));
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

void FillCombo(QComboBox *combo, const QStringList &vItems)
{
    combo->clear();
    combo->addItems(vItems);
    // Adding items to an empty combo box can select the first one, so the choice is taken away
    // last. Otherwise a search would filter by an item nobody picked.
    combo->setCurrentIndex(-1);
}

} // namespace

// vEntries gets its size here and is indexed by row without a check, so a row has to lie between 0
// and nProposalsListRows.
ProposalsListPage::ProposalsListPage(QWidget *parent)
    : ListPage(parent, QStringLiteral("Proposals"), nProposalsListRows), vEntries(nProposalsListRows + 1)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each of these builders sets the member that the following addWidget hands to the layout, so
    // a builder has to come before its addWidget.
    BuildActionBar();
    layout->addWidget(pnlProposalsProposalsListActions);
    auto *info = new QWidget(this);
    layout->addWidget(BuildInfo(TitleLabel(info), {"Total"}));
    BuildSearch();
    layout->addWidget(pnlProposalsProposalsListSearch);
    BuildHeader();
    layout->addWidget(pnlProposalsProposalsListTitle);
    // The stretch of 1 gives the spare height to the entries instead of the bars.
    layout->addWidget(BuildEntries(this, "white"), 1);
    layout->addWidget(BuildPageBar());
    BuildBusyBar(*pnlProposalsProposalsListActions);
}

void ProposalsListPage::BuildActionBar()
{
    pnlProposalsProposalsListActions = new QWidget(this);
    pnlProposalsProposalsListActions->setObjectName(QStringLiteral("pnlProposalsProposalsListActions"));
    pnlProposalsProposalsListActions->setFixedHeight(nListActionBarHeight);
    const auto image = [&](const char *name, int nIndex) {
        auto *img = new IndexedImage(pnlProposalsProposalsListActions);
        img->setObjectName(QString::fromLatin1(name));
        img->SetImages(ProposalsActionImages());
        img->SetImageIndex(nIndex);
        img->resize(nIconSpan, 47);
        // Makes the page the image's event filter. The index given here has to be the one Hover
        // puts back when the mouse leaves.
        img->installEventFilter(this);
        return img;
    };
    // The bar starts right of the main window's go-back button, which lies over its left end.
    imgProposalsProposalsListAddProposal = image("imgProposalsProposalsListAddProposal", 132);
    imgProposalsProposalsListAddProposal->move(37, 0);
    connect(imgProposalsProposalsListAddProposal, &IndexedImage::clicked, this,
            &ProposalsListPage::imgProposalsProposalsListAddProposalClick);
    imgProposalsProposalsListRefresh = image("imgProposalsProposalsListRefresh", 0);
    connect(imgProposalsProposalsListRefresh, &IndexedImage::clicked, this,
            &ProposalsListPage::imgProposalsProposalsListRefreshClick);
}

void ProposalsListPage::BuildSearch()
{
    using F = TSearchField;
    const std::vector<TSearchField> vSearchFields = {
        {"lblProposalsProposalsListSearchFieldsProposalCodDesc", textFieldNames[0]},
        {"lblProposalsProposalsListSearchFieldsContactNameDesc", textFieldNames[1]},
        {"lblProposalsProposalsListSearchFieldsContactDocDesc", textFieldNames[2]},
        {"lblProposalsProposalsListSearchFieldsStatusDesc", "cboProposalsProposalsListSearchFieldsStatusValue", F::List},
        {"lblProposalsProposalsListSearchFieldsCampaignDesc", "cboProposalsProposalsListSearchFieldsCampaignValue", F::List},
        {"lblProposalsProposalsListSearchFieldsAgentDesc", "cboProposalsProposalsListSearchFieldsAgentValue", F::List},
        {"lblProposalsProposalsListSearchFieldsDateIssueDesc", dateFieldNames[0], F::Date},
        {"lblProposalsProposalsListSearchFieldsProposalDateExpDesc", dateFieldNames[1], F::Date},
        {"lblProposalsProposalsListSearchFieldsInstallmentDateExpDesc", dateFieldNames[2], F::Date},
        {"lblProposalsProposalsListSearchFieldsExternalCodDesc", textFieldNames[3]},
    };
    pnlProposalsProposalsListSearch =
        new ListSearchArea(this, QStringLiteral("Proposals"), vSearchFields, [this] { cmdProposalsProposalsListSearchExecClick(); },
                           [this] { cmdProposalsProposalsListClearExecClick(); });
    // Box numbers are positions in vSearchFields: 0, 1, 2 and 9 are texts, 3 to 5 lists, 6 to 8
    // dates. The external code, box 9, therefore becomes vTextFields[3]. Moving a field means
    // changing these numbers, since the cast gives null for a box of another type.
    for (const std::size_t n : {0, 1, 2, 9})
        vTextFields.push_back(qobject_cast<QLineEdit *>(pnlProposalsProposalsListSearch->Box(n)));
    cboStatus = qobject_cast<QComboBox *>(pnlProposalsProposalsListSearch->Box(3));
    cboCampaign = qobject_cast<QComboBox *>(pnlProposalsProposalsListSearch->Box(4));
    cboAgent = qobject_cast<QComboBox *>(pnlProposalsProposalsListSearch->Box(5));
    for (const std::size_t n : {6, 7, 8})
        vDateFields.push_back(qobject_cast<QLineEdit *>(pnlProposalsProposalsListSearch->Box(n)));
}

void ProposalsListPage::BuildHeader()
{
    pnlProposalsProposalsListTitle = new QWidget(this);
    pnlProposalsProposalsListTitle->setObjectName(QStringLiteral("pnlProposalsProposalsListTitle"));
    for (const char *name : listHeaderNames) {
        QLabel *label = NamedLabel(pnlProposalsProposalsListTitle, name);
        label->setFont(OpenSans(10, true));
        vHeaders.push_back(label);
    }
    // Gives the title a height before the first LayOutHeader, which works it out again the same
    // way.
    vHeaders[0]->adjustSize();
    pnlProposalsProposalsListTitle->setFixedHeight(nHeaderTop + vHeaders[0]->height() + 17);
}

void ProposalsListPage::LayOutHeader()
{
    const int nWidth = pnlProposalsProposalsListTitle->width();
    // All places below are computed from label widths, and these change with the caption, so the
    // labels are sized first.
    for (QLabel *header : vHeaders)
        header->adjustSize();
    // The entries' texts stand under their headers' lefts. A caption shorter
    // than its column's texts (the issue date and hour under "Issue Date")
    // moves the next header on, so that no text runs into the next column.
    const std::pair<const char *, bool> widestTexts[] = {
        {"0000000000", true}, {"0000-00-00 00:00:00", false}, {"0000-00-00", false}};
    vHeaders[0]->move(nFirstHeaderLeft, nHeaderTop);
    // Example with the previous header at 26 and 60 wide: its caption asks for 26 + 60 + 51 = 137.
    // A widest text of 90 asks for 26 + 90 + 17 = 133, so 137 wins; one of 100 asks for 143 and
    // pushes the header on.
    for (std::size_t n = 1; n < nLeftHeaders; ++n) {
        const QLabel *previous = vHeaders[n - 1];
        // One entry for each header that has a left-placed one after it. The bold flag follows the
        // entry panel, where only the proposal code is bold.
        const auto &[sWidest, bBold] = widestTexts[n - 1];
        const int nTextRight = previous->x() + QFontMetrics(OpenSans(10, bBold)).horizontalAdvance(QLatin1String(sWidest));
        vHeaders[n]->move(std::max(previous->x() + previous->width() + nHeaderGap, nTextRight + nMinimumColumnGap), nHeaderTop);
    }
    QLabel *total = vHeaders[nTotalHeader];
    QLabel *status = vHeaders[nStatusHeader];
    QLabel *user = vHeaders[nUserHeader];
    const QLabel *contact = vHeaders[nUserHeader - 1];
    // Placed from right to left, each from the one before. In a title 1200 wide, a total caption
    // of 80 stands at 1200 - 80 - 29 - 68 = 1023, and a status caption of 50 at 1023 - 50 - 119 =
    // 854.
    total->move(nWidth - total->width() - nEditImageWidth - 68, nHeaderTop);
    status->move(total->x() - status->width() - 119, nHeaderTop);
    // The room between the contact caption and the status caption. With status at 854 and the
    // contact caption ending at 600 it is 254, which gives a gap of 85; a user caption of 40 then
    // stands at 854 - 40 - 85 = 729.
    const int nFree = status->x() - (contact->x() + contact->width());
    user->move(status->x() - user->width() - UserNameGap(nFree), nHeaderTop);
    pnlProposalsProposalsListTitle->setFixedHeight(vHeaders[0]->y() + vHeaders[0]->height() + 17);
}

void ProposalsListPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void ProposalsListPage::LayOut()
{
    const int nWidth = pnlProposalsProposalsListActions->width();
    imgProposalsProposalsListRefresh->move(nWidth - nIconSpan - 7, 0);
    // LayOutHeader counts from the title's width, so the title takes the page's width first.
    pnlProposalsProposalsListTitle->resize(width(), pnlProposalsProposalsListTitle->height());
    LayOutHeader();
    LayOutEntries();
    LayOutPageBar();
}

TProposalsListSearch ProposalsListPage::SearchCriteria() const
{
    TProposalsListSearch s;
    s.sProposalCod = vTextFields[0]->text();
    // One field serves both names; the statement then accepts a match in either name column.
    s.sContactName01 = s.sContactName02 = vTextFields[1]->text();
    s.sContactDoc = vTextFields[2]->text();
    s.sExternalCod = vTextFields[3]->text();
    const TProposalsStatusWorkflowConf &status = MyProposalsConf.MyProposalsStatusWorkflowConf;
    // The last two numbers are the id and description columns: 1 and 2 for status and users, 0 and
    // 1 for campaigns. SetWindowLanguage fills the combo boxes from the same description columns,
    // so both have to change together.
    s.sStatusCod = IdOfDescription(status.vProposalsStatusWorkflow, status.nTotalProposalsStatusWorkflow, 1, 2,
                                   cboStatus->currentText());
    const TProposalsGeneralConf &general = MyProposalsConf.MyProposalsGeneralConf;
    s.sCampaignCod = IdOfDescription(general.vProposalsGeneral, general.nTotalProposalsGeneral, 0, 1,
                                     cboCampaign->currentText());
    s.sSearchAgentCod = IdOfDescription(MyUsersConf.vUsers, MyUsersConf.nTotalUsers, 1, 2, cboAgent->currentText());
    s.sDateProposalIssue = IsoDate(vDateFields[0]);
    s.sProposalDateExpiration = IsoDate(vDateFields[1]);
    s.sInstallmentDateExpiration = IsoDate(vDateFields[2]);
    return s;
}

TProposalsEntryColumns ProposalsListPage::EntryColumns() const
{
    // Reads the header labels' current places, so it gives useful columns only after LayOutHeader
    // has run.
    const auto left = [this](int n) { return vHeaders[static_cast<std::size_t>(n)]->x(); };
    return {left(0), left(1), left(2), left(3), left(4), left(5), left(6)};
}

ProposalsListEntryPanel *ProposalsListPage::FreePanel()
{
    // A QPointer turns null when its panel is deleted elsewhere; such entries are dropped until a
    // living panel or the end of the pool is reached.
    while (!vFreePanels.empty()) {
        ProposalsListEntryPanel *panel = vFreePanels.back();
        vFreePanels.pop_back();
        if (panel)
            return panel;
    }
    auto *panel = new ProposalsListEntryPanel(Entries(), this);
    // The row is read from "Tag" at the time of the click and not captured here, because the same
    // panel is later filled for other rows.
    ClickWatch::On(panel, [panel] {
        const int nRow = panel->property("Tag").toInt();
        WithCRM([nRow](TValidateCRM &crm) { crm.ProposalEditAtProposalsList(nRow); });
    });
    return panel;
}

void ProposalsListPage::BuildEntry(int nRow, const TProposalsEntryTexts &texts, int nTop)
{
    ProposalsListEntryPanel *panel = FreePanel();
    // The panel starts 11 pixels in, and its LayOut takes 11 off each column: a header at 26 puts
    // the text at 15 inside the panel, which is 26 again. Both numbers have to stay equal.
    panel->move(11, nTop);
    panel->Fill(nRow, texts);
    panel->LayOut(EntryColumns(), EntryWidth());
    // Expects the slot to be empty: a panel still in it would be neither hidden nor put back in
    // the pool.
    vEntries[static_cast<std::size_t>(nRow)] = panel;
    // A panel from the pool was hidden by DestroyEntry.
    panel->show();
}

void ProposalsListPage::DestroyEntry(int nRow)
{
    // The exchange empties the slot as it takes the panel, so a second call for the same row does
    // nothing. The panel is kept and stays a child of the entries widget.
    if (ProposalsListEntryPanel *panel = std::exchange(vEntries[static_cast<std::size_t>(nRow)], nullptr)) {
        panel->hide();
        vFreePanels.emplace_back(panel);
    }
}

QWidget *ProposalsListPage::EntryPanel(int nRow) const
{
    // Null when no panel is built for the row.
    return vEntries[static_cast<std::size_t>(nRow)];
}

void ProposalsListPage::LayOutEntry(int nRow, int nWidth)
{
    // Only for a row that BuildEntry has filled, since the panel is used without a null test.
    vEntries[static_cast<std::size_t>(nRow)]->LayOut(EntryColumns(), nWidth);
}

void ProposalsListPage::imgProposalsProposalsListAddProposalClick()
{
    // The method is public and can be called without a click, so it tests the image's state
    // itself. The -1 stands in place of a row, where an entry's click passes its own.
    if (imgProposalsProposalsListAddProposal->isEnabled())
        WithCRM([](TValidateCRM &crm) { crm.ProposalEditAtProposalsList(-1); });
}

void ProposalsListPage::imgProposalsProposalsListRefreshClick()
{
    // Passes empty criteria, so the read ignores the search fields, although they keep their text.
    WithCRM([](TValidateCRM &crm) { crm.ProposalsList({}, false, CRM_PROPOSAL_READ_FIRSTSTEP); });
}

void ProposalsListPage::imgProposalsListPageNextClick()
{
    PageArrowClick(PAGINATION_PAGE_NEXT);
}

void ProposalsListPage::imgProposalsListPagePreviousClick()
{
    PageArrowClick(PAGINATION_PAGE_PREVIOUS);
}

void ProposalsListPage::TurnPage(TPagination_Page_OPT tPage)
{
    WithCRM([tPage](TValidateCRM &crm) { crm.ProposalsListChangePage(tPage, false); });
}

void ProposalsListPage::imgProposalsProposalsListSearchCollapsedActionClick()
{
    pnlProposalsProposalsListSearch->CollapsedActionClick();
}

void ProposalsListPage::cmdProposalsProposalsListSearchExecClick()
{
    // The fields are read inside the callback, at the moment the controller is called.
    WithCRM([this](TValidateCRM &crm) { crm.ProposalsList(SearchCriteria(), false, CRM_PROPOSAL_READ_FIRSTSTEP); });
}

void ProposalsListPage::cmdProposalsProposalsListClearExecClick()
{
    // Only empties the fields; no read is started here, so the shown entries stay until the next
    // one.
    for (QLineEdit *edit : vTextFields)
        edit->clear();
    for (QLineEdit *edit : vDateFields)
        edit->clear();
    for (QComboBox *combo : {cboStatus, cboCampaign, cboAgent})
        combo->setCurrentIndex(-1);
}

void ProposalsListPage::Hover(IndexedImage &image, bool bEnter)
{
    // The two bar images are known by address. Each entry has an edit image of its own, so those
    // are known by their shared object name.
    if (&image == imgProposalsProposalsListRefresh)
        image.SetImageIndex(bEnter ? 1 : 0);
    else if (&image == imgProposalsProposalsListAddProposal)
        image.SetImageIndex(bEnter ? 133 : 132);
    else if (image.objectName() == QLatin1String("imgEdit"))
        image.SetImageIndex(bEnter ? 21 : 20);
}

void ProposalsListPage::SetWindowLanguage()
{
    QStringList vStatus;
    const TProposalsStatusWorkflowConf &status = MyProposalsConf.MyProposalsStatusWorkflowConf;
    for (int r = 0; r < status.nTotalProposalsStatusWorkflow; ++r) {
        const QString sDesc = status.vProposalsStatusWorkflow.value(2).value(r);
        // Equal descriptions are offered once, and IdOfDescription takes the first row that
        // matches: if ids 3 and 7 share a description, the search uses 3.
        if (!vStatus.contains(sDesc))
            vStatus.append(sDesc);
    }
    FillCombo(cboStatus, vStatus);
    QStringList vCampaigns;
    const TProposalsGeneralConf &general = MyProposalsConf.MyProposalsGeneralConf;
    for (int r = 0; r < general.nTotalProposalsGeneral; ++r)
        vCampaigns.append(general.vProposalsGeneral.value(1).value(r));
    FillCombo(cboCampaign, vCampaigns);
    QStringList vAgents;
    // Only users whose column 0 reads as true are offered as agents.
    for (int r = 0; r < MyUsersConf.nTotalUsers; ++r)
        if (TUtil::StrToBoolEx(MyUsersConf.vUsers.value(0).value(r)))
            vAgents.append(MyUsersConf.vUsers.value(2).value(r));
    FillCombo(cboAgent, vAgents);
    // Captions may have a new width by now, and the columns follow from it.
    LayOut();
}
