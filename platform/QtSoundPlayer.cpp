// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtSoundPlayer.h"

#include "AlsaOutput.h"
#include "PulseLibrary.h"
#include "WaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace verbolandia {

namespace {

using Clock = std::chrono::steady_clock;
using Pcm = std::vector<std::int16_t>;

// Every recording is converted to this one format, so one stream serves them
// all. The built-in recordings are made at it.
constexpr int streamRate = 22050;

// What the server keeps queued ahead of the sink for this stream. It is how
// late a new sound can be after its call, and how much of a stopped sound
// still plays.
constexpr std::chrono::milliseconds serverLatency{30};

// The most a waited sound may outlast its own length: room for the server's
// latency and for a loaded machine. It bounds every wait on a server that
// takes the sound and never plays it.
constexpr std::chrono::milliseconds endMargin{500};

// A sound that cannot start this soon after its call (the server is being
// connected and does not answer) is dropped: a cue heard late is worse than
// one not heard.
constexpr std::chrono::milliseconds startLimit{250};

// How long the destructor waits for the connection's thread to end.
constexpr std::chrono::milliseconds quitLimit{500};

Clock::duration Length(const Pcm& pcm)
{
    return std::chrono::microseconds(qint64(pcm.size()) * 1000000 / streamRate);
}

struct Request {
    quint64 generation = 0;
    std::shared_ptr<const Pcm> pcm;
    Clock::time_point cue;
};

// What the two threads share. The caller's thread puts the newest sound in
// the mailbox and signals the request descriptor, which the connection's
// thread watches; that thread reports the newest sound that has ended (played
// out, or given up) and signals the report descriptor, which a wait watches.
// The lock is never held across a call into the sound server's library.
class CSoundLink {
public:
    CSoundLink()
        : requests(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), reports(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
    }
    ~CSoundLink()
    {
        for (int fd : {requests, reports})
            if (fd >= 0)
                close(fd);
    }
    CSoundLink(const CSoundLink&) = delete;
    CSoundLink& operator=(const CSoundLink&) = delete;

    bool Usable() const { return requests >= 0 && reports >= 0; }

    void Hand(Request request)
    {
        {
            std::lock_guard lock(mutex);
            mailbox = std::move(request);
        }
        (void)eventfd_write(requests, 1);
    }

    void Quit()
    {
        {
            std::lock_guard lock(mutex);
            quit = true;
        }
        (void)eventfd_write(requests, 1);
    }

    // The worker's side of the mailbox: the newest request, if any, and
    // whether to go on.
    bool Take(std::optional<Request>& into)
    {
        Clear(requests);
        std::lock_guard lock(mutex);
        if (mailbox) {
            into = std::move(mailbox);
            mailbox.reset();
        }
        return !quit;
    }

    void ReportEnded(quint64 generation)
    {
        quint64 seen = ended.load();
        while (seen < generation && !ended.compare_exchange_weak(seen, generation)) {}
        (void)eventfd_write(reports, 1);
    }

    void ReportFinished()
    {
        std::lock_guard lock(mutex);
        finished = true;
        done.notify_all();
    }

    bool WaitFinished(Clock::duration limit)
    {
        std::unique_lock lock(mutex);
        return done.wait_for(lock, limit, [this] { return finished; });
    }

    static void Clear(int fd)
    {
        eventfd_t value;
        (void)eventfd_read(fd, &value);
    }

    const int requests;
    const int reports;
    std::atomic<quint64> ended{0};

private:
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Request> mailbox;
    bool quit = false;
    bool finished = false;
};

// The connection to the server, on its own thread. Everything here runs on
// that thread; it talks to the caller only through the link.
class CSoundConnection {
public:
    explicit CSoundConnection(std::shared_ptr<CSoundLink> sharedLink, QByteArray clientName)
        : link(std::move(sharedLink)), name(std::move(clientName))
    {
    }

    void Run()
    {
        current = this;
        loop = PulseLibrary() ? Pa().mainloop_new() : nullptr;
        if (loop) {
            RunLoop();
            Pa().mainloop_free(loop);
        } else {
            RunWithoutServer();
        }
        // Let go here, within the time the player waits for this thread: a
        // device that hangs may hold its closing.
        StopDevice();
        link->ReportFinished();
    }

private:
    struct Playing {
        quint64 generation;
        Clock::time_point due;
    };

