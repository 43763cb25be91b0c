#include "shell/app/associations.h"

#include "platform/os/environment.h"
#include "platform/os/registration.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

constexpr struct {
    const char* key;
    const char* name;
    bool printable;
} kDocumentClasses[] = {
    {"dvnfile", "Dovik File", false},
    {"txtfile", "Text File", true},
    {"dovikdoc", "Dovik Document", true},
};

// The workbench runs as well without its associations, so a failure isn't worth a box at every start.
void set_key(const std::string& key, const std::string& value) {
    static_cast<void>(os::set_class_key(key, value));
}

}  // namespace

void register_associations() {
    const std::string program = to_lower(os::program_directory() + "\\dovikw.exe");
    static_cast<void>(os::associate_extension("DVN", "dvnfile", os::program_path()));
    for (const auto& [key, name, printable] : kDocumentClasses) {
        set_key(key, name);
        set_key(format_text("%s\\shell\\open\\command", key), program + " %1");
        if (printable) set_key(format_text("%s\\shell\\print\\command", key), program + " /p %1");
    }
}

}  // namespace shell
