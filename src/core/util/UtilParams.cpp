#include "core/util/Util.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/TranslateUtil.h"
#include "core/records/Variables.h"
#include "core/util/ClickToCall.h"
#include "core/util/Guard.h"
#include "core/util/MainWindowForward.h"
#include "core/validate/Validate.h"

#include <QUrl>
#include <QWidget>

namespace {

const QString sProcessParamSender = QStringLiteral("TUtil.ProcessParam");

// The value after a key that the parameter is expected to begin with.
QString ValueAfter(const QString &sParam, qsizetype nKeyLength)
{
    return sParam.mid(nKeyLength);
}

void ArmAutomaticLogin(const QString &sParam)
{
    TAppStartByParams &start = MyAppStartByParams;
    if (start.bStartByParams)
        return;
    switch (start.tAppStartByParamStep) {
    case APPSTART_BY_PARAM_STEP_NONE:
        if (sParam.contains(QStringLiteral("--startapp")))
            start.tAppStartByParamStep = APPSTART_BY_PARAM_STEP_STEP1;
        break;
    case APPSTART_BY_PARAM_STEP_STEP1:
        if (sParam.contains(QStringLiteral("username="))) {
            start.sUsernameParam = ValueAfter(sParam, 9);
            if (!start.sUsernameParam.trimmed().isEmpty())
                start.tAppStartByParamStep = APPSTART_BY_PARAM_STEP_STEP2;
        }
        break;
    case APPSTART_BY_PARAM_STEP_STEP2:
        if (sParam.contains(QStringLiteral("password="))) {
            start.sPasswordParam = ValueAfter(sParam, 9);
            if (!start.sPasswordParam.trimmed().isEmpty())
                start.tAppStartByParamStep = APPSTART_BY_PARAM_STEP_STEP3;
        }
        break;
    case APPSTART_BY_PARAM_STEP_STEP3:
        if (sParam.contains(QStringLiteral("proxy="))) {
            bool bNumber = false;
            const int nProxy = ValueAfter(sParam, 6).toInt(&bNumber);
            start.nProxyParam = bNumber ? nProxy : 0;
            start.tAppStartByParamStep = APPSTART_BY_PARAM_STEP_NONE;
            start.bStartByParams = true;
        }
        break;
    }
}

// The number of a click-to-call parameter; empty when it is none. Besides
// "dial_string=" and a link, the link alone is one: a desktop entry can hand
// a browser's link to the program only as a parameter of its own. The link is
// percent-encoded ("tel:+55%2011%20...") and may carry parameters after ";"
// (";ext=12"); left in, their digits would be dialled as part of the number.
QString ClickToCallNumber(const QString &sParam)
{
    QString sNumber;
    if (sParam.contains(QStringLiteral("dial_string=tel:")))
        sNumber = ValueAfter(sParam, 16);
    else if (sParam.contains(QStringLiteral("dial_string=callto:")))
        sNumber = ValueAfter(sParam, 19);
    else if (sParam.startsWith(QStringLiteral("tel:")))
        sNumber = ValueAfter(sParam, 4);
    else if (sParam.startsWith(QStringLiteral("callto:")))
        sNumber = ValueAfter(sParam, 7);
    return QUrl::fromPercentEncoding(sNumber.section(u';', 0, 0).toUtf8());
}

bool RefuseWithTelephonyOff()
{
    const QString sMessage = Tr(untTranslate::MSG_3185);
    WriteLog(sProcessParamSender, LOG_TYPE_SIP, LOG_LEVEL_WARNING, sMessage);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sMessage, 5);
    return false;
}

} // namespace

bool TUtil::ProcessParam(const QString &sParam)
{
    return guarded(sProcessParamSender, LOG_TYPE_SIP, duringProcess(QStringLiteral("ProcessParam")), false, [&] {
        ArmAutomaticLogin(sParam);
        const QString sNumber = ClickToCallNumber(sParam);
        if (sNumber.trimmed().isEmpty())
            return true;
        if (!MyLoginConf.bFoneClickToCallAct) {
            // Not this agent's to use, or nobody is logged in yet; said in the
            // application log (the SIP log is off before login) so that a
            // link that seems to do nothing can be explained.
            WriteLog(sProcessParamSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
                     QStringLiteral("Click-to-call is not allowed for this agent; ignored: ") + sNumber);
            return true;
        }
        if (QWidget *window = FindMainWindow(); window && MyLoginConf.bFoneBringToFrontAct)
            BringMainWindowForward(window);
        TValidate::SetWindowFlash(true);
        // Until the telephony module takes click-to-calls, none is dropped unseen.
        if (!MyLoginConf.bFoneAct || !ClickToCall::HasDial())
            return RefuseWithTelephonyOff();
        return ClickToCall::Dial(TUtil::KeepDialChars(sNumber));
    });
}

void TUtil::ProcessCallerIdInfo(int n, QString &sItem)
{
    sItem.clear();
    sItem = guarded(QStringLiteral("TUtil.ProcessCallerIdInfo"), LOG_TYPE_SIP,
                    duringProcess(QStringLiteral("ProcessCallerIdInfo")), QString(), [n] {
                        QStringList vItems;
                        TUtil::SplitDelimited(u'#', MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.sDisplayName,
                                              vItems, true);
                        return n >= 1 && n <= vItems.size() ? vItems.at(n - 1).trimmed() : QString();
                    });
}
