// The History tab in each language, with the pause lists filled as the
// statements write them: every caption the tab shows in Portuguese it shows
// in English and Spanish too (never blank, "." or a bare code), and no text
// the program holds in the agent's language shows in Portuguese instead.

#include "HistoryTabFixture.h"

#include "support/SourceTexts.h"

namespace {

QStringList PauseRow(const char *sKind, const char *sNr17)
{
    return {QStringLiteral("1"), QStringLiteral("Café"), QStringLiteral("14/12/2026 10:00"),
            QStringLiteral("14/12/2026 10:15"), QString::fromUtf8(sKind), QString::fromUtf8(sNr17), QStringLiteral("900")};
}

class HistoryLanguageTest : public HistoryTabFixture
{
protected:
    void Fill()
    {
        THistoryInfo &history = MyAppControl.MyHistoryInfo;
        history.MyPauseHistorySystemic.vCalls = {PauseRow("Sistemica", "Não"), PauseRow("Sistemica", "Sim")};
        history.MyPauseHistoryManual.vCalls = {PauseRow("Manual", "Sim")};
        history.MyPauseHistorySummary.vCalls = {{QStringLiteral("2"), QStringLiteral("Café"), QStringLiteral("900"),
                                                 QStringLiteral("Sim")}};
        ValidateHistory->CreatePauseHistorySummary();
        ValidateHistory->CreatePauseHistorySystemic();
        ValidateHistory->CreatePauseHistoryManual();
    }
};

TEST_F(HistoryLanguageTest, EachLanguageShowsItsOwnTextsWhereThePortugueseHasOne)
{
    const QList<TSourceText> vTexts = SourceTexts(qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/src"));
    ASSERT_FALSE(vTexts.isEmpty());
    Fill();
    const QMap<QString, QString> portuguese = ShownTexts(*tab);
    for (const int nLang : {1, 2}) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        Fill();
        EXPECT_EQ(LanguageRuleBreaches(portuguese, ShownTexts(*tab), vTexts, nLang).join(QLatin1Char('\n')).toStdString(), "")
            << nLang;
    }
}

} // namespace
