#include "QtSoundPlayer.h"

#include "WaveFile.h"

#include <QAbstractEventDispatcher>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// Every recording is converted to this one format, so the stream never has
// to be reopened for a sound of another format. The built-in recordings are
// made at it.
constexpr int sinkRate = 22050;
constexpr qint64 bytesPerFrame = 2;

// What the stream keeps queued at the server, asked for as 80 ms (the server
// grants about 60). A new sound goes in behind what is queued, so this is how
// late a cut can be; it is also how long the event loop may be busy
// elsewhere before the sound breaks up.
constexpr qsizetype queuedBytes = sinkRate * 80 / 1000 * bytesPerFrame;
constexpr int feedIntervalMs = 10;

// The most a sound may outlast its own length before it counts as ended: room
// for the queue ahead of it and for the server's latency. It bounds every
// wait on a machine whose audio output accepts data but never plays it.
constexpr qint64 endMarginUSecs = 500000;

qint64 BytesToUSecs(qint64 bytes)
{
    return bytes / bytesPerFrame * 1000000 / sinkRate;
}

} // namespace

// The stream is opened with the player and then kept running for the rest of
// the run, fed with silence between sounds. Restarting it for every sound
// would drop the queue at once, but measured at a PulseAudio null sink a
// fresh stream took up to 0.6 s before the server consumed anything, and
// often stalled until the wait's bound. So "stop the current sound" means:
// write no more of it. What the server already holds of it (at most the
// queue above) still plays, and the new sound follows straight after; at the
// null sink the old sound ended and the new one began within 5 ms of each
// other.
class CQtSoundPlayer::Impl {
public:
    explicit Impl(QString folder) : folder(std::move(folder))
    {
        feeder.setTimerType(Qt::PreciseTimer);
        feeder.setInterval(feedIntervalMs);
        QObject::connect(&feeder, &QTimer::timeout, [this] { Feed(); });
        // Opened now rather than at the first sound: an output that has to
        // wake up (a null sink took 0.6 s to start consuming a new stream)
        // does so while the program starts, not during the introduction.
        if (QCoreApplication::instance())
            OpenStream();
    }

    ~Impl()
    {
        feeder.stop();
        if (sink)
            sink->stop();
    }

    // Stops the sound that is playing, then starts the recording. Returns
    // whether it is now playing.
    bool Start(int number)
    {
        if (!QCoreApplication::instance())
            return false;
        // A recording that cannot be had is skipped before anything else
        // happens: the sound that is playing goes on.
        const Pcm* pcm = Load(number);
        if (!pcm)
            return false;
        ++generation;
        active = false;
        playing = nullptr;
        if (!OpenStream())
            return false;
        playing = pcm;
        nextSample = 0;
        soundUSecs = qint64(pcm->size()) * 1000000 / sinkRate;
        clock.start();
        active = true;
        Feed();
        return active;
    }

    void Wait()
    {
        const quint64 mine = generation;
        // User input stays queued in the window system until the sound has
        // ended; timers (the feeder among them) and paints go on being served.
        while (active && generation == mine)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                            | QEventLoop::WaitForMoreEvents);
        // The X11 backend parks the input it held back in a queue of its own
        // and looks at it again only when the X server sends something new:
        // a click made during the sound would wait for the next mouse move.
        // Waking the event loop makes it deliver the held input now.
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
    }

    bool active = false;

private:
    using Pcm = std::vector<std::int16_t>;

    const Pcm* Load(int number)
    {
        auto found = cache.find(number);
        if (found != cache.end())
            return found->second.empty() ? nullptr : &found->second;

        // A recording that fails once fails every time: it is remembered as
        // empty so it is not read again.
        Pcm& pcm = cache[number];
        QFile file(folder + QLatin1Char('/') + QString::number(number) + QStringLiteral(".wav"));
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray bytes = file.readAll();
        const auto sound = DecodeWave(std::as_bytes(std::span(bytes.constData(), bytes.size())));
        if (!sound)
            return nullptr;
        pcm = ToMono(*sound, sinkRate);
        return pcm.empty() ? nullptr : &pcm;
    }

    bool OpenStream()
    {
        if (!sink) {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull())
                return false;
            QAudioFormat format;
            format.setSampleRate(sinkRate);
            format.setChannelCount(1);
            format.setSampleFormat(QAudioFormat::Int16);
            if (!device.isFormatSupported(format))
                return false;
            // One sink for the whole run, never destroyed while the program
            // may be waiting: destroying a sink lets the audio backend process
            // every pending event, user input included.
            sink = std::make_unique<QAudioSink>(device, format);
        }
        if (io && sink->state() != QAudio::StoppedState)
            return true;
        // Asked for each time: otherwise the sink reuses the size the server
        // granted last time, which the server may shrink again.
        sink->setBufferSize(queuedBytes);
        io = sink->start();
        written = 0;
        if (!io || sink->state() == QAudio::StoppedState) {
            io = nullptr;
            return false;
        }
        feeder.start();
        return true;
    }

    void Feed()
    {
        if (!io)
            return;
        if (sink->state() == QAudio::StoppedState) {
            // The server went away. The next sound tries to open a new stream.
            feeder.stop();
            io = nullptr;
            active = false;
            playing = nullptr;
            return;
        }
        static const Pcm silence(sinkRate / 10, 0);
        qint64 free = sink->bytesFree();
        while (free >= bytesPerFrame) {
            const bool inSound = playing && nextSample < playing->size();
            if (inSound && nextSample == 0)
                soundStartUSecs = BytesToUSecs(written);
            const std::int16_t* from = inSound ? playing->data() + nextSample : silence.data();
            const qint64 left = inSound ? qint64(playing->size() - nextSample) : qint64(silence.size());
            const qint64 frames = std::min(left, free / bytesPerFrame);
            const qint64 done = io->write(reinterpret_cast<const char*>(from), frames * bytesPerFrame);
            if (done <= 0)
                break;
            if (inSound)
                nextSample += std::size_t(done / bytesPerFrame);
            written += done;
            free -= done;
        }
        if (active && HasEnded()) {
            active = false;
            playing = nullptr;
        }
    }

    // The server's clock counts what has been played out of everything
    // written since the stream opened; the sound is over once it passes the
    // sound's last sample.
    bool HasEnded() const
    {
        if (clock.nsecsElapsed() / 1000 >= soundUSecs + endMarginUSecs)
            return true;
        return nextSample >= playing->size() && sink->processedUSecs() >= soundStartUSecs + soundUSecs;
    }

    QString folder;
    std::map<int, Pcm> cache;
    std::unique_ptr<QAudioSink> sink;
    QIODevice* io = nullptr;
    QTimer feeder;
    qint64 written = 0;

    const Pcm* playing = nullptr;
    std::size_t nextSample = 0;
    qint64 soundStartUSecs = 0;
    qint64 soundUSecs = 0;
    QElapsedTimer clock;
    quint64 generation = 0;
};

CQtSoundPlayer::CQtSoundPlayer(QString recordings)
    : impl(std::make_unique<Impl>(std::move(recordings)))
{
}

CQtSoundPlayer::~CQtSoundPlayer() = default;

void CQtSoundPlayer::StartSound(int number)
{
    impl->Start(number);
}

void CQtSoundPlayer::PlaySoundAndWait(int number)
{
    if (impl->Start(number))
        impl->Wait();
}

bool CQtSoundPlayer::IsPlaying() const
{
    return impl->active;
}
