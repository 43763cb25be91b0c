// Reads each input as a file to import, with every kind of field among its columns, and as a report format.
// The first byte chooses the line format and the answers to the questions.
#include <cstdint>
#include <cstdlib>

#include "dbase/queries/setups.h"
#include "dbase/reports/report_format.h"
#include "dbase/transfer/import_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dbase;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    parse_report_format("", split_lines(text));

    FieldDefs definitions = default_fields();
    definitions[4].type = FieldType::Date;
    definitions[5].type = FieldType::DateTime;
    definitions[6].type = FieldType::CheckBox;
    Columns columns;
    for (int position = Column::kSkip; position < kFirstCustomPosition + 7; ++position) {
        columns.push_back({position});
    }
    const LineFormat format{data[0] & 1 ? ',' : '\t', data[0] & 2 ? '"' : '\'',
                            static_cast<DateOrder>(data[0] / 4 % 3)};
    constexpr ImportAction kAnswers[] = {ImportAction::Convert, ImportAction::AddAsIs, ImportAction::Retry,
                                         ImportAction::Convert, ImportAction::LeaveBlank};
    size_t asked = data[0];
    UserDatabase nobody("", "");
    ImportReader reader(text, build_field_table(definitions), columns, format, nobody,
                        [&](ImportQuestion&) { return kAnswers[asked++ % std::size(kAnswers)]; });
    while (const auto imported = reader.Next()) {
        if (encode(imported->record).size() != kProblemRecordLength) std::abort();
    }
    return 0;
}
