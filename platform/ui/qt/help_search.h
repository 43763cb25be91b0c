// The help viewer's search: a field for words or a message number, and the topics that hold them.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "platform/ui/qt/help_topics.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace ui::qt {

class HelpSearch : public QWidget {
public:
    using Open = std::function<void(const std::string& name)>;
    HelpSearch(const HelpTopics& topics, Open open);

    // Shows the panel with the words of the last search selected, ready to be typed over.
    void Begin();
    bool HasFocus() const;

private:
    void Find();
    void OpenChosen();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const HelpTopics& topics_;
    Open open_;
    QLineEdit* words_;
    QListWidget* found_;
    QLabel* count_;
};

}  // namespace ui::qt
