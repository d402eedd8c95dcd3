// Writing a message: the address fields, the files of a tab, the UID, the
// procedure's values and the order of Send's checks.

#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/records/Enumerations.h"
#include "core/records/Variables.h"
#include "offline_messages/views/AddressList.h"
#include "offline_messages/views/ComposeCheck.h"
#include "offline_messages/views/ComposeFiles.h"
#include "offline_messages/views/SendOrder.h"
#include "offline_messages/views/SendTexts.h"
#include "offline_messages/views/SendUid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// One row of the address table: the field as typed, the verdict Parse must return and the text
// Joined must make of the list afterwards. Refused rows expect an empty text, so a refusal may not
// leave behind the addresses that were good.
struct AddressCase {
    const char *sField;
    bool bValid;
    const char *sJoined;
};

TEST(AddressList, EachMailboxIsCheckedAndTheProcedureGetsBareAddresses)
{
    const AddressCase vCases[] = {
        {"", true, ""},
        {"cliente@cliente.example", true, "cliente@cliente.example"},
        {" a@b.co ; c.d+e@f.example.br, ", true, "a@b.co;c.d+e@f.example.br"},
        {"; a@b.co,", true, "a@b.co"},
        {" ,; ", true, ""},
        {"José Ávila <jose@exemplo.com.br>", true, "jose@exemplo.com.br"},
        {"\"Ávila, José\" <jose@exemplo.com.br>;x@y.z", true, "jose@exemplo.com.br;x@y.z"},
        {"josé@correio.example", true, "josé@correio.example"},
        // A ";" or "," inside quotes, a comment or angle brackets does not separate.
        {"\"Ana; Bia\" <a@b.example>; c@d.example", true, "a@b.example;c@d.example"},
        {"\"O\\\"Neil, Ann\" <o@n.example>", true, "o@n.example"},
        {"a@b.example (Ana; Bia, SAC)", true, "a@b.example"},
        // Groups: their members in their place; an empty one names nobody.
        {"undisclosed:;", true, ""},
        {"Equipe: a@b.example, c@d.example; e@f.example", true, "a@b.example;c@d.example;e@f.example"},
        // Encoded words name people; whatever they decode to never reaches the list.
        {"=?utf-8?b?Sm9zw6kgw4F2aWxh?= <jose@exemplo.com.br>", true, "jose@exemplo.com.br"},
        {"=?utf-8?b?QW5hDQpCY2M6IHhAeS56?= <a@b.example>", true, "a@b.example"},
        // In an address it is only atom text, passed on as typed and never decoded.
        {"=?utf-8?q?a=0D=0ABcc=3A_x=40y.z?=@c.d", true, "=?utf-8?q?a=0D=0ABcc=3A_x=40y.z?=@c.d"},
        // IDN domains go to the procedure in their ASCII form.
        {"ana@exämple.com.br", true, "ana@xn--exmple-cua.com.br"},
        {"Ana <ana@xn--exmple-cua.com.br>", true, "ana@xn--exmple-cua.com.br"},
        // Header injection: a line break ends a header and starts another.
        {"a@b.c\r\nBcc: x@y.z", false, ""},
        {"a@b.c\nBcc: x@y.z", false, ""},
        {"a@b.c\rx@y.z", false, ""},
        // A mailbox holding its own separator would become two in the procedure's list.
        {"\"a,b\"@c.d", false, ""},
        {"\"a;b\"@c.d", false, ""},
        {"a@b", false, ""},
        {"a@.b.c", false, ""},
        {"a@b..c", false, ""},
        {"a@-b.c", false, ""},
        {"a..b@c.d", false, ""},
        {".a@c.d", false, ""},
        {"a@b@c.d", false, ""},
        {"@c.d", false, ""},
        {"Nome <a@b.c", false, ""},
        {"Nome <a@b.c> x", false, ""},
        {"<a@b.c> <d@e.f>", false, ""},
        {"Nome \"x <a@b.c>", false, ""},
        {"a b@c.d", false, ""},
        {"a@b.c@d.e", false, ""},
        {"a@b.c, junk junk", false, ""},
        {"a@[10.0.0.1]", false, ""},
        {"a@b.c\u2028Bcc: x@y.z", false, ""},
    };
    // Each row starts with a list of its own, so no row can pass on what an earlier one left
    // behind.
    for (const AddressCase &c : vCases) {
        QStringList vAddresses;
        // The literals hold UTF-8 bytes; read as Latin-1, the "é" of "josé" would become two
        // characters and the row would test another address.
        EXPECT_EQ(AddressList::Parse(QString::fromUtf8(c.sField), vAddresses), c.bValid) << c.sField;
        EXPECT_EQ(AddressList::Joined(vAddresses), QString::fromUtf8(c.sJoined)) << c.sField;
    }
    QStringList vAddresses;
    EXPECT_FALSE(AddressList::Parse(QStringLiteral("a@b.c") + QChar(0) + QStringLiteral("x@y.z"), vAddresses))
        << "a NUL inside the field";
}

