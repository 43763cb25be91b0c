/*
 * Shows the help topics in one viewer window, made when first needed and kept in shared state. The
 * calls for a context number, the contents or the help on help go through show_topic to the
 * viewer's Visit, as do links and search results. Visit records the topic in a trail, and
 * ShowCurrent renders the trail's last entry, so Back has just to drop that entry and render
 * again.
 */
#include "platform/ui/help.h"

#include <QPointer>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/os/environment.h"
#include "platform/ui/desktop.h"
#include "platform/ui/qt/fonts.h"
#include "platform/ui/qt/help_search.h"
#include "platform/ui/qt/help_topics.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/screen_room.h"
#include "platform/ui/qt/state.h"

namespace ui {
namespace {

constexpr char kContents[] = "contents";
constexpr char kUsingHelp[] = "using-help";
constexpr QSize kViewerSize(720, 640);
constexpr int kPageMargin = 16;
constexpr int kCellPadding = 4;

// What the viewer shows where the help files have no such topic.
constexpr std::string_view kOwnTopics = R"(# Contents {#contents}

The help files are missing. They belong in the directory `help` beside the program.

# Using Help {#using-help}

- Click a coloured phrase to go to its topic. Tab moves among these links, and Enter follows one.
- **Contents** (Alt+C) shows the list of subjects, and **Back** (Alt+B) the topic before this one.
- **Search** (Alt+S) lists the topics that hold the words you type, those with the words in their titles
  first; type a message's number to find the message. Enter or a click opens the topic chosen.
- The Help button of a dialog, or F1, shows the topic about it.
- Escape leaves the search when you are in it, and otherwise closes this window.
)";

// The last entry of trail_ is the topic on the page. The trail is empty after construction, so a
// Visit must come before anything that calls ShowCurrent.
class HelpViewer : public QWidget {
public:
    HelpViewer() : topics_(read_help_topics(os::program_directory() + "\\help")) {
        HelpTopics own;
        add_help_topics(kOwnTopics, own);
        // merge adds just the names that the help files lack, so a file's own "contents" wins.
        // Either way topics_ holds kContents, on which Visit relies.
        topics_.merge(own);

        auto* bar = new QToolBar;
        bar->addAction("&Contents", QKeySequence("Alt+C"), this, [this] { Visit(kContents); });
        back_ = bar->addAction("&Back", QKeySequence("Alt+B"), this, [this] { GoBack(); });
        bar->addAction("&Search", QKeySequence("Alt+S"), this, [this] { search_->Begin(); });
        addAction("Close", QKeySequence(Qt::Key_Escape), this, [this] { Escape(); });
        // The browser would otherwise try to load the link as a document. A link to "#301" arrives
        // below as the fragment "301", which is a topic's name.
        page_->setOpenLinks(false);
        connect(page_, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& link) { Visit(link.fragment().toStdString()); });

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* panes = new QSplitter;
        panes->addWidget(search_);
        panes->addWidget(page_);
        panes->setStretchFactor(1, 1);
        panes->setChildrenCollapsible(false);
        // Hidden explicitly, so that showing the viewer doesn't show it too; Begin does.
        search_->hide();
        layout->addWidget(bar);
        layout->addWidget(panes);
        page_->setFocus();
        resize(kViewerSize);
    }

    // An unknown name leads to the contents. The topic already shown isn't recorded again, or Back
    // would seem to do nothing: visiting 301, 301 and 302 leaves the trail 301, 302.
    void Visit(const std::string& name) {
        const std::string known = topics_.contains(name) ? name : kContents;
        if (trail_.empty() || trail_.back() != known) trail_.push_back(known);
        ShowCurrent();
    }

private:
    // Leaves the search first, and then the viewer.
    void Escape() {
        // close() merely hides the viewer, which keeps its trail and topics for the next
        // show_topic.
        if (!search_->HasFocus()) return static_cast<void>(close());
        search_->hide();
        page_->setFocus();
    }

