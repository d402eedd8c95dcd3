/*
 * Checks how stored contact values or a lead become the texts, ids and choices shown in a contact
 * view. The first tests feed single helpers with edge cases, and the later ones run PrepareNew or
 * PrepareExisting whole, where the same helpers' results reappear in the returned display. Both
 * calls also write to the values record passed in, so row totals and filler ids are checked there
 * as well. Descriptions and notes depend on the globals nLanguage and MyCRMParamConf, which tests
 * comparing such texts set before the call.
 */
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "crm/contact_view/build/ContactViewDisplay.h"

#include <gtest/gtest.h>

using namespace ContactViewDisplay;

namespace {

// Ascending upper bounds, each inclusive: 3600 still gives level 1 and 3601 gives level 2. Five
// bounds make levels 1 to 6, the last for anything above 604800.
const std::array<int, 5> vThresholds{3600, 14400, 86400, 259200, 604800};

// Sets the flag together with the lead and leaves the rest of the opening at its defaults, so the
// results of PrepareNew can be traced to the lead alone.
TContactViewOpening FromLead(const TContactLeadData &lead)
{
    TContactViewOpening opening;
    opening.bFromLead = true;
    opening.lead = lead;
    return opening;
}

} // namespace

TEST(ContactViewDisplay, StoredPhonesArePaddedToTheElevenMaskPositions)
{
    // The mask holds two leading digits and then nine. Eight digits get three blanks in front,
    // nine get two, and ten get one blank after the second digit, so the last eight always end at
    // position eleven. Seven digits or an empty text fit no pattern and come back unchanged.
    const std::pair<QString, QString> cases[] = {{QStringLiteral("12345678"), QStringLiteral("   12345678")},
                                                 {QStringLiteral("912345678"), QStringLiteral("  912345678")},
                                                 {QStringLiteral("1112345678"), QStringLiteral("11 12345678")},
                                                 {QStringLiteral("11987654321"), QStringLiteral("11987654321")},
                                                 {QStringLiteral("1234567"), QStringLiteral("1234567")},
                                                 {QString(), QString()}};
    for (const auto &[sStored, sShown] : cases)
        EXPECT_EQ(PadPhone(sStored), sShown) << sStored.toStdString();
}

TEST(ContactViewDisplay, LeadDocumentLengthDecidesKindAndDocument)
{
    EXPECT_EQ(LeadDocument(QStringLiteral("12345678901")).nContactType, 0);
    EXPECT_TRUE(LeadDocument(QStringLiteral("12345678901")).bFirstDocument);
    EXPECT_EQ(LeadDocument(QStringLiteral("12345678000199")).nContactType, 1);
    EXPECT_TRUE(LeadDocument(QStringLiteral("12345678000199")).bFirstDocument);
    // Twelve digits match neither the 11 of a person nor the 14 of a company: the kind falls back
    // to 0 and the number is not taken as the first document.
    EXPECT_EQ(LeadDocument(QStringLiteral("123456789012")).nContactType, 0);
    EXPECT_FALSE(LeadDocument(QStringLiteral("123456789012")).bFirstDocument);
}

TEST(ContactViewDisplay, LeadNamesSplitIntoFirstWordAndTheRest)
{
    struct Case {
        QString sName, sFirst, sSecond;
    };
    // Runs of blanks count as one separator and outer blanks are dropped, so the second part of
    // "Ana Maria  Souza" is "Maria Souza". A name made only of blanks has no word to split off and
    // is returned as it stands in the first part.
    const Case cases[] = {{QStringLiteral("Ana"), QStringLiteral("Ana"), QString()},
                          {QStringLiteral("Ana Maria  Souza"), QStringLiteral("Ana"), QStringLiteral("Maria Souza")},
                          {QStringLiteral("  Ana   Souza "), QStringLiteral("Ana"), QStringLiteral("Souza")},
                          {QStringLiteral("   "), QStringLiteral("   "), QString()},
                          {QString(), QString(), QString()}};
    for (const Case &c : cases) {
        const TNameParts parts = SplitLeadName(c.sName);
        EXPECT_EQ(parts.sFirst, c.sFirst) << c.sName.toStdString();
        EXPECT_EQ(parts.sSecond, c.sSecond) << c.sName.toStdString();
    }
}

TEST(ContactViewDisplay, IndicatorAgeLevelAndIndicationPictures)
{
    // Level 0 is kept for a missing or non-numeric age, so it can't be confused with a very recent
    // one, which starts at level 1.
    EXPECT_EQ(IndicatorAgeLevel(QString(), vThresholds), QStringLiteral("0"));
    EXPECT_EQ(IndicatorAgeLevel(QStringLiteral("abc"), vThresholds), QStringLiteral("0"));
    EXPECT_EQ(IndicatorAgeLevel(QStringLiteral("3600"), vThresholds), QStringLiteral("1"));
    EXPECT_EQ(IndicatorAgeLevel(QStringLiteral("3601"), vThresholds), QStringLiteral("2"));
    EXPECT_EQ(IndicatorAgeLevel(QStringLiteral("604800"), vThresholds), QStringLiteral("5"));
    EXPECT_EQ(IndicatorAgeLevel(QStringLiteral("9999999"), vThresholds), QStringLiteral("6"));

    // The first two numbers choose a picture each, and 7 and 5 have none, giving -1. Each flag
    // picks from a pair: when set, the first two take the lower number (14, 16) but the third
    // takes the higher (19 rather than 18).
    EXPECT_EQ(IndicationStatusImages(3, 2, true, false, true), (std::array<int, 5>{4, 8, 14, 17, 19}));
    EXPECT_EQ(IndicationStatusImages(0, 1, false, true, false), (std::array<int, 5>{1, 9, 15, 16, 18}));
    EXPECT_EQ(IndicationStatusImages(7, 5, false, false, false), (std::array<int, 5>{-1, -1, 15, 17, 18}));
}

