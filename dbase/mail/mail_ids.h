// The control ids and help contexts of the mail dialogs.
#pragma once

namespace dbase {

// Send Mail
inline constexpr int kIdChooseTo = 1166;
// Each of the three choose buttons stands in the Send Mail form beside the list that it changes.
inline constexpr int kIdChooseCc = 1167;
inline constexpr int kIdChooseBcc = 1168;
inline constexpr int kIdMailAttach = 1169;
// These lists only display: ShowLists writes them from the draft, which holds the real recipients,
// and nothing reads them back.
inline constexpr int kIdToList = 1170;
inline constexpr int kIdCcList = 1171;
inline constexpr int kIdBccList = 1172;
inline constexpr int kIdWantsReceipt = 1173;
inline constexpr int kIdAttachedNames = 1178;
inline constexpr int kIdSubject = 1153;
inline constexpr int kIdBody = 1154;

// Mail Address
inline constexpr int kIdAddressKind = 1151;
inline constexpr int kIdAddressBook = 1164;
inline constexpr int kIdChosenAddresses = 1165;
inline constexpr int kIdAddAddress = 1145;
inline constexpr int kIdRemoveAddress = 1146;

// A folder, and View Mail
inline constexpr int kIdViewMessage = 1148;
// A row of this list is an index into the folder's Messages().
inline constexpr int kIdMessages = 1149;
inline constexpr int kIdSender = 1150;
// Has the same number as kIdAddressKind. That works because a control id has to be unique only
// within its own dialog; before adding one, compare it with all ids used in the same dialog, as
// the groups are not in numeric order.
inline constexpr int kIdShownTo = 1151;
inline constexpr int kIdShownCc = 1152;
inline constexpr int kIdReply = 1155;
inline constexpr int kIdSaveMessage = 1156;
inline constexpr int kIdDeleteMessage = 1157;
inline constexpr int kIdShowAttached = 1158;
inline constexpr int kIdSentOn = 1182;
inline constexpr int kIdReceiptSent = 1193;
inline constexpr int kIdReceivedFiles = 1175;

// Reply Options
inline constexpr int kIdReplyToAll = 1183;
inline constexpr int kIdReplyToCc = 1184;
inline constexpr int kIdIncludeText = 1185;

// Mail Folders, Save In and New Folder
inline constexpr int kIdFolders = 1179;
inline constexpr int kIdDeleteFolder = 1180;
inline constexpr int kIdNewFolder = 1189;
inline constexpr int kIdFolderName = 1190;

// Help contexts are numbered apart from the controls and are handed to the WLModalDialog
// constructor.
inline constexpr int kHelpFolderView = 346;
inline constexpr int kHelpViewMail = 347;
inline constexpr int kHelpSendMail = 348;
inline constexpr int kHelpMailAddress = 349;
inline constexpr int kHelpMailFolders = 350;
inline constexpr int kHelpMailAttachments = 351;
inline constexpr int kHelpAttachedFiles = 352;
inline constexpr int kHelpNewFolder = 353;
inline constexpr int kHelpSaveIn = 354;
inline constexpr int kHelpReplyOptions = 377;

}  // namespace dbase
