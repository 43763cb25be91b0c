#include "windoc/search/search_state.h"

#include "platform/os/environment.h"
#include "winpp/base/text.h"
#include "winpp/ui/settings.h"

SearchState::SearchState()
    : find_text(patterns.First()),
      case_match(WLSettings::GetInt("CaseMatch", 1) != 0),
      regexp(WLSettings::GetInt("Regexp", 0) != 0) {
    if (file_masks.empty()) file_masks.Add("*.*");
    if (directories.empty()) directories.Add(to_lower(os::program_directory()));
}

SearchState::~SearchState() {
    WLSettings::WriteInt("CaseMatch", case_match);
    WLSettings::WriteInt("Regexp", regexp);
}
