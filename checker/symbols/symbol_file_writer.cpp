/*
 * Builds sections that SymbolFileReader can take apart: the format line under its own key, then
 * the module line and the others under the line key. The key position runs on from line to line,
 * so a section's lines must be written in their final order.
 */
#include "checker/symbols/symbol_file_writer.h"

#include "checker/symbols/scrambler.h"

namespace checker {

void SymbolFileWriter::BeginModule(std::string_view display_name) {
    if (in_module_) EndModule();
    in_module_ = true;
    key_position_ = 0;
    line_ = kFormatLine;
    scramble_and_write_line(kFormatKey);
    append_line(line_, ModuleLine{display_name});
    scramble_and_write_line(kLineKey);
}

void SymbolFileWriter::Write(const DeclarationLine& declaration) {
    append_line(line_, declaration);
    scramble_and_write_line(kLineKey);
}

void SymbolFileWriter::Write(const SymbolLine& symbol) {
    append_line(line_, symbol);
    scramble_and_write_line(kLineKey);
}

void SymbolFileWriter::EndModule() {
    in_module_ = false;
    // This empty line is what ends a section for the reader.
    text_ += "\r\n";
}

void SymbolFileWriter::scramble_and_write_line(std::string_view key) {
    key_position_ = scramble_text(line_, key, key_position_);
    text_.append(line_).append("\r\n");
    line_.clear();
}

}  // namespace checker
