#pragma once

#include "tests/support/HttpServer.h"

constexpr auto cataloguePath = "/streamradio/radiolist1750.php";
constexpr auto logoFolder = "/streamradio/logo1700/";

QString logoPath(int number);

/// A catalogue of three stations with their logos and streams:
///
///     Альфа   logo 1, red     /alpha 400 Hz
///     Бета    logo 2, green   /beta 800 Hz, and /beta-low 1200 Hz as its second stream
///     Гамма   logo 3, blue    /gamma 1200 Hz
void serveCatalogue(HttpServer& server);
/// A catalogue of that many stations in no order, with their logos.
void serveLongCatalogue(HttpServer& server, int count);
