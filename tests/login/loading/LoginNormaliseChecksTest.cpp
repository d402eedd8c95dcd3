/*
 * Drives the login settings check through whole runs on the shared MyLoginConf and looks at what
 * it leaves behind: messages collected for the agent, log lines, opened locks and the changed
 * settings. Two tests walk a table, putting the fixture back with Reset before each row, changing
 * a setting or two and calling Normalise. The others set several faults at once to show which
 * checks still run after an earlier one has failed, and which are skipped. Settings and fixture
 * answers must be changed after Reset and before Normalise, and results read only after it.
 */
#include "NormaliseFixture.h"

#include "core/records/Variables.h"

#include <functional>

namespace {

using LoginNormaliseChecksTest = NormaliseFixture;

// One row of the fault table: what to spoil in an otherwise valid login and which message has to
// come of it. The name in sCase is printed with a failed expectation, since the rows share one
// loop.
struct FaultCase {
    const char *sCase;
    // Takes the fixture as well as the settings, because some faults lie outside the record: the
    // device counts and the answer of the pause lock belong to the fixture.
    std::function<void(TLoginConf &, NormaliseFixture &)> change;
    const char *sCollected; // the code of the one message collected; empty: none
};

// Proves that a single fault yields a single message, and that values which look odd but are
// allowed yield none. The row that changes nothing shows that the settings left by Reset pass by
// themselves, so a message in another row comes from that row's change.
TEST_F(LoginNormaliseChecksTest, RowsThatCannotWorkCollectTheirMessageAndTheOthersPass)
{
    // An inactive item and a missing code give different messages: the team switched off is 2005,
    // team 0 or -3 is 2006. The responsible differs, as 0 is refused with 2041 while -1 passes.
    // Codec names are case-sensitive, so ULAW in capitals ends in 2060. A tax number needs 14
    // digits; the 13 digits with a space on either side are 15 characters raw and 13 trimmed, so
    // they fail both ways.
    const QList<FaultCase> cases{
        {"valid row", [](TLoginConf &, NormaliseFixture &) {}, ""},
        {"blank login", [](TLoginConf &c, NormaliseFixture &) { c.sAgenteLogin = QStringLiteral("  "); }, "2040"},
        {"no speaker", [](TLoginConf &, NormaliseFixture &f) { f.nOutputDevices = 0; }, "0003"},
        {"no microphone", [](TLoginConf &, NormaliseFixture &f) { f.nInputDevices = 0; }, "0004"},
        {"no devices without telephony",
         [](TLoginConf &c, NormaliseFixture &f) {
             // Missing devices matter only while telephony is on. The same zero counts give 0003
             // and 0004 in the two rows above, which leave this switch as Reset set it.
             c.bFoneAct = false;
             f.nOutputDevices = f.nInputDevices = 0;
         },
         ""},
        {"team off", [](TLoginConf &c, NormaliseFixture &) { c.bEquipeAct = false; }, "2005"},
        {"team 0", [](TLoginConf &c, NormaliseFixture &) { c.nEquipeCod = 0; }, "2006"},
        {"team -3", [](TLoginConf &c, NormaliseFixture &) { c.nEquipeCod = -3; }, "2006"},
        {"responsible 0", [](TLoginConf &c, NormaliseFixture &) { c.nEquipeRespCod = 0; }, "2041"},
        {"responsible -1", [](TLoginConf &c, NormaliseFixture &) { c.nEquipeRespCod = -1; }, ""},
        {"operation off", [](TLoginConf &c, NormaliseFixture &) { c.bOperacaoAct = false; }, "2007"},
        {"operation 0", [](TLoginConf &c, NormaliseFixture &) { c.nOperacaoCod = 0; }, "2008"},
        {"department off", [](TLoginConf &c, NormaliseFixture &) { c.bDepartamentoAct = false; }, "2009"},
        {"department 0", [](TLoginConf &c, NormaliseFixture &) { c.nDepartamentoCod = 0; }, "2010"},
        {"company off", [](TLoginConf &c, NormaliseFixture &) { c.bEmpresaAct = false; }, "2011"},
        {"company 0", [](TLoginConf &c, NormaliseFixture &) { c.nEmpresaCod = 0; }, "2012"},
        {"tax number of 14 digits", [](TLoginConf &c, NormaliseFixture &) { c.sEmpresaCNPJ = "12345678000195"; }, ""},
        {"tax number of 13", [](TLoginConf &c, NormaliseFixture &) { c.sEmpresaCNPJ = " 1234567800019 "; }, "2061"},
        {"no tax number", [](TLoginConf &c, NormaliseFixture &) { c.sEmpresaCNPJ.clear(); }, "2061"},
        {"blank extension", [](TLoginConf &c, NormaliseFixture &) { c.sSipExten = QStringLiteral(" "); }, "2013"},
        {"blank secret", [](TLoginConf &c, NormaliseFixture &) { c.sSipSecret.clear(); }, "2014"},
        {"no codecs", [](TLoginConf &c, NormaliseFixture &) { c.sSipCodecs.clear(); }, "2060"},
        {"codec in capitals", [](TLoginConf &c, NormaliseFixture &) { c.sSipCodecs = QStringLiteral("ULAW"); }, "2060"},
        {"11 chat positions",
         [](TLoginConf &c, NormaliseFixture &) {
             // The chat has to be switched on here, because its number of positions is not checked
             // otherwise: the later row with 11 positions and the chat off collects nothing.
             c.bChatAct = true;
             c.nChatSalasQde = 11;
         },
         "2070"},
        {"no chat position",
         [](TLoginConf &c, NormaliseFixture &) {
             // Zero lies just below the accepted range as 11 lies just above it, and both ends
             // share message 2070.
             c.bChatAct = true;
             c.nChatSalasQde = 0;
         },
         "2070"},
        {"11 positions with the chat off", [](TLoginConf &c, NormaliseFixture &) { c.nChatSalasQde = 11; }, ""},
        {"restrictive pause refused",
         [](TLoginConf &c, NormaliseFixture &f) {
             // The restrictive pause opens a lock during Normalise. With bLockReleased false the
             // lock is not released, and that refusal is collected as 2057.
             c.bPausaRestritiva = true;
             f.bLockReleased = false;
         },
         "2057"},
    };
    for (const FaultCase &c : cases) {
        // MyLoginConf outlives the row, so without this the fault of one row would still be there
        // in the next and add a second message.
        Reset();
        c.change(MyLoginConf, *this);
        Normalise();
        const QStringList vCollected = Collected();
        // Looks at the first character only: an empty literal holds just its terminating zero. The
        // pointer itself must therefore not be null in any row.
        if (*c.sCollected == 0) {
            EXPECT_TRUE(vCollected.isEmpty()) << c.sCase << ": " << vCollected.join('|').toStdString();
            continue;
        }
        // An assertion rather than an expectation, since at(0) below needs an element. A wrong
        // count ends the whole test here, and the rows after it are not run.
        ASSERT_EQ(vCollected.size(), 1) << c.sCase << ": " << vCollected.join('|').toStdString();
        // The separator is part of the comparison, so the code has to stand complete at the start
        // of the text, as in "2040 - ".
        EXPECT_TRUE(vCollected.at(0).startsWith(QString::fromLatin1(c.sCollected) + QStringLiteral(" - ")))
            << c.sCase << ": " << vCollected.at(0).toStdString();
        // A collected message must also reach the log, with the same text.
        EXPECT_TRUE(Logged(vCollected.at(0))) << c.sCase;
    }
}

// A collected fault does not stop the run: later checks still collect their own messages and later
// defaults are still filled in. The second half repeats the idea in another language with a single
// fault.
TEST_F(LoginNormaliseChecksTest, EveryRowRunsAfterACollectedFaultAndMessagesFollowTheAgentsLanguage)
{
    // Language 2 yields the Spanish texts and 1, further down, the English ones. It has to be set
    // before Normalise, which picks the texts while it runs.
    nLanguage = 2;
    MyLoginConf.sAgenteLogin.clear();
    MyLoginConf.bEquipeAct = false;
    MyLoginConf.sSipSecret.clear();
    MyLoginConf.nFoneAgenteHistoricoQtd = 0;
    MyLoginConf.bPausaAtivaSLAAct = true;
    Normalise();
    // The list is compared as a whole, so the order counts too: login name, then team, then
    // secret. The two defaults filled in during the same run must not add entries.
    EXPECT_EQ(Collected(), (QStringList{
                               "2040 - El nombre para el Login no se ha definido.\rPóngase en contacto con su supervisor.",
                               "2005 - El equipo asociado al usuario está inactivo\rPóngase en contacto con su supervisor.",
                               "2014 - La contraseña para el ramal asociado al Usuario no es válida.\rPóngase en "
                               "contacto con su supervisor.",
                           }));
    // The zero set above became 30 although faults had already been collected.
    EXPECT_EQ(MyLoginConf.nFoneAgenteHistoricoQtd, 30);
    EXPECT_EQ(MyLoginConf.sPausaAtivaSLAMsg, QStringLiteral("Su tiempo de pausa activa ha expirado!"));
    EXPECT_TRUE(Logged(QStringLiteral(
        "MyLoginConf.sPausaAtivaSLAMsg has a invalid value, setting default: Su tiempo de pausa activa ha expirado!")));

    // Clears the three faults of the first half; otherwise their messages would join the single
    // one expected below.
    Reset();
    nLanguage = 1;
    MyLoginConf.sSipExten.clear();
    MyLoginConf.bPausaAtivaSLAAct = true;
    Normalise();
    EXPECT_EQ(Collected(),
              QStringList{QStringLiteral("2013 - The extension associated with the User is invalid.\rContact your "
                                         "supervisor.")});
    EXPECT_EQ(MyLoginConf.sPausaAtivaSLAMsg, QStringLiteral("Your active Pause time has expired!"));
}

// Runs the check twice on the same settings, first without and then with the restrictive pause, so
// the lock and the pause code can only come from that switch.
TEST_F(LoginNormaliseChecksTest, RestrictivePauseOpensTheExpiredPauseLockWithTheLoginPause)
{
    Normalise();
    EXPECT_TRUE(vLocks.isEmpty());
    EXPECT_TRUE(MyAppControl.MyPauseControl.sPauseID.isEmpty());

    MyLoginConf.bPausaRestritiva = true;
    Normalise();
    // Comparing the full list shows that the lock was opened exactly once and that no other lock
    // was opened with it.
    EXPECT_EQ(vLocks, QList<TLockApp_OPT>{LOCKAPP_PAUSE_OLDEXPIREDTIME});
    EXPECT_EQ(MyAppControl.MyPauseControl.sPauseID, QStringLiteral("10001"));
    // Nothing is collected when the lock is released; the row "restrictive pause refused" covers
    // the opposite answer.
    EXPECT_TRUE(Collected().isEmpty());
}

// One row for a switch that Normalise may correct by itself. An empty sLog means that the switch
// must be left alone without a word in the log.
struct SwitchOffCase {
    const char *sCase;
    std::function<void(TLoginConf &)> change;
    // A pointer to member, so that one loop can read a different switch of the record in each row.
    bool TLoginConf::*bSwitch;
    bool bExpected;
    const char *sLog;
};

// A main switch makes no sense when everything beneath it is off, so Normalise turns it off and
// says so in the log. Automatic classification goes the other way: with no manual class active it
// is turned on. One active sub-switch is enough to keep the setting, as the rows with incoming
// classification and outgoing integration show.
TEST_F(LoginNormaliseChecksTest, FeaturesWhoseSubSwitchesAreAllOffAreSwitchedOff)
{
    const QList<SwitchOffCase> cases{
        {"automatic recording without the recorder", [](TLoginConf &c) { c.bGravadorVozAgenteAutoAct = true; },
         &TLoginConf::bGravadorVozAgenteAutoAct, false,
         "GravadorVozAct is disabled, so disable GravadorVozAgenteAutoAct too."},
        {"no manual classification", [](TLoginConf &c) { c.bFoneClassificacaoAutoAct = false; },
         &TLoginConf::bFoneClassificacaoAutoAct, true,
         "MyLoginConf.bFoneClassificacaoAutoAct will be enabled, because Internal, Incoming and Outgoing class is "
         "disabled..."},
        {"incoming classification kept",
         [](TLoginConf &c) {
             c.bFoneClassificacaoAutoAct = false;
             c.bFoneClassificacaoEntranteAct = true;
         },
         &TLoginConf::bFoneClassificacaoAutoAct, false, ""},
        {"call qualification", [](TLoginConf &c) { c.bFoneQualificarChamadaAct = true; },
         &TLoginConf::bFoneQualificarChamadaAct, false,
         "MyLoginConf.bFoneQualificarChamadaAct will be disabled, because Internal, Incoming and Outgoing class is "
         "disabled..."},
        {"start integration", [](TLoginConf &c) { c.bIntegradorStartPhoneAct = true; },
         &TLoginConf::bIntegradorStartPhoneAct, false,
         "MyLoginConf.bIntegradorStartPhoneAct will be disabled, because Internal, Incoming and Outgoing Integrator "
         "is disabled..."},
        {"end integration", [](TLoginConf &c) { c.bIntegradorEndPhoneAct = true; }, &TLoginConf::bIntegradorEndPhoneAct,
         false,
         "MyLoginConf.bIntegradorEndPhoneAct will be disabled, because Internal, Incoming and Outgoing Integrator is "
         "disabled..."},
        {"manual integration", [](TLoginConf &c) { c.bIntegradorManualPhoneAct = true; },
         &TLoginConf::bIntegradorManualPhoneAct, false,
         "MyLoginConf.bIntegradorManualPhoneAct will be disabled, because Internal, Incoming and Outgoing Integrator "
         "is disabled..."},
        {"manual integration with outgoing calls",
         [](TLoginConf &c) { c.bIntegradorManualPhoneAct = c.bIntegradorManualPhoneOutgoingAct = true; },
         &TLoginConf::bIntegradorManualPhoneAct, true, ""},
        {"after-call pause", [](TLoginConf &c) { c.bPausaPosAtendimentoAct = true; },
         &TLoginConf::bPausaPosAtendimentoAct, false,
         "MyLoginConf.bPausaPosAtendimentoAct will be disabled, because Internal, Incoming and Outgoing Pause is "
         "disabled..."},
        {"FAQ without a code",
         [](TLoginConf &c) {
             // The code -2 has to come back in the log text, which shows that the line quotes the
             // value read.
             c.bWfaqAct = true;
             c.nWfaqCod = -2;
         },
         &TLoginConf::bWfaqAct, false, "MyLoginConf.bWfaqAct will be disabled, because FaqCod is -2..."},
        {"tickets without a code", [](TLoginConf &c) { c.bTicketsAct = true; }, &TLoginConf::bTicketsAct, false,
         "MyLoginConf.bTicketsAct will be disabled, because TicketCod is 0..."},
        {"contact origin filter without channels",
         [](TLoginConf &c) {
             // Order and index get accepted values, so that the blank channel list is the only
             // thing wrong with the contacts. A single space counts as blank.
             c.bContactsAct = c.bAgendaContatoOrigemAct = true;
             c.sAgendaOrdenarContato = QStringLiteral("ASC");
             c.sAgendaContatoIndexar = QStringLiteral("CPF");
             c.sAgendaContatoOrigemCanais = QStringLiteral(" ");
         },
         &TLoginConf::bAgendaContatoOrigemAct, false,
         "2064 - O filtro para origem dos contatos é inválida, o filtro será desabilitado.\rContate o administrador "
         "do sistema."},
        {"lead origin filter without channels",
         [](TLoginConf &c) {
             // Stock and goal are set to 1 because 0 would be replaced by defaults with messages
             // of their own.
             c.bLeadsAct = c.bAgendaLeadOrigemAct = true;
             c.nAgendaLeadEstoqueMin = c.nAgendaLeadMetaMin = 1;
         },
         &TLoginConf::bAgendaLeadOrigemAct, false,
         "2075 - O filtro para origem dos Leads é inválido, o filtro será desabilitado.\rContate o administrador do "
         "sistema."},
    };
    for (const SwitchOffCase &c : cases) {
        Reset();
        c.change(MyLoginConf);
        Normalise();
        EXPECT_EQ(MyLoginConf.*c.bSwitch, c.bExpected) << c.sCase;
        if (*c.sLog != 0) {
            EXPECT_TRUE(Logged(QString::fromUtf8(c.sLog))) << c.sCase;
        } else {
            // Only lines announcing a change contain " will be ", so other log output of the run
            // does not disturb the row.
            EXPECT_TRUE(NewLogLines().filter(QStringLiteral(" will be ")).isEmpty()) << c.sCase;
        }
        // These corrections go to the log only, even those whose text starts with a code such as
        // 2064.
        EXPECT_TRUE(Collected().isEmpty()) << c.sCase;
    }
}

TEST_F(LoginNormaliseChecksTest, ASwitchedOffFeatureLeavesItsLaterSettingsUnchecked)
{
    // Timer and pop-up are on, but none of the internal, incoming or outgoing switches is, so the
    // main switch is turned off before the times are looked at.
    MyLoginConf.bPausaPosAtendimentoAct = MyLoginConf.bPausaPosAtendimentoTimerAct = true;
    MyLoginConf.bPausaPosAtendimentoPopupAct = true;
    // A chat with an impossible number of positions leaves every chat time as read.
    MyLoginConf.bChatAct = MyLoginConf.bChatAlarmHoldAct = true;
    MyLoginConf.nChatSalasQde = 11;
    Normalise();
    EXPECT_FALSE(MyLoginConf.bPausaPosAtendimentoAct);
    // With the pause still active this zero would have become 50 and the pop-up time 10.
    EXPECT_EQ(MyLoginConf.nPausaPosAtendimentoTimerTmp, 0);
    EXPECT_EQ(MyLoginConf.nPausaPosAtendimentoPopupTmp, 0);
    EXPECT_TRUE(MyLoginConf.sPausaPosAtendimentoPopupMsg.isEmpty());
    // Stays 0 instead of taking the default of 30, because the refused number of positions ends
    // the chat checks early.
    EXPECT_EQ(MyLoginConf.nChatAlarmHoldTmp, 0);
    EXPECT_TRUE(MyLoginConf.sChatAlarmHoldMsg.isEmpty());
}

} // namespace
