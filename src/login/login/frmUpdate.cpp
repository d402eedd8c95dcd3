#include "login/login/frmUpdate.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "login/login/UpdateDigest.h"
#include "platform/http/HttpClient.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

TfrmUpdate *frmUpdate = nullptr;

namespace {

const QString sUpdateSender = QStringLiteral("TfrmUpdate.SetUpdate");

constexpr qint64 nMaxSetupBytes = 1024LL * 1024 * 1024;

HttpResponse Download(const QString &sAddress, qint64 nMaxBytes)
{
    HttpRequest request;
    request.url = QUrl(sAddress);
    request.bFollowRedirects = true;
    request.nMaxBytes = nMaxBytes;
    return HttpClient::Get(request);
}

bool Failed(const QString &sWhy)
{
    WriteLog(sUpdateSender, LOG_TYPE_APP, LOG_LEVEL_ERROR,
             QStringLiteral("Error: ") + sWhy + QStringLiteral(" during SetUpdate Process."));
    return false;
}

} // namespace

TfrmUpdate::TfrmUpdate(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(Tr(untTranslate::PROGRAM_TITLE));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    auto *imgLogoApp = new QLabel(this);
    imgLogoApp->setObjectName(QStringLiteral("imgLogoApp"));
    layout->addWidget(imgLogoApp, 0, Qt::AlignHCenter);
    lblCurrentVersion = new QLabel(this);
    lblCurrentVersion->setObjectName(QStringLiteral("lblCurrentVersion"));
    lblNewVersion = new QLabel(this);
    lblNewVersion->setObjectName(QStringLiteral("lblNewVersion"));
    pgbUpdate = new QProgressBar(this);
    pgbUpdate->setObjectName(QStringLiteral("pgbUpdate"));
    pgbUpdate->setRange(0, 0);
    auto *cmdCancel = new QPushButton(QStringLiteral("X"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { bCancelled = true; });
    layout->addWidget(lblCurrentVersion);
    layout->addWidget(lblNewVersion);
    layout->addWidget(pgbUpdate);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);
    setFixedSize(360, 200);
    TValidate::SetWindowCustomImages(this);
}

bool TfrmUpdate::SetUpdate(const QString &sCurrentVersion, const QString &sNewVersion, const QString &sSourceURL,
                           const QString &sDestFile)
{
    try {
        bCancelled = false;
        lblCurrentVersion->setText(sCurrentVersion);
        lblNewVersion->setText(sNewVersion);
        show();

        const HttpResponse file = Download(sSourceURL, nMaxSetupBytes);
        if (!file.bCompleted || file.nStatus != 200)
            return Failed(QStringLiteral("the setup file could not be downloaded (") +
                          (file.bCompleted ? QString::number(file.nStatus) : file.sError) + QLatin1Char(')'));
        const HttpResponse digest = Download(UpdateDigest::DigestAddress(sSourceURL), 4096);
        if (!digest.bCompleted || digest.nStatus != 200)
            return Failed(QStringLiteral("the setup file's digest could not be downloaded"));
        if (!UpdateDigest::Matches(file.body, digest.body))
            return Failed(QStringLiteral("the setup file does not match its published SHA-256 digest; it was not kept"));
        if (bCancelled)
            return false;

        QSaveFile output(sDestFile);
        if (!output.open(QIODevice::WriteOnly) || output.write(file.body) != file.body.size() || !output.commit())
            return Failed(QStringLiteral("the setup file could not be stored as ") + sDestFile);
        return true;
    } catch (const std::exception &e) {
        return Failed(QString::fromUtf8(e.what()));
    }
}
