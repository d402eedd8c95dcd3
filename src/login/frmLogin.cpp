#include "login/frmLogin.h"

#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"

#include <QApplication>
#include <QThread>
#include <QVBoxLayout>

TfrmLogin *frmLogin = nullptr;

TfrmLogin::TfrmLogin(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(Tr(untTranslate::PROGRAM_TITLE));
    auto *layout = new QVBoxLayout(this);
    auto *pnlLogin = new QWidget(this);
    pnlLogin->setObjectName(QStringLiteral("pnlLogin"));
    pnlLogin->setMinimumSize(400, 300);
    layout->addWidget(pnlLogin);
}

void TfrmLogin::reject()
{
    // The background loops stop with the running flag; give them a moment.
    MyAppInfo.bIsRunning = false;
    QThread::msleep(400);
    delete std::exchange(Validate, nullptr);
    QDialog::reject();
    QApplication::quit();
}
