// The History tab in each language, with the pause lists and a call filled as
// the statements write them: every caption the tab shows in Portuguese it
// shows in English and Spanish too (never blank, "." or a bare code), and no
// text the program holds in the agent's language shows in Portuguese instead.

#include "HistoryTabFixture.h"

#include "support/SourceTexts.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMap>
#include <QSet>
#include <QTableWidget>

namespace {

// Every text the tab shows, by control (a grid's cells and headers by position).
QMap<QString, QString> ShownTexts(const QWidget &root)
{
    QMap<QString, QString> texts;
    for (const QLabel *label : root.findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            texts.insert(label->objectName(), label->text());
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>())
        if (!button->objectName().isEmpty())
            texts.insert(button->objectName(), button->text());
    for (const QTableWidget *grid : root.findChildren<QTableWidget *>()) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (const QTableWidgetItem *header = grid->horizontalHeaderItem(c))
                texts.insert(grid->objectName() + QStringLiteral(" header %1").arg(c), header->text());
            for (int r = 0; r < grid->rowCount(); ++r)
                if (const QTableWidgetItem *cell = grid->item(r, c))
                    texts.insert(grid->objectName() + QStringLiteral(" %1,%2").arg(r).arg(c), cell->text());
        }
    }
    return texts;
}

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
        // Portuguese texts the program holds another text for in this language.
        QSet<QString> vOwn, vOther;
        for (const TSourceText &text : vTexts) {
            const QString &sOwn = nLang == 1 ? text.sEnglish : text.sSpanish;
            vOwn.insert(sOwn);
            if (sOwn != text.sPortuguese && !SaysNothing(text.sPortuguese))
                vOther.insert(text.sPortuguese);
        }
        nLanguage = nLang;
        tab->SetWindowLanguage();
        Fill();
        const QMap<QString, QString> shown = ShownTexts(*tab);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString() + " " + std::to_string(nLang));
            const QString sPortuguese = portuguese.value(it.key());
            if (!SaysNothing(sPortuguese))
                EXPECT_FALSE(SaysNothing(it.value())) << "\"" << it.value().toStdString() << "\" for \""
                                                      << sPortuguese.toStdString() << "\"";
            EXPECT_FALSE(vOther.contains(it.value()) && !vOwn.contains(it.value()))
                << "Portuguese \"" << it.value().toStdString() << "\"";
        }
    }
}

} // namespace
