// Every text the program holds in three languages (captions, message boxes,
// list items) is read from the sources as they stand, so a text added later
// is held by the same rule: where the Portuguese text says something, the
// English and Spanish ones say something too, never nothing, "." or "..."
// standing in for a text, or a bare message code.

#include "support/SourceTexts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// "file:line Language" of each text that says nothing where the Portuguese says something.
QStringList SayingNothing(const QList<TSourceText> &vTexts)
{
    QStringList vFound;
    for (const TSourceText &text : vTexts) {
        if (SaysNothing(text.sPortuguese))
            continue;
        if (SaysNothing(text.sEnglish))
            vFound << text.sWhere + QStringLiteral(" English");
        if (SaysNothing(text.sSpanish))
            vFound << text.sWhere + QStringLiteral(" Spanish");
    }
    return vFound;
}

TEST(TextLanguagesTest, EveryTextSaysSomethingInEachLanguage)
{
    const QString sRoot = qEnvironmentVariable("KYT_SOURCE_DIR");
    ASSERT_FALSE(sRoot.isEmpty());
    const QList<TSourceText> vTexts = SourceTexts(sRoot + QStringLiteral("/src"));
    ASSERT_GT(vTexts.size(), 1000) << "the scan found the program's texts";
    EXPECT_EQ(SayingNothing(vTexts).join(QLatin1Char('\n')).toStdString(), "");
}

TEST(TextLanguagesTest, TheScanFindsATextThatSaysNothing)
{
    // A scan that recognised no text would pass the test above for nothing.
    QTemporaryDir folder;
    QFile source(folder.filePath(QStringLiteral("Texts.h")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(R"(inline constexpr TTextTriple A{{u"7022 - Não foi possível "
                                                u"validar.", u"7022 - .", u"7022 - No fue posible."}};
inline constexpr TTextTriple B{{u"Off", u"", u"Off"}};
inline constexpr TTextTriple C{{u"3049 - Erro.\rErrCod.: ", u"3049 - ", u"3049 - Error.\rErrCod.: "}};
inline constexpr TTextTriple D{{u"", u"", u""}};
inline constexpr TTextTriple E{{u"Sim", u"Yes", u"."}};
inline constexpr TTextTriple F{{u"Sim", u"Yes", u"Sí"}};
inline constexpr TTextTriple G{{u"Recuperando equipes do sistema", u"...", u"Recuperando equipos del sistema"}};
inline constexpr TTextTriple H{{u" ou ", u" ... ", u" o "}};
inline constexpr TTextTriple I{{u"...", u"...", u"..."}};
inline constexpr TTextTriple J{{u"Carregando...", u"Loading...", u"Cargando..."}};
)");
    source.close();
    const QList<TSourceText> vTexts = SourceTexts(folder.path());
    ASSERT_EQ(vTexts.size(), 10);
    EXPECT_EQ(vTexts[0].sPortuguese, QStringLiteral("7022 - Não foi possível validar."));
    EXPECT_EQ(vTexts[2].sPortuguese, QStringLiteral("3049 - Erro.\rErrCod.: "));
    EXPECT_EQ(SayingNothing(vTexts), (QStringList{QStringLiteral("Texts.h:1 English"), QStringLiteral("Texts.h:3 English"),
                                                  QStringLiteral("Texts.h:4 English"), QStringLiteral("Texts.h:6 Spanish"),
                                                  QStringLiteral("Texts.h:8 English"), QStringLiteral("Texts.h:9 English")}));
}

} // namespace
