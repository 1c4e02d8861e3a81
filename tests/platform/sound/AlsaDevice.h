// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WaveBuilder.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

// ALSA's default device chosen by a test: the file of ALSA's configuration
// that is read last, $XDG_CONFIG_HOME/alsa/asoundrc, names it. ALSA reads
// its configuration when a process first opens a device, so a process sets
// XDG_CONFIG_HOME before its first sound and keeps it.
namespace alsadevice {

// ALSA's file plugin: what the program plays is written as it is taken, raw,
// to the descriptor (which the test opened for appending, so every opening
// of the device adds to one file) or to the file named. Its slave, the null
// device, takes samples as fast as they come.
inline QString FileOnDescriptor(int fd)
{
    return QStringLiteral("{ type file slave.pcm { type null } file %1 format \"raw\" }").arg(fd);
}
inline QString FileAt(const QString& path)
{
    return QStringLiteral("{ type file slave.pcm { type null } file \"%1\" format \"raw\" }").arg(path);
}
// A sound card that no machine has.
inline QString MissingCard() { return QStringLiteral("{ type hw card 31 }"); }

// Writes the configuration into configHome; true if it could.
inline bool WriteDefault(const QString& configHome, const QString& device)
{
    if (!QDir().mkpath(configHome + QStringLiteral("/alsa")))
        return false;
    QFile file(configHome + QStringLiteral("/alsa/asoundrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(QStringLiteral("pcm.!default %1\n").arg(device).toUtf8()) > 0;
}

// A recording of a tone in the format the game's own are made in (mono,
// 22050 Hz, 16 bits), so that it reaches the device sample for sample;
// returns its samples, or none when it could not be written.
inline std::vector<std::int16_t> WriteTone(const QString& path, double hertz, double seconds)
{
    using namespace wavebuilder;
    const std::vector<std::int16_t> samples = Tone(hertz, seconds, 22050, 0.5);
    const Bytes bytes = File({Fmt(1, 22050, 16), Data16(samples)});
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        return {};
    return samples;
}

// The raw samples a file plugin wrote.
inline std::vector<std::int16_t> ReadRaw(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<std::int16_t> samples(std::size_t(bytes.size()) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(std::uint8_t(bytes[qsizetype(2 * i)]) |
                                  (std::uint16_t(std::uint8_t(bytes[qsizetype(2 * i + 1)])) << 8));
    return samples;
}

} // namespace alsadevice
