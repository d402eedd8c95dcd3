#pragma once

#include "crm/proposals/list/ProposalsListTable.h"

#include <QFrame>

#include <array>

class IndexedImage;
class QLabel;

// Where an entry's texts start, from the list's column header.
struct TProposalsEntryColumns {
    int nProposalCod = 0;
    int nDateIssue = 0;
    int nDateExpiration = 0;
    int nContactName = 0;
    int nUserName = 0;
    int nStatus = 0;
    int nTotalValue = 0;
};

// One entry of the proposals list. Its labels and images are made once and
// refilled when the panel shows another proposal; every child carries the
// row in "Tag" and leaves its clicks to the entry, so a click anywhere on the
// entry opens its proposal. The edit image's hover goes to the filter given.
class ProposalsListEntryPanel : public QFrame
{
public:
    ProposalsListEntryPanel(QWidget *parent, QObject *hover);

    void Fill(int nRow, const TProposalsEntryTexts &texts);
    // The texts under their columns, the names and the status fitted to their
    // columns from the whole texts, and the edit image at the right edge.
    void LayOut(const TProposalsEntryColumns &columns, int nWidth);
    IndexedImage *EditImage() const { return imgEdit; }

private:
    enum {
        PROPOSAL_COD, DATE_ISSUE, DATE_EXPIRATION, CONTACT_FIRST, CONTACT_SECOND, USER_FIRST, USER_SECOND, STATUS,
        TOTAL_VALUE, TEXT_COUNT
    };
    std::array<QLabel *, TEXT_COUNT> vTexts{};
    std::array<QString, TEXT_COUNT> vWhole{};
    IndexedImage *imgEdit = nullptr;
};
