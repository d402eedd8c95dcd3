#pragma once

#include <QString>

struct TContactsViewDynamic;

// The ZIP code of an address row filled in: leaving the field looks it up
// among the active ZIP codes and fills the street, complement, district,
// city, state and country, locked unless the company lets agents edit them.
namespace THelperSQL {

QString SetSQLGetCRMZipCodeInfoList(const QString &sZIPCode);
// Reads into MyCRMParamConf.MyCRMZipCodeInfoConf, emptied when nothing is found or read.
int GetCRMZipCodeInfoList(const QString &sZIPCode);

} // namespace THelperSQL

namespace ContactZipCodes {

// The controller's look-up; always true, the list's row count tells.
bool GetCRMZipCodeInfoList(const QString &sZIPCode);

// Leaving the ZIP field of address row nRow of the slot's view.
void ZipCodeExit(int nSlot, int nRow);

void Bind(int nSlot, TContactsViewDynamic &c);
// The look-up of address row nRow, for a row added after the build.
void BindRow(int nSlot, TContactsViewDynamic &c, int nRow);

} // namespace ContactZipCodes
