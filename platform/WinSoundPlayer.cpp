// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WinSoundPlayer.h"

#include "WaveFile.h"

#include <QByteArray>
#include <QFile>
#include <QMetaObject>
#include <QTimer>

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>

namespace verbolandia {

namespace {

// A sound for the player's thread: the whole WAVE file, or none to stop.
struct Request {
    quint64 generation = 0;
    QByteArray file;
};

// What the caller and the player's thread share. The caller's side may end
// first: the thread keeps the mailbox alive as long as it runs.
struct Mailbox {
    std::mutex mutex;
    std::condition_variable told;
    std::optional<Request> next;
    bool ending = false;
    // Told, under the lock, of a sound the system refused to play; cleared
    // when the caller's side ends.
    std::function<void(quint64)> refused;
};

void Play(const std::shared_ptr<Mailbox>& mailbox)
{
    // The file that plays: the system reads it from memory while it plays,
    // until another call stops it.
    QByteArray playing;
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mailbox->mutex);
            mailbox->told.wait(lock, [&] { return mailbox->next || mailbox->ending; });
            if (mailbox->ending)
                break;
            request = std::move(*mailbox->next);
            mailbox->next.reset();
        }
        if (request.file.isEmpty()) {
            (void)PlaySoundA(nullptr, nullptr, 0);
            playing.clear();
            continue;
        }
        // A new sound stops the one that plays before this returns.
        const bool started = PlaySoundA(request.file.constData(), nullptr, SND_MEMORY | SND_NODEFAULT | SND_ASYNC);
        playing = started ? std::move(request.file) : QByteArray();
        if (!started) {
            const std::lock_guard lock(mailbox->mutex);
            if (mailbox->refused)
                mailbox->refused(request.generation);
        }
    }
    (void)PlaySoundA(nullptr, nullptr, 0);
}

struct Recording {
    QByteArray file;
    int milliseconds = 0;
};

} // namespace

class CWinSoundPlayer::Impl {
public:
    Impl(CWinSoundPlayer& owner, QString folder) : owner_(owner), folder_(std::move(folder))
    {
        bound_.setSingleShot(true);
        bound_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&bound_, &QTimer::timeout, &owner_, [this] { EndWait(waited_); });
        mailbox_->refused = [owner = &owner_](quint64 generation) {
            QMetaObject::invokeMethod(
                owner, [owner, generation] { owner->impl->EndWait(generation); }, Qt::QueuedConnection);
        };
        std::thread(Play, mailbox_).detach();
    }

    ~Impl()
    {
        const std::lock_guard lock(mailbox_->mutex);
        mailbox_->refused = nullptr;
        mailbox_->ending = true;
        mailbox_->told.notify_one();
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Starts the recording; the generation it was handed under, or 0 when
    // there is nothing to play.
    quint64 Start(int number)
    {
        const Recording* recording = Find(number);
        if (!recording)
            return 0;
        // The sound waited for is stopped by this one: its wait ends now,
        // and is told from the event loop.
        if (waited_ != 0) {
            waited_ = 0;
            bound_.stop();
            QMetaObject::invokeMethod(
                &owner_, [owner = &owner_] { emit owner->WaitedSoundEnded(); }, Qt::QueuedConnection);
        }
        ++generation_;
        {
            const std::lock_guard lock(mailbox_->mutex);
            mailbox_->next = Request{generation_, recording->file};
        }
        mailbox_->told.notify_one();
        return generation_;
    }

    bool StartWaited(int number)
    {
        const Recording* recording = Find(number);
        if (!recording)
            return false;
        const quint64 generation = Start(number);
        waited_ = generation;
        bound_.start(recording->milliseconds + EndMarginMs);
        return true;
    }

private:
    // Ends the wait for the sound of this generation, if it is the one
    // waited for still.
    void EndWait(quint64 generation)
    {
        if (generation == 0 || generation != waited_)
            return;
        waited_ = 0;
        bound_.stop();
        emit owner_.WaitedSoundEnded();
    }

    const Recording* Find(int number)
    {
        auto found = recordings_.find(number);
        if (found == recordings_.end())
            found = recordings_.emplace(number, Read(number)).first;
        return found->second ? &*found->second : nullptr;
    }

    std::optional<Recording> Read(int number) const
    {
        QFile file(folder_ + QLatin1Char('/') + QString::number(number) + QStringLiteral(".wav"));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        Recording recording{file.readAll(), 0};
        const auto bytes =
            std::as_bytes(std::span(recording.file.constData(), std::size_t(recording.file.size())));
        const std::optional<CWaveSound> sound = DecodeWave(bytes);
        if (!sound || sound->FrameCount() == 0)
            return std::nullopt;
        recording.milliseconds = int(std::ceil(sound->Seconds() * 1000.0));
        return recording;
    }

    CWinSoundPlayer& owner_;
    const QString folder_;
    std::map<int, std::optional<Recording>> recordings_;
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    quint64 generation_ = 0;
    // The generation of the sound waited for, 0 when none is.
    quint64 waited_ = 0;
    QTimer bound_;
};

CWinSoundPlayer::CWinSoundPlayer(QString recordings) : impl(std::make_unique<Impl>(*this, std::move(recordings)))
{
}

CWinSoundPlayer::~CWinSoundPlayer() = default;

void CWinSoundPlayer::StartSound(int number) { (void)impl->Start(number); }

bool CWinSoundPlayer::StartWaitedSound(int number) { return impl->StartWaited(number); }

} // namespace verbolandia
