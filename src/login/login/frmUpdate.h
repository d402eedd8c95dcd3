#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The update window: shows the installed and the published version while the
// new setup file is downloaded.
class TfrmUpdate : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUpdate(QWidget *parent = nullptr);

    // Shows the window, downloads sSourceURL (following redirects) and its
    // published digest, and stores the file as sDestFile only when the digest
    // matches and the agent did not cancel. True when the verified file is stored.
    bool SetUpdate(const QString &sCurrentVersion, const QString &sNewVersion, const QString &sSourceURL,
                   const QString &sDestFile);

private:
    QLabel *lblCurrentVersion = nullptr;
    QLabel *lblNewVersion = nullptr;
    QProgressBar *pgbUpdate = nullptr;
    bool bCancelled = false;
};

// Created with the other windows at start-up; hidden until an update runs.
extern TfrmUpdate *frmUpdate;
