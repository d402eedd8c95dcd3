#pragma once

#include <QString>

// What a user-extension read is for: the texts searched, the agent's company
// and team, the teams the team may see, and whether (and how long) the read
// waits for a pass of the extension-status poll before it reports ready.
struct TUserExtensionsRequest {
    QString sExten;
    QString sName;
    QString sTeam;
    int nEmpresaCod = 0;
    int nEquipeCod = 0;
    QString sInTeamID;
    bool bRedisAct = false;
    int nRedisGetInterval = 0;
};

// The statements of the system-information lists and their thread-starting
// executors (0 once the thread runs, -1 for an empty text, -99 on an
// exception). Both read the read replica.
namespace THelperSQL {

// The active, non-trunk agents of the company whose team the agent's team
// may dial or transfer to, and the agents of the agent's own team; sExten
// finds one extension exactly, sName a part of the name.
QString SetSQLGetUserExtensionsList(const QString &sExten, const QString &sName, int nEmpresaCod, int nEquipeCod,
                                    const QString &sInTeamID);
// The company's active virtual extensions; sName a part of the description.
QString SetSQLGetVirtualExtensionsList(const QString &sName, int nEmpresaCod);

int GetUserExtensionsList(const TUserExtensionsRequest &request);
int GetVirtualExtensionsList(const QString &sName, int nEmpresaCod);

} // namespace THelperSQL
