#pragma once

#include "tests/support/Process.h"

#include <memory>

/// A private PulseAudio whose only output is recorded, so that a test hears what a listener would.
class SoundServer {
public:
    /// The amplitude of the generated tones at full volume, from 0 to 1.
    static constexpr double toneLevel = 0.086;

    SoundServer();

    /// How much of the latest sound each judgement rests on: a tenth of a second unless it is set.
    void setWindow(std::chrono::milliseconds window);

    /// The recorder asks for 5 ms of latency, which has the server wake its players several times as often as usual.
    void stopRecording() { _recorder.reset(); }

    /// Whether one tone, and little else, is sounding.
    bool hears(int hertz) const;
    bool isSilent() const;
    /// The amplitude of a tone in what is sounding.
    double level(int hertz) const;
    /// How much has been recorded: a clock that runs with the sound.
    std::chrono::milliseconds recorded() const;
    /// The loudest sample since the recording began, from 0 to 1.
    double peak() const { return _peak; }

private:
    void record();

    std::size_t _windowSamples = 0;
    std::vector<double> _latest;
    qint64 _samples = 0;
    double _peak = 0;
    std::unique_ptr<Process> _server;
    std::unique_ptr<Process> _recorder;
};
