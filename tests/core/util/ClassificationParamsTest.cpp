/*
 * Checks the TUtil routines that list classifications, hints and prepared answers out of the
 * global configuration records. The fixtures fill those globals before each test, the static Get
 * helpers pass a query through Listed to the routine, and the result is compared with a written
 * list. Because the routines read the globals at the time of the call, a test changes a record
 * first and queries afterwards. Classification tables are indexed by column and then row, prepared
 * answers by row and then column.
 */
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"

#include <gtest/gtest.h>

namespace {

// The six fields land in columns 0, 2, 4, 5, 6 and 7. The last three switch the row on or off for
// calls, chats and messages; besides "Y", "S" counts as on for calls, as the listing of Agendado
// shows.
struct ClassRow {
    QString sQueue, sClass, sSub, sFone, sChat, sMail;
};

// Columns not named by a row read "c<column>r<row>", so that a test can see which were picked.
void SetClassifications(const std::vector<ClassRow> &rows)
{
    // The table is a list of 45 columns, each holding one text per row, so a cell is
    // vTable[column][row]. Column 44 is the last one that a full look-up returns.
    TBidimensionalStringArray vTable(45);
    for (int nRow = 0; nRow < static_cast<int>(rows.size()); ++nRow) {
        // All columns get a placeholder before any is overwritten: the assignments below index the
        // row, which has to exist by then.
        for (int nColumn = 0; nColumn < 45; ++nColumn)
            vTable[nColumn].append(QStringLiteral("c%1r%2").arg(nColumn).arg(nRow));
        const ClassRow &row = rows[static_cast<std::size_t>(nRow)];
        vTable[0][nRow] = row.sQueue;
        vTable[2][nRow] = row.sClass;
        vTable[4][nRow] = row.sSub;
        vTable[5][nRow] = row.sFone;
        vTable[6][nRow] = row.sChat;
        vTable[7][nRow] = row.sMail;
    }
    // The count is stored beside the table and has to agree with its rows; a larger count is
    // tested separately.
    MyClassificacaoConf = TClassificacaoConf{static_cast<int>(rows.size()), vTable};
}

// Column 0 takes the ids and column 1 the descriptions. Queries name a queue by its description,
// and the routine finds the id that the classification rows carry.
TBidimensionalStringArray Queues(const std::vector<std::pair<QString, QString>> &rows)
{
    TBidimensionalStringArray vTable(2);
    for (const auto &[sId, sDesc] : rows) {
        vTable[0].append(sId);
        vTable[1].append(sDesc);
    }
    return vTable;
}

// Builds the expected placeholders of one row. Both ends of a range are included: row 1 with {8,
// 12} gives c8r1 to c12r1, and {9, 9} gives a single column.
QStringList Columns(int nRow, std::initializer_list<std::pair<int, int>> ranges)
{
    QStringList vList;
    for (const auto &[nFirst, nLast] : ranges)
        for (int n = nFirst; n <= nLast; ++n)
            vList.append(QStringLiteral("c%1r%2").arg(n).arg(nRow));
    return vList;
}

// A list a routine gave, beside the one it should have given.
struct ListCase {
    const char *name;
    QStringList vGot;
    QStringList vWanted;
};

// The lists in the cases are already computed when this runs, since building the argument calls
// the routines. A change to the globals therefore has to come before the call, not between cases.
void ExpectLists(const std::vector<ListCase> &cases)
{
    for (const ListCase &c : cases)
        EXPECT_EQ(c.vGot, c.vWanted) << c.name;
}

// Both list routines take a get type, a channel, a queue and two names.
using TListRoutine = void (*)(int, int, const QString &, const QString &, const QString &, QStringList &);

QStringList Listed(TListRoutine routine, int nGetType, int nChannel, const QString &sQueue, const QString &sFirst,
                   const QString &sSecond)
{
    // The list starts with a leftover entry, so a routine that appends without clearing, or
    // returns early and leaves its output untouched, shows up as "stale" in the result.
    QStringList vResult{QStringLiteral("stale")};
    routine(nGetType, nChannel, sQueue, sFirst, sSecond, vResult);
    return vResult;
}

// SetUp rewrites the queue and classification globals for each test, so a test may alter them
// without disturbing the next one in this fixture.
class ClassificationParamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The same two queues serve all three channels, so differences between channels in the
        // results come from the classification rows and the routine.
        const auto queues = Queues({{"10", "Suporte"}, {"11", "Vendas"}});
        MyFilaChamadasReceptivas = TFilaChamadasReceptivas{2, queues};
        MyFilaChatReceptivo = TFilaChatReceptivo{2, queues, {}};
        MyFilaMensageriaReceptivo = TFilaMensageriaReceptivo{2, queues, {}};
        // Row 1 is off for chats only, and the last row belongs to queue 11, so it must stay out
        // of the lists for Suporte.
        SetClassifications({
            {"10", "Venda", "Fechada", "Y", "Y", "Y"},
            {"10", "Venda", "Perdida", "Y", "N", "Y"},
            {"10", "Retorno", "Agendado", "S", "SIM", "1"},
            {"10", "Retorno", "Sem resposta", "Y", "Y", "Y"},
            {"11", "Outra", "Fila", "Y", "Y", "Y"},
        });
    }

    // The names left out decide what is listed: a queue alone gives classifications under get type
    // 1, a classification adds its subclassifications, and both names give the columns of that
    // pair.
    static QStringList Get(int nGetType, int nChannel, const QString &sQueue, const QString &sClass = {},
                           const QString &sSub = {})
    {
        return Listed(&TUtil::GetQueueClassificationParams, nGetType, nChannel, sQueue, sClass, sSub);
    }
};

