#pragma once

#include <QDialog>

// The login window, shown modally at start-up while the main window waits hidden.
class TfrmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget *parent = nullptr);

protected:
    // Closing the login window ends the program.
    void reject() override;
};

extern TfrmLogin *frmLogin;
