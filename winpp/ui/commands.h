// The command and control ids that the library itself knows. A program adds its own in headers of its own.
#pragma once

namespace cmd {

// File menu
constexpr int kNew = 512;
constexpr int kOpen = 513;
constexpr int kClose = 514;
constexpr int kSave = 515;
constexpr int kSaveAs = 516;
constexpr int kSaveAll = 517;
constexpr int kInsertFile = 518;
constexpr int kRevert = 519;
constexpr int kSaveSelection = 520;
constexpr int kPrint = 521;
constexpr int kExit = 522;

// Edit menu
constexpr int kUndo = 527;
constexpr int kUndoAlternate = 528;
constexpr int kRedo = 529;
constexpr int kRedoAlternate = 530;
constexpr int kCut = 531;
constexpr int kCopy = 532;
constexpr int kPaste = 533;
constexpr int kDelete = 534;
constexpr int kSelectAll = 535;

// Search menu
constexpr int kFind = 537;
constexpr int kFindNext = 538;
constexpr int kFindPrevious = 539;
constexpr int kReplace = 540;
constexpr int kFindFiles = 541;
constexpr int kListFoundFiles = 542;
constexpr int kGotoLine = 543;

// Window menu
constexpr int kNewWindow = 547;
constexpr int kCascade = 548;
constexpr int kTile = 549;
constexpr int kTileHorizontally = 550;
constexpr int kTileVertically = 551;
constexpr int kArrangeIcons = 552;
constexpr int kCloseAll = 553;
constexpr int kNextWindow = 554;
constexpr int kPreviousWindow = 555;

// Help menu
constexpr int kAbout = 557;
constexpr int kHeapStatus = 562;
constexpr int kUsingHelp = 751;
constexpr int kHelpContents = 752;
constexpr int kHelp = 753;         // on the current window
constexpr int kHelpContext = 754;  // the notification code is the context number

}  // namespace cmd

// The buttons that every dialog knows.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdHelp = cmd::kHelp;
