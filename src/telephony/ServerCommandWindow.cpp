/*
 * Lets server commands read and change the telephony page by the object names of its widgets, so a
 * command works on what the agent has on screen. The shared lookup starts at the main window and
 * gives null when that window or a widget of the asked type is missing; callers test for null and
 * go on. The classification is gathered through the same path, so a missing field becomes an empty
 * string rather than an error.
 */
#include "telephony/ServerCommandWindow.h"

#include "core/records/Variables.h"
#include "platform/ui/IndexedImage.h"
#include "ui/shell/ModuleNavigation.h"
#include "ui/shell/frmPrincipal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ServerCommandWindow {

namespace {

template <typename Widget>
Widget *Control(const char *sName)
{
    // findChild searches the whole tree below the window and matches both name and type, so a
    // widget of another class under this name also gives null.
    return frmPrincipal ? frmPrincipal->findChild<Widget *>(QString::fromLatin1(sName)) : nullptr;
}

}

void ShowTelephonyTab()
{
    // The number box is on screen only while the telephony tab is.
    const auto *number = Control<QComboBox>("cboTelephonyNumber");
    // A missing number box counts as not visible, so the click still goes out; when the box is
    // visible nothing is clicked.
    if (frmPrincipal && frmPrincipal->navigation && !(number && number->isVisible()))
        frmPrincipal->navigation->cmdTelephonyClick();
}

QString ControlText(const char *sName)
{
    // The kind of widget is not known from the name, so each type is tried until one fits.
    if (const auto *combo = Control<QComboBox>(sName))
        return combo->currentText();
    if (const auto *edit = Control<QLineEdit>(sName))
        return edit->text();
    if (const auto *memo = Control<QPlainTextEdit>(sName))
        return memo->toPlainText();
    if (const auto *rich = Control<QTextEdit>(sName))
        return rich->toPlainText();
    // The caller cannot tell a missing control from one that is empty.
    return {};
}

void SetNumberBox(const QString &sNumber)
{
    if (auto *number = Control<QComboBox>("cboTelephonyNumber"))
        number->setEditText(sNumber);
}

TCallClassificationParams ClassificationAsShown()
{
    TCallClassificationParams params;
    params.bIgnoreErrors = true;
    params.bAutoClassification = true;
    params.nAutoClassificationType = 3;
    params.sQueue = ControlText("cboTelephonyCallClassQueue");
    params.sClassification = ControlText("cboTelephonyCallClassClassification");
    params.sSubClassification = ControlText("cboTelephonyCallClassSubClassification");
    params.sSchedule = ControlText("cboTelephonyCallClassSchedule");
    params.sDate = ControlText("txtTelephonyCallClassDate");
    params.sHour = ControlText("txtTelephonyCallClassHour");
    params.sAgenteCod = MyLoginConf.sAgenteCod;
    params.sObservation = ControlText("memTelephonyCallClassObservation");
    // The first selected star from the best down gives the quality.
    for (const char *sStar : {"imgTelephonyCallClassCallQuality5", "imgTelephonyCallClassCallQuality4",
                              "imgTelephonyCallClassCallQuality3", "imgTelephonyCallClassCallQuality2",
                              "imgTelephonyCallClassCallQuality1"}) {
        const auto *star = Control<IndexedImage>(sStar);
        if (star && star->ImageIndex() == 1) {
            // The digit at the end of the name is the grade: with stars 1 to 3 selected, 5 and 4
            // are passed over and 3 stops the loop. With none selected the default stays.
            params.nQualify = QString::fromLatin1(sStar).right(1).toInt();
            break;
        }
    }
    if (const auto *ask = Control<QAbstractButton>("chkTelephonyCallClassAskRecording"))
        params.bAskRecording = ask->isChecked();
    return params;
}

}