// Send checks run on the window's thread today; the parser must not care. The
// first test of a process to parse also starts the library, here from every
// thread at once.
TEST(AddressList, FieldsParsedOnSeveralThreadsAtOnceGiveTheSameAddresses)
{
    // One field needs decoding and an IDN conversion, one expands a group and one is refused, so
    // both outcomes run side by side. The fields are only read while the threads run.
    const QStringList vFields = {QStringLiteral("=?utf-8?b?Sm9zw6kgw4F2aWxh?= <jose@exemplo.com.br>; ana@exämple.com.br"),
                                 QStringLiteral("Equipe: a@b.example, c@d.example;"),
                                 QStringLiteral("\"a,b\"@c.d")};
    // The entry at an index belongs to the field at the same index. The refused field expects a
    // null QString, which compares equal to the empty text Joined returns.
    const QStringList vExpected = {QStringLiteral("jose@exemplo.com.br;ana@xn--exmple-cua.com.br"),
                                   QStringLiteral("a@b.example;c@d.example"), QString()};
    // Atomic because all eight threads may add to it. They only count mismatches, and the verdict
    // is given once, after the joins.
    std::atomic<int> nWrong = 0;
    std::vector<std::thread> vThreads;
    for (int t = 0; t < 8; ++t)
        vThreads.emplace_back([&] {
            // 8 threads with 200 rounds of 3 fields make 4800 parses, enough for calls to overlap
            // well after the first ones have started the library.
            for (int n = 0; n < 200; ++n)
                for (qsizetype f = 0; f < vFields.size(); ++f) {
                    // The list is local to the pass, so whatever the threads share beyond the
                    // constant texts and the counter lies inside the parser.
                    QStringList vAddresses;
                    AddressList::Parse(vFields.at(f), vAddresses);
                    if (AddressList::Joined(vAddresses) != vExpected.at(f))
                        ++nWrong;
                }
        });
    // Every thread has to be joined before the vector goes: destroying a joinable std::thread ends
    // the program, and the threads use locals of this test by reference.
    for (std::thread &thread : vThreads)
        thread.join();
    EXPECT_EQ(nWrong.load(), 0);
}

TEST(AddressList, OversizedFieldsAreRefused)
{
    QStringList vMany;
    for (int n = 0; n < 1000; ++n)
        vMany.append(QStringLiteral("c%1@cliente.example").arg(n));
    QStringList vAddresses;
    EXPECT_FALSE(AddressList::Parse(vMany.join(u';'), vAddresses));
    EXPECT_TRUE(vAddresses.isEmpty());
    // Exactly nMaxAddresses must still pass. The size check that follows also shows that
    // nMaxAddresses does not exceed the 1000 prepared, since mid would return fewer.
    EXPECT_TRUE(AddressList::Parse(vMany.mid(0, AddressList::nMaxAddresses).join(u','), vAddresses));
    EXPECT_EQ(vAddresses.size(), AddressList::nMaxAddresses);
    EXPECT_FALSE(AddressList::Parse(QString(2048, u'a') + QStringLiteral("@b.example"), vAddresses))
        << "a 2 KB address";
    // With the same domain in both calls, one character before the "@" decides: 65 are refused and
    // 64 accepted.
    EXPECT_FALSE(AddressList::Parse(QString(65, u'a') + QStringLiteral("@b.example"), vAddresses));
    EXPECT_TRUE(AddressList::Parse(QString(64, u'a') + QStringLiteral("@b.example"), vAddresses));
}

