// libFuzzer's entry points for the host's own readers, which need no module: the scenario reader,
// the panel configuration reader, the loader's checks of a module file before it is opened, the
// bitmap reader and the places reader. An input is up to five files, split at the first four lines
// that hold only "%%": a scenario, a panel configuration (which the scenario may read as
// "panel.cfg"), the bytes of a module file, a bitmap (read as a file and as a module's resource)
// and a places file.
// Each reader may refuse its file only by its own error; any other exception, a crash, a hang or a
// sanitizer report is a finding.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap.h"
#include "element_names.h"
#include "loader.h"
#include "panel_config.h"
#include "scenario.h"
#include "words.h"

namespace {

// An empty panel runs a frame in well under a microsecond, but a long run tells the fuzzer nothing
// a short one does not and would spend its time: an input may run this many frames in all.
constexpr double MAX_FRAMES = 2000;
const std::string SEPARATOR = "\n%%\n";

// The input's files live in a folder of their own, with an empty module folder beside them.
std::string folder;

void remove_folder() {
    for (const char* name : {"/panel.cfg", "/module.gau", "/picture.bmp", "/module.places", "/modules", "/pictures", ""}) {
        std::string path = folder + name;
        if (std::remove(path.c_str()) != 0 && name[0] == 0) std::perror(path.c_str());
    }
}

// Written straight to the file: a stream's buffer would be one more allocation for every input.
void write_file(const std::string& path, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool written = fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0 && close(fd) != 0) written = false;
    if (!written) {
        std::perror(path.c_str());
        std::abort();
    }
}

std::vector<std::string> split_input(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        size_t end = input.find(SEPARATOR, at);
        if (end == std::string::npos) break;
        parts.push_back(input.substr(at, end - at));
        at = end + SEPARATOR.size();
    }
    parts.push_back(input.substr(at));
    return parts;
}

// The frames the scenario's run lines ask for, read generously: an octal or hexadecimal count,
// a fraction or a line the reader will refuse counts as at least what the reader could run.
double frames_asked(const std::string& scenario) {
    std::istringstream lines(scenario);
    std::string line;
    double frames = 0;
    while (std::getline(lines, line)) {
        std::vector<std::string> words;
        try {
            words = host::split_words(line);
        } catch (const std::exception&) {
            continue;
        }
        if (words.size() < 2 || words[0] != "run") continue;
        double n = std::strtod(words[1].c_str(), nullptr);
        if (n > 0) frames += n;
    }
    return frames;
}

void read_scenario(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out;
    try {
        host::run_scenario(in, out, folder + "/fuzz.scn", folder + "/modules", folder + "/pictures");
    } catch (const host::ScenarioError&) {
    }
}

void read_panel(const std::string& text) {
    write_file(folder + "/panel.cfg", text);
    std::istringstream in(text);
    try {
        host::parse_panel_config(in, "panel.cfg");
    } catch (const host::PanelConfigError&) {
    }
}

void check_module(const std::string& bytes) {
    host::module_image_fault(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), bytes.size());
    std::string path = folder + "/module.gau";
    write_file(path, bytes);
    try {
        host::check_module_file(path);
    } catch (const host::LoadError&) {
    }
}

// As the native form reads a bitmap file beside a module, and as the Windows form reads a module's
// BITMAP resource: the same bytes without the file header.
void read_bitmap(const std::string& bytes) {
    std::string path = folder + "/picture.bmp";
    write_file(path, bytes);
    host::Bitmap bitmap;
    host::bitmap_fault(path, bitmap);
    if (bytes.size() < 14) return;
    auto dib = reinterpret_cast<const unsigned char*>(bytes.data()) + 14;
    const uint64_t size = bytes.size() - 14;
    const uint64_t header = size < 4 ? 0 : dib[0] | dib[1] << 8 | dib[2] << 16 | static_cast<uint64_t>(dib[3]) << 24;
    host::read_dib(dib, size, header, bitmap);
}

void read_places(const std::string& text) {
    std::string path = folder + "/module.places";
    write_file(path, text);
    try {
        host::read_places(path);
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

// An input frees some 50 KB; the sanitizer's default 256 MB quarantine of freed blocks would hand
// every allocation memory not touched for thousands of inputs, and the faults of those pages cost
// more than the readers' work. 32 MB still keeps a freed block out of use for hundreds of inputs.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/panel_fuzz_readers.XXXXXX";
    if (!mkdtemp(name)) {
        std::perror("panel_fuzz_readers: mkdtemp");
        std::abort();
    }
    folder = name;
    mkdir((folder + "/modules").c_str(), 0755);
    std::atexit(remove_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> parts = split_input(data, size);
    if (frames_asked(parts[0]) > MAX_FRAMES) return -1;  // kept out of the corpus
    if (parts.size() > 1) {
        read_panel(parts[1]);
    } else {
        std::remove((folder + "/panel.cfg").c_str());
    }
    read_scenario(parts[0]);
    if (parts.size() > 2) check_module(parts[2]);
    if (parts.size() > 3) read_bitmap(parts[3]);
    if (parts.size() > 4) read_places(parts[4]);
    return 0;
}
