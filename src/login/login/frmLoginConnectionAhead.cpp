// The database connection opened while the agent types, so that the click on
// the login button finds it open. The login checks it as any other connection
// (a session the server has closed meanwhile is opened again) and the
// statements go on as they always did when it could not be opened.
#include "login/login/frmLogin.h"

#include "core/db/ConnectionAhead.h"
#include "core/db/DatabaseTarget.h"
#include "core/records/Variables.h"
#include "login/login/LoginHostList.h"

#include <QComboBox>

void TfrmLogin::OpenConnectionAhead()
{
    const int nEntry = bSeveralHosts ? LoginHostList::EntryOfLabel(cboProxy->currentText()) : 0;
    if (nEntry < 0 || nEntry >= static_cast<int>(MyConfigInfo.sDatabaseIPs.size()))
        return;
    // The host the click would give the login.
    const QString sHost = MyConfigInfo.sDatabaseIPs[static_cast<std::size_t>(nEntry)].sRealProxy;
    if (sHost.trimmed().isEmpty())
        return;
    ConnectionAhead::Start(DatabaseTarget::Make(MyConfigInfo.sDatabaseType, sHost, MyConfigInfo.sDatabaseName,
                                                MyConfigInfo.sDatabaseUser, MyConfigInfo.sDatabasePass,
                                                MyConfigInfo.nDatabasePort));
}
