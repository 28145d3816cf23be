#pragma once

#include "model/Records.h"

#include <QColor>
#include <QImage>

#include <sys/resource.h>
#include <vector>

using ClassLibrary::Model::RadioClass;
using ClassLibrary::Model::Station;

/// A picture file of one colour.
QByteArray pictureFile(const QColor& colour, const char* format = "JPEG", QSize size = {64, 64});
/// Allows for what JPEG does to a colour.
bool isAbout(const QColor& actual, const QColor& expected);

/// A stored station with one stream and a blue logo.
Station station(const QString& title, const QString& link);

/// Creates the file and its table when they are missing.
void insertInto(const QString& path, const std::vector<Station>& rows);
std::vector<Station> rowsOf(const QString& path);
QStringList titlesIn(const QString& path);
/// The ten strings, with "<null>" for a null one.
QStringList fieldsOf(const ClassLibrary::Model::StationFields& record);

/// Runs SQL in the `sqlite3` shell.
QString sqlite(const QString& path, const QString& sql);
/// Makes the file refuse every insert, or accept them again.
void refuseInserts(const QString& path, bool refuse = true);

/// While it lives, this process can write the station files, and the settings only up to the commit: their log is
/// larger than any file may be.
class NoRoomForSettings {
public:
    NoRoomForSettings();
    ~NoRoomForSettings();

private:
    rlimit _usual{};
};
