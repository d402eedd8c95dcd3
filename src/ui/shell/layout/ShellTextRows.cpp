/*
 * Holds a constant table that ties controls of the main window, by object name, to the caption or
 * hint each one shows. A row joins a name, the property to set and a text in three languages;
 * hints used here alone are defined above the table, and the remaining texts come from the
 * navigation headers. ShellTextRows hands the table out and touches no control itself, so a
 * renamed control needs its row renamed too.
 */
#include "ui/shell/layout/ShellTextRows.h"

#include "ui/shell/navigation/ModuleButtonTexts.h"
#include "ui/shell/navigation/NavigationTexts.h"

namespace {

using P = TTextProperty;
using namespace untTranslateModules;

// The position inside a triple is the language: Portuguese, then English, then Spanish. A text put
// in the wrong place still compiles and appears in the wrong language.
constexpr TTextTriple HINT_USER_NAME{{u"(Número do Ramal) Nome do Usuário", u"(Extension Number) User Name",
                                      u"(Número de la Extensión) Nombre del Usuario"}};
constexpr TTextTriple HINT_USER_TEAM{
    {u"(Número da Equipe) Nome da Equipe", u"(Team Number) Team Name", u"(Número del Equipo) Nombre del Equipo"}};
constexpr TTextTriple HINT_LOGIN_TIME{{u"Horário do Login", u"Login Time", u"Hora del Login"}};
constexpr TTextTriple HINT_FIRST_LOGIN{
    {u"Duração Primeiro Login", u"First Login Duration", u"Duración Primer Login"}};
constexpr TTextTriple HINT_LAST_LOGIN{{u"Duração Último Login", u"Last Login Duration", u"Duración Último Login"}};
constexpr TTextTriple HINT_PAUSE_DURATION{{u"Duração da Pausa", u"Pause Duration", u"Duración de la Pausa"}};
constexpr TTextTriple HINT_PAUSE_MAX{
    {u"Duração Máxima da Pausa", u"Maximum Pause Duration", u"Duración Máxima de la Pausa"}};
constexpr TTextTriple HINT_PAUSE_OPTIONS{{u"Opções de Pausa", u"Pause Options", u"Opciones de Pausa"}};
constexpr TTextTriple CAPTION_PAUSE_MANAGEMENT{{u"Gestão de Pausas", u"Pause Management", u"Gestión de Pausas"}};

// A name may stand in several rows, one for each property: pnlAppRedButton has a caption row and a
// hint row. An image and the label beside it share one hint constant, so pointing at either gives
// the same text. The red button's rows carry its off texts, the state in which no request is
// raised.
constexpr TWindowTextRow rows[] = {
    {"pnlAppRedButton", P::Caption, untTranslateNavigation::RED_BUTTON_OFF},
    {"pnlAppRedButton", P::Hint, untTranslateNavigation::HINT_RED_BUTTON_OFF},
    {"lblCmdTelephony", P::Caption, CMD_TELEPHONY},
    {"lblCmdChat", P::Caption, CMD_CHAT},
    {"lblCmdOfflineMessage", P::Caption, CMD_OFFLINE_MESSAGE},
    {"lblCmdDatebook", P::Caption, CMD_DATEBOOK},
    {"lblCmdCRM", P::Caption, CMD_CRM},
    {"lblCmdFaq", P::Caption, CMD_FAQ},
    {"lblCmdSelfManagement", P::Caption, CMD_SELF_MANAGEMENT},
    {"mniContacts", P::Caption, MNI_CONTACTS},
    {"mniLeads", P::Caption, MNI_LEADS},
    {"mniProposals", P::Caption, MNI_PROPOSALS},
    {"mniTickets", P::Caption, MNI_TICKETS},
    {"mniHistory", P::Caption, MNI_HISTORY},
    {"mniSystemInfo", P::Caption, MNI_SYSTEM_INFO},
    {"imgUserName", P::Hint, HINT_USER_NAME},
    {"imgUserTeam", P::Hint, HINT_USER_TEAM},
    {"imgUserLoginTime", P::Hint, HINT_LOGIN_TIME},
    {"imgUserDurFirstLogin", P::Hint, HINT_FIRST_LOGIN},
    {"imgUserDurLastLogin", P::Hint, HINT_LAST_LOGIN},
    {"lblUserName", P::Hint, HINT_USER_NAME},
    {"lblUserTeam", P::Hint, HINT_USER_TEAM},
    {"lblUserLoginTime", P::Hint, HINT_LOGIN_TIME},
    {"lblUserDurFirstLogin", P::Hint, HINT_FIRST_LOGIN},
    {"lblUserDurLastLogin", P::Hint, HINT_LAST_LOGIN},
    {"imgPauseDuration", P::Hint, HINT_PAUSE_DURATION},
    {"imgPauseMaxDuration", P::Hint, HINT_PAUSE_MAX},
    {"cboPause", P::Hint, HINT_PAUSE_OPTIONS},
    {"lblPauseDuration", P::Hint, HINT_PAUSE_DURATION},
    {"lblPauseMaxDuration", P::Hint, HINT_PAUSE_MAX},
    {"lblPauseManagement", P::Caption, CAPTION_PAUSE_MANAGEMENT},
};

} // namespace

TWindowTextRows ShellTextRows()
{
    // The table has static storage, so it outlives the call.
    return rows;
}
