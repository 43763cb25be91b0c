// The file that carries a run's symbols to the "Libraries" pass, and is deleted after it.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace checker {

// It is dovik.~tp, unless another run in the same directory is using that: then dovik1.~tp, and so on.
class TemporarySymbolFile {
public:
    explicit TemporarySymbolFile(std::string directory) : directory_(std::move(directory)) {}
    TemporarySymbolFile(const TemporarySymbolFile&) = delete;
    ~TemporarySymbolFile();

    [[nodiscard]] os::Status Create(std::string_view text);

    // After a failure, the path that could not be written.
    const std::string& path() const { return path_; }

private:
    os::Status claim_a_name();

    std::string directory_;
    std::string path_;
    os::File file_;  // the claim lasts while it is open
};

}  // namespace checker
