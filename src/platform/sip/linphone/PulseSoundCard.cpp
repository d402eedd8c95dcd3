/*
 * Offers PulseAudio's devices to mediastreamer2 as sound cards, in place of the engine's own cards
 * of that driver. Install registers cardDesc, whose Detect lists the server's devices and adds a
 * card for each output and each unpaired input. A card makes a reader or writer filter, and the
 * filter's data owns the stream: start opens it, each move carries sound between stream and filter
 * queue, stop closes it. Both filters share one method table, so shared code tells them apart by
 * their descriptor.
 */
#include "platform/sip/linphone/PulseSoundCard.h"

#include "platform/sip/linphone/PulseConnection.h"
#include "platform/sip/linphone/PulseStream.h"

#include <cstring>
#include <string>

#include <mediastreamer2/msfactory.h>
#include <mediastreamer2/msfilter.h>
#include <mediastreamer2/mssndcard.h>
#include <mediastreamer2/msticker.h>

namespace {

// LinphoneUserAgentSound.cpp compares driver names with this same text, so the two must stay
// alike.
constexpr const char *DriverName = "PulseAudio";
// The playback keeps at most this much sound waiting, and drops the excess
// over this interval, so a call's sound does not drift behind.
constexpr uint32_t PlaybackQueueMs = 40;
constexpr uint32_t PlaybackDropIntervalMs = 5000;

// An empty name means the card lacks that direction; AddCard derives the capabilities from it.
struct CardDevices
{
    std::string sink;
    std::string source;
};

// The microphone's state. samples is the running total since the stream was opened, from which
// clock learns the card's time.
struct Reader
{
    PulseStream stream;
    MSTickerSynchronizer *clock = ms_ticker_synchronizer_new();
    uint64_t samples = 0;

    explicit Reader(std::string source) : stream(PulseStream::Direction::Record, std::move(source)) {}
    ~Reader() { ms_ticker_synchronizer_destroy(clock); }
};

struct Writer
{
    PulseStream stream;
    MSFlowControlledBufferizer queue{};

