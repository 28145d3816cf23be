/*
 * Makes station records and fills and reads station files for the tests. Rows pass through the
 * application's own StationStore, while sqlite() works on a file from a separate process.
 * NoRoomForSettings makes large writes fail by lowering this process's limit on file size.
 */
#include "tests/support/Stations.h"

#include "model/StationStore.h"
#include "platform/storage/ApplicationData.h"
#include "tests/support/Process.h"

#include <QBuffer>
#include <QDir>

#include <csignal>

using ClassLibrary::Model::StationStore;

QByteArray pictureFile(const QColor& colour, const char* format, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

// Each channel may be off by at most 11: a red of 244 passes for 255, and 243 does not.
bool isAbout(const QColor& actual, const QColor& expected) {
    return std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                     std::abs(actual.blue() - expected.blue())}) < 12;
}

Station station(const QString& title, const QString& link) {
    return {{title, pictureFile(Qt::blue).toBase64(), "true", "http://site.example/", link, "128", "", "0", "", "0"}};
}

void insertInto(const QString& path, const std::vector<Station>& rows) {
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(path).path());
    auto store = StationStore::Open(path);
    store.CreateTable();
    auto transaction = store.BeginTransaction();
    for (const Station& row : rows)
        store.Insert(row);
    transaction.Commit();
}

std::vector<Station> rowsOf(const QString& path) {
    return StationStore::Open(path).All();
}

QStringList titlesIn(const QString& path) {
    QStringList titles;
    for (const Station& row : rowsOf(path))
        titles << fieldsOf(row).front();
    return titles;
}

QStringList fieldsOf(const ClassLibrary::Model::StationFields& record) {
    QStringList texts;
    for (const auto& field : ClassLibrary::Model::stationFields)
        texts << (record.*field.member).value_or("<null>");
    return texts;
}

QString sqlite(const QString& path, const QString& sql) {
    // The shell waits up to five seconds for a lock that another process holds, instead of failing
    // at once.
    return outputOf("sqlite3", {"-cmd", ".timeout 5000", path, sql});
}

// The trigger is stored in the file and so binds every connection to it, including those of other
// processes.
void refuseInserts(const QString& path, bool refuse) {
    sqlite(path, refuse ? "create trigger refusal before insert on Station begin select raise(abort, 'refused'); end"
                        : "drop trigger refusal");
}

NoRoomForSettings::NoRoomForSettings() {
    constexpr int largestFile = 1 << 20;
    // Has to be stored before the limit falls, since it alone is as long as the largest file
    // allowed, 1048576 characters.
    platform::ApplicationData::Current().LocalSettings().Insert("ballast", QString(largestFile, 'x'));
    // The default action of this signal would end the process; ignored, it lets the write return
    // an error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_usual);
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
    // again in the destructor.
    const rlimit lowered{largestFile, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

NoRoomForSettings::~NoRoomForSettings() {
    setrlimit(RLIMIT_FSIZE, &_usual);
}
