// The size and the Halstead effort of a function, and the report that lists them.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

class File;

namespace checker {

struct FunctionMetrics {
    std::bitset<256> operators_seen;
    std::int64_t operators = 0;
    std::int64_t operands = 0;
    std::int64_t distinct_operands = 0;  // each constant counts as one of its own
    std::int64_t stack_bytes = 0;
    int first_line = 0;
    int lines = 0;
    int loops = 0;
    int gotos = 0;
    int continues = 0;

    double Effort() const;
};

// A failure to write stays with the file, for its Close to report.
class MetricsReport {
public:
    explicit MetricsReport(File& file) : file_(file) {}

    void Write(std::string_view file_name, std::string_view function, const FunctionMetrics& metrics);

private:
    File& file_;
    bool has_header_ = false;
};

}  // namespace checker