TEST_F(ClassificationParamsTest, ListsClassificationsAndSubclassificationsOfTheQueue)
{
    // Four rows of Suporte hold only two classification names, so duplicates have to be dropped. A
    // name made of spaces counts as left out, and a queue that is not found empties the result
    // even for get type 2, which otherwise starts with the queue id.
    ExpectLists({
        // Listed once each, in first-letter order.
        {"classifications of calls", Get(1, 1, "Suporte"), {"Retorno", "Venda"}},
        {"subclassifications of calls", Get(1, 1, "Suporte", "Venda"), {"Fechada", "Perdida"}},
        {"subclassifications of chats skip a row off for chats", Get(1, 2, "Suporte", "Venda"), {"Fechada"}},
        {"blank sub-classification lists", Get(2, 1, "Suporte", "Retorno", "  "), {"Agendado", "Sem resposta"}},
        {"get type 2 without classification gives the queue id", Get(2, 3, "Vendas"), {"11"}},
        {"unknown queue", Get(1, 1, "Nenhuma"), {}},
        {"unknown queue, get type 2", Get(2, 1, "Nenhuma"), {}},
        {"unknown queue, full look-up", Get(2, 1, "Nenhuma", "Venda", "Fechada"), {}},
        {"blank queue", Get(2, 1, "  "), {}},
        {"unknown channel", Get(1, 4, "Suporte"), {}},
        {"no such pair", Get(1, 1, "Suporte", "Venda", "Agendado"), {}},
    });
}

