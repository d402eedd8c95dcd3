#include "OfflineDriving.h"

#include "DriverTools.h"

#include "core/records/Variables.h"
#include "offline_messages/tab/OfflineMessageTab.h"

#include <QDir>

namespace OfflineDriving {

const TOfflineMessageInfo &Info()
{
    return MyAppControl.MyOfflineMessageInfo;
}

MessageViewTab *ShownViewTab()
{
    const OfflineMessageTab *tab = CurrentOfflineMessageTab();
    return tab ? tab->ShownViewTab() : nullptr;
}

void Fact(const char *sName, const QString &sValue)
{
    DriverTools::Say(QStringLiteral("FACT ") + QString::fromLatin1(sName) + QLatin1Char(' ') + sValue);
}

void Shot(const char *sPrefix, const char *sName)
{
    DriverTools::ShownWindow("frmPrincipal")
        ->grab()
        .save(QDir(qEnvironmentVariable("KYT_DRIVER_SCREENSHOT"))
                  .filePath(QString::fromLatin1(sPrefix) + QString::fromLatin1(sName) +
                            qEnvironmentVariable("KYT_DRIVER_LANGUAGE") + QStringLiteral(".png")));
}

} // namespace OfflineDriving
