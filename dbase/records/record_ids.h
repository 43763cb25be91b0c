// The control ids and help contexts of the dialogs of a problem record.
#pragma once

namespace dbase {

// The record
inline constexpr int kIdOriginator = 1212;
// These controls share one dialog with those from field_ids, so a new id must differ from them
// all: RecordDialog finds its controls and tells its commands apart by number alone.
inline constexpr int kIdAssignee = 1215;
inline constexpr int kIdAssignedOn = 1216;
inline constexpr int kIdAssignedBy = 1225;
inline constexpr int kIdRecordProject = 1226;
inline constexpr int kIdRecordIndex = 1227;
inline constexpr int kIdOriginatedOn = 1228;
inline constexpr int kIdDescription = 1229;
inline constexpr int kIdRecordAttach = 1230;
inline constexpr int kIdRecordNotes = 1231;
inline constexpr int kIdRecordLog = 1232;
inline constexpr int kIdRecordFields = 1233;
inline constexpr int kIdLastModified = 1302;
inline constexpr int kIdRecordPrint = 1303;

// Its log
inline constexpr int kIdLogProject = 1150;
inline constexpr int kIdLogText = 1154;
inline constexpr int kIdLogRecord = 1182;

// Its notes
inline constexpr int kIdNoteSubject = 1160;
inline constexpr int kIdNoteText = 1161;
inline constexpr int kIdSaveNote = 1162;
inline constexpr int kIdNoteList = 1175;
inline constexpr int kIdNewNote = 1176;
inline constexpr int kIdEditNote = 1177;

// Help contexts are no control ids. A dialog passes its own to its base class, as RecordDialog
// does with kHelpRecord, so an equal number among the controls would not clash.
inline constexpr int kHelpRecordLog = 368;
inline constexpr int kHelpRecordAttachments = 371;
inline constexpr int kHelpRecord = 374;
inline constexpr int kHelpNote = 375;
inline constexpr int kHelpNoteList = 376;

}  // namespace dbase
