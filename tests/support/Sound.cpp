/*
 * Runs a sound server with a null sink, records the sink's monitor, and judges the latest samples
 * by loudness and frequency. Samples arrive through readyRead, so the window moves on only while
 * the event loop runs, and a judgement describes the last samples received.
 */
#include "tests/support/Sound.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QFile>

#include <complex>
#include <numbers>
#include <numeric>
#include <span>

namespace {

constexpr int samplesPerSecond = 48000;
// About 33 of the 32768 steps of a 16-bit sample; anything below it counts as silence.
constexpr double quietest = 0.001;

} // namespace

SoundServer::SoundServer() {
    setWindow(100ms);
    const QString socket = sandbox::path("sound-server");
    _server = std::make_unique<Process>(
        "pulseaudio", QStringList{"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=no",
                                  "--high-priority=no", "--log-target=file:" + sandbox::path("sound-server.log"), "-L",
                                  "module-null-sink sink_name=ear rate=48000 norewinds=1", "-L",
                                  "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    // The recorder connects as it starts, so the server's socket has to exist first.
    waitFor("the sound server", [&socket] { return QFile::exists(socket); });

    _recorder = std::make_unique<Process>("parec", QStringList{"--device=ear.monitor", "--format=s16le", "--channels=1",
                                                               "--rate=48000", "--latency-msec=5"});
    QObject::connect(_recorder.get(), &QProcess::readyRead, [this] { record(); });
    // A full window, 4800 samples for 100 ms, keeps the first judgement from resting on too little
    // sound.
    waitFor("the recording", [this] { return _latest.size() == _windowSamples; });
}

void SoundServer::setWindow(std::chrono::milliseconds window) {
    _windowSamples = window.count() * samplesPerSecond / 1000;
}

void SoundServer::record() {
    // Takes whole 16-bit samples only: of 7 waiting bytes 6 are read, and the odd one stays for
    // the next call.
    const QByteArray bytes = _recorder->read(_recorder->bytesAvailable() / 2 * 2);
    for (const qint16 sample : std::span(reinterpret_cast<const qint16*>(bytes.constData()), bytes.size() / 2)) {
        _peak = std::max(_peak, std::abs(_latest.emplace_back(sample / 32768.0)));
        ++_samples;
    }
    if (_latest.size() > _windowSamples)
        _latest.erase(_latest.begin(), _latest.end() - static_cast<std::ptrdiff_t>(_windowSamples));
}

// Correlates the window with one frequency. A steady tone of amplitude A over N samples sums to
// about A * N / 2, hence the doubling and the division.
double SoundServer::level(int hertz) const {
    const auto step = std::polar(1.0, 2 * std::numbers::pi * hertz / samplesPerSecond);
    std::complex<double> sum;
    for (const double sample : _latest)
        sum = sum * step + sample;
    return 2 * std::abs(sum) / static_cast<double>(_latest.size());
}

bool SoundServer::hears(int hertz) const {
    const double energy = std::inner_product(_latest.begin(), _latest.end(), _latest.begin(), 0.0);
    // The amplitude that a single tone of this energy would have. Two equal tones of amplitude A
    // give 1.41 A, of which each is only 71 %, so neither is heard.
    const double whole = std::sqrt(2 * energy / static_cast<double>(_latest.size()));
    return whole > quietest && level(hertz) > 0.9 * whole;
}

bool SoundServer::isSilent() const {
    return std::ranges::all_of(_latest, [](double sample) { return std::abs(sample) < quietest; });
}

std::chrono::milliseconds SoundServer::recorded() const {
    return std::chrono::milliseconds(_samples * 1000 / samplesPerSecond);
}
