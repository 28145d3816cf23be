/*
 * Grades texts by how close they come to an absolute URI and holds three functions to the same
 * table. parseAbsoluteUri() accepts the most, isWellFormedAbsoluteIri() less and
 * isWellFormedAbsoluteUri() the least.
 */
#include "platform/core/Uri.h"

#include <gtest/gtest.h>

namespace {

TEST(UriTest, TellsWellFormedFromRepairableFromHopeless) {
    // The order matters, because the checks below compare with >=: a grade includes the ones
    // before it, so a new one must be put in its place by strictness.
    enum Grade { Hopeless, Repairable, Iri, Uri };
    const std::vector<std::pair<const char*, Grade>> cases{
        {"http://radio.example", Uri},
        {"HTTPS://user:pw@radio.example:8000/a%20b;c?d=e&f#g", Uri},
        {"http://[::1]:8000/live", Uri},
        {"mms://radio.example/live", Uri},
        {"mailto:a@radio.example", Uri},
        {"http://радио.рф/эфир", Iri},
        {"http://radio.example/a b", Repairable},
        {" http://radio.example/", Repairable},
        {"http://radio.example/\n", Repairable},
        {"http://radio.example/100%", Repairable},
        {"http://radio.example/a|b", Repairable},
        {"http://radio.example/?a[]=1", Repairable},
        {"", Hopeless},
        {"radio.example", Hopeless},
        {"radio.example:8000/live", Hopeless},
        {"localhost:8000", Hopeless},
        {"user:pw@radio.example:8000?a", Hopeless},
        {"//radio.example/live", Hopeless},
        {"/live", Hopeless},
        {"http://", Hopeless},
        {"http:///x", Hopeless},
        {"http:x", Hopeless},
        {"rtsp://", Hopeless},
        {"http://radio example/", Hopeless},
        {"http://radio.example:port/", Hopeless},
        {"1http://radio.example/", Hopeless},
    };
    for (const auto& [text, grade] : cases) {
        // The Cyrillic address, graded Iri, must pass this check and the next and fail the last,
        // while the one with a space in its path passes this one alone.
        EXPECT_EQ(platform::parseAbsoluteUri(text).has_value(), grade >= Repairable) << text;
        EXPECT_EQ(platform::isWellFormedAbsoluteIri(text), grade >= Iri) << text;
        EXPECT_EQ(platform::isWellFormedAbsoluteUri(text), grade >= Uri) << text;
    }
}

} // namespace