    Writer(MSFilter *filter, std::string sink) : stream(PulseStream::Direction::Playback, std::move(sink))
    {
        // The queue needs rate and channels to turn milliseconds into data: 40 ms at 8000 Hz are
        // 320 samples a channel. SetRate and SetChannels keep it in step when the stream's format
        // changes.
        ms_flow_controlled_bufferizer_init(&queue, filter, stream.Rate(), stream.Channels());
        ms_flow_controlled_bufferizer_set_max_size_ms(&queue, PlaybackQueueMs);
        ms_flow_controlled_bufferizer_set_flow_control_interval_ms(&queue, PlaybackDropIntervalMs);
    }
    ~Writer() { ms_flow_controlled_bufferizer_uninit(&queue); }
};

// The filters' state is made when the card names its device.
void NoState(MSFilter *)
{
}

PulseStream &StreamOf(MSFilter *filter);

int SetRate(MSFilter *filter, void *value)
{
    const int rate = *static_cast<int *>(value);
    // The stream goes first, as it may refuse; the queue then keeps the old rate too.
    if (!StreamOf(filter).SetRate(rate))
        return -1;
    // A filter without outputs is the speaker's, and just then is data a Writer with a queue to
    // adjust.
    if (filter->desc->noutputs == 0)
        ms_flow_controlled_bufferizer_set_samplerate(&static_cast<Writer *>(filter->data)->queue, rate);
    return 0;
}

int GetRate(MSFilter *filter, void *value)
{
    *static_cast<int *>(value) = StreamOf(filter).Rate();
    return 0;
}

int SetChannels(MSFilter *filter, void *value)
{
    const int channels = *static_cast<int *>(value);
    if (!StreamOf(filter).SetChannels(channels))
        return -1;
    if (filter->desc->noutputs == 0)
        ms_flow_controlled_bufferizer_set_nchannels(&static_cast<Writer *>(filter->data)->queue, channels);
    return 0;
}

int GetChannels(MSFilter *filter, void *value)
{
    *static_cast<int *>(value) = StreamOf(filter).Channels();
    return 0;
}

MSFilterMethod formatMethods[] = {{MS_FILTER_SET_SAMPLE_RATE, SetRate},
                                  {MS_FILTER_GET_SAMPLE_RATE, GetRate},
                                  {MS_FILTER_SET_NCHANNELS, SetChannels},
                                  {MS_FILTER_GET_NCHANNELS, GetChannels},
                                  {0, nullptr}};

// The ticker follows the card's clock while the stream is open.
void ReaderStart(MSFilter *filter)
{
    auto *reader = static_cast<Reader *>(filter->data);
    // On failure the ticker's clock is left alone and ReaderMove does nothing, so the graph runs
    // on without a microphone.
    if (!reader->stream.Open()) {
        ms_error("%s: the microphone's stream could not be opened", DriverName);
        return;
    }
    reader->samples = 0;
    ms_ticker_set_synchronizer(filter->ticker, reader->clock);
}

void ReaderMove(MSFilter *filter)
{
    auto *reader = static_cast<Reader *>(filter->data);
    if (!reader->stream.IsOpen())
        return;
    reader->samples += reader->stream.Read(filter->outputs[0]);
    // Takes the total, not the increment: 16000 samples at 8000 Hz say that two seconds have
    // passed.
    ms_ticker_synchronizer_update(reader->clock, reader->samples, static_cast<unsigned>(reader->stream.Rate()));
}

void ReaderStop(MSFilter *filter)
{
    auto *reader = static_cast<Reader *>(filter->data);
    // Asked before Close, because an open stream shows that ReaderStart put the clock on the
    // ticker. It is taken off here since ReaderFree destroys it.
    if (reader->stream.IsOpen())
        ms_ticker_set_synchronizer(filter->ticker, nullptr);
    reader->stream.Close();
}

void ReaderFree(MSFilter *filter)
{
    delete static_cast<Reader *>(filter->data);
}

void WriterStart(MSFilter *filter)
{
    if (!static_cast<Writer *>(filter->data)->stream.Open())
        ms_error("%s: the speaker's stream could not be opened", DriverName);
}

void WriterMove(MSFilter *filter)
{
    auto *writer = static_cast<Writer *>(filter->data);
    if (!writer->stream.IsOpen()) {
        // Blocks keep arriving without a stream and would pile up if they were not thrown away.
        ms_queue_flush(filter->inputs[0]);
        return;
    }
    ms_flow_controlled_bufferizer_put_from_queue(&writer->queue, filter->inputs[0]);
    // The cast holds because an MSFlowControlledBufferizer begins with an MSBufferizer.
    writer->stream.Write(reinterpret_cast<MSBufferizer *>(&writer->queue));
}

void WriterStop(MSFilter *filter)
{
    static_cast<Writer *>(filter->data)->stream.Close();
}

void WriterFree(MSFilter *filter)
{
    delete static_cast<Writer *>(filter->data);
}

MSFilterDesc readerDesc = {MS_FILTER_PLUGIN_ID, "KytPulseRead", "Microphone over PulseAudio", MS_FILTER_OTHER,
                           nullptr, 0, 1, NoState, ReaderStart, ReaderMove, ReaderStop, ReaderFree,
                           formatMethods, 0};

MSFilterDesc writerDesc = {MS_FILTER_PLUGIN_ID, "KytPulseWrite", "Speaker over PulseAudio", MS_FILTER_OTHER,
                           nullptr, 1, 0, NoState, WriterStart, WriterMove, WriterStop, WriterFree,
                           formatMethods, 0};

PulseStream &StreamOf(MSFilter *filter)
{
    return filter->desc == &readerDesc ? static_cast<Reader *>(filter->data)->stream
                                       : static_cast<Writer *>(filter->data)->stream;
}

MSFilter *CreateReader(MSSndCard *card)
{
    MSFilter *filter = ms_factory_create_filter_from_desc(ms_snd_card_get_factory(card), &readerDesc);
    // Fills the data NoState left alone, before the filter's methods can run. The device name is
    // copied, so the filter does not depend on the card's data later.
    filter->data = new Reader(static_cast<CardDevices *>(card->data)->source);
    return filter;
}

MSFilter *CreateWriter(MSSndCard *card)
{
    MSFilter *filter = ms_factory_create_filter_from_desc(ms_snd_card_get_factory(card), &writerDesc);
    filter->data = new Writer(filter, static_cast<CardDevices *>(card->data)->sink);
    return filter;
}

// Runs inside ms_snd_card_new, so AddCard can write to data straight afterwards.
void InitCard(MSSndCard *card)
{
    card->data = new CardDevices;
}

void FreeCard(MSSndCard *card)
{
    delete static_cast<CardDevices *>(card->data);
}

void Detect(MSSndCardManager *manager);

void Unload(MSSndCardManager *)
{
    PulseConnection::Release();
}

MSSndCardDesc cardDesc = [] {
    MSSndCardDesc desc{};
    desc.driver_type = DriverName;
    desc.detect = Detect;
    desc.init = InitCard;
    desc.create_reader = CreateReader;
    desc.create_writer = CreateWriter;
    desc.uninit = FreeCard;
    desc.unload = Unload;
    return desc;
}();

void AddCard(MSSndCardManager *manager, const std::string &name, const CardDevices &devices)
{
    MSSndCard *card = ms_snd_card_new(&cardDesc);
    // Copied with the library's allocator, since the card frees its name with it.
    card->name = ms_strdup(name.c_str());
    *static_cast<CardDevices *>(card->data) = devices;
    card->capabilities = (devices.sink.empty() ? 0u : MS_SND_CARD_CAP_PLAYBACK)
                         | (devices.source.empty() ? 0u : MS_SND_CARD_CAP_CAPTURE);
    ms_snd_card_manager_add_card(manager, card);
}

// An output and an input of one description are one card that plays and records.
void Detect(MSSndCardManager *manager)
{
    const std::shared_ptr<PulseConnection> connection = PulseConnection::Current();
    if (!connection)
        return;
    // Inputs are struck off as they are paired. Outputs A and B with inputs A and C give three
    // cards: A for both directions, B for playback, C for capture.
    std::vector<PulseConnection::Device> sources = connection->Sources();
    for (const PulseConnection::Device &sink : connection->Sinks()) {
        CardDevices devices{sink.name, {}};
        for (auto source = sources.begin(); source != sources.end(); ++source) {
            if (source->description == sink.description) {
                devices.source = source->name;
                sources.erase(source);
                // erase has made the iterator invalid, so the loop must end here; a second input
                // of the same description is left for the next match.
                break;
            }
        }
        AddCard(manager, sink.description, devices);
    }
    for (const PulseConnection::Device &source : sources)
        AddCard(manager, source.description, {{}, source.name});
}

} // namespace

namespace PulseSoundCard {

void Install(MSFactory *factory)
{
    MSSndCardManager *manager = ms_factory_get_snd_card_manager(factory);
    for (bctbx_list_t *entry = manager->descs; entry;) {
        auto *desc = static_cast<MSSndCardDesc *>(entry->data);
        // Read on before unregistering, which frees this entry.
        entry = entry->next;
        if (desc == &cardDesc || std::strcmp(desc->driver_type, DriverName) != 0)
            continue;
        // The engine's cards go first: a reading keeps a card it had under the
        // same name, and the engine's card would keep its own link.
        for (bctbx_list_t *card = manager->cards; card;) {
            auto *found = static_cast<MSSndCard *>(card->data);
            card = card->next;
            if (found->desc == desc) {
                // Takes the card off the list, then drops the reference the list held.
                manager->cards = bctbx_list_remove(manager->cards, found);
                ms_snd_card_unref(found);
            }
        }
        if (desc->unload)
            desc->unload(manager);
        ms_snd_card_manager_unregister_desc(manager, desc);
    }
    // Comes last, so the cards of the same driver name are gone before cardDesc adds its own.
    ms_snd_card_manager_register_desc(manager, &cardDesc);
}

} // namespace PulseSoundCard