    // Loaded by Run before anything here is called, where the library is there.
    static const CPulseLibrary& Pa() { return *PulseLibrary(); }

    void RunLoop()
    {
        pa_mainloop_api* api = Pa().mainloop_get_api(loop);
        pa_io_event* requests =
            api->io_new(api, link->requests, PA_IO_EVENT_INPUT, &CSoundConnection::Handed, this);
        // The device's descriptors and times are polled with the server's.
        Pa().mainloop_set_poll_func(loop, &CSoundConnection::PollWithDevice, this);
        Connect();
        // Ends when the mailbox says so (pa_mainloop_quit from Handed).
        while (Pa().mainloop_prepare(loop, PollTimeout()) >= 0) {
            // -2 is the quit; -1 from poll an interrupted wait, to be redone.
            const int polled = Pa().mainloop_poll(loop);
            if (polled == -2 || (polled >= 0 && Pa().mainloop_dispatch(loop) < 0))
                break;
            DropWhatFailed();
            Serve();
            ServeDevice();
        }
        Disconnect();
        api->io_free(requests);
    }

    // Without the server's client library every sound goes to the device.
    void RunWithoutServer()
    {
        for (;;) {
            pollSet.assign(1, pollfd{link->requests, POLLIN, 0});
            const int wait = device->Prepare(pollSet);
            polledEpoch = deviceEpoch;
            if (poll(pollSet.data(), nfds_t(pollSet.size()), wait) < 0) {
                if (errno != EINTR)
                    return;
                continue;
            }
            if (pollSet.front().revents) {
                std::optional<Request> handed;
                const bool goOn = link->Take(handed);
                if (handed) {
                    StopDevice();
                    pending = std::move(handed);
                    PlayOnDevice("the sound server's library (libpulse.so.0) cannot be loaded");
                }
                if (!goOn)
                    return;
            }
            ServeDevice(1);
        }
    }

    // The server's poll, with the device's descriptors and time added.
    static int PollWithDevice(pollfd* fds, unsigned long count, int timeout, void* userdata)
    {
        auto& self = *static_cast<CSoundConnection*>(userdata);
        self.pollSet.assign(fds, fds + count);
        const int deviceWait = self.device->Prepare(self.pollSet);
        self.polledEpoch = self.deviceEpoch;
        const int wait = timeout < 0 ? deviceWait : deviceWait < 0 ? timeout : std::min(timeout, deviceWait);
        const int ready = poll(self.pollSet.data(), nfds_t(self.pollSet.size()), wait);
        for (unsigned long i = 0; ready >= 0 && i < count; ++i)
            fds[i].revents = self.pollSet[i].revents;
        self.serverFds = std::size_t(count);
        return ready;
    }

    // Moves the sound on the device on, after a poll; serverFds: how many of
    // the polled descriptors were not the device's.
    void ServeDevice() { ServeDevice(serverFds); }
    void ServeDevice(std::size_t others)
    {
        if (!device->Playing())
            return;
        // Descriptors polled for a device that has been let go since are not
        // this one's.
        const bool mine = polledEpoch == deviceEpoch && pollSet.size() >= others;
        if (device->Serve(mine ? pollSet.data() + others : nullptr, mine ? pollSet.size() - others : 0)) {
            ++deviceEpoch;
            link->ReportEnded(deviceGeneration);
        }
        pollSet.clear();
    }

    // The pending sound, which no server can take, goes to ALSA's default
    // device; when that cannot play either, it ends now and the game is
    // silent. serverFailure: why no server took it.
    void PlayOnDevice(const char* serverFailure)
    {
        const Request request = std::move(*pending);
        pending.reset();
        StopDevice();
        ++deviceEpoch;
        if (device->Play(request.pcm, request.cue + Length(*request.pcm) + endMargin)) {
            deviceGeneration = request.generation;
            return;
        }
        link->ReportEnded(request.generation);
        TellSilent(serverFailure, device->Failure());
    }

