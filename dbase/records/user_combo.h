// A combo box in which one of a project's users is chosen, or anybody is typed.
#pragma once

#include <string>
#include <vector>

#include "dbase/records/record_context.h"

class WLDialog;

namespace dbase {

class UserCombo {
public:
    UserCombo(WLDialog& dialog, int control, const RecordContext& context)
        : dialog_(dialog), control_(control), context_(context) {}

    void Show(const std::string& user_id);
    // The id that was shown stays as it is unless the user chose or typed another.
    std::string UserId() const;

private:
    WLDialog& dialog_;
    int control_;
    const RecordContext& context_;
    std::vector<std::string> row_ids_;
    std::string shown_id_;
    std::string shown_text_;
    int shown_row_ = 0;
};

}  // namespace dbase
