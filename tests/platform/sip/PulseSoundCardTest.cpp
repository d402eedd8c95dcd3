#include "platform/sip/linphone/PulseSoundCard.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <mediastreamer2/msfactory.h>
#include <mediastreamer2/msfilter.h>
#include <mediastreamer2/mssndcard.h>
#include <mediastreamer2/msticker.h>

#include <gtest/gtest.h>

namespace {

// Passes the microphone's sound on to the speaker and counts its bytes.
void CountAndPass(MSFilter *filter)
{
    while (mblk_t *block = ms_queue_get(filter->inputs[0])) {
        static_cast<std::atomic<size_t> *>(filter->data)->fetch_add(msgdsize(block));
        ms_queue_put(filter->outputs[0], block);
    }
}

MSFilterDesc counterDesc = {MS_FILTER_PLUGIN_ID, "TestCounter", "Counts bytes", MS_FILTER_OTHER, nullptr, 1, 1,
                            nullptr, nullptr, CountAndPass, nullptr, nullptr, nullptr, 0};

// The calls' PulseAudio cards in a media factory of their own, on the
// development platform's sound server (PULSE_SERVER): its null output and
// null input.
class PulseSoundCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        factory = ms_factory_new_with_voip();
        PulseSoundCard::Install(factory);
        for (const bctbx_list_t *entry = ms_snd_card_manager_get_list(ms_factory_get_snd_card_manager(factory)); entry;
             entry = entry->next) {
            auto *card = static_cast<MSSndCard *>(entry->data);
            if (std::strcmp(ms_snd_card_get_driver_type(card), "PulseAudio") != 0)
                continue;
            if (ms_snd_card_get_capabilities(card) & MS_SND_CARD_CAP_CAPTURE)
                microphone = card;
            if (ms_snd_card_get_capabilities(card) & MS_SND_CARD_CAP_PLAYBACK)
                speaker = card;
        }
        ASSERT_TRUE(microphone && speaker) << "no sound server: start the development platform and export PULSE_SERVER";
    }

    void TearDown() override { ms_factory_destroy(factory); }

    // One call's sound, microphone to speaker on a ticker of its own, from
    // the microphone's first sound for a moment more: the bytes it gave (none
    // when no sound came within a bound).
    size_t Call(std::chrono::milliseconds more)
    {
        std::atomic<size_t> bytes{0};
        MSFilter *reader = ms_snd_card_create_reader(microphone);
        MSFilter *counter = ms_factory_create_filter_from_desc(factory, &counterDesc);
        counter->data = &bytes;
        MSFilter *writer = ms_snd_card_create_writer(speaker);
        ms_filter_link(reader, 0, counter, 0);
        ms_filter_link(counter, 0, writer, 0);
        MSTicker *ticker = ms_ticker_new();
        ms_ticker_attach(ticker, reader);
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (bytes == 0 && std::chrono::steady_clock::now() < bound)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(more);
        ms_ticker_detach(ticker, reader);
        ms_ticker_destroy(ticker);
        ms_filter_unlink(reader, 0, counter, 0);
        ms_filter_unlink(counter, 0, writer, 0);
        ms_filter_destroy(reader);
        counter->data = nullptr;
        ms_filter_destroy(counter);
        ms_filter_destroy(writer);
        return bytes;
    }

    MSFactory *factory = nullptr;
    MSSndCard *microphone = nullptr;
    MSSndCard *speaker = nullptr;
};

// The cards keep the names the server gives its devices, so the devices an
// agent chose are found again, and no card of the engine's own stays behind.
TEST_F(PulseSoundCardTest, TheServersDevicesAreTheCallsCardsUnderTheirOwnNames)
{
    EXPECT_EQ(ms_snd_card_get_string_id(microphone), std::string("PulseAudio Unknown: Null Input"));
    EXPECT_EQ(ms_snd_card_get_string_id(speaker), std::string("PulseAudio Unknown: Null Output"));
    MSFilter *reader = ms_snd_card_create_reader(microphone);
    EXPECT_STRNE(reader->desc->name, "MSPulseRead");
    ms_filter_destroy(reader);
    EXPECT_GT(Call(std::chrono::milliseconds(0)), 0u);
}

// Calls start and end on several threads at once, as the streams of a
// consultation do, while each stream's sound moves on its ticker's thread and
// the server's answers on the link's own: every stream carries sound and the
// process survives (the engine's own cards abort it now and then, freeing a
// closed stream's queued sound off the link's lock).
TEST_F(PulseSoundCardTest, CallsStartAndEndOnManyThreadsAtOnce)
{
    constexpr int Threads = 4;
    constexpr int CallsEach = 25;
    std::vector<std::thread> threads;
    std::atomic<int> silent{0};
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            for (int call = 0; call < CallsEach; ++call)
                if (Call(std::chrono::milliseconds(10 * ((call + t) % 5))) == 0)
                    ++silent;
        });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(silent.load(), 0);
}

} // namespace
