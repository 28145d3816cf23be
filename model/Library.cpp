/*
 * Defines the application's names, addresses and file paths, and checks the form of a host. The
 * constants are initialised in the order in which they are written here, so one that others are
 * built from, such as the base address or a file name, has to stay above them.
 */
#include "model/Library.h"

#include "platform/core/Errors.h"
#include "platform/core/Uri.h"
#include "platform/storage/ApplicationData.h"

#include <QRegularExpression>

namespace ClassLibrary {
namespace {

// A variable that is set but empty counts as missing, so it cannot blank out the built-in value.
QString fromEnvironment(const char* variable, const QString& builtIn) {
    return qEnvironmentVariableIsEmpty(variable) ? builtIn : qEnvironmentVariable(variable);
}

QString inLocalFolder(const QString& name) {
    return platform::ApplicationData::Current().localPath(name);
}

} // namespace

const QString Library::appName = "Тюнвейл";
const QString Library::baseUri = fromEnvironment("TUNEVALE_HOST", DEFAULT_HOST);
const QString Library::stationListUri = baseUri + "/streamradio/radiolist1750.php";
const QString Library::imgUri = baseUri + "/streamradio/logo1700/";
const QString Library::email = fromEnvironment("TUNEVALE_EMAIL", DEFAULT_EMAIL);
const QString Library::fileName = "Stations.sqlite";
const QString Library::fileNameCopy = "Stations_copy.sqlite";
const QString Library::fileName2 = "curStation.sqlite";
const QString Library::DB_PATH = inLocalFolder(fileName);
const QString Library::path = inLocalFolder(fileName);
const QString Library::pathCopy = inLocalFolder(fileNameCopy);
const QString Library::curStationPath = inLocalFolder(fileName2);

void Library::checkHost(const QString& host) {
    // A closing slash, a path, a query, a fragment or a user name fails here, while a port passes.
    // The constants above append paths that begin with a slash, so a host that ended in one would
    // double it.
    static const QRegularExpression schemeAndHost("^https?://[^/?#@]+$", QRegularExpression::CaseInsensitiveOption);
    if (!schemeAndHost.match(host).hasMatch() || !platform::isWellFormedAbsoluteIri(host)) {
        throw platform::Error(QString("TUNEVALE_HOST is \"%1\", but has to be a scheme and a host with no path and no "
                                      "closing slash, such as http://radio.example:8080")
                                  .arg(host));
    }
}

} // namespace ClassLibrary