    // Needs two entries in the trail; ShowCurrent disables the action when there is just one.
    void GoBack() {
        trail_.pop_back();
        ShowCurrent();
    }

    void ShowCurrent() {
        const HelpTopic& topic = topics_.at(trail_.back());
        // This replaces the whole document, so the margin, the code font and the table format have
        // to be set again after it, for each topic shown.
        page_->setMarkdown(QString::fromStdString(topic.markdown));
        page_->setDocumentTitle(QString::fromStdString(topic.title));
        page_->document()->setDocumentMargin(kPageMargin);
        SetCodeInFixedPitch();
        SpaceTables();
        setWindowTitle(page_->documentTitle() + " - Help");
        back_->setEnabled(trail_.size() > 1);
    }

    // The desktop's own fixed font often differs in size from the text around it.
    void SetCodeInFixedPitch() {
        QTextCharFormat code;
        code.setFontFamilies({qt::face_of(Font({.fixed_pitch = true})).font.family()});
        code.setFontPointSize(font().pointSizeF());
        // The spans are gathered first and changed afterwards, since merging a format alters the
        // very ranges that the loop walks through.
        QList<QTextCursor> spans;
        for (QTextBlock block = page_->document()->begin(); block.isValid(); block = block.next()) {
            const bool is_listing = block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage);
            for (const QTextLayout::FormatRange& range : block.textFormats()) {
                if (!is_listing && !range.format.fontFixedPitch()) continue;
                QTextCursor& span = spans.emplace_back(block);
                // Ranges count from the start of their block, cursors from that of the document:
                // in a block at 120, a range at 5 of length 4 selects 125 to 129.
                span.setPosition(block.position() + range.start);
                span.setPosition(span.position() + range.length, QTextCursor::KeepAnchor);
            }
        }
        for (QTextCursor& span : spans)
            span.mergeCharFormat(code);
    }

    void SpaceTables() {
        for (QTextFrame* frame : page_->document()->rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table) continue;
            // A copy, which keeps the table's other settings and takes effect through setFormat.
            QTextTableFormat format = table->format();
            format.setBorder(0);
            format.setCellPadding(kCellPadding);
            format.setTopMargin(kCellPadding);
            format.setBottomMargin(kCellPadding);
            table->setFormat(format);
        }
    }

    HelpTopics topics_;
    std::vector<std::string> trail_;
    QTextBrowser* page_ = new QTextBrowser;
    // Must be declared after topics_, to which the search keeps a reference.
    qt::HelpSearch* search_ = new qt::HelpSearch(topics_, [this](const std::string& name) { Visit(name); });
    QAction* back_ = nullptr;
};

struct Help {
    QPointer<HelpViewer> viewer;
};

void show_topic(const std::string& name) {
    if (!is_started()) return;
    QPointer<HelpViewer>& viewer = qt::state<Help>().viewer;
    // The QPointer turns null if the viewer is destroyed elsewhere, and a new one is then made.
    if (!viewer) viewer = new HelpViewer;
    viewer->Visit(name);
    // Clears the minimized flag alone, so a maximized viewer stays maximized.
    viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    viewer->show();
    qt::keep_on_screen(*viewer);
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace

void show_help(int context) {
    // Context 301 is the topic named "301".
    show_topic(std::to_string(context));
}

void show_help_contents() {
    show_topic(kContents);
}

void show_help_on_help() {
    show_topic(kUsingHelp);
}

void close_help() {
    // The pointer is cleared before the viewer is discarded, so the next request builds a new one,
    // which reads the help files afresh and starts an empty trail.
    qt::discard(std::exchange(qt::state<Help>().viewer, nullptr));
}

bool is_help_open() {
    const QPointer<HelpViewer>& viewer = qt::state<Help>().viewer;
    // A viewer that the user closed still exists, hidden, so the pointer alone doesn't tell.
    return viewer && viewer->isVisible();
}

}  // namespace ui