// The module that reads the lists is looked for beside the program first. This
// test runs its own program again from a folder where a file that is no
// module lies there, and that run checks what the agent gets.
TEST(AddressList, WithoutItsModuleEveryAddressIsRefusedAndWhyIsLoggedOnce)
{
    // The variable tells the two runs of this test apart: unset, the test prepares the folder and
    // starts the copy; set, it is the copy and does the checking.
    const char *sBrokenModule = "KYT_TEST_BROKEN_MAIL_MODULE";
    // Without this branch the copy would prepare a folder and start a further copy, and so on
    // without end.
    if (qEnvironmentVariableIsEmpty(sBrokenModule)) {
        const QString sProgram = QCoreApplication::applicationFilePath();
        // The folder lies beside the program, and so normally on the same file system, which a
        // hard link needs. QTemporaryDir removes it with its contents when the test returns.
        QTemporaryDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/no-mail-module-XXXXXX"));
        ASSERT_TRUE(folder.isValid());
        const QString sCopy = folder.filePath(QFileInfo(sProgram).fileName());
        // A hard link gives the program a second path without copying its bytes; the copy is the
        // fallback where linking fails. Either way the file's own folder is the new one, which is
        // where the module is looked for first.
        ASSERT_TRUE(::link(QFile::encodeName(sProgram).constData(), QFile::encodeName(sCopy).constData()) == 0 ||
                    QFile::copy(sProgram, sCopy));
        QFile module(folder.filePath(QStringLiteral("kyt_mail_addresses.so")));
        ASSERT_TRUE(module.open(QIODevice::WriteOnly));
        module.write("not a module");
        // Closing writes out the buffered text, so the copy finds the complete false module when
        // it starts.
        module.close();
        QProcess run;
        // The copy inherits the whole environment and gets one variable more; an environment built
        // from nothing would lose settings such as library paths.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(sBrokenModule), QStringLiteral("1"));
        run.setProcessEnvironment(environment);
        // Error output joins the normal output, so a failed check below prints everything the copy
        // said.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(sCopy, {QStringLiteral("--gtest_filter=AddressList.WithoutItsModuleEveryAddressIsRefusedAndWhyIsLoggedOnce")});
        ASSERT_TRUE(run.waitForFinished(60000));
        const QString sOutput = QString::fromLocal8Bit(run.readAll());
        // An exit code of 0 is not enough, because a filter that matches no test also ends well.
        // The summary line proves that one test ran and passed.
        EXPECT_EQ(run.exitCode(), 0) << sOutput.toStdString();
        EXPECT_TRUE(sOutput.contains(QStringLiteral("[  PASSED  ] 1 test"))) << sOutput.toStdString();
        return;
    }
    // Only the copy gets this far. The globals and log rings it sets up live in its own process
    // and do not reach the other tests of the first run.
    MyAppInfo.bIsRunning = true;
    MyConfigInfo.nLogVerbose = 1;
    ASSERT_TRUE(OpenLogRings());
    QStringList vAddresses;
    // Three fields of different shapes give three refusals, so the single log line expected below
    // shows that the reason is not repeated for each field.
    for (const char *sField : {"a@b.example", "Ana <ana@b.example>; c@d.example", "Equipe: a@b.example;"}) {
        EXPECT_FALSE(AddressList::Parse(QString::fromUtf8(sField), vAddresses)) << sField;
        EXPECT_TRUE(vAddresses.isEmpty()) << sField;
    }
    EXPECT_TRUE(AddressList::Parse(QStringLiteral(" ; "), vAddresses)) << "a blank field holds no address to refuse";
    std::vector<QString> vLines;
    // TakeAll hands over what the validation ring holds; the count covers every line logged there
    // since the rings were opened, not just the last refusal.
    MyLogFifo[LOG_TYPE_VALIDATE].TakeAll(vLines);
    ASSERT_EQ(vLines.size(), 1u);
    // The comparison stops after the colon and leaves open the reason that follows it.
    EXPECT_TRUE(vLines.front().contains(
        QStringLiteral("WARNING[001] TValidateOfflineMessage.AddressList: The address lists' module could not be loaded: ")))
        << vLines.front().toStdString();
}

