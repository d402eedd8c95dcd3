// The typed number: dial-pad digits, sent as tones during a call, and the list
// of the last numbers dialled.

#include "telephony/calls/ValidateTelephony.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/NumberEditing.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/tab/TelephonyTabTexts.h"
#include "telephony/calls/ValidateTelephonyGuard.h"
#include "telephony/host/Vax.h"

#include <algorithm>

// Edits the number held in MyPanelTelephonyInfo and keeps its list of recent calls. SendDigit
// inserts a digit at the caret, redraws the box and then sends the tone on the open lines.
// UpdateLastCalls puts a new number at the front and refills the tab's list.
bool TValidateTelephony::SendDigit(const QString &sDigit)
{
    return ValidateTelephonyGuard("SendDigit", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        QString &sDigits = MyWindowComponentInfo.MyPanelTelephonyInfo.sDigits;
        // Checked before anything else: at full length a digit is neither inserted nor sent as a
        // tone.
        if (sDigits.size() >= NumberEditing::nLongestNumber)
            return true;
        TelephonyCallPanels *panels = CurrentTelephonyTab() ? CurrentTelephonyTab()->CallPanels() : nullptr;
        TNumberBoxView view;
        if (panels) {
            view = panels->NumberView();
        } else {
            // Without a tab there is no caret to ask for, so the digit goes at the end.
            view.bPrompt = sDigits.isEmpty();
            view.nCaret = int(sDigits.size());
        }
        const QString sCurrent = view.bPrompt ? QString() : sDigits;
        const NumberEditing::TEdit edit =
            NumberEditing::Insert(sCurrent, view.nCaret, view.nSelectionStart, view.nSelectionLength,
                                  tel.tSIPState == STATE_INCALL || view.bPrompt, sDigit);
        sDigits = edit.sText;
        if (panels)
            panels->ShowNumber(sDigits, edit.nCaret);
        for (int nLine = 0; nLine < int(tel.vLinesOpen.size()); ++nLine) {
            if (!tel.vLinesOpen[nLine])
                continue;
            bool bHeld = false;
            // Only a line confirmed as held is skipped. If its state cannot be read, the tone is
            // sent.
            if (!Vax->GetIsHoldByVax(nLine, bHeld) || !bHeld)
                Vax->SendDigit(nLine, sDigit);
        }
        return true;
    });
}

bool TValidateTelephony::UpdateLastCalls(const QString &sNumber, bool bOnlyFill)
{
    return ValidateTelephonyGuard("UpdateLastCalls", [&] {
        std::array<QString, 10> &vLastCalls = MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls;
        const QString sPrompt = Tr(untTelephonyTabTexts::NUMBER_PROMPT);
        const QString sNew = sNumber.trimmed();
        // Compared with the newest entry only, so redialling an older number lists it twice.
        const bool bChanged = sNew != vLastCalls[0] && !sNew.isEmpty() && sNew != sPrompt;
        if (bChanged) {
            // Drops the tenth entry and frees the first: A, B, C becomes D, A, B, C after dialling
            // D.
            std::shift_right(vLastCalls.begin(), vLastCalls.end(), 1);
            vLastCalls[0] = sNew;
        }
        // bOnlyFill redraws the list even when nothing was added, for example with an empty
        // number.
        if (bChanged || bOnlyFill) {
            QStringList vShown;
            for (const QString &sCall : vLastCalls)
                if (!sCall.isEmpty() && sCall != sPrompt)
                    vShown << sCall;
            if (TelephonyTab *tab = CurrentTelephonyTab())
                tab->CallPanels()->FillLastCalls(vShown);
        }
        return true;
    });
}
