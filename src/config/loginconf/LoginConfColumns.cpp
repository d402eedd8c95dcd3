/*
 * Builds the list that ties each column of the login configuration row to the TLoginConf field it
 * fills. An entry carries an SQL expression, an optional alias and a reader, a function that
 * converts the database value and stores it in one field. The small factories in the unnamed
 * namespace make those readers from a pointer to member, so a new column normally needs one new
 * entry and no new parsing code. LoginConfColumns assembles the entries in a fixed order and takes
 * the dialect-dependent SQL from SqlDialect, while ResultName gives the name under which a value
 * appears in the result. Nothing here runs a query.
 */
#include "config/loginconf/LoginConfColumns.h"

#include "config/statements/StatementLog.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"

namespace {

using Reader = std::function<void(TLoginConf &, const QVariant &)>;

// Flags of the row are read by their first character.
Reader Flag(bool TLoginConf::*field)
{
    // The lambda captures the pointer to member by value because it runs long after the factory
    // has returned; a capture by reference would dangle. A pointer to member names a field but no
    // object, so the same reader can fill whichever TLoginConf it is handed. The other factories
    // here follow the same pattern.
    return [field](TLoginConf &conf, const QVariant &value) {
        // Flags pass through DatabaseText just like the plain text columns, so both kinds share
        // one conversion from the driver's value to a QString, and the test below only has to deal
        // with characters.
        const QString sText = DatabaseText(value);
        // The emptiness test must come first, because front() may not be called on an empty
        // string. An empty value stores false and does not keep what the field held before. "Y",
        // "yes" and "true" give true, while "N" gives false. So does "1", since digits are not
        // among the accepted characters; a column that holds 1 and 0 needs another reader.
        conf.*field = !sText.isEmpty() && QStringLiteral("YyTt").contains(sText.front());
    };
}

// Serves ids, ports, counts and levels, and also the durations that the query has already turned
// into seconds. The field cannot tell a NULL column from a stored 0, so code that must know the
// difference has to look at the matching flag column or at the row itself.
Reader Integer(int TLoginConf::*field)
{
    // NULL is mapped to 0 explicitly. Text that is not a whole number also ends as 0, because
    // QVariant::toInt reports failure that way: "300" gives 300, but "300.5" gives 0. An
    // expression read through this function should therefore yield an integer. No range is checked
    // here, so a negative number is stored as it comes.
    return [field](TLoginConf &conf, const QVariant &value) { conf.*field = value.isNull() ? 0 : value.toInt(); };
}

// The usual choice for text columns. It leaves numeric entities in the text as they are; a column
// whose content must be decoded before display needs Unescaped instead.
Reader Text(QString TLoginConf::*field)
{
    // The reader itself neither trims nor changes case. Where the value needs that, the SQL
    // expression does it, as with the agent login, which is trimmed and lowercased inside the
    // query.
    return [field](TLoginConf &conf, const QVariant &value) { conf.*field = DatabaseText(value); };
}

// Texts the platform stores with its special characters as numeric entities.
Reader Unescaped(QString TLoginConf::*field)
{
    // Used for the seven weekday columns of the calendar and for the message of the pause SLA. It
    // differs from Text only in the decoding step, so swapping one for the other changes the
    // stored text but not the type of the field.
    return [field](TLoginConf &conf, const QVariant &value) {
        // The order matters: DatabaseText first makes a QString of the raw variant, and only then
        // can UnescapeSQLText work on its characters. Decoding happens once, here, so code that
        // uses these fields should not decode them again, or text that looks like an entity after
        // the first pass would be changed a second time.
        conf.*field = TUtil::UnescapeSQLText(DatabaseText(value));
    };
}

// Fills tSYSData, the server's current date. The value comes with the row, so the field does not
// depend on the clock of the workstation.
Reader Date(QDate TLoginConf::*field)
{
    // A NULL or unreadable value stores a null QDate, whose isValid() is false. The field is
    // overwritten in that case too, and no local date is put in its place, so a user of the field
    // should test isValid() before calculating with it.
    return [field](TLoginConf &conf, const QVariant &value) { conf.*field = value.toDate(); };
}

// Fills tSYSHora, the server's current time of day, which carries no date. Anything that may cross
// midnight should use the combined date and time instead of this field.
Reader Time(QTime TLoginConf::*field)
{
    // A value that cannot be converted becomes a null QTime, which is not the same as midnight:
    // QTime(0, 0) is valid, the null time is not. Code that skips the isValid() test can mistake
    // one for the other.
    return [field](TLoginConf &conf, const QVariant &value) { conf.*field = value.toTime(); };
}

// Fills tSYSDataHora, the server's date and time in one value. It is the one to use for
// differences between moments, because separate date and time fields would have to be combined
// first.
Reader DateTime(QDateTime TLoginConf::*field)
{
    // No conversion between time zones is made here; the field keeps the date and time as the
    // driver delivered them. A NULL or unreadable value gives an invalid QDateTime, as with the
    // two readers above.
    return [field](TLoginConf &conf, const QVariant &value) { conf.*field = value.toDateTime(); };
}

// The country code as at least four digits: 55 is "0055".
Reader Country(QString TLoginConf::*field)
{
    // The target is a QString although the column is read as a number, because an int could not
    // keep the leading zeros. Reading it as a number first also brings differently padded texts to
    // one form: "55" and "055" both end as "0055".
    return [field](TLoginConf &conf, const QVariant &value) {
        // The 4 is a minimum width, the 10 is the number base and the last argument is the padding
        // character. So 1 becomes "0001" and 1234 stays "1234", while 12345 keeps all five digits
        // because arg does not cut. NULL and text that is not a number become "0000", so the field
        // is not empty after reading; a test for a missing country has to look for "0000".
        conf.*field = QStringLiteral("%1").arg(value.isNull() ? 0 : value.toInt(), 4, 10, QLatin1Char('0'));
    };
}

// An ordinal outside the enumeration shows no screen pop.
Reader ScreenPopup(TScreenPopup_OPT TLoginConf::*field)
{
    // The value is checked before it becomes an enumerator, so code that switches over the field
    // meets only values between the two bounds, whatever number the database holds.
    return [field](TLoginConf &conf, const QVariant &value) {
        // NULL is read as ordinal 0 and then goes through the same range check as a stored number,
        // with no separate path for a missing setting.
        const int nOrdinal = value.isNull() ? 0 : value.toInt();
        // Both bounds are inclusive, and the check relies on SCREENPOPUP_NONE being the lowest
        // enumerator and SCREENPOPUP_BOTH the highest. An enumerator added after SCREENPOPUP_BOTH
        // would be read as SCREENPOPUP_NONE until the upper bound here is moved. The ordinals are
        // stored in the database, so reordering the enumeration would change the meaning of rows
        // already saved.
        conf.*field = nOrdinal >= SCREENPOPUP_NONE && nOrdinal <= SCREENPOPUP_BOTH
            ? static_cast<TScreenPopup_OPT>(nOrdinal)
            : SCREENPOPUP_NONE;
    };
}

} // namespace

