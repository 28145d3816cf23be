/*
 * Adds one to a counter in an INI file and stores the current UTC time beside it; a missing
 * counter reads as 0, so the first launch stores 1.
 */
#include "platform/storage/TelemetryClient.h"

#include "platform/storage/ApplicationData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>
#include <QTimer>

namespace platform {

void TelemetryClient::Start() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        QSettings usage(ApplicationData::Current().localPath("telemetry.ini"), QSettings::IniFormat);
        usage.setValue("launches", usage.value("launches").toLongLong() + 1);
        usage.setValue("lastLaunch", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    });
}

} // namespace platform
