// The dialog that asks which files to compare.
#pragma once

#include <array>
#include <optional>
#include <string>

class DocumentMainFrame;

namespace shell {

struct CompareRequest {
    std::array<std::string, 2> files;
    bool side_by_side = true;
};

std::optional<CompareRequest> ask_files_to_compare(DocumentMainFrame& frame);

}  // namespace shell
