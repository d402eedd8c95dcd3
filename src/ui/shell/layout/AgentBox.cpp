/*
 * Builds five pairs of picture and label at fixed places and fills them from the login
 * configuration. AddRow makes the pairs in the constructor, ShowAgent keeps the codes and names
 * and writes the texts, and resizeEvent places the bottom row again and cuts the two upper lines
 * anew from the kept strings. The pictures are not kept as members: resizeEvent finds them by
 * object name, so the names given there must be those given to AddRow.
 */
#include "ui/shell/layout/AgentBox.h"

#include "core/records/LoginConf.h"
#include "core/util/Util.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/layout/StatusBoxIcons.h"
#include "platform/ui/controls/PlainText.h"

#include <QLabel>
#include <QTime>

#include <algorithm>

namespace {

constexpr int nAgentIconSize = 16;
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
}

// nWidth is both the preferred and the largest width, so the box can shrink to nSmallest but never
// grow past nWidth.
void AgentBox::SetWidth(int nWidth, int nSmallest)
{
    nPreferredWidth = nWidth;
    setMinimumWidth(nSmallest);
    setMaximumWidth(nWidth);
    // The size hint has changed with nPreferredWidth, and the layout has to be told to ask for it
    // again.
    updateGeometry();
}

QSize AgentBox::sizeHint() const
{
    return {nPreferredWidth, QWidget::sizeHint().height()};
}

// The durations stand at 85 and 175; on a window whose module buttons leave
// the box narrower, they move left just enough to stay whole.
void AgentBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int nDurationWidth = lblUserDurLastLogin->sizeHint().width();
    // Worked from the right edge inwards. With durations 50 wide, a box of 220 gives 220 - 50 - 22
    // - 6 = 142 for the last and 142 - 50 - 22 - 4 = 66 for the first; a box of 300 keeps 175 and
    // 85.
    const int nLastLeft = std::min(175, width() - nDurationWidth - nLabelOffsetX - 6);
    const int nFirstLeft = std::min(85, nLastLeft - nDurationWidth - nLabelOffsetX - 4);
    const auto place = [&](const char *sImage, QLabel *label, int nLeft, int nRight) {
        findChild<QWidget *>(QString::fromLatin1(sImage))->move(nLeft, label->y() - nLabelOffsetY);
        label->setGeometry(nLeft + nLabelOffsetX, label->y(), nRight - nLeft - nLabelOffsetX - 4, nLabelHeight);
    };
    place("imgUserLoginTime", lblUserLoginTime, 8, nFirstLeft);
    place("imgUserDurFirstLogin", lblUserDurFirstLogin, nFirstLeft, nLastLeft);
    place("imgUserDurLastLogin", lblUserDurLastLogin, nLastLeft, width());
    // The agent and team lines are cut again to the box's new width.
    for (QLabel *line : {lblUserName, lblUserTeam})
        line->setFixedWidth(width() - line->x() - 5);
    // The labels' widths must be set before this, since ShowLine cuts to the label's current
    // width.
    ShowLine(*lblUserName, vAgent[0], vAgent[1]);
    ShowLine(*lblUserTeam, vTeam[0], vTeam[1]);
}

QLabel *AgentBox::AddRow(const char *sImage, const char *sLabel, int nIcon, int nLeft, int nTop)
{
    // Built on the first call and shared by the rows; a QPixmap cannot be made before the
    // application object exists.
    static const QMap<int, QPixmap> icons = StatusBoxIcons();
    auto *image = new IndexedImage(this);
    image->setObjectName(QString::fromLatin1(sImage));
    image->SetImages(icons);
    image->SetImageIndex(nIcon);
    image->setGeometry(nLeft, nTop, nAgentIconSize, nAgentIconSize);
    auto *label = PlainText::Label(this);
    label->setObjectName(QString::fromLatin1(sLabel));
    // The width of 60 is only a start: resizeEvent sets the final one.
    label->setGeometry(nLeft + nLabelOffsetX, nTop + nLabelOffsetY, 60, nLabelHeight);
    return label;
}

QString AgentBox::AgentLine(const QString &sCode, const QString &sName, int nLabelWidth)
{
    // The cut allows 30 more than the label's width, so the result can still be too wide; ShowLine
    // measures it for that reason.
    return TUtil::FitTextToWidth(QStringLiteral("(") + sCode + QStringLiteral(") ") + sName, nLabelWidth + 30);
}

QString AgentBox::LoginTime(const QTime &time)
{
    // The quotes make the middle h a plain letter; unquoted it would be read as an hour field.
    return time.toString(QStringLiteral("HH'h'mm"));
}

// The line cut as the agent's configuration has always cut it, and, where the
// font is wider than that cut allows for, elided so that it is never clipped.
void AgentBox::ShowLine(QLabel &label, const QString &sCode, const QString &sName)
{
    // With nothing to show yet, as on a resize before ShowAgent, the label is left as it is.
    if (sCode.isEmpty() && sName.isEmpty())
        return;
    const QString sLine = AgentLine(sCode, sName, label.width());
    label.setText(label.fontMetrics().horizontalAdvance(sLine) <= label.width()
                      ? sLine
                      : label.fontMetrics().elidedText(QStringLiteral("(") + sCode + QStringLiteral(") ") + sName,
                                                        Qt::ElideRight, label.width()));
}

void AgentBox::ShowAgent(const TLoginConf &conf)
{
    // Stored first, so that a later resize can cut from the full texts instead of a line already
    // shortened.
    vAgent = {conf.sAgenteCod, conf.sAgenteDesc};
    vTeam = {QString::number(conf.nEquipeCod), conf.sEquipeDesc};
    ShowLine(*lblUserName, vAgent[0], vAgent[1]);
    ShowLine(*lblUserTeam, vTeam[0], vTeam[1]);
    lblUserLoginTime->setText(LoginTime(conf.tSYSHora));
    lblUserDurFirstLogin->setText(QStringLiteral("00:00:00"));
    lblUserDurLastLogin->setText(QStringLiteral("00:00:00"));
}
