// Takes each input as a C module. Its length picks the pass and the options, so that seeds stay plain C.
#include <cstdint>
#include <string>

#include "checker/job.h"
#include "platform/os/ascii.h"
#include "tests/support/sandbox.h"

namespace {

using checker::CheckerJob;

struct Variant {
    const char* options;
    void (CheckerJob::*operation)(std::string_view) = &CheckerJob::Check;
    const char* output = "";
};

constexpr Variant kVariants[] = {
    {""},
    {"-wall -wsig+ -wlfb3"},
    {"-3 -G -C -Y -Kc4"},
    {"-wall -R -X -V$", &CheckerJob::Check, "out.txt"},
    {"-3 -H -wall -F0stop -F2log"},
    {"", &CheckerJob::Preprocess, "out.txt"},
    {"-M1 -G", &CheckerJob::WriteDependencies, "out.txt"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::Sandbox sandbox;
    test::write_file("t.c", std::string(data, data + size));
    test::write_file("t.h", "#define MAX(a, b) ((a) > (b) ? (a) : (b))\nint printf(const char *, ...);\n");

    // No limits, so that the parser has to recover from every error.
    const Variant& variant = kVariants[size % std::size(kVariants)];
    checker::MessageList messages;
    checker::CheckerConfig config;
    CheckerJob job(os::split(std::string("-e0 -w0 ") + variant.options, " "), {"t.c"}, messages, {},
                   "C:\\WORK", "", &config);
    (job.*variant.operation)(variant.output);
    return 0;
}
