// A problem record on paper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbase/records/record_context.h"

class WLWin;

namespace dbase {

// Appends the text as indented lines, broken at its own line ends and at blanks.
void wrap_text_lines(std::vector<std::string>& lines, std::string_view text);

// A text that can't be read is left out, and the refusal says so.
Verdict record_lines(const RecordContext& context, const ProblemRecord& record,
                     std::vector<std::string>& lines);

void print_record(WLWin* owner, const RecordContext& context, const ProblemRecord& record);

}  // namespace dbase
