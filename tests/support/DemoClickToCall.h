#pragma once

#include "support/LinkDesktop.h"

#include <QProcessEnvironment>
#include <QString>

#include <functional>

// What the tests of telephone links opened on the agent's desktop share.
namespace DemoClickToCall {

// The demo team may click to call, with an operation pause of its own that
// allows calls out; execWithCleanup runs a statement and its undo at the end.
inline void Allow(const std::function<void(const QString &, const QString &)> &execWithCleanup)
{
    execWithCleanup(QStringLiteral("INSERT INTO tovi_call_operacao_pausa_conf (id, active, descricao, tipo, acao, "
                                   "permite_chamada_ativa_act, bloqueio_act, permite_receber_transferencia_act) "
                                   "VALUES (4901, 'Y', 'Discagem', 'M', 'M', 'Y', 'N', 'N')"),
                    QStringLiteral("DELETE FROM tovi_call_operacao_pausa_conf WHERE id = 4901"));
    execWithCleanup(QStringLiteral("INSERT INTO tovi_work_equipe_has_pausa (id, active, tovi_work_equipe_conf_id, "
                                   "tovi_call_operacao_pausa_conf_id, duracao_min_act, restritiva_dur_act, "
                                   "restritiva_qde_act, duracao_padrao_valor) "
                                   "VALUES (4901, 'Y', 1, 4901, 'N', 'N', 'N', '00:10:00')"),
                    QStringLiteral("DELETE FROM tovi_work_equipe_has_pausa WHERE id = 4901"));
    execWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET painel_agente_clicktocall_act = 'Y', "
                                   "tovi_call_operacao_pausa_conf_id = 4901 WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET painel_agente_clicktocall_act = 'N', "
                                   "tovi_call_operacao_pausa_conf_id = 10001 WHERE id = 1"));
}

// Opens the link as a browser does, on the desktop of the program running
// in the folder sHome, where the second start hands it over; what
// LinkDesktop::Open answers.
inline QString Open(const LinkDesktop &links, const QString &sHome, const QString &sLink)
{
    QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
    desktop.insert(QStringLiteral("XDG_RUNTIME_DIR"), sHome);
    desktop.insert(QStringLiteral("KYTAGENT_HOME"), sHome);
    desktop.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return links.Open(sLink, desktop);
}

} // namespace DemoClickToCall
