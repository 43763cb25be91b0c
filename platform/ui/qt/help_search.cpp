/*
 * Keeps a list of topics in step with the words being typed. Each change of the text runs Find,
 * which rebuilds the list from find_help_topics and stores the topic's name in its row. Enter in
 * the field, or activating or clicking a row, runs OpenChosen, which passes that name to the
 * callback given at construction.
 */
#include "platform/ui/qt/help_search.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace ui::qt {
namespace {

constexpr int kNameRole = Qt::UserRole;
constexpr int kPanelWidth = 240;
// Each word of a search goes through every topic, so a text pasted there must not hold the viewer up.
constexpr int kLongestSearch = 100;

}  // namespace

HelpSearch::HelpSearch(const HelpTopics& topics, Open open)
    : topics_(topics),
      open_(std::move(open)),
      words_(new QLineEdit),
      found_(new QListWidget),
      count_(new QLabel) {
    auto* label = new QLabel("&Look for:");
    label->setBuddy(words_);
    words_->setPlaceholderText("words, or a message number");
    words_->setClearButtonEnabled(true);
    words_->setMaxLength(kLongestSearch);
    // The field has the focus while the user types, so the arrow keys for the list must be caught
    // there.
    words_->installEventFilter(this);
    count_->setWordWrap(true);
    // A long title ends in "..." and shows whole as the item's tip, rather than scrolling the list.
    found_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    found_->setTextElideMode(Qt::ElideRight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 0, 6);
    layout->addWidget(label);
    layout->addWidget(words_);
    layout->addWidget(found_, 1);
    layout->addWidget(count_);
    setMinimumWidth(kPanelWidth / 2);
    resize(kPanelWidth, height());

    connect(words_, &QLineEdit::textChanged, this, [this] { Find(); });
    connect(words_, &QLineEdit::returnPressed, this, [this] { OpenChosen(); });
    connect(found_, &QListWidget::itemActivated, this, [this] { OpenChosen(); });
    // Where the desktop activates items at a single click, both signals come; the viewer's Visit
    // doesn't record the topic twice.
    connect(found_, &QListWidget::itemClicked, this, [this] { OpenChosen(); });
}

void HelpSearch::Begin() {
    show();
    words_->setFocus();
    words_->selectAll();
}

bool HelpSearch::HasFocus() const {
    // False as well when no widget of the program has the focus.
    return isAncestorOf(QApplication::focusWidget());
}

void HelpSearch::Find() {
    found_->clear();
    const std::string words = words_->text().toStdString();
    for (const std::string& name : find_help_topics(topics_, words)) {
        const QString title = QString::fromStdString(topics_.at(name).title);
        auto* item = new QListWidgetItem(title, found_);
        // The name is the key in topics_; the title shown in the row can't stand in for it.
        item->setData(kNameRole, QString::fromStdString(name));
        item->setToolTip(title);
    }
    // Enter thus opens the best match at once. In an empty list nothing becomes current, and
    // OpenChosen does nothing.
    found_->setCurrentRow(0);
    const int count = found_->count();
    // Blank text shows no count, but text without any word, such as "?!", counts as finding
    // nothing.
    count_->setText(words_->text().trimmed().isEmpty() ? ""
                    : count == 0                       ? "No topic holds these words."
                    : count == 1                       ? "1 topic"
                                                       : QString("%1 topics").arg(count));
}

void HelpSearch::OpenChosen() {
    if (const QListWidgetItem* item = found_->currentItem())
        open_(item->data(kNameRole).toString().toStdString());
}

// Up and Down choose among the topics found while the words keep the focus.
bool HelpSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != words_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    const int row = found_->currentRow() + (key == Qt::Key_Down ? 1 : -1);
    // The choice stops at both ends. In an empty list the current row is -1, and Down gives 0,
    // which is not below the count of 0.
    if (row >= 0 && row < found_->count()) found_->setCurrentRow(row);
    // The keys are taken even when the choice can't move, so the field doesn't act on them.
    return true;
}

}  // namespace ui::qt
