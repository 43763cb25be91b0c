// A sub-project's records to and from a delimited file.
#pragma once

#include <string>

#include "dbase/store/administration.h"
#include "dbase/store/record_database.h"
#include "dbase/transfer/import_reader.h"

namespace dbase {

struct Transfer {
    RecordDatabase& database;
    UserDatabase& users;
    std::string project_name;  // for messages
    std::string path;
    Columns columns;
    LineFormat format;
};

// Writes every record, or leaves the file as it was.
Verdict export_records(const Transfer& transfer);

// Records are stored a batch at a time, each batch whole or not at all. No lock is held while the user is
// asked. When the user stops the import, the records before that line stay.
Verdict import_records(const Transfer& transfer, AskImportError ask);

}  // namespace dbase
