// The last look at analysed code: counts it for the metrics, finds expressions that depend on the order of
// evaluation, and checks the cases of a switch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "checker/analysis/metrics.h"
#include "checker/parser/node.h"
#include "checker/source_place.h"

namespace checker {

class CodeWalker {
public:
    void walk_expression(Node& root, const FilePlace& place);

    // Findings are held until the body that holds them is complete: take a mark before it, and report after.
    std::size_t Mark() const { return undefined_orders_.size(); }
    void ReportSince(std::size_t mark);

    FunctionMetrics metrics;

private:
    // The uses of one location between two sequence points.
    struct References {
        const Symbol* symbol;
        std::int32_t value;
        std::int32_t offset;
        bool modified = false;
        bool repeated = false;
    };

    // The references between two sequence points make a table: those of `references_` from an index on.
    void count_tree(Node& root, std::size_t table);
    void count_operand(const Node& node, Op parent, std::size_t table);
    void close_table(std::size_t table);

    std::vector<References> references_;
    FilePlace place_;
    std::vector<FilePlace> undefined_orders_;
};

// `type` is that of the controlling expression. Sorts the cases.
void check_switch_table(const TypeBlock& type, std::vector<std::int32_t>& cases);

}  // namespace checker
