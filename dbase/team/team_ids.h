// The control ids and help contexts of the dialogs that administer a team.
#pragma once

namespace dbase {

// Password and Mail Setup
inline constexpr int kIdPassword = 1093;
inline constexpr int kIdChangePassword = 1094;
inline constexpr int kIdNewPassword = 1095;
inline constexpr int kIdNewPasswordAgain = 1096;
inline constexpr int kIdTeamDirectory = 1097;
inline constexpr int kIdSetupName = 1098;
inline constexpr int kIdSetupId = 1099;
inline constexpr int kIdSaveRead = 1186;
inline constexpr int kIdSaveSent = 1187;
inline constexpr int kIdDiscardPassword = 1188;
inline constexpr int kIdMailInterval = 1192;

// Users and projects
inline constexpr int kIdList = 1103;
inline constexpr int kIdEdit = 1104;
inline constexpr int kIdNew = 1105;
inline constexpr int kIdWorkGroup = 1106;
inline constexpr int kIdShortName = 1107;
inline constexpr int kIdFullName = 1108;
inline constexpr int kIdFirstUserFieldLabel = 1109;
inline constexpr int kIdFirstUserField = 1113;
inline constexpr int kIdUserFields = 1137;
inline constexpr int kIdNotification = 1143;
inline constexpr int kIdDisable = 1280;
inline constexpr int kIdAllocatedUsers = 1144;
inline constexpr int kIdAllocate = 1145;
inline constexpr int kIdDeallocate = 1146;
inline constexpr int kIdSubmitReport = 1222;
inline constexpr int kIdInTrayWindow = 1223;
inline constexpr int kIdQueryWindow = 1224;
inline constexpr int kIdSubProjectId = 1234;
inline constexpr int kIdSubProjectName = 1235;
inline constexpr int kIdNewSubProject = 1236;
inline constexpr int kIdDesignFields = 1237;
inline constexpr int kIdImport = 1238;
inline constexpr int kIdExport = 1239;
inline constexpr int kIdReportWindow = 1304;

// Work groups, permissions and notifications
inline constexpr int kIdGroupId = 1134;
inline constexpr int kIdGroupName = 1135;
inline constexpr int kIdGroupList = 1138;
inline constexpr int kIdEditGroup = 1139;
inline constexpr int kIdNewGroup = 1140;
inline constexpr int kIdMaskOwner = 1141;
inline constexpr int kIdPermissions = 1142;
inline constexpr int kIdFirstBit = 1412;

// The field designer
inline constexpr int kIdChoiceName = 1196;
inline constexpr int kIdDeleteChoice = 1201;
inline constexpr int kIdEditChoice = 1202;
inline constexpr int kIdNewChoice = 1203;
inline constexpr int kIdChoices = 1204;
inline constexpr int kIdEditLength = 1205;
inline constexpr int kIdEditLengthLabel = 1206;
inline constexpr int kIdFieldName = 1207;
inline constexpr int kIdFieldType = 1208;
inline constexpr int kIdChoiceGroup = 1209;
inline constexpr int kIdChoiceUp = 1281;
inline constexpr int kIdChoiceDown = 1282;

inline constexpr int kHelpMailSetup = 336;
inline constexpr int kHelpPassword = 337;
inline constexpr int kHelpEditUser = 338;
inline constexpr int kHelpUserList = 339;
inline constexpr int kHelpEditGroup = 340;
inline constexpr int kHelpGroupList = 341;
inline constexpr int kHelpEditProject = 342;
inline constexpr int kHelpProjectList = 343;
inline constexpr int kHelpPermissions = 344;
inline constexpr int kHelpUserFields = 345;
inline constexpr int kHelpChoiceName = 355;
inline constexpr int kHelpConfigureField = 356;
inline constexpr int kHelpFieldDesigner = 357;
inline constexpr int kHelpSubProject = 358;
inline constexpr int kHelpNotifications = 373;

}  // namespace dbase
