// The items that the checker's options dialogs share, and those of the main one. The check boxes of the
// warning switches are in the tables of their dialogs.
#pragma once

namespace shell::option_id {

// Two lists with three buttons each: header directories and libraries, or defines and undefines.
constexpr int kFirstList = 772;
constexpr int kSecondList = 773;
constexpr int kFirstNew = 835;
constexpr int kFirstEdit = 836;
constexpr int kFirstDelete = 837;
constexpr int kSecondNew = 838;
constexpr int kSecondEdit = 839;
constexpr int kSecondDelete = 840;

// The dialogs that edit one entry of a list.
constexpr int kEntryText = 683;
constexpr int kFixedArguments = 819;
constexpr int kEntryLabel = 741;
constexpr int kDrives = 593;
constexpr int kDirectories = 594;
constexpr int kRelativePath = 757;

constexpr int kLocalOverride = 882;
constexpr int kCompiler = 883;
constexpr int kRelativeLibraries = 761;
constexpr int kIsLibrary = 866;
constexpr int kCharConstantLength = 774;
constexpr int kIdentifierLength = 775;
constexpr int kErrorLimit = 776;
constexpr int kWarningLimit = 777;
constexpr int kNestedComments = 778;
constexpr int kSizeofInIf = 779;
constexpr int kInt32 = 780;
constexpr int kPseudoRegisters = 781;
constexpr int kExternRegister = 782;
constexpr int kDefines = 771;
constexpr int kStyleWarnings = 783;
constexpr int kTypeWarnings = 784;
constexpr int kGeneralWarnings = 785;
constexpr int kSave = 869;

constexpr int kPrintfNames = 814;
constexpr int kExitNames = 815;
constexpr int kLargeFunctionLines = 830;
constexpr int kIgnoredTypes = 794;

}  // namespace shell::option_id
