// Every picture is SVG on a 24 x 24 grid, put together from a few shared shapes. Each shape has a light
// fill and a dark outline, or a strong colour, so that it shows on light and dark desktops alike.
#include "shell/bar/pictures.h"

#include <map>
#include <string>
#include <vector>

namespace shell {
namespace {

using Shape = const char*;

// Opens the svg element and a group whose attributes the shapes inherit: a path that names no fill
// or stroke is a plain grey outline with round ends.
constexpr Shape kBegin = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
    <g fill="none" stroke="#46505c" stroke-linecap="round" stroke-linejoin="round">)";
// Closes both elements of kBegin, so each group opened in between must have had its kEndGroup by
// then.
constexpr Shape kEnd = "</g></svg>";

// Shapes between one of these and kEndGroup are shrunk or moved.
constexpr Shape kUpperLeft = "<g transform='translate(-1 -1) scale(.8)'>";
// SVG scales first and then moves, so x = 2.5 becomes .8 * 2.5 + 5 = 7, while the group for the
// upper left makes it 1. Two copies of a shape thus lie 6 units apart in both directions. Line
// widths shrink too.
constexpr Shape kLowerRight = "<g transform='translate(5 5) scale(.8)'>";
// Maps x to 24 - x and leaves y alone, so an arrow whose tip is at x = 17 points the other way
// with its tip at 7.
constexpr Shape kMirrored = "<g transform='matrix(-1 0 0 1 24 0)'>";
constexpr Shape kEndGroup = "</g>";

// Outlines here run on half units: a line of width 1 at 4.5 covers 4 to 5 exactly and stays sharp
// at 24 pixels.
constexpr Shape kPage = R"(<path d="M4.5 2.5h10l5 5v14h-15z" fill="#fff"/><path d="M14.5 2.5v5h5"/>)";
// Three lines at y = 11.5, 14.5 and 17.5, below the folded corner. They must follow kPage, whose
// white fill would hide them.
constexpr Shape kPageText = R"(<path d="M7.5 11.5h9m-9 3h9m-9 3h6" stroke="#8793a1"/>)";
constexpr Shape kDisk = R"(<path d="M3.5 3.5h14l3 3v14h-17z" fill="#3b78c4" stroke="#24507f"/>
    <path d="M7 4h9v5h-9zM6 13h12v7h-12z" fill="#f4f6f8" stroke="none"/>
    <path d="M13.5 5v3M8.5 15.5h7m-7 2h7" stroke="#24507f"/>)";
constexpr Shape kFolder = R"(<path d="M2.5 19.5v-15h6l2 2h9v13z" fill="#e0a030" stroke="#9a6a14"/>
    <path d="M2.5 19.5l3-9h17l-3 9z" fill="#fbd576" stroke="#9a6a14"/>)";
// The handle's round end reaches inside the circle, so the circle is drawn second and covers it.
constexpr Shape kLens = R"(<path d="M15 15l6 6" stroke-width="3.2"/>
    <circle cx="10" cy="10" r="6.7" fill="#e3f1ff" stroke-width="1.7"/>)";
constexpr Shape kTurnBack =
    R"(<path d="M5 9h9.5a5.5 5.5 0 0 1 0 11h-4M9 4l-5 5 5 5" stroke="#3b78c4" stroke-width="2.4"/>)";
// The title bar has no outline and starts at 3, just inside the frame line, which covers 2 to 3.
constexpr Shape kWindow =
    R"(<path d="M2.5 3.5h19v17h-19z" fill="#fff"/><path d="M3 4h18v3h-18z" fill="#3b78c4" stroke="none"/>)";
constexpr Shape kWindowArrow = R"(<path d="M7 14h10m-4-4l4 4-4 4" stroke="#2e9446" stroke-width="2.2"/>)";
constexpr Shape kDisc = R"(<circle cx="12" cy="12" r="9.5" fill="#3b78c4" stroke="#24507f"/>)";
constexpr Shape kEnvelope = R"(<path d="M2.5 5.5h19v13h-19z" fill="#fff"/><path d="M2.5 5.5l9.5 8 9.5-8"/>)";
// The cylinder ends at x = 17.5, which is also the centre of the badges, so a badge covers only
// its lower right part.
constexpr Shape kArchive = R"(<path d="M2.5 5v12c0 3.3 15 3.3 15 0v-12" fill="#c9d6e4"/>
    <ellipse cx="10" cy="5" rx="7.5" ry="2.5" fill="#eef3f8"/><path d="M2.5 9c0 3.3 15 3.3 15 0M2.5 13c0 3.3 15 3.3 15 0"/>)";

