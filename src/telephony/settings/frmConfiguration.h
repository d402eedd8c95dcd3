#pragma once

#include "login/windows/SmallWindow.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QWidget;

// The settings dialog (frmConfiguration): the agent's SIP account, codecs,
// advanced, network and general settings shown read only, the three audio
// devices chosen and stored on save, and the notification switches, which
// take effect as each box is clicked. Made once at start-up; every show
// rebuilds texts, lists and values from the current records.
class TfrmConfiguration : public SmallWindow
{
public:
    explicit TfrmConfiguration(QWidget *parent = nullptr);

    // The device names of the SIP host; the dialog asks them at every show.
    std::function<QStringList()> GetListAudioDeviceIn;
    std::function<QStringList()> GetListAudioDeviceOut;

    // Makes the page (by its button, "pnlCmdAccount" .. "pnlCmdGeneral") the one shown.
    void ShowPage(const QString &sButton);
    // Checks the three device lists, stores the choice and closes with OK.
    void SaveClick();

    // Each showing fills, lays out and sizes the dialog before it is placed and shown.
    void setVisible(bool bVisible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct TPage {
        QWidget *button;
        QWidget *tab;
        QGroupBox *outer = nullptr;
    };

    void BuildHeader();
    void BuildToolbar();
    QWidget *AddPage(const char *sTab, const char *sButton, int nImage, const char *sLabel);
    void BuildAccountPage(QWidget *tab);
    void BuildCodecsPage(QWidget *tab);
    void BuildDevicesPage(QWidget *tab);
    void BuildNotificationsPage(QWidget *tab);
    void BuildAdvancedPage(QWidget *tab);
    void BuildNetworkPage(QWidget *tab);
    void BuildGeneralPage(QWidget *tab);
    void AddPageButtons(QWidget *tab, QGroupBox *outer);

    void FormShow();
    void FillValues();
    void FillDevices();
    void LayOut();
    void PaintButtons(const QWidget *hovered);
    void RefuseSave(const QString &sMessage, QListWidget *list);
    QWidget *PageButtonOf(QObject *watched) const;

    QWidget *tbrConfiguration = nullptr;
    QLabel *imgConfigLogo = nullptr;
    QLabel *lblConfigurations = nullptr;
    QStackedWidget *pgcConfiguration = nullptr;
    QListWidget *lstAudioIn = nullptr;
    QListWidget *lstAudioOut = nullptr;
    QListWidget *lstAudioRing = nullptr;
    QList<TPage> vPages;
};

// Made with the other windows at start-up.
extern TfrmConfiguration *frmConfiguration;

// The telephony tab's settings button: the dialog, and after a save the
// stored devices handed to the SIP host.
void imgTelephonyConfigClick();
