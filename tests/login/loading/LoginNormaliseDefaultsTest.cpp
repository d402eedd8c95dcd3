/*
 * Checks how the login settings are repaired when a value is blank or out of range: which value
 * replaces it, which log line tells of it, and which values are left alone. The tests only build
 * tables; RunCases does the work, resetting the fixture, applying the row's change to the shared
 * MyLoginConf, normalising, and then comparing one field as text. Read supplies the accessor for
 * that field, while Default and FromConfig build the two common log texts. None of the repairs may
 * reach the agent as a collected message.
 */
#include "NormaliseFixture.h"

#include "core/records/Variables.h"

#include <functional>

namespace {

using LoginNormaliseDefaultsTest = NormaliseFixture;

// One row: a change to valid settings, the field to look at afterwards and the text it must then
// hold. A row reads one field only, so a change that triggers several defaults needs a row for
// each field worth checking.
struct DefaultCase {
    std::function<void(TLoginConf &)> change;
    // Returns text for numbers as well, so that ports, times and messages fit in one table and one
    // comparison.
    std::function<QString(const TLoginConf &)> read;
    QString sExpected;
    QString sLog; // empty: the value is kept or changed without a log line
};

// Turns a pointer to member into an accessor that gives the field as text. After a port of 0 has
// been repaired, Read(&C::nSipPort) gives "5060".
template <typename Field>
std::function<QString(const TLoginConf &)> Read(Field TLoginConf::*field)
{
    // The pointer is captured by value, because the accessor is stored in the table and called
    // long after Read has returned.
    return [field](const TLoginConf &c) {
        // The choice has to be made at compile time: QString::number takes no QString, so an
        // ordinary if would not compile for the text fields.
        if constexpr (std::is_same_v<Field, QString>)
            return c.*field;
        else
            return QString::number(c.*field);
    };
}

// Builds the log line for a value replaced by a built-in default.
// Default("nFoneAgenteHistoricoQtd", "30") gives "MyLoginConf.nFoneAgenteHistoricoQtd has a
// invalid value, setting default: 30". The wording must match the logged text letter for letter,
// grammar included.
QString Default(const char *sField, const QString &sValue)
{
    return QStringLiteral("MyLoginConf.") + QLatin1StringView(sField) +
           QStringLiteral(" has a invalid value, setting default: ") + sValue;
}

// Builds the log line for a value taken over from the configuration. The word in sWhat is "blank"
// for empty addresses and for the unset slave database port, and "invalid" for the other ports,
// the interval and the protocols.
QString FromConfig(const char *sField, const char *sWhat, const QString &sValue)
{
    return QStringLiteral("MyLoginConf.") + QLatin1StringView(sField) + QStringLiteral(" is ") +
           QLatin1StringView(sWhat) + QStringLiteral(", current value from Config is: ") + sValue;
}

// Runs a table row by row. Resetting and normalising come in as callables that each test makes
// from its own fixture, while the log and the collected messages are asked of the fixture
// directly. Failures here are expectations, so one bad row does not keep the following ones from
// running.
void RunCases(NormaliseFixture &fixture, const QList<DefaultCase> &cases, const std::function<void()> &reset,
              const std::function<void()> &normalise)
{
    // The index doubles as the name of the row in failure texts, since the rows carry none. It
    // counts from 0, so "case 2" is the third row.
    for (qsizetype n = 0; n < cases.size(); ++n) {
        const DefaultCase &c = cases.at(n);
        // Must come before the change: the rows assume valid settings with the optional features
        // off, and the fields of the previous row would otherwise remain set.
        reset();
        c.change(MyLoginConf);
        normalise();
        EXPECT_EQ(c.read(MyLoginConf), c.sExpected) << "case " << n;
        // An empty text only skips the log check. It does not prove that nothing was logged, so a
        // row may leave it empty even where a value was replaced.
        if (!c.sLog.isEmpty()) {
            EXPECT_TRUE(fixture.Logged(c.sLog)) << "case " << n << ": " << c.sLog.toStdString();
        }
        // A repaired value must not look like a fault that stops the login, whatever text went to
        // the log.
        EXPECT_TRUE(fixture.Collected().isEmpty()) << "case " << n;
    }
}

// Covers servers and their limits. The Redis port passes at 65535 and fails at 65554, which cut to
// 16 bits would be 65554 - 65536 = 18. The interval is accepted from 500 to 60000, so 499 and
// 60001 both become 2000.
TEST_F(LoginNormaliseDefaultsTest, ServerAddressesAndPortsOutOfRangeTakeTheirDefaults)
{
    using C = TLoginConf;
    const QList<DefaultCase> cases{
        {[](C &c) { c.nSipPort = 0; }, Read(&C::nSipPort), "5060",
         "MyLoginConf.sSipPort is blank, setting default Port: 5060"},
        {[](C &c) { c.bSlaveDBAct = true; }, Read(&C::sSlaveDBAddr), "10.0.0.5",
         FromConfig("sSlaveDBAddr", "blank", "10.0.0.5")},
        {[](C &c) { c.bSlaveDBAct = true; }, Read(&C::nSlaveDBPort), "3306",
         FromConfig("nSlaveDBPort", "blank", "3306")},
        {[](C &c) { c.sSlaveDBAddr = "db2"; c.nSlaveDBPort = 9; }, Read(&C::sSlaveDBAddr), "10.0.0.5", ""},
        {[](C &c) { c.bRedisAct = true; c.nRedisPort = 6379; c.nRedisGetInterval = 500; }, Read(&C::sRedisAddr),
         "10.0.0.1", FromConfig("sRedisAddr", "blank", "10.0.0.1")},
        {[](C &c) { c.bRedisAct = true; c.nRedisGetInterval = 500; }, Read(&C::nRedisPort), "56379",
         FromConfig("nRedisPort", "invalid", "56379")},
        {[](C &c) { c.bRedisAct = true; c.nRedisPort = 65535; }, Read(&C::nRedisPort), "65535", ""},
        // No port lies above 65535: such a number would reach another port once cut to 16 bits.
        {[](C &c) { c.bRedisAct = true; c.nRedisPort = 65554; }, Read(&C::nRedisPort), "56379",
         FromConfig("nRedisPort", "invalid", "56379")},
        {[](C &c) { c.bRedisAct = true; c.nRedisGetInterval = 499; }, Read(&C::nRedisGetInterval), "2000",
         FromConfig("nRedisGetInterval", "invalid", "2000")},
        {[](C &c) { c.bRedisAct = true; c.nRedisGetInterval = 60001; }, Read(&C::nRedisGetInterval), "2000", ""},
        {[](C &c) { c.bRedisAct = true; c.nRedisGetInterval = 60000; }, Read(&C::nRedisGetInterval), "60000", ""},
        // With Redis off nothing of it is looked at.
        {[](C &c) { c.nRedisPort = 0; c.nRedisGetInterval = 1; }, Read(&C::nRedisPort), "0", ""},
        {[](C &c) { c.sMasterWebAddr = " "; }, Read(&C::sMasterWebAddr), "10.0.0.1",
         FromConfig("sMasterWebAddr", "blank", "10.0.0.1")},
        {[](C &c) { c.nMasterWebPort = 0; }, Read(&C::nMasterWebPort), "51380",
         FromConfig("nMasterWebPort", "invalid", "51380")},
        {[](C &c) { c.nMasterWebPort = 65536; }, Read(&C::nMasterWebPort), "51380", ""},
        {[](C &c) { c.sMasterWebProtocol = "ftp"; }, Read(&C::sMasterWebProtocol), "HTTPS",
         FromConfig("sMasterWebProtocol", "invalid", "HTTPS")},
        {[](C &) {}, Read(&C::sMasterWebProtocol), "https", ""},
        {[](C &c) { c.bSlaveWebAct = true; c.nSlaveWebPort = 80; c.sSlaveWebProtocol = "HTTP"; },
         Read(&C::sSlaveWebAddr), "web.example.com", FromConfig("sSlaveWebAddr", "blank", "web.example.com")},
        {[](C &c) { c.bSlaveWebAct = true; c.sSlaveWebAddr = "w2"; c.nSlaveWebPort = -1; },
         Read(&C::nSlaveWebPort), "443", FromConfig("nSlaveWebPort", "invalid", "443")},
        {[](C &c) { c.bSlaveWebAct = true; c.sSlaveWebAddr = "w2"; c.sSlaveWebProtocol = "gopher"; },
         Read(&C::sSlaveWebProtocol), "https", FromConfig("sSlaveWebProtocol", "invalid", "https")},
        {[](C &c) { c.sSlaveWebAddr = "w2"; c.nSlaveWebPort = 8080; }, Read(&C::nSlaveWebPort), "443", ""},
    };
    RunCases(*this, cases, [this] { Reset(); }, [this] { Normalise(); });
}

// Volumes run from 0 to 10, hence -1, 11 and 99 are replaced while 0 is kept as a real setting.
// The ring falls back to 10 and the other volumes to 5.
TEST_F(LoginNormaliseDefaultsTest, TelephonyAudioAndHistoryValuesTakeTheirDefaults)
{
    using C = TLoginConf;
    // The history length is treated differently at its two ends: 0 takes the default of 30, but
    // 5000 is cut to the maximum of 1000, and exactly 1000 passes untouched. Both corrections use
    // the same log wording with a different number.
    const QList<DefaultCase> cases{
        {[](C &c) { c.bFoneControleAudioAct = true; c.nFoneControleAudioFone = 11; }, Read(&C::nFoneControleAudioFone),
         "5", Default("nFoneControleAudioFone", "5")},
        {[](C &c) { c.bFoneControleAudioAct = true; c.nFoneControleAudioMicrofone = -1; },
         Read(&C::nFoneControleAudioMicrofone), "5", Default("nFoneControleAudioMicrofone", "5")},
        {[](C &c) { c.bFoneControleAudioAct = true; c.nFoneControleAudioDTMF = 99; }, Read(&C::nFoneControleAudioDTMF),
         "5", Default("nFoneControleAudioDTMF", "5")},
        {[](C &c) { c.bFoneControleAudioAct = true; c.nFoneControleAudioRing = 11; }, Read(&C::nFoneControleAudioRing),
         "10", Default("nFoneControleAudioRing", "10")},
        {[](C &c) { c.bFoneControleAudioAct = true; c.nFoneControleAudioRing = 0; }, Read(&C::nFoneControleAudioRing),
         "0", ""},
        // Without the agent's audio controls DTMF and ring are fixed; speaker and microphone stay as read.
        {[](C &c) { c.nFoneControleAudioDTMF = 1; }, Read(&C::nFoneControleAudioDTMF), "5", ""},
        {[](C &c) { c.nFoneControleAudioRing = 2; }, Read(&C::nFoneControleAudioRing), "10", ""},
        {[](C &c) { c.nFoneControleAudioMicrofone = 42; }, Read(&C::nFoneControleAudioMicrofone), "42", ""},
        {[](C &c) { c.nFoneAgenteHistoricoQtd = 0; }, Read(&C::nFoneAgenteHistoricoQtd), "30",
         Default("nFoneAgenteHistoricoQtd", "30")},
        {[](C &c) { c.nFoneAgenteHistoricoQtd = 5000; }, Read(&C::nFoneAgenteHistoricoQtd), "1000",
         Default("nFoneAgenteHistoricoQtd", "1000")},
        {[](C &c) { c.nFoneAgenteHistoricoQtd = 1000; }, Read(&C::nFoneAgenteHistoricoQtd), "1000", ""},
    };
    RunCases(*this, cases, [this] { Reset(); }, [this] { Normalise(); });
}

// Times and texts are filled in only under switches that are on, so most rows have to turn on a
// whole chain: the feature, its pause and then the timer or pop-up. Leaving out one link would
// leave the field as read and fail the row.
TEST_F(LoginNormaliseDefaultsTest, ChatPauseAndAlarmTimesAndTextsTakeTheirDefaults)
{
    using C = TLoginConf;
    // The chat pause, the login pause and the pause after a call share this default text in the
    // language that the fixture starts with.
    const QString sSoon = QStringLiteral("Você ficara disponível em breve.");
    // Chat rows need 1 to 10 positions, because with the 0 left by Reset the chat would be refused
    // and its times never reached. Rows for the pause after a call turn on one of the outgoing,
    // internal or incoming switches, or the pause itself would be switched off first. The three
    // service alarms default to 120, 300 and 600. The hold and mute rows read the text but look
    // for the log line of the time, so one run checks both defaults. A text already filled in,
    // such as "own", is kept.
    const QList<DefaultCase> cases{
        {[](C &c) { c.bChatAct = c.bChatPausaPosAtendimentoAct = c.bChatPausaPosAtendimentoTimerAct = true; c.nChatSalasQde = 1; },
         Read(&C::nChatPausaPosAtendimentoTimerTmp), "50", Default("nChatPausaPosAtendimentoTimerTmp", "50")},
        {[](C &c) { c.bChatAct = c.bChatPausaPosAtendimentoAct = c.bChatPausaPosAtendimentoPopupAct = true; c.nChatSalasQde = 10; },
         Read(&C::nChatPausaPosAtendimentoPopupTmp), "10", Default("nChatPausaPosAtendimentoPopupTmp", "10")},
        {[](C &c) { c.bChatAct = c.bChatPausaPosAtendimentoAct = c.bChatPausaPosAtendimentoPopupAct = true; c.nChatSalasQde = 2; },
         Read(&C::sChatPausaPosAtendimentoPopupMsg), sSoon, Default("sChatPausaPosAtendimentoPopupMsg", sSoon)},
        {[](C &c) { c.bChatAct = c.bChatAlarmHoldAct = true; c.nChatSalasQde = 2; c.nChatAlarmHoldTmp = -5; },
         Read(&C::nChatAlarmHoldTmp), "30", Default("nChatAlarmHoldTmp", "30")},
        {[](C &c) { c.bChatAct = c.bChatAlarmHoldAct = true; c.nChatSalasQde = 2; }, Read(&C::sChatAlarmHoldMsg),
         "Alarme de tempo de espera do Chat.", Default("sChatAlarmHoldMsg", "Alarme de tempo de espera do Chat.")},
        {[](C &c) { c.bPausaLoginAct = c.bPausaLoginTimerAct = true; }, Read(&C::nPausaLoginTimerTmp), "50",
         Default("nPausaLoginTimerTmp", "50")},
        {[](C &c) { c.bPausaLoginAct = c.bPausaLoginTimerAct = c.bPausaLoginPopupAct = true; },
         Read(&C::sPausaLoginPopupMsg), sSoon, Default("sPausaLoginPopupMsg", sSoon)},
        // A login pause with its timer off keeps a zero pop-up time.
        {[](C &c) { c.bPausaLoginAct = c.bPausaLoginPopupAct = true; }, Read(&C::nPausaLoginPopupTmp), "0", ""},
        {[](C &c) { c.bPausaPosAtendimentoAct = c.bPausaPosAtendimentoSainteAct = c.bPausaPosAtendimentoTimerAct = true; },
         Read(&C::nPausaPosAtendimentoTimerTmp), "50", Default("nPausaPosAtendimentoTimerTmp", "50")},
        {[](C &c) { c.bPausaPosAtendimentoAct = c.bPausaPosAtendimentoInternaAct = c.bPausaPosAtendimentoPopupAct = true; },
         Read(&C::nPausaPosAtendimentoPopupTmp), "10", Default("nPausaPosAtendimentoPopupTmp", "10")},
        {[](C &c) { c.bPausaPosAtendimentoAct = c.bPausaPosAtendimentoEntranteAct = c.bPausaPosAtendimentoPopupAct = true; },
         Read(&C::sPausaPosAtendimentoPopupMsg), sSoon, Default("sPausaPosAtendimentoPopupMsg", sSoon)},
        {[](C &c) { c.bPausaAtivaSLAAct = true; }, Read(&C::nPausaAtivaSLATmp), "10", Default("nPausaAtivaSLATmp", "10")},
        {[](C &c) { c.bAlarmeAtendimentoAct = true; }, Read(&C::nAlarmeAtendimento1Tmp), "120",
         Default("nAlarmeAtendimento1Tmp", "120")},
        {[](C &c) { c.bAlarmeAtendimentoAct = true; }, Read(&C::nAlarmeAtendimento2Tmp), "300", ""},
        {[](C &c) { c.bAlarmeAtendimentoAct = true; }, Read(&C::nAlarmeAtendimento3Tmp), "600", ""},
        {[](C &c) { c.bAlarmeAtendimentoAct = true; }, Read(&C::sAlarmeAtendimento3Msg),
         "Terceiro alarme de tempo de atendimento.",
         Default("sAlarmeAtendimento3Msg", "Terceiro alarme de tempo de atendimento.")},
        {[](C &c) { c.bAlarmeAtendimentoAct = true; c.sAlarmeAtendimento2Msg = "own"; }, Read(&C::sAlarmeAtendimento2Msg),
         "own", ""},
        {[](C &c) { c.bFoneAlarmHoldAct = true; }, Read(&C::sFoneAlarmHoldMsg), "Alarme de tempo de espera de Telefonia.",
         Default("nFoneAlarmHoldTmp", "30")},
        {[](C &c) { c.bFoneAlarmMuteAct = true; }, Read(&C::sFoneAlarmMuteMsg), "Alarme de tempo de Mute de Telefonia.",
         Default("nFoneAlarmMuteTmp", "30")},
        {[](C &c) { c.bScheduleWorktimeAct = true; }, Read(&C::sScheduleWorktimeMsg),
         "Você será deslogado automaticamente em breve.", ""},
        {[](C &c) { c.bAlarmePausaAutoAct = true; }, Read(&C::sAlarmePausaAutoMsg),
         "Você entrará em pausa automaticamente em breve.", ""},
        {[](C &c) { c.sAlarmePausaAutoMsg.clear(); }, Read(&C::sAlarmePausaAutoMsg), "", ""},
    };
    RunCases(*this, cases, [this] { Reset(); }, [this] { Normalise(); });
}

// Covers the customer modules, whose repairs are partly logged as coded messages. Those texts
// start with a number like the collected faults, yet they must stay out of the collected list,
// which RunCases checks for every row.
TEST_F(LoginNormaliseDefaultsTest, CrmStocksOrdersAndIndexesTakeTheirDefaultsWithTheirMessages)
{
    using C = TLoginConf;
    // Order and index are compared with case, so "asc" and "cpf" are replaced by "ASC" and "CPF",
    // while "DESC" and "FONE" pass. Lead rows set either the stock or the goal to 1, so that only
    // the other takes its default, 5 or 10. The message stock accepts 0 and turns -1 into 0, but
    // proposals go from -4 to 5. The automatic open and dial times become 60 without an expected
    // log line, and the dial time stays 0 while leads are off.
    const QList<DefaultCase> cases{
        {[](C &c) { c.bMensageriaMailAct = true; c.nMensageriaEstoqueMin = -1; }, Read(&C::nMensageriaEstoqueMin), "0",
         "2078 - A quantidade mínima do Estoque de Mensagens é inválida.\rContate o administrador do sistema."},
        // The stored switch counts for nothing: without a channel the module is off and its stock unchecked.
        {[](C &c) { c.bMensageriaAct = true; c.nMensageriaEstoqueMin = -1; }, Read(&C::nMensageriaEstoqueMin), "-1",
         ""},
        {[](C &c) { c.bContactsAct = true; c.sAgendaOrdenarContato = "asc"; c.sAgendaContatoIndexar = "CPF"; },
         Read(&C::sAgendaOrdenarContato), "ASC",
         "2063 - A ordenação de contatos inválida, setando uma ordenação padrão.\rContate o administrador do sistema."},
        {[](C &c) { c.bContactsAct = true; c.sAgendaOrdenarContato = "DESC"; c.sAgendaContatoIndexar = "FONE"; },
         Read(&C::sAgendaOrdenarContato), "DESC", ""},
        {[](C &c) { c.bContactsAct = true; c.sAgendaOrdenarContato = "ASC"; c.sAgendaContatoIndexar = "cpf"; },
         Read(&C::sAgendaContatoIndexar), "CPF", Default("sAgendaContatoIndexar", "CPF")},
        {[](C &c) { c.sAgendaContatoIndexar = "cpf"; }, Read(&C::sAgendaContatoIndexar), "cpf", ""},
        {[](C &c) { c.bLeadsAct = true; c.nAgendaLeadMetaMin = 1; }, Read(&C::nAgendaLeadEstoqueMin), "5",
         "2077 - A quantidade mínima do Stock de Leads é inválida.\rContate o administrador do sistema."},
        {[](C &c) { c.bLeadsAct = true; c.nAgendaLeadEstoqueMin = 1; }, Read(&C::nAgendaLeadMetaMin), "10",
         "2105 - A quantidade mínima da Meta de Leads Contatados é inválida.\rContate o administrador do sistema."},
        {[](C &c) { c.bLeadsAct = c.bAgendaLeadAutoOpenAct = true; c.nAgendaLeadEstoqueMin = c.nAgendaLeadMetaMin = 1; },
         Read(&C::nAgendaLeadAutoOpenTmp), "60", ""},
        {[](C &c) { c.bLeadsAct = c.bAgendaLeadAutoDialAct = true; c.nAgendaLeadEstoqueMin = c.nAgendaLeadMetaMin = 1; },
         Read(&C::nAgendaLeadAutoDialTmp), "60", ""},
        {[](C &c) { c.bAgendaLeadAutoDialAct = true; }, Read(&C::nAgendaLeadAutoDialTmp), "0", ""},
        {[](C &c) { c.bProposalsAct = true; c.nProposalsMinimumStock = -4; }, Read(&C::nProposalsMinimumStock), "5",
         "2082 - A quantidade mínima do Estoque de Propostas é inválida.\rContate o administrador do sistema."},
    };
    RunCases(*this, cases, [this] { Reset(); }, [this] { Normalise(); });
}

} // namespace