    void StopDevice()
    {
        if (!device->Playing())
            return;
        device->Stop();
        ++deviceEpoch;
        link->ReportEnded(deviceGeneration);
    }

    // Once per run, for a player who started the game from a terminal and
    // hears nothing: what was tried, in the order it was tried.
    void TellSilent(const char* serverFailure, const std::string& deviceFailure)
    {
        static std::atomic<bool> told{false};
        if (told.exchange(true))
            return;
        const std::string line = name.toStdString() + ": no sound: " + serverFailure + ", and " + deviceFailure +
            "; the game goes on silent\n";
        std::fputs(line.c_str(), stderr);
    }

    // The connection of this thread, for the callbacks that carry a sound's
    // generation as their only datum.
    static thread_local CSoundConnection* current;

    static bool Good(pa_context* c) { return c && PA_CONTEXT_IS_GOOD(Pa().context_get_state(c)); }
    static bool Good(pa_stream* s) { return s && PA_STREAM_IS_GOOD(Pa().stream_get_state(s)); }

    void Connect()
    {
        context = Pa().context_new(Pa().mainloop_get_api(loop), name.constData());
        if (!context)
            return;
        Pa().context_set_state_callback(context, &CSoundConnection::ContextChanged, this);
        // The game is a client: it never starts a server of its own.
        if (Pa().context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            Disconnect();
    }

    void OpenStream()
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, streamRate, 1};
        stream = Pa().stream_new(context, name.constData(), &format, nullptr);
        if (!stream)
            return;
        Pa().stream_set_state_callback(stream, &CSoundConnection::StreamChanged, this);
        const auto latency = std::chrono::duration_cast<std::chrono::microseconds>(serverLatency).count();
        pa_buffer_attr attributes;
        attributes.maxlength = std::uint32_t(-1);
        attributes.tlength = std::uint32_t(Pa().usec_to_bytes(pa_usec_t(latency), &format));
        attributes.prebuf = std::uint32_t(-1);
        attributes.minreq = std::uint32_t(-1);
        attributes.fragsize = std::uint32_t(-1);
        // Paused until there is a sound: an idle game sends the server nothing.
        const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
        if (Pa().stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) < 0)
            DropStream();
    }

    // Brings the newest sound to the server as far as the connection allows.
    void Serve()
    {
        if (!pending)
            return;
        const Clock::time_point now = Clock::now();
        if (now > pending->cue + startLimit) {
            link->ReportEnded(pending->generation);
            pending.reset();
            return;
        }
        // A server that took the last sound and has not played it long after
        // its end has stopped answering: start afresh rather than pile more
        // sound onto a connection that may never move again.
        if (playing && now > playing->due + endMargin)
            Disconnect();
        if (!context)
            Connect();
        if (!context) {
            PlayOnDevice(noServer);
            return;
        }
        if (Pa().context_get_state(context) != PA_CONTEXT_READY)
            return;
        if (!stream)
            OpenStream();
        if (!stream || Pa().stream_get_state(stream) != PA_STREAM_READY)
            return;
        Play(*pending);
        pending.reset();
    }

    void Play(const Request& request)
    {
        StopDevice();
        // Flush drops what the server still holds of the sound before; the
        // new one is queued whole behind it and the stream runs until the
        // server reports it drained.
        Forget(Pa().stream_flush(stream, nullptr, nullptr));
        const Pcm& pcm = *request.pcm;
        if (Pa().stream_write(stream, pcm.data(), pcm.size() * sizeof(std::int16_t), nullptr, 0,
                              PA_SEEK_RELATIVE) < 0) {
            link->ReportEnded(request.generation);
            return;
        }
        Forget(Pa().stream_cork(stream, 0, nullptr, nullptr));
        // The generation rides in the pointer: a drain cut short by the next
        // sound's flush may never be answered, so nothing is allocated for it.
        Forget(Pa().stream_drain(stream, &CSoundConnection::Drained,
                                 reinterpret_cast<void*>(std::uintptr_t(request.generation))));
        playing = Playing{request.generation, Clock::now() + Length(pcm)};
    }

    static void Drained(pa_stream* stream, int success, void* userdata)
    {
        const quint64 generation = reinterpret_cast<std::uintptr_t>(userdata);
        CSoundConnection& self = *current;
        // Only the drain of the sound that is playing ends it; the stream is
        // paused again so that the server has nothing to do until the next.
        if (success && self.playing && self.playing->generation == generation) {
            self.playing.reset();
            Forget(Pa().stream_cork(stream, 1, nullptr, nullptr));
            self.link->ReportEnded(generation);
        }
    }

    static void Handed(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* userdata)
    {
        auto& self = *static_cast<CSoundConnection*>(userdata);
        std::optional<Request> handed;
        if (!self.link->Take(handed)) {
            Pa().mainloop_quit(self.loop, 0);
            return;
        }
        if (handed) {
            // The sound on the device stops at once, whatever the new one meets.
            self.StopDevice();
            self.pending = std::move(handed);
        }
        self.Serve();
    }

    static void ContextChanged(pa_context* context, void* userdata)
    {
        auto& self = *static_cast<CSoundConnection*>(userdata);
        if (Pa().context_get_state(context) == PA_CONTEXT_READY) {
            // The stream is opened now, not at the first sound, so a sound
            // does not wait for it.
            self.OpenStream();
            self.Serve();
        }
    }

    static void StreamChanged(pa_stream* stream, void* userdata)
    {
        auto& self = *static_cast<CSoundConnection*>(userdata);
        if (Pa().stream_get_state(stream) == PA_STREAM_READY)
            self.Serve();
    }

    static void Forget(pa_operation* operation)
    {
        if (operation)
            Pa().operation_unref(operation);
    }

    // Called after every dispatch: a stream or a connection that failed is
    // let go, and whatever it was to play counts as ended.
    void DropWhatFailed()
    {
        const bool serverFailed = context && !Good(context);
        const bool streamFailed = !serverFailed && stream && !Good(stream);
        if (serverFailed)
            Disconnect();
        else if (streamFailed)
            DropStream();
        if (!pending)
            return;
        // No server answers: the device plays it. A server that answers and
        // cannot take the stream is where ALSA's default would lead too: the
        // sound is skipped, and the next one tries again.
        if (serverFailed) {
            PlayOnDevice(noServer);
        } else if (streamFailed) {
            link->ReportEnded(pending->generation);
            pending.reset();
        }
    }

    void DropStream()
    {
        if (!stream)
            return;
        Pa().stream_set_state_callback(stream, nullptr, nullptr);
        if (Good(stream))
            Pa().stream_disconnect(stream);
        Pa().stream_unref(stream);
        stream = nullptr;
        if (playing) {
            link->ReportEnded(playing->generation);
            playing.reset();
        }
    }

    void Disconnect()
    {
        DropStream();
        if (!context)
            return;
        Pa().context_set_state_callback(context, nullptr, nullptr);
        Pa().context_disconnect(context);
        Pa().context_unref(context);
        context = nullptr;
    }

    // Microseconds until the pending sound must be given up, or -1 for none.
    int PollTimeout() const
    {
        if (!pending)
            return -1;
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(pending->cue + startLimit - Clock::now());
        return int(std::max<qint64>(left.count(), 0) + 1000);
    }

    static constexpr const char* noServer =
        "no sound server answered (PulseAudio, or PipeWire's PulseAudio service)";

    const std::shared_ptr<CSoundLink> link;
    const QByteArray name;
    // Owned through a pointer so that the connection can be handed to its thread.
    std::unique_ptr<CAlsaOutput> device = std::make_unique<CAlsaOutput>(streamRate);
    // The sound the device plays, and a count of every start and stop on
    // it, which tells the descriptors of the last poll from those of a
    // device let go since.
    quint64 deviceGeneration = 0;
    quint64 deviceEpoch = 0;
    quint64 polledEpoch = 0;
    std::vector<pollfd> pollSet;
    std::size_t serverFds = 0;
    pa_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    std::optional<Request> pending;
    std::optional<Playing> playing;
};

