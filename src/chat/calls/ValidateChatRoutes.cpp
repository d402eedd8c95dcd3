// The last numbers dialled and the outgoing engines the agent may choose.
#include "chat/positions/ValidateChat.h"

#include "chat/calls/ChatCallTexts.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/panels/ChatRoutePanel.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>

#include <algorithm>

namespace {

// Keeps the lists an outgoing chat is started from. UpdateLastCalls remembers up to ten numbers,
// newest first, and copies them into the number box of each chat position; SetWindowChatRoutes
// fills the engine list from the configured engines. Boxes are found by name in the main window,
// and a missing one is passed over.
QComboBox *MainWindowBox(const QString &sName)
{
    return frmPrincipal ? frmPrincipal->findChild<QComboBox *>(sName) : nullptr;
}

} // namespace

bool TValidateChat::UpdateLastCalls(const QString &sNumber, bool bOnlyFill)
{
    return ValidateChatGuard("UpdateLastCalls", false, [&] {
        std::array<QString, 10> &vLastCalls = MyWindowComponentInfo.MyPanelChatInfo.vLastCalls;
        const QString sPrompt = Tr(untChatCallTexts::NUMBER_PROMPT);
        const QString sNew = sNumber.trimmed();
        // Only the latest entry is compared: after A, B, dialling B again gives B, A, B. Blanks
        // and the prompt text are not remembered.
        const bool bChanged = sNew != vLastCalls[0] && !sNew.isEmpty() && sNew != sPrompt;
        if (bChanged) {
            // Moves entries 0 to 8 one place on and drops the tenth; the first place is then free
            // to be overwritten.
            std::shift_right(vLastCalls.begin(), vLastCalls.end(), 1);
            vLastCalls[0] = sNew;
        }
        // bOnlyFill forces the boxes to be refilled without a new number, but a new number passed
        // with it is still remembered.
        if (!bChanged && !bOnlyFill)
            return true;
        QStringList vShown;
        for (const QString &sCall : vLastCalls)
            if (!sCall.isEmpty() && sCall != sPrompt)
                vShown << sCall;
        for (int nChatPos = 0; nChatPos < std::min(MyLoginConf.nChatSalasQde, 10); ++nChatPos)
            if (QComboBox *box = MainWindowBox(QStringLiteral("cboChatViewNumber") + QString::number(nChatPos))) {
                // Clearing the box and adding items changes its text as well, so what the agent
                // had typed is kept and put back.
                const QString sShown = box->currentText();
                box->clear();
                box->addItems(vShown);
                box->setEditText(sShown);
            }
        return true;
    });
}

bool TValidateChat::SetWindowChatRoutes(std::uint8_t nEngineType)
{
    return ValidateChatGuard("SetWindowChatRoutes", false, [&] {
        const TBidimensionalStringArray &vEngines = MyChatMotorSaidaConf.vMotores;
        QStringList vListed;
        for (int nRow = 0; nRow < MyChatMotorSaidaConf.nTotalMotores; ++nRow) {
            bool bNumber = false;
            const int nType = ListCell(vEngines, 3, nRow).trimmed().toInt(&bNumber);
            // Lists the engines whose column 2 is true and whose type in column 3 matches. A type
            // that is no number counts as 0.
            if (TUtil::StrToBoolEx(ListCell(vEngines, 2, nRow)) && (bNumber ? nType : 0) == nEngineType)
                vListed << ListCell(vEngines, 1, nRow).trimmed();
        }
        if (QComboBox *routes = ChatRouteList()) {
            routes->clear();
            routes->addItems(vListed);
            // A single engine is chosen right away; with none or several the choice stays empty
            // and is left to the agent.
            routes->setCurrentIndex(vListed.size() == 1 ? 0 : -1);
        }
        // False tells the caller that no engine of this type can be chosen, whether or not the
        // list box exists.
        return !vListed.isEmpty();
    });
}
