// The help viewer. It shows the topics of the Markdown files in the directory "help" beside the program:
// a topic begins at a heading "# Title {#name}" and is linked to as "[text](#name)".
#pragma once

namespace ui {

void show_help(int context);  // the contents, if there is no such topic
void show_help_contents();
void show_help_on_help();
void close_help();
bool is_help_open();

}  // namespace ui
