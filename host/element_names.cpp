/*
 * Finds elements by name through the places file written beside each module. read_places checks
 * the file's size and kind, then parses it through a static KeptReadings keyed by the path,
 * rejecting any line that is not six words, any name with a capital and any name given twice.
 * element_at_place looks the lowercased name up among those places and then scans the whole
 * element chain for elements at that place; exactly one must match. Host::element_number turns
 * that index into the host's element number, counting from 1, and Host::element fetches the
 * element by that number.
 */
#include "element_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "host.h"
#include "kept_readings.h"
#include "words.h"

namespace host {
namespace {

std::string lowercase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// `<lowercase name> <bitmap> <x> <y> <width> <height>`, each number a 32-bit whole number.
template <typename Fail>
NamedPlace parse_place(const std::string& line, Fail fail) {
    std::istringstream words(line);
    NamedPlace p;
    std::string rest;
    // The second read fails a line with a seventh word, so "gear 3 10 20 0 0 x" is rejected just
    // as a line with too few words or a word that is not a number is.
    if (!(words >> p.name >> p.place.bitmap >> p.place.x >> p.place.y >> p.place.width >> p.place.height) ||
        (words >> rest))
        fail();
    return p;
}

}  // namespace

bool is_at(const gauge::Element& e, const gauge::Place& p) {
    if (e.resource_id != p.bitmap || e.position.x != p.x || e.position.y != p.y) return false;
    // With a bitmap, matching bitmap and position is enough. Two string elements without a bitmap,
    // both at (0,0), are told apart only by their text boxes.
    return p.bitmap != -1 || (e.box_width == p.width && e.box_height == p.height);
}

std::string places_file(const std::string& module_path) {
    // When the path has no '/', npos + 1 wraps to 0 and the directory is empty. "a/b/gauge.dll"
    // keeps "a/b/".
    std::string directory = module_path.substr(0, module_path.find_last_of('/') + 1);
    return directory + module_name(module_path) + ".places";
}

std::vector<NamedPlace> read_places(const std::string& path, bool* found) {
    auto fail = [&](const std::string& what) { throw std::runtime_error(quoted_path(path) + ": " + what); };
    auto fail_line = [&](int line, const std::string& what) {
        throw std::runtime_error(quoted_path(path) + ":" + std::to_string(line) + ": " + what);
    };
    struct stat st;
    const bool there = stat(path.c_str(), &st) == 0;
    if (found) *found = there;
    if (!there) {
        // A missing file, or a path through something that is not a folder, means the gauge has no
        // places. Any other stat failure is reported.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        fail(std::strerror(errno));
    }
    uint64_t size = 0;
    std::string fault = regular_file_fault(path, "a places file", size);
    if (!fault.empty()) fail(fault);
    // The size is checked before the file is read, so an oversized file is never parsed.
    if (size > MAX_PLACES_BYTES)
        fail(std::to_string(size) + " bytes, longer than a places file (at most " + std::to_string(MAX_PLACES_BYTES) + ")");
    static KeptReadings<std::vector<NamedPlace>> kept_places;
    return kept_places.through(path, [&] {
        std::vector<NamedPlace> places;
        std::map<std::string, int> first_lines;
        std::ifstream in(path, std::ios::binary);
        if (!in) fail(std::string("cannot read the places file: ") + std::strerror(errno));
        std::string line;
        for (int number = 1;; ++number) {
            try {
                if (!next_line(in, line, number)) break;
            } catch (const std::runtime_error& e) {
                // A line-reading error is thrown again here, with the file and line number added.
                fail_line(number, e.what());
            }
            NamedPlace place = parse_place(line, [&] { fail_line(number, "not a place: " + quoted_part(line)); });
            // A name is looked up in lowercase: one with a capital could never be found.
            if (lowercase(place.name) != place.name)
                fail_line(number, "place " + quoted_part(place.name) + " is not lowercase, as every place name the build writes is");
            // Only the first of two places of one name could ever be found.
            auto first = first_lines.emplace(place.name, number);
            // emplace keeps the first line's number, so the error can point back to it.
            if (!first.second)
                fail_line(number, "place " + quoted_part(place.name) + " twice (first on line " + std::to_string(first.first->second) + ")");
            places.push_back(place);
        }
        return places;
    });
}

size_t element_at_place(const std::string& gauge, const std::vector<NamedPlace>& places,
                        const std::vector<gauge::Element*>& chain, const std::string& name, bool places_file_found) {
    std::string wanted = lowercase(name);
    auto place = std::find_if(places.begin(), places.end(), [&](const NamedPlace& p) { return p.name == wanted; });
    const char* none = places_file_found ? " (its places file is empty)" : " (it has no places file)";
    if (place == places.end())
        throw std::invalid_argument(quoted_part(gauge) + " has no element named " + quoted_part(name) + (places.empty() ? none : ""));
    // found only means something when exactly one element matched; otherwise one of the throws
    // below ends the call.
    size_t found = chain.size();
    int matches = 0;
    // The scan does not stop at the first match, so a place that two elements share is caught.
    for (size_t i = 0; i < chain.size(); ++i)
        if (is_at(*chain[i], place->place)) {
            found = i;
            ++matches;
        }
    if (matches == 0) throw std::invalid_argument("place " + quoted_part(name) + " is not an element of the chain");
    if (matches > 1) throw std::invalid_argument("place " + quoted_part(name) + " names " + std::to_string(matches) + " elements");
    return found;
}

int Host::element_number(const std::string& module_name, const std::string& place) {
    LoadedModule& m = module(module_name);
    // The chain index counts from 0, and element numbers count from 1.
    return static_cast<int>(element_at_place(m.name, m.places, m.elements, place, m.places_file_found)) + 1;
}

gauge::Element& Host::element(const std::string& module_name, const std::string& place) {
    return element(module_name, element_number(module_name, place));
}

}  // namespace host
