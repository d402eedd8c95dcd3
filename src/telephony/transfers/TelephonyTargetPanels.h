#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TargetCombo;

// The slide-in panels of the telephony tab that pick a target: blind,
// attended and swapped transfer, spy and conference. Layout and controls
// only; the telephony controller fills and reads them.
class TelephonyTargetPanels : public QObject
{
public:
    explicit TelephonyTargetPanels(QWidget *parent);
    ~TelephonyTargetPanels() override;

    // Hides every panel except the given one, which toggles.
    void Toggle(QWidget *panel);
    void CloseAll();
    // Closes the tab's other slide-in panels (route, dial pad, audio control)
    // before one of these opens or closes.
    std::function<void(QWidget *panel)> CloseOtherPanels;
    // Closes every slide-in panel of the tab through its button, which takes
    // its resting picture back.
    std::function<void()> CloseDynamicPanels;
    void CloseThroughButtons();

    QWidget *pnlTelephonyBlindTransfer = nullptr;
    TargetCombo *cboTelephonyBlindTransferQueue = nullptr;
    TargetCombo *cboTelephonyBlindTransferResearch = nullptr;
    TargetCombo *cboTelephonyBlindTransferVirtual = nullptr;
    TargetCombo *cboTelephonyBlindTransferIVR = nullptr;
    TargetCombo *cboTelephonyBlindTransferExten = nullptr;
    QLineEdit *txtTelephonyBlindTransferDial = nullptr;
    QPushButton *cmdTelephonyBlindTransfer = nullptr;

    QWidget *pnlTelephonyAttendedTransfer = nullptr;
    TargetCombo *cboTelephonyAttendedTransferConsultation = nullptr;
    TargetCombo *cboTelephonyAttendedTransferVirtual = nullptr;
    TargetCombo *cboTelephonyAttendedTransferExten = nullptr;
    QLineEdit *txtTelephonyAttendedTransferDial = nullptr;
    QPushButton *cmdTelephonyAttendedTransferDial = nullptr;
    QPushButton *cmdTelephonyAttendedTransferCancel = nullptr;
    QPushButton *cmdTelephonyAttendedTransferJoin = nullptr;

    QWidget *pnlTelephonySwappedTransfer = nullptr;
    TargetCombo *cboTelephonySwappedTransferVirtual = nullptr;
    TargetCombo *cboTelephonySwappedTransferExten = nullptr;
    QLineEdit *txtTelephonySwappedTransferDial = nullptr;
    QPushButton *cmdTelephonySwappedTransferDial = nullptr;
    QPushButton *cmdTelephonySwappedTransferCancel = nullptr;
    QPushButton *cmdTelephonySwappedTransferJoin = nullptr;
    QWidget *optTelephonySwappedTransfer = nullptr;
    QButtonGroup *optTelephonySwappedTransferGroup = nullptr;

    QWidget *pnlTelephonySpy = nullptr;
    TargetCombo *cboTelephonySpy = nullptr;
    QPushButton *cmdTelephonySpyConfidential = nullptr;
    QPushButton *cmdTelephonySpyInteractive = nullptr;

    QWidget *pnlTelephonyConference = nullptr;
    TargetCombo *cboTelephonyConference = nullptr;
    QPushButton *cmdTelephonyConference = nullptr;

private:
    void BuildBlind(QWidget *parent);
    void BuildAttended(QWidget *parent);
    void BuildSwapped(QWidget *parent);
    void BuildSpy(QWidget *parent);
    void BuildConference(QWidget *parent);
    QList<QWidget *> Panels() const;
};

// The panels the controller fills; null before the tab built them (and in
// tests that need no window).
TelephonyTargetPanels *CurrentTargetPanels();
void SetCurrentTargetPanels(TelephonyTargetPanels *panels);
