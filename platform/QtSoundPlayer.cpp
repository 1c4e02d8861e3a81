#include "QtSoundPlayer.h"

#include "WaveFile.h"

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

// Every recording is converted to this one format, so the sink never has to
// be reconfigured between sounds. The built-in recordings are made at it.
constexpr int sinkRate = 22050;
constexpr qint64 bytesPerFrame = 2;

// How far ahead of the sound server the sound is written. A new sound drops
// whatever is queued by restarting the stream, so this does not delay a cut;
// it only has to ride out the moments the event loop is busy elsewhere.
constexpr qint64 queuedUSecs = 200000;
constexpr int feedIntervalMs = 10;

// The most a sound may outlast its own length before it counts as ended:
// room for the stream to start and for the server's latency. It bounds every
// wait on a machine whose audio output accepts data but never plays it.
constexpr qint64 endMarginUSecs = 500000;

// The sink's clock runs a little ahead of what is heard; the stream is kept
// this much longer so its last samples are not dropped with it.
constexpr qint64 endGuardUSecs = 60000;

} // namespace

class CQtSoundPlayer::Impl {
public:
    explicit Impl(QString folder) : folder(std::move(folder))
    {
        feeder.setTimerType(Qt::PreciseTimer);
        feeder.setInterval(feedIntervalMs);
        QObject::connect(&feeder, &QTimer::timeout, [this] { Feed(); });
    }

    ~Impl()
    {
        if (sink)
            sink->stop();
    }

    // Stops the sound that is playing, then starts the recording. Returns
    // whether it is now playing.
    bool Start(int number)
    {
        ++generation;
        Finish();
        if (!QCoreApplication::instance())
            return false;
        const Pcm* pcm = Load(number);
        if (!pcm || pcm->empty() || !OpenSink())
            return false;

        clock.start();
        // Restarting the stream drops what the server still holds of the
        // previous sound: the cut is immediate, and the new sound starts with
        // an empty queue instead of behind the old one.
        io = sink->start();
        if (!io || sink->error() == QAudio::FatalError || sink->error() == QAudio::OpenError) {
            sink->stop();
            io = nullptr;
            return false;
        }
        playing = pcm;
        nextSample = 0;
        soundUSecs = qint64(pcm->size()) * 1000000 / sinkRate;
        active = true;
        Feed();
        if (active)
            feeder.start();
        return active;
    }

    void Wait()
    {
        const quint64 mine = generation;
        // User input stays queued in the window system until the sound has
        // ended; timers (the feeder) and paints go on being served.
        while (active && generation == mine)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                            | QEventLoop::WaitForMoreEvents);
    }

    bool active = false;

private:
    using Pcm = std::vector<std::int16_t>;

    const Pcm* Load(int number)
    {
        auto found = cache.find(number);
        if (found != cache.end())
            return found->second.empty() ? nullptr : &found->second;

        // A recording that fails once fails every time: remember it as empty
        // so it is not read again.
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

    bool OpenSink()
    {
        if (sink)
            return true;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(sinkRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return false;
        // One sink for the whole run: it is restarted for each sound but never
        // destroyed while the program may be waiting, because destroying a
        // sink lets the audio backend process every pending event, user
        // input included.
        sink = std::make_unique<QAudioSink>(device, format);
        sink->setBufferSize(qsizetype(queuedUSecs * sinkRate / 1000000 * bytesPerFrame));
        return true;
    }

    void Feed()
    {
        if (!active)
            return;
        if (HasEnded()) {
            Finish();
            return;
        }
        // The sound, then silence: the stream must not run dry before the
        // server has played the sound's last sample, or the end is lost.
        static const Pcm silence(sinkRate / 10, 0);
        qint64 free = sink->bytesFree();
        while (free >= bytesPerFrame) {
            const bool inSound = nextSample < playing->size();
            const std::int16_t* from = inSound ? playing->data() + nextSample : silence.data();
            const qint64 left = inSound ? qint64(playing->size() - nextSample) : qint64(silence.size());
            const qint64 frames = std::min(left, free / bytesPerFrame);
            const qint64 written = io->write(reinterpret_cast<const char*>(from), frames * bytesPerFrame);
            if (written <= 0)
                break;
            if (inSound)
                nextSample += std::size_t(written / bytesPerFrame);
            free -= written;
        }
    }

    bool HasEnded() const
    {
        if (sink->state() == QAudio::StoppedState)
            return true;
        const qint64 elapsed = clock.nsecsElapsed() / 1000;
        return elapsed >= soundUSecs + endMarginUSecs
            || (nextSample >= playing->size() && sink->processedUSecs() >= soundUSecs + endGuardUSecs);
    }

    void Finish()
    {
        feeder.stop();
        if (active && sink)
            sink->stop();
        active = false;
        io = nullptr;
        playing = nullptr;
    }

    QString folder;
    std::map<int, Pcm> cache;
    std::unique_ptr<QAudioSink> sink;
    QIODevice* io = nullptr;
    QTimer feeder;
    QElapsedTimer clock;
    const Pcm* playing = nullptr;
    std::size_t nextSample = 0;
    qint64 soundUSecs = 0;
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