TEST(ComposeFiles, AddRemoveAndForwardedFilesKeepTheirOrderAndIds)
{
    // The model starts with two forwarded files, ids 41 and 42. The first name carries text shaped
    // like an id mark, which must not be taken for the id.
    ComposeFiles files({{41, QStringLiteral("x (Fwd_id_999).pdf")}, {42, QStringLiteral("y.pdf")}});
    EXPECT_EQ(files.Add(QStringLiteral("/tmp/a.txt")), ComposeFiles::Change::Done);
    EXPECT_EQ(files.Add(QStringLiteral("/tmp/a.txt")), ComposeFiles::Change::Duplicate);
    EXPECT_EQ(files.Add(QStringLiteral("/tmp/A.txt")), ComposeFiles::Change::Done) << "paths compare exactly";
    // The limit counts the file name alone, not its path: 250 characters after "/tmp/" pass and
    // 251 do not.
    EXPECT_EQ(files.Add(QStringLiteral("/tmp/") + QString(250, u'n')), ComposeFiles::Change::Done);
    EXPECT_EQ(files.Add(QStringLiteral("/tmp/") + QString(251, u'n')), ComposeFiles::Change::NameTooLong);
    EXPECT_EQ(files.Add(QStringLiteral("/tmp/")), ComposeFiles::Change::NameTooLong) << "no file name";
    // Two forwarded files plus a.txt, A.txt and the 250 character name make 5; the three refused
    // additions left no row.
    ASSERT_EQ(files.Count(), 5);
    // The id comes from the model, whatever the stored name looks like.
    EXPECT_EQ(files.Cell(0), QStringLiteral("x (Fwd_id_999).pdf (Fwd_id_41)"));
    EXPECT_EQ(files.ForwardedIds(), QStringLiteral("41, 42"));

    // Row numbers cover both kinds, forwarded files first. Row 2 is a.txt and row 0 then is id 41,
    // which leaves three rows, so row 7 does not exist. Each removal moves the later rows up.
    EXPECT_EQ(files.Remove(2), ComposeFiles::Change::Done);
    EXPECT_EQ(files.Remove(0), ComposeFiles::Change::Done);
    EXPECT_EQ(files.Remove(7), ComposeFiles::Change::NotListed);
    EXPECT_EQ(files.ForwardedIds(), QStringLiteral("42"));
    EXPECT_EQ(files.NewPaths(), (QStringList{QStringLiteral("/tmp/A.txt"), QStringLiteral("/tmp/") + QString(250, u'n')}));
    EXPECT_EQ(files.Cell(1), QStringLiteral("/tmp/A.txt"));
    // Row 0 is y.pdf, the last forwarded file; the two new files stay, yet no id may be sent any
    // more.
    files.Remove(0);
    EXPECT_TRUE(files.ForwardedIds().isEmpty()) << "a forward without its files sends no ids";
}

