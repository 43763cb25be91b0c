/*
 * Works out a function's Halstead effort from its counts and writes it, with the other figures, as
 * one fixed-width report line. Write asks for the effort while it prints, so the counts must be
 * complete by then. The column titles go out once per MetricsReport, ahead of its first row.
 */
#include "checker/analysis/metrics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "winpp/base/file.h"

namespace checker {

double FunctionMetrics::Effort() const {
    if (operands == 0) return 0;
    const auto kinds = static_cast<double>(operators_seen.count());
    const auto uses = static_cast<double>(operands);
    // Without a count of distinct operands one is estimated: 10 uses give floor(3.16) + 1 = 4.
    const double distinct =
        distinct_operands != 0 ? static_cast<double>(distinct_operands) : std::floor(std::sqrt(uses)) + 1;
    const double volume = (static_cast<double>(operators) + uses) * std::log2(kinds + distinct);
    return kinds * uses * volume / (2 * distinct);
}

void MetricsReport::Write(std::string_view file_name, std::string_view function,
                          const FunctionMetrics& metrics) {
    constexpr std::size_t kFileNameWidth = 16;
    if (!std::exchange(has_header_, true))
        file_.Puts("Filename        Line             Function  Lines Stack Loop Goto Cont Effort\r\n");
    // A long path loses its beginning, so that the last 16 characters remain.
    file_name.remove_prefix(file_name.size() - std::min(file_name.size(), kFileNameWidth));
    file_.Printf("%-16.16s%4d%20.20s() %5d%5ld %4d %4d %4d %7.2f\r\n", std::string(file_name).c_str(),
                 metrics.first_line, std::string(function).c_str(), metrics.lines,
                 static_cast<long>(metrics.stack_bytes), metrics.loops, metrics.gotos, metrics.continues,
                 metrics.Effort() / 1000.0);
}

}  // namespace checker
