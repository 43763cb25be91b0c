// Takes each input as a configuration file, as a library description, and as the plain lines of a symbol
// file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "checker/config/checker_config.h"
#include "checker/message_list.h"
#include "checker/symbols/libraries_pass.h"
#include "checker/symbols/scrambler.h"
#include "checker/symbols/symbol_line.h"
#include "tests/support/sandbox.h"
#include "winpp/base/text.h"

namespace {

using namespace checker;

void read_as_configuration(std::string_view input) {
    const std::size_t half = input.size() / 2;
    test::write_file("C:\\DOVIK\\DOVIK.CFG", input.substr(0, half));
    test::write_file("A.DVN", input.substr(half));
    CheckerConfig config;
    const std::string path = config.LoadDefaults("C:\\DOVIK");
    config.ReadFile("A.DVN", kProjectFileLetters, FileLines::AcceptMissing);
    if (!config.WriteConfigFile(path) || !config.WriteProjectFile("A.DVN")) std::abort();
}

// Chance would never get past the format line, so each "=" line opens a well-formed section.
std::string scrambled_sections(std::string_view input) {
    std::string file;
    std::size_t position = 0;
    for (std::string& line : split("=\n" + std::string(input), "\r\n")) {
        if (line == "=") {
            file += "\r\n";
            line = kFormatLine;
            position = scramble_text(line, kFormatKey);
        } else {
            position = scramble_text(line, kLineKey, position);
        }
        file += line + "\r\n";
    }
    return file;
}

// The input's own option words are not used here, since they could name any file as an output.
void read_as_symbols(std::string_view input) {
    const std::size_t half = input.size() / 2;
    test::write_file("RUN.SYM", scrambled_sections(input.substr(0, half)));
    test::write_file("LINES.DVB", scrambled_sections(input.substr(half)));
    test::write_file("RAW.DVB", input);
    CheckerConfig config;
    for (const char* word : {"-wscg", "-X", "-V$", "-p+out.h", "-llines.dvb", "-lraw.dvb"}) {
        config.ApplyOption(word);
    }
    MessageList messages;
    messages.SetConfig(&config);
    check_libraries({config, messages, "C:\\WORK"}, "RUN.SYM");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::Sandbox sandbox;
    const std::string input(data, data + size);
    read_as_configuration(input);
    read_as_symbols(input);
    return 0;
}
