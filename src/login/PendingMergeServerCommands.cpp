// Stand-ins for the agent-state operations of the server commands, which are
// being built on another branch. They change nothing and say so; this file
// goes away when that branch is merged.

#include "core/log/Logger.h"
#include "core/validate/Validate.h"

namespace {

bool NotMergedYet(const char *sOperation)
{
    WriteLog(QStringLiteral("TValidate.") + QLatin1StringView(sOperation), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("Not part of this build yet: the server command's effect on the agent's state is skipped."));
    return false;
}

}

bool TValidate::VerificaLoginAtivo()
{
    return NotMergedYet("VerificaLoginAtivo");
}

bool TValidate::VerificaPausaRestritiva()
{
    return NotMergedYet("VerificaPausaRestritiva");
}

bool TValidate::VerificaEsperaInfo()
{
    return NotMergedYet("VerificaEsperaInfo");
}

bool TValidate::GetTempoEsperaFila()
{
    return NotMergedYet("GetTempoEsperaFila");
}

bool TValidate::AtualizaProtocolo(const QString &)
{
    return NotMergedYet("AtualizaProtocolo");
}

bool TValidate::AtualizaCodigoExterno(const QString &)
{
    return NotMergedYet("AtualizaCodigoExterno");
}

bool TValidate::AtualizaCoreCtrlID(const QString &, const QString &)
{
    return NotMergedYet("AtualizaCoreCtrlID");
}
