// The status text of a colleague's extension from its status record.

#include "core/records/Variables.h"
#include "telephony/status/ExtensionStatus.h"

#include <gtest/gtest.h>

namespace {

// Ignores whether Store accepted the record, so the text also covers an empty value, whose reading
// stays empty and gives "Deslogado".
QString StatusOf(const char *sValue)
{
    TExtensionReading reading;
    ExtensionStatus::Store(reading, QByteArray(sValue));
    return ExtensionStatus::StatusText(reading);
}

TEST(ExtensionStatusTest, StatusTextsFollowTheAgentAndSipIds)
{
    nLanguage = 0;
    struct Case {
        const char *sValue;
        QString sStatus;
    };
    // The agent id picks the state and the SIP id refines it: 1 with 9 is "Chamando", 3 with 5 is
    // "Pausa / Discando", and 10 with 1 is just "Pausa". A record without an agent id is unknown,
    // while one whose id is not a number counts as logged off. In the two-object records "x"
    // replaces position 0: that is "a" in the first, but the agent id itself in the second, which
    // therefore becomes unknown.
    const Case vCases[] = {
        {"", "Deslogado"}, // no field in the hash
        {R"({"temporeal_agent_event_id":1,"temporeal_sip_event_id":9})", "Chamando"},
        {R"({"temporeal_agent_event_id":"1","temporeal_sip_event_id":"9"})", "Chamando"},
        {R"({"temporeal_agent_event_id":1})", "Disponível"},
        {R"({"temporeal_agent_event_id":4,"temporeal_sip_event_id":3})", "Ramal Reconectando"},
        {R"({"temporeal_agent_event_id":3,"temporeal_sip_event_id":5})", "Pausa / Discando"},
        {R"({"temporeal_agent_event_id":10,"temporeal_sip_event_id":1})", "Pausa"},
        {R"({"temporeal_agent_event_id":2,"temporeal_sip_event_id":1})", "Deslogado"},
        {R"({"temporeal_agent_event_id":6,"temporeal_sip_event_id":1})", "Desconhecido"},
        {R"({"temporeal_sip_event_id":1})", "Desconhecido"},
        {R"({"temporeal_agent_event_id":"x","temporeal_sip_event_id":"y"})", "Deslogado"},
        // The second object writes over the first from position 0 only.
        {R"({"a":0,"b":0,"temporeal_agent_event_id":1,"temporeal_sip_event_id":4},{"x":1})", "Em Atendimento"},
        {R"({"temporeal_agent_event_id":1,"temporeal_sip_event_id":4},{"x":1})", "Desconhecido"},
        {"{\"name\":\"Jos\xc3\xa9\",\"temporeal_agent_event_id\":1,\"temporeal_sip_event_id\":10}", "Pós Atendimento"},
    };
    for (const Case &c : vCases)
        EXPECT_EQ(StatusOf(c.sValue), c.sStatus) << c.sValue;
}

TEST(ExtensionStatusTest, ARecordThatIsNotAListOfObjectsIsRefused)
{
    // Plain text, a lone string, bare numbers, a number after a valid object and an object cut
    // short. One good object does not save the record.
    for (const char *sValue : {"not json", R"("text")", "1,2", R"({"a":1},3)", R"({"a":)"}) {
        TExtensionReading reading;
        EXPECT_FALSE(ExtensionStatus::Store(reading, sValue)) << sValue;
    }
    TExtensionReading reading;
    // Pairs keep the order of the record, "b" before "a", and numbers are stored as text.
    EXPECT_TRUE(ExtensionStatus::Store(reading, R"({"b":"2","a":1.5})"));
    EXPECT_EQ(reading[0].sName, QStringLiteral("b"));
    EXPECT_EQ(reading[0].sValue, QStringLiteral("2"));
    EXPECT_EQ(reading[1].sValue, QStringLiteral("1.5"));
}

TEST(ExtensionStatusTest, ListImagesFollowTheStatusWords)
{
    // The words are matched in the current language, so the Portuguese "Disponível" finds no image
    // here and gives -1. In "Pause / In Service" the service part wins over the pause.
    nLanguage = 1;
    EXPECT_EQ(ExtensionStatusImage(QStringLiteral("Offline")), EXTEN_IMAGE_OFFLINE);
    EXPECT_EQ(ExtensionStatusImage(QStringLiteral("Ringing")), EXTEN_IMAGE_IN_SERVICE);
    EXPECT_EQ(ExtensionStatusImage(QStringLiteral("Pause / In Service")), EXTEN_IMAGE_IN_SERVICE);
    EXPECT_EQ(ExtensionStatusImage(QStringLiteral("Pause")), EXTEN_IMAGE_PAUSE);
    EXPECT_EQ(ExtensionStatusImage(QStringLiteral("Available")), EXTEN_IMAGE_AVAILABLE);
    EXPECT_EQ(ExtensionStatusImage(QStringLiteral("Disponível")), -1);
    // The language is a global that outlives this test, so it is put back.
    nLanguage = 0;
}

} // namespace
