/*
 * Turns a problem record into its fixed-length bytes and back. Writing goes field by field through
 * a ByteWriter, and the order of those calls is the layout. ProblemRecordView reads single fields
 * at fixed offsets instead, so the writing order, the widths and those offsets must change
 * together.
 */
#include "dbase/store/problem_record.h"

namespace dbase {
namespace {

void write_ref(ByteWriter& out, const TextRef& ref) {
    out.I32(ref.id);
    out.Text(ref.title, kTitleWidth);
}

void read_ref(ByteReader& in, TextRef& ref) {
    ref.id = in.I32();
    ref.title = in.Text(kTitleWidth);
}

}  // namespace

std::string encode(const ProblemRecord& record) {
    std::string bytes;
    append_encoded(bytes, record);
    return bytes;
}

void append_encoded(std::string& records, const ProblemRecord& record) {
    ByteWriter out(std::move(records), kProblemRecordLength);
    // These four bytes are zero in a record in use; DeleteRecord in record_file.cpp puts the link
    // of a deleted record there.
    out.I32(0);
    for (const Time time : {record.originated, record.modified, record.assigned, record.closed})
        out.I32(time);
    write_ref(out, record.description);
    write_ref(out, record.log);
    for (const TextRef& note : record.notes)
        write_ref(out, note);
    for (const TextRef& attachment : record.attachments)
        write_ref(out, attachment);
    out.Bytes(record.originator, kRecordUserWidth);
    out.Bytes(record.assigner, kRecordUserWidth);
    out.Bytes(record.assignee, kRecordUserWidth);
    out.Zeros(1);
    for (const CustomValue& value : record.values) {
        out.U8(value.choice);
        out.Text(value.text, kValueTextWidth);
    }
    records = out.Take();
}

ProblemRecord ProblemRecordView::Decode() const {
    ProblemRecord record{Originated(), Modified(), Assigned(), Closed()};
    // The 34 references lie back to back from offset 20, 36 bytes each: the notes start at 92 and
    // the attachments at 668, so they must be read in this order.
    ByteReader refs(bytes_.substr(kTextRefs));
    read_ref(refs, record.description);
    read_ref(refs, record.log);
    for (TextRef& note : record.notes)
        read_ref(refs, note);
    for (TextRef& attachment : record.attachments)
        read_ref(refs, attachment);
    record.originator = Originator();
    record.assigner = Assigner();
    record.assignee = Assignee();
    for (int field = 0; field < kFieldCount; ++field) {
        record.values[field] = {Choice(field), std::string(Value(field))};
    }
    return record;
}

}  // namespace dbase
