// Every command of the workbench. The standard ones come from the window library, and the editor's
// actions (namespace action) from the edit view. The values are stored in the user's key assignments.
#pragma once

#include "windoc/edit/edit_actions.h"
#include "winpp/ui/commands.h"

namespace cmd {

// File menu
constexpr int kPageSetup = 736;
constexpr int kCompareFiles = 1070;
constexpr int kFirstRecentFile = 2000;
constexpr int kLastRecentFile = 2009;

// Edit menu
constexpr int kWriteUndoBuffer = 737;
constexpr int kRecordMacro = 1082;
constexpr int kPlayMacro = 1083;

// Search menu
constexpr int kFindBracket = 740;
constexpr int kGotoBookmark = 742;
constexpr int kSetBookmark = 744;
constexpr int kFindFunction = 1062;

// Lint menu
constexpr int kMessageWindow = 745;
constexpr int kLintSource = 746;
constexpr int kPreprocess = 747;
constexpr int kPrototypes = 748;
constexpr int kNewProject = 862;
constexpr int kEditProject = 863;
constexpr int kDependencies = 864;
constexpr int kOpenProject = 925;
constexpr int kVersionStatus = 926;
constexpr int kDosCommand = 963;

// Options menu
constexpr int kFont = 577;
constexpr int kEditorOptions = 712;
constexpr int kDocumentOptions = 735;
constexpr int kFileTypeOptions = 738;
constexpr int kLintOptions = 750;
constexpr int kKeyAssignments = 865;
constexpr int kVersionControlOptions = 924;
constexpr int kMailSetup = 1092;

// Network menu
constexpr int kUsers = 1100;
constexpr int kProjects = 1101;
constexpr int kWorkGroups = 1136;
constexpr int kInBasket = 1147;
constexpr int kNewMail = 1163;
constexpr int kMailFolders = 1181;
constexpr int kNotifications = 1306;

// Version control, from the button bar
constexpr int kCheckOut = 895;
constexpr int kUnlock = 896;
constexpr int kCheckIn = 897;
constexpr int kPlaceUnderControl = 916;

// The message window's pop-up menu
constexpr int kGotoError = 755;
constexpr int kHelpOnError = 756;
constexpr int kNextError = 976;
constexpr int kPreviousError = 977;

// The project window's pop-up menu
constexpr int kOpenProjectFile = 755;
constexpr int kDeleteProjectFile = 852;
constexpr int kAddProjectFiles = 853;
constexpr int kFileVersionStatus = 927;
constexpr int kEditProjectAsText = 975;

// The pop-up menus of the query, in-tray and report windows
constexpr int kQueries = 1224;
constexpr int kHeadings = 1298;
constexpr int kSort = 1299;
constexpr int kEditRecord = 1301;
constexpr int kDeleteIntrayItem = 1305;
constexpr int kSubmitRecord = 1307;
constexpr int kIntrayWindow = 1308;
constexpr int kReportWindow = 1309;
constexpr int kQueryWindow = 1310;
constexpr int kCopyToIntray = 1311;
constexpr int kReportFormat = 1442;

// Accepted by the main frame, which does nothing about it.
constexpr int kIgnored = 1210;

}  // namespace cmd