thread_local CSoundConnection* CSoundConnection::current = nullptr;

} // namespace

class CQtSoundPlayer::Impl {
public:
    Impl(CQtSoundPlayer& owner, QString recordings)
        : player(owner), folder(std::move(recordings)), link(std::make_shared<CSoundLink>())
    {
        if (!link->Usable())
            return;
        QByteArray name =
            QCoreApplication::instance() ? QCoreApplication::applicationName().toUtf8() : QByteArray();
        if (name.isEmpty())
            name = "sound player";
        worker = std::thread([connection = CSoundConnection(link, name)]() mutable { connection.Run(); });
        // The connection's thread reports a sound's end on the report
        // descriptor; the waited sound's end is told from there, or at its
        // bound, whichever comes first.
        reports = std::make_unique<QSocketNotifier>(link->reports, QSocketNotifier::Read);
        QObject::connect(reports.get(), &QSocketNotifier::activated, &player, [this] {
            CSoundLink::Clear(link->reports);
            if (waited && link->ended.load() >= *waited)
                EndWait();
        });
        bound.setSingleShot(true);
        bound.setTimerType(Qt::PreciseTimer);
        QObject::connect(&bound, &QTimer::timeout, &player, [this] { EndWait(); });
    }

    ~Impl()
    {
        if (!worker.joinable())
            return;
        link->Quit();
        if (link->WaitFinished(quitLimit))
            worker.join();
        else
            worker.detach(); // it holds its own share of the link
    }

