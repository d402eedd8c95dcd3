/*
 * Fills an address row from the ZIP code typed in it. Bind and BindRow attach ZipCodeExit to the
 * ZIP field; on leaving, it strips the code's punctuation, runs the look-up and copies the first
 * record found into the row's fields. The record travels through the shared list
 * MyCRMZipCodeInfoConf, which each look-up replaces, so it has to be used right after the read.
 */
#include "crm/contacts/edit/ContactZipCodes.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/db/DatabaseWaitLimit.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/ContactsTexts.h"

#include <QLineEdit>

namespace {

// The order matters twice: it is the select's column order and the index that Cell takes. Cell(2)
// is tipo_logradouro, Cell(7) cidade and Cell(10) estado, so a column inserted in the middle
// shifts the fields filled in ZipCodeExit.
const QStringList vColumns{QStringLiteral("active"),   QStringLiteral("cep"),        QStringLiteral("tipo_logradouro"),
                           QStringLiteral("logradouro"), QStringLiteral("completo"), QStringLiteral("local"),
                           QStringLiteral("bairro"),   QStringLiteral("cidade"),     QStringLiteral("cidade_cod"),
                           QStringLiteral("uf"),       QStringLiteral("estado"),     QStringLiteral("estado_cod"),
                           QStringLiteral("latitude"), QStringLiteral("longitude")};

// The fields a found ZIP code fills and locks.
constexpr TContactAddressValue vLocked[] = {ADDRESS_STREET, ADDRESS_DISTRICT, ADDRESS_CITY, ADDRESS_STATE,
                                            ADDRESS_COUNTRY};

// The list is stored by column and then by record, so value(0) picks the first record. A missing
// column or record gives an empty text instead of an error.
QString Cell(int nColumn)
{
    const TBidimensionalStringArray &v = MyCRMParamConf.MyCRMZipCodeInfoConf.vCRMParamGeneral;
    return v.value(nColumn).value(0);
}

// ZIP code, number and complement are not in vLocked and stay editable. A field without a control
// is skipped.
void Lock(TContactViewAddressRow &row, bool bLocked)
{
    for (const TContactAddressValue tField : vLocked)
        if (QLineEdit *edit = row.txtValue[tField])
            edit->setReadOnly(bLocked);
}

} // namespace

namespace THelperSQL {

// A blank code drops the cep condition, and the statement then selects every active ZIP code.
QString SetSQLGetCRMZipCodeInfoList(const QString &sZIPCode)
{
    return BuildStatement(QStringLiteral("SetSQLGetCRMZipCodeInfoList"), {{QStringLiteral("sZIPCode"), sZIPCode}}, [&] {
        QString s = QStringLiteral("select ") + vColumns.join(QStringLiteral(", ")) +
                    QStringLiteral(" from tovi_vcrm_cep_conf where active = ") + QuotedYes();
        if (!sZIPCode.trimmed().isEmpty())
            s += QStringLiteral(" and cep = ") + SqlQuote::text(sZIPCode.trimmed());
        return s + QLatin1Char(';');
    });
}

int GetCRMZipCodeInfoList(const QString &sZIPCode)
{
    TCRMParamGeneralConf &list = MyCRMParamConf.MyCRMZipCodeInfoConf;
    const ListTarget target{QStringLiteral("MyCRMParamConf.MyCRMZipCodeInfoConf"), QStringLiteral("vCRMParamGeneral"),
                            ListColumns(vColumns), ListLayout::ColumnRow, &list.nTotalCRMParamGeneral,
                            &list.vCRMParamGeneral};
    const int nCode = ReadList({QStringLiteral("GetCRMZipCodeInfoList"),
                                [&] { return SetSQLGetCRMZipCodeInfoList(sZIPCode); }},
                               target);
    // ZipCodeExit looks only at the row count, so rows left from an earlier code after a failed
    // read would be filled in as if they belonged to the new one.
    if (nCode != 0) {
        list.nTotalCRMParamGeneral = 0;
        list.vCRMParamGeneral.clear();
    }
    return nCode;
}

} // namespace THelperSQL

