// The function definitions of the documents that have been scanned.
#pragma once

#include <string>
#include <vector>

#include "windoc/text/editor.h"
#include "winpp/base/string_array.h"

namespace shell {

struct FunctionEntry {
    std::string text;  // "name(-,-)  [static]", a tab, "file(line)"
    std::string file;
    int line = 0;  // of the opening brace, counted from 1
};

class FunctionList : public PtrArray<FunctionEntry> {
public:
    std::string Item(size_t index) const override { return (*this)[index].text; }
    void Sort();
};

void scan_function_definitions(const Editor& text, const std::string& file, FunctionList& list);
void remove_file_functions(FunctionList& list, const std::string& file);

}  // namespace shell
