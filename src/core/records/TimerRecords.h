#pragma once

#include <array>

// Counters and switches of the main window's timers. Other subsystems arm a
// duty by setting its switch and period; the timers do the counting.

template <typename T>
using TPerChatPosition = std::array<T, 10>;

struct TControlOneSecTimer {
    // A tray balloon is being shown; the timer counts its seconds up to
    // nTrayIconAppTime and then clears the switch.
    bool bTrayIconAppEnabled = false;
    int nTrayIconAppTime = 0;
    int nCountTrayIconApp = 0;

    // Grids that draw images into their cells ask for them to be drawn again
    // once a second while their tab is on screen; the view clears its flag.
    TPerChatPosition<bool> bBuildgrdContactsContactsViewHistoryTickets{};
    TPerChatPosition<bool> bBuildgrdContactsContactsViewContactsLink{};
    TPerChatPosition<bool> bBuildgrdContactsContactsViewContactsLinkSearch{};
    TPerChatPosition<bool> bBuildgrdContactsContactsViewIndications{};
    TPerChatPosition<bool> bBuildgrdContactsContactsViewDatebook{};
    TPerChatPosition<bool> bBuildgrdContactsContactsViewOrders{};
    TPerChatPosition<bool> bBuildgrdContactsContactsViewTickets{};
    bool bBuildgrdLeadsLeadsViewDatebook = false;
    bool bBuildgrdProposalsProposalCreateSelectContactSearch = false;
    TPerChatPosition<bool> bBuildgrdTicketsTicketsViewSelectCustomer{};
    TPerChatPosition<bool> bBuildgrdOfflineMessageViewAttachment{};
    bool bBuildgrdOfflineMessageListAttachment = false;
    bool bBuildgrdOfflineMessageListTimelineAttachment = false;
    TPerChatPosition<bool> bBuildgrdOfflineMessageViewTimelineAttachment{};

    TPerChatPosition<int> nCountBuildgrdContactsContactsViewHistoryTickets{};
    TPerChatPosition<int> nCountBuildgrdContactsContactsViewContactsLink{};
    TPerChatPosition<int> nCountBuildgrdContactsContactsViewContactsLinkSearch{};
    TPerChatPosition<int> nCountBuildgrdContactsContactsViewIndications{};
    TPerChatPosition<int> nCountBuildgrdContactsContactsViewDatebook{};
    TPerChatPosition<int> nCountBuildgrdContactsContactsViewOrders{};
    TPerChatPosition<int> nCountBuildgrdContactsContactsViewTickets{};
    int nCountBuildgrdLeadsLeadsViewDatebook = 0;
    int nCountBuildgrdProposalsProposalCreateSelectContactSearch = 0;
    TPerChatPosition<int> nCountBuildgrdTicketsTicketsViewSelectCustomer{};
    TPerChatPosition<int> nCountBuildgrdOfflineMessageViewAttachment{};
    int nCountBuildgrdOfflineMessageListAttachment = 0;
    int nCountBuildgrdOfflineMessageListTimelineAttachment = 0;
    TPerChatPosition<int> nCountBuildgrdOfflineMessageViewTimelineAttachment{};
};

struct TOneSecTimer {
    TControlOneSecTimer MyControlOneSecTimer;
    // The running pause's duration is counted and shown every second.
    bool bUpdateDurationPauseEnabled = false;
};

struct TControlTimer {
    // Ticks since the last line of each log cadence.
    int nCount5Seconds = 0;
    int nCount10Seconds = 0;
    int nCount30Seconds = 0;
    int nCount1Minute = 0;
    int nCount5Minutes = 0;
    int nCount10Minutes = 0;

    // The login pause's timer and notice run.
    bool bLoginPauseEnabled = false;
    int nCountLoginPause = 0;

    // After a call or chat ends: the pause before the classification
    // time-out, then the time-out that classifies automatically.
    bool bAfterAnswerPauseEnabled = false;
    int nCountAfterAnswerPause = 0;
    bool bLastClassAutoTimeOutEnabled = false;
    int nCountLastClassAutoTimeOut = 0;
    int nLastClassAutoTimeOut = 0;
    TPerChatPosition<bool> bChatAfterAnswerPauseEnabled{};
    TPerChatPosition<int> nCountChatAfterAnswerPause{};
    TPerChatPosition<bool> bChatLastClassAutoTimeOutEnabled{};
    TPerChatPosition<int> nCountChatLastClassAutoTimeOut{};
    TPerChatPosition<int> nChatLastClassAutoTimeOut{};

    // Sub-timers the login arms: the seconds between two runs of each duty.
    int nInvalidAudioDeviceInterval = 0;
    int nGetWSInfoInterval = 0;
    int nDatebookNotificationInterval = 0;
    int nDatebookAutoRefreshInterval = 0;
    int nOfflineMessageAutoRefreshInterval = 0;
    int nContactsAutoRefreshInterval = 0;
    int nLeadsAutoRefreshInterval = 0;
    int nLeadsAutoSLABlockInterval = 0;
    int nCountInvalidAudioDevice = 0;
    int nCountGetWSInfo = 0;
    int nCountDatebookNotification = 0;
    int nCountDatebookAutoRefresh = 0;
    int nCountOfflineMessageAutoRefresh = 0;
    int nCountContactsAutoRefresh = 0;
    int nCountLeadsAutoRefresh = 0;
    int nCountLeadsAutoSLABlock = 0;
    int nCountLeadsAutoDial = 0;

    // Armed by the SIP host: the registration retry after a failed
    // registration, and the keep-alive re-registration period.
    bool bRetryRegisterEnabled = false;
    int nRetryRegisterInterval = 0;
    int nCountRetryRegister = 0;
    bool bKeepAliveEnabled = false;
    int nKeepAliveInterval = 0;
    int nCountKeepAlive = 0;
};

struct TMainTimer {
    TControlTimer MyControlTimer;
};

extern TOneSecTimer MyOneSecTimer;
extern TMainTimer MyMainTimer;
