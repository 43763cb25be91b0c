// A list of texts in a dialog, with its New, Edit and Delete buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "winpp/ui/dialog.h"

namespace shell {

struct ListButtons {
    int add;
    int edit;
    int remove;
};

class ListEditor {
public:
    // Lets the user change the text, which is empty for a new entry. False when cancelled.
    using Prompt = std::function<bool(std::string& text)>;
    enum class Order { AsEntered, Sorted };

    // The entries are changed in place.
    ListEditor(WLDialog& dialog, int list_id, ListButtons buttons, std::vector<std::string>& entries,
               Prompt prompt, Order order = Order::AsEntered);

    void Show(int selection = 0);
    // False for a command that is none of its own.
    bool OnCommand(int id, int code);

private:
    void Add();
    void Edit();
    void Remove();
    void ShowEntry(size_t index);

    WLDialog& dialog_;
    int list_id_;
    ListButtons buttons_;
    std::vector<std::string>& entries_;
    Prompt prompt_;
    Order order_;
};

// The captioned list beside its buttons.
ui::DialogItem editable_list(std::string caption, int list_id, ListButtons buttons, int width, int lines);

// A prompt through a dialog of one field.
ListEditor::Prompt text_prompt(WLWin& parent, std::string template_name, std::string caption,
                               std::string field);

}  // namespace shell
