// What an appointment view shows of a list row, the defaults of a new
// appointment, and the check of what Save stores.
#include "core/records/Variables.h"
#include "crm/datebook/views/AppointmentForm.h"
#include "crm/datebook/views/AppointmentValues.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "crm/datebook/list/DatebookRows.h"

#include <gtest/gtest.h>

namespace {

using namespace DatebookRows;
namespace T = untAppointmentViewTexts;

// Checks three conversions: a list row's text cells into typed values, a requested start hour into
// a time span, and a filled form into the appointment to store. Row() and Form() each build a
// fresh valid baseline on every call, and the tests then overwrite just the cells or fields they
// are about, so a wrong result points at that change. The conversions take the agent code, the
// limits and the current time as arguments, so no login or clock has to be set up. The tests share
// nothing but the constant limits and can run in any order.
const AppointmentValues::TAgeLimits limits{60, 120, 180, 240, 300};

// An active appointment that agent 2 made in the own agenda, from 10:00 to 10:30. Changing a cell
// here shifts the baseline of each test that starts from a row.
QStringList Row()
{
    // Sized to the full column count, so a column can be set by its index and the cells not named
    // below stay empty.
    QStringList vRow(nColumns);
    vRow[COL_ID] = QStringLiteral("42");
    vRow[COL_ACTIVE] = QStringLiteral("Y");
    // The day goes through DayText, so the row carries the same day text that the reading side has
    // to parse.
    vRow[COL_DATA] = DayText(QDate(2026, 12, 15));
    vRow[COL_HORAINICIO] = QStringLiteral("10:00:00");
    vRow[COL_HORATERMINO] = QStringLiteral("10:30:00");
    vRow[COL_AGENT] = QStringLiteral("2");
    vRow[COL_CRIADO_POR] = QStringLiteral("2");
    vRow[COL_QUEUE] = QStringLiteral("7");
    return vRow;
}

// The motive cell counts once the row is inactive: 1 gives INACTIVE, 3 gives ANTICIPATED, and 2 or
// an empty motive gives CANCELED. An empty notify cell becomes 3, while an explicit "0" stays 0,
// so empty and zero must not be merged.
TEST(AppointmentValuesTest, StateTimesAndNotifyOfAListRow)
{
    struct Case {
        const char *sActive, *sMotivo, *sStart, *sEnd, *sAvisar;
        TCRM_Datebook_SchedState_OPT tState;
        bool bAllDay;
        int nNotify;
    };
    // The whole day is recognised by its hours alone, 00:00 to 23:59, with or without seconds. An
    // end of 23:58 already makes it an ordinary appointment.
    const Case cases[] = {
        {"Y", "", "10:00:00", "10:30:00", "", CRM_DATEBOOK_SCHED_STATE_ACTIVE, false, 3},
        {"N", "1", "00:00:00", "23:59:00", "0", CRM_DATEBOOK_SCHED_STATE_INACTIVE, true, 0},
        {"N", "3", "00:00", "23:59", "5", CRM_DATEBOOK_SCHED_STATE_ANTICIPATED, true, 5},
        {"N", "2", "00:00:00", "23:58:00", "2", CRM_DATEBOOK_SCHED_STATE_CANCELED, false, 2},
        {"N", "", "09:00:00", "10:00:00", "1", CRM_DATEBOOK_SCHED_STATE_CANCELED, false, 1},
    };
    for (const Case &c : cases) {
        QStringList vRow = Row();
        vRow[COL_ACTIVE] = QString::fromLatin1(c.sActive);
        vRow[COL_MOTIVO] = QString::fromLatin1(c.sMotivo);
        vRow[COL_HORAINICIO] = QString::fromLatin1(c.sStart);
        vRow[COL_HORATERMINO] = QString::fromLatin1(c.sEnd);
        vRow[COL_AVISAR] = QString::fromLatin1(c.sAvisar);
        const TAppointmentValues v = AppointmentValues::FromListRow(vRow, QStringLiteral("2"), limits);
        EXPECT_EQ(v.tState, c.tState) << c.sActive << c.sMotivo;
        EXPECT_EQ(v.bAllDay, c.bAllDay) << c.sStart << "-" << c.sEnd;
        EXPECT_EQ(v.nNotify, c.nNotify) << c.sAvisar;
    }
    const TAppointmentValues v = AppointmentValues::FromListRow(Row(), QStringLiteral("2"), limits);
    EXPECT_EQ(v.tDate, QDate(2026, 12, 15));
    EXPECT_EQ(v.tStart, QTime(10, 0));
    EXPECT_EQ(v.nQueue, 7);
}

// Agent 2 looks at rows of other agents. A private row both owned and created by agent 5 is closed
// and masked; making agent 2 its creator is enough to lift both, although the owner is still 5.
TEST(AppointmentValuesTest, OwnershipMaskingAndLock)
{
    QStringList vRow = Row();
    vRow[COL_AGENT] = QStringLiteral("5");
    vRow[COL_CRIADO_POR] = QStringLiteral("5");
    vRow[COL_PUBLICO_PRIVADO] = QStringLiteral("1");
    TAppointmentValues v = AppointmentValues::FromListRow(vRow, QStringLiteral("2"), limits);
    EXPECT_FALSE(v.Editable());
    EXPECT_TRUE(v.Masked());
    // Created by the agent for a colleague: editable and shown.
    vRow[COL_CRIADO_POR] = QStringLiteral("2");
    v = AppointmentValues::FromListRow(vRow, QStringLiteral("2"), limits);
    EXPECT_TRUE(v.Editable());
    EXPECT_FALSE(v.Masked());
    // An agent code that only starts like the own one is another agent's.
    vRow[COL_AGENT] = QStringLiteral("22");
    vRow[COL_CRIADO_POR] = QStringLiteral("22");
    EXPECT_FALSE(AppointmentValues::FromListRow(vRow, QStringLiteral("2"), limits).Editable());
    // v still holds the editable values read before the "22" row, which was checked on a
    // temporary. The lock therefore comes from the state and not from missing rights.
    v.tState = CRM_DATEBOOK_SCHED_STATE_INACTIVE;
    EXPECT_TRUE(v.Locked());
    EXPECT_EQ(AppointmentValues::Stars(QStringLiteral("Sigilo")), QStringLiteral("******"));
}

// The row names both a contact and a lead, and the contact wins. Its info text joins six parts
// with "#": the id, the level (150 lies above 120 and up to 180, so 3), the origin (7 falls back
// to 1), the two flags as stored, and Y for the indication id that is present.
TEST(AppointmentValuesTest, LinkedContactOrLead)
{
    QStringList vRow = Row();
    vRow[COL_CONTACT_ID] = QStringLiteral("0000000012");
    vRow[COL_CONTACT_NAME] = QStringLiteral("Maria");
    vRow[COL_CONTACT_SECOND_NAME] = QStringLiteral("Souza");
    vRow[COL_CONTACT_REGISTERED] = QStringLiteral("150");
    vRow[COL_CONTACT_ORIGIN] = QStringLiteral("7");
    vRow[COL_CONTACT_VISUALIZED] = QStringLiteral("Y");
    vRow[COL_CONTACT_CONTACTED] = QStringLiteral("N");
    vRow[COL_CONTACT_INDICATION] = QStringLiteral("0000000003");
    vRow[COL_LEAD_ID] = QStringLiteral("0000000044");
    vRow[COL_LEAD_NAME] = QStringLiteral("Lead");
    TAppointmentValues v = AppointmentValues::FromListRow(vRow, QStringLiteral("2"), limits);
    EXPECT_TRUE(v.bHasContact);
    EXPECT_FALSE(v.bHasLead);
    EXPECT_EQ(v.sContactShown, QStringLiteral("Maria Souza (0000000012)"));
    EXPECT_EQ(v.sContactInfo, QStringLiteral("0000000012#3#1#Y#N#Y"));

    // No contact name: the lead counts; ids below 1 count as none.
    vRow[COL_CONTACT_NAME].clear();
    vRow[COL_LEAD_TEL_ID] = QStringLiteral("0");
    v = AppointmentValues::FromListRow(vRow, QStringLiteral("2"), limits);
    EXPECT_FALSE(v.bHasContact);
    EXPECT_TRUE(v.bHasLead);
    EXPECT_EQ(v.sLeadShown, QStringLiteral("Lead (0000000044)"));
    EXPECT_TRUE(v.sLeadTelID.isEmpty());
    // The lead's name is still filled in, so the all-zero id alone makes the lead count as none.
    vRow[COL_LEAD_ID] = QStringLiteral("0000000000");
    EXPECT_FALSE(AppointmentValues::FromListRow(vRow, QStringLiteral("2"), limits).bHasLead);
}

// Each limit is the last value of its level: 60 is still level 1 and 61 is level 2, 300 is level 5
// and anything above it level 6. Empty text gives 0, which keeps "no value" apart from a value of
// zero. An empty, zero or too high origin becomes 1.
TEST(AppointmentValuesTest, HotLevelAndOrigin)
{
    using AppointmentValues::HotLevel;
    using AppointmentValues::Origin;
    const std::pair<const char *, const char *> levels[] = {{"", "0"},    {"0", "1"},   {"60", "1"},  {"61", "2"},
                                                            {"240", "4"}, {"300", "5"}, {"301", "6"}};
    for (const auto &[sSeconds, sLevel] : levels)
        EXPECT_EQ(HotLevel(QString::fromLatin1(sSeconds), limits), QString::fromLatin1(sLevel)) << sSeconds;
    const std::pair<const char *, const char *> origins[] = {{"", "1"}, {"0", "1"}, {"2", "2"}, {"4", "4"}, {"5", "1"}};
    for (const auto &[sOrigin, sExpected] : origins)
        EXPECT_EQ(Origin(QString::fromLatin1(sOrigin)), QString::fromLatin1(sExpected)) << sOrigin;
}

TEST(AppointmentValuesTest, StartOfANewAppointment)
{
    // The odd seconds show that a start taken from the current time is cut to the minute: 9:41:30
    // gives 9:41 to 10:41.
    const QTime tNow(9, 41, 30);
    struct Case {
        const char *sStart;
        QTime tStart, tEnd;
        bool bAllDay;
    };
    // "24" is not an hour of the day, so it is treated like an empty start and the current time is
    // used. "0" is a real hour and must not fall into that case.
    const Case cases[] = {{"14", QTime(14, 0), QTime(15, 0), false},
                          {"0", QTime(0, 0), QTime(1, 0), false},
                          {"FULLDAY", QTime(0, 0), QTime(23, 59), true},
                          {"", QTime(9, 41), QTime(10, 41), false},
                          {"24", QTime(9, 41), QTime(10, 41), false},
                          // The hour ends with the day: an appointment has one date.
                          {"22", QTime(22, 0), QTime(23, 0), false},
                          {"23", QTime(23, 0), QTime(23, 59), false}};
    for (const Case &c : cases) {
        TAppointmentValues v;
        AppointmentValues::SetInsertTimes(v, QString::fromLatin1(c.sStart), tNow);
        EXPECT_EQ(v.tStart, c.tStart) << c.sStart;
        EXPECT_EQ(v.tEnd, c.tEnd) << c.sStart;
        EXPECT_EQ(v.bAllDay, c.bAllDay) << c.sStart;
    }
}

// A form that passes the check as it stands. Its end is one minute after its start, the shortest
// span the hour fields can express, so setting the end to 10:00 is enough to have it refused.
TAppointmentForm Form(bool bInsert)
{
    TAppointmentForm form;
    form.bInsert = bInsert;
    form.sSubject = QStringLiteral("Retorno");
    form.nTypeIndex = 1;
    form.sDate = QStringLiteral("15/12/2026");
    form.sStart = QStringLiteral("10:00");
    form.sEnd = QStringLiteral("10:01");
    form.sAgentCod = QStringLiteral("2");
    return form;
}

// Check returns the address of the message to show, so the cases compare pointers and not wording.
// An empty subject has its own message; a missing type, an impossible date and an unreadable hour
// share one; an end at or before the start has a third.
TEST(AppointmentFormTest, RefusalsNameInsertOrUpdate)
{
    struct Case {
        std::function<void(TAppointmentForm &)> change;
        const TTextTriple *insert;
        const TTextTriple *update;
    };
    const Case cases[] = {
        {[](TAppointmentForm &f) { f.sSubject = QStringLiteral("   "); }, &T::MSG_3061, &T::MSG_3062},
        {[](TAppointmentForm &f) { f.nTypeIndex = -1; }, &T::MSG_3023, &T::MSG_3027},
        {[](TAppointmentForm &f) { f.sDate = QStringLiteral("31/02/2026"); }, &T::MSG_3023, &T::MSG_3027},
        {[](TAppointmentForm &f) { f.sStart = QStringLiteral("1:"); }, &T::MSG_3023, &T::MSG_3027},
        {[](TAppointmentForm &f) { f.sEnd = QStringLiteral("24:00"); }, &T::MSG_3023, &T::MSG_3027},
        {[](TAppointmentForm &f) { f.sEnd = QStringLiteral("10:00"); }, &T::MSG_3030, &T::MSG_3031},
        {[](TAppointmentForm &f) { f.sEnd = QStringLiteral("09:59"); }, &T::MSG_3030, &T::MSG_3031},
    };
    // The form is rebuilt for every run because the change alters it, and a leftover fault could
    // trigger another refusal first.
    for (const Case &c : cases)
        for (const bool bInsert : {true, false}) {
            TAppointmentForm form = Form(bInsert);
            c.change(form);
            TDatebookAppointment appointment;
            EXPECT_EQ(AppointmentForm::Check(form, appointment), bInsert ? c.insert : c.update)
                << form.sSubject.toStdString() << form.sDate.toStdString() << form.sEnd.toStdString();
        }
}

TEST(AppointmentFormTest, WhatSaveStores)
{
    TAppointmentForm form = Form(true);
    TDatebookAppointment a;
    // A null result means accepted; only then are the stored fields worth comparing, hence the
    // assertion.
    ASSERT_EQ(AppointmentForm::Check(form, a), nullptr);
    EXPECT_EQ(a.sData, QStringLiteral("2026-12-15"));
    EXPECT_EQ(a.sHoraTermino, QStringLiteral("10:01"));

    // The whole day, whatever the hour fields hold; the lead time only while its box is ticked.
    form.bAllDay = true;
    // An unfinished hour like this is refused for a timed appointment. Here it must pass, because
    // the whole day replaces both hours.
    form.sStart = QStringLiteral("1:");
    form.sEnd.clear();
    form.bPublic = false;
    form.nNotifyIndex = 5;
    form.bContact = true;
    form.sContactID = QStringLiteral(" 0000000012 ");
    // The lead id is filled but its link flag is not set, so no lead may be stored. The blanks
    // around the contact id are trimmed away.
    form.sLeadID = form.sContactID;
    ASSERT_EQ(AppointmentForm::Check(form, a), nullptr);
    EXPECT_EQ(a.sHoraInicio, QStringLiteral("00:00"));
    EXPECT_EQ(a.sHoraTermino, QStringLiteral("23:59"));
    EXPECT_EQ(a.nPublicoPrivado, 1);
    EXPECT_EQ(a.nAvisar, 0);
    EXPECT_TRUE(a.bUseContact);
    EXPECT_EQ(a.sUseContactContactID, QStringLiteral("0000000012"));
    EXPECT_FALSE(a.bUseLead);
    form.bNotify = true;
    ASSERT_EQ(AppointmentForm::Check(form, a), nullptr);
    EXPECT_EQ(a.nAvisar, 5);
    // A link flag without an id links nothing.
    form.sContactID = QStringLiteral("  ");
    // The same appointment object is filled again and still carries the contact link from the
    // previous check, so Check has to reset the flag and not just leave it alone.
    ASSERT_EQ(AppointmentForm::Check(form, a), nullptr);
    EXPECT_FALSE(a.bUseContact);
}

} // namespace

// The day of a list row's day or moment text; each read twice, as the views
// read the same days again and again.
TEST(AppointmentValuesTest, DaysReadFromTheTextsOfARow)
{
    const QDate tDay(2026, 12, 15);
    // A day may have blanks around it or a time after it, and dashes are read day first. Text that
    // is no day, or none at all, gives a null QDate.
    const struct {
        QString sText;
        QDate tExpected;
    } vCases[] = {
        {DayText(tDay), tDay},
        {QStringLiteral("  ") + DayText(tDay) + QStringLiteral(" "), tDay},
        {DayText(tDay) + QStringLiteral(" 23:59:58"), tDay},
        {DayText(tDay.addDays(1)), tDay.addDays(1)},
        {QStringLiteral("16-12-2026"), QDate(2026, 12, 16)},
        {QStringLiteral("ontem"), QDate()},
        {QString(), QDate()},
    };
    // The second pass must give the same answers as the first, for the unreadable texts too.
    for (int nPass = 0; nPass < 2; ++nPass)
        for (const auto &c : vCases) {
            SCOPED_TRACE(c.sText.toStdString());
            EXPECT_EQ(ReadDay(c.sText), c.tExpected);
        }
}
