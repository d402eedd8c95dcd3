/*
 * Builds a fixed-position panel of five picture-and-label pairs and fills it with the logged-in
 * agent's code, name, team and login time. The constructor creates the pairs through one helper
 * and keeps the labels, which ShowAgent later writes from the login record. The two duration
 * labels are only set to zero here.
 */
#include "ui/shell/AgentBox.h"

#include "core/records/LoginConf.h"
#include "core/util/Util.h"
#include "platform/ui/IndexedImage.h"
#include "ui/shell/StatusBoxIcons.h"

#include <QLabel>
#include <QTime>

namespace {

constexpr int nIconSize = 16;
// A label stands this far right of its picture and this much lower.
constexpr int nLabelOffsetX = 22;
constexpr int nLabelOffsetY = 2;
constexpr int nLabelHeight = 15;

} // namespace

AgentBox::AgentBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlUserInfo"));
    lblUserName = AddRow("imgUserName", "lblUserName", STATUS_ICON_USER, 8, 10);
    lblUserTeam = AddRow("imgUserTeam", "lblUserTeam", STATUS_ICON_TEAM, 8, 35);
    lblUserLoginTime = AddRow("imgUserLoginTime", "lblUserLoginTime", STATUS_ICON_LOGIN, 8, 62);
    lblUserDurFirstLogin = AddRow("imgUserDurFirstLogin", "lblUserDurFirstLogin", STATUS_ICON_CLOCK, 85, 62);
    lblUserDurLastLogin = AddRow("imgUserDurLastLogin", "lblUserDurLastLogin", STATUS_ICON_CLOCK, 175, 62);
    // The bottom row shares one line, so each label ends 4 pixels before the next picture: 85 - 30
    // - 4 gives 51 and, below, 175 - 107 - 4 gives 64. The default width of 60 would run the first
    // label into the clock at 85.
    lblUserLoginTime->setFixedWidth(85 - lblUserLoginTime->x() - 4);
    lblUserDurFirstLogin->setFixedWidth(175 - lblUserDurFirstLogin->x() - 4);
}

QLabel *AgentBox::AddRow(const char *sImage, const char *sLabel, int nIcon, int nLeft, int nTop)
{
    // Loaded on the first row and shared by all later ones.
    static const QMap<int, QPixmap> icons = StatusBoxIcons();
    auto *image = new IndexedImage(this);
    image->setObjectName(QString::fromLatin1(sImage));
    image->SetImages(icons);
    image->SetImageIndex(nIcon);
    image->setGeometry(nLeft, nTop, nIconSize, nIconSize);
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(sLabel));
    label->setGeometry(nLeft + nLabelOffsetX, nTop + nLabelOffsetY, 60, nLabelHeight);
    return label;
}

QString AgentBox::AgentLine(const QString &sCode, const QString &sName, int nLabelWidth)
{
    // The text may be 30 pixels wider than the label passed in: a width of 60 gives a limit of 90.
    return TUtil::FitTextToWidth(QStringLiteral("(") + sCode + QStringLiteral(") ") + sName, nLabelWidth + 30);
}

QString AgentBox::LoginTime(const QTime &time)
{
    // The quoted h is literal text, so five past eight becomes 08h05.
    return time.toString(QStringLiteral("HH'h'mm"));
}

// Texts are fitted to the label widths at this moment; a later resize needs another call.
void AgentBox::ShowAgent(const TLoginConf &conf)
{
    lblUserName->setText(AgentLine(conf.sAgenteCod, conf.sAgenteDesc, lblUserName->width()));
    lblUserTeam->setText(AgentLine(QString::number(conf.nEquipeCod), conf.sEquipeDesc, lblUserTeam->width()));
    lblUserLoginTime->setText(LoginTime(conf.tSYSHora));
    lblUserDurFirstLogin->setText(QStringLiteral("00:00:00"));
    lblUserDurLastLogin->setText(QStringLiteral("00:00:00"));
}
