// The dialogs of the Search menu. Those that are confirmed leave their values in the search state and its
// histories; the search itself is the caller's, except in Find Files Containing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "windoc/search/search_state.h"

class WLWin;

namespace search_id {
constexpr int kLineNumber = 572;
constexpr int kPattern = 574;
constexpr int kMatchCase = 575;
constexpr int kReplacement = 582;
constexpr int kConfirm = 583;
constexpr int kReplaceAll = 583;
constexpr int kNo = 584;
constexpr int kFoundPattern = 587;
constexpr int kFoundMasks = 588;
constexpr int kFoundFiles = 589;
constexpr int kDirectory = 590;
constexpr int kMasks = 591;
constexpr int kSubdirectories = 592;
constexpr int kDrives = 593;
constexpr int kDirectoryList = 594;
constexpr int kProgress = 595;
constexpr int kFoundCount = 596;
constexpr int kLastFound = 597;
constexpr int kRegExp = 972;
constexpr int kBack = 973;
}  // namespace search_id

// The line, counted from 1.
std::optional<int> run_goto_line_dialog(WLWin& parent, SearchState& state);
bool run_find_dialog(WLWin& parent, SearchState& state);
bool run_replace_dialog(WLWin& parent, SearchState& state, bool& confirm);

// Stays open for as long as `go_on`, told each Yes or No, finds another match. True when the user wants the
// selected match and all later ones replaced.
bool run_confirm_dialog(WLWin& parent, const std::function<bool(bool replace)>& go_on);

// True when a search has run, to its end or until the user stopped it.
bool run_find_files_dialog(WLWin& parent, SearchState& state, const std::string& directory);
// The index of the found file to go to.
std::optional<size_t> run_matching_files_dialog(WLWin& parent, const SearchState& state);

void report_expression_error(std::string_view error);
