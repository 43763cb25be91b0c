// Options, Document Options: the tabs, margin and saving habits of one document.
#pragma once

class WLDocument;
class WLWin;

namespace shell {

// With "Save as Default" they also become those of new windows.
void edit_document_options(WLWin& parent, WLDocument& document);

}  // namespace shell
