/*
 * Keeps the go-back button in step with the trail of visited modules held in
 * MyWindowComponentInfo. SetHistoryGoBack records the module being shown, GetHistoryGoBack steps
 * back and reopens the one found, and the button is then refreshed through ShowWayBack.
 * SetGoBackButton must come first, since until then there is no button to refresh and no way to
 * reopen a module.
 */
#include "ui/shell/navigation/ValidateGoBack.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "ui/shell/navigation/GoBackTrail.h"
#include "ui/shell/navigation/NavigationTexts.h"

#include <QPointer>
#include <QWidget>

namespace {

// Turns null by itself when the widget is destroyed, so ShowWayBack can skip a button that has
// gone.
QPointer<QWidget> goBackImage;
std::function<void(TMainModuleType_OPT)> reopen;

// Enabled, with the module it returns to as its hint, exactly while there is one.
void ShowWayBack()
{
    if (!goBackImage)
        return;
    const TMainModuleType_OPT tPrevious = GoBackTrail::Previous(MyWindowComponentInfo.MyHistoryGoBackInfo);
    goBackImage->setEnabled(tPrevious != MODULE_NONE);
    goBackImage->setToolTip(tPrevious == MODULE_NONE ? QString()
                                                     : Tr(untTranslateNavigation::HINT_GO_BACK) +
                                                           GoBackTrail::ModuleName(tPrevious));
}

} // namespace

void SetGoBackButton(QWidget *imgMainHistoryGoBack, std::function<void(TMainModuleType_OPT)> reopenModule)
{
    goBackImage = imgMainHistoryGoBack;
    reopen = std::move(reopenModule);
}

bool TValidate::SetHistoryGoBack(TMainModuleType_OPT tCurrentModule)
{
    return guarded(QStringLiteral("TValidate.SetHistoryGoBack"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("SetHistoryGoBack")), false, [&] {
                       // A false from Record leaves the button as it is, yet the step still
                       // succeeds.
                       if (GoBackTrail::Record(MyWindowComponentInfo.MyHistoryGoBackInfo, tCurrentModule))
                           ShowWayBack();
                       return true;
                   });
}

bool TValidate::GetHistoryGoBack()
{
    return guarded(QStringLiteral("TValidate.GetHistoryGoBack"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("GetHistoryGoBack")), false, [&] {
                       const TMainModuleType_OPT tModule =
                           GoBackTrail::StepBack(MyWindowComponentInfo.MyHistoryGoBackInfo);
                       if (tModule != MODULE_NONE && reopen)
                           reopen(tModule);
                       // Refreshed after the reopening, which may itself record a module and so
                       // change the trail.
                       ShowWayBack();
                       return true;
                   });
}
