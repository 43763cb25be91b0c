// File, Page Setup: margins, headings and font for printing.
#pragma once

class WLWin;

namespace shell {

void page_setup(WLWin& parent);

}  // namespace shell
