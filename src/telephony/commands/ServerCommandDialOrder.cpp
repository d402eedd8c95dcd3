/*
 * Turns the name and value pieces of a dial order into a TDialOrder in one pass. The dial settings
 * and the code are read in every case; the other names count only while the customer display is on
 * for outgoing calls. A known customer name goes to its own field, and an unknown one takes the
 * next free extra field.
 */
#include "telephony/commands/ServerCommandDialOrder.h"

#include "core/records/Variables.h"
#include "telephony/commands/ServerCommandBodies.h"

#include <algorithm>

namespace ServerCommandDialOrder {

namespace {

// The customer's code with at least ten digits; empty when it is not an integer.
QString CustomerCode(const QString &sValue)
{
    // Pads with zeros on the left to ten digits: "123" gives "0000000123", while a code of twelve
    // digits stays as it is. "12a" gives an empty text.
    bool bOk = false;
    const qlonglong nCode = sValue.toLongLong(&bOk);
    return bOk ? QStringLiteral("%1").arg(nCode, 10, 10, QLatin1Char('0')) : QString();
}

bool CustomerDisplayOn()
{
    return MyLoginConf.bFoneExibirAtendimento && (MyLoginConf.tFoneExibirAtendimentoConf == SCREENPOPUP_OUTGOING ||
                                                  MyLoginConf.tFoneExibirAtendimentoConf == SCREENPOPUP_BOTH);
}

}

TDialOrder Read(const QStringList &vPieces)
{
    TDialOrder order;
    TCustomerInfoParams &c = order.customer;
    // The pointers lead into the local order, so a value written through them is already in the
    // result. A name that comes twice keeps its last value.
    const std::pair<const char *, QString *> vCustomer[] = {
        {"DID", &c.sDID},     {"CALLTYPE", &c.sCallType}, {"CAMPAIGN", &c.sCampaign},     {"MAILING", &c.sMailing},
        {"NAME", &c.sName},   {"EMAIL", &c.sEMail},       {"DOCUMENT", &c.sDocument},     {"ORDER", &c.sOrder},
        {"EXTERNALCOD", &c.sExternalCod},
    };
    const bool bCustomer = CustomerDisplayOn();
    int nExtra = 0;
    // Piece 0 is the empty text before the first "#", so names stand at odd positions. For "",
    // "COD", "123", "DialPrefix" the loop reads COD and stops, as the last name has no value.
    for (qsizetype i = 1; i + 1 < vPieces.size(); i += 2) {
        const QString &sName = vPieces[i];
        const QString &sValue = vPieces[i + 1];
        if (sName == QLatin1String("DialPrefix"))
            order.sPrefix = sValue;
        else if (sName == QLatin1String("MaxDialTime"))
            order.nMaxDialTime = ServerCommandBodies::IntOr(sValue, 0);
        else if (sName == QLatin1String("MaxCallTime"))
            order.nMaxCallTime = ServerCommandBodies::IntOr(sValue, 0);
        else if (sName == QLatin1String("COD"))
            order.sCod = CustomerCode(sValue);
        else if (!bCustomer || sName == QLatin1String("TELEPHONE"))
            continue;
        else if (const auto field = std::find_if(std::begin(vCustomer), std::end(vCustomer),
                                                 [&](const auto &f) { return sName == QLatin1String(f.first); });
                 field != std::end(vCustomer))
            *field->second = sValue;
        else if (nExtra < int(c.vTelephonyPresentCustomerInfo.vEnabledField.size())) {
            // One index serves three parallel lists, so the other two must be at least as long as
            // vEnabledField, the only one whose size is checked.
            c.vTelephonyPresentCustomerInfo.vEnabledField[nExtra] = true;
            c.vTelephonyPresentCustomerInfo.vDescField[nExtra] = sName;
            c.vTelephonyPresentCustomerInfo.vValueField[nExtra] = sValue;
            ++nExtra;
        }
    }
    return order;
}

}