// Gives the name under which the column's value is found in the result set: the alias if there is
// one, otherwise the column's own name without its table prefix. It is worked out from the entry
// on each call, so the name cannot drift away from the expression.
QString LoginConfColumn::ResultName() const
{
    // Without an alias the text after the first dot is used: "eqp.painel_agente_campo_07" gives
    // "painel_agente_campo_07". With no dot indexOf returns -1, and mid(0) then yields the whole
    // expression. The rule fits only a plain table.column. A function call would be cut in the
    // wrong place, "LOWER(us.login)" becoming "login)", so a computed expression must be given an
    // alias.
    return sAlias.isEmpty() ? sExpression.mid(sExpression.indexOf(QLatin1Char('.')) + 1) : sAlias;
}

// Returns a newly built list on each call, because one expression depends on sPasswordKey; keep
// the result instead of calling again for each row. The expressions refer to table aliases such as
// us, eq, eqp, px, sp, calend and dash, so the statement that uses them must define these in its
// FROM and JOIN clauses. Some entries have an empty reader: they are selected but fill no field.
// Calling an empty std::function throws std::bad_function_call, so test the reader before using
// it.
std::vector<LoginConfColumn> LoginConfColumns(const QString &sPasswordKey)
{
    using C = TLoginConf;
    // The name of the SQL conditional function depends on the dialect, so it is fetched once and
    // shared by the channel helper below and the two computed chat columns. Any dialect used here
    // must offer a function that takes a condition, a value if true and a value if false, in that
    // order, since only the name is exchanged.
    const QString sIf = SqlDialect(SqlDialectRow::IfName);
    // Wraps a time column so that the database delivers a number of seconds, which the Integer
    // reader can store directly. With MySQL's TIME_TO_SEC, for instance, a column holding 00:05:00
    // arrives as 300. A NULL time stays NULL in SQL and ends as 0 in the field, the same as a
    // stored 00:00:00.
    const auto seconds = [](const char *sColumn) {
        // The argument is pasted into the SQL text unquoted because it is a column reference, not
        // a value. The result contains a function call, so each entry made with it also needs an
        // alias for ResultName to work.
        return SqlDialect(SqlDialectRow::TimeToSecName) + QLatin1Char('(') + QLatin1String(sColumn) + QLatin1Char(')');
    };
    // Combines the agent's switch and the team's switch for one messaging channel into a single
    // 'Y' or 'N', which Flag can read. It relies on both tables naming the column alike, so the
    // name is passed once, without a prefix. The lambda captures sIf by reference and must
    // therefore not be kept beyond this function; the strings it returns are independent of it.
    const auto both = [&](const char *sChannel) {
        // For "mensageria_sms_act" the condition reads us.mensageria_sms_act = 'Y' and
        // eq.mensageria_sms_act = 'Y'. Agent 'Y' with team 'N' gives 'N', and so does a NULL on
        // either side, because the comparison is then not true. The entries using this helper take
        // the bare column name as alias, since the expression contains dots that would mislead
        // ResultName.
        return sIf + QStringLiteral("(us.") + QLatin1String(sChannel) + QStringLiteral(" = 'Y' and eq.") +
               QLatin1String(sChannel) + QStringLiteral(" = 'Y', 'Y', 'N')");
    };
    // Keeps the long table below readable by turning literals into QString for both expressions
    // and aliases. fromLatin1 reads one character per byte, so the literals must stay within
    // Latin-1; a UTF-8 accent in a column name would come out as two wrong characters.
    const auto e = [](const char *sExpression) { return QString::fromLatin1(sExpression); };

    // This part ends with the telephony columns because numbered fields, which a loop produces,
    // come next. The order inside an entry is expression, alias, reader, and the field passed to
    // the reader must match its type, which the compiler checks through the pointer to member. The
    // compiler cannot catch two fields of the same type being swapped, so compare alias and field
    // when editing. The last password change is formatted by the database as day/month/year and
    // therefore goes to a text field, not a date.
    std::vector<LoginConfColumn> v{
        // Server clock
        {SqlDialect(SqlDialectRow::CurrentDate), e("SYSData"), Date(&C::tSYSData)},
        {SqlDialect(SqlDialectRow::CurrentTime), e("SYSHora"), Time(&C::tSYSHora)},
        {SqlDialect(SqlDialectRow::Now), e("SYSDataHora"), DateTime(&C::tSYSDataHora)},
        // Agent
        {e("us.active"), e("AgenteAct"), Flag(&C::bAgenteAct)},
        {e("us.id"), e("AgenteCod"), Text(&C::sAgenteCod)},
        {e("us.codigo_externo"), e("AgenteCodigoExterno"), Text(&C::sAgenteCodigoExterno)},
        {e("us.matricula"), e("AgenteMatricula"), Text(&C::sAgenteMatricula)},
        {e("us.tovi_sist_usuario_perfil_conf_id"), e("AgentePerfilCod"), {}},
        {e("perfil.tipo"), e("AgentePerfilTipo"), Integer(&C::nAgentePerfilTipo)},
        {QStringLiteral("LOWER(") + SqlDialect(SqlDialectRow::TrimOpen) + QStringLiteral("us.login") +
             SqlDialect(SqlDialectRow::TrimClose) + QLatin1Char(')'),
         e("AgenteLogin"), Text(&C::sAgenteLogin)},
        {QStringLiteral("AES_DECRYPT(us.senha,") + SqlQuote::text(sPasswordKey) + QLatin1Char(')'),
         e("AgenteSenhaAES"), Text(&C::sAgenteSenhaAES)},
        {e("us.senha"), e("AgenteSenha"), Text(&C::sAgenteSenha)},
        {e("us.pass_change_act"), e("AgentePassChangeAct"), Flag(&C::bAgentePassChangeAct)},
        {e("date_format(us.is_last_change, '%d/%m/%Y')"), e("AgenteLastPassChanged"), Text(&C::sAgenteLastPassChanged)},
        {e("us.descricao"), e("AgenteDesc"), Text(&C::sAgenteDesc)},
        {e("us.email"), e("AgenteMail"), Text(&C::sAgenteMail)},
        {e("us.tovi_call_empresa_calendario_conf_id"), e("AgenteCalendarioCod"), Text(&C::sAgenteCalendarioCod)},
        {e("calend.dom"), e("CalendarioDom"), Unescaped(&C::sAgenteCalendarioDom)},
        {e("calend.seg"), e("CalendarioSeg"), Unescaped(&C::sAgenteCalendarioSeg)},
        {e("calend.ter"), e("CalendarioTer"), Unescaped(&C::sAgenteCalendarioTer)},
        {e("calend.qua"), e("CalendarioQua"), Unescaped(&C::sAgenteCalendarioQua)},
        {e("calend.qui"), e("CalendarioQui"), Unescaped(&C::sAgenteCalendarioQui)},
        {e("calend.sex"), e("CalendarioSex"), Unescaped(&C::sAgenteCalendarioSex)},
        {e("calend.sab"), e("CalendarioSab"), Unescaped(&C::sAgenteCalendarioSab)},
        {e("us.agente_idioma"), e("AgenteIdioma"), Integer(&C::nAgenteIdioma)},
        {e("us.agente_pais"), e("AgentePais"), Country(&C::sAgentePais)},
        // Log switches
        {e("us.app_log_general_act"), e("LogGeneralAct"), Flag(&C::bLogGeneralAct)},
        {e("us.app_log_general_lvl"), e("LogGeneralLevel"), Integer(&C::nLogGeneralLevel)},
        {e("us.app_log_integrator_act"), e("LogIntegratorAct"), Flag(&C::bLogIntegratorAct)},
        {e("us.app_log_navigate_act"), e("LogNavigateAct"), Flag(&C::bLogNavigateAct)},
        {e("us.app_log_dtmf_act"), e("LogDTMFAct"), Flag(&C::bLogDTMFAct)},
        {e("us.app_log_dtmf_view_act"), e("LogDTMFViewAct"), {}},
        {e("us.app_log_sip_act"), e("LogSIPAct"), Flag(&C::bLogSIPAct)},
        // Team, operation, department, company
        {e("eq.active"), e("EquipeAct"), Flag(&C::bEquipeAct)},
        {e("eq.id"), e("EquipeCod"), Integer(&C::nEquipeCod)},
        {e("eq.descricao"), e("EquipeDesc"), Text(&C::sEquipeDesc)},
        {e("eq.tovi_work_colaborador_conf_id"), e("EquipeRespCod"), Integer(&C::nEquipeRespCod)},
        {e("op.active"), e("OperacaoAct"), Flag(&C::bOperacaoAct)},
        {e("op.id"), e("OperacaoCod"), Integer(&C::nOperacaoCod)},
        {e("op.descricao"), e("OperacaoDesc"), {}},
        {e("op.tovi_work_colaborador_conf_id"), e("OperacaoResp"), {}},
        {e("dp.active"), e("DepartamentoAct"), Flag(&C::bDepartamentoAct)},
        {e("dp.id"), e("DepartamentoCod"), Integer(&C::nDepartamentoCod)},
        {e("dp.descricao"), e("DepartamentoDesc"), {}},
        {e("dp.tovi_work_colaborador_conf_id"), e("DepartamentoResp"), {}},
        {e("ep.active"), e("EmpresaAct"), Flag(&C::bEmpresaAct)},
        {e("ep.id"), e("EmpresaCod"), Integer(&C::nEmpresaCod)},
        {e("ep.descricao"), e("EmpresaDesc"), Text(&C::sEmpresaDesc)},
        {e("ep.cnpj"), e("EmpresaCNPJ"), Text(&C::sEmpresaCNPJ)},
        {e("ep.tovi_work_colaborador_conf_id"), e("EmpresaResp"), {}},
        {e("ep.user_pass_max_expire"), e("EmpresaMaxPassExpire"), Integer(&C::nEmpresaMaxPassExpire)},
        // Recording and monitoring
        {e("us.gravador_voz_act"), e("GravadorVozAct"), Flag(&C::bGravadorVozAct)},
        {e("us.gravador_voz_agente_auto_act"), e("GravadorVozAgenteAutoAct"), Flag(&C::bGravadorVozAgenteAutoAct)},
        {e("us.gravador_tela_act"), e("GravadorTelaAct"), Flag(&C::bGravadorTelaAct)},
        {e("us.gravador_tela_modo_cfg"), e("GravadorTelaCfg"), {}},
        {e("us.gravador_tela_modo_tmp"), e("GravadorTelaTmp"), {}},
        {e("us.gravador_tela_storage_dst"), e("GravadorTelaDst"), {}},
        {e("us.monitorar"), e("MonitorarLst"), Text(&C::sMonitorarLst)},
        {e("us.monitorado"), e("MonitoradoLst"), {}},
        // Read replica, Redis, web servers
        {e("px.slave_db_act"), e("SlaveDBAct"), Flag(&C::bSlaveDBAct)},
        {e("px.slave_db_addr"), e("SlaveDBAddr"), Text(&C::sSlaveDBAddr)},
        {e("px.slave_db_port"), e("SlaveDBPort"), Integer(&C::nSlaveDBPort)},
        {e("px.redis_act"), e("RedisAct"), Flag(&C::bRedisAct)},
        {e("px.redis_addr"), e("RedisAddr"), Text(&C::sRedisAddr)},
        {e("px.redis_port"), e("RedisPort"), Integer(&C::nRedisPort)},
        {e("px.redis_auth_user"), e("RedisAuthUser"), {}},
        {e("px.redis_auth_pass"), e("RedisAuthPass"), Text(&C::sRedisAuthPass)},
        {e("px.redis_get_interval"), e("RedisGetInterval"), Integer(&C::nRedisGetInterval)},
        {e("px.master_web_addr"), e("MasterWebAddr"), Text(&C::sMasterWebAddr)},
        {e("px.master_web_port"), e("MasterWebPort"), Integer(&C::nMasterWebPort)},
        {e("px.master_web_protocol"), e("MasterWebProtocol"), Text(&C::sMasterWebProtocol)},
        {e("px.slave_web_act"), e("SlaveWebAct"), Flag(&C::bSlaveWebAct)},
        {e("px.slave_web_addr"), e("SlaveWebAddr"), Text(&C::sSlaveWebAddr)},
        {e("px.slave_web_port"), e("SlaveWebPort"), Integer(&C::nSlaveWebPort)},
        {e("px.slave_web_protocol"), e("SlaveWebProtocol"), Text(&C::sSlaveWebProtocol)},
        // Authentication
        {e("px.auth_method"), e("AuthMethod"), Text(&C::sAuthMethod)},
        {e("px.auth_custom_url_01"), e("AuthCustomURL01"), Text(&C::sAuthCustomURL01)},
        {e("px.auth_custom_step01_p01"), e("AuthCustomStep01_Param01"), Text(&C::sAuthCustomStep01_P01)},
        {e("px.auth_custom_step01_p02"), e("AuthCustomStep01_Param02"), Text(&C::sAuthCustomStep01_P02)},
        {e("px.auth_custom_url_02"), e("AuthCustomURL02"), Text(&C::sAuthCustomURL02)},
        {e("px.auth_custom_url_03"), e("AuthCustomURL03"), Text(&C::sAuthCustomURL03)},
        // SIP account
        {e("px.ipaddress"), e("SipProxy"), Text(&C::sSipProxyMaster)},
        {e("px.remoteaddress"), e("SipProxyRemote"), Text(&C::sSipProxySlave)},
        {e("sp.port"), e("SipPort"), Integer(&C::nSipPort)},
        {e("sp.transport"), e("SipProto"), {}},
        {e("sp.name"), e("SipExten"), Text(&C::sSipExten)},
        {e("sp.secret"), e("SipSecret"), Text(&C::sSipSecret)},
        {e("sp.allow"), e("SipCodecs"), Text(&C::sSipCodecs)},
        {e("sp.dtmfmode"), e("SipDTMFMode"), Text(&C::sSipDTMFMode)},
        {e("us.app_sip_echonoisecancellation_act"), e("SipEchoNoiseCancellation"),
         Flag(&C::bSipEnableEchoNoiseCancellation)},
        {e("us.app_sip_agc_act"), e("SipAGC"), Flag(&C::bSipEnableAGC)},
        {e("us.app_sip_micboost_act"), e("SipMicBoost"), Flag(&C::bSipEnableMicBoost)},
        {e("us.app_sip_keepalive_tmp"), e("SipKeepAliveTime"), Integer(&C::nSipKeepAliveTime)},
        {e("us.app_sip_avoidinvalidrequest_act"), e("SipAvoidInvalidRequest"), Flag(&C::bSipAvoidInvalidRequest)},
        // Telephony
        {e("eq.fone_act"), e("FoneAct"), Flag(&C::bFoneAct)},
        {e("eq.fone_atendimento_auto_act"), e("FoneAtendimentoAutoAct"), Flag(&C::bFoneAtendimentoAutoAct)},
        {e("eq.fone_classificacao_auto_act"), e("FoneClassificacaoAutoAct"), Flag(&C::bFoneClassificacaoAutoAct)},
        {e("eq.fone_classificacao_interna_act"), e("FoneClassificacaoInternaAct"),
         Flag(&C::bFoneClassificacaoInternaAct)},
        {e("eq.fone_classificacao_entrada_act"), e("FoneClassificacaoEntranteAct"),
         Flag(&C::bFoneClassificacaoEntranteAct)},
        {e("eq.fone_classificacao_saida_act"), e("FoneClassificacaoSainteAct"), Flag(&C::bFoneClassificacaoSainteAct)},
        {e("eq.tovi_pabx_serv_fila_universal_classificacao_conf_id"), e("FoneClassAutoClassID"),
         Integer(&C::nFoneClassAutoClassID)},
        {e("eq.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id"), e("FoneClassAutoSubID"),
         Integer(&C::nFoneClassAutoSubID)},
        {e("eq.qualificar_chamada_act"), e("FoneQualificarChamadaAct"), Flag(&C::bFoneQualificarChamadaAct)},
        {e("eq.qualificar_chamada_interna_act"), e("FoneQualificarChamadaInternaAct"),
         Flag(&C::bFoneQualificarChamadaInternaAct)},
        {e("eq.qualificar_chamada_entrada_act"), e("FoneQualificarChamadaEntranteAct"),
         Flag(&C::bFoneQualificarChamadaEntranteAct)},
        {e("eq.qualificar_chamada_saida_act"), e("FoneQualificarChamadaSainteAct"),
         Flag(&C::bFoneQualificarChamadaSainteAct)},
        {e("eq.fone_dialpad_act"), e("FoneDialpadAct"), Flag(&C::bFoneDialpadAct)},
        {e("eq.fone_dtmf_act"), e("FoneDtmfAct"), {}},
        {e("eq.fone_controle_audio_act"), e("FoneControleAudioAct"), Flag(&C::bFoneControleAudioAct)},
        {e("eq.fone_controle_audio_fone"), e("FoneControleAudioFone"), Integer(&C::nFoneControleAudioFone)},
        {e("eq.fone_controle_audio_mic"), e("FoneControleAudioMicrofone"), Integer(&C::nFoneControleAudioMicrofone)},
        {e("eq.fone_controle_audio_dtmf"), e("FoneControleAudioDTMF"), Integer(&C::nFoneControleAudioDTMF)},
        {e("eq.fone_popup_act"), e("FonePopupInfoAct"), Flag(&C::bFonePopupInfoAct)},
        {e("eq.fone_popup_audio_act"), e("FonePopupAudioAct"), Flag(&C::bFonePopupAudioAct)},
        {e("eq.fone_bringtofront_act"), e("FoneBringToFrontAct"), Flag(&C::bFoneBringToFrontAct)},
        {e("eqp.painel_agente_exibir_mute_act"), e("FoneExibirBotaoMute"), Flag(&C::bFoneExibirBotaoMute)},
        {e("eqp.painel_agente_exibir_hold_act"), e("FoneExibirBotaoHold"), Flag(&C::bFoneExibirBotaoHold)},
        {e("eqp.painel_agente_exibir_dnd_act"), e("FoneExibirBotaoDND"), Flag(&C::bFoneExibirBotaoDND)},
        {e("eqp.painel_agente_hangup_beep_act"), e("FonePlayHangupBeep"), Flag(&C::bFonePlayHangupBeep)},
        {e("eqp.painel_agente_exibir_fila_act"), e("FoneExibirClientesEspera"), Flag(&C::bFoneExibirClientesEspera)},
        {e("eqp.painel_agente_exibir_atendimento_act"), e("FoneExibirAtendimento"), Flag(&C::bFoneExibirAtendimento)},
        {e("eqp.painel_agente_exibir_atendimento_conf"), e("FoneExibirAtendimentoConf"),
         ScreenPopup(&C::tFoneExibirAtendimentoConf)},
        {e("eqp.painel_agente_exibir_atendimento_edit_act"), e("FoneAtualizarAtendimento"),
         Flag(&C::bFoneAtualizarAtendimento)},
        {e("eqp.painel_agente_exibir_atendimento_hist_act"), e("FoneExibirHistoricoContato"),
         Flag(&C::bFoneExibirHistoricoContato)},
        {e("eqp.painel_agente_exibir_atendimento_autosave_act"), e("FoneAutoSalvarHistoricoContato"),
         Flag(&C::bFoneAutoSalvarHistoricoContato)},
        {e("eqp.painel_agente_exibir_historico_act"), e("FoneExibirHistorico"), Flag(&C::bFoneExibirHistorico)},
        {e("eqp.painel_agente_filtrar_agente_historico_act"), e("FoneFiltrarAgenteHistoricoAct"),
         Flag(&C::bFoneFiltrarAgenteHistoricoAct)},
        {e("eqp.painel_agente_historico_qtd"), e("FoneAgenteHistoricoQtd"), Integer(&C::nFoneAgenteHistoricoQtd)},
        {e("eqp.painel_agente_clicktocall_act"), e("FoneClickToCallAct"), Flag(&C::bFoneClickToCallAct)},
        {e("eqp.painel_agente_clicktocall_prefix"), e("FoneClickToCallPrefix"), Text(&C::sFoneClickToCallPrefix)},
        {e("eqp.painel_agente_xfer_blind_fila"), e("FoneXFerBlindFilaAct"), Flag(&C::bFoneXFerBlindFilaAct)},
        {e("eqp.painel_agente_xfer_blind_pesquisa"), e("FoneXFerBlindPesquisaAct"), Flag(&C::bFoneXFerBlindPesquisaAct)},
        {e("eqp.painel_agente_xfer_blind_ramal_virtual"), e("FoneXFerBlindRamalVirtualAct"),
         Flag(&C::bFoneXFerBlindRamalVirtualAct)},
        {e("eqp.painel_agente_xfer_blind_ura"), e("FoneXFerBlindURAAct"), Flag(&C::bFoneXFerBlindURAAct)},
        {e("eqp.painel_agente_xfer_blind_usuario"), e("FoneXFerBlindUsuarioAct"), Flag(&C::bFoneXFerBlindUsuarioAct)},
        {e("eqp.painel_agente_xfer_blind_dest_livre"), e("FoneXFerBlindDestinoLivreAct"),
         Flag(&C::bFoneXFerBlindDestinoLivreAct)},
        {e("eqp.painel_agente_xfer_attended_consulta"), e("FoneXFerAttendedConsultaAct"),
         Flag(&C::bFoneXFerAttendedConsultaAct)},
        {e("eqp.painel_agente_xfer_attended_ramal_virtual"), e("FoneXFerAttendedRamalVirtualAct"),
         Flag(&C::bFoneXFerAttendedRamalVirtualAct)},
        {e("eqp.painel_agente_xfer_attended_usuario"), e("FoneXFerAttendedUsuarioAct"),
         Flag(&C::bFoneXFerAttendedUsuarioAct)},
        {e("eqp.painel_agente_xfer_attended_dest_livre"), e("FoneXFerAttendedDestinoLivreAct"),
         Flag(&C::bFoneXFerAttendedDestinoLivreAct)},
        {e("eqp.painel_agente_pendulo_ramal_virtual"), e("FonePenduloRamalVirtualAct"),
         Flag(&C::bFonePenduloRamalVirtualAct)},
        {e("eqp.painel_agente_pendulo_usuario"), e("FonePenduloUsuarioAct"), Flag(&C::bFonePenduloUsuarioAct)},
        {e("eqp.painel_agente_pendulo_dest_livre"), e("FonePenduloDestinoLivreAct"),
         Flag(&C::bFonePenduloDestinoLivreAct)},
        {e("eqp.painel_agente_pendulo_conferencia3_act"), e("FonePenduloConferencia3Act"),
         Flag(&C::bFonePenduloConferencia3Act)},
        {e("eqp.painel_agente_meetme"), e("FoneMeetMeAct"), Flag(&C::bFoneMeetMeAct)},
        {e("eqp.painel_agente_spy"), e("FoneSpyAct"), Flag(&C::bFoneSpyAct)},
        {e("eqp.painel_agente_voicemail"), e("FoneVoiceMailAct"), Flag(&C::bFoneVoiceMailAct)},
        {e("eqp.painel_agente_exibir_ddr_act"), e("FoneExibirDDRAct"), Flag(&C::bFoneExibirDDRAct)},
        {e("eqp.painel_agente_exibir_telefone_act"), e("FoneExibirTelefoneAct"), Flag(&C::bFoneExibirTelefoneAct)},
        {e("eqp.painel_agente_exibir_campanha_act"), e("FoneExibirCampanhaAct"), Flag(&C::bFoneExibirCampanhaAct)},
        {e("eqp.painel_agente_exibir_mailing_act"), e("FoneExibirMailingAct"), Flag(&C::bFoneExibirMailingAct)},
        {e("eqp.painel_agente_exibir_codigo_act"), e("FoneExibirCodigoAct"), Flag(&C::bFoneExibirCodigoAct)},
        {e("eqp.painel_agente_exibir_pedido_act"), e("FoneExibirPedidoAct"), Flag(&C::bFoneExibirPedidoAct)},
        {e("eqp.painel_agente_exibir_nome_act"), e("FoneExibirNomeAct"), Flag(&C::bFoneExibirNomeAct)},
        {e("eqp.painel_agente_exibir_email_act"), e("FoneExibirEMailAct"), Flag(&C::bFoneExibirEMailAct)},
        {e("eqp.painel_agente_exibir_documento_act"), e("FoneExibirDocumentoAct"), Flag(&C::bFoneExibirDocumentoAct)},
        {e("eqp.painel_agente_exibir_codigoexterno_act"), e("FoneExibirCodigoExternoAct"),
         Flag(&C::bFoneExibirCodigoExternoAct)},
    };
    // Adds painel_agente_campo_01 to painel_agente_campo_100. The width of 2 is only a minimum, so
    // 7 becomes "07" and 100 keeps three digits; the names must match the table's columns exactly,
    // or the whole statement fails. These entries have no alias, so ResultName returns the bare
    // column name, and no reader, so they fill no TLoginConf field. The upper limit may be raised
    // only together with the table.
    for (int n = 1; n <= 100; ++n)
        v.push_back({QStringLiteral("eqp.painel_agente_campo_") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                     QString(), {}});

    // The two computed chat columns follow different rules. For ChatAct the agent's 'N' wins and
    // otherwise the team's value counts, so agent 'Y' with team 'N' gives 'N'. Unlike the
    // messaging channels, a NULL on the agent's side also leaves the decision to the team. For
    // ChatSalasQde the agent's number applies only when chat_nsalas_act is 'Y': with 3 for the
    // agent and 5 for the team the result is 3, or 5 when that switch is off.
    const std::vector<LoginConfColumn> vRest{
        // Integrations and webhook
        {e("eqp.painel_agente_integrador_act"), e("IntegradorStartPhoneAct"), Flag(&C::bIntegradorStartPhoneAct)},
        {e("eqp.painel_agente_integrador_interna_act"), e("IntegradorStartPhoneInternaAct"),
         Flag(&C::bIntegradorStartPhoneInternalAct)},
        {e("eqp.painel_agente_integrador_entrada_act"), e("IntegradorStartPhoneEntranteAct"),
         Flag(&C::bIntegradorStartPhoneIncomingAct)},
        {e("eqp.painel_agente_integrador_saida_act"), e("IntegradorStartPhoneSainteAct"),
         Flag(&C::bIntegradorStartPhoneOutgoingAct)},
        {e("eqp.tovi_kytagent_integrador_conf_id"), e("IntegradorStartPhoneCod"), Integer(&C::nIntegradorStartPhoneCod)},
        {e("eqp.painel_agente_integrador_end_act"), e("IntegradorEndPhoneAct"), Flag(&C::bIntegradorEndPhoneAct)},
        {e("eqp.painel_agente_integrador_end_interna_act"), e("IntegradorEndPhoneInternaAct"),
         Flag(&C::bIntegradorEndPhoneInternalAct)},
        {e("eqp.painel_agente_integrador_end_entrada_act"), e("IntegradorEndPhoneEntranteAct"),
         Flag(&C::bIntegradorEndPhoneIncomingAct)},
        {e("eqp.painel_agente_integrador_end_saida_act"), e("IntegradorEndPhoneSainteAct"),
         Flag(&C::bIntegradorEndPhoneOutgoingAct)},
        {e("eqp.tovi_kytagent_integrador_end_conf_id"), e("IntegradorEndPhoneCod"), Integer(&C::nIntegradorEndPhoneCod)},
        {e("eqp.painel_agente_integrador_manual_act"), e("IntegradorManualPhoneAct"), Flag(&C::bIntegradorManualPhoneAct)},
        {e("eqp.painel_agente_integrador_manual_interna_act"), e("IntegradorManualPhoneInternaAct"),
         Flag(&C::bIntegradorManualPhoneInternalAct)},
        {e("eqp.painel_agente_integrador_manual_entrada_act"), e("IntegradorManualPhoneEntranteAct"),
         Flag(&C::bIntegradorManualPhoneIncomingAct)},
        {e("eqp.painel_agente_integrador_manual_saida_act"), e("IntegradorManualPhoneSainteAct"),
         Flag(&C::bIntegradorManualPhoneOutgoingAct)},
        {e("eqp.tovi_kytagent_integrador_manual_conf_id"), e("IntegradorManualPhoneCod"),
         Integer(&C::nIntegradorManualPhoneCod)},
        {e("eqp.painel_agente_integrador_chat_act"), e("IntegradorStartChatAct"), Flag(&C::bIntegradorStartChatAct)},
        {e("eqp.painel_agente_integrador_chat_interna_act"), e("IntegradorStartChatInternaAct"), {}},
        {e("eqp.painel_agente_integrador_chat_entrada_act"), e("IntegradorStartChatEntranteAct"),
         Flag(&C::bIntegradorStartChatIncomingAct)},
        {e("eqp.painel_agente_integrador_chat_saida_act"), e("IntegradorStartChatSainteAct"),
         Flag(&C::bIntegradorStartChatOutgoingAct)},
        {e("eqp.tovi_kytagent_integrador_chat_conf_id"), e("IntegradorStartChatCod"), Integer(&C::nIntegradorStartChatCod)},
        {e("eqp.painel_agente_integrador_chat_end_act"), e("IntegradorEndChatAct"), Flag(&C::bIntegradorEndChatAct)},
        {e("eqp.painel_agente_integrador_chat_end_interna_act"), e("IntegradorEndChatInternaAct"), {}},
        {e("eqp.painel_agente_integrador_chat_end_entrada_act"), e("IntegradorEndChatEntranteAct"),
         Flag(&C::bIntegradorEndChatIncomingAct)},
        {e("eqp.painel_agente_integrador_chat_end_saida_act"), e("IntegradorEndChatSainteAct"),
         Flag(&C::bIntegradorEndChatOutgoingAct)},
        {e("eqp.tovi_kytagent_integrador_chat_end_conf_id"), e("IntegradorEndChatCod"), Integer(&C::nIntegradorEndChatCod)},
        {e("eqp.painel_agente_integrador_chat_manual_act"), e("IntegradorManualChatAct"),
         Flag(&C::bIntegradorManualChatAct)},
        {e("eqp.painel_agente_integrador_chat_manual_interna_act"), e("IntegradorManualChatInternaAct"), {}},
        {e("eqp.painel_agente_integrador_chat_manual_entrada_act"), e("IntegradorManualChatEntranteAct"),
         Flag(&C::bIntegradorManualChatIncomingAct)},
        {e("eqp.painel_agente_integrador_chat_manual_saida_act"), e("IntegradorManualChatSainteAct"),
         Flag(&C::bIntegradorManualChatOutgoingAct)},
        {e("eqp.tovi_kytagent_integrador_chat_manual_conf_id"), e("IntegradorManualChatCod"),
         Integer(&C::nIntegradorManualChatCod)},
        {e("eqp.painel_agente_integrador_mensageria_act"), e("IntegradorStartMensageriaAct"),
         Flag(&C::bIntegradorMensageriaAct)},
        {e("eqp.painel_agente_integrador_mensageria_id"), e("IntegradorStartMensageriaCod"),
         Integer(&C::nIntegradorMensageriaCod)},
        {e("eqp.painel_agente_webhook_act"), e("WebhookAct"), Flag(&C::bWebhookAct)},
        {e("eqp.tovi_kytagent_webhook_conf_id"), e("WebhookCod"), Integer(&C::nWebhookCod)},
        // Chat
        {sIf + QStringLiteral("(us.chat_act ='N', us.chat_act, eq.chat_act)"), e("ChatAct"), Flag(&C::bChatAct)},
        {sIf + QStringLiteral("(us.chat_nsalas_act ='Y', us.chat_nsalas_qde, eq.chat_nsalas_qde)"), e("ChatSalasQde"),
         Integer(&C::nChatSalasQde)},
        {e("eq.chat_classificacao_auto_act"), e("ChatClassificacaoAutoAct"), Flag(&C::bChatClassificacaoAutoAct)},
        {e("eq.chat_popup_novas_act"), e("ChatPopupNovasInfoAct"), Flag(&C::bChatPopupNovasInfoAct)},
        {e("eq.chat_popup_respostas_act"), e("ChatPopupRespostasInfoAct"), Flag(&C::bChatPopupRespostasInfoAct)},
        {e("eq.chat_popup_audio_act"), e("ChatPopupAudioAct"), Flag(&C::bChatPopupAudioAct)},
        {e("eq.chat_bringtofront_act"), e("ChatBringToFrontAct"), Flag(&C::bChatBringToFrontAct)},
        {e("eqp.chat_hangup_beep_act"), e("ChatPlayHangupBeep"), Flag(&C::bChatPlayHangupBeep)},
        {e("eqp.chat_agente_exibir_dnd_act"), e("ChatExibirBotaoDND"), Flag(&C::bChatExibirBotaoDND)},
        {e("eqp.painel_agente_exibir_atendimento_chat_edit_act"), e("ChatAtualizarAtendimento"),
         Flag(&C::bChatAtualizarAtendimento)},
        {e("eqp.painel_agente_exibir_atendimento_chat_autosave_act"), e("ChatAutoSalvarHistoricoContato"),
         Flag(&C::bChatAutoSalvarHistoricoContato)},
        {e("eqp.chat_alarme_hold_act"), e("ChatAlarmeHoldAct"), Flag(&C::bChatAlarmHoldAct)},
        {seconds("eqp.chat_alarme_hold_tmp"), e("ChatAlarmeHoldTmp"), Integer(&C::nChatAlarmHoldTmp)},
        {e("eqp.chat_alarme_hold_msg"), e("ChatAlarmeHoldMsg"), Text(&C::sChatAlarmHoldMsg)},
        // FAQ
        {e("eq.wfaq_act"), e("WfaqAct"), Flag(&C::bWfaqAct)},
        {e("eq.tovi_wfaq_conf_id"), e("WfaqCod"), Integer(&C::nWfaqCod)},
        // Messaging: a channel is on when the agent's row and the team's both have it on
        {both("mensageria_mail_act"), e("mensageria_mail_act"), Flag(&C::bMensageriaMailAct)},
        {both("mensageria_sms_act"), e("mensageria_sms_act"), Flag(&C::bMensageriaSMSAct)},
        {both("mensageria_form_act"), e("mensageria_form_act"), Flag(&C::bMensageriaFormAct)},
        {both("mensageria_ws_act"), e("mensageria_ws_act"), Flag(&C::bMensageriaWSAct)},
        {both("mensageria_pbx_act"), e("mensageria_pbx_act"), Flag(&C::bMensageriaPBXAct)},
        {both("mensageria_facebook_act"), e("mensageria_facebook_act"), Flag(&C::bMensageriaFacebookAct)},
        {both("mensageria_twitter_act"), e("mensageria_twitter_act"), Flag(&C::bMensageriaTwitterAct)},
        {both("mensageria_instagram_act"), e("mensageria_instagram_act"), Flag(&C::bMensageriaInstagramAct)},
        {e("eq.mensageria_estoque_min"), e("MensageriaEstoqueMin"), Integer(&C::nMensageriaEstoqueMin)},
        {e("eq.mensageria_popup_act"), e("MensageriaPopupInfoAct"), Flag(&C::bMensageriaPopupInfoAct)},
        {e("eq.mensageria_popup_audio_act"), e("MensageriaPopupAudioAct"), Flag(&C::bMensageriaPopupAudioAct)},
        // Pauses
        {e("eqp.pausa_login_act"), e("PausaLoginTimerAct"), Flag(&C::bPausaLoginTimerAct)},
        {seconds("eqp.pausa_login_tmp"), e("PausaLoginTimerTmp"), Integer(&C::nPausaLoginTimerTmp)},
        {e("eqp.pausa_login_popup_act"), e("PausaLoginPopupAct"), Flag(&C::bPausaLoginPopupAct)},
        {seconds("eqp.pausa_login_popup_tmp"), e("PausaLoginPopupTmp"), Integer(&C::nPausaLoginPopupTmp)},
        {e("eqp.pausa_login_popup_msg"), e("PausaLoginPopupMsg"), Text(&C::sPausaLoginPopupMsg)},
        {e("eq.fone_posatendimento_act"), e("PausaPosAtendimentoAct"), Flag(&C::bPausaPosAtendimentoAct)},
        {e("eq.fone_posatendimento_interna_act"), e("PausaPosAtendimentoInternaAct"),
         Flag(&C::bPausaPosAtendimentoInternaAct)},
        {e("eq.fone_posatendimento_entrada_act"), e("PausaPosAtendimentoEntranteAct"),
         Flag(&C::bPausaPosAtendimentoEntranteAct)},
        {e("eq.fone_posatendimento_saida_act"), e("PausaPosAtendimentoSainteAct"),
         Flag(&C::bPausaPosAtendimentoSainteAct)},
        {e("eqp.pausa_pos_atendimento_act"), e("PausaPosAtendimentoTimerAct"), Flag(&C::bPausaPosAtendimentoTimerAct)},
        {seconds("eqp.pausa_pos_atendimento_tmp"), e("PausaPosAtendimentoTimerTmp"),
         Integer(&C::nPausaPosAtendimentoTimerTmp)},
        {e("eqp.pausa_pos_popup_act"), e("PausaPosAtendimentoPopupAct"), Flag(&C::bPausaPosAtendimentoPopupAct)},
        {seconds("eqp.pausa_pos_popup_tmp"), e("PausaPosAtendimentoPopupTmp"), Integer(&C::nPausaPosAtendimentoPopupTmp)},
        {e("eqp.pausa_pos_popup_msg"), e("PausaPosAtendimentoPopupMsg"), Text(&C::sPausaPosAtendimentoPopupMsg)},
        {e("eqp.pausa_ativa_sla_act"), e("PausaAtivaSLAAct"), Flag(&C::bPausaAtivaSLAAct)},
        {seconds("eqp.pausa_ativa_sla_tmp"), e("PausaAtivaSLATmp"), Integer(&C::nPausaAtivaSLATmp)},
        {e("eqp.pausa_ativa_sla_msg"), e("PausaAtivaSLAMsg"), Unescaped(&C::sPausaAtivaSLAMsg)},
        {e("eqp.tovi_call_operacao_pausa_conf_id"), QString(), Integer(&C::nPausaOperacaoConfID)},
        // Alarms
        {e("eqp.alarme_act"), e("AlarmeAtendimentoAct"), Flag(&C::bAlarmeAtendimentoAct)},
        {seconds("eqp.alarme_1_tmp"), e("AlarmeAtendimento1Tmp"), Integer(&C::nAlarmeAtendimento1Tmp)},
        {e("eqp.alarme_1_msg"), e("AlarmeAtendimento1Msg"), Text(&C::sAlarmeAtendimento1Msg)},
        {seconds("eqp.alarme_2_tmp"), e("AlarmeAtendimento2Tmp"), Integer(&C::nAlarmeAtendimento2Tmp)},
        {e("eqp.alarme_2_msg"), e("AlarmeAtendimento2Msg"), Text(&C::sAlarmeAtendimento2Msg)},
        {seconds("eqp.alarme_3_tmp"), e("AlarmeAtendimento3Tmp"), Integer(&C::nAlarmeAtendimento3Tmp)},
        {e("eqp.alarme_3_msg"), e("AlarmeAtendimento3Msg"), Text(&C::sAlarmeAtendimento3Msg)},
        {e("eqp.fone_alarme_hold_act"), e("PhoneAlarmeHoldAct"), Flag(&C::bFoneAlarmHoldAct)},
        {seconds("eqp.fone_alarme_hold_tmp"), e("PhoneAlarmeHoldTmp"), Integer(&C::nFoneAlarmHoldTmp)},
        {e("eqp.fone_alarme_hold_msg"), e("PhoneAlarmeHoldMsg"), Text(&C::sFoneAlarmHoldMsg)},
        {e("eqp.fone_alarme_mute_act"), e("PhoneAlarmeMuteAct"), Flag(&C::bFoneAlarmMuteAct)},
        {seconds("eqp.fone_alarme_mute_tmp"), e("PhoneAlarmeMuteTmp"), Integer(&C::nFoneAlarmMuteTmp)},
        {e("eqp.fone_alarme_mute_msg"), e("PhoneAlarmeMuteMsg"), Text(&C::sFoneAlarmMuteMsg)},
        // Work schedule and automatic pauses
        {e("eqp.painel_agente_schedule_worktime_act"), e("ScheduleWorktimeAct"), Flag(&C::bScheduleWorktimeAct)},
        {e("eqp.painel_agente_schedule_worktime_msg"), e("ScheduleWorktimeMsg"), Text(&C::sScheduleWorktimeMsg)},
        {e("eqp.painel_agente_schedule_pausa_act"), e("AlarmePausaAutoAct"), Flag(&C::bAlarmePausaAutoAct)},
        {e("eqp.painel_agente_schedule_pausa_msg"), e("AlarmePausaAutoMsg"), Text(&C::sAlarmePausaAutoMsg)},
        {e("dash.pausa_restritiva"), e("PausaRestritiva"), Flag(&C::bPausaRestritiva)},
        // CRM
        {e("eq.agenda_act"), e("AgendaAct"), Flag(&C::bDatebookAct)},
        {e("eq.contato_act"), e("ContatoAct"), Flag(&C::bContactsAct)},
        {e("eq.lead_act"), e("LeadAct"), Flag(&C::bLeadsAct)},
        {e("eqp.tovi_agente_datebook_reabrir_act"), e("DatebookReabrirAct"), Flag(&C::bDatebookReabrirAct)},
        {e("eqp.tovi_agente_datebook_execantigos_act"), e("DatebookExecOldAct"), Flag(&C::bDatebookExecOldAct)},
        {e("eq.datebook_popup_vencidos_act"), e("DatebookPopupVencidosInfoAct"), Flag(&C::bDatebookPopupVencidosInfoAct)},
        {e("eq.datebook_popup_vencidos_audio_act"), e("DatebookPopupVencidosAudioAct"),
         Flag(&C::bDatebookPopupVencidosAudioAct)},
        {e("eq.datebook_popup_futuros_act"), e("DatebookPopupFuturosInfoAct"), Flag(&C::bDatebookPopupFuturosInfoAct)},
        {e("eq.datebook_popup_futuros_audio_act"), e("DatebookPopupFuturosAudioAct"),
         Flag(&C::bDatebookPopupFuturosAudioAct)},
        {e("eq.agenda_expirar_contato_act"), e("AgendaExpirarContatoAct"), Flag(&C::bAgendaExpirarContatoAct)},
        {e("eq.agenda_expirar_contato_dias"), e("AgendaExpirarContatoDias"), Integer(&C::nAgendaExpirarContatoDias)},
        {e("eq.agenda_ordenar_contato"), e("AgendaOrdenarContato"), Text(&C::sAgendaOrdenarContato)},
        {seconds("eq.agenda_contato_status_1"), e("AgendaContatoStatus1"), Integer(&C::nAgendaContatoStatus1)},
        {seconds("eq.agenda_contato_status_2"), e("AgendaContatoStatus2"), Integer(&C::nAgendaContatoStatus2)},
        {seconds("eq.agenda_contato_status_3"), e("AgendaContatoStatus3"), Integer(&C::nAgendaContatoStatus3)},
        {seconds("eq.agenda_contato_status_4"), e("AgendaContatoStatus4"), Integer(&C::nAgendaContatoStatus4)},
        {seconds("eq.agenda_contato_status_5"), e("AgendaContatoStatus5"), Integer(&C::nAgendaContatoStatus5)},
        {e("eq.agenda_contato_origem_act"), e("AgendaContatoOrigemAct"), Flag(&C::bAgendaContatoOrigemAct)},
        {e("eq.agenda_contato_origem_canais"), e("AgendaContatoOrigemCanais"), Text(&C::sAgendaContatoOrigemCanais)},
        {e("eqp.painel_agente_xfer_vcrm_contato_act"), e("FoneXFerContatoAct"), Flag(&C::bFoneXFerContatoAct)},
        {e("ep.tovi_vcrm_cliente_indexar"), e("AgendaContatoIndexar"), Text(&C::sAgendaContatoIndexar)},
        {e("eq.contato_editar_cep_act"), e("AgendaContatoEditarCEPAct"), Flag(&C::bAgendaContatoEditarCEPAct)},
        {e("eq.lead_origem_act"), e("AgendaLeadOrigemAct"), Flag(&C::bAgendaLeadOrigemAct)},
        {e("eq.lead_origem_canais"), e("AgendaLeadOrigemCanais"), Text(&C::sAgendaLeadOrigemCanais)},
        {e("eq.lead_estoque_min"), e("AgendaLeadEstoqueMin"), Integer(&C::nAgendaLeadEstoqueMin)},
        {e("eq.lead_meta_min"), e("AgendaLeadMetaMin"), Integer(&C::nAgendaLeadMetaMin)},
        {e("eqp.painel_agente_xfer_vcrm_lead_act"), e("FoneXFerLeadAct"), Flag(&C::bFoneXFerLeadAct)},
        {e("eq.lead_autoopen_act"), e("AgendaLeadAutoOpenAct"), Flag(&C::bAgendaLeadAutoOpenAct)},
        {seconds("eq.lead_autoopen_tmp"), e("AgendaLeadAutoOpenTmp"), Integer(&C::nAgendaLeadAutoOpenTmp)},
        {e("eq.lead_autodial_act"), e("AgendaLeadAutoDialAct"), Flag(&C::bAgendaLeadAutoDialAct)},
        {seconds("eq.lead_autodial_tmp"), e("AgendaLeadAutoDialTmp"), Integer(&C::nAgendaLeadAutoDialTmp)},
        {e("eq.lead_manualdial_act"), e("AgendaLeadManualDialAct"), Flag(&C::bAgendaLeadManualDialAct)},
        {e("eq.lead_pesquisarinativos_act"), e("AgendaLeadPesquisarInativosAct"),
         Flag(&C::bAgendaLeadPesquisarInativosAct)},
        {e("eq.propostas_act"), e("PropostaAct"), Flag(&C::bProposalsAct)},
        {e("eq.propostas_estoque_min"), e("PropostaEstoqueMin"), Integer(&C::nProposalsMinimumStock)},
        {e("eq.tovi_vcrm_ticket_act"), e("TicketAct"), Flag(&C::bTicketsAct)},
        {e("eq.tovi_vcrm_ticket_conf_id"), e("TicketCod"), Integer(&C::nTicketCod)},
        // Notification controls
        {e("eqp.painel_agente_exibir_controle_fone_popup_act"), e("ControleFonePopupAct"),
         Flag(&C::bControleFonePopupAct)},
        {e("eqp.painel_agente_exibir_controle_fone_popup_audio_act"), e("ControleFonePopupAudioAct"),
         Flag(&C::bControleFonePopupAudioAct)},
        {e("eqp.painel_agente_exibir_controle_chat_popup_novos_act"), e("ControleChatPopupNovosAct"),
         Flag(&C::bControleChatPopupNovosAct)},
        {e("eqp.painel_agente_exibir_controle_chat_popup_novos_audio_act"), e("ControleChatPopupNovosAudioAct"),
         Flag(&C::bControleChatPopupNovosAudioAct)},
        {e("eqp.painel_agente_exibir_controle_chat_popup_respostas_act"), e("ControleChatPopupRespostasAct"),
         Flag(&C::bControleChatPopupRespostasAct)},
        {e("eqp.painel_agente_exibir_controle_chat_popup_respostas_audio_act"), e("ControleChatPopupRespostasAudioAct"),
         Flag(&C::bControleChatPopupRespostasAudioAct)},
        {e("eqp.painel_agente_exibir_controle_mensageria_popup_act"), e("ControleMensageriaPopupAct"),
         Flag(&C::bControleMensageriaPopupAct)},
        {e("eqp.painel_agente_exibir_controle_mensageria_popup_audio_act"), e("ControleMensageriaPopupAudioAct"),
         Flag(&C::bControleMensageriaPopupAudioAct)},
        {e("eqp.painel_agente_exibir_controle_datebook_popup_vencidos_act"), e("ControleDatebookPopupVencidosAct"),
         Flag(&C::bControleDatebookPopupVencidosAct)},
        {e("eqp.painel_agente_exibir_controle_datebook_popup_vencidos_audio_act"),
         e("ControleDatebookPopupVencidosAudioAct"), Flag(&C::bControleDatebookPopupVencidosAudioAct)},
        {e("eqp.painel_agente_exibir_controle_datebook_popup_futuros_act"), e("ControleDatebookPopupFuturosAct"),
         Flag(&C::bControleDatebookPopupFuturosAct)},
        {e("eqp.painel_agente_exibir_controle_datebook_popup_futuros_audio_act"),
         e("ControleDatebookPopupFuturosAudioAct"), Flag(&C::bControleDatebookPopupFuturosAudioAct)},
    };
    // Appending at the end keeps the order of the source: first part, numbered fields, then this
    // part. Any code that takes values by position must build its SELECT from this same list,
    // because inserting an entry moves all those after it; looking values up by ResultName does
    // not depend on the order.
    v.insert(v.end(), vRest.begin(), vRest.end());
    // The caller receives its own list. The readers hold nothing but their field pointers, so they
    // remain usable after this function has ended and can be applied to more than one row.
    return v;
}
