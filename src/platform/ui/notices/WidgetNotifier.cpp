#include "platform/ui/notices/WidgetNotifier.h"
#include "platform/os/NestedLoop.h"

#include "platform/audio/AudioPlayer.h"
#include "platform/ui/notices/NoticeBalloon.h"
#include "platform/ui/controls/PlainText.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

// Qt hands a tray notice to the desktop's notification service, which reads
// its body as markup, when a status-notifier host watches the session bus;
// otherwise it shows its own balloon, which shows the text as written.
bool NoticesGoToTheNotificationService()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

// The window a box belongs to: the modal or active one; where the window
// manager has activated none (the frameless small windows of the login side),
// the shown window kept above the others, else any shown window.
QWidget *BoxOwner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *owner = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
            continue;
        if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return window;
        owner = owner ? owner : window;
    }
    return owner;
}

// The box stands centred over its window, by the window's own place, at its
// showing and whenever it takes a new size. Qt's own placement maps the
// window's corner to the screen through the native window, which for a
// frameless small window shown again after the typed login still reads the
// screen's corner: the box then opened at the screen's left.
class MessageBoxOver : public QMessageBox
{
public:
    explicit MessageBoxOver(QWidget *owner) : QMessageBox(owner) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        PlaceOverOwner();
        NoticeBalloon::MakeWayFor(this);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QMessageBox::resizeEvent(event);
        if (isVisible()) {
            PlaceOverOwner();
            NoticeBalloon::MakeWayFor(this);
        }
    }

private:
    void PlaceOverOwner()
    {
        const QWidget *owner = parentWidget();
        if (!owner || !owner->isVisible())
            return;
        QRect place(QPoint(0, 0), size());
        place.moveCenter(owner->window()->geometry().center());
        if (const QScreen *screen = owner->screen()) {
            const QRect desk = screen->availableGeometry();
            place.moveLeft(std::clamp(place.left(), desk.left(), std::max(desk.left(), desk.right() - place.width())));
            place.moveTop(std::clamp(place.top(), desk.top(), std::max(desk.top(), desk.bottom() - place.height())));
        }
        move(place.topLeft());
    }
};

} // namespace

int WidgetNotifier::ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText)
{
    QWidget *owner = BoxOwner();
    MessageBoxOver box(owner);
    // Over its window, kept above like it; with no window of its own (a second
    // start) above every other program's, so that it is not hidden behind them.
    if (!owner || owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(sCaption);
    // Messages carry the database's and the customers' texts: never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Texts keep the line breaks they were written with: a lone CR breaks a line too.
    QString text = sText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    switch (kind) {
    case MessageKind::Plain:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageKind::QuestionYesNoCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MessageKind::QuestionYesNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageKind::QuestionOkCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    // Put away unanswered when the program ends meanwhile.
    const NestedLoop loop([&box] { box.hide(); });
    switch (box.exec()) {
    case QMessageBox::Ok:
        return ButtonOk;
    case QMessageBox::Cancel:
        return ButtonCancel;
    case QMessageBox::Yes:
        return ButtonYes;
    case QMessageBox::No:
        return ButtonNo;
    default:
        return ButtonNone;
    }
}

void WidgetNotifier::ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs)
{
    // Where the desktop has no tray, the program shows the notice itself.
    if (!trayIcon || !trayIcon->isVisible()) {
        NoticeBalloon::Show(kind == TrayKind::Error     ? QStyle::SP_MessageBoxCritical
                            : kind == TrayKind::Warning ? QStyle::SP_MessageBoxWarning
                                                        : QStyle::SP_MessageBoxInformation,
                            sTitle, sText, nTimeoutMs);
        return;
    }
    const QSystemTrayIcon::MessageIcon icon = kind == TrayKind::Error     ? QSystemTrayIcon::Critical
                                              : kind == TrayKind::Warning ? QSystemTrayIcon::Warning
                                                                          : QSystemTrayIcon::Information;
    // Attachment and chat file names, callers' names: shown as written.
    trayIcon->showMessage(sTitle, NoticesGoToTheNotificationService() ? PlainText::NoticeBody(sText) : sText, icon,
                          nTimeoutMs);
}

void WidgetNotifier::SetTrayIcon(QSystemTrayIcon *tray)
{
    trayIcon = tray;
}

bool WidgetNotifier::IsSoundPlaying() const
{
    return audioPlayer && audioPlayer->IsPlaying();
}

bool WidgetNotifier::PlaySound(int nDevice, const QString &sFileName, std::function<void()> onFinished)
{
    if (!audioPlayer || !audioPlayer->Play(nDevice, sFileName))
        return false;
    QObject::disconnect(finishedConnection);
    finishedConnection = QObject::connect(audioPlayer, &AudioPlayer::Finished, audioPlayer,
                                          [this, onFinished = std::move(onFinished)] {
                                              QObject::disconnect(finishedConnection);
                                              onFinished();
                                          });
    return true;
}

void WidgetNotifier::SetAudioPlayer(AudioPlayer *player)
{
    audioPlayer = player;
}
