// Every message the program holds in three languages, shown as a notice
// under the program's skin, stands whole in its box: each line of it inside
// its label, the label inside the box, and the box on the screen.

#include "platform/ui/notices/NoticeBalloon.h"
#include "platform/ui/notices/WidgetNotifier.h"
#include "support/ProgramSkin.h"
#include "support/SourceTexts.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Where a label's text does not fit the label: a line (a word, where the
// label wraps) wider than the label, or more lines than its height holds.
QString CutText(const QLabel &label)
{
    const int nRoom = label.contentsRect().width();
    const QStringList vPieces =
        label.text().split(label.wordWrap() ? QRegularExpression(QStringLiteral("\\s+")) : QRegularExpression(QStringLiteral("\n")));
    for (const QString &sPiece : vPieces)
        if (label.fontMetrics().horizontalAdvance(sPiece) > nRoom)
            return QStringLiteral("\"%1\" wider than %2").arg(sPiece).arg(nRoom);
    const int nNeeded = label.wordWrap() ? label.heightForWidth(label.width()) : label.sizeHint().height();
    if (nNeeded > label.height())
        return QStringLiteral("%1 high in %2").arg(nNeeded).arg(label.height());
    return {};
}

TEST(NoticeTextsFitTest, EveryMessageInEachLanguageStandsWholeInItsNotice)
{
    const ProgramSkin skin;
    ASSERT_TRUE(skin.Active());
    const QString sRoot = qEnvironmentVariable("KYT_SOURCE_DIR");
    // The messages: the texts that open with their four-digit code.
    static const QRegularExpression coded(QStringLiteral("^\\s*\\d{4} - "));
    QList<TSourceText> vMessages;
    for (const TSourceText &text : SourceTexts(sRoot + QStringLiteral("/src")))
        if (coded.match(text.sPortuguese).hasMatch())
            vMessages.append(text);
    ASSERT_GT(vMessages.size(), 300) << "the scan found the program's messages";

    QWidget window;
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect desk = window.screen()->availableGeometry();
    QSystemTrayIcon hiddenTray;
    WidgetNotifier notifier;
    notifier.SetTrayIcon(&hiddenTray);
    const auto closeNotice = qScopeGuard([] {
        if (NoticeBalloon *shown = NoticeBalloon::Shown())
            shown->close();
    });
    // The title is the window's caption: short, or with a long pause name.
    const QString vTitles[] = {QStringLiteral("Kyt Agent"),
                               QStringLiteral("Kyt Agent -En Pausa Pós-atendimento Supervisão de Qualidade")};
    QStringList vCut;
    for (const TSourceText &message : vMessages) {
        for (const QString &sText : {message.sPortuguese, message.sEnglish, message.sSpanish}) {
            for (const QString &sTitle : vTitles) {
                notifier.ShowTrayMessage(Notifier::TrayKind::Warning, sTitle, QStringLiteral("\r\n") + sText, 5000);
                NoticeBalloon *balloon = NoticeBalloon::Shown();
                ASSERT_NE(balloon, nullptr);
                QStringList vFaults;
                if (!desk.contains(balloon->frameGeometry()))
                    vFaults << QStringLiteral("off the screen");
                for (const QLabel *label : balloon->findChildren<QLabel *>()) {
                    if (label->isHidden() || label->text().isEmpty())
                        continue;
                    if (!balloon->rect().contains(label->geometry()))
                        vFaults << QStringLiteral("a label outside the box");
                    if (const QString sCut = CutText(*label); !sCut.isEmpty())
                        vFaults << sCut;
                }
                if (!vFaults.isEmpty())
                    vCut << message.sWhere + QStringLiteral(" \"") + sText.left(40) + QStringLiteral("\": ") +
                                vFaults.join(QStringLiteral(", "));
            }
        }
    }
    EXPECT_EQ(vCut.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