// Get type 2 puts the queue id and columns 1 and 3 in front and returns wider ranges than get type
// 1. On channel 3 those three values are the whole result, and get type 1 gives nothing.
TEST_F(ClassificationParamsTest, AFullLookUpGivesThePairsColumnsByChannel)
{
    struct Case {
        int nGetType;
        int nChannel;
        QStringList vWanted;
    };
    // The pair Venda / Perdida (row 1) is off for chats and is still found on the chat channel.
    const std::vector<Case> cases{
        {1, 1, Columns(1, {{8, 12}, {15, 23}, {29, 33}, {38, 44}})},
        {2, 1, QStringList{"10"} + Columns(1, {{1, 1}, {3, 3}, {8, 33}, {38, 44}})},
        {1, 2, Columns(1, {{9, 9}, {12, 12}, {15, 20}, {29, 33}})},
        {2, 2, QStringList{"10"} + Columns(1, {{1, 1}, {3, 3}, {9, 9}, {12, 20}, {24, 33}})},
        {1, 3, {}},
        {2, 3, QStringList{"10"} + Columns(1, {{1, 1}, {3, 3}})},
    };
    for (const Case &c : cases) {
        const QStringList vGot = Get(c.nGetType, c.nChannel, "Suporte", "Venda", "Perdida");
        EXPECT_EQ(vGot, c.vWanted) << c.nGetType << "/" << c.nChannel;
    }
    // The sizes are written out as a check on the ranges above: 5 + 9 + 5 + 7 is 26 for calls with
    // get type 1, and 3 + 26 + 7 is 36 with get type 2.
    EXPECT_EQ(Get(1, 1, "Suporte", "Venda", "Perdida").size(), 26);
    EXPECT_EQ(Get(2, 1, "Suporte", "Venda", "Perdida").size(), 36);
    EXPECT_EQ(Get(1, 2, "Suporte", "Venda", "Perdida").size(), 13);
    EXPECT_EQ(Get(2, 2, "Suporte", "Venda", "Perdida").size(), 23);
}

TEST_F(ClassificationParamsTest, SortsByTheFirstLetterOnlyKeepingTheOrderOfEqualLetters)
{
    // These rows replace those of SetUp while the queues stay, so id 10 still belongs to Suporte.
    // The second banana differs only in its subclassification and must not be listed twice.
    SetClassifications({
        {"10", "banana", "x", "Y", "Y", "Y"},
        {"10", "Beterraba", "x", "Y", "Y", "Y"},
        {"10", "abacate", "x", "Y", "Y", "Y"},
        {"10", "", "x", "Y", "Y", "Y"},
        {"10", "Amora", "x", "Y", "Y", "Y"},
        {"10", "banana", "y", "Y", "Y", "Y"},
    });
    // Case is ignored: ordering by character code would put Amora and Beterraba before abacate.
    // Within one letter the row order holds, so abacate (row 2) precedes Amora (row 4), and the
    // empty name comes first.
    EXPECT_EQ(Get(1, 1, "Suporte"), QStringList({"", "abacate", "Amora", "banana", "Beterraba"}));
}

TEST_F(ClassificationParamsTest, AListShorterThanItsCountGivesAnEmptyResult)
{
    // The count now claims nine rows where the table has five. The expected result is an empty
    // list, not the names from the five rows that exist.
    MyClassificacaoConf.nTotalClassificacao = 9;
    EXPECT_EQ(Get(1, 1, "Suporte"), QStringList());
}

TEST_F(ClassificationParamsTest, HintIsThatOfTheFirstRowWithTheDescription)
{
    // A reference, so that set writes into the live configuration and not into a copy.
    TBidimensionalStringArray &vTable = MyClassificacaoConf.vClassificacao;
    const auto set = [&](int nColumn, int nRow, const QString &sValue) { vTable[nColumn][nRow] = sValue; };
    set(34, 0, "N");
    set(35, 0, "hint of row 0");
    set(34, 1, "Y");
    set(35, 1, "hint of row 1");
    set(34, 2, "Y");
    set(35, 2, "  call back tomorrow  ");
    set(36, 0, "Y");
    set(37, 0, " sold ");
    set(36, 3, "N");
    set(37, 3, "hidden");

    struct Case {
        int nLevel;
        QString sDescription;
        QString sHint;
    };
    // Level 0 looks in the classifications with flag and hint in columns 34 and 35, level 1 in the
    // subclassifications with 36 and 37. Venda stops at row 0, whose flag is N, so the hint of row
    // 1 is not used. Retorno is found despite its outer spaces, and its hint comes back trimmed.
    const std::vector<Case> cases{
        {0, "Venda", ""}, {0, " Retorno ", "call back tomorrow"}, {1, "Fechada", "sold"},
        {1, "Sem resposta", ""}, {0, "Nada", ""}, {2, "Venda", ""},
    };
    for (const Case &c : cases) {
        // The leftover text proves that the hint is cleared when nothing is found or the level is
        // unknown.
        QString sHint = QStringLiteral("stale");
        TUtil::GetHintClassificationParams(c.nLevel, c.sDescription, sHint);
        EXPECT_EQ(sHint, c.sHint) << c.nLevel << " " << c.sDescription.toStdString();
    }
}

