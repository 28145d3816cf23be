#pragma once

#include <QStringList>

#include <functional>
#include <optional>

struct mpv_handle;
struct mpv_event;

namespace platform::background {

/// One instance of libmpv, set up to play sound from the network and do nothing else.
class MpvCore {
public:
    MpvCore();
    /// Silences the instance at once; its connection closes on another thread, since that can take a while.
    ~MpvCore();
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    mpv_handle* handle() const { return _handle; }

    void command(const QStringList& arguments);
    void set(const char* property, const QString& value);
    /// None while the engine has no value for the property.
    std::optional<QString> get(const QString& property) const;

    /// The next event, or null when there is none for now.
    const mpv_event* poll();

private:
    mpv_handle* _handle;
};

/// FFmpeg, which does the networking, tells its troubles only to the first instance of libmpv in a process.
/// This is that instance. It plays nothing, and has to outlive the others.
class NetworkLog {
public:
    NetworkLog();

    /// What FFmpeg has had to say since the last call.
    QStringList takeComplaints();

private:
    MpvCore _core;
};

} // namespace platform::background
