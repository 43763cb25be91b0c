// The dialogs in which the user chooses, edits and creates file types.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "windoc/types/file_type_registry.h"
#include "winpp/base/string_array.h"

class WLWin;

namespace type_id {
constexpr int kTypes = 662;
constexpr int kDescription = 663;
constexpr int kElements = 666;
constexpr int kForeground = 667;
constexpr int kBackground = 668;
constexpr int kKeywordList = 669;
constexpr int kExtension = 670;
constexpr int kExtensionList = 670;
constexpr int kKeyword = 670;
constexpr int kIgnoreCase = 671;
constexpr int kKeywordType = 672;
constexpr int kFilterSummary = 673;
constexpr int kColouring = 674;
constexpr int kTemplate = 675;
constexpr int kNewType = 676;
constexpr int kFilters = 677;
constexpr int kColours = 678;
constexpr int kCharacters = 679;
constexpr int kKeywords = 680;
constexpr int kFilter = 682;
constexpr int kFilterList = 682;
constexpr int kFilterText = 683;
constexpr int kExtensionText = 684;
constexpr int kNewExtension = 685;
constexpr int kEditExtension = 686;
constexpr int kDeleteExtension = 687;
constexpr int kNewFilter = 688;
constexpr int kEditFilter = 689;
constexpr int kDeleteFilter = 690;
constexpr int kNewKeyword = 691;
constexpr int kEditKeyword = 692;
constexpr int kDeleteKeyword = 693;
constexpr int kIsMacro = 694;
constexpr int kDefinition = 695;
constexpr int kSourceChecking = 758;
constexpr int kPreprocessing = 759;
constexpr int kFunctionSearch = 760;
constexpr int kKeywordMacros = 870;
constexpr int kExpandOnSpace = 871;
constexpr int kCommentStyle = 932;
constexpr int kHasPreprocessor = 940;
constexpr int kPreprocessor = 941;
constexpr int kIdentifierCharacters = 942;
constexpr int kDosSetup = 962;
constexpr int kDosCommand = 963;
constexpr int kProcessControl = 964;
constexpr int kMinimized = 967;
constexpr int kAskParameters = 968;
constexpr int kEnableDos = 969;
constexpr int kCollectOutput = 970;
}  // namespace type_id

// The type of a new document; null when cancelled. A single type is taken without asking.
FileType* choose_file_type(WLWin& parent, const std::vector<FileType*>& types);

// Edit File Properties, and the dialogs that follow from it. `shown` may be null.
void edit_file_properties(WLWin& parent, FileTypeRegistry& registry, FileType* shown);
void create_file_type(WLWin& parent, FileTypeRegistry& registry);

void edit_filters(WLWin& parent, FileTypeSettings& settings);
// These are true when the user confirmed, and otherwise change nothing.
bool edit_keywords(WLWin& parent, FileTypeSettings& settings);
bool edit_colours(WLWin& parent, FileTypeSettings& settings);
bool edit_characters(WLWin& parent, FileTypeSettings& settings);
bool edit_dos_command(WLWin& parent, FileTypeSettings& settings);
// A filter's name or, under another caption, a description. An empty text counts as cancelled.
bool edit_filter_text(WLWin& parent, std::string& text, std::string_view caption = "Edit Filter Text");

// What those dialogs share.
constexpr int kMaxTypeText = 63;
inline constexpr std::string_view kExtensionCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_$~";
inline constexpr std::string_view kFilterCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_$~*.() ";
StringArray descriptions_of(const std::vector<FileType*>& types);
