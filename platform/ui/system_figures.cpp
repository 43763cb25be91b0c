#include <sys/resource.h>
#include <sys/utsname.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/ui/desktop.h"

namespace ui {
namespace {

std::int64_t available_memory_kb() {
    std::ifstream figures("/proc/meminfo");
    std::string name;
    for (std::int64_t value = 0; figures >> name >> value;) {
        if (name == "MemAvailable:") return value;
        figures.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

int free_descriptors_percent() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == 0) return 0;
    std::error_code unreadable;
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd", unreadable), {});
    return static_cast<int>(100 - 100.0 * static_cast<double>(open) / static_cast<double>(limit.rlim_cur));
}

}  // namespace

SystemFigures system_figures() {
    SystemFigures figures{.free_memory_kb = available_memory_kb(),
                          .free_resources_percent = free_descriptors_percent()};
    if (utsname host{}; uname(&host) == 0) {
        figures.system = host.sysname;
        figures.processor = host.machine;
        std::sscanf(host.release, "%d.%d", &figures.major_version, &figures.minor_version);
    }
    return figures;
}

}  // namespace ui
