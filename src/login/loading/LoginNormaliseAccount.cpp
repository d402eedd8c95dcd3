#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/loading/LoginNormaliseSteps.h"
#include "login/loading/LoginNormaliseTexts.h"

namespace {

using namespace untTranslateLoginNormalise;

// A row that cannot work and the message collected for it.
struct AccountCheck {
    bool (*refused)(const TLoginConf &);
    const TTextTriple &message;
};

// A company tax number of 14 digits, or 18 characters with its punctuation.
bool BadCompanyNumber(const TLoginConf &c)
{
    const qsizetype nLength = c.sEmpresaCNPJ.trimmed().size();
    return nLength != 14 && nLength != 18;
}

const AccountCheck vAccountChecks[] = {
    {[](const TLoginConf &c) { return c.sAgenteLogin.trimmed().isEmpty(); }, MSG_2040},
    {[](const TLoginConf &c) { return c.bFoneAct && TUtil::GetAudioOutDeviceCount() <= 0; }, MSG_0003},
    {[](const TLoginConf &c) { return c.bFoneAct && TUtil::GetAudioInDeviceCount() <= 0; }, MSG_0004},
    {[](const TLoginConf &c) { return !c.bEquipeAct; }, MSG_2005},
    {[](const TLoginConf &c) { return c.nEquipeCod <= 0; }, MSG_2006},
    // A negative responsible code is the platform's "none" and passes.
    {[](const TLoginConf &c) { return c.nEquipeRespCod == 0; }, MSG_2041},
    {[](const TLoginConf &c) { return !c.bOperacaoAct; }, MSG_2007},
    {[](const TLoginConf &c) { return c.nOperacaoCod <= 0; }, MSG_2008},
    {[](const TLoginConf &c) { return !c.bDepartamentoAct; }, MSG_2009},
    {[](const TLoginConf &c) { return c.nDepartamentoCod <= 0; }, MSG_2010},
    {[](const TLoginConf &c) { return !c.bEmpresaAct; }, MSG_2011},
    {[](const TLoginConf &c) { return c.nEmpresaCod <= 0; }, MSG_2012},
    {BadCompanyNumber, MSG_2061},
};

constexpr int nSpyColumns = 4;

// Row j of the users list when it is active and has the code; the list is
// indexed [column, row] and read defensively, as a failed read leaves it short.
bool IsActiveUser(int j, const QString &sCode)
{
    const TBidimensionalStringArray &v = MyUsersConf.vUsers;
    return TUtil::StrToBoolEx(v.value(0).value(j)) && v.value(1).value(j).trimmed() == sCode;
}

} // namespace

namespace LoginNormalise {

void CheckAccountRow()
{
    for (const AccountCheck &check : vAccountChecks)
        if (check.refused(MyLoginConf))
            Collect(check.message);
}

void BuildSpyList()
{
    MyTelephonySpy.nTotalSpy = 0;
    MyTelephonySpy.vSpy = TBidimensionalStringArray(nSpyColumns);
    if (!MyLoginConf.bFoneSpyAct)
        return;
    QStringList vItems;
    TUtil::SplitDelimited(u',', MyLoginConf.sMonitorarLst, vItems, true);
    const TBidimensionalStringArray &vUsers = MyUsersConf.vUsers;
    for (const QString &sItem : vItems) {
        const QString sCode = sItem.trimmed();
        for (int j = 0; j < MyUsersConf.nTotalUsers; ++j) {
            if (!IsActiveUser(j, sCode))
                continue;
            MyTelephonySpy.vSpy[0].append(sCode);
            MyTelephonySpy.vSpy[1].append(vUsers.value(2).value(j).trimmed());
            MyTelephonySpy.vSpy[2].append(vUsers.value(3).value(j).trimmed());
            MyTelephonySpy.vSpy[3].append(Tr(TEXT_UNKNOWN_STATE));
            ++MyTelephonySpy.nTotalSpy;
            break;
        }
    }
}

void NormaliseRecorder()
{
    if (MyLoginConf.bGravadorVozAct || !MyLoginConf.bGravadorVozAgenteAutoAct)
        return;
    MyLoginConf.bGravadorVozAgenteAutoAct = false;
    LogChange(QStringLiteral("GravadorVozAct is disabled, so disable GravadorVozAgenteAutoAct too."));
}

} // namespace LoginNormalise
