/*
 * Decides whether a type name is one that the typedef rules pass over. The answer comes from three
 * places asked in turn: a fixed table of standard and Windows names, the list in the global
 * configuration layer and the list in the project layer. One hit is enough, so the configuration
 * can add names but can't take a built-in one away. Names are compared whole and with their case.
 */
#include "checker/symbols/exempt_type_names.h"

#include <algorithm>
#include <unordered_set>

#include "checker/config/checker_config.h"

namespace checker {
namespace {

// clang-format off
constexpr std::string_view kBuiltInNames[] = {
    "div_t", "ldiv_t", "size_t", "wchar_t", "clock_t", "time_t", "fpos_t", "jmp_buf", "va_list", "tm",
    "atexit_t", "tempreal_t", "onexit_t", "_onexit_t", "_fonexit_t",
    "PSTR", "NPSTR", "LPSTR", "LPCSTR", "PBYTE", "LPBYTE", "PINT", "LPINT", "PWORD", "LPWORD", "PLONG",
    "LPLONG", "PDWORD", "LPDWORD", "LPVOID", "PHANDLE", "SPHANDLE", "LPHANDLE", "FARPROC", "NEARPROC",
    "CATCHBUF", "LPCATCHBUF", "LPSEGINFO", "GNOTIFYPROC", "POFSTRUCT", "NPOFSTRUCT", "LPOFSTRUCT",
    "RSRCHDLPROC", "PRECT", "NPRECT", "LPRECT", "PPOINT", "NPPOINT", "LPPOINT", "PSIZE", "NPSIZE", "LPSIZE",
    "GOBJENUMPROC", "PLOGPEN", "NPLOGPEN", "LPLOGPEN", "PLOGBRUSH", "NPLOGBRUSH", "LPLOGBRUSH", "PPATTERN",
    "NPPATTERN", "LPPATTERN", "LPPALETTEENTRY", "PLOGPALETTE", "NPLOGPALETTE", "LPLOGPALETTE",
    "LINEDDAPROC", "GRAYSTRINGPROC", "PLOGFONT", "NPLOGFONT", "LPLOGFONT", "PTEXTMETRIC", "NPTEXTMETRIC",
    "LPTEXTMETRIC", "LPPANOSE", "RSRCHDLRPROC", "LPOUTLINETEXTMETRIC", "PNEWTEXTMETRIC", "NPNEWTEXTMETRIC",
    "LPNEWTEXTMETRIC", "LPENUMLOGFONT", "OLDFONTENUMPROC", "FONTENUMPROC", "LPGLYPHMETRICS", "LPFIXED",
    "LPMAT2", "LPPOINTFX", "LPTTPOLYCURVE", "LPTTPOLYGONHEADER", "LPABC", "LPKERNINGPAIR",
    "LPRASTERIZER_STATUS", "PBITMAP", "NPBITMAP", "LPBITMAP", "LPRGBTRIPLE", "LPRGBQUAD",
    "PBITMAPCOREHEADER", "LPBITMAPCOREHEADER", "PBITMAPINFOHEADER", "LPBITMAPINFOHEADER", "PBITMAPINFO",
    "LPBITMAPINFO", "PBITMAPCOREINFO", "LPBITMAPCOREINFO", "PBITMAPFILEHEADER", "LPBITMAPFILEHEADER",
    "LPMETAFILEPICT", "PHANDLETABLE", "LPHANDLETABLE", "PMETARECORD", "LPMETARECORD", "MFENUMPROC",
    "ABORTPROC", "LPDOCINFO", "PMSG", "NPMSG", "LPMSG", "WNDPROC", "PWNDCLASS", "NPWNDCLASS", "LPWNDCLASS",
    "LPCREATESTRUCT", "PWINDOWPLACEMENT", "LPWINDOWPLACEMENT", "LPWINDOWPOS", "WNDENUMPROC", "PROPENUMPROC",
    "PPAINTSTRUCT", "NPPAINTSTRUCT", "LPPAINTSTRUCT", "LPNCCALCSIZE_PARAMS", "LPMOUSEHOOKSTRUCT",
    "TIMERPROC", "LPCLIENTCREATESTRUCT", "LPMDICREATESTRUCT", "DLGPROC", "PDRAWITEMSTRUCT",
    "LPDRAWITEMSTRUCT", "PMEASUREITEMSTRUCT", "LPMEASUREITEMSTRUCT", "PDELETEITEMSTRUCT",
    "LPDELETEITEMSTRUCT", "PCOMPAREITEMSTRUCT", "LPCOMPAREITEMSTRUCT", "EDITWORDBREAKPROC", "HOOKPROC",
    "LPCBT_CREATEWND", "PEVENTMSG", "NPEVENTMSG", "LPEVENTMSG", "LPDEBUGHOOKINFO", "PHELPWININFO",
    "LPHELPWININFO", "LPDCB", "DRIVERPROC", "PDRVCONFIGINFO", "LPDRVCONFIGINFO", "LPDRIVERINFOSTRUCT",
    "HBRUSH", "HWND", "HINSTANCE", "HICON", "HCURSOR", "HFONT", "HPEN", "BOOL", "BYTE", "WORD", "DWORD",
    "UINT", "WPARAM", "LPARAM", "LRESULT", "HANDLE", "HGLOBAL", "HLOCAL", "GLOBALHANDLE", "LOCALHANDLE",
    "ATOM", "HSTR", "HMODULE", "HTASK", "HFILE", "HRSRC", "HDC", "HGDIOBJ", "HBITMAP", "HRGN", "HPALETTE",
    "COLORREF", "HMETAFILE", "HMENU", "HACCEL", "HHOOK", "HDRVR", "HDWP", "LONG",
};
// clang-format on

bool exempts(const ConfigLayer& layer, std::string_view name) {
    // A plain search from the front, so an empty list exempts nothing and a name given twice
    // changes nothing.
    return std::ranges::find(layer.exempt_type_names, name) != layer.exempt_type_names.end();
}

}  // namespace

// Remembers nothing of the configuration between calls, so a change to either layer's list shows
// in the next answer.
bool is_exempt_type_name(const CheckerConfig& config, std::string_view name) {
    // Built by the first call and kept until the program ends. The set holds views, not copies,
    // which works because they point into string literals; a name put together at run time could
    // not be added this way.
    static const std::unordered_set<std::string_view> built_in(std::begin(kBuiltInNames),
                                                               std::end(kBuiltInNames));
    // For "size_t" the set answers and neither list is searched. A name that only the project
    // lists misses the set and the global list first.
    return built_in.contains(name) || exempts(config.global, name) || exempts(config.project, name);
}

}  // namespace checker