    bool Start(int number, bool waitFor)
    {
        if (!worker.joinable())
            return false;
        // A recording that cannot be had is skipped before anything else
        // happens: the sound that is playing goes on.
        std::shared_ptr<const Pcm> pcm = Load(number);
        if (!pcm)
            return false;
        ++generation;
        cue = Clock::now();
        due = cue + Length(*pcm) + endMargin;
        link->Hand(Request{generation, std::move(pcm), cue});
        // The sound waited for so far is stopped by this one: its wait ends,
        // told from the event loop like any other end.
        if (waited) {
            const auto tellTheEnd = [this] { emit player.WaitedSoundEnded(); };
            QMetaObject::invokeMethod(&player, tellTheEnd, Qt::QueuedConnection);
        }
        waited.reset();
        bound.stop();
        if (waitFor) {
            waited = generation;
            bound.start(std::chrono::ceil<std::chrono::milliseconds>(due - cue));
        }
        return true;
    }

    bool IsPlaying() const { return generation > 0 && link->ended.load() < generation && Clock::now() < due; }

private:
    // The waited sound has ended: told once.
    void EndWait()
    {
        if (!waited)
            return;
        waited.reset();
        bound.stop();
        emit player.WaitedSoundEnded();
    }
    std::shared_ptr<const Pcm> Load(int number)
    {
        auto found = cache.find(number);
        if (found != cache.end())
            return found->second;

        // A recording that fails once fails every time: it is remembered as
        // missing so it is not read again.
        std::shared_ptr<const Pcm>& pcm = cache[number];
        QFile file(folder + QLatin1Char('/') + QString::number(number) + QStringLiteral(".wav"));
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray bytes = file.readAll();
        const auto sound =
            DecodeWave(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
        if (!sound)
            return nullptr;
        auto mono = std::make_shared<Pcm>(ToMono(*sound, streamRate));
        if (!mono->empty())
            pcm = std::move(mono);
        return pcm;
    }

    CQtSoundPlayer& player;
    QString folder;
    std::map<int, std::shared_ptr<const Pcm>> cache;
    std::shared_ptr<CSoundLink> link;
    std::thread worker;
    std::unique_ptr<QSocketNotifier> reports;
    QTimer bound;

    quint64 generation = 0;
    // The generation of the sound waited for, until its end is told.
    std::optional<quint64> waited;
    Clock::time_point cue;
    Clock::time_point due;
};

CQtSoundPlayer::CQtSoundPlayer(QString recordings) : impl(std::make_unique<Impl>(*this, std::move(recordings))) {}

CQtSoundPlayer::~CQtSoundPlayer() = default;

void CQtSoundPlayer::StartSound(int number) { impl->Start(number, false); }

bool CQtSoundPlayer::StartWaitedSound(int number) { return impl->Start(number, true); }

bool CQtSoundPlayer::IsPlaying() const { return impl->IsPlaying(); }

} // namespace verbolandia
