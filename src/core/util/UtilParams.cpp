#include "core/util/Util.h"

#include "core/records/Variables.h"

namespace {

// The value after a key that the parameter is expected to begin with.
QString ValueAfter(const QString &sParam, qsizetype nKeyLength)
{
    return sParam.mid(nKeyLength);
}

} // namespace

bool TUtil::ProcessParam(const QString &sParam)
{
    TAppStartByParams &start = MyAppStartByParams;
    if (start.bStartByParams)
        return true;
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
    return true;
}
