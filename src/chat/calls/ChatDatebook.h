#pragma once

#include "core/records/DatebookAppointment.h"

#include <QDate>

#include <functional>

// What a chat's classification asks of the datebook: the insert of its
// call-back appointment and the per-day counters of appointments made at
// classification. The start-up installs the datebook's; until then an insert
// logs that the datebook is not part of this build and fails (-2), and every
// count is 0.
namespace ChatDatebook {

struct TDatebook {
    // The statement's code, 0 when stored or handed to the background.
    std::function<int(const TDatebookAppointment &appointment, bool bThreaded)> InsertDatebookMain;
    std::function<int(const QDate &tCreationDate)> CountByCreationDate;
    std::function<int(const QDate &tEventDate)> CountByEventDate;
    std::function<void(const QDate &tCreationDate, const QDate &tEventDate)> Inc;
};

void Install(TDatebook datebook);
int InsertDatebookMain(const TDatebookAppointment &appointment, bool bThreaded);
int CountByCreationDate(const QDate &tCreationDate);
int CountByEventDate(const QDate &tEventDate);
void Inc(const QDate &tCreationDate, const QDate &tEventDate);

} // namespace ChatDatebook
