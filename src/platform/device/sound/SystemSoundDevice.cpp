/*
 * Feeds the mix to Qt's audio output from a dedicated thread. A timer on that thread regularly
 * asks the sink how much room it has and renders that many samples into it. The constructor starts
 * the thread; the destructor interrupts it and waits. Without a usable output the thread simply
 * ends, while the mixer goes on taking orders.
 */
#include "platform/device/sound/SystemSoundDevice.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include "platform/base/Log.h"
#include "platform/device/sound/SoundClip.h"

namespace vusk {
namespace {

/// Short enough for a tap to sound at once, long enough to outlast a few late refills.
constexpr std::chrono::microseconds BufferLength = std::chrono::milliseconds(100);
constexpr std::chrono::milliseconds RefillInterval{10};

QAudioFormat ClipFormat() {
    QAudioFormat format;
    format.setSampleRate(SoundClip::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

void Refill(const QAudioSink& sink, QIODevice& stream, MixingSoundDevice& mix) {
    // The format is mono, so one frame is one sample. A full buffer gives an empty vector and
    // nothing is drawn from the mix.
    std::vector<std::int16_t> samples(sink.format().framesForBytes(sink.bytesFree()));
    if (samples.empty()) return;
    mix.Render(samples);
    stream.write(reinterpret_cast<const char*>(samples.data()),
                 static_cast<qint64>(std::span(samples).size_bytes()));
}

void PlayUntilInterrupted(MixingSoundDevice& mix) {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        Log::Info("No sound device; playing in silence");
        return;
    }

    QAudioSink sink(output, ClipFormat());
    // 100 milliseconds at 22,050 samples of 2 bytes make 4,410 bytes. The size must be set before
    // the sink starts to have an effect.
    sink.setBufferSize(sink.format().bytesForDuration(BufferLength.count()));
    QIODevice* stream = sink.start();
    if (!stream || sink.state() == QAudio::StoppedState) {
        Log::Warning("The sound device cannot be opened; playing in silence");
        return;
    }

    // The timer fires only under an event loop, and this thread runs no other.
    QEventLoop loop;
    QTimer refills;
    refills.callOnTimeout([&] {
        // Asked at each tick, so the destructor's wait lasts about one interval once the loop
        // runs.
        if (QThread::currentThread()->isInterruptionRequested() ||
            sink.state() == QAudio::StoppedState)
            loop.quit();
        else Refill(sink, *stream, mix);
    });
    refills.start(RefillInterval);
    loop.exec();
}

}  // namespace

SystemSoundDevice::SystemSoundDevice()
    : thread(QThread::create([this] { PlayUntilInterrupted(*this); })) {
    thread->setObjectName("sound");
    thread->start();
}

SystemSoundDevice::~SystemSoundDevice() {
    thread->requestInterruption();
    // The thread draws from the base class's table, so it must have ended before that is
    // destroyed.
    thread->wait();
}

}  // namespace vusk
