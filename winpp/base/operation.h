// Where the program's operations begin: a message, an idle call, a file handed over, a checker run.
//
// Memory can run out anywhere, in a standard container as well as in the checked heap, and the code in
// between is written to unwind cleanly from std::bad_alloc. So the failure is caught only here: the
// operation that needed the memory ends, the user hears of it once, and the program goes on with its
// documents.
#pragma once

#include <functional>

// Tells the user that an operation ended for want of memory. It may pump messages and show boxes.
using OutOfMemoryReport = void (*)();
void set_out_of_memory_report(OutOfMemoryReport report);

// Runs the operation; false when it ended for want of memory. Without a report, or when the report runs out
// of memory too, the program ends with the heap's "out of memory".
bool run_operation(const std::function<void()>& operation);