// Badges for the lower right corner.
constexpr Shape kGreenBadge = R"(<circle cx="17.5" cy="17.5" r="5.5" fill="#2e9446" stroke="#fff"/>)";
// Centre 17.5, radius 5.5 and half the white outline add up to 23.5, which just fits the grid.
constexpr Shape kBlueBadge = R"(<circle cx="17.5" cy="17.5" r="5.5" fill="#3b78c4" stroke="#fff"/>)";
// Centred on 17.5 like the badges. This sign and the tick are white, so they need a badge drawn
// before them.
constexpr Shape kPlus = R"(<path d="M17.5 14.7v5.6m-2.8-2.8h5.6" stroke="#fff" stroke-width="1.7"/>)";
constexpr Shape kTick = R"(<path d="M14.8 17.7l2 2 3.5-4" stroke="#fff" stroke-width="1.7"/>)";
// Only the body. The drawings add the shackle themselves: for BmpVCGet both its legs end on the
// body, for BmpVCUget one leg hangs free at y = 11.5, which makes an open lock.
constexpr Shape kLock =
    R"(<path d="M12.5 15.5h10v7h-10z" fill="#f3b93c" stroke="#9a6a14"/><path d="M17.5 18v2" stroke-width="1.5"/>)";
constexpr Shape kPencil = R"(<path d="M12 22.5l1-4 7-7 3 3-7 7z" fill="#f3b93c" stroke="#7a5410"/>)";

