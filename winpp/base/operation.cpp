#include "winpp/base/operation.h"

#include <new>

#include "winpp/base/heap.h"

namespace {

OutOfMemoryReport out_of_memory_report = nullptr;

}  // namespace

void set_out_of_memory_report(OutOfMemoryReport report) {
    out_of_memory_report = report;
}

bool run_operation(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const std::bad_alloc&) {
    }
    // Out of the handler, so that what the operation held has been given back before anyone is told.
    if (!out_of_memory_report) heap_out_of_memory();
    try {
        out_of_memory_report();
    } catch (const std::bad_alloc&) {
        heap_out_of_memory();
    }
    return false;
}
