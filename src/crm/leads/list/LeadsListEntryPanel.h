#pragma once

#include "crm/leads/list/LeadRowAttributes.h"

#include <QFrame>
#include <QString>

#include <array>

class IndexedImage;
class QLabel;

// What one entry shows beyond its row's attributes.
struct TLeadsEntryLook {
    bool bOpen = false;
    // Double-click and the edit image open the lead.
    bool bOpenable = true;
    QString sLeadID;
    QString sRetry;
    QString sClass;
};

// Where an entry's texts start, from the list's column header, and how wide
// the name may be.
struct TLeadsEntryColumns {
    int nCode = 0;
    int nName = 0;
    int nRetry = 0;
    int nClass = 0;
    int nNameWidth = 0;
};

// One entry of the leads list: its texts and images are made once and
// refilled when the panel shows another lead, so a page change builds no
// widgets. Every child carries the slot in "Tag" and hands its events to
// the filter given.
class LeadsListEntryPanel : public QFrame
{
    Q_OBJECT

public:
    LeadsListEntryPanel(QWidget *parent, QObject *filter);

    // The names are shown by the LayOut that follows.
    void Fill(int nSlot, const TLeadRowAttributes &row, const TLeadsEntryLook &look);
    // Puts the texts under their columns, the names fitted to theirs from
    // the full names, and the edit image at the right edge.
    void LayOut(const TLeadsEntryColumns &columns, int nWidth);
    IndexedImage *EditImage() const { return vImages[0]; }
    // The viewed image once the agent opened the lead.
    void ShowViewed();
    // The contacted image once the agent dialled the lead.
    void ShowContacted();

private:
    enum { CODE, FIRST_NAME, SECOND_NAME, RETRY, CLASS, TEXT_COUNT };
    std::array<QLabel *, TEXT_COUNT> vTexts{};
    // The edit image, then age, origin, viewed, contacted, indicated, order and pinned.
    std::array<IndexedImage *, 8> vImages{};
    QString sFirstName;
    QString sSecondName;
};
