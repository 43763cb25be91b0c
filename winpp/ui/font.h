// Fonts that are counted, so that the program can tell at its end whether any were left behind.
#pragma once

#include "platform/ui/font.h"
#include "winpp/base/heap.h"

// Cheap to copy. A static one would be reported as a leak: keep a ui::LogFont instead.
class WLFont : public HeapObject {
public:
    // By default the desktop's.
    explicit WLFont(const ui::LogFont& description = {});
    WLFont(const WLFont& other);
    WLFont& operator=(const WLFont& other);
    ~WLFont();

    const ui::Font& Font() const { return font_; }
    const ui::LogFont& Description() const { return font_.Description(); }
    // On the screen.
    ui::TextMetrics Metrics() const;

    // Lists the live fonts in a message box, if there are any.
    static void ReportLeaks();

private:
    void Enlist();

    ui::Font font_;
    unsigned serial_ = 0;
};
