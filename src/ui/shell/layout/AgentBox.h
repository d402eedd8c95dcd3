#pragma once

#include <QWidget>

#include <array>

class IndexedImage;
class QLabel;
struct TLoginConf;

// The agent box of the toolbar (pnlUserInfo): the agent and the team, the
// login time and the durations since the first and the last login, each
// beside its picture.
class AgentBox : public QWidget
{
public:
    explicit AgentBox(QWidget *parent);

    // The box takes nWidth where the toolbar has room, else down to nSmallest.
    void SetWidth(int nWidth, int nSmallest);
    QSize sizeHint() const override;

    // The logged-in agent's values; the durations start at zero.
    void ShowAgent(const TLoginConf &conf);

    // "(code) name" cut to what the label shows.
    static QString AgentLine(const QString &sCode, const QString &sName, int nLabelWidth);
    // The login time's hours and minutes, two digits each, joined by "h" (08h05).
    static QString LoginTime(const QTime &time);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static void ShowLine(QLabel &label, const QString &sCode, const QString &sName);
    QLabel *AddRow(const char *sImage, const char *sLabel, int nIcon, int nLeft, int nTop);

    QLabel *lblUserName = nullptr;
    QLabel *lblUserTeam = nullptr;
    QLabel *lblUserLoginTime = nullptr;
    QLabel *lblUserDurFirstLogin = nullptr;
    QLabel *lblUserDurLastLogin = nullptr;
    // Code and name of the agent and of the team, kept to cut them again when the box changes width.
    std::array<QString, 2> vAgent;
    std::array<QString, 2> vTeam;
    int nPreferredWidth = 0;
};