TEST(ContactViewDisplay, ALeadFillsTheNewContact)
{
    nLanguage = LANGUAGE_BR;
    TContactLeadData lead;
    lead.sLeadCod = QStringLiteral("77");
    lead.sLeadName = QStringLiteral("Empresa  Boa Vista");
    lead.sLeadDoc01 = QStringLiteral("12345678000199");
    lead.sLeadExternalCod = QStringLiteral("EXT-1");
    lead.sLeadMail = QStringLiteral("a@b.com");
    lead.sLeadHistory = QStringLiteral("called twice");
    // Twelve phones exceed the limit by two. The modulo keeps the last part to one digit, so each
    // number has eleven digits and needs no padding.
    for (int n = 0; n < 12; ++n)
        lead.tLeadPhonesArray << QStringLiteral("1190000000") + QString::number(n % 10);
    TContactsViewValues values;
    QString sLeadInfo;
    const TContactViewDisplay d = PrepareNew(FromLead(lead), values, sLeadInfo);
    EXPECT_EQ(d.nContactType, 1);
    EXPECT_EQ(d.sDoc1, lead.sLeadDoc01);
    EXPECT_TRUE(d.sDoc2.isEmpty());
    EXPECT_EQ(d.sDesc1, QStringLiteral("Empresa"));
    EXPECT_EQ(d.sDesc2, QStringLiteral("Boa Vista"));
    EXPECT_EQ(d.sExtCod, QStringLiteral("EXT-1"));
    // Fields are joined by # and empty ones keep their place: three empty fields stand between 77
    // and EXT-1, so a reader can split by position.
    EXPECT_EQ(sLeadInfo, QStringLiteral("77####EXT-1#called twice"));
    // Labels stay even when their value is empty, and lines end in \r\n.
    EXPECT_EQ(d.sNotes, QStringLiteral("Contato adicionado através de um Lead.\r\n---\r\nCódigo: 77\r\nCampanha: \r\n"
                                       "Mailing: \r\nPedido: \r\nCódigo Externo: EXT-1\r\nHISTÓRICO: called twice"));
    // At most ten lead phones, each as given.
    ASSERT_EQ(d.vPhones.size(), 10);
    EXPECT_EQ(values.nTotalContactPhoneValue, 10);
    EXPECT_EQ(d.vPhones[0].vValues.first(), QStringLiteral("11900000000"));
    // The id -1 marks a row that has no stored record behind it yet.
    EXPECT_EQ(d.vPhones[0].sID, QStringLiteral("-1"));
    EXPECT_EQ(d.vEMails.first().vValues.first(), QStringLiteral("a@b.com"));
}

TEST(ContactViewDisplay, ALeadWithoutPhonesGetsOneEmptyPhoneRow)
{
    TContactsViewValues values;
    QString sLeadInfo;
    // An empty lead still yields one blank row, and the total in values counts it, so the total
    // and the rows on show agree.
    const TContactViewDisplay d = PrepareNew(FromLead({}), values, sLeadInfo);
    ASSERT_EQ(d.vPhones.size(), 1);
    EXPECT_TRUE(d.vPhones.first().vValues.first().isEmpty());
    EXPECT_EQ(values.nTotalContactPhoneValue, 1);
}

