#pragma once

#include <QString>
#include <QStringList>

class QWidget;
struct TContactsViewDynamic;

// The controls of one phone, e-mail or address row of a contact view, made
// alike when the view is built and when the agent adds a row, and the
// re-flow of the main sheet below the phones after rows come or go.
namespace ContactViewRowControls {

inline constexpr int nRowGap = 47;

// Phone row nRow of the slot, its label at nLabelTop in the main sheet's box;
// its name box preselects nDescIndex (-1 for none).
void Phone(TContactsViewDynamic &c, QWidget *box, int nSlot, int nRow, int nLabelTop, const QString &sDesc,
           const QString &sNumber, int nDescIndex);
// E-mail row nRow in the internet panel; its duplicate icon sits on the box.
void EMail(TContactsViewDynamic &c, QWidget *box, int nSlot, int nRow, int nLabelTop, const QString &sDesc,
           const QString &sAddress, int nDescIndex);
// Address block nRow in the address panel, its heading at nHeading; vValues
// as the view's reads give them: street, number, complement, district, city,
// state, country, ZIP.
void Address(TContactsViewDynamic &c, int nSlot, int nRow, int nHeading, const QString &sDesc,
             const QStringList &vValues, int nDescIndex);

// How many phone, e-mail and address rows the view shows.
int PhoneCount(const TContactsViewDynamic &c);
int EMailCount(const TContactsViewDynamic &c);
int AddressCount(const TContactsViewDynamic &c);

// The rows' remove links and the add links, the notes beside the phones, the
// internet and address panels and the history below them, placed after the
// last row of each kind.
void Reflow(TContactsViewDynamic &c);

} // namespace ContactViewRowControls