// Shapes are painted in the order listed, later ones over earlier ones. A name must occur once, as
// the map keeps a single entry for each. The map is filled during static initialization, so no
// other file's static initializer may load a picture.
const std::map<std::string_view, std::vector<Shape>> kDrawings = {
    {"AppIcon",
     {R"(<rect x="1" y="1" width="22" height="22" rx="5" fill="#24507f" stroke="none"/>
         <path d="M15 7.5a5.8 5.8 0 1 0 -2 9.7" stroke="#fff" stroke-width="2.8"/>)",
      kGreenBadge, kTick}},
    {"MinIcon", {kPage, kPageText}},
    {"MessageIcon", {kPage, kPageText, kGreenBadge, kTick}},
    {"ProjectIcon", {kFolder}},
    {"BmpAbout", {kDisc, R"(<path d="M12 7v.1M12 11v6" stroke="#fff" stroke-width="2.6"/>)"}},
    {"BmpHelp",
     {kDisc,
      R"(<path d="M9 9.3a3 3 0 1 1 4.5 2.6c-1 .6-1.5 1-1.5 2M12 17.4v.1" stroke="#fff" stroke-width="2.1"/>)"}},
    {"BmpCascade", {kUpperLeft, kWindow, kEndGroup, kLowerRight, kWindow, kEndGroup}},
    {"BmpTileHorz", {kWindow, R"(<path d="M3 12h18v3h-18z" fill="#3b78c4" stroke="none"/>)"}},
    {"BmpTileVert", {kWindow, R"(<path d="M12 4v16" stroke-width="2" stroke-linecap="butt"/>)"}},
    {"BmpNextWin", {kWindow, kWindowArrow}},
    {"BmpPrevWin", {kWindow, kMirrored, kWindowArrow, kEndGroup}},
    {"BmpDOSCmd", {R"(<rect x="2.5" y="3.5" width="19" height="17" rx="2" fill="#252b33" stroke="#8793a1"/>
         <path d="M6 9l3.5 3-3.5 3M12 16h5" stroke="#7fe08f" stroke-width="1.7"/>)"}},
    {"BmpUndo", {kTurnBack}},
    {"BmpRedo", {kMirrored, kTurnBack, kEndGroup}},
    {"BmpCut", {R"(<path d="M7 3l8 13M17 3l-8 13" stroke="#76828f" stroke-width="2"/>
         <g stroke="#c8453b" stroke-width="2"><circle cx="7" cy="18" r="3"/><circle cx="17" cy="18" r="3"/></g>)"}},
    {"BmpCopy", {kUpperLeft, kPage, kEndGroup, kLowerRight, kPage, kPageText, kEndGroup}},
    {"BmpPaste", {R"(<rect x="2.5" y="3.5" width="15" height="17" rx="1.5" fill="#c98f4a" stroke="#7a5410"/>
         <path d="M6.5 1.5h7v4h-7z" fill="#dfe5eb"/><path d="M10.5 9.5h11v13h-11z" fill="#fff"/>
         <path d="M13 13.5h6m-6 3h6m-6 3h4" stroke="#8793a1"/>)"}},
    {"BmpFileNew", {kPage, kGreenBadge, kPlus}},
    {"BmpFileOpen", {kFolder}},
    {"BmpFileSave", {kDisk}},
    {"BmpFileSaveAll", {kUpperLeft, kDisk, kEndGroup, kLowerRight, kDisk, kEndGroup}},
    {"BmpFileSaveAs", {kDisk, kPencil}},
    {"BmpPrint",
     {R"(<path d="M6.5 2.5h11v7h-11z" fill="#fff"/><rect x="2.5" y="8.5" width="19" height="9" rx="1.5" fill="#aab6c3"/>
         <path d="M6.5 14.5h11v7h-11z" fill="#fff"/><path d="M9 17h6m-6 2.3h6" stroke="#8793a1"/>
         <path d="M18.5 11.3v.1" stroke="#2e9446" stroke-width="2"/>)"}},
    {"BmpFind", {kLens}},
    {"BmpFindNext", {kLens, R"(<path d="M10 6.5v7m-3-3l3 3 3-3" stroke="#2e9446" stroke-width="1.9"/>)"}},
    {"BmpFindPrev", {kLens, R"(<path d="M10 13.5v-7m-3 3l3-3 3 3" stroke="#2e9446" stroke-width="1.9"/>)"}},
    {"BmpFindFiles", {kFolder, kLowerRight, kLens, kEndGroup}},
    {"BmpListFound",
     {kPage, R"(<path d="M7.5 6.5h4m-4 3h3m-3 3h2m-2 3h2m-2 3h5"/>)", kLowerRight, kLens, kEndGroup}},
    {"BmpFindBrack",
     {R"(<path d="M9 3.5c-5 0 0 8.5-5.5 8.5 5.5 0 .5 8.5 5.5 8.5M15 3.5c5 0 0 8.5 5.5 8.5-5.5 0-.5 8.5-5.5 8.5"
           stroke="#3b78c4" stroke-width="2"/><path d="M10 12h4" stroke="#c8453b" stroke-width="2"/>)"}},
    {"BmpFindFun",
     {kLens, R"(<path d="M12.3 6.3c-3.5-1-1 8.5-4.6 7.4M8 9.5h4" stroke="#c8453b" stroke-width="1.5"/>)"}},
    {"BmpLower",
     {R"(<g stroke="#3b78c4" stroke-width="2"><circle cx="7" cy="15" r="4"/><path d="M11 11v8"/></g>
         <path d="M18.5 5v14m-3.5-3.5l3.5 3.5 3.5-3.5" stroke="#2e9446" stroke-width="2"/>)"}},
    {"BmpUpper", {R"(<path d="M2.5 19l5.5-14 5.5 14M4.5 14.5h7" stroke="#3b78c4" stroke-width="2"/>
         <path d="M18.5 19v-14m-3.5 3.5l3.5-3.5 3.5 3.5" stroke="#2e9446" stroke-width="2"/>)"}},
    {"BmpVCInit", {kArchive, kGreenBadge, kPlus}},
    {"BmpVCPut", {kArchive, kGreenBadge, kTick}},
    {"BmpVCGet", {kArchive, R"(<path d="M14.5 15v-2a3 3 0 0 1 6 0v2" stroke-width="1.7"/>)", kLock}},
    {"BmpVCUget", {kArchive, R"(<path d="M18.5 15v-5a2.3 2.3 0 0 1 4.6 0v1.5" stroke-width="1.7"/>)", kLock}},
    {"BmpVCInfo",
     {kArchive, kBlueBadge, R"(<path d="M17.5 14.6v.1m0 2.5v3.3" stroke="#fff" stroke-width="1.8"/>)"}},
    {"BmpNewmail", {kEnvelope, kGreenBadge, kPlus}},
    {"BmpChkMail",
     {"<g transform='translate(2.4 -1.5) scale(.8)'>", kEnvelope, kEndGroup,
      R"(<path d="M2.5 13.5h5l1.5 3h6l1.5-3h5v8h-19z" fill="#3b78c4" stroke="#24507f"/>)"}},
};

// Joins the shapes of each drawing into one complete SVG text. The keys are views of the string
// literals above, which last as long as the program.
std::map<std::string_view, std::string> compose_all() {
    std::map<std::string_view, std::string> sources;
    for (const auto& [name, shapes] : kDrawings) {
        // The assignment yields the string inside the map, so the appends below go straight into
        // it without a second lookup.
        std::string& source = sources[name] = kBegin;
        for (const Shape shape : shapes) {
            source += shape;
        }
        source += kEnd;
    }
    return sources;
}

}  // namespace

ui::Picture load_picture(std::string_view name) {
    // Composed once, at the first call, and kept until the program ends, so a later call costs
    // just a lookup.
    static const std::map<std::string_view, std::string> sources = compose_all();
    // The comparison is exact, so "bmpcut" doesn't find "BmpCut".
    const auto found = sources.find(name);
    return found == sources.end() ? ui::Picture{} : ui::Picture{found->second};
}

}  // namespace shell
