/*
 * Reads the server's answer into station entries, sorts them and converts them for display. The
 * reader is a state machine driven by the JSON parser's callbacks: _next says what the coming
 * value means, and _open holds the meanings of the containers around it. Opening a container
 * pushes _next, a key chooses the next meaning from the container on top, and closing pops. A
 * callback that returns false stops the parse, which readCatalogue turns into an exception. JSON
 * embedded in a string goes to a second reader that fills the same entries.
 */
#include "app/Catalogue.h"

#include "model/Library.h"
#include "platform/core/Errors.h"

#include <QCollator>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace ClassLibrary::Model;

namespace TunevaleUWP {
namespace {

using Json = nlohmann::ordered_json;

// The 64th open container is still accepted and the 65th ends the parse. Embedded text has a
// reader of its own and so counts from zero.
constexpr std::size_t deepestNesting = 64;

// Adding a field means adding a row and raising the size, since surplus rows do not compile and
// missing ones leave blank entries that the search would still visit.
constexpr std::array<NamedField<StationClass>, 10> entryFields{{
    {"title", &StationClass::title},
    {"num", &StationClass::num},
    {"visible", &StationClass::visible},
    {"web", &StationClass::web},
    {"link1", &StationClass::link1},
    {"bit1", &StationClass::bit1},
    {"link2", &StationClass::link2},
    {"bit2", &StationClass::bit2},
    {"link3", &StationClass::link3},
    {"bit3", &StationClass::bit3},
}};

/// What a JSON value means, by where it stands in the answer.
enum class Place { Answer, Holder, Items, Entry, Field, Ignored };

/// Takes the entries from the parser as it goes, building no tree: no answer, however wide or deep, costs more than its
/// length. Each function returns whether what it met may stand there.
class CatalogueReader final : public Json::json_sax_t {
public:
    // True when the whole text is one acceptable value; the parser also refuses anything but white
    // space after it. On false, entries may be partly filled.
    static bool read(const std::string& text, Place root, std::optional<CatalogueEntries>& entries) {
        CatalogueReader reader(root, entries);
        return Json::sax_parse(text, &reader);
    }

    // The station is appended before its members arrive, so that setField can write to the last
    // one. An object is refused where the items array or a field's text is due.
    bool start_object(std::size_t) override {
        if (_next == Place::Entry)
            _entries->emplace_back();
        return _next != Place::Items && _next != Place::Field && open();
    }

    bool key(std::string& name) override {
        _next = placeOfMember(name);
        return true;
    }

    bool end_object() override {
        // An answer without a member is no catalogue.
        return (_open.back() != Place::Answer || _hasSeenHolder) && close();
    }

    bool start_array(std::size_t) override {
        // Makes even an empty array count as a catalogue, unlike a missing one. A repeated "items"
        // starts the list afresh, so the last one wins.
        if (_next == Place::Items)
            _entries.emplace();
        return (_next == Place::Items || _next == Place::Ignored) && open();
    }

    bool end_array() override { return close(); }

    bool string(std::string& text) override {
        // The check on _open stops a string from unwrapping straight into another string. A holder
        // given as text whose "items" is again text needs two further readers, one inside the
        // other, and it goes no deeper.
        const bool mayBeEmbedded = (_next == Place::Holder || _next == Place::Items) && !_open.empty();
        return mayBeEmbedded ? read(text, _next, _entries) : setField(QString::fromStdString(text));
    }

    // A field may be null and then stays without a value, but a null holder, items array or entry
    // is refused.
    bool null() override { return setField(std::nullopt); }
    // Numbers and booleans pass just where they are ignored: "bit1": "128" is read, while "bit1":
    // 128 refuses the whole answer.
    bool boolean(bool) override { return isIgnored(); }
    bool number_integer(number_integer_t) override { return isIgnored(); }
    bool number_unsigned(number_unsigned_t) override { return isIgnored(); }
    bool number_float(number_float_t, const std::string&) override { return isIgnored(); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    CatalogueReader(Place root, std::optional<CatalogueEntries>& entries) : _entries(entries), _next(root) {}

    bool isIgnored() const { return _next == Place::Ignored; }

    // Pushes before measuring, so the outermost container counts as level one.
    bool open() {
        _open.push_back(_next);
        expectElement();
        return _open.size() <= deepestNesting;
    }

    bool close() {
        _open.pop_back();
        expectElement();
        return true;
    }

    // Inside an object, the next key says otherwise.
    void expectElement() { _next = !_open.empty() && _open.back() == Place::Items ? Place::Entry : Place::Ignored; }

    Place placeOfMember(const std::string& name) {
        switch (_open.back()) {
        case Place::Answer:
            // The first member is the holder whatever its name; exchange returns the old flag, so
            // later members are ignored.
            return std::exchange(_hasSeenHolder, true) ? Place::Ignored : Place::Holder;
        case Place::Holder:
            return name == "items" ? Place::Items : Place::Ignored;
        case Place::Entry:
            // Remembered for the value that follows. An unknown name gives the end position, and
            // its value is skipped whatever its type.
            _field = std::ranges::find_if(entryFields, [&name](const auto& field) {
                return QByteArrayView(name).compare(field.name, Qt::CaseInsensitive) == 0;
            });
            return _field == entryFields.end() ? Place::Ignored : Place::Field;
        // Members of an ignored object are ignored too, at any depth.
        default:
            return Place::Ignored;
        }
    }

    // Place::Field arises just inside an entry, whose start has already appended a station, so
    // back() is valid here. A name that occurs twice keeps its later value.
    bool setField(Text value) {
        if (_next != Place::Field)
            return isIgnored();
        _entries->back().*_field->member = std::move(value);
        return true;
    }

    std::optional<CatalogueEntries>& _entries;
    /// The objects and arrays around the parser's position.
    std::vector<Place> _open;
    // Must hold the meaning of the coming value before the parser reports it; the constructor,
    // key, open and close see to that.
    Place _next;
    decltype(entryFields)::const_iterator _field{};
    bool _hasSeenHolder = false;
};

} // namespace

std::optional<CatalogueEntries> readCatalogue(const QString& answer) {
    std::optional<CatalogueEntries> entries;
    if (!CatalogueReader::read(answer.toStdString(), Place::Answer, entries))
        throw platform::FormatError("the answer is not a catalogue");
    return entries;
}

void sortByTitle(CatalogueEntries& entries, const QLocale& locale) {
    // The C locale has no dictionary; it would put Ё before А, and every capital before the first small letter.
    const QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::Russian) : locale);
    std::ranges::stable_sort(
        entries,
        [&collator](const Text& left, const Text& right) {
            // A missing title sorts before a present one, and two missing titles are equal. Both
            // cases are settled before the dereference, so the collator never meets an absent
            // text.
            return right && (!left || collator.compare(*left, *right) < 0);
        },
        &StationClass::title);
}

// The picture's address is built from num: "12" gives imgUri followed by 12.jpg.
RadioClass toDisplayRecord(const StationClass& entry) {
    return {{
        .Rtitle = entry.title,
        .Rimg = ClassLibrary::Library::imgUri + platform::orEmpty(entry.num) + ".jpg",
        .Rvis = entry.visible,
        .Rweb = entry.web,
        .Rlink1 = entry.link1,
        .Rbit1 = entry.bit1,
        .Rlink2 = entry.link2,
        .Rbit2 = entry.bit2,
        .Rlink3 = entry.link3,
        .Rbit3 = entry.bit3,
    }};
}

} // namespace TunevaleUWP
