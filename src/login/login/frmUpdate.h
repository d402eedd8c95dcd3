#pragma once

#include "login/windows/SmallWindow.h"

class QLabel;
class QProgressBar;
class QPushButton;
class UpdateDownload;

// The update window (frmUpdate): the installed and the published version, and
// the progress of the new setup's download, which the agent may cancel.
class TfrmUpdate : public SmallWindow
{
public:
    explicit TfrmUpdate(QWidget *parent = nullptr);
    ~TfrmUpdate() override;

    // Shows the window, downloads sSourceURL (following redirects) into
    // sDestFile and its published digest, and keeps the file only when the
    // digest matches and the agent did not cancel. True when the verified
    // file is stored.
    bool SetUpdate(const QString &sCurrentVersion, const QString &sNewVersion, const QString &sSourceURL,
                   const QString &sDestFile);
    // Texts in the current language and the layout they need.
    void SetWindowLanguage();
    // Ends a running download and deletes its file.
    void cmdCancelClick();

protected:
    // Esc is the cancel button.
    void reject() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Progress(qint64 nReceived, qint64 nTotal);
    void Stage(const QString &sText);
    void LayOut();

    QLabel *imgLogoCorp = nullptr;
    QLabel *imgLogoApp = nullptr;
    QLabel *lblModule = nullptr;
    QLabel *imgUpdateSeparator1 = nullptr;
    QLabel *lblCurrentVersionDesc = nullptr;
    QLabel *lblCurrentVersionValue = nullptr;
    QLabel *lblNewVersionDesc = nullptr;
    QLabel *lblNewVersionValue = nullptr;
    QLabel *imgUpdateSeparator2 = nullptr;
    QLabel *lblProgressInfo = nullptr;
    QProgressBar *pgbUpdateProcess = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *lblAbout = nullptr;
    UpdateDownload *download = nullptr;
    QString sGlobalDestFile;
    bool bCancelled = false;
    bool bStarted = false;
};

// Created with the other windows at start-up; hidden until an update runs.
extern TfrmUpdate *frmUpdate;