class DefaultResponseTest : public ClassificationParamsTest
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run as well, because the queue names in these tests are resolved
        // through the queue records it fills.
        ClassificationParamsTest::SetUp();
        // [row, column]: grupo_cod, grupo_des, mensagem_cod, mensagem_des, mensagem_txt, fila_cod, fila_des,
        // mensageria_act, chat_act.
        MyGeneralDefaultResponseConf.vResponse = {
            {"g1", "Saudação", "m1", "Oi", "Olá!", "10", "Suporte", "Y", "Y"},
            {"g1", "Saudação", "m2", "Bom dia", "Bom dia!", "10", "Suporte", "Y", "N"},
            {"g2", "Despedida", "m3", "Tchau", "Até logo", "10", "Suporte", "N", "Y"},
            {"g3", "Ofertas", "m4", "Promo", "Promoção", "11", "Vendas", "Y", "Y"},
        };
        // Has to match the four rows above, as the count is kept apart from the list.
        MyGeneralDefaultResponseConf.nTotalResponse = 4;
    }

    // Hides the Get of the base class, so the same kind of query goes to the prepared answers in
    // this fixture.
    static QStringList Get(int nGetType, int nChannel, const QString &sQueue, const QString &sGroup = {},
                           const QString &sAnswer = {})
    {
        return Listed(&TUtil::GetOfflineMessageDefaultResponseParams, nGetType, nChannel, sQueue, sGroup, sAnswer);
    }
};

TEST_F(DefaultResponseTest, ListsGroupsAnswersAndTextsOfTheQueueAndChannel)
{
    // The last two columns switch an answer per channel: m2 is on for messages only and m3 for
    // chats only, which is why Despedida appears for chats alone. Once the answer is named, get
    // type 1 returns its text and get type 2 the ids of queue, group and answer.
    ExpectLists({
        {"chat groups", Get(1, 2, "Suporte"), {"Despedida", "Saudação"}},
        {"offline-message groups", Get(1, 3, "Suporte"), {"Saudação"}},
        {"chat answers of a group", Get(1, 2, "Suporte", "Saudação"), {"Oi"}},
        {"offline answers of a group", Get(2, 3, "Suporte", "Saudação"), {"Bom dia", "Oi"}},
        {"an answer's text", Get(1, 2, "Suporte", "Saudação", "Oi"), {"Olá!"}},
        {"an answer's ids", Get(2, 2, "Suporte", "Saudação", "Oi"), {"10", "g1", "m1"}},
        {"an answer off for the channel", Get(1, 2, "Suporte", "Saudação", "Bom dia"), {}},
        {"get type 2 without group gives only the queue id", Get(2, 2, "Suporte"), {"10"}},
        {"calls have no prepared answers", Get(1, 1, "Suporte"), {}},
        {"unknown queue", Get(2, 2, "Nenhuma"), {}},
    });
}

TEST_F(DefaultResponseTest, AShortAnswerRowGivesAnEmptyResult)
{
    // Row 1 shrinks from nine fields to two. Row 0 is intact and would still give Saudação, yet
    // the whole result is expected to be empty.
    MyGeneralDefaultResponseConf.vResponse[1] = {"g1", "Saudação"};
    EXPECT_EQ(Get(1, 3, "Suporte"), QStringList());
}

} // namespace