TEST(ContactViewDisplay, AStoredContactShowsItsValuesAsText)
{
    nLanguage = LANGUAGE_BR;
    // Starts from default parameter lists, so that no list set by another test supplies the row
    // descriptions expected below.
    MyCRMParamConf = TCRMParamConf{};
    TContactsViewValues values;
    auto &v = values.vContactPersonalValue;
    values.nTotalContactPersonalValue = 1;
    // A phone left from the slot's last contact is not this contact's.
    values.vContactPhoneValue[0] = {QStringLiteral("77"), QStringLiteral("1"), QStringLiteral("11999990000")};
    v[0] = QStringLiteral("0000000042");
    // Not a number, so the contact kind is expected to fall back to 0.
    v[5] = QStringLiteral("x");
    v[11] = QStringLiteral("3");
    v[12] = QString();
    v[61] = QStringLiteral("2001-02-03");
    // Markup, an ampersand and quotes show that the name is escaped before it is put inside the
    // link; v[51] is joined to it after a blank.
    v[50] = QStringLiteral("<b>A & \"B\"</b>");
    v[51] = QStringLiteral("<script>");
    v[52] = QStringLiteral("0000000007");
    v[53] = QString();
    v[54] = QStringLiteral("9");
    v[57] = QStringLiteral("0000000003");
    // Website and LinkedIn stored, no e-mail rows.
    values.nTotalContactInternetGeneralValue = 2;
    // Each row holds id, kind and value. The kind chooses the position in the display, so kinds 0
    // and 2 fill the first and third, and the missing kind 1 leaves -1 in the middle.
    values.vContactInternetGeneralValue[0] = {QStringLiteral("501"), QStringLiteral("0"), QStringLiteral("https://a.example")};
    values.vContactInternetGeneralValue[1] = {QStringLiteral("502"), QStringLiteral("2"), QStringLiteral("in/a")};
    QString sInfo;
    const TContactViewDisplay d = PrepareExisting(values, vThresholds, sInfo);

    EXPECT_EQ(d.nContactType, 0);
    EXPECT_EQ(d.nMaritalStatus, 3);
    EXPECT_FALSE(d.tBirthDate.isValid()) << "an empty stored date stays empty";
    EXPECT_EQ(d.tDoc2DateOfIssue, QDate(2001, 2, 3));
    EXPECT_EQ(d.indicatedBy.sName, QStringLiteral("<a href=\"#indicatedBy\">&lt;b&gt;A &amp; &quot;B&quot;&lt;/b&gt; "
                                                  "&lt;script&gt;</a>"));
    EXPECT_EQ(sInfo, QStringLiteral("0000000007#0#1#N#N#Y"));
    EXPECT_EQ(d.vWebIDs, (std::array<QString, 3>{QStringLiteral("501"), QStringLiteral("-1"), QStringLiteral("502")}));
    EXPECT_EQ(d.vWebValues[0], QStringLiteral("https://a.example"));
    EXPECT_EQ(d.vWebValues[2], QStringLiteral("in/a"));
    // No rows stored: one empty row each with the default description, counted.
    EXPECT_EQ(values.nTotalContactPhoneValue, 1);
    EXPECT_EQ(values.nTotalContactInternetEMailValue, 1);
    EXPECT_EQ(values.MyContactsViewValuesAddress.nTotalContactAddressValue, 1);
    ASSERT_EQ(d.vPhones.size(), 1);
    EXPECT_EQ(d.vPhones[0].sID, QStringLiteral("-1"));
    EXPECT_EQ(d.vPhones[0].sDesc, QStringLiteral("Telefone"));
    // Trimmed before comparing, so a filler of mask blanks would count as empty too.
    EXPECT_EQ(d.vPhones[0].vValues.first().trimmed(), QString());
    // The filler row overwrites the leftover id 77 in the record itself, not just in the display.
    EXPECT_EQ(values.vContactPhoneValue[0][0], QStringLiteral("-1"));
    EXPECT_EQ(d.vEMails[0].sDesc, QStringLiteral("E-Mail"));
    EXPECT_EQ(d.vAddresses[0].sDesc, QStringLiteral("Endereço"));
    // Even a filler address carries all eight values, so code reading them by index finds each
    // one.
    EXPECT_EQ(d.vAddresses[0].vValues.size(), 8);
}

TEST(ContactViewDisplay, RowDescriptionsComeFromTheParameterLists)
{
    nLanguage = LANGUAGE_BR;
    MyCRMParamConf = TCRMParamConf{};
    TCRMParamGeneralConf &phones = MyCRMParamConf.MyCRMParamTelefoneConf;
    phones.nTotalCRMParamGeneral = 2;
    // Two parallel columns, ids first and descriptions second: id 2 is found at index 1 and reads
    // "Comercial".
    phones.vCRMParamGeneral = {{QStringLiteral("1"), QStringLiteral("2")},
                               {QStringLiteral("Celular"), QStringLiteral("Comercial")}};
    TContactsViewValues values;
    values.nTotalContactPersonalValue = 1;
    values.nTotalContactPhoneValue = 2;
    values.vContactPhoneValue[0] = {QStringLiteral("11"), QStringLiteral("2"), QStringLiteral("12345678")};
    // Kind 9 is in no list, so this row gets the default "Telefone" while keeping its own id 12.
    values.vContactPhoneValue[1] = {QStringLiteral("12"), QStringLiteral("9"), QStringLiteral("1112345678")};
    QString sInfo;
    const TContactViewDisplay d = PrepareExisting(values, vThresholds, sInfo);
    ASSERT_EQ(d.vPhones.size(), 2);
    EXPECT_EQ(d.vPhones[0].sDesc, QStringLiteral("Comercial"));
    EXPECT_EQ(d.vPhones[0].vValues.first(), QStringLiteral("   12345678"));
    EXPECT_EQ(d.vPhones[1].sDesc, QStringLiteral("Telefone"));
    EXPECT_EQ(d.vPhones[1].sID, QStringLiteral("12"));
    // The lists are global, so they are put back for the tests that run afterwards.
    MyCRMParamConf = TCRMParamConf{};
}
