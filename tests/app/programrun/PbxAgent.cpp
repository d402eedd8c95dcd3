/*
 * Drives the working agent's main window and telephone line against a sipp process standing in for
 * the PBX. Register starts that process and connects the line; Registered and Invited then read
 * the messages it has recorded. The other functions work the window's menu, pages and images by
 * object name.
 */
#include "PbxAgent.h"

#include "DriverTools.h"
#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QAction>
#include <QTest>

namespace PbxAgent {

void Register(SippProcess &pbx, const QString &sScenario)
{
    pbx.Start(sScenario, {}, 1000);
    // The address must be in place before EnableSIP, which brings the line up.
    MyLoginConf.sSipProxyCurrent = pbx.Address();
    ValidateTelephony->EnableSIP();
}

bool Registered(const SippProcess &pbx)
{
    return WorkingAgent::InState(STATE_ONLINE) && pbx.Messages().contains(QLatin1String("REGISTER"));
}

QString Invited(const SippProcess &pbx)
{
    // With "INVITE sip:200@host" last, this gives "200". Call it once an INVITE has arrived:
    // without one, the text before the first '@' of all the messages comes back.
    return pbx.Messages().section(QStringLiteral("INVITE sip:"), -1).section(u'@', 0, 0);
}

void OpenMenuItem(const char *sItem)
{
    if (auto *item = WorkingAgent::MainWindow()->findChild<QAction *>(QString::fromLatin1(sItem)))
        item->trigger();
    else
        DriverTools::Say(QStringLiteral("FACT missing ") + QLatin1String(sItem));
}

bool PageShown(const char *sTab, const char *sPages, const char *sPage)
{
    const auto *main = WorkingAgent::Control<PageControl>("pgcMain");
    const auto *pages = WorkingAgent::Control<PageControl>(sPages);
    // A missing control or an empty page stack counts as not shown, so this can be polled while
    // the window is still being built.
    return main && pages && main->currentWidget() && main->currentWidget()->objectName() == QLatin1String(sTab) &&
           pages->currentWidget() && pages->currentWidget()->objectName() == QLatin1String(sPage);
}

void ClickImage(const char *sName)
{
    if (auto *image = WorkingAgent::Control<IndexedImage>(sName))
        QTest::mouseClick(image, Qt::LeftButton);
    else
        DriverTools::Say(QStringLiteral("FACT missing ") + QLatin1String(sName));
}

} // namespace PbxAgent