namespace ContactZipCodes {

bool GetCRMZipCodeInfoList(const QString &sZIPCode)
{
    CallStatement({QStringLiteral("GetCRMZipCodeInfoList"), QStringLiteral("GetCRMZipCodeInfoList"),
                   &ContactsTexts::MSG_3046, FailureNotice::LogOnly, true},
                  [&] { return THelperSQL::GetCRMZipCodeInfoList(sZIPCode); });
    return true;
}

void ZipCodeExit(int nSlot, int nRow)
{
    // The range test has to come before the rows are indexed below, as operator[] does not check
    // it: rows 0 to 4 pass.
    if (!ContactViewHandlers::SlotInUse(nSlot) || nRow < 0 || nRow >= 5)
        return;
    TContactViewAddressRow &row =
        MyContactsViewControls.at(static_cast<std::size_t>(nSlot)).vAddresses[static_cast<std::size_t>(nRow)];
    const QLineEdit *zip = row.txtValue[ADDRESS_ZIP];
    if (!zip)
        return;
    // Unlocked before anything can return, so that an emptied or unknown code leaves the row open
    // for typing instead of keeping the locks of an earlier code.
    Lock(row, false);
    QString sDigits = zip->text();
    // "12345-678" becomes "12345678", and an untouched mask such as "_____-___" becomes empty. The
    // return below then prevents a look-up without a code, which would read the whole active list.
    sDigits.remove(QLatin1Char('-')).remove(QLatin1Char('_')).remove(QLatin1Char('.'));
    sDigits = sDigits.trimmed();
    if (sDigits.isEmpty())
        return;
    {
        // The agent is typing: with the database gone, one reconnection interval at most.
        const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
        // This is the wrapper of this namespace and its result says nothing, so the row count is
        // tested next. The block ends the wait limit right after the read.
        GetCRMZipCodeInfoList(sDigits);
    }
    if (MyCRMParamConf.MyCRMZipCodeInfoConf.nTotalCRMParamGeneral < 1)
        return;
    // Typed text is overwritten even when the cell is empty. The street joins two cells: "Rua" and
    // "das Flores" give "Rua das Flores".
    const auto set = [&row](TContactAddressValue tField, const QString &sText) {
        if (QLineEdit *edit = row.txtValue[tField])
            edit->setText(sText);
    };
    set(ADDRESS_STREET, Cell(2) + QLatin1Char(' ') + Cell(3));
    set(ADDRESS_COMPLEMENT, Cell(4));
    set(ADDRESS_DISTRICT, Cell(6));
    set(ADDRESS_CITY, Cell(7));
    set(ADDRESS_STATE, Cell(10));
    set(ADDRESS_COUNTRY, Tr(untTranslate::ADDRESS_COUNTRY));
    if (QLineEdit *number = row.txtValue[ADDRESS_NUMBER])
        number->setFocus();
    // Reached only when a record was found; with bAgendaContatoEditarCEPAct set, the filled fields
    // stay editable.
    Lock(row, !MyLoginConf.bAgendaContatoEditarCEPAct);
}

void BindRow(int nSlot, TContactsViewDynamic &c, int nRow)
{
    // The handler keeps the slot and row numbers, not the control, and finds the row again each
    // time the field is left.
    ContactViewPointer::OnExit(c.vAddresses.at(static_cast<std::size_t>(nRow)).txtValue[ADDRESS_ZIP],
                               QStringLiteral("txtContactsContactsViewMainAddressZipCodeXValueExit"),
                               [nSlot, nRow] { ZipCodeExit(nSlot, nRow); });
}

void Bind(int nSlot, TContactsViewDynamic &c)
{
    for (int r = 0; r < static_cast<int>(c.vAddresses.size()); ++r)
        BindRow(nSlot, c, r);
}

} // namespace ContactZipCodes