TEST(ComposeFiles, FilesAreCheckedBeforeAnythingIsStored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes a file of the given size in the temporary folder and returns its full path. The QFile
    // closes as the lambda ends, so the bytes are on disk before a check reads the size.
    const auto make = [&](const QString &sName, qint64 nBytes) {
        QFile file(dir.filePath(sName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(nBytes, 'x'));
        return file.fileName();
    };
    const QString sEmpty = make(QStringLiteral("vazio.txt"), 0);
    const QString sBig = make(QStringLiteral("grande.bin"), 2048);
    const QString sGone = make(QStringLiteral("apagado.txt"), 10);
    // The file existed and is deleted again, so its path is well formed and only the file is
    // missing.
    QFile::remove(sGone);

    QList<TOfflineMessageSendFile> vFiles;
    QString sBad;
    // The limit is inclusive: 0 and 2048 bytes pass at 2048, and an empty file is accepted. One
    // byte less, 2047, is refused below, naming the file without its folder.
    EXPECT_EQ(CheckSendFiles({sEmpty, sBig}, 2048, vFiles, sBad), TSendFilesCheck::Ready);
    ASSERT_EQ(vFiles.size(), 2);
    EXPECT_EQ(vFiles.at(1).sName, QStringLiteral("grande.bin"));
    EXPECT_EQ(vFiles.at(1).nSize, 2048);
    EXPECT_EQ(CheckSendFiles({sEmpty, sBig}, 2047, vFiles, sBad), TSendFilesCheck::TooLarge);
    EXPECT_EQ(sBad, QStringLiteral("grande.bin"));
    EXPECT_EQ(CheckSendFiles({sEmpty, sGone}, 2048, vFiles, sBad), TSendFilesCheck::Unreadable);
    EXPECT_EQ(sBad, QStringLiteral("apagado.txt"));
    EXPECT_EQ(CheckSendFiles({dir.path()}, 2048, vFiles, sBad), TSendFilesCheck::Unreadable) << "a folder";
    // The same empty file is repeated, so size cannot matter and only the count decides:
    // nMaxNewFiles pass and one more is refused.
    QStringList vMany(ComposeFiles::nMaxNewFiles, sEmpty);
    EXPECT_EQ(CheckSendFiles(vMany, 2048, vFiles, sBad), TSendFilesCheck::Ready);
    vMany.append(sEmpty);
    EXPECT_EQ(CheckSendFiles(vMany, 2048, vFiles, sBad), TSendFilesCheck::TooMany);
}

TEST(SendUid, TwoSendsNeverShareAUid)
{
    // The calls depend on each other, because Next remembers the last number of each prefix. The
    // second call at the same time gives ...001, a clock 5 back still gives ...002, and 10 ahead
    // jumps to ...010. Another prefix starts from the clock again.
    const qint64 nNow = 1'800'000'000;
    EXPECT_EQ(SendUid::Next(QStringLiteral("uidtest"), nNow), QStringLiteral("uidtest1800000000"));
    EXPECT_EQ(SendUid::Next(QStringLiteral("uidtest"), nNow), QStringLiteral("uidtest1800000001"));
    EXPECT_EQ(SendUid::Next(QStringLiteral("uidtest"), nNow - 5), QStringLiteral("uidtest1800000002"))
        << "a clock set back does not repeat a UID";
    EXPECT_EQ(SendUid::Next(QStringLiteral("uidtest"), nNow + 10), QStringLiteral("uidtest1800000010"));
    EXPECT_EQ(SendUid::Next(QStringLiteral("uidother"), nNow), QStringLiteral("uidother1800000000"));
}

TEST(SendOrder, EachProcedureGetsItsValuesInItsOrder)
{
    // The action is left at its default, which selects the procedure for a new message; the later
    // parts change only the action and reuse the rest.
    TOfflineMessageSendOrder order;
    order.sCtrlID = QStringLiteral("7526");
    order.sHistID = QStringLiteral("7526");
    order.sAgenteCod = QStringLiteral("7501");
    order.nSupervisorCod = 9;
    order.nEmpresaCod = 1;
    order.sUID = QStringLiteral("75011800000000");
    order.sSubjectOriginal = QStringLiteral("d'Ávila \\' fim");
    order.sAttachmentListID = QStringLiteral("7501, 7503");
    order.nQueue = 2;
    order.nSubClassification = 12;
    order.vFiles = {{QStringLiteral("a.pdf"), QStringLiteral("/tmp/a.pdf"), 3}};

    const QList<QVariant> vNew = SendOrder::ParamsOf(order);
    EXPECT_EQ(SendOrder::ProcedureOf(order), QStringLiteral("spMensageriaWriter_v2"));
    // The values are bound by position, so their number and places are the contract with the
    // procedure. One value too many or too few would shift all those after it.
    ASSERT_EQ(vNew.size(), 22);
    EXPECT_EQ(vNew.at(0).toString(), QStringLiteral("7501"));
    EXPECT_EQ(vNew.at(1).toInt(), 9);
    EXPECT_EQ(vNew.at(6).toString(), order.sUID);
    EXPECT_EQ(vNew.at(7).toInt(), 1) << "always e-mail";
    EXPECT_EQ(vNew.at(16).toString(), order.sSubjectOriginal) << "bound as typed, never quoted into the text";
    EXPECT_FALSE(vNew.at(13).toString().isNull()) << "an empty Bcc goes as an empty text, not NULL";
    EXPECT_EQ(vNew.at(18).toInt(), 1);
    // The queue, 2, goes at index 19 here; it is expected at 17 for a reply and at 18 for a
    // forward, so the three lists cannot share fixed indexes.
    EXPECT_EQ(vNew.at(19).toInt(), 2);
    EXPECT_EQ(vNew.at(21).toInt(), 12);

    order.tAction = OFFLINEMESSAGE_ACTION_REPLY;
    const QList<QVariant> vReply = SendOrder::ParamsOf(order);
    EXPECT_EQ(SendOrder::ProcedureOf(order), QStringLiteral("spMensageriaResponse"));
    ASSERT_EQ(vReply.size(), 20);
    EXPECT_EQ(vReply.at(0).toString(), QStringLiteral("7526"));
    EXPECT_EQ(vReply.at(4).toString(), order.sUID);
    EXPECT_EQ(vReply.at(16).toInt(), 1);
    EXPECT_EQ(vReply.at(17).toInt(), 2);

    order.tAction = OFFLINEMESSAGE_ACTION_FORWARD;
    const QList<QVariant> vForward = SendOrder::ParamsOf(order);
    EXPECT_EQ(SendOrder::ProcedureOf(order), QStringLiteral("spMensageriaForward"));
    ASSERT_EQ(vForward.size(), 21);
    EXPECT_EQ(vForward.at(17).toString(), QStringLiteral("7501, 7503"));
    EXPECT_EQ(vForward.at(18).toInt(), 2);

    // The explicit length keeps the NUL: without it the array would end after "%PDF" with 4 bytes
    // instead of the 5 expected below.
    const QList<QVariant> vFile = SendOrder::AttachmentParams(order, QStringLiteral("application/pdf"),
                                                              QStringLiteral("a'b;c.pdf"), QByteArray("%PDF\0", 5));
    ASSERT_EQ(vFile.size(), 6);
    EXPECT_EQ(vFile.at(2).toString(), order.sUID);
    EXPECT_EQ(vFile.at(5).typeId(), QMetaType::QByteArray) << "the content goes as a blob";
    EXPECT_EQ(vFile.at(5).toByteArray().size(), 5);
    EXPECT_FALSE(SendOrder::AttachmentParams(order, QString(), QString(), QByteArray()).at(5).toByteArray().isNull())
        << "an empty file is stored empty, not NULL";
}

TEST(ComposeCheck, SendChecksInItsOrderAndNamesTheControl)
{
    using namespace untOfflineMessageSendTexts;
    // A message that passes every check, with no Bcc. Each case below spoils a copy of it, so a
    // refusal can come only from the change made there.
    const TOfflineMessageComposed full{QStringLiteral("Fila"), QStringLiteral("SAC"), QStringLiteral("a@b.example"),
                                       QStringLiteral("c@d.example"), QString(), QStringLiteral("Assunto"),
                                       QString(), QStringLiteral("Classe"), QStringLiteral("Sub")};
    const TComposeCheck ok = CheckComposed(full);
    // A null message means that nothing was refused; the parsed To and Cc lists come back with it.
    EXPECT_EQ(ok.message, nullptr);
    EXPECT_EQ(ok.vTo, QStringList{QStringLiteral("a@b.example")});
    EXPECT_EQ(ok.vCc, QStringList{QStringLiteral("c@d.example")});

    // One spoiled message and the first complaint expected. Several rows break two fields at once,
    // such as queue and sender, to show which check comes first.
    struct Case {
        std::function<void(TOfflineMessageComposed &)> change;
        TComposeField tField;
        const TTextTriple *message;
    };
    // "undisclosed:;" is a valid field for AddressList but names nobody, so To needs at least one
    // address on top of a field that parses. Bcc may be empty but not malformed.
    const Case vCases[] = {
        {[](auto &c) { c.sQueue.clear(); c.sFrom.clear(); }, TComposeField::Queue, &MSG_8024},
        {[](auto &c) { c.sFrom = QStringLiteral("  "); c.sDest1.clear(); }, TComposeField::From, &MSG_8025},
        {[](auto &c) { c.sDest1.clear(); c.sSubject.clear(); }, TComposeField::To, &MSG_8004},
        {[](auto &c) { c.sDest1 = QStringLiteral("a@b.c\r\nBcc: x@y.z"); }, TComposeField::To, &MSG_8004},
        {[](auto &c) { c.sDest1 = QStringLiteral("undisclosed:;"); }, TComposeField::To, &MSG_8004},
        {[](auto &c) { c.sDest2 = QStringLiteral("\"a,b\"@c.d"); }, TComposeField::Cc, &MSG_8004},
        {[](auto &c) { c.sDest3 = QStringLiteral("x"); c.sSubject.clear(); }, TComposeField::Bcc, &MSG_8004},
        {[](auto &c) { c.sSubject = QStringLiteral(" "); c.sClassification.clear(); }, TComposeField::Subject, &MSG_8005},
        {[](auto &c) { c.sClassification.clear(); c.sSubClassification.clear(); }, TComposeField::Classification,
         &MSG_8026},
        {[](auto &c) { c.sSubClassification.clear(); }, TComposeField::SubClassification, &MSG_8027},
    };
    for (const Case &c : vCases) {
        TOfflineMessageComposed composed = full;
        c.change(composed);
        const TComposeCheck check = CheckComposed(composed);
        EXPECT_EQ(check.tField, c.tField);
        // Pointers are compared, so the check must return that very text entry, whatever its
        // wording in each language.
        EXPECT_EQ(check.message, c.message);
    }
    // Each control character turns into one space: CR and LF give the two before "Bcc", NUL and
    // tab the two before the quote. Quotes and backslashes stay as typed.
    EXPECT_EQ(HeaderSafeSubject(QStringLiteral("a\r\nBcc: x") + QChar(0) + QStringLiteral("\t\"q\" \\")),
              QStringLiteral("a  Bcc: x  \"q\" \\"));
}

} // namespace
